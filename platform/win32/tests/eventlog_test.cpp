/*
 * Checks that event-log calls arrive at the installed EventSink as opening, report and closing,
 * and that EventText makes one line of an entry's strings. Recorder installs itself when
 * constructed and turns each callback into a line of text, so comparing its lines checks content
 * and order together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/wineventlog.h"

namespace eventlog_test {

namespace {

// Keeps what reaches it as lines "opened S", "S type id: strings|...", "closed S".
class Recorder : public win32eventlog::EventSink {
 public:
  Recorder() { win32eventlog::SetEventSink(this); }
  // Without this the sink would stay a pointer to a destroyed Recorder.
  ~Recorder() override { win32eventlog::SetEventSink(nullptr); }

  void opened(const std::string& source) override { lines.push_back("opened " + source); }
  void reported(const std::string& source, WORD type, DWORD eventId, const std::vector<std::string>& strings) override {
    std::string line = source + " " + std::to_string(type) + " " + std::to_string(eventId) + ":";
    for (const std::string& s : strings) line += s + "|";
    lines.push_back(line);
  }
  void closed(const std::string& source) override { lines.push_back("closed " + source); }

  std::vector<std::string> lines;
};

TEST(EventLog, ReportsReachTheSinkThroughARegisteredSourceOnly) {
  Recorder sink;
  // None of these three refused calls may leave a line in the sink; the final comparison would
  // show it.
  EXPECT_EQ(RegisterEventSource(nullptr, ""), nullptr);
  EXPECT_EQ(RegisterEventSource("otherhost", "app"), nullptr);
  EXPECT_FALSE(ReportEvent(nullptr, EVENTLOG_ERROR_TYPE, 0, 1, nullptr, 0, 0, nullptr, nullptr));

  HANDLE source = RegisterEventSource("", "app");
  ASSERT_NE(source, nullptr);
  // The null string arrives as an empty one, hence the two bars side by side in the expected line.
  const char* strings[] = {"first", nullptr, "third"};
  EXPECT_TRUE(ReportEvent(source, EVENTLOG_WARNING_TYPE, 3, 0xFFFFFFFF, nullptr, 3, 0, strings, nullptr));
  EXPECT_TRUE(ReportEvent(source, EVENTLOG_INFORMATION_TYPE, 0, 12, nullptr, 0, 0, nullptr, nullptr));
  EXPECT_TRUE(DeregisterEventSource(source));
  EXPECT_FALSE(DeregisterEventSource(source));  // closed already
  EXPECT_EQ(sink.lines,
            (std::vector<std::string>{"opened app", "app 2 4294967295:first||third|", "app 4 12:", "closed app"}));
}

TEST(EventLog, AnEntryWithoutTextNamesItsEventId) {
  using win32eventlog::EventText;
  EXPECT_EQ(EventText(7, {}), "event id 7");
  // Strings that are all empty count as no text; otherwise the empty ones are skipped and the rest
  // joined by a space.
  EXPECT_EQ(EventText(4294967295u, {""}), "event id 4294967295");
  EXPECT_EQ(EventText(7, {"disk", "", "full"}), "disk full");
}

}  // namespace

}  // namespace eventlog_test
