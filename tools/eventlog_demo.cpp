// eventlog_demo: registers the event source "eventlog_demo", sends one report
// of each type (fatal, warning, information) to the system log and
// deregisters the source again, so that a person can see the entries there:
//   journalctl -t eventlog_demo     (or /var/log/syslog)
// The source's registration goes into the registry stand-in of the Windows
// folder ($MORVANE_REGISTRY_DIR, else the "registry" folder of $MORVANE_WINDIR).
#include <csignal>
#include <cstdio>

#include "platform/win32/winregistry.h"
#include "security/system/qosystem32.h"

int main() {
  // A write past the file-size limit (ulimit -f) fails with EFBIG and is
  // reported as any failed write, instead of ending the process.
  std::signal(SIGXFSZ, SIG_IGN);
  NTEventLog log;
  if (log.RegisterApp("%SystemRoot%\\System32\\eventlog_demo.dll", "eventlog_demo") != 0) {
    std::fprintf(stderr, "eventlog_demo: the source could not be registered (registry folder %s)\n",
                 RegistryDirectory().c_str());
    return 1;
  }
  NTEventLog::Fatal("eventlog_demo: a fatal error report");
  NTEventLog::Warning("eventlog_demo: a warning report");
  NTEventLog::Info("eventlog_demo: an information report");
  if (log.DeregisterApp() != 0) {
    std::fprintf(stderr, "eventlog_demo: the source could not be deregistered\n");
    return 1;
  }
  std::printf("Sent a fatal error, a warning and an information report as \"eventlog_demo\".\n");
  return 0;
}
