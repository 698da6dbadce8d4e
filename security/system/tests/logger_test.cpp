/*
 * Checks the path of a log record from CLogger's module and level filters to the text and flat
 * file sinks. A logger takes its filters from a registry store or from add and remove calls, and
 * hands what passes to the sink it was given. Tests catch the output in a recording sink, a string
 * stream or a file, and the fixture's fixed clock makes time stamps exact. The rest covers
 * failures raised as exceptions, who deletes a stream or sink, and how the settings are parsed and
 * read.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "security/system/tests/log_fixture.h"

namespace logger_test {

namespace {

using Logger = LogTest;

// What a raised CLogFailedException carried, or "" when nothing was raised.
std::string FailureOf(const std::function<void()>& action) {
  // The exception is thrown as a pointer, so it is caught as one and released with Delete. The
  // message is copied into `what` first, because its texts are not to be used after that.
  try {
    action();
  } catch (CLogFailedException* e) {
    std::string what = std::string(e->file()) + " " + std::to_string(e->errorCode()) + " " + e->errorString();
    e->Delete();
    return what;
  }
  return "";
}

// A stream that cannot take a single character.
class FullBuffer : public std::streambuf {
 protected:
  // The buffer has no put area, so the first character already lands here, and eof makes the
  // stream report failure.
  int_type overflow(int_type) override { return traits_type::eof(); }
};

// A stream that counts its deletion.
class CountedStream : public std::ostringstream {
 public:
  explicit CountedStream(int& deleted) : m_deleted(deleted) {}
  ~CountedStream() override { ++m_deleted; }

 private:
  // A reference to the test's counter, which can still be read once the stream is gone.
  int& m_deleted;
};

const CLogID kA("A");
const CLogID kB("B");
const CLogID kC("C");

TEST_F(Logger, TheFilterTableInBothModes) {
  struct Case {
    const CLogID* module;
    const CLogID* level;
    // Expected result when the list names the modules to log.
    int listedModulesLogged;   // "log all modules" 0
    // Expected result when the list names the modules to leave out. The level must be listed in
    // both modes.
    int listedModulesLeftOut;  // "log all modules" 1
  };
  // With "A, B" listed, C at warning gives 0 in the first mode and 1 in the second. Information is
  // not a listed level, so it gives 0 in both.
  const Case cases[] = {
      {&kB, &CErrorLog::Fatal, 1, 0}, {&kA, &CErrorLog::Warning, 1, 0},     {&kC, &CErrorLog::Warning, 0, 1},
      {&kC, &CErrorLog::Fatal, 0, 1}, {&kB, &CErrorLog::Information, 0, 0}, {&kC, &CErrorLog::Information, 0, 0},
  };
  for (unsigned int logAll : {0u, 1u}) {
    CRegistryConfig store = Store(logAll, "A, B", "warning,fatal");
    // Both rounds share the fixture's vector, and the count below is for one round.
    records.clear();
    CTestLogger logger(CLogID("server"), new CRecordingSink(records), &store);
    EXPECT_TRUE(records.empty());  // no "startup" level, no start record
    for (const Case& c : cases) {
      const int expected = logAll == 0 ? c.listedModulesLogged : c.listedModulesLeftOut;
      const std::string what = std::string(c.module->asString()) + " at " + c.level->asString().c_str() +
                               ", log all modules " + std::to_string(logAll);
      EXPECT_EQ(logger.doWillLog(*c.module, *c.level), expected) << what;
      // doLog must give the same answer as doWillLog, so asking first never misleads a caller.
      EXPECT_EQ(logger.doLog(*c.module, *c.level, 3, "text"), expected) << what;
    }
    // Two of the six cases pass in either mode: B at fatal and A at warning, then C at warning and
    // C at fatal.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].process, CLogID("server").hash());
    EXPECT_EQ(records[0].number, 3u);
  }
}

TEST_F(Logger, TheStartRecordComesFirstAndTheTextFileEndsItsLinesWithCrLf) {
  CRegistryConfig store = Store(0, "Disk", "warning, startup");
  const std::string path = dir_ + "/server.log";
  {
    // The inner scope ends the logger, and with it the sink, before the file is read back.
    CTestLogger logger(CLogID("server"), new CTextLogFile(path.c_str()), &store);
    // 61000 milliseconds move the clock from 07:43:43 to 07:44:44, which shows that each record
    // takes its own time.
    win32clock::Advance(61000);
    EXPECT_EQ(logger.doLog(CLogID("Disk"), CErrorLog::Warning, 7, "almost full"), 1);
  }
  EXPECT_EQ(ReadFile(path),
            "Fri Jun 05 07:43:43 1998 [server] (startup, 0)\r\n\tnoname::Start logfile\r\n"
            "Fri Jun 05 07:44:44 1998 [server] (warning, 7)\r\n\tDisk::almost full\r\n");

  // The start record passes no module filter.
  records.clear();
  // The store still lists only "Disk", yet the record with module 0 arrives; the level "startup"
  // is what lets it through.
  CTestLogger logger(CLogID("server"), new CRecordingSink(records), &store);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].module, 0u);
  EXPECT_EQ(records[0].level, CErrorLog::Startup.hash());
  EXPECT_EQ(records[0].number, 0u);
  EXPECT_EQ(records[0].text, "Start logfile");
}

TEST_F(Logger, TheTextRecordNamesWhatHasNoName) {
  std::ostringstream out;
  CTextLogFile sink(&out, 0);
  // An empty name gives the "(unknown ...)" texts and a null text gives "(no text)", while an id
  // made from a bare hash gives "noname" and an empty text stays empty. The number is printed as
  // unsigned.
  sink.write(CLogID(""), CLogID(""), CLogID(""), 4294967295u, nullptr);
  sink.write(CLogID(5u), CLogID(6u), CLogID(7u), 0, "");
  EXPECT_EQ(
      out.str(),
      "Fri Jun 05 07:43:43 1998 [(unknown process)] ((unknown level), 4294967295)\n\t(unknown module)::(no text)\n"
      "Fri Jun 05 07:43:43 1998 [noname] (noname, 0)\n\tnoname::\n");
}

TEST_F(Logger, TheFlatRecordHoldsTheHourAndTheHashesLeastSignificantByteFirst) {
  std::ostringstream out;
  CFlatLogFile sink(&out, 0);
  // The arguments are process, module, level, number, but the record puts the level before the
  // module: bytes 01 to 04 are the process, 05 to 08 the level, 09 to 0C the module and 0D to 10
  // the number.
  sink.write(CLogID(0x04030201u), CLogID(0x0C0B0A09u), CLogID(0x08070605u), 0x100F0E0Du, "text");
  sink.write(CLogID(0u), CLogID(0u), CLogID(0u), 0, nullptr);  // no text bytes
  const std::string first =
      std::string("Fri Jun 05 07 1998 \x01\x02\x03\x04\x05\x06\x07\x08\n\t") + "\x09\x0A\x0B\x0C\x0D\x0E\x0F\x10text\n";
  // Zero bytes would end a C string literal early, so these are built by count.
  const std::string second = "Fri Jun 05 07 1998 " + std::string(8, '\0') + "\n\t" + std::string(8, '\0') + "\n";
  EXPECT_EQ(out.str(), first + second);
}

TEST_F(Logger, ATextLogAppendsAndAFlatLogStartsEmpty) {
  const std::string text = dir_ + "/Text.LOG";
  const std::string flat = dir_ + "/flat.log";
  for (const std::string& path : {text, flat}) std::ofstream(path, std::ios::binary) << "old\r\n";
  const std::string record = "Fri Jun 05 07:43:43 1998 [p] (fatal, 1)\r\n\tm::t\r\n";

  // Each temporary sink closes its file at the end of the statement, so the next one finds the
  // finished record.
  CTextLogFile(text.c_str()).write(CLogID("p"), CLogID("m"), CErrorLog::Fatal, 1, "t");
  CTextLogFile((dir_ + "/text.log").c_str()).write(CLogID("p"), CLogID("m"), CErrorLog::Fatal, 1, "t");
  EXPECT_EQ(ReadFile(text), "old\r\n" + record + record);  // the existing file, whatever the letter case

  CFlatLogFile(flat.c_str()).write(CLogID(1u), CLogID(2u), CLogID(3u), 4, "t");
  EXPECT_EQ(ReadFile(flat).substr(0, 19), "Fri Jun 05 07 1998 ");
  // 19 for the time, 8 for process and level, 2 for the line break and tab, 8 for module and
  // number, then the text and the final line break: 39.
  EXPECT_EQ(ReadFile(flat).size(), 19u + 8 + 2 + 8 + 1 + 1);  // "\n" stays one byte
}

TEST_F(Logger, AFailingStreamRaisesEachOfItsTexts) {
  const std::string missing = dir_ + "/missing/x.log";
  std::ostringstream bad;
  bad.setstate(std::ios::badbit);
  FullBuffer full;
  std::ostream fullStream(&full);
  const CLogID id("id");
  // The cases run in order and share `fullStream`, so the order matters: a failed write leaves its
  // error state set.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { CTextLogFile sink(missing.c_str()); }, "CTextLogFile::CTextLogFile bad stream"},
      {[&] { CFlatLogFile sink(missing.c_str()); }, "CFlatLogFile::CFlatLogFile bad stream"},
      {[&] { CFlatLogFile sink(&bad, 0); }, "CFlatLogFile::CFlatLogFile bad stream"},
      {[&] { CTextLogFile(&bad, 0).write(id, id, id, 0, "t"); }, "CTextLogFile::write bad stream"},
      {[&] {
         std::ostringstream out;
         CFlatLogFile sink(&out, 0);
         // Set only after construction, since the flat sink already refuses a bad stream there.
         // The text sink accepts one and complains at the first write.
         out.setstate(std::ios::failbit);
         sink.write(id, id, id, 0, "t");
       },
       "CFlatLogFile::write bad stream"},
      {[&] { CTextLogFile(&fullStream, 0).write(id, id, id, 0, "t"); }, "CTextLogFile::write failed to write"},
      {[&] {
         // Without this the stream would still be failed from the previous case, and the message
         // would be "bad stream" instead.
         fullStream.clear();
         CFlatLogFile(&fullStream, 0).write(id, id, id, 0, "t");
       },
       "CFlatLogFile::write failed to write"},
  };
  for (const auto& [action, text] : cases) EXPECT_EQ(FailureOf(action), std::string("flatlog.cpp 0 ") + text);

  // Out of a logger too.
  fullStream.clear();
  // Without a store the filters are empty, so the module and level are added by hand to let the
  // record reach the sink.
  CTestLogger logger(CLogID("p"), new CTextLogFile(&fullStream, 0), nullptr);
  logger.addModule(id);
  logger.addLevel(id);
  EXPECT_EQ(FailureOf([&] { logger.doLog(id, id, 0, "t"); }), "flatlog.cpp 0 CTextLogFile::write failed to write");
}

template <typename Sink>
void CopiesLeaveTheStreamToTheSinkThatOwnsIt() {
  int deleted = 0;
  // The 1 hands the stream over to this sink; 0, as used for `other`, leaves it with the caller.
  auto* owner = new Sink(new CountedStream(deleted), 1);
  Sink copy(*owner);
  std::ostringstream other;
  Sink assigned(&other, 0);
  assigned = *owner;
  assigned = copy;  // the same stream: nothing changes
  // A sink that is given another sink's stream lets its own go.
  int replaced = 0;
  {
    Sink first(new CountedStream(replaced), 1);
    // `first` owns its old stream, so taking over another must delete the old one at once, and the
    // end of the scope must not delete it again.
    first = copy;
    EXPECT_EQ(replaced, 1);
  }
  EXPECT_EQ(replaced, 1);
  EXPECT_EQ(deleted, 0);  // copies and assignments left it alone
  // `copy` and `assigned` outlive the stream here. Their destructors must leave it alone, and they
  // may no longer be written to.
  delete owner;
  EXPECT_EQ(deleted, 1);
}

TEST_F(Logger, TheStreamOfCopiedSinksIsDeletedOnce) {
  CopiesLeaveTheStreamToTheSinkThatOwnsIt<CTextLogFile>();
  CopiesLeaveTheStreamToTheSinkThatOwnsIt<CFlatLogFile>();

  // A flat log that refuses its stream deletes it when it was handed over.
  int deleted = 0;
  auto* refused = new CountedStream(deleted);
  refused->setstate(std::ios::badbit);
  // No sink ever exists to delete the stream later, so the constructor must do it before raising.
  EXPECT_NE(FailureOf([&] { CFlatLogFile sink(refused, 1); }), "");
  EXPECT_EQ(deleted, 1);
}

TEST_F(Logger, ListEntriesAreCutAt63CharactersAndEmptyOnesSkipped) {
  std::string seventy;
  for (int i = 0; i < 70; ++i) seventy += static_cast<char>('a' + i % 26);
  // The entry of 70 letters is split: the first 63 are one entry, the 64th, "l", is lost, and the
  // remaining "mnopqr" becomes an entry of its own. White space after a comma is skipped.
  CRegistryConfig store = Store(0, (seventy + ", ,A,,  ,B ,C,").c_str(), ",warning");
  CTestLogger logger(CLogID("p"), new CRecordingSink(records), &store);
  const std::pair<std::string, int> modules[] = {
      {seventy.substr(0, 63), 1},
      {seventy.substr(64), 1},
      {seventy, 0},
      {seventy.substr(0, 64), 0},
      {"A", 1},
      {"B ", 1},  // white space before a comma stays in the entry
      {"B", 0},
      {"C", 1},
      {"", 0},
      {" ", 0},
  };
  for (const auto& [module, expected] : modules)
    EXPECT_EQ(logger.doWillLog(CLogID(module.c_str()), CErrorLog::Warning), expected) << '"' << module << '"';
}

TEST_F(Logger, TheFiltersChangeOnlyByAddingAndRemoving) {
  CTestLogger logger(CLogID("p"), new CRecordingSink(records), nullptr);
  EXPECT_EQ(logger.doWillLog(kA, CErrorLog::Warning), 0);  // no store: nothing passes
  logger.addModule(kA);
  logger.addLevel(CErrorLog::Warning);
  logger.addLevel(CErrorLog::Warning);
  logger.removeLevel(CErrorLog::Fatal);  // absent: nothing changes
  EXPECT_EQ(logger.doWillLog(kA, CErrorLog::Warning), 1);
  logger.removeLevel(CErrorLog::Warning);  // a set: one removal is enough
  EXPECT_EQ(logger.doWillLog(kA, CErrorLog::Warning), 0);
  logger.addLevel(CErrorLog::Warning);
  logger.removeModule(kA);
  EXPECT_EQ(logger.doWillLog(kA, CErrorLog::Warning), 0);
}

TEST_F(Logger, ALoggerWithoutASinkWritesNothing) {
  // The flag is 1 and no module list is stored, so no module is left out and the level alone
  // decides.
  CRegistryConfig store = Store(1, nullptr, "startup,warning");
  CTestLogger logger(CLogID("p"), nullptr, &store);
  EXPECT_EQ(logger.doWillLog(kA, CErrorLog::Warning), 1);
  // The filters accept the record, but 0 is returned because nothing was written.
  EXPECT_EQ(logger.doLog(kA, CErrorLog::Warning, 0, "t"), 0);
}

TEST_F(Logger, AStoreThatCannotBeReadLeavesTheConstructorAndTheSinkIsDeleted) {
  CRegistryConfig missing("Software\\Missing", HKEY_LOCAL_MACHINE);
  int deleted = 0;
  try {
    // When the constructor raises, the logger's destructor does not run, so the constructor itself
    // has to release the sink it was given.
    CTestLogger logger(CLogID("p"), new CCountedSink(records, deleted), &missing);
    ADD_FAILURE() << "constructed";
  } catch (CInvalidConfigException* e) {
    e->Delete();
  }
  EXPECT_EQ(deleted, 1);
}

TEST_F(Logger, ReadRegGivesTheLogAllFlagAndTheLevelsText) {
  bool logAll = true;
  JString levels("kept");
  CRegistryConfig withoutFlag = Store(std::nullopt, "A", "fatal");
  // Without the flag the call fails and leaves both outputs as they were, although levels are
  // stored.
  EXPECT_FALSE(CLogger::readReg(withoutFlag, logAll, levels));
  EXPECT_TRUE(logAll);
  EXPECT_STREQ(levels, "kept");

  // A nonzero number counts as true, not just 1.
  CRegistryConfig both = Store(2, nullptr, "fatal, warning");
  EXPECT_TRUE(CLogger::readReg(both, logAll, levels));
  EXPECT_TRUE(logAll);
  EXPECT_STREQ(levels, "fatal, warning");

  both.writeNumber("log all modules", 0);
  both.deleteValue("levels");
  EXPECT_FALSE(CLogger::readReg(both, logAll, levels));  // no levels: false, with the flag read
  EXPECT_FALSE(logAll);
  EXPECT_STREQ(levels, "fatal, warning");

  CRegistryConfig missing("Software\\Missing", HKEY_LOCAL_MACHINE);
  EXPECT_FALSE(CLogger::readReg(missing, logAll, levels));
  EXPECT_FALSE(CLogger::writeReg(both, true, "fatal"));
}

}  // namespace

}  // namespace logger_test
