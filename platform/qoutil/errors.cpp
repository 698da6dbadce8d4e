/*
 * Gives each kind of error its name and its return code, and prints errors as text. Dump follows
 * the links from newer to older errors and asks each one through its virtual methods, so every
 * line shows the kind's own name and code.
 */
#include "platform/qoutil/errors.h"

#include <cstdio>
#include <ostream>

Error::Error(const char* file, int line, unsigned short code, const char* text)
    : m_file(file), m_line(line), m_code(code), m_text(text) {}

Error::~Error() = default;

short Error::returnCode() const { return familyCode(0x1A); }

const char* Error::typeStr() const { return "Error"; }

void Error::Dump(std::ostream& out, DumpStyle style, int level) const {
  for (const Error* e = this; e; e = level > 0 ? e->m_next : nullptr) {
    char code[8];
    // The cast stops a negative short from widening to eight hex digits, which would not fit the
    // buffer.
    std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned short>(e->returnCode()));
    out << e->typeStr() << ' ' << code << ": " << e->m_text.c_str();
    if (style == FULL) out << " [" << e->m_file.c_str() << '(' << e->m_line << ")]";
    out << "\r\n";
  }
}

#define QOUTIL_ERROR_KIND(name, family)                         \
  short name::returnCode() const { return familyCode(family); } \
  const char* name::typeStr() const { return #name; }

QOUTIL_ERROR_KIND(FileError, 0x12)
QOUTIL_ERROR_KIND(InterfaceError, 0x13)
QOUTIL_ERROR_KIND(OSError, 0x14)
QOUTIL_ERROR_KIND(UserError, 0x15)
QOUTIL_ERROR_KIND(InternalError, 0x16)
QOUTIL_ERROR_KIND(ExternalError, 0x17)
QOUTIL_ERROR_KIND(AppSetupError, 0x18)
QOUTIL_ERROR_KIND(CertificateError, 0x19)
