// The service shell: a client's service class run under the platform's service
// control manager, one service per process, and the base of server
// applications.
#pragma once

#include <atomic>

#include "platform/qoutil/qoutil.h"
#include "platform/win32/winservice.h"
#include "platform/win32/winthread.h"
#include "security/system/qosysapi.h"

// The client registers one instance with Use, names it with name, and puts
// KernelEntry in the table that it gives the service dispatcher.
class QOSYSTEM32_API NTService {
 public:
  NTService();
  NTService(const NTService&);
  virtual ~NTService();

  static void Use(NTService* service);
  static JString name();
  static void name(JString value);

  // The service's main function: registers the control handler, reports the
  // start-up states, calls Start, reports running and waits until Stop has
  // been called through the handler; then reports stopped. Start-up failures
  // go to the event log, and it returns at once.
  static void KernelEntry(DWORD argc, char** argv);

  // Non-zero when the service has started its work.
  virtual BOOL Start() = 0;
  // Asks the service's work to end, and returns.
  virtual void Stop() = 0;

 protected:
  // Stores the state (controls accepted: none while start pending, else stop
  // and pause/continue), exit code, check point and wait hint, and reports
  // the whole status; the platform's success flag.
  static BOOL ReportStatusToSCMgr(DWORD state, DWORD exitCode, DWORD checkPoint, DWORD waitHint);

  static NTService* s_pServ;
  static JString m_strName;
  static SERVICE_STATUS m_Status;
  static SERVICE_STATUS_HANDLE m_StatusHandle;
  static HANDLE m_doneEvent;
  static DWORD m_dwGlobalErr;

 private:
  static void ControlHandler(DWORD code);
};

// The base of a server application: a shutdown flag that the derived run
// reads.
class QOSYSTEM32_API CServerApp {
 public:
  CServerApp();
  CServerApp(const CServerApp& other);
  virtual ~CServerApp();

  void shutdown() { m_shutdown = 1; }
  virtual void run() = 0;

 protected:
  std::atomic<int> m_shutdown;
};
