/*
 * Supplies the base behaviour of the class library: type tests that walk a chain of class
 * descriptors, empty defaults for derived classes to override, and exceptions that print their own
 * message.
 */
#include "platform/mfc/mfc.h"

#include <cstdio>
#include <cstring>

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const {
  if (!pBaseClass) return false;
  for (const CRuntimeClass* p = this; p; p = p->m_pBaseClass) {
    // A class counts as derived from itself. Comparing names as well lets two separate descriptors
    // of the same class match.
    if (p == pBaseClass || std::strcmp(p->m_lpszClassName, pBaseClass->m_lpszClassName) == 0) return true;
  }
  return false;
}

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

const CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr, nullptr};

const CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }
CObject::~CObject() = default;
void CObject::Serialize(CArchive&) {}
void CObject::AssertValid() const {}
void CObject::Dump(CDumpContext&) const {}

bool CObject::IsKindOf(const CRuntimeClass* pClass) const { return GetRuntimeClass()->IsDerivedFrom(pClass); }

IMPLEMENT_DYNAMIC(CException, CObject)

int CException::GetErrorMessage(char* lpszError, unsigned int nMaxError, unsigned int*) const {
  if (lpszError && nMaxError > 0) lpszError[0] = '\0';
  return 0;
}

int CException::ReportError(unsigned int, unsigned int) {
  char message[512];
  // The base GetErrorMessage returns 0 and empties the text, so an exception that does not
  // override it gets the fallback.
  if (!GetErrorMessage(message, sizeof message) || message[0] == '\0')
    std::snprintf(message, sizeof message, "%s", "No error message is available.");
  std::fprintf(stderr, "%s\n", message);
  return 1;
}

void CException::Delete() {
  // The object may be gone after this, so callers must not touch it again.
  if (m_bAutoDelete) delete this;
}

int CString::Compare(const char* psz) const { return std::strcmp(m_str.c_str(), psz ? psz : ""); }
