// The service control manager as one process sees it: a small service host
// on signals.
//
// StartServiceCtrlDispatcher runs the service's main function on the calling
// thread. Meanwhile a thread of the host waits for signals and turns them into
// controls for the handler that the service registered: SIGTERM and SIGINT
// into stop, SIGUSR1 into pause, SIGUSR2 into continue. As the control
// manager does, the host sends a control only while the service reports
// itself running or paused and accepts it (stop needs SERVICE_ACCEPT_STOP,
// pause and continue SERVICE_ACCEPT_PAUSE_CONTINUE): a signal that comes
// earlier waits for that, and one that comes while the service stops is
// dropped. The status reports go to a recorder of the caller's.
#pragma once

#include <string>

#include "platform/win32/wintypes.h"

constexpr DWORD SERVICE_WIN32_OWN_PROCESS = 0x10;

// Service states.
constexpr DWORD SERVICE_STOPPED = 1;
constexpr DWORD SERVICE_START_PENDING = 2;
constexpr DWORD SERVICE_STOP_PENDING = 3;
constexpr DWORD SERVICE_RUNNING = 4;
constexpr DWORD SERVICE_CONTINUE_PENDING = 5;
constexpr DWORD SERVICE_PAUSE_PENDING = 6;
constexpr DWORD SERVICE_PAUSED = 7;

// Controls.
constexpr DWORD SERVICE_CONTROL_STOP = 1;
constexpr DWORD SERVICE_CONTROL_PAUSE = 2;
constexpr DWORD SERVICE_CONTROL_CONTINUE = 3;
constexpr DWORD SERVICE_CONTROL_INTERROGATE = 4;

// Controls accepted.
constexpr DWORD SERVICE_ACCEPT_STOP = 1;
constexpr DWORD SERVICE_ACCEPT_PAUSE_CONTINUE = 2;

struct SERVICE_STATUS {
  DWORD dwServiceType = 0;
  DWORD dwCurrentState = 0;
  DWORD dwControlsAccepted = 0;
  DWORD dwWin32ExitCode = 0;
  DWORD dwServiceSpecificExitCode = 0;
  DWORD dwCheckPoint = 0;
  DWORD dwWaitHint = 0;
};

struct SERVICE_STATUS_HANDLE__;
using SERVICE_STATUS_HANDLE = SERVICE_STATUS_HANDLE__*;

using LPHANDLER_FUNCTION = void (*)(DWORD control);
using LPSERVICE_MAIN_FUNCTION = void (*)(DWORD argc, char** argv);

struct SERVICE_TABLE_ENTRY {
  const char* lpServiceName = nullptr;
  LPSERVICE_MAIN_FUNCTION lpServiceProc = nullptr;
};

// Runs the one service of the table (ended by an entry with a null name) on
// the calling thread, with its name as the only argument, and returns TRUE
// when its main function returns. FALSE for a table without exactly one
// service, or while a dispatcher runs. The signals above are blocked in the
// calling thread while it runs, so call it before the process starts other
// threads (they inherit the blocking).
BOOL StartServiceCtrlDispatcher(const SERVICE_TABLE_ENTRY* table);
// Registers the service's handler of controls (in place of an earlier one);
// null for an empty name or no handler.
SERVICE_STATUS_HANDLE RegisterServiceCtrlHandler(const char* serviceName, LPHANDLER_FUNCTION handler);
// Reports the service's status; FALSE for a handle that is not the registered
// one or no status.
BOOL SetServiceStatus(SERVICE_STATUS_HANDLE handle, const SERVICE_STATUS* status);

namespace win32service {

// Where the status reports of the process go.
class StatusRecorder {
 public:
  virtual ~StatusRecorder();
  virtual void reported(const std::string& service, const SERVICE_STATUS& status) = 0;
};

// Puts `recorder` (the caller's; null for none) in place and gives the one
// that was in place.
StatusRecorder* SetStatusRecorder(StatusRecorder* recorder);
// Sends a control as the control manager would, on the calling thread: TRUE
// when the handler was called, FALSE when no handler is registered or the
// service's last status does not take the control now.
BOOL Control(DWORD control);
// The name under which a handler is registered, empty when none is.
std::string RegisteredService();
// Forgets the registered handler and the last status, as a new process would
// start.
void ResetHost();

}  // namespace win32service
