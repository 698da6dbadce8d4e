/*
 * Keeps a second start of the program from running beside the first. Claim takes a file lock
 * without waiting; the winner then listens on a local socket, and the loser sends a word to that
 * socket through AskFirstToFront and terminates. The message loop calls Poll when a request
 * arrives, and Poll brings the main form forward. Release undoes both, and Folder must stay
 * unchanged from Claim to Release because the paths are worked out from it each time.
 */
#include "program/shell/instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/vcl/forms.h"
#include "platform/vcl/streaming.h"
#include "platform/win32/win32.h"

namespace {

// Its size counts the closing zero: 6 bytes, of which 5 are sent and compared.
constexpr char kActivate[] = "front";

bool FillAddress(const std::string& path, sockaddr_un& addr) {
  std::memset(&addr, 0, sizeof addr);
  addr.sun_family = AF_UNIX;
  // Strictly shorter, to leave room for the closing zero: on Linux, where the field has 108 bytes,
  // 107 characters is the longest path.
  if (path.size() >= sizeof addr.sun_path) return false;
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  return true;
}

std::string FolderOr(const std::string& folder) {
  std::string f = folder.empty() ? GetProgramDirectory() : folder;
  if (!f.empty() && f.back() != '/') f += '/';
  return f;
}

}  // namespace

TLMDOneInstance::TLMDOneInstance(TComponent* owner) : TComponent(owner) {}

TLMDOneInstance::~TLMDOneInstance() { Release(); }

std::string TLMDOneInstance::LockPath() const { return FolderOr(Folder) + "morvane2001.lock"; }
std::string TLMDOneInstance::SocketPath() const { return FolderOr(Folder) + "morvane2001.sock"; }

void TLMDOneInstance::Loaded() {
  TComponent::Loaded();
  if (Enabled && Mode == 0) Claim();
}

bool TLMDOneInstance::Claim() {
  if (Owned()) return true;
  const std::string lockPath = LockPath();
  // The lock lasts as long as this descriptor is open. Close-on-exec keeps a program started from
  // here from inheriting it and holding the lock on.
  const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return true;  // no lock to be had: the program runs on alone
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    // The answer is not looked at: this start ends whether or not the first one could be reached.
    AskFirstToFront(Folder);
    Application->Terminate();
    return false;
  }
  lock_fd_ = fd;
  // The lock is ours: a socket left by an instance that ended is stale.
  const std::string sockPath = SocketPath();
  ::unlink(sockPath.c_str());
  sockaddr_un addr;
  // Without a socket the lock still holds; later starts end as before, but cannot bring this one
  // forward.
  if (FillAddress(sockPath, addr)) {
    // Non-blocking, so that the accept loop in Poll ends when no request is waiting.
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (s >= 0 && ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && ::listen(s, 4) == 0) {
      ::chmod(sockPath.c_str(), 0600);
      listen_fd_ = s;
    } else if (s >= 0) {
      ::close(s);
    }
  }
  // A later start's request wakes the message loop, which answers it.
  if (listen_fd_ >= 0)
    win32msg::WatchReadable(listen_fd_, [this] {
      Poll();
      return true;
    });
  return true;
}

bool TLMDOneInstance::Poll() {
  if (listen_fd_ < 0) return false;
  bool any = false;
  for (;;) {
    const int c = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (c < 0) break;
    // A request is the word "front"; anything else is ignored.
    char buf[sizeof kActivate] = {};
    // 200,000 microseconds: a caller that connects and sends nothing holds up the message loop for
    // 0.2 seconds at most.
    timeval tv{0, 200000};
    ::setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    const ssize_t n = ::recv(c, buf, sizeof buf - 1, 0);
    ::close(c);
    if (n == static_cast<ssize_t>(sizeof kActivate - 1) && std::memcmp(buf, kActivate, n) == 0) {
      ++activations_;
      any = true;
      Application->Restore();
      Application->BringToFront();
      if (TCustomForm* main = Application->MainForm()) main->SetFocus();
    }
  }
  return any;
}

bool TLMDOneInstance::AskFirstToFront(const std::string& folder) {
  sockaddr_un addr;
  if (!FillAddress(FolderOr(folder) + "morvane2001.sock", addr)) return false;
  const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (s < 0) return false;
  bool sent = false;
  if (::connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0)
    sent = ::send(s, kActivate, sizeof kActivate - 1, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof kActivate - 1);
  ::close(s);
  return sent;
}

// The socket goes before the lock. In the other order a new start could take the lock and bind its
// own socket, which would then be unlinked here.
void TLMDOneInstance::Release() {
  if (listen_fd_ >= 0) {
    win32msg::StopWatching(listen_fd_);
    ::close(listen_fd_);
    listen_fd_ = -1;
    ::unlink(SocketPath().c_str());
  }
  if (lock_fd_ >= 0) {
    ::close(lock_fd_);  // releases the lock
    lock_fd_ = -1;
  }
}
