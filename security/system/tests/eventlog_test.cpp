/*
 * Drives NTEventLog against a private registry while the fixture itself serves as the event sink.
 * Registering a source shows up in `sources` and in the registry entry that SourceValue reads
 * back; the static report calls show up in `entries`. The registered source belongs to the process
 * and not to an NTEventLog object, so a report goes to whichever source is registered at that
 * moment, or nowhere. For that reason each test starts without a source and TearDown deregisters
 * while the sink is still in place.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/win32/tests/windows_folder.h"
#include "platform/win32/wineventlog.h"
#include "platform/win32/winregistry.h"
#include "security/system/qosystem32.h"

namespace eventlog_test {

namespace {

// The trailing backslash lets SourceValue append the source name directly.
const char* const kSources = "SYSTEM\\CurrentControlSet\\Services\\EventLog\\Application\\";
// The id carried by reports made from a text; reports made from a number carry that number
// instead.
constexpr DWORD kTextEvent = 0xFFFFFFFF;

struct Entry {
  std::string source;
  WORD type;
  DWORD id;
  std::vector<std::string> strings;

  // Lets a test compare the whole recorded list at once, order included.
  bool operator==(const Entry&) const = default;
};

void PrintTo(const Entry& e, std::ostream* out) {
  *out << e.source << " type " << e.type << " id " << e.id;
  for (const std::string& s : e.strings) *out << " \"" << s << '"';
}

// The event log of the process, recorded; a registry of the test's own.
class EventLog : public WindowsFolderTest, public win32eventlog::EventSink {
 protected:
  void SetUp() override {
    WindowsFolderTest::SetUp();
    win32eventlog::SetEventSink(this);
  }
  void TearDown() override {
    // A temporary is enough because the source is process-wide. This must precede
    // SetEventSink(nullptr), and both must come before the fixture dies, since the sink is a
    // pointer to it.
    NTEventLog().DeregisterApp();
    win32eventlog::SetEventSink(nullptr);
    WindowsFolderTest::TearDown();
  }

  void opened(const std::string& source) override { sources.push_back("opened " + source); }
  void reported(const std::string& source, WORD type, DWORD id, const std::vector<std::string>& strings) override {
    entries.push_back({source, type, id, strings});
  }
  void closed(const std::string& source) override { sources.push_back("closed " + source); }

  // The value of the source's registry entry, "" when it has none.
  static std::string SourceValue(const std::string& source, const char* name, DWORD* type) {
    // A missing key and a missing value both give "", so callers can't tell the two apart.
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, (kSources + source).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return "";
    char data[64] = {};
    DWORD length = sizeof data;
    const LONG r = RegQueryValueEx(key, name, nullptr, type, reinterpret_cast<BYTE*>(data), &length);
    RegCloseKey(key);
    // Built from the length and not up to the first NUL, so the result keeps a string's terminator
    // and all four bytes of a REG_DWORD.
    return r == ERROR_SUCCESS ? std::string(data, length) : "";
  }

  static void ReportOneOfEach() {
    NTEventLog::Fatal("fatal text");
    NTEventLog::Warning("warning text");
    NTEventLog::Info("information text");
    // The unsigned suffix selects the overload that takes an event id instead of a text.
    NTEventLog::Fatal(11u);
    NTEventLog::Warning(12u);
    NTEventLog::Info(13u);
    NTEventLog::Debug("debug text");
    NTEventLog::Debug(14u);
  }

  std::vector<std::string> sources;
  std::vector<Entry> entries;
};

TEST_F(EventLog, ReportsBeforeRegistrationWriteNothing) {
  ReportOneOfEach();
  EXPECT_TRUE(entries.empty());
  EXPECT_TRUE(sources.empty());
}

TEST_F(EventLog, ARegisteredSourceHasItsEntryAndItsReportsReachTheLog) {
  NTEventLog log;
  ASSERT_EQ(log.RegisterApp("%SystemRoot%\\msg.dll", "Morvane"), 0);
  DWORD type = 0;
  // The path has 20 characters; 21 counts the terminating NUL, which registration stores as well.
  EXPECT_EQ(SourceValue("Morvane", "EventMessageFile", &type), std::string("%SystemRoot%\\msg.dll", 21));
  EXPECT_EQ(type, static_cast<DWORD>(REG_EXPAND_SZ));
  // 7 is error 1, warning 2 and information 4 added together, stored least significant byte first.
  EXPECT_EQ(SourceValue("Morvane", "TypesSupported", &type), std::string("\x07\0\0\0", 4));
  EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));

  ReportOneOfEach();  // Debug writes nothing
  const std::vector<Entry> expected = {
      {"Morvane", EVENTLOG_ERROR_TYPE, kTextEvent, {"fatal text"}},
      {"Morvane", EVENTLOG_WARNING_TYPE, kTextEvent, {"warning text"}},
      {"Morvane", EVENTLOG_INFORMATION_TYPE, kTextEvent, {"information text"}},
      {"Morvane", EVENTLOG_ERROR_TYPE, 11, {""}},
      {"Morvane", EVENTLOG_WARNING_TYPE, 12, {""}},
      {"Morvane", EVENTLOG_INFORMATION_TYPE, 13, {""}},
  };
  EXPECT_EQ(entries, expected);
  // entries[3] is the first report made by number, so its text is built from the id alone.
  EXPECT_EQ(win32eventlog::EventText(entries[3].id, entries[3].strings), "event id 11");
}

TEST_F(EventLog, OneSourceAtATime) {
  NTEventLog log;
  ASSERT_EQ(log.RegisterApp("msg.dll", "First"), 0);
  // 254 is the refusal. The first source stays registered, as the next report shows.
  EXPECT_EQ(log.RegisterApp("msg.dll", "Second"), 254);
  EXPECT_EQ(SourceValue("Second", "EventMessageFile", nullptr), "");  // nothing written
  NTEventLog::Info("to the first");

  EXPECT_EQ(log.DeregisterApp(), 0);
  EXPECT_EQ(log.DeregisterApp(), 0);  // none left
  NTEventLog::Info("to nobody");
  ASSERT_EQ(log.RegisterApp("msg.dll", "Second"), 0);
  NTEventLog::Info("to the second");

  // Three reports were made, but the one between the two registrations found no source and was
  // dropped.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].source, "First");
  EXPECT_EQ(entries[1].source, "Second");
  EXPECT_EQ(entries[1].strings, std::vector<std::string>{"to the second"});
  // "Second" has no closing entry yet because `log` is still alive here.
  EXPECT_EQ(sources, (std::vector<std::string>{"opened First", "closed First", "opened Second"}));
}

// `other` never registered anything, yet its destructor closes the source that `log` opened.
// Afterwards `log` can register again, so the loss is not final.
TEST_F(EventLog, DestroyingAnyObjectDeregistersTheSourceOfTheProcess) {
  NTEventLog log("msg.dll", "Morvane");
  { NTEventLog other; }
  NTEventLog::Warning("after");
  EXPECT_TRUE(entries.empty());
  EXPECT_EQ(sources, (std::vector<std::string>{"opened Morvane", "closed Morvane"}));
  EXPECT_EQ(log.RegisterApp("msg.dll", "Morvane"), 0);
}

TEST_F(EventLog, TheRegistryFormReadsTheMessageFileFromAValue) {
  HKEY key = nullptr;
  ASSERT_EQ(
      RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Maker\\App", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
      ERROR_SUCCESS);
  const char path[] = "C:\\Maker\\msg.dll";
  // Stored without its NUL, 16 bytes in all. The entry checked at the end of the test holds 17, so
  // registration adds the terminator itself.
  ASSERT_EQ(RegSetValueEx(key, "Messages", 0, REG_SZ, reinterpret_cast<const BYTE*>(path), sizeof path - 1),
            ERROR_SUCCESS);
  RegCloseKey(key);

  NTEventLog log;
  // A missing value and a missing key are refused alike, and neither leaves a source behind.
  EXPECT_EQ(log.RegisterApp(HKEY_CURRENT_USER, "Software\\Maker\\App", "Missing", "App"), 254);
  EXPECT_EQ(log.RegisterApp(HKEY_CURRENT_USER, "Software\\Maker\\Absent", "Messages", "App"), 254);
  NTEventLog::Info("unregistered");
  EXPECT_TRUE(entries.empty());

  NTEventLog registered(HKEY_CURRENT_USER, "Software\\Maker\\App", "Messages", "App");
  NTEventLog::Info("registered");
  EXPECT_EQ(entries.size(), 1u);
  EXPECT_EQ(SourceValue("App", "EventMessageFile", nullptr), std::string(path, sizeof path));
}

TEST_F(EventLog, WithoutTheRightToWriteTheLocalMachineRegistrationFails) {
  NTEventLog log;
  ASSERT_EQ(log.RegisterApp("msg.dll", "Before"), 0);  // gives the local machine a store
  ASSERT_EQ(log.DeregisterApp(), 0);
  // Makes the store readable by its owner only, so opening entries still works while writing them
  // does not.
  ASSERT_EQ(::chmod((dir_ + "/registry/HKEY_LOCAL_MACHINE.dat").c_str(), 0400), 0);
  EXPECT_EQ(log.RegisterApp("msg.dll", "Before"), 254);  // an existing entry is written again too
  EXPECT_EQ(log.RegisterApp("msg.dll", "After"), 254);
  NTEventLog::Fatal("nobody hears");
  EXPECT_TRUE(entries.empty());
  // The refused registrations opened no source, so only the first one appears.
  EXPECT_EQ(sources, (std::vector<std::string>{"opened Before", "closed Before"}));
}

}  // namespace

}  // namespace eventlog_test
