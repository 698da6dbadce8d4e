/*
 * Wraps IPv4 sockets over the Winsock calls, with addresses parsed from text. Apart from creating
 * and accepting a socket, which throw on failure, operations report errors through errFilter(): it
 * records the error, then throws CQOSocketError or returns the negative result, as m_throwOnError
 * says. Assigned copies share one socket through SocketOwner. CQOInetAddress keeps a prefix length
 * beside the address, from which it tells broadcast addresses, and UDP sends can set the broadcast
 * option by that. Timed receives try once without blocking, wait in select(), and try again.
 */
#include "security/system/qosocket.h"

#include <arpa/inet.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/win32/winsock.h"

// The socket of one or more socket objects, closed once, by the last.
class qosystem_detail::SocketOwner {
 public:
  explicit SocketOwner(int socket) : m_socket(socket) {}
  ~SocketOwner() {
    if (m_socket != winsock::INVALID_SOCKET) winsock::closesocket(m_socket);
  }
  SocketOwner(const SocketOwner&) = delete;
  SocketOwner& operator=(const SocketOwner&) = delete;

 private:
  int m_socket;
};

// ---- CQOSocketError ------------------------------------------------------

CQOSocketError::CQOSocketError(const char* file, int line, const char* call)
    : CQOSocketError(file, line, call, getGlobalErrNo()) {}

CQOSocketError::CQOSocketError(const char* file, int line, const char* call, errno_t error)
    : m_file(file), m_call(call), m_line(line), m_errno(error) {}

CQOSocketError::operator JString() const {
  char text[16];
  std::snprintf(text, sizeof text, "%d", m_errno);
  return JString(text);
}

// The shift is the same for each error: 10035 gives 7459.
short CQOSocketError::getQoErrorCode() const { return static_cast<short>(m_errno - 2576); }

CQOSocketError::errno_t CQOSocketError::getGlobalErrNo() { return winsock::WSAGetLastError(); }

// ---- CQOInetAddress ------------------------------------------------------

namespace {

// Also what inet_addr() returns for text it cannot convert, so the address constructor uses it as
// its failure mark.
constexpr std::uint32_t kAllOnes = 0xFFFFFFFFu;

std::uint32_t HostAddress(const sockaddr_in& a) { return ntohl(a.sin_addr.s_addr); }

// The mask of a prefix length of 0 to 32, in host order.
std::uint32_t MaskOf(int prefix) {
  // A prefix of 0 has to be caught here, as shifting a 32-bit value by 32 is undefined. For 24 the
  // shift by 8 gives 0xFFFFFF00.
  if (prefix <= 0 || prefix > 32) return 0;
  return kAllOnes << (32 - prefix);
}

}  // namespace

CQOInetAddress::CQOInetAddress(const char* text) : m_address{}, m_prefix(0) {
  m_address.sin_family = winsock::WS_AF_INET;
  char copy[128] = {};
  if (text) std::strncpy(copy, text, sizeof copy - 1);

  if (char* colon = std::strchr(copy, ':')) {
    *colon = '\0';
    m_address.sin_port = htons(static_cast<unsigned short>(std::strtoul(colon + 1, nullptr, 10)));
  }
  bool prefixGiven = false;
  long prefix = 0;
  std::uint32_t address = 0;
  if (char* slash = std::strchr(copy, '/')) {
    *slash = '\0';
    prefixGiven = true;
    prefix = std::strtol(slash + 1, nullptr, 10);
    unsigned int part[4] = {};
    std::sscanf(copy, "%u.%u.%u.%u", &part[0], &part[1], &part[2], &part[3]);
    // Parts that the text lacks stay 0, so 10/8 reads as 10.0.0.0. Only the low 8 bits of each
    // part count.
    address = (part[0] & 0xFF) << 24 | (part[1] & 0xFF) << 16 | (part[2] & 0xFF) << 8 | (part[3] & 0xFF);
    if (prefix < 0 || prefix > 32) address = kAllOnes;  // as a text that cannot be converted
  } else {
    address = ntohl(static_cast<std::uint32_t>(winsock::inet_addr(copy)));
  }
  m_address.sin_addr.s_addr = htonl(address);
  if (address == kAllOnes) {
    m_prefix = 0;
    return;
  }
  if (!prefixGiven) {
    if ((address & 0x80000000u) == 0)
      m_prefix = 8;
    else if ((address & 0xC0000000u) == 0x80000000u)
      m_prefix = 16;
    else if ((address & 0xE0000000u) == 0xC0000000u)
      m_prefix = 24;
    else
      m_prefix = 4;
    return;
  }
  m_prefix = static_cast<int>(prefix);
  m_address.sin_addr.s_addr = htonl(address | ~MaskOf(m_prefix));
}

CQOInetAddress::operator const sockaddr*() const { return reinterpret_cast<const sockaddr*>(&m_address); }

CQOInetAddress::operator sockaddr*() { return reinterpret_cast<sockaddr*>(&m_address); }

int CQOInetAddress::size() const { return static_cast<int>(sizeof m_address); }

unsigned long CQOInetAddress::getsubnetmask() const { return MaskOf(m_prefix); }

bool CQOInetAddress::isbroadcast() const {
  const auto mask = static_cast<std::uint32_t>(getsubnetmask());
  return (HostAddress(m_address) | mask) == kAllOnes;
}

unsigned short CQOInetAddress::port() const { return ntohs(m_address.sin_port); }

CQOInetAddress::operator JString() const {
  const std::uint32_t a = HostAddress(m_address);
  char text[64];
  std::snprintf(text, sizeof text, "%u.%u.%u.%u/%d:%d%s", a >> 24, (a >> 16) & 0xFF, (a >> 8) & 0xFF, a & 0xFF,
                m_prefix, static_cast<int>(port()), isbroadcast() ? "[BCAST]" : "");
  return JString(text);
}

// ---- CQOInetSocket -------------------------------------------------------

CQOInetSocket::CQOInetSocket(int type)
    : m_socket(winsock::socket(winsock::WS_AF_INET, type, 0)), m_throwOnError(1), m_errNo(0), m_address("0.0.0.0") {
  if (m_socket == winsock::INVALID_SOCKET) throw CQOSocketError(__FILE_NAME__, __LINE__, "socket");
  m_owner = std::make_shared<qosystem_detail::SocketOwner>(m_socket);
}

// Takes the listener's next connection and stores the peer's address. The signature also makes
// this a copy constructor: initialising a socket from a non-const one accepts a connection,
// whereas operator= shares the socket.
CQOInetSocket::CQOInetSocket(CQOInetSocket& listener) : m_throwOnError(1), m_errNo(0), m_address("0.0.0.0") {
  int length = m_address.size();
  m_socket = winsock::accept(listener.m_socket, m_address, &length);
  if (m_socket == winsock::INVALID_SOCKET) throw CQOSocketError(__FILE_NAME__, __LINE__, "accept");
  m_owner = std::make_shared<qosystem_detail::SocketOwner>(m_socket);
}

CQOInetSocket& CQOInetSocket::operator=(const CQOInetSocket& other) {
  m_socket = other.m_socket;
  m_throwOnError = other.m_throwOnError;
  m_errNo = other.m_errNo;
  m_address = other.m_address;
  // Lets go of the former owner, which closes the former socket if no other object holds it.
  m_owner = other.m_owner;
  return *this;
}

CQOInetSocket::~CQOInetSocket() = default;

int CQOInetSocket::bind(const CQOInetAddress& address) {
  return errFilter("bind", winsock::bind(m_socket, address, address.size()));
}

int CQOInetSocket::connect(const CQOInetAddress& address) {
  m_address = address;
  return errFilter("connect", winsock::connect(m_socket, m_address, m_address.size()));
}

int CQOInetSocket::send(const char* buffer, int length, int flags) {
  return errFilter("send", winsock::send(m_socket, buffer, length, flags));
}

int CQOInetSocket::recv(char* buffer, int length, int flags) {
  return errFilter("recv", winsock::recv(m_socket, buffer, length, flags));
}

// Calls receive a second time if the first try would have blocked, so receive must be repeatable.
// On a timeout it returns -1 without throwing, even with m_throwOnError set, and getErrNo() gives
// WSAEWOULDBLOCK.
template <typename Receive>
int CQOInetSocket::recvWithTimeout(const char* call, unsigned long milliseconds, Receive receive) {
  timeval wait{};
  // 2500 ms become 2 seconds and 500000 microseconds.
  wait.tv_sec = static_cast<long>(milliseconds / 1000);
  wait.tv_usec = static_cast<long>((milliseconds % 1000) * 1000);
  winsock::fd_set readable;
  winsock::FdSet(m_socket, &readable);

  struct Blocking {
    CQOInetSocket* socket;
    ~Blocking() {
      try {
        socket->setnonblocking(false);
      } catch (const CQOSocketError&) {
        // the call's own outcome is what the caller learns
      }
    }
  };
  setnonblocking(true);
  // Made only after the switch above, it puts the socket into blocking mode on each way out,
  // whatever mode it had before the call.
  const Blocking restore{this};
  const int result = receive();
  if (result >= 0) return result;
  setErrNo();
  if (getErrNo() != winsock::WSAEWOULDBLOCK) return errFilter(call, result);
  if (errFilter("select", winsock::select(0, &readable, nullptr, nullptr, &wait)) == 0) return -1;
  // The socket is still non-blocking, so if the data is gone by now this fails instead of waiting
  // past the time limit.
  return errFilter(call, receive());
}

int CQOInetSocket::recv(char* buffer, int length, int flags, unsigned long milliseconds) {
  return recvWithTimeout("recv", milliseconds, [&] { return winsock::recv(m_socket, buffer, length, flags); });
}

int CQOInetSocket::setsockopt(int level, int option, const char* value, int length) {
  return errFilter("setsockopt", winsock::setsockopt(m_socket, level, option, value, length));
}

// A result of 0 or more passes through and leaves the recorded error as it was, so getErrNo() may
// still show an older failure after a success.
int CQOInetSocket::errFilter(const char* call, int result) {
  if (result >= 0) return result;
  setErrNo();
  if (m_throwOnError) throw CQOSocketError(__FILE_NAME__, __LINE__, call, getErrNo());
  return result;
}

int CQOInetSocket::setnonblocking(bool on) {
  unsigned long argument = on ? 1 : 0;
  return errFilter("ioctl", winsock::ioctlsocket(m_socket, winsock::WS_FIONBIO, &argument));
}

CQOSocketError::errno_t CQOInetSocket::getErrNo() { return m_errNo; }

CQOSocketError::errno_t CQOInetSocket::setErrNo(CQOSocketError::errno_t error) { return m_errNo = error; }

CQOSocketError::errno_t CQOInetSocket::setErrNo() { return setErrNo(winsock::WSAGetLastError()); }

// ---- TCP -----------------------------------------------------------------

CQOTCPInetSocket::CQOTCPInetSocket() : CQOInetSocket(winsock::WS_SOCK_STREAM) {}

CQOTCPInetSocket::CQOTCPInetSocket(CQOInetSocket& listener) : CQOInetSocket(listener) {}

int CQOTCPInetSocket::setnodelay(bool on) {
  const int value = on ? 1 : 0;
  return setsockopt(winsock::WS_IPPROTO_TCP, winsock::WS_TCP_NODELAY, reinterpret_cast<const char*>(&value),
                    sizeof value);
}

int CQOTCPListenerInetSocket::listen(int backlog) { return errFilter("listen", winsock::listen(m_socket, backlog)); }

// The cast selects the base constructor that takes a CQOInetSocket, which is the accepting one.
CQOTCPAcceptedInetSocket::CQOTCPAcceptedInetSocket(CQOTCPListenerInetSocket& listener)
    : CQOTCPInetSocket(static_cast<CQOInetSocket&>(listener)) {}

// ---- UDP -----------------------------------------------------------------

CQOUDPInetSocket::CQOUDPInetSocket() : CQOInetSocket(winsock::WS_SOCK_DGRAM), m_autoBroadcast(0) {}

bool CQOUDPInetSocket::autobroadcast(bool on) {
  m_autoBroadcast = on ? 1 : 0;
  return m_autoBroadcast != 0;
}

bool CQOUDPInetSocket::autobroadcast() { return m_autoBroadcast != 0; }

int CQOUDPInetSocket::setbroadcast(bool on) {
  const int value = on ? 1 : 0;
  return setsockopt(winsock::WS_SOL_SOCKET, winsock::WS_SO_BROADCAST, reinterpret_cast<const char*>(&value),
                    sizeof value);
}

int CQOUDPInetSocket::sendto(const char* buffer, int length, int flags, const CQOInetAddress& target) {
  // Done for each datagram, so it overrides an earlier setbroadcast(): a send to an ordinary
  // address switches the option off again. Without the option the system refuses broadcast
  // targets.
  if (m_autoBroadcast) setbroadcast(target.isbroadcast());
  return errFilter("sendto", winsock::sendto(m_socket, buffer, length, flags, target, target.size()));
}

int CQOUDPInetSocket::recvfrom(char* buffer, int length, int flags, CQOInetAddress& source) {
  int size = source.size();
  return errFilter("recvfrom", winsock::recvfrom(m_socket, buffer, length, flags, source, &size));
}

int CQOUDPInetSocket::recvfrom(char* buffer, int length, int flags, CQOInetAddress& source,
                               unsigned long milliseconds) {
  return recvWithTimeout("recvfrom", milliseconds, [&] {
    // The call overwrites size, so it is set afresh for each of the two possible tries.
    int size = source.size();
    return winsock::recvfrom(m_socket, buffer, length, flags, source, &size);
  });
}
