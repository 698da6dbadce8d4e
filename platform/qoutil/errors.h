// The error objects of the security libraries. A failing operation makes one
// error of a kind with a 16-bit code and a text and pushes it on its
// session's chain (CThreadStatus); each error links to the next older one.
// The status a caller sees is the return code of an error: its kind's family
// byte followed by the code.
#pragma once

#include <iosfwd>

#include "platform/qoutil/jstring.h"

class CThreadStatus;

class Error {
 public:
  // How Dump renders each error: BRIEF its kind, return code and text; FULL
  // also the source file and line.
  enum DumpStyle { BRIEF = 0, FULL = 1 };

  // file and text may be null.
  Error(const char* file, int line, unsigned short code, const char* text);
  Error(const Error&) = delete;
  Error& operator=(const Error&) = delete;
  virtual ~Error();

  // The family times 256 plus the code; the base class's family is 0x1A.
  virtual short returnCode() const;
  // The name of the kind ("Error", "FileError", ...).
  virtual const char* typeStr() const;

  // One line per error, each ended by CR LF, from this error on: level 0
  // renders this error alone, a higher level the rest of the chain too.
  void Dump(std::ostream& out, DumpStyle style, int level) const;

  const JString& file() const { return m_file; }
  int line() const { return m_line; }
  unsigned short code() const { return m_code; }
  const JString& text() const { return m_text; }
  // The next older error of the chain, null for the oldest.
  Error* next() const { return m_next; }

 protected:
  short familyCode(unsigned char family) const { return static_cast<short>(family * 256 + m_code); }

 private:
  friend class CThreadStatus;
  JString m_file;
  int m_line;
  unsigned short m_code;
  JString m_text;
  Error* m_next = nullptr;
};

#define QOUTIL_ERROR_KIND(name)           \
  class name : public Error {             \
   public:                                \
    using Error::Error;                   \
    short returnCode() const override;    \
    const char* typeStr() const override; \
  };

QOUTIL_ERROR_KIND(FileError)         // family 0x12
QOUTIL_ERROR_KIND(InterfaceError)    // family 0x13
QOUTIL_ERROR_KIND(OSError)           // family 0x14
QOUTIL_ERROR_KIND(UserError)         // family 0x15
QOUTIL_ERROR_KIND(InternalError)     // family 0x16
QOUTIL_ERROR_KIND(ExternalError)     // family 0x17
QOUTIL_ERROR_KIND(AppSetupError)     // family 0x18
QOUTIL_ERROR_KIND(CertificateError)  // family 0x19

#undef QOUTIL_ERROR_KIND
