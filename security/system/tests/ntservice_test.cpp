/*
 * Runs NTService through a simulated service host and records every status it reports, along with
 * its event log entries. KernelEntry registers the service, calls Start and, once running, stays
 * until a stop control arrives, so the test that sends controls runs it on a second thread. The
 * service object and its name are static and must be set before KernelEntry is entered. A mutex
 * and a condition variable let the test wait for reports from that thread. A last test covers the
 * shutdown flag of CServerApp.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/win32/tests/windows_folder.h"
#include "platform/win32/wineventlog.h"
#include "platform/win32/winservice.h"
#include "security/system/qosystem32.h"

namespace ntservice_test {

namespace {

struct Report {
  DWORD state;
  DWORD accepted;
  DWORD exitCode;
  DWORD checkPoint;
  DWORD waitHint;

  bool operator==(const Report&) const = default;
};

void PrintTo(const Report& r, std::ostream* out) {
  *out << "{state " << r.state << ", accepted " << r.accepted << ", exit " << r.exitCode << ", check point "
       << r.checkPoint << ", wait hint " << r.waitHint << "}";
}

// Start-up is reported in two steps with a rising check point. No control is accepted yet, and the
// wait hint is 3000 milliseconds.
const Report kStartPending1{SERVICE_START_PENDING, 0, 0, 1, 3000};
const Report kStartPending2{SERVICE_START_PENDING, 0, 0, 2, 3000};
// 3 is accept stop, 1, plus accept pause and continue, 2. The later states keep reporting it, even
// when stopped.
const Report kRunning{SERVICE_RUNNING, 3, 0, 0, 0};
const Report kPaused{SERVICE_PAUSED, 3, 0, 0, 0};
const Report kStopPending{SERVICE_STOP_PENDING, 3, 0, 1, 3000};
const Report kStopped{SERVICE_STOPPED, 3, 0, 0, 0};

class TestService : public NTService {
 public:
  // Returns at once. A result of 0 stands for a service that could not start.
  BOOL Start() override {
    ++starts;
    return startResult;
  }
  void Stop() override { stopsAfterReports.push_back(reportsSoFar()); }

  BOOL startResult = 1;
  int starts = 0;
  std::vector<std::size_t> stopsAfterReports;  // the reports made before each Stop
  // Must be set before Stop can be called, since calling an empty std::function throws.
  std::function<std::size_t()> reportsSoFar;
};

// The service host's reports and the event log, recorded; a registry of the
// test's own for the event source.
class Service : public WindowsFolderTest, public win32service::StatusRecorder, public win32eventlog::EventSink {
 protected:
  void SetUp() override {
    WindowsFolderTest::SetUp();
    // The host and the static members of NTService outlive a test, so each one begins by resetting
    // both.
    win32service::ResetHost();
    win32service::SetStatusRecorder(this);
    win32eventlog::SetEventSink(this);
    ASSERT_EQ(eventLog_.RegisterApp("msg.dll", "MorvaneService"), 0);
    NTService::Use(nullptr);
    NTService::name("");
    // Takes the lock because Stop and the reports need not come from the test's thread.
    service_.reportsSoFar = [this] {
      std::lock_guard<std::mutex> hold(lock_);
      return reports_.size();
    };
  }
  void TearDown() override {
    // Done while the sink is still set, and before the fixture it points to goes away.
    eventLog_.DeregisterApp();
    win32eventlog::SetEventSink(nullptr);
    win32service::SetStatusRecorder(nullptr);
    win32service::ResetHost();
    NTService::Use(nullptr);
    WindowsFolderTest::TearDown();
  }

  void reported(const std::string& service, const SERVICE_STATUS& s) override {
    // These checks need no lock, as they touch only the arguments; the lock covers the shared
    // list.
    EXPECT_EQ(service, "MorvaneSvc");
    EXPECT_EQ(s.dwServiceType, SERVICE_WIN32_OWN_PROCESS);
    EXPECT_EQ(s.dwServiceSpecificExitCode, 0u);
    std::lock_guard<std::mutex> hold(lock_);
    reports_.push_back({s.dwCurrentState, s.dwControlsAccepted, s.dwWin32ExitCode, s.dwCheckPoint, s.dwWaitHint});
    changed_.notify_all();
  }
  void opened(const std::string&) override {}
  // The event sink's overload, told apart from the status report by its parameters. Only the first
  // string is kept, and at() throws if there is none.
  void reported(const std::string&, WORD type, DWORD, const std::vector<std::string>& strings) override {
    events_.push_back((type == EVENTLOG_ERROR_TYPE ? "error: " : "other: ") + strings.at(0));
  }
  void closed(const std::string&) override {}

  // Returns a copy made under the lock, so the caller can compare it while further reports arrive.
  std::vector<Report> reports() {
    std::lock_guard<std::mutex> hold(lock_);
    return reports_;
  }
  void awaitReports(std::size_t count) {
    std::unique_lock<std::mutex> hold(lock_);
    // The condition also holds for reports made before the wait began. There is no time limit, so
    // ask only for a count that is sure to be reached.
    changed_.wait(hold, [&] { return reports_.size() >= count; });
  }

  // Registers the service and runs KernelEntry on a thread of the test, as
  // the dispatcher would.
  std::thread startService() {
    // Both are set before the thread exists, because KernelEntry refuses to start without them.
    NTService::Use(&service_);
    NTService::name("MorvaneSvc");
    return std::thread([] {
      // A writable array, since the arguments are passed as plain char pointers; the list ends
      // with a null pointer.
      char name[] = "MorvaneSvc";
      char* argv[] = {name, nullptr};
      NTService::KernelEntry(1, argv);
    });
  }

  NTEventLog eventLog_;
  TestService service_;
  // Not covered by the lock, so tests read it only once KernelEntry has returned.
  std::vector<std::string> events_;

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  std::vector<Report> reports_;
};

TEST_F(Service, StartUpFailuresBeforeRegistrationGoToTheEventLogAlone) {
  NTService::KernelEntry(0, nullptr);
  NTService::Use(&service_);
  NTService::KernelEntry(0, nullptr);  // no name yet
  // The missing service object is noticed first, then the missing name. Neither gets as far as
  // registering, so there is no status to report.
  EXPECT_EQ(events_, (std::vector<std::string>{"error: start service failed - no s_pServ",
                                               "error: start service failed - no Serv name"}));
  EXPECT_EQ(win32service::RegisteredService(), "");
  EXPECT_TRUE(reports().empty());
  EXPECT_EQ(service_.starts, 0);
}

TEST_F(Service, AServiceThatDoesNotStartStaysStartPendingAtCheckPointTwo) {
  service_.startResult = 0;
  NTService::Use(&service_);
  NTService::name("MorvaneSvc");
  // Can be called on the test's own thread, because KernelEntry returns when Start fails.
  NTService::KernelEntry(0, nullptr);
  EXPECT_EQ(service_.starts, 1);
  EXPECT_EQ(reports(), (std::vector<Report>{kStartPending1, kStartPending2}));
  EXPECT_EQ(events_, std::vector<std::string>{"error: start service failed"});
  // Registration comes before Start, so the name stays known to the host even though the start
  // failed.
  EXPECT_EQ(win32service::RegisteredService(), "MorvaneSvc");
  EXPECT_FALSE(win32service::Control(SERVICE_CONTROL_STOP));  // not taken while start pending
  EXPECT_TRUE(service_.stopsAfterReports.empty());
}

TEST_F(Service, PauseTogglesTheReportedStateAndStopEndsTheService) {
  std::thread kernel = startService();
  // Two start pending reports and one running. Controls sent earlier would be refused, as the
  // previous test shows.
  awaitReports(3);
  EXPECT_EQ(NTService::name(), JString("MorvaneSvc"));
  EXPECT_TRUE(win32service::Control(SERVICE_CONTROL_PAUSE));
  EXPECT_TRUE(win32service::Control(SERVICE_CONTROL_PAUSE));  // pause while paused: running
  EXPECT_TRUE(win32service::Control(SERVICE_CONTROL_PAUSE));
  EXPECT_TRUE(win32service::Control(SERVICE_CONTROL_CONTINUE));
  // Repeats the current state, which accounts for the second running report in a row.
  EXPECT_TRUE(win32service::Control(SERVICE_CONTROL_INTERROGATE));
  EXPECT_TRUE(win32service::Control(SERVICE_CONTROL_STOP));
  // After the join no other thread touches the service, so its counters can be read without a
  // lock.
  kernel.join();
  EXPECT_FALSE(win32service::Control(SERVICE_CONTROL_STOP));  // stopped: no second stop

  EXPECT_EQ(reports(), (std::vector<Report>{kStartPending1, kStartPending2, kRunning, kPaused, kRunning, kPaused,
                                            kRunning, kRunning, kStopPending, kStopped}));
  // Stop was called once, after stop pending had been reported.
  EXPECT_EQ(service_.stopsAfterReports, std::vector<std::size_t>{9});
  EXPECT_EQ(service_.starts, 1);
  EXPECT_TRUE(events_.empty());
}

TEST(ServerApp, ShutdownSetsTheFlagThatCopiesTakeOver) {
  class App : public CServerApp {
   public:
    void run() override {}
    // Opens the protected flag to the test.
    int flag() const { return m_shutdown; }
  };
  App app;
  EXPECT_EQ(app.flag(), 0);
  app.shutdown();
  App copy(app);
  EXPECT_EQ(copy.flag(), 1);
}

}  // namespace

}  // namespace ntservice_test
