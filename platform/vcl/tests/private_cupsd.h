// A print server of a test's own: cupsd in the foreground over a temporary
// folder (its configuration, state, spool, log and socket), listening on
// that socket only, with queues whose device writes each job's document
// into a file of the folder. While it runs, the process's print client
// (libcups) talks to it alone; at the end it is stopped and its folder
// removed. Nothing of it is shared with another test run at the same time.
#pragma once

#include <cups/cups.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace private_cupsd {

constexpr const char* kCupsd = "/usr/sbin/cupsd";

inline bool Installed() { return access(kCupsd, X_OK) == 0; }

struct TQueue {
  std::string Name;
  bool Stopped = false;
  bool Accepting = true;
};

class TServer {
 public:
  TServer() = default;
  TServer(const TServer&) = delete;
  TServer& operator=(const TServer&) = delete;
  ~TServer() { Stop(); }

  // Starts the server with the queues (`defaultQueue` the server's default,
  // none when empty) and points the print client at it; false, with Error()
  // saying why, when it did not come up.
  bool Start(const std::vector<TQueue>& queues, const std::string& defaultQueue) {
    char pattern[] = "/tmp/cupsd-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return Fail("no temporary folder");
    dir_ = pattern;
    namespace fs = std::filesystem;
    for (const char* sub : {"/conf", "/spool/tmp", "/state", "/cache", "/log", "/bin/backend", "/bin/daemon", "/out"})
      fs::create_directories(dir_ + sub);
    // The server's programs are its own: the process starter of the system's
    // server and one backend, "tofile:PATH", which writes the document to PATH
    // (whole: it appears under its name once written).
    fs::create_symlink("/usr/lib/cups/daemon/cups-exec", dir_ + "/bin/daemon/cups-exec");
    Write("/bin/backend/tofile",
          "#!/bin/sh\n"
          "[ $# -eq 0 ] && { echo 'direct tofile \"Unknown\" \"File\"'; exit 0; }\n"
          "out=${DEVICE_URI#tofile:}\n"
          "if [ $# -ge 6 ]; then cat \"$6\"; else cat; fi >\"$out.part\" && mv \"$out.part\" \"$out\"\n");
    fs::permissions(dir_ + "/bin/backend/tofile", fs::perms::owner_all);
    Write("/conf/cups-files.conf", "ServerRoot " + dir_ + "/conf\nRequestRoot " + dir_ + "/spool\nTempDir " + dir_ +
                                       "/spool/tmp\nStateDir " + dir_ + "/state\nCacheDir " + dir_ +
                                       "/cache\nServerBin " + dir_ + "/bin\nDataDir /usr/share/cups\nErrorLog " + dir_ +
                                       "/log/error_log\nAccessLog " + dir_ + "/log/access_log\nPageLog " + dir_ +
                                       "/log/page_log\nSandboxing Relaxed\n");
    Write("/conf/cupsd.conf", "Listen " + Socket() +
                                  "\nBrowsing No\nDefaultAuthType None\nWebInterface No\nLogLevel info\n"
                                  "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n");
    std::string printers;
    for (const TQueue& q : queues) {
      const char* tag = q.Name == defaultQueue ? "DefaultPrinter" : "Printer";
      printers += std::string("<") + tag + " " + q.Name + ">\nDeviceURI tofile:" + OutputOf(q.Name) + "\nState " +
                  (q.Stopped ? "Stopped" : "Idle") + "\nAccepting " + (q.Accepting ? "Yes" : "No") + "\nShared No\n</" +
                  tag + ">\n";
    }
    Write("/conf/printers.conf", printers);

    const std::string files = dir_ + "/conf/cups-files.conf", conf = dir_ + "/conf/cupsd.conf";
    std::vector<std::string> args = {kCupsd, "-f", "-c", conf, "-s", files};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = dir_ + "/log/cupsd.out";
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int rc = posix_spawn(&pid_, kCupsd, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
      pid_ = 0;
      return Fail("cupsd did not start");
    }
    // Up when its socket takes a connection.
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
         std::chrono::steady_clock::now() < until;) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = 0;
        return Fail("cupsd ended at once: " + Read(log) + Read(dir_ + "/log/error_log"));
      }
      if (Connects()) {
        unsetenv("LPDEST");  // the default is the server's alone
        unsetenv("PRINTER");
        cupsSetServer(Socket().c_str());
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return Fail("cupsd did not open its socket");
  }

  // Stops the server; the print client then looks for the system's server again.
  void StopServer() {
    if (pid_ == 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
  }

  void Stop() {
    StopServer();
    if (dir_.empty()) return;
    cupsSetServer(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
    dir_.clear();
  }

  std::string Socket() const { return dir_ + "/cups.sock"; }
  std::string OutputOf(const std::string& queue) const { return dir_ + "/out/" + queue + ".pdf"; }
  const std::string& Error() const { return error_; }

  // Waits until the job has ended and gives its state (0 when the server
  // never says: it is not waited for longer than a minute).
  int WaitForJob(const std::string& queue, int job) const {
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
         std::chrono::steady_clock::now() < until;) {
      cups_job_t* jobs = nullptr;
      const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.c_str(), 0, CUPS_WHICHJOBS_ALL);
      int state = 0;
      for (int i = 0; i < count; ++i)
        if (jobs[i].id == job) state = jobs[i].state;
      cupsFreeJobs(count, jobs);
      if (state >= IPP_JSTATE_STOPPED) return state;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return 0;
  }

  // The number of jobs the queue holds or has held.
  int JobCount(const std::string& queue) const {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.c_str(), 0, CUPS_WHICHJOBS_ALL);
    cupsFreeJobs(count, jobs);
    return count;
  }

  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }

 private:
  bool Fail(const std::string& why) {
    error_ = why;
    return false;
  }
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ + name, std::ios::binary) << text;
  }
  bool Connects() const {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const std::string path = Socket();
    path.copy(addr.sun_path, sizeof addr.sun_path - 1);
    const bool ok = connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
    close(fd);
    return ok;
  }

  std::string dir_;
  pid_t pid_ = 0;
  std::string error_;
};

}  // namespace private_cupsd
