/*
 * Tests the identifiers that name log modules and levels, the static CErrorLog calls that pass
 * records on to an installed log, and the exception that logs itself when raised. Identifiers
 * compare by hash and keep their name only for display. Without an installed log the static calls
 * return 0; a CRecordingLog that accepts chosen levels captures what gets through.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "security/system/qosystem32.h"
#include "security/system/tests/recording_log.h"

namespace logid_test {

namespace {

// Fixes the file and line, so the logged message can be compared as a whole.
class CTestLoggedException : public CLoggedException {
 public:
  CTestLoggedException(const char* text, unsigned int code, int log) : CLoggedException("x.cpp", 12, text, code, log) {}
};

const CLogID kModule("CTestModule");

TEST(CErrorLog, WithoutALogNothingIsWrittenAndTheResultIsZero) {
  EXPECT_EQ(CErrorLog::Log(kModule, CErrorLog::Warning, 5, "text"), 0);
  // Even the fatal level is refused, so callers need not check whether a log exists.
  EXPECT_EQ(CErrorLog::WillLog(kModule, CErrorLog::Fatal), 0);

  std::ostringstream text;
  text << "abc";
  EXPECT_EQ(CErrorLog::Log(kModule, CErrorLog::Warning, 5, text), 0);
  EXPECT_EQ(text.str(), std::string("abc", 4));  // the NUL is appended all the same

  // A logged exception raised with its flag set does not fail without a log.
  CTestLoggedException e("nobody listens", 1, 1);
  EXPECT_STREQ(e.errorString(), "nobody listens");
}

TEST(CErrorLog, EntryPointsReachTheInstalledLog) {
  // Constructing the recorder is enough for the static calls to reach it. It accepts only the
  // levels listed here.
  CRecordingLog log({CErrorLog::Warning, CErrorLog::Exception});
  EXPECT_EQ(CErrorLog::WillLog(kModule, CErrorLog::Warning), 1);
  EXPECT_EQ(CErrorLog::WillLog(kModule, CErrorLog::Fatal), 0);
  EXPECT_EQ(CErrorLog::Log(kModule, CErrorLog::Warning, 7, "seven"), 1);
  EXPECT_EQ(CErrorLog::Log(kModule, CErrorLog::Fatal, 8, "refused"), 0);

  std::ostringstream text;
  text << "from a stream " << 42;
  EXPECT_EQ(CErrorLog::Log(kModule, CErrorLog::Warning, 9, text), 1);

  ASSERT_EQ(log.records.size(), 2u);
  EXPECT_EQ(log.records[0].module, kModule.hash());
  EXPECT_EQ(log.records[0].level, CErrorLog::Warning.hash());
  EXPECT_EQ(log.records[0].number, 7u);
  EXPECT_EQ(log.records[0].text, "seven");
  EXPECT_EQ(log.records[1].number, 9u);
  // The NUL appended to the stream does not become part of the recorded text.
  EXPECT_EQ(log.records[1].text, "from a stream 42");
}

TEST(CLoggedException, WritesItsMessageOnlyWhenRaisedWithTheLogFlag) {
  CRecordingLog log({CErrorLog::Exception});
  CTestLoggedException quiet("quiet", 3, 0);
  EXPECT_TRUE(log.records.empty());

  CTestLoggedException loud("loud", 4, 1);
  ASSERT_EQ(log.records.size(), 1u);
  EXPECT_EQ(log.records[0].module, CLoggedException::Exception.hash());
  EXPECT_EQ(log.records[0].level, CErrorLog::Exception.hash());
  EXPECT_EQ(log.records[0].number, 4u);
  // The message names CLoggedException although the object is of a derived class.
  EXPECT_EQ(log.records[0].text, "(x.cpp, 12) CLoggedException (error code 4): loud");

  CTestLoggedException copy(loud);  // copies write nothing
  EXPECT_EQ(log.records.size(), 1u);
}

TEST(CLogID, IdentifiersAreEqualByHash) {
  const CLogID a("CPipe");
  const CLogID b("CPipe");
  const CLogID other("CRegistryConfig");
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a == other);
  // Exactly one of the two holds for different identifiers, as an ordered container requires.
  EXPECT_TRUE((a < other) != (other < a));
  EXPECT_STREQ(a.asString(), "CPipe");

  // Built from the number alone, it equals the named one but has no name to show.
  const CLogID byHash(CLogID::Hash("CPipe"));
  EXPECT_TRUE(byHash == a);
  EXPECT_STREQ(byHash.asString(), "noname");

  const CLogID none;
  EXPECT_EQ(none.hash(), 0u);
  EXPECT_STREQ(none.asString(), "noname");

  CLogID assigned;
  // Assignment takes over the name as well as the hash.
  assigned = other;
  EXPECT_TRUE(assigned == other);
  EXPECT_STREQ(assigned.asString(), "CRegistryConfig");
}

TEST(CLogID, WriteGivesTheHashLeastSignificantByteFirst) {
  std::ostringstream out;
  // 258 is 1 * 256 + 2, so the bytes are 02 01 00 00. The length of 4 keeps the two zero bytes in
  // the comparison.
  CLogID(258u).write(out);
  EXPECT_EQ(out.str(), std::string("\x02\x01\x00\x00", 4));
}

TEST(CLogID, TheLibrarysIdentifiersCarryTheirNames) {
  const std::pair<const CLogID*, const char*> cases[] = {
      {&CErrorLog::Startup, "startup"},
      {&CErrorLog::Fatal, "fatal"},
      {&CErrorLog::Warning, "warning"},
      {&CErrorLog::Bug, "bug"},
      {&CErrorLog::Information, "information"},
      {&CErrorLog::Diagnostic, "diagnostic"},
      {&CErrorLog::Constructor, "constructor"},
      {&CErrorLog::Destructor, "destructor"},
      {&CErrorLog::Tracking, "tracking"},
      {&CErrorLog::Exception, "exception"},
      {&CLoggedException::Exception, "CQOException"},
      {&CRegistryConfig::CurrentModule, "CRegistryConfig"},
  };
  for (const auto& [id, name] : cases) {
    EXPECT_STREQ(id->asString(), name);
    // Hashing the name again must give the same identifier, which is what lets a level named in a
    // settings text match these constants.
    EXPECT_TRUE(*id == CLogID(name)) << name;
  }
}

}  // namespace

}  // namespace logid_test
