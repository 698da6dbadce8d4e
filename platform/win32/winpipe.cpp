/*
 * Named pipes of the Windows API are carried over Unix domain stream sockets, one socket file for
 * each pipe name a process serves. The first instance of a name starts a Host with its own thread,
 * which accepts clients, reads a one-byte request and answers it; from then on reads and writes go
 * straight to the client's socket, without that thread. ConnectNamedPipe marks an instance as
 * listening, and the serving thread completes the connect when a client asks to open. One
 * process-wide lock guards hosts, instances and handles, and is released around blocking socket
 * calls. Failures leave a Windows error code in errno. The last handle of a name to be closed
 * stops the thread and removes the socket file.
 */
#include "platform/win32/winpipe.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

// What a client says right after it connects, and what it is told.
//   client: 'C' (open an instance) or 'W' (wait until an instance waits)
//   server: 'K' (connected, or an instance waits) or 'B' (all busy)
namespace {

constexpr char kOpen = 'C';
constexpr char kWait = 'W';
constexpr char kYes = 'K';
constexpr char kBusy = 'B';

// OVERLAPPED::Internal of a connect that is still pending.
constexpr std::uintptr_t kPending = 0x103;

// Windows error codes travel in errno, so nothing that may change errno should run between this
// call and the caller's look at it.
BOOL Fail(int error) {
  errno = error;
  return 0;
}

HANDLE FailHandle(int error) {
  errno = error;
  return INVALID_HANDLE_VALUE;
}

// The descriptor is reset to -1, so a second call on the same field does nothing and cannot close
// a number that has since been given to another file.
void CloseFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// MSG_NOSIGNAL turns a peer that has gone into a false result; without it the write would raise
// SIGPIPE, which by default ends the process.
bool SendByte(int fd, char c) {
  ssize_t n;
  do {
    n = ::send(fd, &c, 1, MSG_NOSIGNAL);
  } while (n < 0 && errno == EINTR);
  return n == 1;
}

// One byte within `milliseconds` (-1: no limit); 0 at the end or on failure,
// -1 when the time ran out.
int ReadByte(int fd, int milliseconds) {
  pollfd p{fd, POLLIN, 0};
  int r;
  do {
    r = ::poll(&p, 1, milliseconds);
  } while (r < 0 && errno == EINTR);
  if (r == 0) return -1;
  char c = 0;
  ssize_t n;
  do {
    n = ::recv(fd, &c, 1, 0);
  } while (n < 0 && errno == EINTR);
  // The unsigned cast keeps bytes from 0x80 up from turning negative. Neither answer of the
  // protocol is 0, so 0 is free to mean that no byte came.
  return n == 1 ? static_cast<unsigned char>(c) : 0;
}

// ---- Names and the pipe folder -------------------------------------------

enum class NameKind { Local, Remote, Bad };

// The name after "\\.\pipe\", in lower case.
NameKind ParseName(const char* name, std::string* key) {
  // For "\\.\pipe\Foo", server points at ".", slash at the backslash after it, kind becomes
  // "pipe\" and slash + 6 is the "F", which gives the key "foo".
  if (!name || std::strncmp(name, "\\\\", 2) != 0) return NameKind::Bad;
  const char* server = name + 2;
  const char* slash = std::strchr(server, '\\');
  if (!slash || slash == server) return NameKind::Bad;
  std::string kind(slash + 1, std::min<std::size_t>(5, std::strlen(slash + 1)));
  std::transform(kind.begin(), kind.end(), kind.begin(), [](unsigned char c) { return std::tolower(c); });
  // Reading slash[6] is in bounds because kind matched, which proves that five characters follow
  // the slash. An empty name after the prefix is Bad.
  if (kind != "pipe\\" || slash[6] == '\0') return NameKind::Bad;
  // The server part is looked at last, so a malformed name is Bad even when it names another
  // machine. The key is written for Local names and left alone otherwise.
  if (std::string(server, slash) != ".") return NameKind::Remote;
  key->clear();
  for (const char* p = slash + 6; *p; ++p)
    key->push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(*p))));
  return NameKind::Local;
}

bool MakePrivateFolder(const std::string& folder) {
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat st {};
  // lstat does not follow a symbolic link, so a link in place of the folder is refused, as is a
  // folder that belongs to another user.
  if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return false;
  // An existing folder with wider permissions, or one that the umask narrowed below 0700 at
  // creation, is set to exactly 0700.
  return (st.st_mode & 0777) == 0700 || ::chmod(folder.c_str(), 0700) == 0;
}

// The socket path of a pipe name: the name with every character but letters,
// digits, '.', '_' and '-' written as %XX; a name too long for a socket path
// goes by its 64-bit FNV-1a hash.
bool SocketPath(const std::string& key, sockaddr_un* address) {
  const std::string folder = win32pipe::PipeFolder();
  if (folder.empty()) return false;
  std::string encoded;
  for (unsigned char c : key) {
    // "my pipe" becomes "my%20pipe". The percent sign itself is written as %25, so two different
    // keys cannot give the same encoded name.
    if (std::isalnum(c) || c == '.' || c == '_' || c == '-') {
      encoded.push_back(static_cast<char>(c));
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      encoded += hex;
    }
  }
  std::string path = folder + "/" + encoded;
  // The size of sun_path has to hold the closing null as well, hence >= and not >.
  if (path.size() >= sizeof address->sun_path) {
    // The multiplication wraps modulo 2^64, as the hash wants. A hashed file name starts with "~",
    // which the encoding above would write as %7E, so it cannot equal an encoded name. The full
    // key stays in Host::key.
    unsigned long long h = 14695981039346656037ull;
    for (unsigned char c : key) h = (h ^ c) * 1099511628211ull;
    char hashed[24];
    std::snprintf(hashed, sizeof hashed, "~%016llx", h);
    path = folder + "/" + hashed;
    if (path.size() >= sizeof address->sun_path) return false;
  }
  *address = {};
  address->sun_family = AF_UNIX;
  std::memcpy(address->sun_path, path.c_str(), path.size() + 1);
  return true;
}

// A connected socket to the server of the name, or -1 with the Windows error
// in errno.
int ConnectTo(const char* name) {
  std::string key;
  switch (ParseName(name, &key)) {
    case NameKind::Bad:
      errno = ERROR_INVALID_NAME;
      return -1;
    case NameKind::Remote:
      errno = ERROR_PIPE_FILE_NOT_FOUND;
      return -1;
    case NameKind::Local:
      break;
  }
  sockaddr_un address;
  if (!SocketPath(key, &address)) {
    errno = ERROR_PIPE_ACCESS_DENIED;
    return -1;
  }
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    errno = ERROR_PIPE_ACCESS_DENIED;
    return -1;
  }
  int r;
  do {
    r = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  } while (r < 0 && errno == EINTR);
  if (r == 0) return fd;
  // close may overwrite errno, so the reason for the failed connect is kept first.
  const int error = errno;
  ::close(fd);
  // Apart from a denied permission, a failed connect counts as a pipe that does not exist. That
  // covers a socket file left behind by a server that has ended, where the connect is refused.
  errno = (error == EACCES || error == EPERM) ? ERROR_PIPE_ACCESS_DENIED : ERROR_PIPE_FILE_NOT_FOUND;
  return -1;
}

// ---- Servers -------------------------------------------------------------

struct Host;

// An instance starts Idle, becomes Listening in ConnectNamedPipe and Connected in Admit;
// DisconnectNamedPipe brings it back to Idle, ready for another client. fd is -1 except while
// Connected.
struct Instance {
  enum class State { Idle, Listening, Connected };
  Host* host = nullptr;
  State state = State::Idle;
  int fd = -1;  // the client's connection
  // Belongs to the caller of ConnectNamedPipe and is written later by the serving thread, so it
  // must stay alive until the connect has completed.
  OVERLAPPED* pendingConnect = nullptr;
};

// The server of one name in this process: its socket, its instances and the
// thread that answers its clients.
struct Host {
  std::string key;
  std::string path;
  // Fixed by the call that creates the first instance; the value that later calls pass is
  // range-checked but does not change it.
  unsigned int maxInstances = 0;
  int listenFd = -1;
  // A pipe that gets the serving thread out of poll: Wake writes to [1], Serve polls and drains
  // [0].
  int wakeFds[2] = {-1, -1};
  std::vector<Instance*> instances;  // in order of creation
  std::vector<int> greeting;         // clients that have not yet said what they want
  std::vector<int> waiting;          // clients of WaitNamedPipe
  // Set under the lock by StopHost and read under it by Serve, which then returns.
  bool stopping = false;
  std::thread thread;
};

// What a pipe HANDLE points to. With instance set, the connection is the one in the instance and
// fd here stays -1.
struct PipeObject {
  Instance* instance = nullptr;  // a server instance, or
  int fd = -1;                   // a client end
};

struct PipeState {
  std::mutex lock;
  // Shared by the waiters of every pipe, so it is signalled with notify_all and each waiter checks
  // its own condition again.
  std::condition_variable connected;
  std::map<std::string, Host*> hosts;
  // The live handles. A HANDLE counts as valid only while its pointer is in this set.
  std::set<PipeObject*> handles;
};

PipeState& ThePipeState() {
  static PipeState* state = new PipeState;  // serving threads may outlive static destruction
  return *state;
}

void Wake(Host* host) {
  const char c = 1;
  // The write end does not block. If the pipe is full the write fails, which does no harm: the
  // bytes already in it wake the thread just as well.
  [[maybe_unused]] ssize_t n = ::write(host->wakeFds[1], &c, 1);
}

// Compares the pointer without reading through it, so a closed or foreign handle gives null. The
// lock must be held, and the result is good only while it is.
PipeObject* Find(PipeState& s, HANDLE handle) {
  const auto found = s.handles.find(static_cast<PipeObject*>(handle));
  return found == s.handles.end() ? nullptr : *found;
}

Instance* FirstListening(Host* host) {
  for (Instance* i : host->instances)
    if (i->state == Instance::State::Listening) return i;
  return nullptr;
}

// Hands the client to the first waiting instance, or tells it all are busy.
// Called with the lock held; the event to set is returned.
HANDLE Admit(PipeState& s, Host* host, int fd) {
  Instance* instance = FirstListening(host);
  // The answer goes out before the instance changes, so when the client has already left, the
  // instance keeps listening for the next one.
  if (!instance || !SendByte(fd, kYes)) {
    if (instance == nullptr) SendByte(fd, kBusy);
    ::close(fd);
    return nullptr;
  }
  // The socket was accepted as non-blocking for the serving thread; ReadFile and WriteFile rely on
  // a blocking one.
  const int flags = ::fcntl(fd, F_GETFL);
  ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  instance->fd = fd;
  instance->state = Instance::State::Connected;
  HANDLE event = nullptr;
  if (OVERLAPPED* o = instance->pendingConnect) {
    // Internal moving away from kPending is what GetOverlappedResult waits for, and the notify_all
    // below makes it look again.
    o->Internal = 0;
    o->InternalHigh = 0;
    event = o->hEvent;
    instance->pendingConnect = nullptr;
  }
  s.connected.notify_all();
  return event;
}

void Serve(Host* host) {
  PipeState& s = ThePipeState();
  for (;;) {
    // Rebuilt each round: entry 0 is the wake pipe, entry 1 the listening socket, and clients
    // follow from 2 on.
    std::vector<pollfd> polled;
    {
      std::lock_guard<std::mutex> hold(s.lock);
      if (host->stopping) return;
      // Waiting clients learn that an instance waits.
      if (!host->waiting.empty() && FirstListening(host)) {
        // Each waiting client is told, though there may be just one free instance. The answer
        // reserves nothing, so a client that opens too late can still be told that all are busy.
        for (int fd : host->waiting) {
          SendByte(fd, kYes);
          ::close(fd);
        }
        host->waiting.clear();
      }
      polled.push_back({host->wakeFds[0], POLLIN, 0});
      polled.push_back({host->listenFd, POLLIN, 0});
      for (int fd : host->greeting) polled.push_back({fd, POLLIN, 0});
      for (int fd : host->waiting) polled.push_back({fd, POLLIN, 0});
    }
    // There is no time limit, so a change made by another thread is noticed only through Wake. The
    // lock is free during the wait. After an interrupting signal revents are still 0, and the
    // round passes without work.
    if (::poll(polled.data(), polled.size(), -1) < 0 && errno != EINTR) return;

    std::vector<HANDLE> toSet;
    {
      std::lock_guard<std::mutex> hold(s.lock);
      if (polled[0].revents) {
        char drain[64];
        // The read end does not block, so this stops once the pipe is empty; several wakes are
        // answered by one round.
        while (::read(host->wakeFds[0], drain, sizeof drain) > 0) {
        }
      }
      if (host->stopping) return;
      for (std::size_t k = 2; k < polled.size(); ++k) {
        if (!polled[k].revents) continue;
        const int fd = polled[k].fd;
        const auto inGreeting = std::find(host->greeting.begin(), host->greeting.end(), fd);
        if (inGreeting != host->greeting.end()) {
          host->greeting.erase(inGreeting);
          char what = 0;
          // A client that closed without a word makes the socket readable with 0 bytes and ends in
          // the closing branch below. The probe of StartHost is such a client.
          const ssize_t n = ::recv(fd, &what, 1, MSG_DONTWAIT);
          if (n == 1 && what == kOpen) {
            if (HANDLE event = Admit(s, host, fd)) toSet.push_back(event);
          } else if (n == 1 && what == kWait) {
            // Its answer comes at the top of the next round, at once if an instance is listening
            // by then.
            host->waiting.push_back(fd);
          } else {
            ::close(fd);
          }
          continue;
        }
        // A waiting client that left (it has nothing else to say).
        const auto inWaiting = std::find(host->waiting.begin(), host->waiting.end(), fd);
        if (inWaiting != host->waiting.end()) {
          host->waiting.erase(inWaiting);
          ::close(fd);
        }
      }
      if (polled[1].revents & POLLIN) {
        // Takes the whole backlog; the non-blocking socket ends the loop with an error once it is
        // empty. The new clients are polled from the next round on.
        for (;;) {
          const int fd = ::accept4(host->listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
          if (fd < 0) break;
          host->greeting.push_back(fd);
        }
      }
    }
    // Done after the lock is released, so that a thread woken by its event can call a pipe
    // function without first running into this one.
    for (HANDLE event : toSet) SetEvent(event);
  }
}

// Starts serving a name; null with the Windows error in errno.
Host* StartHost(const std::string& key, unsigned int maxInstances) {
  sockaddr_un address;
  if (!SocketPath(key, &address)) {
    errno = ERROR_PIPE_ACCESS_DENIED;
    return nullptr;
  }
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) {
    errno = ERROR_PIPE_ACCESS_DENIED;
    return nullptr;
  }
  // bind fails while the socket file exists, even if the process that made it is gone. A connect
  // that succeeds shows that somebody still listens there.
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    // A socket of a server that is gone is taken over; a live one is busy.
    const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool live =
        errno == EADDRINUSE && ::connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(probe);
    if (live || ::unlink(address.sun_path) != 0 ||
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      ::close(fd);
      errno = live ? ERROR_PIPE_BUSY : ERROR_PIPE_ACCESS_DENIED;
      return nullptr;
    }
  }
  auto* host = new Host;
  host->key = key;
  host->path = address.sun_path;
  host->maxInstances = maxInstances;
  host->listenFd = fd;
  if (::listen(fd, SOMAXCONN) != 0 || ::pipe2(host->wakeFds, O_CLOEXEC | O_NONBLOCK) != 0) {
    ::unlink(host->path.c_str());
    ::close(fd);
    CloseFd(host->wakeFds[0]);
    CloseFd(host->wakeFds[1]);
    delete host;
    errno = ERROR_PIPE_ACCESS_DENIED;
    return nullptr;
  }
  // Started last, since Serve uses the descriptors set above. CreateNamedPipe still holds the lock
  // here, so the thread's first round waits until the host is in the table and has its first
  // instance.
  host->thread = std::thread(Serve, host);
  return host;
}

// Ends the service of a name; called without the lock, after the host has
// left the table.
void StopHost(Host* host) {
  {
    std::lock_guard<std::mutex> hold(ThePipeState().lock);
    host->stopping = true;
  }
  Wake(host);
  // Serve takes the lock in each round, so a join under the lock would never end. The descriptors
  // are closed after the join because the thread polls them until then.
  host->thread.join();
  ::unlink(host->path.c_str());
  CloseFd(host->listenFd);
  CloseFd(host->wakeFds[0]);
  CloseFd(host->wakeFds[1]);
  // Clients still waiting for an answer see the end of the stream, which CreateFile and
  // WaitNamedPipe report as a pipe not found.
  for (int fd : host->greeting) ::close(fd);
  for (int fd : host->waiting) ::close(fd);
  delete host;
}

// The connection of a handle for reading and writing, or -1 with the error.
int IoFd(PipeState& s, HANDLE handle) {
  // Held for the lookup alone: a ReadFile that blocks on its socket must not stop the other pipes
  // or the serving threads.
  std::lock_guard<std::mutex> hold(s.lock);
  PipeObject* p = Find(s, handle);
  if (!p) {
    errno = ERROR_PIPE_INVALID_HANDLE;
    return -1;
  }
  if (!p->instance) return p->fd;
  if (p->instance->state == Instance::State::Connected) return p->instance->fd;
  errno = p->instance->state == Instance::State::Listening ? ERROR_PIPE_LISTENING : ERROR_PIPE_NOT_CONNECTED;
  return -1;
}

// Reads and writes are finished when they return, so the result is filled in at once and
// GetOverlappedResult finds it without waiting.
void Complete(OVERLAPPED* overlapped, DWORD done) {
  if (!overlapped) return;
  overlapped->Internal = 0;
  overlapped->InternalHigh = done;
}

}  // namespace

namespace win32pipe {

// A variable that is set but empty counts as unset. Client and server must arrive at the same
// folder to meet. An empty result means that the folder could not be made or made private, and
// SocketPath then fails.
std::string PipeFolder() {
  std::string folder;
  if (const char* dir = std::getenv("MORVANE_PIPEDIR"); dir && *dir) {
    folder = dir;
  } else if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    folder = std::string(runtime) + "/morvane-pipes";
  } else {
    folder = GetWindowsDirectory() + "/pipes";
  }
  return MakePrivateFolder(folder) ? folder : std::string();
}

HANDLE CreateNamedPipe(const char* name, DWORD, DWORD, DWORD maxInstances, DWORD, DWORD, DWORD, SECURITY_ATTRIBUTES*) {
  std::string key;
  if (ParseName(name, &key) != NameKind::Local) return FailHandle(ERROR_INVALID_NAME);
  if (maxInstances < 1 || maxInstances > PIPE_UNLIMITED_INSTANCES) return FailHandle(ERROR_PIPE_INVALID_PARAMETER);
  PipeState& s = ThePipeState();
  // Held across StartHost too, so two threads creating the same name get one host with two
  // instances.
  std::lock_guard<std::mutex> hold(s.lock);
  Host* host = nullptr;
  if (auto found = s.hosts.find(key); found != s.hosts.end()) {
    host = found->second;
    // With a limit of 2 from the first call, a third creation fails here until one of the handles
    // is closed.
    if (host->instances.size() >= host->maxInstances) return FailHandle(ERROR_PIPE_BUSY);
  } else {
    host = StartHost(key, maxInstances);
    if (!host) return INVALID_HANDLE_VALUE;
    s.hosts[key] = host;
  }
  // The new instance is Idle. Until ConnectNamedPipe is called on it, a client that asks to open
  // is told that all are busy.
  auto* instance = new Instance;
  instance->host = host;
  host->instances.push_back(instance);
  auto* object = new PipeObject;
  object->instance = instance;
  s.handles.insert(object);
  return object;
}

BOOL ConnectNamedPipe(HANDLE pipe, OVERLAPPED* overlapped) {
  PipeState& s = ThePipeState();
  std::unique_lock<std::mutex> hold(s.lock);
  PipeObject* p = Find(s, pipe);
  if (!p || !p->instance) return Fail(ERROR_PIPE_INVALID_HANDLE);
  Instance* instance = p->instance;
  if (instance->state == Instance::State::Connected) return Fail(ERROR_PIPE_CONNECTED);
  instance->state = Instance::State::Listening;
  // Lets Serve run its check for waiting clients again; it gets the lock once this function waits
  // or returns.
  Wake(instance->host);
  if (overlapped) {
    overlapped->Internal = kPending;
    overlapped->InternalHigh = 0;
    if (overlapped->hEvent) ResetEvent(overlapped->hEvent);
    instance->pendingConnect = overlapped;
    // A return of 0 with ERROR_IO_PENDING is the normal outcome here. The lock is held from the
    // change of state on, so Admit cannot run before pendingConnect is set.
    return Fail(ERROR_IO_PENDING);
  }
  instance->pendingConnect = nullptr;
  // (A handle closed meanwhile has taken its instance with it.)
  s.connected.wait(hold, [&] { return !Find(s, pipe) || instance->state != Instance::State::Listening; });
  // The handle is looked up first because CloseHandle deletes the instance with it. An instance
  // that is Idle again was disconnected during the wait.
  if (!Find(s, pipe) || instance->state != Instance::State::Connected) return Fail(ERROR_PIPE_NOT_CONNECTED);
  return 1;
}

BOOL DisconnectNamedPipe(HANDLE pipe) {
  PipeState& s = ThePipeState();
  std::lock_guard<std::mutex> hold(s.lock);
  PipeObject* p = Find(s, pipe);
  if (!p || !p->instance) return Fail(ERROR_PIPE_INVALID_HANDLE);
  Instance* instance = p->instance;
  // shutdown ends a recv that another thread has blocked on this socket, which close alone would
  // not do.
  if (instance->fd >= 0) ::shutdown(instance->fd, SHUT_RDWR);
  CloseFd(instance->fd);
  instance->state = Instance::State::Idle;
  instance->pendingConnect = nullptr;
  s.connected.notify_all();
  return 1;
}

HANDLE CreateFile(const char* name, DWORD, DWORD, SECURITY_ATTRIBUTES*, DWORD creation, DWORD, HANDLE) {
  if (creation != OPEN_EXISTING) return FailHandle(ERROR_PIPE_INVALID_PARAMETER);
  const int fd = ConnectTo(name);
  if (fd < 0) return INVALID_HANDLE_VALUE;
  // The exchange runs without the lock: the server may be in this same process, and its thread
  // needs the lock to answer.
  const int answer = SendByte(fd, kOpen) ? ReadByte(fd, -1) : 0;
  if (answer != kYes) {
    ::close(fd);
    return FailHandle(answer == kBusy ? ERROR_PIPE_BUSY : ERROR_PIPE_FILE_NOT_FOUND);
  }
  PipeState& s = ThePipeState();
  std::lock_guard<std::mutex> hold(s.lock);
  auto* object = new PipeObject;
  object->fd = fd;
  s.handles.insert(object);
  return object;
}

BOOL WaitNamedPipe(const char* name, DWORD timeout) {
  const int fd = ConnectTo(name);
  if (fd < 0) return 0;
  // poll takes an int, in which a timeout such as 0x80000000 would be negative and mean no limit,
  // so longer times are cut to 0x7FFFFFFF milliseconds.
  const int wait = (timeout == NMPWAIT_WAIT_FOREVER || timeout == NMPWAIT_USE_DEFAULT_WAIT)
                       ? -1
                       : static_cast<int>(std::min<DWORD>(timeout, 0x7FFFFFFF));
  // A name that nobody serves has already failed in ConnectTo, without waiting. Otherwise the
  // server stays silent until an instance listens, and ReadByte measures the time.
  const int answer = SendByte(fd, kWait) ? ReadByte(fd, wait) : 0;
  ::close(fd);
  if (answer == kYes) return 1;
  return Fail(answer == -1 ? ERROR_SEM_TIMEOUT : ERROR_PIPE_FILE_NOT_FOUND);
}

BOOL ReadFile(HANDLE pipe, void* buffer, DWORD length, DWORD* done, OVERLAPPED* overlapped) {
  if (done) *done = 0;
  const int fd = IoFd(ThePipeState(), pipe);
  if (fd < 0) return 0;
  // A recv of length 0 returns 0, which further down would be taken for the end of the connection.
  if (length == 0) {
    Complete(overlapped, 0);
    return 1;
  }
  ssize_t n;
  do {
    n = ::recv(fd, buffer, length, 0);
  } while (n < 0 && errno == EINTR);
  // 0 is the other side closing, a negative value an error; both are reported as a broken pipe. A
  // positive n may be less than length, since the socket is a byte stream.
  if (n <= 0) return Fail(ERROR_BROKEN_PIPE);
  if (done) *done = static_cast<DWORD>(n);
  Complete(overlapped, static_cast<DWORD>(n));
  return 1;
}

BOOL WriteFile(HANDLE pipe, const void* buffer, DWORD length, DWORD* done, OVERLAPPED* overlapped) {
  if (done) *done = 0;
  const int fd = IoFd(ThePipeState(), pipe);
  if (fd < 0) return 0;
  DWORD sent = 0;
  // send may take a part of the data: of 10 bytes it may accept 6, and the next turn sends the 4
  // from offset 6.
  while (sent < length) {
    const ssize_t n = ::send(fd, static_cast<const char*>(buffer) + sent, length - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return Fail(errno == EPIPE ? ERROR_NO_DATA : ERROR_BROKEN_PIPE);
    sent += static_cast<DWORD>(n);
  }
  if (done) *done = sent;
  Complete(overlapped, sent);
  return 1;
}

BOOL GetOverlappedResult(HANDLE pipe, OVERLAPPED* overlapped, DWORD* done, BOOL wait) {
  PipeState& s = ThePipeState();
  std::unique_lock<std::mutex> hold(s.lock);
  if (!overlapped || !Find(s, pipe)) return Fail(ERROR_PIPE_INVALID_HANDLE);
  // Only ConnectNamedPipe stores kPending, so for a read or write the result is there already.
  if (overlapped->Internal == kPending) {
    if (!wait) return Fail(ERROR_IO_INCOMPLETE);
    s.connected.wait(hold, [&] { return overlapped->Internal != kPending || !Find(s, pipe); });
    // Still pending after the wait means that the handle was closed before a client came.
    if (overlapped->Internal == kPending) return Fail(ERROR_BROKEN_PIPE);
  }
  if (done) *done = static_cast<DWORD>(overlapped->InternalHigh);
  return 1;
}

BOOL CloseHandle(HANDLE pipe) {
  PipeState& s = ThePipeState();
  Host* ended = nullptr;
  {
    std::lock_guard<std::mutex> hold(s.lock);
    PipeObject* p = Find(s, pipe);
    if (!p) return Fail(ERROR_PIPE_INVALID_HANDLE);
    // Out of the set first, so the waiters woken below find the handle gone and return without
    // touching the deleted objects.
    s.handles.erase(p);
    if (Instance* instance = p->instance) {
      CloseFd(instance->fd);
      Host* host = instance->host;
      host->instances.erase(std::find(host->instances.begin(), host->instances.end(), instance));
      delete instance;
      if (host->instances.empty()) {
        // Leaving the table under the lock keeps CreateNamedPipe from adding an instance to a host
        // that is about to be deleted.
        s.hosts.erase(host->key);
        ended = host;
      }
    } else {
      CloseFd(p->fd);
    }
    delete p;
    s.connected.notify_all();
  }
  // StopHost takes the lock itself and joins a thread that needs it, so it has to run after the
  // block above has released it.
  if (ended) StopHost(ended);
  return 1;
}

}  // namespace win32pipe
