// The mutex on POSIX. A named mutex is a lock file in a folder that only the
// user can enter ($XDG_RUNTIME_DIR/morvane-mutex, else /tmp/morvane-mutex-<uid>,
// mode 0700); a process owns it while it holds an flock on that file, so the
// lock goes with a process that dies. Inside the process one state per name
// records the owning thread and its count of acquisitions, so that the owner
// may acquire again and other threads wait; a thread that ends while it owns
// the mutex gives it up, as an abandoned mutex.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "security/system/critsect.h"

namespace qosystem_detail {

struct MutexState {
  std::string fileName;  // empty for an unnamed mutex
  std::mutex lock;       // guards the fields below
  std::condition_variable freed;
  int fd = -1;
  pid_t pid = getpid();
  std::thread::id owner;
  unsigned int count = 0;
  bool taking = false;  // a thread of this process waits for the file lock

  ~MutexState() {
    if (fd >= 0) close(fd);
  }
};

class MutexHandle {
 public:
  explicit MutexHandle(std::shared_ptr<MutexState> s) : state(std::move(s)) {}
  std::shared_ptr<MutexState> state;
  std::atomic<unsigned int> references{1};
};

}  // namespace qosystem_detail

using qosystem_detail::MutexHandle;
using qosystem_detail::MutexState;

namespace {

// The folder of the lock files, opened; -1 when it cannot be made or is not
// the user's own private folder.
int openMutexFolder() {
  std::string folder;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && runtime[0] == '/')
    folder = std::string(runtime) + "/morvane-mutex";
  else
    folder = "/tmp/morvane-mutex-" + std::to_string(geteuid());
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return -1;
  int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (dir < 0) return -1;
  struct stat st {};
  if (fstat(dir, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid() || (st.st_mode & 077) != 0) {
    close(dir);
    return -1;
  }
  return dir;
}

// The lock file's name for a mutex name: letters, digits, '_' and '-' stay,
// every other byte becomes %XX, so that no name can leave the folder. Very
// long names keep a prefix and a 64-bit hash of the whole name.
std::string lockFileName(const std::string& name) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out = "m-";
  for (unsigned char c : name) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  if (out.size() <= 200) return out;
  unsigned long long h = 14695981039346656037ull;
  for (unsigned char c : name) {
    h ^= c;
    h *= 1099511628211ull;
  }
  char tail[20];
  std::snprintf(tail, sizeof tail, "~%016llx", h);
  return out.substr(0, 150) + tail;
}

int openLockFile(const std::string& fileName) {
  int dir = openMutexFolder();
  if (dir < 0) return -1;
  int fd = openat(dir, fileName.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  close(dir);
  return fd;
}

// A state inherited through fork() belongs to the parent: the child starts
// with its own reference to the lock file and owns nothing. Called with the
// state's lock held.
void refreshAfterFork(MutexState& s) {
  if (s.pid == getpid()) return;
  if (s.fd >= 0) close(s.fd);
  s.fd = s.fileName.empty() ? -1 : openLockFile(s.fileName);
  s.pid = getpid();
  s.owner = std::thread::id();
  s.count = 0;
  s.taking = false;
}

void unlockFile(MutexState& s) {
  if (s.fd >= 0) flock(s.fd, LOCK_UN);
}

// The mutexes that the calling thread owns; those still owned when the thread
// ends are abandoned.
struct OwnedMutexes {
  std::vector<std::shared_ptr<MutexState>> held;

  ~OwnedMutexes() {
    const std::thread::id me = std::this_thread::get_id();
    for (auto& s : held) {
      std::unique_lock<std::mutex> lk(s->lock);
      if (s->pid != getpid() || s->count == 0 || s->owner != me) continue;
      s->count = 0;
      s->owner = std::thread::id();
      unlockFile(*s);
      lk.unlock();
      s->freed.notify_all();
    }
  }

  void drop(const MutexState* s) {
    auto it =
        std::find_if(held.begin(), held.end(), [s](const std::shared_ptr<MutexState>& p) { return p.get() == s; });
    if (it != held.end()) held.erase(it);
  }
};

thread_local OwnedMutexes t_owned;

std::mutex& registryLock() {
  static std::mutex m;
  return m;
}

std::map<std::string, std::weak_ptr<MutexState>>& registry() {
  static std::map<std::string, std::weak_ptr<MutexState>> r;
  return r;
}

// The process's one state for the mutex of that name, by its lock file.
std::shared_ptr<MutexState> openNamed(const std::string& name) {
  const std::string fileName = lockFileName(name);
  std::lock_guard<std::mutex> guard(registryLock());
  std::weak_ptr<MutexState>& slot = registry()[fileName];
  if (auto s = slot.lock()) {
    std::lock_guard<std::mutex> lk(s->lock);
    refreshAfterFork(*s);
    return s;
  }
  auto s = std::make_shared<MutexState>();
  s->fileName = fileName;
  s->fd = openLockFile(fileName);
  slot = s;
  return s;
}

void closeHandle(MutexHandle* h) {
  if (h->references.fetch_sub(1) != 1) return;
  std::string fileName = h->state->fileName;
  {
    std::lock_guard<std::mutex> guard(registryLock());
    h->state.reset();
    if (!fileName.empty()) {
      auto it = registry().find(fileName);
      if (it != registry().end() && it->second.expired()) registry().erase(it);
    }
  }
  delete h;
}

}  // namespace

CQOMutex::CQOMutex() : m_hMutex(new MutexHandle(std::make_shared<MutexState>())) {}

CQOMutex::CQOMutex(const char* name)
    : m_hMutex(name && *name ? new MutexHandle(openNamed(name)) : new MutexHandle(std::make_shared<MutexState>())) {}

CQOMutex::CQOMutex(const CQOMutex& other) : m_hMutex(other.m_hMutex) { m_hMutex->references.fetch_add(1); }

CQOMutex& CQOMutex::operator=(const CQOMutex& other) {
  if (m_hMutex == other.m_hMutex) return *this;
  other.m_hMutex->references.fetch_add(1);
  closeHandle(m_hMutex);
  m_hMutex = other.m_hMutex;
  return *this;
}

CQOMutex::~CQOMutex() {
  release();
  closeHandle(m_hMutex);
}

void CQOMutex::acquire() {
  const std::shared_ptr<MutexState>& state = m_hMutex->state;
  MutexState& s = *state;
  const std::thread::id me = std::this_thread::get_id();
  std::unique_lock<std::mutex> lk(s.lock);
  refreshAfterFork(s);
  if (s.count > 0 && s.owner == me) {
    ++s.count;
    return;
  }
  s.freed.wait(lk, [&s] { return s.count == 0 && !s.taking; });
  if (s.fd >= 0) {
    s.taking = true;
    lk.unlock();
    while (flock(s.fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    lk.lock();
    s.taking = false;
  }
  s.owner = me;
  s.count = 1;
  lk.unlock();
  t_owned.held.push_back(state);
}

void CQOMutex::release() {
  MutexState& s = *m_hMutex->state;
  std::unique_lock<std::mutex> lk(s.lock);
  if (s.pid != getpid() || s.count == 0 || s.owner != std::this_thread::get_id()) return;
  if (--s.count > 0) return;
  s.owner = std::thread::id();
  unlockFile(s);
  lk.unlock();
  s.freed.notify_all();
  t_owned.drop(&s);
}
