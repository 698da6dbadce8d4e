/*
 * Holds the source position, text and code of an error and renders them as a one-line message. The
 * constructors that take details end in setDetails, which stores private copies of the strings.
 * The stream form of errorMessage builds the line, and the string and buffer forms wrap it. It
 * asks the virtual GetRuntimeClass and errorString, so a subclass changes the message by
 * overriding errorString, as the configuration exceptions do with the system's text. Logged
 * exceptions send the same line to the error log while they are constructed.
 */
#include "security/system/qoexception.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "security/system/errorlog.h"
#include "security/system/textcopy.h"

namespace {

using qosystem_detail::copyText;

}  // namespace

// ---- CQOException -------------------------------------------------------

IMPLEMENT_DYNAMIC(CQOException, CException)

CQOException::CQOException() = default;

CQOException::CQOException(const char* file, unsigned int line, const char* text, unsigned int code) {
  setDetails(file, line, text, code);
}

CQOException::CQOException(const char* file, unsigned int line, unsigned int code, const char* format,
                           std::va_list args) {
  vSetDetailsF(file, line, code, format, args);
}

// Copies both strings because each object deletes its own; shared pointers would be freed twice.
CQOException::CQOException(const CQOException& other)
    : CException(other),
      m_file(copyText(other.m_file)),
      m_line(other.m_line),
      m_text(copyText(other.m_text)),
      m_code(other.m_code) {}

CQOException::~CQOException() {
  delete[] m_file;
  delete[] m_text;
}

// Expects both pointers to be null still, as they are when the constructors here reach it: it
// stores new copies and releases nothing.
void CQOException::setDetails(const char* file, unsigned int line, const char* text, unsigned int code) {
  m_line = line;
  m_code = code;
  m_file = copyText(file);
  m_text = copyText(text);
}

void CQOException::setDetailsF(const char* file, unsigned int line, unsigned int code, const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  vSetDetailsF(file, line, code, format, args);
  va_end(args);
}

void CQOException::vSetDetailsF(const char* file, unsigned int line, unsigned int code, const char* format,
                                std::va_list args) {
  if (!format) {
    setDetails(file, line, nullptr, code);
    return;
  }
  std::size_t size = 128;
  std::vector<char> buffer;
  for (;;) {
    buffer.assign(size, '\0');
    std::va_list copy;
    // vsnprintf uses up the list it is given, so each round formats from a fresh copy and args
    // stays usable for the next.
    va_copy(copy, args);
    const int n = std::vsnprintf(buffer.data(), size, format, copy);
    va_end(copy);
    if (n < 0) {  // the format itself is bad: no text
      setDetails(file, line, nullptr, code);
      return;
    }
    // The length n leaves out the NUL, so it must be below size. A text of 300 characters fails at
    // 128 and 256 and fits at 512; one of exactly 128 needs 256.
    if (static_cast<std::size_t>(n) < size) break;
    size *= 2;
  }
  setDetails(file, line, buffer.data(), code);
}

int CQOException::GetErrorMessage(char* lpszError, unsigned int nMaxError, unsigned int* pnHelpContext) const {
  return errorMessage(lpszError, nMaxError, pnHelpContext);
}

// A subclass that does not override this, such as CIOException, is cloned as a plain CQOException,
// and the clone's message shows that class name.
CQOException* CQOException::clone() const { return new CQOException(m_file, m_line, m_text, m_code); }

const char* CQOException::errorString() const { return m_text; }

void CQOException::errorMessage(std::ostream& out) const {
  if (m_file) out << '(' << m_file << ", " << static_cast<int>(m_line) << ") ";
  out << GetRuntimeClass()->m_lpszClassName;
  if (m_code != 0) out << " (error code " << static_cast<int>(m_code) << ')';
  if (const char* text = errorString()) out << ": " << text;
  out << '\0';
}

CString CQOException::errorMessage() const {
  std::ostringstream out;
  errorMessage(out);
  return CString(out.str().c_str());
}

int CQOException::errorMessage(char* buffer, unsigned int size, unsigned int*) const {
  if (!buffer || size == 0) return 1;
  std::ostringstream out;
  errorMessage(out);
  const std::string message = out.str();
  // strlen leaves out the NUL that the stream form appends. A size of 8 takes at most 7
  // characters; the test for size 0 above keeps size - 1 from wrapping around.
  const std::size_t n = std::min<std::size_t>(std::strlen(message.c_str()), size - 1);
  std::memcpy(buffer, message.data(), n);
  buffer[n] = '\0';
  return 1;
}

// ---- The plain subclasses -----------------------------------------------

#define QOSYSTEM32_PLAIN_EXCEPTION_BODY(name)                                          \
  IMPLEMENT_DYNAMIC(name, CQOException)                                                \
  name::name(const char* file, unsigned int line, const char* text, unsigned int code) \
      : CQOException(file, line, text, code) {}                                        \
  name::name(const name& other) : CQOException(other) {}

// Each name needs its QOSYSTEM32_PLAIN_EXCEPTION declaration in the header. IMPLEMENT_DYNAMIC
// supplies the class name that the message prints.
QOSYSTEM32_PLAIN_EXCEPTION_BODY(CNullPointerException)
QOSYSTEM32_PLAIN_EXCEPTION_BODY(CAlreadyExistsException)
QOSYSTEM32_PLAIN_EXCEPTION_BODY(CIOException)
QOSYSTEM32_PLAIN_EXCEPTION_BODY(CQODBException)
QOSYSTEM32_PLAIN_EXCEPTION_BODY(CLogFailedException)

#undef QOSYSTEM32_PLAIN_EXCEPTION_BODY

// ---- COSException -------------------------------------------------------

IMPLEMENT_DYNAMIC(COSException, CQOException)

COSException::COSException(const char* file, unsigned int line)
    : COSException(file, line, static_cast<unsigned int>(errno)) {}

COSException::COSException(const char* file, unsigned int line, unsigned int code) {
  char text[kOSErrorTextSize];
  getOSError(code, text);
  setDetails(file, line, text, code);
}

COSException::COSException(const COSException& other) : CQOException(other) {}

// Keeps the class, and copies the text instead of looking it up again.
CQOException* COSException::clone() const { return new COSException(*this); }

// The system's message for the code, cut to the buffer; when the system has
// none, a text that gives the error of the failed look-up.
void COSException::getOSError(unsigned int code, char (&text)[kOSErrorTextSize]) {
  // strerrordesc_np returns null for a number it does not know. The fallback then prints the fixed
  // EINVAL, not the code, which errorMessage shows by itself.
  if (const char* message = strerrordesc_np(static_cast<int>(code)))
    std::snprintf(text, sizeof text, "%s", message);
  else
    std::snprintf(text, sizeof text, "Unknown. Attempt to get message text returned error #%u",
                  static_cast<unsigned int>(EINVAL));
}

// ---- CLoggedException ---------------------------------------------------

IMPLEMENT_DYNAMIC(CLoggedException, CQOException)

const CLogID CLoggedException::Exception("CQOException");

CLoggedException::CLoggedException(const char* file, unsigned int line, const char* text, unsigned int code, int log)
    : CQOException(file, line, text, code) {
  // During this constructor virtual calls stop at CLoggedException, so the record carries that
  // class name and text even for a derived object. A derived class that wants its own name logged
  // must pass 0 and call log() from its own constructor. The parameter hides the method, hence
  // this->.
  if (log) this->log();
}

CLoggedException::CLoggedException() = default;

// Does not log, so copying an exception adds no second record.
CLoggedException::CLoggedException(const CLoggedException& other) : CQOException(other) {}

void CLoggedException::log() {
  std::ostringstream message;
  errorMessage(message);
  message << '\0';
  const std::string text = message.str();
  CErrorLog::Log(Exception, CErrorLog::Exception, errorCode(), text.c_str());
}

// ---- Configuration exceptions -------------------------------------------

IMPLEMENT_DYNAMIC(CInvalidConfigException, CQOException)

CInvalidConfigException::CInvalidConfigException(const char* file, unsigned int line, const char* text,
                                                 unsigned int code, const char* path, const char* name)
    : CQOException(file, line, text, code), m_path(path), m_name(name) {}

CInvalidConfigException::CInvalidConfigException(const CInvalidConfigException& other) = default;

IMPLEMENT_DYNAMIC(CRegistryConfigException, CInvalidConfigException)

CRegistryConfigException::CRegistryConfigException(const char* file, unsigned int line, unsigned int code,
                                                   const char* path)
    : CInvalidConfigException(file, line, nullptr, code, path, nullptr), m_osError(file, line, code) {}

CRegistryConfigException::CRegistryConfigException(const CRegistryConfigException& other) = default;

// The base got a null text, so the message comes from m_osError: code 2 on Linux gives "No such
// file or directory". The pointer is valid as long as this exception lives.
const char* CRegistryConfigException::errorString() const { return m_osError.errorString(); }

// A sibling of CRegistryConfigException, not a subclass: a handler for both must catch
// CInvalidConfigException.
IMPLEMENT_DYNAMIC(CIniFileConfigException, CInvalidConfigException)

CIniFileConfigException::CIniFileConfigException(const char* file, unsigned int line, unsigned int code,
                                                 const char* path)
    : CInvalidConfigException(file, line, nullptr, code, path, nullptr), m_osError(file, line, code) {}

CIniFileConfigException::CIniFileConfigException(const CIniFileConfigException& other) = default;

const char* CIniFileConfigException::errorString() const { return m_osError.errorString(); }
