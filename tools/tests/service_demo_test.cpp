#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the demo service as a child and reads its status lines as they come,
// answering a line with the signals that `answers` gives it: its lines and its
// exit status (-1 when it did not exit normally).
struct DemoRun {
  std::vector<std::string> lines;
  int status = -1;
};

DemoRun RunDemo(const std::map<std::string, std::vector<int>>& answers) {
  DemoRun run;
  int out[2];
  if (::pipe(out) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  char program[] = SERVICE_DEMO;
  char* argv[] = {program, nullptr};
  pid_t child = 0;
  const int spawned = ::posix_spawn(&child, program, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (spawned != 0) {
    ::close(out[0]);
    return run;
  }
  std::map<std::string, std::size_t> seen;
  FILE* in = ::fdopen(out[0], "r");
  char line[128];
  while (std::fgets(line, sizeof line, in) != nullptr) {
    std::string text(line);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    run.lines.push_back(text);
    // The n-th time a line comes, it is answered with the n-th signal of its list.
    const auto answer = answers.find(text);
    const std::size_t n = seen[text]++;
    if (answer != answers.end() && n < answer->second.size()) ::kill(child, answer->second[n]);
  }
  std::fclose(in);
  int wstatus = 0;
  if (::waitpid(child, &wstatus, 0) == child && WIFEXITED(wstatus)) run.status = WEXITSTATUS(wstatus);
  return run;
}

TEST(ServiceDemo, SigtermStopsTheServiceWhichExitsZero) {
  const DemoRun run = RunDemo({{"running", {SIGTERM}}});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.lines,
            (std::vector<std::string>{"start pending 1", "start pending 2", "running", "stop pending", "stopped"}));
}

TEST(ServiceDemo, UserSignalsPauseAndContinueAndSigintStops) {
  const DemoRun run = RunDemo({{"running", {SIGUSR1, SIGINT}}, {"paused", {SIGUSR2}}});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.lines, (std::vector<std::string>{"start pending 1", "start pending 2", "running", "paused", "running",
                                                 "stop pending", "stopped"}));
}

}  // namespace
