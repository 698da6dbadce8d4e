// service_demo: a service of QOSYSTEM32's service shell on the service host of
// the Win32 stand-in. Its work is one thread that waits until the service is
// stopped. Each status report goes to standard output as one line: the state
// ("start pending", "running", "paused", "stop pending", "stopped"), with the
// check point for start pending. Controls come as signals:
//   SIGTERM or SIGINT (Ctrl-C) stop, SIGUSR1 pauses, SIGUSR2 continues.
// Exits 0 once stopped.
#include <csignal>
#include <cstdio>

#include "platform/win32/winservice.h"
#include "platform/win32/winthread.h"
#include "security/system/qosystem32.h"

namespace {

const char* StateName(DWORD state) {
  switch (state) {
    case SERVICE_STOPPED:
      return "stopped";
    case SERVICE_START_PENDING:
      return "start pending";
    case SERVICE_STOP_PENDING:
      return "stop pending";
    case SERVICE_RUNNING:
      return "running";
    case SERVICE_PAUSED:
      return "paused";
    default:
      return "other";
  }
}

class PrintingRecorder : public win32service::StatusRecorder {
 public:
  void reported(const std::string&, const SERVICE_STATUS& status) override {
    if (status.dwCurrentState == SERVICE_START_PENDING)
      std::printf("%s %u\n", StateName(status.dwCurrentState), status.dwCheckPoint);
    else
      std::printf("%s\n", StateName(status.dwCurrentState));
    std::fflush(stdout);
  }
};

// Waits until the event is set.
class Work : public CThread {
 protected:
  DWORD threadEntry() override { return WaitForSingleObject(m_context, INFINITE) == WAIT_OBJECT_0 ? 0 : 1; }
};

class DemoService : public NTService {
 public:
  DemoService() : m_stop(CreateEvent(nullptr, 1, 0, nullptr)) {}
  ~DemoService() override { CloseHandle(m_stop); }

  BOOL Start() override {
    m_work.start(m_stop);
    return m_work.handle() != nullptr;
  }
  void Stop() override { SetEvent(m_stop); }

  // The work's exit code once it has ended.
  DWORD finish() {
    m_work.waitForCompletion(INFINITE);
    DWORD code = 1;
    m_work.exitCode(code);
    return code;
  }

 private:
  HANDLE m_stop;
  Work m_work;
};

}  // namespace

int main() {
  // A write past the file-size limit (ulimit -f) fails with EFBIG and is
  // reported as any failed write, instead of ending the process.
  std::signal(SIGXFSZ, SIG_IGN);
  PrintingRecorder recorder;
  win32service::SetStatusRecorder(&recorder);
  DemoService service;
  NTService::Use(&service);
  NTService::name("MorvaneDemo");
  const SERVICE_TABLE_ENTRY table[] = {{"MorvaneDemo", NTService::KernelEntry}, {}};
  if (!StartServiceCtrlDispatcher(table)) {
    std::fprintf(stderr, "service_demo: the service dispatcher did not start\n");
    return 1;
  }
  return service.finish() == 0 ? 0 : 1;
}
