/*
 * Hosts one service inside the process, around a single shared state that holds the registered
 * handler, the last reported status and the dispatcher's flags. The dispatcher runs the service's
 * main function while a listener thread takes signals, waits until the reported status has settled
 * and passes each one on through Control, which calls the handler. The service has to register its
 * handler before it reports a status, since a report without the current handle is refused. Each
 * accepted report wakes the listener, so that a waiting signal is judged again.
 */
#include "platform/win32/winservice.h"

#include <pthread.h>
#include <signal.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace {

// `last` means something only once `hasStatus` is set. Where both mutexes are needed, `control` is
// taken before `lock`.
struct HostState {
  std::mutex lock;
  std::condition_variable changed;
  std::mutex control;  // one control at a time, as one control thread gives them
  std::string name;
  LPHANDLER_FUNCTION handler = nullptr;
  std::uintptr_t registration = 0;  // the status handle, counted up by each registration
  bool hasStatus = false;
  SERVICE_STATUS last;
  win32service::StatusRecorder* recorder = nullptr;
  bool dispatching = false;
  bool ending = false;
};

HostState& TheHostState() {
  static HostState state;
  return state;
}

SERVICE_STATUS_HANDLE HandleOf(std::uintptr_t registration) {
  return reinterpret_cast<SERVICE_STATUS_HANDLE>(registration);
}

// Whether the service takes the control now. Called with the lock held.
bool Takes(const HostState& s, DWORD control) {
  if (s.handler == nullptr || !s.hasStatus) return false;
  if (s.last.dwCurrentState != SERVICE_RUNNING && s.last.dwCurrentState != SERVICE_PAUSED) return false;
  if (control == SERVICE_CONTROL_STOP) return (s.last.dwControlsAccepted & SERVICE_ACCEPT_STOP) != 0;
  if (control == SERVICE_CONTROL_PAUSE || control == SERVICE_CONTROL_CONTINUE)
    return (s.last.dwControlsAccepted & SERVICE_ACCEPT_PAUSE_CONTINUE) != 0;
  // Other controls, such as interrogate, need no accepted bit, only a running or paused service.
  return true;
}

// Whether the service is still on its way to a state that takes controls.
bool Starting(const HostState& s) {
  // Before the first report there is no state to judge, so an early signal waits instead of being
  // lost.
  if (!s.hasStatus) return true;
  const DWORD state = s.last.dwCurrentState;
  return state == SERVICE_START_PENDING || state == SERVICE_CONTINUE_PENDING || state == SERVICE_PAUSE_PENDING;
}

DWORD ControlOf(int signal) {
  if (signal == SIGUSR1) return SERVICE_CONTROL_PAUSE;
  if (signal == SIGUSR2) return SERVICE_CONTROL_CONTINUE;
  return SERVICE_CONTROL_STOP;
}

void SignalLoop(sigset_t signals) {
  HostState& s = TheHostState();
  for (;;) {
    int signal = 0;
    if (sigwait(&signals, &signal) != 0) continue;
    const DWORD control = ControlOf(signal);
    {
      std::unique_lock<std::mutex> hold(s.lock);
      // A stopping or stopped service ends this wait too; Control then refuses the signal, which
      // drops it. `ending` frees the thread when the main function returns while the status is
      // still pending.
      s.changed.wait(hold, [&] { return s.ending || !Starting(s); });
      if (s.ending) return;
    }
    win32service::Control(control);
  }
}

}  // namespace

BOOL StartServiceCtrlDispatcher(const SERVICE_TABLE_ENTRY* table) {
  if (table == nullptr || table[0].lpServiceName == nullptr || table[0].lpServiceProc == nullptr ||
      table[1].lpServiceName != nullptr)
    return 0;
  HostState& s = TheHostState();
  {
    std::lock_guard<std::mutex> hold(s.lock);
    if (s.dispatching) return 0;
    s.dispatching = true;
    s.ending = false;
  }
  sigset_t signals;
  sigemptyset(&signals);
  for (int signal : {SIGTERM, SIGINT, SIGUSR1, SIGUSR2}) sigaddset(&signals, signal);
  sigset_t previous;
  // Blocked before the listener starts, because a new thread inherits the mask and sigwait needs
  // its signals blocked.
  pthread_sigmask(SIG_BLOCK, &signals, &previous);
  std::thread listener(SignalLoop, signals);

  std::string name = table[0].lpServiceName;
  char* argv[] = {name.data(), nullptr};
  table[0].lpServiceProc(1, argv);

  {
    std::lock_guard<std::mutex> hold(s.lock);
    s.ending = true;
    s.changed.notify_all();
  }
  // If the listener is not in sigwait yet, the blocked signal stays pending for it, so the wake-up
  // is not lost.
  pthread_kill(listener.native_handle(), SIGUSR2);  // out of its sigwait
  listener.join();
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  std::lock_guard<std::mutex> hold(s.lock);
  s.dispatching = false;
  return 1;
}

SERVICE_STATUS_HANDLE RegisterServiceCtrlHandler(const char* serviceName, LPHANDLER_FUNCTION handler) {
  if (serviceName == nullptr || *serviceName == '\0' || handler == nullptr) return nullptr;
  HostState& s = TheHostState();
  std::lock_guard<std::mutex> hold(s.lock);
  s.name = serviceName;
  s.handler = handler;
  // Counting up from 0 makes the first handle 1, never null, and a second registration turns the
  // first handle invalid.
  return HandleOf(++s.registration);
}

BOOL SetServiceStatus(SERVICE_STATUS_HANDLE handle, const SERVICE_STATUS* status) {
  HostState& s = TheHostState();
  std::lock_guard<std::mutex> hold(s.lock);
  if (status == nullptr || s.handler == nullptr || handle != HandleOf(s.registration)) return 0;
  s.last = *status;
  s.hasStatus = true;
  // The recorder runs with the lock held, so it must not call back into functions that take it,
  // such as RegisteredService.
  if (s.recorder != nullptr) s.recorder->reported(s.name, *status);
  s.changed.notify_all();
  return 1;
}

namespace win32service {

StatusRecorder::~StatusRecorder() = default;

StatusRecorder* SetStatusRecorder(StatusRecorder* recorder) {
  HostState& s = TheHostState();
  std::lock_guard<std::mutex> hold(s.lock);
  StatusRecorder* previous = s.recorder;
  s.recorder = recorder;
  return previous;
}

// The handler is called after `lock` is released, so it can report its status from within.
// `control` stays held, so a handler must not call Control itself.
BOOL Control(DWORD control) {
  HostState& s = TheHostState();
  std::lock_guard<std::mutex> one(s.control);
  LPHANDLER_FUNCTION handler = nullptr;
  {
    std::lock_guard<std::mutex> hold(s.lock);
    if (!Takes(s, control)) return 0;
    handler = s.handler;
  }
  handler(control);
  return 1;
}

std::string RegisteredService() {
  HostState& s = TheHostState();
  std::lock_guard<std::mutex> hold(s.lock);
  return s.handler != nullptr ? s.name : std::string();
}

// The registration count is kept, so a handle from before the reset does not match a later
// registration. The recorder stays in place as well.
void ResetHost() {
  HostState& s = TheHostState();
  std::lock_guard<std::mutex> hold(s.lock);
  s.name.clear();
  s.handler = nullptr;
  s.hasStatus = false;
  s.last = SERVICE_STATUS();
}

}  // namespace win32service
