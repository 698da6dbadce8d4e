// Application-framework pieces that the security libraries build on: the object
// base with run-time class records, the exception base and the string class.
#pragma once

#include <cstddef>
#include <string>

#define MFC_API __attribute__((visibility("default")))

class CObject;
class CArchive;      // serialisation archive; no archive exists in this framework
class CDumpContext;  // diagnostic dump target; no dump context exists in this framework

// The run-time class record of a class: its name, the size of its objects,
// its schema, the factory that creates an object (null for none) and the
// record of its base class (null for CObject).
struct MFC_API CRuntimeClass {
  const char* m_lpszClassName;
  int m_nObjectSize;
  unsigned int m_wSchema;
  CObject* (*m_pfnCreateObject)();
  const CRuntimeClass* m_pBaseClass;

  // True when this class is the given one or derives from it. Records are
  // compared by address and, since every shared library that links the
  // framework may hold its own copy of a record, also by class name.
  bool IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
  // A new object from the factory, or null when the class has none.
  CObject* CreateObject() const;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)             \
 public:                                        \
  static const CRuntimeClass class##class_name; \
  const CRuntimeClass* GetRuntimeClass() const override;

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                                            \
  const CRuntimeClass class_name::class##class_name = {#class_name, static_cast<int>(sizeof(class_name)), 0xFFFF, \
                                                       nullptr, RUNTIME_CLASS(base_class_name)};                  \
  const CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

// The root of the framework's classes.
class MFC_API CObject {
 public:
  static const CRuntimeClass classCObject;

  virtual const CRuntimeClass* GetRuntimeClass() const;
  virtual ~CObject();
  virtual void Serialize(CArchive& ar);
  virtual void AssertValid() const;
  virtual void Dump(CDumpContext& dc) const;

  bool IsKindOf(const CRuntimeClass* pClass) const;

 protected:
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
};

// The framework's exception base. Exceptions are created with new, thrown as
// pointers and released by the handler through Delete().
class MFC_API CException : public CObject {
  DECLARE_DYNAMIC(CException)
 public:
  explicit CException(bool bAutoDelete = true) : m_bAutoDelete(bAutoDelete) {}

  // Writes a description of the error into the caller's buffer of nMaxError
  // characters; returns non-zero when there is one. The base class has none:
  // it empties the buffer and returns 0.
  virtual int GetErrorMessage(char* lpszError, unsigned int nMaxError, unsigned int* pnHelpContext = nullptr) const;
  // Reports the error to the user. Without a desktop the report goes to the
  // standard error stream. Returns the answer of the report (1, "OK").
  virtual int ReportError(unsigned int nType = 0, unsigned int nMessageID = 0);

  // Frees an exception that was created on the heap; does nothing for one
  // created with auto-delete switched off.
  void Delete();

  bool m_bAutoDelete;
};

// The framework's string: a value that owns its characters, zero-terminated.
class MFC_API CString {
 public:
  CString() = default;
  CString(const char* psz) : m_str(psz ? psz : "") {}
  CString(const char* pch, int nLength) : m_str(pch && nLength > 0 ? std::string(pch, nLength) : std::string()) {}
  CString(const CString&) = default;
  CString(CString&&) noexcept = default;
  CString& operator=(const CString&) = default;
  CString& operator=(CString&&) noexcept = default;
  CString& operator=(const char* psz) {
    m_str = psz ? psz : "";
    return *this;
  }

  int GetLength() const { return static_cast<int>(m_str.size()); }
  bool IsEmpty() const { return m_str.empty(); }
  void Empty() { m_str.clear(); }
  const char* GetString() const { return m_str.c_str(); }
  operator const char*() const { return m_str.c_str(); }
  char GetAt(int nIndex) const { return m_str.at(static_cast<std::size_t>(nIndex)); }

  CString& operator+=(const CString& other) {
    m_str += other.m_str;
    return *this;
  }
  CString& operator+=(const char* psz) {
    if (psz) m_str += psz;
    return *this;
  }
  CString& operator+=(char ch) {
    m_str += ch;
    return *this;
  }

  // Case-sensitive comparison: negative, 0 or positive.
  int Compare(const char* psz) const;

  friend CString operator+(const CString& a, const CString& b) {
    CString r(a);
    r += b;
    return r;
  }
  friend bool operator==(const CString& a, const CString& b) { return a.m_str == b.m_str; }
  friend bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }

 private:
  std::string m_str;
};
