// WinSock 1.1 over BSD sockets, IPv4.
//
// The calls keep WinSock's shape: SOCKET_ERROR (-1) on failure, with the
// WinSock error number (10000 + k) as the thread's last socket error, and
// WinSock's numbers for the socket-level options and the non-blocking switch.
// They live in the namespace winsock, since the BSD names are taken; the
// constants whose WinSock names are BSD macros carry the prefix WS_. Socket
// addresses are the platform's 16-byte IPv4 records (family 2, port and
// address in network order, 8 zero bytes), as on Windows. Sends never raise
// SIGPIPE: a send on a connection that the peer has closed fails with
// WSAECONNRESET.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>

#include "platform/win32/wintypes.h"

namespace winsock {

using SOCKET = int;
constexpr SOCKET INVALID_SOCKET = -1;
constexpr int SOCKET_ERROR = -1;

// Socket types and the address family have the same numbers on both sides.
constexpr int WS_AF_INET = 2;
constexpr int WS_SOCK_STREAM = 1;
constexpr int WS_SOCK_DGRAM = 2;

// Option levels and options as WinSock numbers them.
constexpr int WS_SOL_SOCKET = 0xFFFF;
constexpr int WS_SO_REUSEADDR = 0x0004;
constexpr int WS_SO_BROADCAST = 0x0020;
constexpr int WS_IPPROTO_TCP = 6;
constexpr int WS_TCP_NODELAY = 1;
// ioctlsocket: switch non-blocking mode (argument 1 or 0).
constexpr long WS_FIONBIO = static_cast<long>(0x8004667EL);

// WinSock error numbers.
constexpr int WSAEINTR = 10004;
constexpr int WSAEBADF = 10009;
constexpr int WSAEACCES = 10013;
constexpr int WSAEFAULT = 10014;
constexpr int WSAEINVAL = 10022;
constexpr int WSAEMFILE = 10024;
constexpr int WSAEWOULDBLOCK = 10035;
constexpr int WSAEINPROGRESS = 10036;
constexpr int WSAEALREADY = 10037;
constexpr int WSAENOTSOCK = 10038;
constexpr int WSAEDESTADDRREQ = 10039;
constexpr int WSAEMSGSIZE = 10040;
constexpr int WSAEPROTOTYPE = 10041;
constexpr int WSAENOPROTOOPT = 10042;
constexpr int WSAEPROTONOSUPPORT = 10043;
constexpr int WSAESOCKTNOSUPPORT = 10044;
constexpr int WSAEOPNOTSUPP = 10045;
constexpr int WSAEPFNOSUPPORT = 10046;
constexpr int WSAEAFNOSUPPORT = 10047;
constexpr int WSAEADDRINUSE = 10048;
constexpr int WSAEADDRNOTAVAIL = 10049;
constexpr int WSAENETDOWN = 10050;
constexpr int WSAENETUNREACH = 10051;
constexpr int WSAENETRESET = 10052;
constexpr int WSAECONNABORTED = 10053;
constexpr int WSAECONNRESET = 10054;
constexpr int WSAENOBUFS = 10055;
constexpr int WSAEISCONN = 10056;
constexpr int WSAENOTCONN = 10057;
constexpr int WSAESHUTDOWN = 10058;
constexpr int WSAETOOMANYREFS = 10059;
constexpr int WSAETIMEDOUT = 10060;
constexpr int WSAECONNREFUSED = 10061;
constexpr int WSAELOOP = 10062;
constexpr int WSAENAMETOOLONG = 10063;
constexpr int WSAEHOSTDOWN = 10064;
constexpr int WSAEHOSTUNREACH = 10065;
// A failure that has no WinSock number of its own.
constexpr int WSASYSCALLFAILURE = 10107;

// The WinSock number of a system error number (errno).
int ErrorFromErrno(int error);

// The calling thread's last socket error.
int WSAGetLastError();
void WSASetLastError(int error);

SOCKET socket(int family, int type, int protocol);
int closesocket(SOCKET s);
int bind(SOCKET s, const sockaddr* address, int length);
int connect(SOCKET s, const sockaddr* address, int length);
int listen(SOCKET s, int backlog);
// The peer's address goes into `address` (when not null).
SOCKET accept(SOCKET s, sockaddr* address, int* length);
int send(SOCKET s, const char* buffer, int length, int flags);
int recv(SOCKET s, char* buffer, int length, int flags);
int sendto(SOCKET s, const char* buffer, int length, int flags, const sockaddr* to, int toLength);
int recvfrom(SOCKET s, char* buffer, int length, int flags, sockaddr* from, int* fromLength);
int setsockopt(SOCKET s, int level, int option, const char* value, int length);
int getsockopt(SOCKET s, int level, int option, char* value, int* length);
int ioctlsocket(SOCKET s, long command, unsigned long* argument);
// The dotted text of an address, in network order; 0xFFFFFFFF (INADDR_NONE)
// when the text is not one.
unsigned long inet_addr(const char* text);

// WinSock's set of sockets: a count and the sockets themselves, so that any
// socket number fits.
constexpr unsigned int FD_SETSIZE_WS = 64;
struct fd_set {
  unsigned int fd_count = 0;
  SOCKET fd_array[FD_SETSIZE_WS] = {};
};
void FdZero(fd_set* set);
void FdSet(SOCKET s, fd_set* set);
bool FdIsSet(SOCKET s, const fd_set* set);

// Waits until a socket of the sets is ready or the time runs out (null: no
// limit); the sets keep their ready sockets. The number of ready sockets, 0
// when the time ran out. The first argument is ignored, as in WinSock.
int select(int ignored, fd_set* readSet, fd_set* writeSet, fd_set* exceptSet, const timeval* timeout);

}  // namespace winsock
