// The program's start to its first page, as a user starts it: the built
// program started without a display (it shows its main window and, two
// seconds of its clock later, the interview's first page, then closes), in a
// folder of its own. Each round starts the program once and its peer once,
// the one that goes first alternating (bench::pairedRoundsTimedBy), timed by
// the CPU time of the started process (user and system, wait4). The peer is
// the program given by the environment variable MORVANE_PEER_PROGRAM (the
// program built at an earlier commit); without it, the program itself.
// Counters: the medians of each side's CPU time in milliseconds
// (start_ms, peer_ms) and of their ratio with its least and greatest value,
// and the medians of the page faults a start (faults, peer_faults).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/common/pairedtiming.h"

namespace {

struct Start {
  double cpuMs = 0;
  long faults = 0;
};

// Starts `program` with no display, its folders under `root`, and waits for
// it; the CPU time and the page faults of the process.
Start RunOnce(const std::string& program, const std::string& root) {
  const std::string windir = "MORVANE_WINDIR=" + root + "/win", progdir = "MORVANE_PROGDIR=" + root + "/prog";
  const std::string home = "HOME=" + root;
  std::vector<char*> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    if (entry.rfind("DISPLAY=", 0) == 0 || entry.rfind("WAYLAND_DISPLAY=", 0) == 0 || entry.rfind("MORVANE_", 0) == 0 ||
        entry.rfind("HOME=", 0) == 0)
      continue;
    env.push_back(*e);
  }
  env.push_back(const_cast<char*>(windir.c_str()));
  env.push_back(const_cast<char*>(progdir.c_str()));
  env.push_back(const_cast<char*>(home.c_str()));
  env.push_back(nullptr);
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    if (chdir(root.c_str()) != 0) _exit(126);
    execve(program.c_str(), argv, env.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "bench_start: %s did not start and end normally\n", program.c_str());
    std::exit(1);
  }
  const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + t.tv_usec / 1e3; };
  return {ms(usage.ru_utime) + ms(usage.ru_stime), usage.ru_minflt + usage.ru_majflt};
}

void BM_StartToFirstPage(benchmark::State& state) {
  const char* peer = getenv("MORVANE_PEER_PROGRAM");
  const std::string program = MORVANE_PROGRAM, other = peer != nullptr && *peer != '\0' ? peer : MORVANE_PROGRAM;
  char pattern[] = "/tmp/benchstartXXXXXX";
  if (mkdtemp(pattern) == nullptr) {
    state.SkipWithError("no folder for the starts");
    return;
  }
  const std::string root = pattern;
  RunOnce(program, root);  // the folders made once, as after a first start
  RunOnce(other, root);
  std::vector<double> faults, peerFaults;
  Start last;
  double clock = 0;
  auto timed = [&](const std::string& which, std::vector<double>* counts) {
    return [&, which, counts] {
      last = RunOnce(which, root);
      clock += last.cpuMs;
      counts->push_back(static_cast<double>(last.faults));
      return last.cpuMs;
    };
  };
  bench::pairedRoundsTimedBy(
      state, [&] { return clock; }, 1, "start_ms", "peer_ms", timed(program, &faults), timed(other, &peerFaults));
  state.counters["faults"] = bench::median(faults);
  state.counters["peer_faults"] = bench::median(peerFaults);
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
}
BENCHMARK(BM_StartToFirstPage)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
