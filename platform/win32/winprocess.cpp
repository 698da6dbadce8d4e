#include "platform/win32/winprocess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/win32/winfiles.h"

namespace {

// Waits for the child, through interruptions; its status, or -1.
int WaitFor(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return status;
}

}  // namespace

bool RunProcessAndWait(const std::string& program, const std::vector<std::string>& args, const std::string& folder,
                       int* exitCode) {
  const std::string path = ResolvePath(program);
  const std::string dir = ResolvePath(folder);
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
  if (::pipe2(report, O_CLOEXEC) != 0) return false;
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(report[0]);
    ::close(report[1]);
    return false;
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
  const int status = WaitFor(pid);
  if (got > 0) return false;  // not started: the child has been reaped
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
