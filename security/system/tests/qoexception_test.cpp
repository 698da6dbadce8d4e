/*
 * CQOException and its subclasses are checked here for the text they render, the ownership of
 * their strings, cloning, run-time class records and throwing by pointer. The message tests run
 * one body over a table of factories, and each form of the message must agree with the same
 * expected text. Heap exceptions in the table tests are held by Owned, which releases them through
 * their own Delete even when a check ends the test early; the throwing test releases them by hand
 * in each handler. Expected system texts are those of the C library, so they depend on the
 * platform.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "security/system/qosystem32.h"

namespace qoexception_test {

namespace {

struct ExceptionDeleter {
  void operator()(CQOException* e) const { e->Delete(); }
};
using Owned = std::unique_ptr<CQOException, ExceptionDeleter>;

// Logged exceptions are made by subclasses only.
class CTestLoggedException : public CLoggedException {
 public:
  // No run-time class is declared here, so messages name CLoggedException and not this class.
  CTestLoggedException(const char* file, unsigned int line, const char* text, unsigned int code, int log)
      : CLoggedException(file, line, text, code, log) {}
};

// The stream form writes the closing NUL as well, and the returned string keeps it, unlike a C
// string.
std::string streamMessage(const CQOException& e) {
  std::ostringstream out;
  e.errorMessage(out);
  return out.str();
}

struct MessageCase {
  // gtest also builds the test's name from this, so it must be unique and made of letters, digits
  // and underscores.
  const char* what;
  std::function<CQOException*()> make;
  const char* expected;
};

class Messages : public testing::TestWithParam<MessageCase> {};

TEST_P(Messages, RenderTheSameInEveryForm) {
  const MessageCase& c = GetParam();
  Owned e(c.make());
  const std::string expected = c.expected;

  EXPECT_EQ(streamMessage(*e), expected + '\0');
  EXPECT_STREQ(e->errorMessage(), expected.c_str());
  char buffer[512];
  std::memset(buffer, 'x', sizeof buffer);
  EXPECT_EQ(e->errorMessage(buffer, sizeof buffer, nullptr), 1);
  EXPECT_STREQ(buffer, expected.c_str());
  // Filled again, since the text left by the call before would satisfy the next check.
  std::memset(buffer, 'x', sizeof buffer);
  EXPECT_EQ(e->GetErrorMessage(buffer, sizeof buffer), 1);
  EXPECT_STREQ(buffer, expected.c_str());
}

INSTANTIATE_TEST_SUITE_P(
    CQOException, Messages,
    testing::Values(
        MessageCase{"all_parts", [] { return new CQOException("qomutex.cpp", 42, "boom", 7); },
                    "(qomutex.cpp, 42) CQOException (error code 7): boom"},
        MessageCase{"no_file", [] { return new CQOException(nullptr, 42, "boom", 7); },
                    "CQOException (error code 7): boom"},
        MessageCase{"code_zero", [] { return new CQOException("f.cpp", 1, "boom", 0); },
                    "(f.cpp, 1) CQOException: boom"},
        MessageCase{"null_text", [] { return new CQOException("f.cpp", 1, nullptr, 7); },
                    "(f.cpp, 1) CQOException (error code 7)"},
        MessageCase{"empty_text", [] { return new CQOException("f.cpp", 1, "", 0); }, "(f.cpp, 1) CQOException: "},
        MessageCase{"nothing", [] { return new CQOException(nullptr, 0, nullptr, 0); }, "CQOException"},
        MessageCase{"top_bits_negative", [] { return new CQOException("f.cpp", 0xFFFFFFFFu, "t", 0x80000000u); },
                    "(f.cpp, -1) CQOException (error code -2147483648): t"},
        MessageCase{"formatted", [] { return new CQOException("f.cpp", 9, 3, "%s=%d", "count", 0); },
                    "(f.cpp, 9) CQOException (error code 3): count=0"},
        MessageCase{"formatted_plain", [] { return new CQOException("f.cpp", 9, 3, "100%% done"); },
                    "(f.cpp, 9) CQOException (error code 3): 100% done"},
        MessageCase{"null_pointer", [] { return new CNullPointerException("a.cpp", 2, "no key", 0); },
                    "(a.cpp, 2) CNullPointerException: no key"},
        MessageCase{"already_exists",
                    [] { return new CAlreadyExistsException("errorlog", 77, "CErrorLog is a singleton object", 0); },
                    "(errorlog, 77) CAlreadyExistsException: CErrorLog is a singleton object"},
        MessageCase{"io", [] { return new CIOException("p.cpp", 5, "broken", 32); },
                    "(p.cpp, 5) CIOException (error code 32): broken"},
        MessageCase{"db", [] { return new CQODBException(nullptr, 0, "no table", 1); },
                    "CQODBException (error code 1): no table"},
        MessageCase{"log_failed",
                    [] { return new CLogFailedException("flatlog", 12, "CTextLogFile::write bad stream", 0); },
                    "(flatlog, 12) CLogFailedException: CTextLogFile::write bad stream"},
        MessageCase{"os", [] { return new COSException("os.cpp", 3, ENOENT); },
                    "(os.cpp, 3) COSException (error code 2): No such file or directory"},
        MessageCase{"logged", [] { return new CTestLoggedException("l.cpp", 4, "lost", 1, 0); },
                    "(l.cpp, 4) CLoggedException (error code 1): lost"},
        MessageCase{
            "invalid_config",
            [] { return new CInvalidConfigException("config.cpp", 10, "no value", 0, "Software\\Morvane", "Key"); },
            "(config.cpp, 10) CInvalidConfigException: no value"},
        MessageCase{"registry", [] { return new CRegistryConfigException("reg.cpp", 5, 2, "Software"); },
                    "(reg.cpp, 5) CRegistryConfigException (error code 2): No such file or "
                    "directory"},
        MessageCase{"ini_file", [] { return new CIniFileConfigException(nullptr, 0, EIO, "smapi.ini"); },
                    "CIniFileConfigException (error code 5): Input/output error"}),
    [](const testing::TestParamInfo<MessageCase>& info) { return info.param.what; });

TEST(CQOException, BufferFormCutsTheMessageAndAlwaysEndsWithZero) {
  CQOException e("file.cpp", 1, "a text", 2);
  const std::string full = "(file.cpp, 1) CQOException (error code 2): a text";
  // The full message has 49 characters. Size 1 leaves room for the terminator alone, size 10 keeps
  // "(file.cpp", size 49 loses the last letter and size 50 holds everything.
  for (unsigned int size :
       {1u, 2u, 10u, static_cast<unsigned int>(full.size()), static_cast<unsigned int>(full.size() + 1)}) {
    char buffer[128];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(e.errorMessage(buffer, size, nullptr), 1);
    EXPECT_EQ(std::string(buffer), full.substr(0, size - 1)) << size;
    EXPECT_EQ(buffer[size], 'x') << "wrote past the buffer of " << size;
  }
  EXPECT_EQ(e.errorMessage(nullptr, 0, nullptr), 1);
}

TEST(CQOException, FormattedTextsLongerThanTheFirstBufferArriveWhole) {
  // The brackets add two characters, so a word of 127 makes a text of 129; the closing one proves
  // that the end was not cut.
  for (std::size_t length : {127u, 128u, 129u, 300u, 1000u}) {
    const std::string word(length, 'w');
    CQOException e(nullptr, 0, 9, "<%s>", word.c_str());
    ASSERT_NE(e.errorString(), nullptr);
    EXPECT_EQ(std::string(e.errorString()), "<" + word + ">") << length;
  }
}

TEST(CQOException, CopiesOwnTheirTexts) {
  auto* original = new CInvalidConfigException("c.cpp", 8, "bad", 4, "Path", nullptr);
  CInvalidConfigException copy(*original);
  // On char pointers EXPECT_NE compares addresses, not letters: equal texts must lie in separate
  // storage.
  EXPECT_NE(copy.file(), original->file());
  EXPECT_NE(copy.errorString(), original->errorString());
  // The original goes first, so a copy that shared its strings would now read freed memory.
  original->Delete();
  EXPECT_STREQ(copy.file(), "c.cpp");
  EXPECT_EQ(copy.line(), 8u);
  EXPECT_EQ(copy.errorCode(), 4u);
  EXPECT_STREQ(copy.errorString(), "bad");
  EXPECT_STREQ(copy.path(), "Path");
  EXPECT_STREQ(copy.name(), "");  // a null name is empty

  CRegistryConfigException reg("r.cpp", 1, 13, "Software");
  CRegistryConfigException regCopy(reg);
  EXPECT_STREQ(regCopy.errorString(), "Permission denied");
  EXPECT_STREQ(regCopy.path(), "Software");
}

TEST(CQOException, CloneMakesAPlainExceptionExceptForOSErrors) {
  struct CloneCase {
    std::function<CQOException*()> make;
    const char* className;
    const char* message;
  };
  // The plain clone keeps file, line and code, but not the class. A text given by the caller goes
  // with it, while the registry exception's system text does not: its clone's message ends after
  // the error code. Code that needs the derived class, with its path and name, must keep the
  // original.
  const CloneCase cases[] = {
      {[] { return new CInvalidConfigException("c.cpp", 3, "no entry", 0, "P", "N"); }, "CQOException",
       "(c.cpp, 3) CQOException: no entry"},
      {[] { return new CRegistryConfigException("r.cpp", 4, 2, "P"); }, "CQOException",
       "(r.cpp, 4) CQOException (error code 2)"},
      {[] { return new CLogFailedException(nullptr, 0, "t", 0); }, "CQOException", "CQOException: t"},
      {[] { return new COSException("o.cpp", 5, EACCES); }, "COSException",
       "(o.cpp, 5) COSException (error code 13): Permission denied"},
  };
  for (const CloneCase& c : cases) {
    Owned original(c.make());
    Owned clone(original->clone());
    EXPECT_STREQ(clone->GetRuntimeClass()->m_lpszClassName, c.className);
    EXPECT_STREQ(clone->errorMessage(), c.message);
  }
}

TEST(COSException, TakesTheThreadsLastErrorAndTheSystemsText) {
  // Set directly before the constructor that reads it, as a library call in between could change
  // errno.
  errno = EACCES;
  COSException e("o.cpp", 1);
  EXPECT_EQ(e.errorCode(), static_cast<unsigned int>(EACCES));
  EXPECT_STREQ(e.errorString(), "Permission denied");

  // The system has no text for this number, so the message reports the error of the failed lookup
  // instead of staying empty.
  COSException unknown(nullptr, 0, 987654);
  EXPECT_STREQ(unknown.errorString(), "Unknown. Attempt to get message text returned error #22");
}

TEST(CQOException, RunTimeClassRecordsNameTheClassAndItsBase) {
  struct RecordCase {
    const CRuntimeClass* record;
    const char* name;
    const CRuntimeClass* base;
    int size;
  };
  // Registry and ini-file exceptions derive through CInvalidConfigException, one step further down
  // than the rest. The CLoggedException row expects the size of CQOException.
  const RecordCase cases[] = {
      {RUNTIME_CLASS(CQOException), "CQOException", RUNTIME_CLASS(CException), sizeof(CQOException)},
      {RUNTIME_CLASS(CNullPointerException), "CNullPointerException", RUNTIME_CLASS(CQOException),
       sizeof(CNullPointerException)},
      {RUNTIME_CLASS(CAlreadyExistsException), "CAlreadyExistsException", RUNTIME_CLASS(CQOException),
       sizeof(CAlreadyExistsException)},
      {RUNTIME_CLASS(CIOException), "CIOException", RUNTIME_CLASS(CQOException), sizeof(CIOException)},
      {RUNTIME_CLASS(COSException), "COSException", RUNTIME_CLASS(CQOException), sizeof(COSException)},
      {RUNTIME_CLASS(CQODBException), "CQODBException", RUNTIME_CLASS(CQOException), sizeof(CQODBException)},
      {RUNTIME_CLASS(CLoggedException), "CLoggedException", RUNTIME_CLASS(CQOException), sizeof(CQOException)},
      {RUNTIME_CLASS(CLogFailedException), "CLogFailedException", RUNTIME_CLASS(CQOException),
       sizeof(CLogFailedException)},
      {RUNTIME_CLASS(CInvalidConfigException), "CInvalidConfigException", RUNTIME_CLASS(CQOException),
       sizeof(CInvalidConfigException)},
      {RUNTIME_CLASS(CRegistryConfigException), "CRegistryConfigException", RUNTIME_CLASS(CInvalidConfigException),
       sizeof(CRegistryConfigException)},
      {RUNTIME_CLASS(CIniFileConfigException), "CIniFileConfigException", RUNTIME_CLASS(CInvalidConfigException),
       sizeof(CIniFileConfigException)},
  };
  for (const RecordCase& c : cases) {
    EXPECT_STREQ(c.record->m_lpszClassName, c.name);
    EXPECT_EQ(c.record->m_pBaseClass, c.base) << c.name;
    EXPECT_EQ(c.record->m_nObjectSize, c.size) << c.name;
    EXPECT_EQ(c.record->m_pfnCreateObject, nullptr) << c.name;
  }
}

TEST(CQOException, ThrownPointersAreCaughtByEveryBaseAndDeletedByTheHandler) {
  // Each raise makes a new exception, because the handler that catches one also destroys it.
  auto raise = [] { throw new CInvalidConfigException("c.cpp", 1, "t", 0, "P", "N"); };
  try {
    raise();
  } catch (CInvalidConfigException* e) {
    EXPECT_STREQ(e->name(), "N");
    e->Delete();
  }
  try {
    raise();
  } catch (CQOException* e) {
    // IsKindOf goes by the object and not by the handler's type, so the derived class is still
    // recognised.
    EXPECT_TRUE(e->IsKindOf(RUNTIME_CLASS(CInvalidConfigException)));
    e->Delete();
  }
  try {
    raise();
  } catch (CException* e) {
    EXPECT_TRUE(e->IsKindOf(RUNTIME_CLASS(CQOException)));
    e->Delete();
  }
  try {
    raise();
  } catch (CObject* e) {
    EXPECT_FALSE(e->IsKindOf(RUNTIME_CLASS(COSException)));
    // CObject has no Delete, but its virtual destructor makes a plain delete reach the derived
    // class.
    delete e;
  }
  try {
    raise();
  } catch (void* e) {
    // A void pointer has lost the type, so the cast must name exactly the pointer type that was
    // thrown.
    delete static_cast<CInvalidConfigException*>(e);
  }
}

}  // namespace

}  // namespace qoexception_test
