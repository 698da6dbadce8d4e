/*
 * Checks how a service host passes controls on and how it starts a service. One test registers a
 * handler, then reports a status and sends a control, case by case; the other hands service tables
 * to the dispatcher and looks at what ran. Handler and ServiceMain are plain functions that can't
 * capture a test's state, so they leave their results in globals, while status reports come back
 * through the fixture, which is itself the recorder.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/win32/win32.h"

namespace service_test {

namespace {

std::vector<DWORD> g_controls;
void Handler(DWORD control) { g_controls.push_back(control); }

class ServiceHost : public ::testing::Test, public win32service::StatusRecorder {
 protected:
  void SetUp() override {
    win32service::ResetHost();
    g_controls.clear();
    win32service::SetStatusRecorder(this);
  }
  void TearDown() override {
    // The recorder is dropped first, as the host must not keep a pointer to a fixture that is
    // about to be destroyed.
    win32service::SetStatusRecorder(nullptr);
    win32service::ResetHost();
  }
  void reported(const std::string& service, const SERVICE_STATUS& status) override {
    reports.push_back(service + " " + std::to_string(status.dwCurrentState));
  }

  static BOOL Report(SERVICE_STATUS_HANDLE handle, DWORD state, DWORD accepted) {
    SERVICE_STATUS status;
    status.dwServiceType = SERVICE_WIN32_OWN_PROCESS;
    status.dwCurrentState = state;
    status.dwControlsAccepted = accepted;
    return SetServiceStatus(handle, &status);
  }

  std::vector<std::string> reports;
};

TEST_F(ServiceHost, ControlsReachTheHandlerOnlyWhenTheLastStatusTakesThem) {
  EXPECT_FALSE(win32service::Control(SERVICE_CONTROL_INTERROGATE));  // no handler
  EXPECT_EQ(RegisterServiceCtrlHandler("", Handler), nullptr);
  EXPECT_EQ(RegisterServiceCtrlHandler("Svc", nullptr), nullptr);
  SERVICE_STATUS_HANDLE handle = RegisterServiceCtrlHandler("Svc", Handler);
  ASSERT_NE(handle, nullptr);
  EXPECT_EQ(win32service::RegisteredService(), "Svc");
  EXPECT_FALSE(win32service::Control(SERVICE_CONTROL_INTERROGATE));  // no status yet

  const DWORD both = SERVICE_ACCEPT_STOP | SERVICE_ACCEPT_PAUSE_CONTINUE;
  const struct {
    DWORD state;
    DWORD accepted;
    DWORD control;
    bool taken;
  } cases[] = {
      {SERVICE_START_PENDING, both, SERVICE_CONTROL_INTERROGATE, false},
      {SERVICE_STOP_PENDING, both, SERVICE_CONTROL_STOP, false},
      {SERVICE_STOPPED, both, SERVICE_CONTROL_INTERROGATE, false},
      {SERVICE_RUNNING, 0, SERVICE_CONTROL_STOP, false},
      {SERVICE_RUNNING, SERVICE_ACCEPT_STOP, SERVICE_CONTROL_PAUSE, false},
      {SERVICE_RUNNING, SERVICE_ACCEPT_STOP, SERVICE_CONTROL_STOP, true},
      {SERVICE_RUNNING, 0, SERVICE_CONTROL_INTERROGATE, true},
      {SERVICE_PAUSED, SERVICE_ACCEPT_PAUSE_CONTINUE, SERVICE_CONTROL_CONTINUE, true},
  };
  for (const auto& c : cases) {
    // Cleared on each pass so that the comparison below sees this case's control alone; a refused
    // control has to leave the list empty.
    g_controls.clear();
    ASSERT_TRUE(Report(handle, c.state, c.accepted));
    EXPECT_EQ(win32service::Control(c.control), c.taken ? 1 : 0) << c.state << " " << c.control;
    EXPECT_EQ(g_controls, c.taken ? std::vector<DWORD>{c.control} : std::vector<DWORD>{});
  }
  // Each of the eight accepted reports reaches the recorder once; the first carries
  // SERVICE_START_PENDING, which is 2.
  EXPECT_EQ(reports.size(), std::size(cases));
  EXPECT_EQ(reports.front(), "Svc 2");

  // A later registration takes the place of the first; the old handle is refused.
  SERVICE_STATUS_HANDLE again = RegisterServiceCtrlHandler("Svc", Handler);
  EXPECT_FALSE(Report(handle, SERVICE_RUNNING, 0));
  EXPECT_TRUE(Report(again, SERVICE_RUNNING, 0));
  EXPECT_FALSE(SetServiceStatus(again, nullptr));
  win32service::ResetHost();
  EXPECT_EQ(win32service::RegisteredService(), "");
  EXPECT_FALSE(Report(again, SERVICE_RUNNING, 0));
}

std::thread::id g_mainThread;
std::vector<std::string> g_arguments;
// Starts as true, so a false afterwards shows that ServiceMain ran and that its nested call was
// refused.
bool g_nestedDispatch = true;

void ServiceMain(DWORD argc, char** argv) {
  g_mainThread = std::this_thread::get_id();
  // Builds std::string copies, so the test can compare them after the call has returned.
  g_arguments.assign(argv, argv + argc);
  const SERVICE_TABLE_ENTRY nested[] = {{"Nested", ServiceMain}, {}};
  g_nestedDispatch = StartServiceCtrlDispatcher(nested) != 0;
}

TEST_F(ServiceHost, TheDispatcherRunsTheOneServiceOnTheCallingThread) {
  // A lone empty entry is a table without services; the empty entry closes each table here.
  const SERVICE_TABLE_ENTRY none[] = {{}};
  const SERVICE_TABLE_ENTRY two[] = {{"One", ServiceMain}, {"Two", ServiceMain}, {}};
  EXPECT_FALSE(StartServiceCtrlDispatcher(none));
  EXPECT_FALSE(StartServiceCtrlDispatcher(two));
  EXPECT_FALSE(StartServiceCtrlDispatcher(nullptr));

  const SERVICE_TABLE_ENTRY one[] = {{"One", ServiceMain}, {}};
  EXPECT_TRUE(StartServiceCtrlDispatcher(one));
  // ServiceMain ran on this very thread, inside the dispatcher call, so its globals can be read
  // here without a lock or a wait.
  EXPECT_EQ(g_mainThread, std::this_thread::get_id());
  EXPECT_EQ(g_arguments, std::vector<std::string>{"One"});
  EXPECT_FALSE(g_nestedDispatch);
}

}  // namespace

}  // namespace service_test
