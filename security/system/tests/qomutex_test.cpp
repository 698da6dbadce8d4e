#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <string>
#include <thread>

#include "security/system/qosystem32.h"

namespace qomutex_test {

using std::chrono_literals::operator""ms;
using std::chrono_literals::operator""s;

namespace {

// The lock files of this run go to a folder of its own, removed at the end.
class PrivateRuntimeFolder : public testing::Environment {
 public:
  void SetUp() override {
    char tmpl[] = "/tmp/qosystem32-run-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    m_folder = tmpl;
    setenv("XDG_RUNTIME_DIR", m_folder.c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove_all(m_folder); }

 private:
  std::string m_folder;
};

[[maybe_unused]] testing::Environment* const kRuntimeFolder =
    testing::AddGlobalTestEnvironment(new PrivateRuntimeFolder);

// How long a thread or process that may take the mutex is given to do so: a
// loaded machine can keep it waiting for a long while.
constexpr auto kLongEnough = 30s;

std::string uniqueName(const char* what) {
  static int serial = 0;
  return std::string("qosystem32-test-") + what + "-" + std::to_string(getpid()) + "-" + std::to_string(++serial);
}

// A thread that acquires the mutex through the given object, tells when it
// owns it, and releases on request. (The object is used, not copied: the
// destruction of a copy would release the mutex once.)
class Contender {
 public:
  explicit Contender(CQOMutex& mutex)
      : m_owns(m_ownsSignal.get_future()), m_thread([this, &mutex] {
          mutex.acquire();
          m_ownsSignal.set_value();
          m_goSignal.get_future().wait();
          mutex.release();
        }) {}
  ~Contender() {
    if (!m_released) m_goSignal.set_value();
    m_thread.join();
  }
  bool owns(std::chrono::milliseconds wait = 100ms) { return m_owns.wait_for(wait) == std::future_status::ready; }
  void finish() {
    m_released = true;
    m_goSignal.set_value();
    m_thread.join();
    m_thread = std::thread([] {});
  }

 private:
  std::promise<void> m_ownsSignal;
  std::promise<void> m_goSignal;
  std::future<void> m_owns;
  bool m_released = false;
  std::thread m_thread;
};

// A waiter that hangs would hang the whole run; this ends it with a message.
void expectDone(std::future<void>& f, const char* what) {
  if (f.wait_for(kLongEnough) == std::future_status::ready) return;
  std::fprintf(stderr, "FATAL: %s\n", what);
  std::_Exit(1);
}

bool readable(int fd, int timeoutMs) {
  pollfd p{fd, POLLIN, 0};
  return poll(&p, 1, timeoutMs) == 1;
}

TEST(CQOMutex, OwnerMayAcquireAgainAndOthersWaitUntilEveryAcquireIsReleased) {
  CQOMutex m(uniqueName("recursive").c_str());
  m.acquire();
  m.acquire();
  Contender other(m);
  m.release();
  EXPECT_FALSE(other.owns(50ms));
  m.release();
  EXPECT_TRUE(other.owns(kLongEnough));
}

TEST(CQOMutex, ObjectsOfOneNameShareTheMutexAndUnnamedOnesDoNot) {
  const std::string name = uniqueName("shared");
  CQOMutex a(name.c_str());
  CQOMutex b(name.c_str());
  a.acquire();
  b.acquire();  // the same mutex, owned by this thread: recursion, no deadlock
  {
    CQOMutex c(name.c_str());
    Contender other(c);
    a.release();
    EXPECT_FALSE(other.owns(50ms));
    b.release();
    EXPECT_TRUE(other.owns(kLongEnough));
  }

  CQOMutex u1;
  CQOMutex u2;
  u1.acquire();
  Contender other(u2);
  EXPECT_TRUE(other.owns(kLongEnough));
  u1.release();
}

TEST(CQOMutex, ReleaseByANonOwnerHasNoEffect) {
  CQOMutex m(uniqueName("nonowner").c_str());
  Contender owner(m);
  ASSERT_TRUE(owner.owns(kLongEnough));
  m.release();             // this thread does not own it
  { CQOMutex other = m; }  // destroyed by a thread that does not own it: closes without effect
  Contender waiter(m);
  EXPECT_FALSE(waiter.owns(50ms));
  owner.finish();
  EXPECT_TRUE(waiter.owns(kLongEnough));
}

TEST(CQOMutex, AThreadThatEndsOwningTheMutexAbandonsIt) {
  CQOMutex m(uniqueName("abandon").c_str());
  // The waiter lives while the owner runs, so that the two threads cannot
  // share an id (ids of ended threads are given to new threads).
  std::promise<void> abandoned;
  auto waiter = std::async(std::launch::async, [&m, ended = abandoned.get_future()] {
    ended.wait();
    m.acquire();
    m.release();
  });
  // Acquired twice: the destruction of the thread's copy releases once, so
  // the thread still owns the mutex when it ends.
  std::thread([m]() mutable {
    m.acquire();
    m.acquire();
  }).join();
  abandoned.set_value();
  expectDone(waiter, "the abandoned mutex was not given to the waiting thread");
}

TEST(CQOMutex, ANamedMutexExcludesAForkedChildProcess) {
  const std::string name = uniqueName("fork");
  CQOMutex m(name.c_str());
  m.acquire();

  int pipeFd[2];
  ASSERT_EQ(pipe(pipeFd), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeFd[0]);
    alarm(static_cast<unsigned>(2 * kLongEnough / 1s));
    CQOMutex mine(name.c_str());
    mine.acquire();
    const char owned = 'A';
    (void)!write(pipeFd[1], &owned, 1);
    mine.release();
    _exit(0);
  }
  close(pipeFd[1]);
  EXPECT_FALSE(readable(pipeFd[0], 300)) << "the child acquired a mutex that this process owns";
  m.release();
  EXPECT_TRUE(readable(pipeFd[0], static_cast<int>(kLongEnough / 1ms)))
      << "the child did not acquire the released mutex";
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  close(pipeFd[0]);
}

TEST(CQOMutex, AProcessThatDiesOwningTheMutexAbandonsIt) {
  const std::string name = uniqueName("deadchild");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    CQOMutex mine(name.c_str());
    mine.acquire();
    _exit(0);  // dies without release
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  CQOMutex m(name.c_str());
  auto waiter = std::async(std::launch::async, [&m] {
    m.acquire();
    m.release();
  });
  expectDone(waiter, "the mutex of a dead process was not given to the waiting thread");
}

TEST(CQOMutex, NamesCannotLeaveTheUsersPrivateFolder) {
  char tmpl[] = "/tmp/qosystem32-mutex-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string runtime = tmpl;
  const char* saved = std::getenv("XDG_RUNTIME_DIR");
  const std::string savedValue = saved ? saved : "";
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);

  const std::string name = "../../" + uniqueName("path") + "/..";
  {
    CQOMutex m(name.c_str());
    m.acquire();
    m.release();
  }
  if (saved)
    setenv("XDG_RUNTIME_DIR", savedValue.c_str(), 1);
  else
    unsetenv("XDG_RUNTIME_DIR");

  namespace fs = std::filesystem;
  const fs::path folder = fs::path(runtime) / "morvane-mutex";
  struct stat st {};
  ASSERT_EQ(stat(folder.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  int entries = 0;
  for (const auto& e : fs::recursive_directory_iterator(runtime)) {
    ++entries;
    if (e.path() != folder) {
      EXPECT_EQ(e.path().parent_path(), folder) << e.path();
      EXPECT_TRUE(e.is_regular_file()) << e.path();
    }
  }
  EXPECT_EQ(entries, 2);  // the folder and one lock file
  fs::remove_all(runtime);
}

}  // namespace

}  // namespace qomutex_test
