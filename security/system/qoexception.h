// The exception family of the system services. Exceptions are created with
// new, thrown as pointers, caught by pointer and released by the handler
// through Delete() (or delete).
#pragma once

#include <cstdarg>
#include <ostream>

#include "platform/mfc/mfc.h"
#include "platform/qoutil/qoutil.h"
#include "security/system/logid.h"
#include "security/system/qosysapi.h"

class QOSYSTEM32_API CQOException : public CException {
  DECLARE_DYNAMIC(CQOException)
 public:
  // file and text may be null.
  CQOException(const char* file, unsigned int line, const char* text, unsigned int code);
  // The text formatted printf-style. Note the order: the code comes first.
  CQOException(const char* file, unsigned int line, unsigned int code, const char* format, std::va_list args);
  // The same from the arguments themselves. A template, so that an argument
  // such as a literal 0 is never taken for an argument list.
  template <typename... Args>
  CQOException(const char* file, unsigned int line, unsigned int code, const char* format, Args... args) {
    setDetailsF(file, line, code, format, args...);
  }
  CQOException(const CQOException& other);
  CQOException& operator=(const CQOException&) = delete;
  ~CQOException() override;

  const char* file() const { return m_file; }
  unsigned int line() const { return m_line; }
  unsigned int errorCode() const { return m_code; }

  int GetErrorMessage(char* lpszError, unsigned int nMaxError, unsigned int* pnHelpContext = nullptr) const override;

  // A new CQOException with this one's file, line, text and code.
  virtual CQOException* clone() const;
  // The error text (may be null).
  virtual const char* errorString() const;
  // The one-line message, as a string, into a stream (with its terminating
  // NUL), or into the caller's buffer of size characters (cut to fit, always
  // zero-terminated; returns 1).
  virtual CString errorMessage() const;
  virtual void errorMessage(std::ostream& out) const;
  virtual int errorMessage(char* buffer, unsigned int size, unsigned int* helpContext) const;

 protected:
  CQOException();
  void setDetails(const char* file, unsigned int line, const char* text, unsigned int code);
  void setDetailsF(const char* file, unsigned int line, unsigned int code, const char* format, ...)
      __attribute__((format(printf, 5, 6)));
  void vSetDetailsF(const char* file, unsigned int line, unsigned int code, const char* format, std::va_list args)
      __attribute__((format(printf, 5, 0)));

 private:
  char* m_file = nullptr;
  unsigned int m_line = 0;
  char* m_text = nullptr;
  unsigned int m_code = 0;
};

#define QOSYSTEM32_PLAIN_EXCEPTION(name)                                            \
  class QOSYSTEM32_API name : public CQOException {                                 \
    DECLARE_DYNAMIC(name)                                                           \
   public:                                                                          \
    name(const char* file, unsigned int line, const char* text, unsigned int code); \
    name(const name& other);                                                        \
  };

QOSYSTEM32_PLAIN_EXCEPTION(CNullPointerException)
QOSYSTEM32_PLAIN_EXCEPTION(CAlreadyExistsException)
QOSYSTEM32_PLAIN_EXCEPTION(CIOException)
QOSYSTEM32_PLAIN_EXCEPTION(CQODBException)
QOSYSTEM32_PLAIN_EXCEPTION(CLogFailedException)

#undef QOSYSTEM32_PLAIN_EXCEPTION

// An operating-system error; its text is the system's message for the code.
class QOSYSTEM32_API COSException : public CQOException {
  DECLARE_DYNAMIC(COSException)
 public:
  // The code is the calling thread's last error (errno), read first.
  COSException(const char* file, unsigned int line);
  COSException(const char* file, unsigned int line, unsigned int code);
  COSException(const COSException& other);

  CQOException* clone() const override;

 private:
  static constexpr unsigned int kOSErrorTextSize = 256;
  static void getOSError(unsigned int code, char (&text)[kOSErrorTextSize]);
};

// An exception that writes its message into the process error log when it is
// raised with the log flag set.
class QOSYSTEM32_API CLoggedException : public CQOException {
  DECLARE_DYNAMIC(CLoggedException)
 public:
  // The module of the records of logged exceptions ("CQOException").
  static const CLogID Exception;

  CLoggedException(const CLoggedException& other);

 protected:
  CLoggedException(const char* file, unsigned int line, const char* text, unsigned int code, int log);
  CLoggedException();
  void log();
};

// A configuration value that could not be read or written: the configuration
// path and the entry's name.
class QOSYSTEM32_API CInvalidConfigException : public CQOException {
  DECLARE_DYNAMIC(CInvalidConfigException)
 public:
  // A null name gives an empty one.
  CInvalidConfigException(const char* file, unsigned int line, const char* text, unsigned int code, const char* path,
                          const char* name);
  CInvalidConfigException(const CInvalidConfigException& other);

  const JString& path() const { return m_path; }
  const JString& name() const { return m_name; }

 private:
  JString m_path;
  JString m_name;
};

// A configuration failure of the operating system: no own text, and the
// system's message for the code as the error string.
class QOSYSTEM32_API CRegistryConfigException : public CInvalidConfigException {
  DECLARE_DYNAMIC(CRegistryConfigException)
 public:
  CRegistryConfigException(const char* file, unsigned int line, unsigned int code, const char* path);
  CRegistryConfigException(const CRegistryConfigException& other);

  const char* errorString() const override;

 private:
  COSException m_osError;
};

class QOSYSTEM32_API CIniFileConfigException : public CInvalidConfigException {
  DECLARE_DYNAMIC(CIniFileConfigException)
 public:
  CIniFileConfigException(const char* file, unsigned int line, unsigned int code, const char* path);
  CIniFileConfigException(const CIniFileConfigException& other);

  const char* errorString() const override;

 private:
  COSException m_osError;
};
