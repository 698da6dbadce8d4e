/*
 * Checks the process's error log: that one instance at most exists at a time, which records pass
 * its filter of modules and levels, and what reaches a log file. A CErrorLog takes over the sink
 * it is given and serves the static Log and WillLog calls until it is destroyed. Logged exceptions
 * send their record while being constructed, so the tests need not throw them.
 */
#include <gtest/gtest.h>

#include <string>

#include "security/system/tests/log_fixture.h"

namespace errorlog_test {

namespace {

using ErrorLog = LogTest;

class CTestLoggedException : public CLoggedException {
 public:
  // The file and line are fixed at x.cpp and 12 so that the record's text can be predicted. The
  // last argument decides whether construction logs the exception.
  CTestLoggedException(const char* text, unsigned int code, int log) : CLoggedException("x.cpp", 12, text, code, log) {}
};

const CLogID kModule("Disk");

TEST_F(ErrorLog, ASecondInstanceIsRefusedAndTheFirstGoesOnLogging) {
  {
    CErrorLog first(CLogID("first"), new CRecordingSink(records), nullptr);
    first.addModule(kModule);
    first.addLevel(CErrorLog::Warning);

    std::vector<LogRecord> secondRecords;
    int deleted = 0;
    try {
      CErrorLog second(CLogID("second"), new CCountedSink(secondRecords, deleted), nullptr);
      ADD_FAILURE() << "a second process error log was made";
    } catch (CAlreadyExistsException* e) {
      EXPECT_STREQ(e->errorString(), "CErrorLog is a singleton object");
      EXPECT_EQ(e->errorCode(), 0u);
      e->Delete();
    }
    // The sink belongs to the log from the call on, even when the constructor raises, so the
    // caller must not delete it.
    EXPECT_EQ(deleted, 1);  // the refused log's sink

    EXPECT_EQ(CErrorLog::Log(kModule, CErrorLog::Warning, 4, "still here"), 1);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].process, CLogID("first").hash());
    EXPECT_EQ(records[0].text, "still here");
  }
  // Gone: nothing is logged, and a new one may be made.
  EXPECT_EQ(CErrorLog::Log(kModule, CErrorLog::Warning, 4, "nobody"), 0);
  CErrorLog again(CLogID("again"), new CRecordingSink(records), nullptr);
  again.addModule(kModule);
  again.addLevel(CErrorLog::Warning);
  EXPECT_EQ(CErrorLog::Log(kModule, CErrorLog::Warning, 5, "again"), 1);
  // Two records, as the one sent while no log existed was dropped and not kept for the next log.
  EXPECT_EQ(records.size(), 2u);
}

TEST_F(ErrorLog, ExceptionRecordsPassWhateverTheStoreSays) {
  CRegistryConfig store = Store(0, "Disk", "warning");  // neither "CQOException" nor "exception"
  CErrorLog log(CLogID("p"), new CRecordingSink(records), &store);
  CTestLoggedException quiet("quiet", 3, 0);
  EXPECT_TRUE(records.empty());
  CTestLoggedException loud("disk gone", 21, 1);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].module, CLoggedException::Exception.hash());
  EXPECT_EQ(records[0].level, CErrorLog::Exception.hash());
  EXPECT_EQ(records[0].number, 21u);
  EXPECT_EQ(records[0].text, "(x.cpp, 12) CLoggedException (error code 21): disk gone");

  // The exception module is logged at the store's levels too.
  EXPECT_EQ(CErrorLog::WillLog(CLoggedException::Exception, CErrorLog::Warning), 1);
  // Fatal is not among the store's levels; only the exception level passes without being listed.
  EXPECT_EQ(CErrorLog::WillLog(CLoggedException::Exception, CErrorLog::Fatal), 0);
}

TEST_F(ErrorLog, WithLogAllModulesOtherExceptionModuleRecordsAreLeftOut) {
  CRegistryConfig store = Store(1, "Disk", "warning");
  CErrorLog log(CLogID("p"), new CRecordingSink(records), &store);
  // With the first setting at 1 the listed modules are the ones left out: Disk is silent and the
  // unlisted Net is logged.
  EXPECT_EQ(CErrorLog::Log(CLoggedException::Exception, CErrorLog::Warning, 1, "left out"), 0);
  EXPECT_EQ(CErrorLog::Log(kModule, CErrorLog::Warning, 2, "left out"), 0);
  EXPECT_EQ(CErrorLog::Log(CLogID("Net"), CErrorLog::Warning, 3, "logged"), 1);
  EXPECT_EQ(CErrorLog::Log(CLoggedException::Exception, CErrorLog::Exception, 4, "logged"), 1);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].number, 3u);
  EXPECT_EQ(records[1].number, 4u);
}

TEST_F(ErrorLog, TheStartRecordGoesToTheFileOfTheProcessErrorLog) {
  // The startup level has to be in the store for the start record to be written.
  CRegistryConfig store = Store(0, "Disk", "startup");
  const std::string path = dir_ + "/error.log";
  {
    CErrorLog log(CLogID("server"), new CTextLogFile(path.c_str()), &store);
    // A null text and an error code of 0 both drop out of the record, leaving just the place and
    // the class name. The block then ends the log before the file is read.
    CTestLoggedException raised(nullptr, 0, 1);
  }
  EXPECT_EQ(ReadFile(path),
            "Fri Jun 05 07:43:43 1998 [server] (startup, 0)\r\n\tnoname::Start logfile\r\n"
            "Fri Jun 05 07:43:43 1998 [server] (exception, 0)\r\n\tCQOException::(x.cpp, 12) CLoggedException\r\n");
}

}  // namespace

}  // namespace errorlog_test
