/*
 * Runs an outside program to its end and hands back its exit status with everything it wrote. A
 * ScratchDir comes first, since its folder holds both the openssl.cnf named in the child's
 * environment and the two capture files. runTool builds the argument and environment arrays,
 * spawns the child with its output sent to those files, waits, then reads and deletes them.
 */
#include "security/asn1/tests/tool_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

extern char** environ;

namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path& p, const std::string& data) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f << data;
}

ScratchDir::ScratchDir() {
  std::string pattern = (fs::temp_directory_path() / "qoparse32-interop-XXXXXX").string();
  // mkdtemp replaces the X's inside pattern itself, so the path is taken only afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
  m_path = pattern;
  writeFile(m_path / "openssl.cnf", "[req]\ndistinguished_name = dn\n[dn]\n");
}

ScratchDir::~ScratchDir() {
  std::error_code ec;
  // With ec a failed removal is reported there instead of thrown out of the destructor.
  fs::remove_all(m_path, ec);
}

namespace {

// A new empty file in the folder for one captured stream.
std::string captureFile(const ScratchDir& dir, int& fd) {
  std::string name = dir / "capture-XXXXXX";
  fd = mkostemp(name.data(), O_CLOEXEC);  // no other child inherits it
  return name;
}

std::string takeCapture(int fd, const std::string& name) {
  if (fd >= 0) close(fd);
  std::string data = readFile(name);
  unlink(name.c_str());
  return data;
}

}  // namespace

ToolRun runTool(const std::vector<std::string>& args, const ScratchDir& dir) {
  ToolRun r;
  if (args.empty()) return r;
  std::vector<std::string> argStore(args);
  std::vector<char*> argv;
  for (std::string& a : argStore) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> envStore{"OPENSSL_CONF=" + (dir / "openssl.cnf")};
  for (char** e = environ; *e; ++e)
    if (std::string(*e).rfind("OPENSSL_CONF=", 0) != 0) envStore.push_back(*e);
  // Pointers are taken only once envStore is full, because a later push_back could move the
  // strings.
  std::vector<char*> envp;
  for (std::string& e : envStore) envp.push_back(e.data());
  envp.push_back(nullptr);

  int outFd = -1, errFd = -1;
  const std::string outName = captureFile(dir, outFd), errName = captureFile(dir, errFd);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The duplicates at 1 and 2 lack the close-on-exec flag, so they alone survive into the program.
  posix_spawn_file_actions_adddup2(&actions, outFd, 1);
  posix_spawn_file_actions_adddup2(&actions, errFd, 2);
  pid_t pid;
  // Output goes to files, so the child cannot block on a full pipe during waitpid.
  if (outFd >= 0 && errFd >= 0 && posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
    int wstatus = 0;
    if (waitpid(pid, &wstatus, 0) == pid && WIFEXITED(wstatus)) r.status = WEXITSTATUS(wstatus);
  }
  posix_spawn_file_actions_destroy(&actions);
  r.out = takeCapture(outFd, outName);
  r.err = takeCapture(errFd, errName);
  return r;
}
