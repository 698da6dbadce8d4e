#include "platform/win32/winprocess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <sstream>

#include "platform/win32/winfiles.h"
#include "platform/win32/winmsg.h"

namespace {

// Waits for the child, through interruptions; its status, or -1.
int WaitFor(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return status;
}

// Starts the program in the folder; its process id, or -1 when it could not
// be started (then no process is left behind).
pid_t Spawn(const std::string& path, const std::vector<std::string>& args, const std::string& dir) {
  // Everything the child needs is made before it exists: after fork it only
  // changes folder, replaces itself, and on failure reports errno and ends.
  std::vector<std::string> owned;
  owned.reserve(args.size() + 1);
  owned.push_back(path);
  owned.insert(owned.end(), args.begin(), args.end());
  std::vector<char*> argv;
  argv.reserve(owned.size() + 1);
  for (std::string& a : owned) argv.push_back(a.data());
  argv.push_back(nullptr);

  // The child writes its errno into the pipe when it cannot start the
  // program; a successful exec closes the pipe (close-on-exec) unwritten.
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(report[0]);
    ::close(report[1]);
    return -1;
  }
  if (pid == 0) {
    ::close(report[0]);
    if (dir.empty() || ::chdir(dir.c_str()) == 0) ::execv(path.c_str(), argv.data());
    const int error = errno;
    ssize_t ignored = ::write(report[1], &error, sizeof error);
    (void)ignored;
    ::_exit(127);
  }
  ::close(report[1]);
  int error = 0;
  ssize_t got = 0;
  do {
    got = ::read(report[0], &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  ::close(report[0]);
  if (got > 0) {
    WaitFor(pid);  // not started: the child is collected at once
    return -1;
  }
  return pid;
}

// A program named without a folder, along PATH; one with a folder, whatever
// the letter case of its names.
std::string FindProgram(const std::string& program) {
  if (program.find('/') != std::string::npos) return ResolvePath(program);
  const char* path = std::getenv("PATH");
  std::stringstream folders(path != nullptr ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    if (folder.empty()) folder = ".";
    const std::string name = folder + "/" + program;
    struct stat st {};
    if (::stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(name.c_str(), X_OK) == 0) return name;
  }
  return program;
}

// The processes StartProcess started and nobody has collected yet, each
// with its place in the order of starting (1 for the first).
// A process's descriptor that can be read once the process has ended, so
// that the message loop wakes to collect it; -1 where there is none.
struct TStarted {
  struct Running {
    pid_t pid;
    unsigned long ordinal;
    int ended_fd;
  };
  std::mutex lock;
  std::vector<Running> running;
  unsigned long count = 0;
};

TStarted& Started() {
  static TStarted started;
  return started;
}

// Collects the started processes that have ended (the lock held).
void CollectEnded(TStarted& s) {
  std::erase_if(s.running, [](const TStarted::Running& r) {
    int status = 0;
    pid_t done = 0;
    do {
      done = ::waitpid(r.pid, &status, WNOHANG);
    } while (done < 0 && errno == EINTR);
    // Ended and collected, or no longer a child of ours (collected elsewhere).
    const bool gone = done == r.pid || (done < 0 && errno == ECHILD);
    if (gone && r.ended_fd >= 0) {
      win32msg::StopWatching(r.ended_fd);
      ::close(r.ended_fd);
    }
    return gone;
  });
}

}  // namespace

bool RunProcessAndWait(const std::string& program, const std::vector<std::string>& args, const std::string& folder,
                       int* exitCode) {
  const pid_t pid = Spawn(ResolvePath(program), args, ResolvePath(folder));
  if (pid < 0) return false;
  const int status = WaitFor(pid);
  if (exitCode != nullptr) {
    if (status >= 0 && WIFEXITED(status))
      *exitCode = WEXITSTATUS(status);
    else if (status >= 0 && WIFSIGNALED(status))
      *exitCode = 128 + WTERMSIG(status);
    else
      *exitCode = -1;
  }
  return true;
}

bool StartProcess(const std::string& program, const std::vector<std::string>& args, const std::string& folder,
                  long* pid) {
  const pid_t started = Spawn(FindProgram(program), args, folder.empty() ? std::string() : ResolvePath(folder));
  if (started < 0) return false;
  // Its end wakes the message loop, which collects it (a process's
  // descriptor is closed on exec).
  const int ended = static_cast<int>(::syscall(SYS_pidfd_open, started, 0));
  if (ended >= 0) {
    win32msg::WatchReadable(ended, [] {
      CollectEndedProcesses();
      return false;
    });
  }
  TStarted& s = Started();
  const std::lock_guard<std::mutex> guard(s.lock);
  ++s.count;
  s.running.push_back({started, s.count, ended});
  if (pid != nullptr) *pid = started;
  return true;
}

std::size_t CollectEndedProcesses() {
  TStarted& s = Started();
  const std::lock_guard<std::mutex> guard(s.lock);
  CollectEnded(s);
  return s.running.size();
}

unsigned long ProcessesStarted() {
  TStarted& s = Started();
  const std::lock_guard<std::mutex> guard(s.lock);
  return s.count;
}

bool AProcessStartedSinceRuns(unsigned long since) {
  TStarted& s = Started();
  const std::lock_guard<std::mutex> guard(s.lock);
  CollectEnded(s);
  return std::any_of(s.running.begin(), s.running.end(),
                     [since](const TStarted::Running& r) { return r.ordinal > since; });
}
