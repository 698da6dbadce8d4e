#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/mapi/mapistub.h"
#include "platform/win32/winmapi.h"
#include "security/system/qosystem32.h"

namespace strnfwd_test {

namespace {

namespace fs = std::filesystem;

// The forwarder's own answer when it does not pass a request on: no session, no mail library, or a
// second logon. deliverNow also gives it when the opened entry is not a status object.
constexpr ULONG kNoSession = 254;

// The forwarder runs in a folder of the test's own, where the mail system
// stand-in lies as "libMAPI32.so" (MAPI32.DLL) or does not; the test scripts
// the stand-in and reads its record through its controls.
class Forwarder : public ::testing::Test {
 protected:
  void SetUp() override {
    // This handle keeps the library loaded, and with it the record, even after a forwarder has let
    // go of its own.
    stub_ = ::dlopen(MAPI_STUB_FILE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(stub_, nullptr) << ::dlerror();
    auto controls = reinterpret_cast<LPMAPISTUBCONTROLS>(::dlsym(stub_, "MapiStubControls"));
    ASSERT_NE(controls, nullptr);
    mapi_ = controls();
    // Clears what an earlier test may have left, as the library can stay loaded between tests.
    mapi_->reset();
    char tmpl[] = "/tmp/mapifolderXXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    // Has to be read before the folder changes, since TearDown returns to it.
    previous_ = fs::current_path();
    fs::current_path(dir_);
    installStub(true);
  }
  void TearDown() override {
    // Asked while the library is still loaded; the controls live in it and are gone after dlclose.
    EXPECT_EQ(mapi_->liveObjects(), 0u);  // every table, row set and buffer given back
    // Leaves the folder before deleting it, so that the process is not left in a folder that no
    // longer exists.
    fs::current_path(previous_);
    fs::remove_all(dir_);
    ::dlclose(stub_);
  }

  // A link and not a copy: the loader recognises the same file and shares one loaded library, so
  // the forwarder's calls land in the record that this fixture reads. A copy would be a second
  // library with a record of its own.
  void installStub(bool present) {
    if (present)
      fs::create_symlink(MAPI_STUB_FILE, dir_ / "libMAPI32.so");
    else
      fs::remove(dir_ / "libMAPI32.so");
  }

  // Turns the record into strings of the test's own, in the order of the calls, so that a whole
  // sequence can be compared at once.
  std::vector<std::string> calls() const {
    std::vector<std::string> calls;
    for (std::uint32_t i = 0; i < mapi_->callCount(); ++i) calls.push_back(mapi_->call(i));
    return calls;
  }

  void* stub_ = nullptr;
  const MapiStubControl* mapi_ = nullptr;
  fs::path dir_;
  fs::path previous_;
};

// Writable arrays, because the mail interface takes its texts as non-const pointers, to which a
// literal does not convert.
char kProfile[] = "alice";
char kPassword[] = "secret";

// Every operation that needs a session, with arguments that do not matter.
const std::vector<std::pair<const char*, std::function<ULONG(CStrNFwd&)>>> kSessionOperations = {
    {"logoff", [](CStrNFwd& f) { return f.logoff(0, 0, 0); }},
    {"findNext", [](CStrNFwd& f) { return f.findNext(0, nullptr, nullptr, 0, nullptr, 0); }},
    {"readMail", [](CStrNFwd& f) { return f.readMail(0, nullptr, 0, nullptr, 0); }},
    {"sendMail", [](CStrNFwd& f) { return f.sendMail(0, nullptr, 0, 0); }},
    {"sendDocuments", [](CStrNFwd& f) { return f.sendDocuments(0, nullptr, nullptr, nullptr, 0); }},
    {"saveMail", [](CStrNFwd& f) { return f.saveMail(0, nullptr, 0, nullptr, 0); }},
    {"deleteMail", [](CStrNFwd& f) { return f.deleteMail(0, nullptr, 0, 0); }},
    {"freeBuffer", [](CStrNFwd& f) { return f.freeBuffer(nullptr); }},
    {"address", [](CStrNFwd& f) { return f.address(0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, nullptr, 0); }},
    {"details", [](CStrNFwd& f) { return f.details(0, nullptr, 0, 0); }},
    {"resolveName", [](CStrNFwd& f) { return f.resolveName(0, nullptr, 0, nullptr, 0); }},
    {"deliverNow", [](CStrNFwd& f) { return f.deliverNow(0, 0); }},
};

TEST_F(Forwarder, WithoutASessionEveryOperationButLogonGives254WithoutACall) {
  CStrNFwd forwarder;
  for (const auto& [name, operation] : kSessionOperations) EXPECT_EQ(operation(forwarder), kNoSession) << name;
  // The exception among the operations: it succeeds without a session and still makes no call.
  EXPECT_EQ(forwarder.openFolder(), 0u);
  EXPECT_TRUE(calls().empty());
}

TEST_F(Forwarder, WithoutTheMailSystemEveryOperationGives254) {
  // Comes before the forwarder is made, so that it cannot find the library at any point of its
  // life.
  installStub(false);
  {
    // The inner scope ends the forwarder before the record is checked, so its destructor is shown
    // to make no call either.
    CStrNFwd forwarder;
    EXPECT_EQ(forwarder.logon(0, kProfile, kPassword, 0, 0), kNoSession);
    for (const auto& [name, operation] : kSessionOperations) EXPECT_EQ(operation(forwarder), kNoSession) << name;
  }
  EXPECT_TRUE(calls().empty());
}

TEST_F(Forwarder, OneSessionAtATimeAndThePasswordIsPassedButNeverRecorded) {
  CStrNFwd forwarder;
  EXPECT_EQ(forwarder.logon(7, kProfile, kPassword, 0x8000, 0), 0u);
  EXPECT_EQ(forwarder.logon(7, kProfile, kPassword, 0, 0), kNoSession);  // the first stays
  EXPECT_EQ(forwarder.sendMail(3, nullptr, 0x1, 0), 0u);
  // Two entries for three requests: the second logon was turned away by the forwarder itself, and
  // session 1 went on serving sendMail.
  EXPECT_EQ(calls(), (std::vector<std::string>{"MAPILogon ui=7 profile=alice flags=0x8000",
                                               "MAPISendMail session=1 ui=3 subject=(null) flags=0x1"}));
  for (const std::string& call : calls()) EXPECT_EQ(call.find("secret"), std::string::npos);
}

TEST_F(Forwarder, AFailedLogonLeavesNoSession) {
  mapi_->setResult("MAPILogon", MAPI_E_LOGIN_FAILURE);
  CStrNFwd forwarder;
  // The forwarder must judge by the result and not by the handle. If it kept the handle, the next
  // sendMail would go out with a session that was never granted.
  EXPECT_EQ(forwarder.logon(0, kProfile, kPassword, 0, 0), MAPI_E_LOGIN_FAILURE);  // the stub wrote a handle
  EXPECT_EQ(forwarder.sendMail(0, nullptr, 0, 0), kNoSession);
  EXPECT_EQ(calls().size(), 1u);
}

TEST_F(Forwarder, EachOperationForwardsItsArgumentsWithTheSession) {
  CStrNFwd forwarder;
  ASSERT_EQ(forwarder.logon(0, kProfile, kPassword, 0, 0), 0u);
  // The id buffer is used twice: findNext writes "next-message" into it, and saveMail records that
  // text as its input before it writes "saved-message" over it.
  char type[] = "IPM", seed[] = "m1", id[64] = "", subject[] = "hello", name[] = "bob";
  char delimiters[] = ";", paths[] = "a.txt;b.txt", names[] = "a;b", caption[] = "To", labels[] = "L";
  MapiMessage message;
  message.lpszSubject = subject;
  MapiRecipDesc recipient;
  recipient.lpszName = name;

  // Each request has its own window number, 11 to 18, so a mixed-up argument would show in the
  // record.
  EXPECT_EQ(forwarder.findNext(11, type, seed, 0x2, id, 0), 0u);
  EXPECT_STREQ(id, "next-message");
  MapiMessage* read = nullptr;
  EXPECT_EQ(forwarder.readMail(12, seed, 0x4, &read, 0), 0u);
  // Stops the test here if no message came, as the next line reads through the pointer.
  ASSERT_NE(read, nullptr);
  EXPECT_STREQ(read->lpszSubject, "message m1");
  // What readMail, address and resolveName hand out belongs to the caller and goes back through
  // freeBuffer; a forgotten one would fail the count in TearDown.
  EXPECT_EQ(forwarder.freeBuffer(read), 0u);
  EXPECT_EQ(forwarder.sendDocuments(13, delimiters, paths, names, 0), 0u);
  EXPECT_EQ(forwarder.saveMail(14, &message, 0x8, id, 0), 0u);
  EXPECT_STREQ(id, "saved-message");
  EXPECT_EQ(forwarder.deleteMail(15, seed, 0x10, 0), 0u);
  ULONG chosenCount = 0;
  MapiRecipDesc* chosen = nullptr;
  EXPECT_EQ(forwarder.address(16, caption, 2, labels, 1, &recipient, 0x20, &chosenCount, &chosen, 0), 0u);
  ASSERT_EQ(chosenCount, 1u);
  EXPECT_STREQ(chosen->lpszName, "chosen");
  EXPECT_EQ(forwarder.freeBuffer(chosen), 0u);
  EXPECT_EQ(forwarder.details(17, &recipient, 0x40, 0), 0u);
  MapiRecipDesc* resolved = nullptr;
  EXPECT_EQ(forwarder.resolveName(18, name, 0x80, &resolved, 0), 0u);
  ASSERT_NE(resolved, nullptr);
  EXPECT_EQ(forwarder.freeBuffer(resolved), 0u);
  // The repeated release is passed on like the first and its error comes back unchanged, which is
  // why the expected record ends with two MAPIFreeBuffer entries.
  EXPECT_EQ(forwarder.freeBuffer(resolved), MAPI_E_FAILURE);  // given back already

  // sendDocuments and freeBuffer carry no session here, although the forwarder refuses both
  // without one: the session is a condition for the call, not an argument of it.
  const std::vector<std::string> expected = {
      "MAPILogon ui=0 profile=alice flags=0x0",
      "MAPIFindNext session=1 ui=11 type=IPM seed=m1 flags=0x2",
      "MAPIReadMail session=1 ui=12 id=m1 flags=0x4",
      "MAPIFreeBuffer",
      "MAPISendDocuments ui=13 delimiters=; paths=a.txt;b.txt names=a;b",
      "MAPISaveMail session=1 ui=14 subject=hello flags=0x8 id=next-message",
      "MAPIDeleteMail session=1 ui=15 id=m1 flags=0x10",
      "MAPIAddress session=1 ui=16 caption=To fields=2 labels=L recipients=1 flags=0x20",
      "MAPIFreeBuffer",
      "MAPIDetails session=1 ui=17 name=bob flags=0x40",
      "MAPIResolveName session=1 ui=18 name=bob flags=0x80",
      "MAPIFreeBuffer",
      "MAPIFreeBuffer",
  };
  EXPECT_EQ(calls(), expected);
}

TEST_F(Forwarder, AFailedLogoffKeepsTheSessionAndTheDestructorLogsOffAgain) {
  {
    CStrNFwd forwarder;
    ASSERT_EQ(forwarder.logon(0, kProfile, kPassword, 0, 0), 0u);
    // A scripted result stays in force until it is set again.
    mapi_->setResult("MAPILogoff", MAPI_E_FAILURE);
    EXPECT_EQ(forwarder.logoff(5, 0x1, 0), MAPI_E_FAILURE);
    EXPECT_EQ(forwarder.deleteMail(0, nullptr, 0, 0), 0u);  // the session still works
    // Back to success before the scope ends, so that the destructor's logoff goes through.
    mapi_->setResult("MAPILogoff", 0);
  }
  const std::vector<std::string> made = calls();
  // Logon, failed logoff, deleteMail and the destructor's logoff. The last uses window 0 and flags
  // 0, not the 5 and 0x1 of the failed attempt.
  ASSERT_EQ(made.size(), 4u);
  EXPECT_EQ(made[1], "MAPILogoff session=1 ui=5 flags=0x1");
  EXPECT_EQ(made[3], "MAPILogoff session=1 ui=0 flags=0x0");
}

TEST_F(Forwarder, ALogoffClearsTheSessionForEveryCopy) {
  CStrNFwd forwarder;
  ASSERT_EQ(forwarder.logon(0, kProfile, kPassword, 0, 0), 0u);
  {
    // The copy shares the session and does not own it alone, so its end must leave the session
    // open for the original.
    CStrNFwd copy(forwarder);
    EXPECT_EQ(copy.deleteMail(0, nullptr, 0, 0), 0u);  // the same session
  }
  EXPECT_EQ(forwarder.deleteMail(0, nullptr, 0, 0), 0u);  // the copy did not log it off
  CStrNFwd copy(forwarder);
  EXPECT_EQ(copy.logoff(0, 0, 0), 0u);
  // The session was cleared in the state both objects share. Had each kept its own handle, this
  // call would go out with a session already closed.
  EXPECT_EQ(forwarder.deleteMail(0, nullptr, 0, 0), kNoSession);
  EXPECT_EQ(forwarder.logon(0, kProfile, kPassword, 0, 0), 0u);  // a new session
  // The last entry is the new logon, so neither the refused deleteMail nor anything after it
  // reached the library.
  EXPECT_EQ(calls().back(), "MAPILogon ui=0 profile=alice flags=0x0");
}

TEST_F(Forwarder, DeliverNowFlushesTheSpoolerOnlyThroughItsOneStatusRow) {
  // A failing step ends the operation and its code becomes the result. With no row the query's own
  // result is returned, here a warning; two rows give 0 without a flush, so 0 alone does not prove
  // that mail was delivered.
  const struct {
    const char* what;
    std::uint32_t rows;
    std::uint32_t objectType;
    const char* failing;  // the call that fails, or null
    std::uint32_t failure;
    ULONG result;
    // Whether FlushQueues was called, not whether it worked: it is true in the row where the flush
    // itself fails.
    bool flushed;
  } cases[] = {
      {"one spooler row", 1, MAPI_STATUS, nullptr, 0, 0, true},
      {"the flush fails", 1, MAPI_STATUS, "FlushQueues", 0x80040115, 0x80040115, true},
      {"no row: the query's result", 0, MAPI_STATUS, "HrQueryAllRows", MAPI_W_ERRORS_RETURNED, MAPI_W_ERRORS_RETURNED,
       false},
      {"two rows", 2, MAPI_STATUS, nullptr, 0, 0, false},
      {"not a status object", 1, 5, nullptr, 0, kNoSession, false},
      {"no extended session", 1, MAPI_STATUS, "ScMAPIXFromSMAPI", 0x80004005, 0x80004005, false},
      {"no status table", 1, MAPI_STATUS, "GetStatusTable", 0x8004010F, 0x8004010F, false},
      {"the query fails", 1, MAPI_STATUS, "HrQueryAllRows", 0x80040107, 0x80040107, false},
      {"the entry does not open", 1, MAPI_STATUS, "OpenEntry", 0x8004010F, 0x8004010F, false},
  };
  for (const auto& c : cases) {
    // Resets first, so that this cannot undo the row count, object type and failure set for the
    // case.
    mapi_->reset();
    mapi_->setSpoolerRows(c.rows);
    mapi_->setSpoolerObjectType(c.objectType);
    if (c.failing) mapi_->setResult(c.failing, c.failure);
    {
      CStrNFwd forwarder;
      ASSERT_EQ(forwarder.logon(0, kProfile, kPassword, 0, 0), 0u);
      EXPECT_EQ(forwarder.deliverNow(21, 0x4), c.result) << c.what;
      // Counted while the forwarder still lives, so the objects must be released by deliverNow
      // itself and not by the destructor.
      EXPECT_EQ(mapi_->liveObjects(), 0u) << c.what;  // released and freed on every path
    }
    const std::vector<std::string> made = calls();
    // The text must match exactly, which also proves that window 21 and flags 0x4 were passed
    // through.
    const bool flushed = std::find(made.begin(), made.end(), "FlushQueues ui=21 target=none flags=0x4") != made.end();
    EXPECT_EQ(flushed, c.flushed) << c.what;
  }
}

TEST_F(Forwarder, DeliverNowAsksForTheSpoolerAndKeepsTheExtendedSession) {
  CStrNFwd forwarder;
  ASSERT_EQ(forwarder.logon(0, kProfile, kPassword, 0, 0), 0u);
  EXPECT_EQ(forwarder.deliverNow(1, 0), 0u);
  EXPECT_EQ(forwarder.deliverNow(2, 0), 0u);
  // The extended session is obtained once and reused by the second delivery, while the status
  // table, the query and the entry are fetched anew each time. The two rounds therefore differ
  // only in the window number of the flush.
  const std::vector<std::string> expected = {
      "MAPILogon ui=0 profile=alice flags=0x0",
      "ScMAPIXFromSMAPI session=1 flags=0x0 iid=none",
      "GetStatusTable flags=0x0",
      "HrQueryAllRows columns=0xFFF0102 where=0x3E030003==37 sort=none limit=0",
      "OpenEntry entry=SPOOLER iid=zero flags=0x10",
      "FlushQueues ui=1 target=none flags=0x0",
      "GetStatusTable flags=0x0",
      "HrQueryAllRows columns=0xFFF0102 where=0x3E030003==37 sort=none limit=0",
      "OpenEntry entry=SPOOLER iid=zero flags=0x10",
      "FlushQueues ui=2 target=none flags=0x0",
  };
  EXPECT_EQ(calls(), expected);
}

}  // namespace

}  // namespace strnfwd_test
