/*
 * Gives WinSock-style socket calls on top of the POSIX ones. Each wrapper translates its
 * constants, makes the native call and, on failure, turns errno into a WinSock code that
 * WSAGetLastError returns to the same thread. Transfers, connect, accept and select repeat a call
 * that a signal interrupted, so callers of those do not see WSAEINTR. Socket sets are plain arrays
 * of handles, which select turns into a poll list and then cuts down to the ready ones.
 */
#include "platform/win32/winsock.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace winsock {

namespace {

// Successful calls leave the old value in place, so it tells something only after a call has
// reported failure.
thread_local int t_lastError = 0;

// Records the failure of the call that set errno; gives SOCKET_ERROR.
int Fail() {
  // errno has to be read before any other library call can change it, so wrappers come here
  // straight after the failed call.
  t_lastError = ErrorFromErrno(errno);
  return SOCKET_ERROR;
}

// Results of zero or more pass through unchanged, so the same helper serves calls that give 0 and
// calls that give a byte count.
int Result(int result) { return result < 0 ? Fail() : result; }

// The platform's level and option for WinSock's; false for one that has
// no counterpart.
bool NativeOption(int level, int option, int* nativeLevel, int* nativeOption) {
  // Options outside these three are refused instead of being passed on by number, as the numbers
  // differ between the platforms. On false the outputs may be partly written, and both callers
  // ignore them.
  if (level == WS_SOL_SOCKET) {
    *nativeLevel = SOL_SOCKET;
    switch (option) {
      case WS_SO_BROADCAST:
        *nativeOption = SO_BROADCAST;
        return true;
      case WS_SO_REUSEADDR:
        *nativeOption = SO_REUSEADDR;
        return true;
      default:
        return false;
    }
  }
  if (level == WS_IPPROTO_TCP && option == WS_TCP_NODELAY) {
    *nativeLevel = IPPROTO_TCP;
    *nativeOption = TCP_NODELAY;
    return true;
  }
  return false;
}

// Only the flags that both sides share (out-of-band, peek, don't route).
int NativeFlags(int flags) { return (flags & (MSG_OOB | MSG_PEEK | MSG_DONTROUTE)) | MSG_NOSIGNAL; }

}  // namespace

int ErrorFromErrno(int error) {
  // A table can list EAGAIN and EWOULDBLOCK side by side although Linux gives them the same
  // number, which a switch would reject as a duplicate case. Several errors share one code: EPIPE,
  // for example, is reported as WSAECONNRESET, like ECONNRESET.
  static const struct {
    int error;
    int winsock;
  } kMap[] = {
      {EINTR, WSAEINTR},
      {EBADF, WSAEBADF},
      {EACCES, WSAEACCES},
      {EPERM, WSAEACCES},
      {EFAULT, WSAEFAULT},
      {EINVAL, WSAEINVAL},
      {EMFILE, WSAEMFILE},
      {ENFILE, WSAEMFILE},
      {EWOULDBLOCK, WSAEWOULDBLOCK},
      {EAGAIN, WSAEWOULDBLOCK},
      {EINPROGRESS, WSAEINPROGRESS},
      {EALREADY, WSAEALREADY},
      {ENOTSOCK, WSAENOTSOCK},
      {EDESTADDRREQ, WSAEDESTADDRREQ},
      {EMSGSIZE, WSAEMSGSIZE},
      {EPROTOTYPE, WSAEPROTOTYPE},
      {ENOPROTOOPT, WSAENOPROTOOPT},
      {EPROTONOSUPPORT, WSAEPROTONOSUPPORT},
      {ESOCKTNOSUPPORT, WSAESOCKTNOSUPPORT},
      {EOPNOTSUPP, WSAEOPNOTSUPP},
      {EPFNOSUPPORT, WSAEPFNOSUPPORT},
      {EAFNOSUPPORT, WSAEAFNOSUPPORT},
      {EADDRINUSE, WSAEADDRINUSE},
      {EADDRNOTAVAIL, WSAEADDRNOTAVAIL},
      {ENETDOWN, WSAENETDOWN},
      {ENETUNREACH, WSAENETUNREACH},
      {ENETRESET, WSAENETRESET},
      {ECONNABORTED, WSAECONNABORTED},
      {ECONNRESET, WSAECONNRESET},
      {EPIPE, WSAECONNRESET},
      {ENOBUFS, WSAENOBUFS},
      {ENOMEM, WSAENOBUFS},
      {EISCONN, WSAEISCONN},
      {ENOTCONN, WSAENOTCONN},
      {ESHUTDOWN, WSAESHUTDOWN},
      {ETOOMANYREFS, WSAETOOMANYREFS},
      {ETIMEDOUT, WSAETIMEDOUT},
      {ECONNREFUSED, WSAECONNREFUSED},
      {ELOOP, WSAELOOP},
      {ENAMETOOLONG, WSAENAMETOOLONG},
      {EHOSTDOWN, WSAEHOSTDOWN},
      {EHOSTUNREACH, WSAEHOSTUNREACH},
  };
  for (const auto& m : kMap)
    if (m.error == error) return m.winsock;
  return WSASYSCALLFAILURE;
}

int WSAGetLastError() { return t_lastError; }

void WSASetLastError(int error) { t_lastError = error; }

SOCKET socket(int family, int type, int protocol) {
  if (family != WS_AF_INET || (type != WS_SOCK_STREAM && type != WS_SOCK_DGRAM)) {
    t_lastError = family != WS_AF_INET ? WSAEAFNOSUPPORT : WSAESOCKTNOSUPPORT;
    return INVALID_SOCKET;
  }
  // SOCK_CLOEXEC keeps the descriptor from leaking into programs that the process starts; accept
  // does the same for its sockets.
  const int s = ::socket(AF_INET, (type == WS_SOCK_STREAM ? SOCK_STREAM : SOCK_DGRAM) | SOCK_CLOEXEC, protocol);
  return s < 0 ? Fail() : s;
}

// Not repeated on EINTR, unlike the transfers: Linux has already released the descriptor by then,
// and a second close could hit one that another thread has just opened.
int closesocket(SOCKET s) { return ::close(s) < 0 ? Fail() : 0; }

int bind(SOCKET s, const sockaddr* address, int length) {
  return Result(::bind(s, address, static_cast<socklen_t>(length)));
}

int connect(SOCKET s, const sockaddr* address, int length) {
  int result;
  do {
    result = ::connect(s, address, static_cast<socklen_t>(length));
  } while (result < 0 && errno == EINTR);
  return Result(result);
}

int listen(SOCKET s, int backlog) { return Result(::listen(s, backlog)); }

SOCKET accept(SOCKET s, sockaddr* address, int* length) {
  // `length` is the size of the address buffer on entry and the address's size on return. When it
  // is null the native call gets a null length too, and nothing is written back.
  socklen_t n = length ? static_cast<socklen_t>(*length) : 0;
  int result;
  do {
    result = ::accept4(s, address, length ? &n : nullptr, SOCK_CLOEXEC);
  } while (result < 0 && errno == EINTR);
  if (result < 0) return Fail();
  if (length) *length = static_cast<int>(n);
  return result;
}

int send(SOCKET s, const char* buffer, int length, int flags) {
  // A negative length would become a huge size_t in the cast below. The check also means that the
  // count sent, at most `length`, fits the int result.
  if (length < 0) {
    t_lastError = WSAEINVAL;
    return SOCKET_ERROR;
  }
  ssize_t result;
  do {
    result = ::send(s, buffer, static_cast<size_t>(length), NativeFlags(flags));
  } while (result < 0 && errno == EINTR);
  return Result(static_cast<int>(result));
}

int recv(SOCKET s, char* buffer, int length, int flags) {
  if (length < 0) {
    t_lastError = WSAEINVAL;
    return SOCKET_ERROR;
  }
  ssize_t result;
  do {
    // MSG_NOSIGNAL concerns sending only, so it is taken out again here. For sends it makes a
    // broken connection return EPIPE instead of raising SIGPIPE, which would by default end the
    // process.
    result = ::recv(s, buffer, static_cast<size_t>(length), NativeFlags(flags) & ~MSG_NOSIGNAL);
  } while (result < 0 && errno == EINTR);
  return Result(static_cast<int>(result));
}

int sendto(SOCKET s, const char* buffer, int length, int flags, const sockaddr* to, int toLength) {
  if (length < 0) {
    t_lastError = WSAEINVAL;
    return SOCKET_ERROR;
  }
  ssize_t result;
  do {
    result = ::sendto(s, buffer, static_cast<size_t>(length), NativeFlags(flags), to, static_cast<socklen_t>(toLength));
  } while (result < 0 && errno == EINTR);
  return Result(static_cast<int>(result));
}

int recvfrom(SOCKET s, char* buffer, int length, int flags, sockaddr* from, int* fromLength) {
  if (length < 0) {
    t_lastError = WSAEINVAL;
    return SOCKET_ERROR;
  }
  socklen_t n = fromLength ? static_cast<socklen_t>(*fromLength) : 0;
  ssize_t result;
  do {
    result = ::recvfrom(s, buffer, static_cast<size_t>(length), NativeFlags(flags) & ~MSG_NOSIGNAL, from,
                        fromLength ? &n : nullptr);
  } while (result < 0 && errno == EINTR);
  if (result < 0) return Fail();
  if (fromLength) *fromLength = static_cast<int>(n);
  return static_cast<int>(result);
}

int setsockopt(SOCKET s, int level, int option, const char* value, int length) {
  int nativeLevel = 0, nativeOption = 0;
  if (!NativeOption(level, option, &nativeLevel, &nativeOption)) {
    t_lastError = WSAENOPROTOOPT;
    return SOCKET_ERROR;
  }
  // Only the level and option are translated; the value's bytes go to the platform as they are.
  return Result(::setsockopt(s, nativeLevel, nativeOption, value, static_cast<socklen_t>(length)));
}

int getsockopt(SOCKET s, int level, int option, char* value, int* length) {
  int nativeLevel = 0, nativeOption = 0;
  if (!NativeOption(level, option, &nativeLevel, &nativeOption)) {
    t_lastError = WSAENOPROTOOPT;
    return SOCKET_ERROR;
  }
  // `length` must not be null here, unlike in accept and recvfrom. It keeps its old value when the
  // call fails.
  socklen_t n = static_cast<socklen_t>(*length);
  if (::getsockopt(s, nativeLevel, nativeOption, value, &n) < 0) return Fail();
  *length = static_cast<int>(n);
  return 0;
}

int ioctlsocket(SOCKET s, long command, unsigned long* argument) {
  if (command != WS_FIONBIO || !argument) {
    t_lastError = WSAEINVAL;
    return SOCKET_ERROR;
  }
  // The native request reads an int while the caller's argument is an unsigned long, so it is
  // reduced to 0 or 1 first; any nonzero value turns non-blocking mode on.
  int on = *argument ? 1 : 0;
  return Result(::ioctl(s, FIONBIO, &on));
}

unsigned long inet_addr(const char* text) { return text ? ::inet_addr(text) : INADDR_NONE; }

void FdZero(fd_set* set) { set->fd_count = 0; }

void FdSet(SOCKET s, fd_set* set) {
  // A duplicate or a socket beyond the array's capacity is ignored without an error; FdIsSet tells
  // afterwards whether the socket is in the set.
  if (FdIsSet(s, set) || set->fd_count >= FD_SETSIZE_WS) return;
  set->fd_array[set->fd_count++] = s;
}

bool FdIsSet(SOCKET s, const fd_set* set) {
  for (unsigned int i = 0; i < set->fd_count; ++i)
    if (set->fd_array[i] == s) return true;
  return false;
}

// The sets are laid end to end in one poll list: reading {5, 7} and writing {5} gives the entries
// 5, 7, 5. The result adds up the sets, so socket 5 counts twice when it is ready for both. When
// the time runs out, the sets come back empty and the result is 0.
int select(int, fd_set* readSet, fd_set* writeSet, fd_set* exceptSet, const timeval* timeout) {
  fd_set* sets[3] = {readSet, writeSet, exceptSet};
  const short events[3] = {POLLIN, POLLOUT, POLLPRI};
  std::vector<pollfd> polled;
  for (int k = 0; k < 3; ++k)
    if (sets[k])
      for (unsigned int i = 0; i < sets[k]->fd_count; ++i) polled.push_back({sets[k]->fd_array[i], events[k], 0});
  if (polled.empty()) {
    t_lastError = WSAEINVAL;
    return SOCKET_ERROR;
  }
  // poll takes milliseconds: 1 s and 500000 µs give 1500. A null timeout becomes -1, which waits
  // without limit.
  const int wait = timeout ? static_cast<int>(timeout->tv_sec * 1000 + timeout->tv_usec / 1000) : -1;
  int result;
  do {
    result = ::poll(polled.data(), polled.size(), wait);
  } while (result < 0 && errno == EINTR);
  if (result < 0) return Fail();
  // Keep in each set the sockets that are ready for it (a closed or failed
  // socket counts as readable, as a read then tells what happened).
  int ready = 0;
  // `at` runs on across the sets and has to follow the order in which the list was filled,
  // skipping null sets in the same way; otherwise results would be read for the wrong socket.
  std::size_t at = 0;
  for (int k = 0; k < 3; ++k) {
    if (!sets[k]) continue;
    fd_set kept;
    for (unsigned int i = 0; i < sets[k]->fd_count; ++i, ++at) {
      const short got = polled[at].revents;
      const bool isReady = (got & events[k]) || (k == 0 && (got & (POLLHUP | POLLERR)));
      if (isReady) kept.fd_array[kept.fd_count++] = sets[k]->fd_array[i];
    }
    ready += static_cast<int>(kept.fd_count);
    *sets[k] = kept;
  }
  return ready;
}

}  // namespace winsock
