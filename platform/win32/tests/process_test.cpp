// Starting a program: its arguments arrive as they were given (no shell reads
// them), it runs in the folder asked for, the caller waits for its exit
// status, and a program that cannot start makes the call fail at once.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/win32/winfiles.h"
#include "platform/win32/winmsg.h"
#include "platform/win32/winprocess.h"

namespace process_test {

namespace {

class ProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/win32procXXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    ::mkdir((dir_ + "/Work").c_str(), 0700);
  }
  void TearDown() override { std::system(("rm -rf " + dir_).c_str()); }

  // A program that writes its folder and each argument on a line of "out"
  // in its working folder, then ends with the status given.
  std::string Program(const std::string& name, int status, mode_t mode = 0700) {
    const std::string path = dir_ + "/" + name;
    std::ofstream(path) << "#!/bin/sh\npwd > out\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> out; done\nexit "
                        << status << "\n";
    ::chmod(path.c_str(), mode);
    return path;
  }
  std::vector<std::string> Out() const {
    std::ifstream in(dir_ + "/Work/out");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  std::string dir_;
};

TEST_F(ProcessTest, ArgumentsArriveUnchangedInTheWorkingFolder) {
  Program("Prog.EXE", 3);
  const std::vector<std::string> args = {"Ann Smith", "$(touch pwned); `id` | & > *", ""};
  int status = -1;
  // The program and the folder are found whatever their letter case.
  ASSERT_TRUE(RunProcessAndWait(dir_ + "/prog.exe", args, dir_ + "/WORK/", &status));
  EXPECT_EQ(status, 3);
  const std::vector<std::string> out = Out();
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0], dir_ + "/Work");
  EXPECT_EQ(out[1], args[0]);
  EXPECT_EQ(out[2], args[1]);
  EXPECT_EQ(out[3], "");
  EXPECT_EQ(GetFileAttributes((dir_ + "/Work/pwned").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(ProcessTest, AProgramThatCannotStartFailsAtOnce) {
  Program("plain.txt", 0, 0600);  // not executable
  Program("good", 0);
  int status = 42;
  for (const auto& [program, folder] :
       std::vector<std::pair<std::string, std::string>>{{dir_ + "/missing", dir_ + "/Work"},
                                                        {dir_ + "/plain.txt", dir_ + "/Work"},
                                                        {dir_ + "/good", dir_ + "/no-such-folder"}}) {
    SCOPED_TRACE(program + " in " + folder);
    EXPECT_FALSE(RunProcessAndWait(program, {"x"}, folder, &status));
    EXPECT_EQ(status, 42);
  }
  EXPECT_TRUE(Out().empty());
}

// A program started without waiting runs on while the caller goes on (and
// is known to run, by the count of programs started before it); once it has
// ended it is collected, and only it: a child that another part of
// the program started and waits for keeps its status for its own wait.
TEST_F(ProcessTest, AStartedProgramIsCollectedOnceItHasEnded) {
  const std::string gate = dir_ + "/Work/gate";
  ::mkfifo(gate.c_str(), 0600);
  const std::string path = dir_ + "/waits";
  std::ofstream(path) << "#!/bin/sh\ncat gate > /dev/null\npwd > out\n";
  ::chmod(path.c_str(), 0700);
  long pid = 0;
  const unsigned long started = ProcessesStarted();
  ASSERT_TRUE(StartProcess(path, {}, dir_ + "/work", &pid));
  ASSERT_GT(pid, 0);
  EXPECT_EQ(CollectEndedProcesses(), 1u) << "it waits at its gate";
  EXPECT_TRUE(AProcessStartedSinceRuns(started));
  EXPECT_FALSE(AProcessStartedSinceRuns(started + 1)) << "started before";
  // Another child, not started here, that has ended.
  const pid_t other = ::fork();
  if (other == 0) ::_exit(7);
  siginfo_t info{};
  ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(other), &info, WEXITED | WNOWAIT), 0);
  // The gate opens; the program ends.
  std::ofstream(gate) << "go\n";
  ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT), 0);
  EXPECT_FALSE(AProcessStartedSinceRuns(started)) << "it has ended";
  EXPECT_EQ(CollectEndedProcesses(), 0u);
  EXPECT_EQ(::waitpid(static_cast<pid_t>(pid), nullptr, WNOHANG), -1) << "collected already";
  EXPECT_EQ(Out(), std::vector<std::string>{dir_ + "/Work"});
  int status = 0;
  ASSERT_EQ(::waitpid(other, &status, 0), other);
  EXPECT_EQ(WEXITSTATUS(status), 7);
  // A program named without a folder is found along PATH; one that cannot
  // start fails at once.
  EXPECT_FALSE(StartProcess(dir_ + "/missing", {}, ""));
  const unsigned long before = ProcessesStarted();
  ASSERT_TRUE(StartProcess("true", {}, "", &pid));
  EXPECT_EQ(ProcessesStarted(), before + 1);
  ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT), 0);
  EXPECT_EQ(CollectEndedProcesses(), 0u);
}

// A started program's end wakes a loop that waits on the watched
// descriptors, and the message it gets collects the program: nothing polls.
TEST_F(ProcessTest, AStartedProgramsEndWakesTheLoopThatCollectsIt) {
  win32msg::ClearQueue();
  const std::vector<int> before = win32msg::WatchedDescriptors();
  long pid = 0;
  ASSERT_TRUE(StartProcess("true", {}, "", &pid));
  EXPECT_EQ(win32msg::WatchedDescriptors().size(), before.size() + 1);
  ASSERT_TRUE(win32msg::CheckWatched(60000)) << "its end wakes the wait";
  MSG m;
  while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&m);
  EXPECT_EQ(::waitpid(static_cast<pid_t>(pid), nullptr, WNOHANG), -1) << "collected";
  EXPECT_EQ(CollectEndedProcesses(), 0u);
  EXPECT_EQ(win32msg::WatchedDescriptors(), before);
}

}  // namespace

}  // namespace process_test
