/*
 * Runs one registered service object under the service control manager. KernelEntry registers
 * ControlHandler, starts the object and blocks on m_doneEvent; a stop control calls the object's
 * Stop and sets that event, which lets KernelEntry report stopped and return. Both sides share the
 * static members, so Use and the name setter must have been called before the dispatcher enters
 * KernelEntry.
 */
#include "security/system/ntservice.h"

#include "security/system/eventlog.h"

namespace {

constexpr DWORD kStartWaitHint = 3000;
constexpr DWORD kStopWaitHint = 3000;

}  // namespace

NTService* NTService::s_pServ = nullptr;
JString NTService::m_strName;
SERVICE_STATUS NTService::m_Status;
SERVICE_STATUS_HANDLE NTService::m_StatusHandle = nullptr;
HANDLE NTService::m_doneEvent = nullptr;
DWORD NTService::m_dwGlobalErr = 0;

NTService::NTService() = default;
NTService::NTService(const NTService&) = default;
NTService::~NTService() = default;

// Only the pointer is kept; the object must live until KernelEntry has returned.
void NTService::Use(NTService* service) { s_pServ = service; }

JString NTService::name() { return m_strName; }

void NTService::name(JString value) { m_strName = std::move(value); }

void NTService::KernelEntry(DWORD, char**) {
  if (s_pServ == nullptr) return NTEventLog::Fatal("start service failed - no s_pServ");
  if (m_strName.isEmpty()) return NTEventLog::Fatal("start service failed - no Serv name");
  m_StatusHandle = RegisterServiceCtrlHandler(m_strName.c_str(), ControlHandler);
  if (m_StatusHandle == nullptr) return NTEventLog::Fatal("could not register service");
  m_Status.dwServiceType = SERVICE_WIN32_OWN_PROCESS;
  m_Status.dwServiceSpecificExitCode = 0;
  if (!ReportStatusToSCMgr(SERVICE_START_PENDING, 0, 1, kStartWaitHint))
    return NTEventLog::Fatal("report status failed (1)");
  // Manual reset, initially unset. It must exist before running is reported, because from then on
  // a stop control may arrive and set it.
  m_doneEvent = CreateEvent(nullptr, 1, 0, nullptr);
  if (m_doneEvent == nullptr) return NTEventLog::Fatal("could not create event");
  // From here on a failure closes the event, which nothing else would.
  const auto fail = [](const char* text) {
    NTEventLog::Fatal(text);
    CloseHandle(m_doneEvent);
    m_doneEvent = nullptr;
  };
  // The check point rises from 1 to 2 to show the control manager that the start is progressing.
  if (!ReportStatusToSCMgr(SERVICE_START_PENDING, 0, 2, kStartWaitHint)) return fail("report status bad (2)");
  if (!s_pServ->Start()) return fail("start service failed");
  if (!ReportStatusToSCMgr(SERVICE_RUNNING, 0, 0, 0)) return fail("could not report status (3)");
  // A stop that came before this wait has left the event set, so the wait ends at once.
  WaitForSingleObject(m_doneEvent, INFINITE);
  CloseHandle(m_doneEvent);
  m_doneEvent = nullptr;
  if (m_StatusHandle != nullptr) ReportStatusToSCMgr(SERVICE_STOPPED, m_dwGlobalErr, 0, 0);
}

void NTService::ControlHandler(DWORD code) {
  switch (code) {
    case SERVICE_CONTROL_STOP:
      ReportStatusToSCMgr(SERVICE_STOP_PENDING, 0, 1, kStopWaitHint);
      // Stop runs before the event is set, so KernelEntry cannot report stopped until Stop has
      // returned.
      s_pServ->Stop();
      SetEvent(m_doneEvent);
      return;
    case SERVICE_CONTROL_PAUSE:
      ReportStatusToSCMgr(m_Status.dwCurrentState == SERVICE_RUNNING ? SERVICE_PAUSED : SERVICE_RUNNING, 0, 0, 0);
      return;
    default:  // continue, and any other control (the status query, ...)
      ReportStatusToSCMgr(SERVICE_RUNNING, 0, 0, 0);
      return;
  }
}

BOOL NTService::ReportStatusToSCMgr(DWORD state, DWORD exitCode, DWORD checkPoint, DWORD waitHint) {
  m_Status.dwCurrentState = state;
  m_Status.dwControlsAccepted =
      state == SERVICE_START_PENDING ? 0 : SERVICE_ACCEPT_STOP | SERVICE_ACCEPT_PAUSE_CONTINUE;
  m_Status.dwWin32ExitCode = exitCode;
  m_Status.dwCheckPoint = checkPoint;
  m_Status.dwWaitHint = waitHint;
  return SetServiceStatus(m_StatusHandle, &m_Status);
}

CServerApp::CServerApp() : m_shutdown(0) {}

// An atomic cannot be copied, so its current value is loaded into a new one.
CServerApp::CServerApp(const CServerApp& other) : m_shutdown(other.m_shutdown.load()) {}

CServerApp::~CServerApp() = default;
