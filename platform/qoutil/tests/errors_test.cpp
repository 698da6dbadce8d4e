/*
 * Checks the error classes and the session status that chains them. Each error combines the family
 * byte of its class with its own code into a return code. CThreadStatus takes ownership of pushed
 * errors and links each new one in front of the older ones, yet reports the return code of the
 * first. Dump walks the same links, so it prints the newest error first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "platform/qoutil/qoutil.h"

namespace errors_test {

namespace {

// One row of the family table: a factory for the class, with the family byte and type name its
// objects must report.
struct Kind {
  std::function<Error*(unsigned short)> make;
  short family;
  const char* name;
};

// Only the class differs between the factories, so the template argument picks it and the returned
// lambda hides it behind Error*.
template <class E>
Kind kind(short family, const char* name) {
  return {[](unsigned short code) -> Error* { return new E("unit.cpp", 7, code, "text"); }, family, name};
}

// An error that counts its deletions.
int g_deleted = 0;
class CountedError : public UserError {
 public:
  explicit CountedError(unsigned short code) : UserError("counted.cpp", 1, code, "counted") {}
  // Runs when the status deletes the object through an Error pointer, which works because the base
  // destructor is virtual.
  ~CountedError() override { ++g_deleted; }
};

}  // namespace

TEST(Error, ReturnCodeIsTheFamilyByteFollowedByTheCode) {
  const Kind kinds[] = {
      kind<FileError>(0x12, "FileError"),
      kind<InterfaceError>(0x13, "InterfaceError"),
      kind<OSError>(0x14, "OSError"),
      kind<UserError>(0x15, "UserError"),
      kind<InternalError>(0x16, "InternalError"),
      kind<ExternalError>(0x17, "ExternalError"),
      kind<AppSetupError>(0x18, "AppSetupError"),
      kind<CertificateError>(0x19, "CertificateError"),
      kind<Error>(0x1A, "Error"),
  };
  for (const Kind& k : kinds) {
    for (unsigned short code : {0, 2, 6, 0xFF}) {
      std::unique_ptr<Error> e(k.make(code));
      // The family fills the high byte: 0x12 * 256 + 0xFF is 0x12FF, so the largest code tried
      // does not spill into the family.
      EXPECT_EQ(e->returnCode(), k.family * 256 + code) << k.name;
      EXPECT_STREQ(e->typeStr(), k.name);
      EXPECT_EQ(e->code(), code);
    }
  }
  Error none(nullptr, 0, 1, nullptr);  // null file and text read as empty texts
  EXPECT_STREQ(none.file().c_str(), "");
  EXPECT_STREQ(none.text().c_str(), "");
}

TEST(CThreadStatus, ChainKeepsItsFirstErrorUntilCleared) {
  CThreadStatus status;
  EXPECT_EQ(status.returnCode(), 0);
  EXPECT_EQ(status.firstError(), nullptr);
  // A null error is ignored and not counted.
  status.push(nullptr);
  EXPECT_EQ(status.CurrentErrors(), 0);

  // The status deletes these errors when it is cleared, so the pointers must not be used after
  // ClearErrors.
  Error* first = new InterfaceError("a.cpp", 1, 3, "SmSign - NULL pbSignature");
  Error* second = new ExternalError("b.cpp", 2, 14, "second");
  Error* third = new FileError("c.cpp", 3, 2, "third");
  status.push(first);
  status.push(second);
  status.push(third);
  EXPECT_EQ(status.CurrentErrors(), 3);
  EXPECT_EQ(status.firstError(), first);
  EXPECT_EQ(status.newestError(), third);
  EXPECT_EQ(third->next(), second);
  EXPECT_EQ(second->next(), first);
  EXPECT_EQ(first->next(), nullptr);
  // Family 0x13 and code 3 of the first error, although two more were pushed after it.
  EXPECT_EQ(status.returnCode(), 0x1303);

  // The last status is kept apart from the chain and survives the clear.
  status.lastStatus(0x303);
  status.ClearErrors();
  EXPECT_EQ(status.CurrentErrors(), 0);
  EXPECT_EQ(status.firstError(), nullptr);
  EXPECT_EQ(status.newestError(), nullptr);
  EXPECT_EQ(status.lastStatus(), 0x303);

  Error* after = new CertificateError("d.cpp", 4, 8, "after the clear");
  // After a clear the next error pushed counts as the first again.
  status.push(after);
  EXPECT_EQ(status.firstError(), after);
  EXPECT_EQ(status.returnCode(), 0x1908);
}

TEST(CThreadStatus, ClearAndDestructionDeleteEveryError) {
  // The counter is global, so it starts from 0 here even if the test is repeated.
  g_deleted = 0;
  {
    CThreadStatus status;
    for (int i = 0; i < 3; ++i) status.push(new CountedError(1));
    status.ClearErrors();
    EXPECT_EQ(g_deleted, 3);
    // These two are left for the destructor at the end of the block: 3 + 2 = 5 deletions.
    for (int i = 0; i < 2; ++i) status.push(new CountedError(2));
  }
  EXPECT_EQ(g_deleted, 5);
}

TEST(Error, DumpRendersTheChainFromTheNewest) {
  CThreadStatus status;
  status.push(new InterfaceError("smadmin.cpp", 120, 3, "SmSign - NULL pbSignature"));
  status.push(new InternalError("cpod.cpp", 45, 5, "CPod::login - failed to open user db"));

  std::ostringstream newestOnly;
  // BRIEF leaves out the file and line, and the last argument 0 stops after this one error.
  status.newestError()->Dump(newestOnly, Error::BRIEF, 0);
  EXPECT_EQ(newestOnly.str(), "InternalError 0x1605: CPod::login - failed to open user db\r\n");

  std::ostringstream chain;
  // FULL adds the file and line in brackets, and the last argument 1 follows the links to the
  // older errors.
  status.newestError()->Dump(chain, Error::FULL, 1);
  EXPECT_EQ(chain.str(),
            "InternalError 0x1605: CPod::login - failed to open user db [cpod.cpp(45)]\r\n"
            "InterfaceError 0x1303: SmSign - NULL pbSignature [smadmin.cpp(120)]\r\n");
}

}  // namespace errors_test
