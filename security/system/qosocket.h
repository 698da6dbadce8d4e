// IPv4 sockets over WinSock: an address with port and prefix length that is
// written and read as text, TCP client, listener and accepted sockets, UDP
// with broadcast. Failures throw CQOSocketError by value.
#pragma once

#include <netinet/in.h>

#include <memory>

#include "platform/qoutil/qoutil.h"
#include "security/system/qosysapi.h"

// A failed socket call: where, which call, and the WinSock error number.
class QOSYSTEM32_API CQOSocketError {
 public:
  using errno_t = int;

  // The error is the calling thread's last socket error.
  CQOSocketError(const char* file, int line, const char* call);
  CQOSocketError(const char* file, int line, const char* call, errno_t error);
  CQOSocketError(const CQOSocketError& other) = default;
  CQOSocketError& operator=(const CQOSocketError& other) = default;
  virtual ~CQOSocketError() = default;

  // The error number in decimal.
  virtual operator JString() const;
  // The error in the library's code space: WinSock error 10000 + k becomes
  // 0x1D00 + k.
  virtual short getQoErrorCode() const;

  const char* file() const { return m_file; }
  const char* call() const { return m_call; }
  int line() const { return m_line; }
  errno_t error() const { return m_errno; }

 private:
  static errno_t getGlobalErrNo();

  const char* m_file;
  const char* m_call;
  int m_line;
  errno_t m_errno;
};

// An IPv4 address with port and prefix length, made from a text
// "a.b.c.d[/prefix][:port]". A text with a prefix names the broadcast
// address of that subnet; without one the prefix follows the address class.
class QOSYSTEM32_API CQOInetAddress {
 public:
  // At most 127 characters of the text are read. A prefix outside 0 to 32
  // reads as a text that cannot be converted: 255.255.255.255, prefix 0.
  CQOInetAddress(const char* text = "0.0.0.0/32:0");
  CQOInetAddress(const CQOInetAddress& other) = default;
  CQOInetAddress& operator=(const CQOInetAddress& other) = default;

  virtual operator const sockaddr*() const;
  virtual operator sockaddr*();
  // The size of the address record (16).
  virtual int size() const;
  // The mask of the prefix in host order (0 for prefix 0).
  virtual unsigned long getsubnetmask() const;
  // Every host bit of the address is one.
  virtual bool isbroadcast() const;
  // "a.b.c.d/prefix:port", with "[BCAST]" behind a broadcast address.
  virtual operator JString() const;

  int prefix() const { return m_prefix; }
  // The port in host order.
  unsigned short port() const;

 private:
  sockaddr_in m_address;
  int m_prefix;
};

namespace qosystem_detail {
class SocketOwner;
}

// The socket base. Copies made by assignment share the socket, which is
// closed when the last of them goes.
class QOSYSTEM32_API CQOInetSocket {
 public:
  CQOInetSocket(const CQOInetSocket&) = delete;
  CQOInetSocket& operator=(const CQOInetSocket& other);
  virtual ~CQOInetSocket();

  // Binds to the address (which is not stored).
  virtual int bind(const CQOInetAddress& address);
  virtual int send(const char* buffer, int length, int flags);
  // Waits at most `milliseconds` for data: -1 when none came (the error
  // number is then WSAEWOULDBLOCK). The socket is blocking again afterwards.
  virtual int recv(char* buffer, int length, int flags, unsigned long milliseconds);
  virtual int recv(char* buffer, int length, int flags);
  // Stores the address as the peer, then connects.
  virtual int connect(const CQOInetAddress& address);

 protected:
  // A new socket of the type (1 stream, 2 datagram).
  explicit CQOInetSocket(int type);
  // Accepts one connection on the listening socket; the peer's address is
  // stored.
  explicit CQOInetSocket(CQOInetSocket& listener);

  virtual int setsockopt(int level, int option, const char* value, int length);
  // A negative result records the error and, with the throw flag, throws.
  virtual int errFilter(const char* call, int result);
  virtual int setnonblocking(bool on);
  virtual CQOSocketError::errno_t getErrNo();
  virtual CQOSocketError::errno_t setErrNo(CQOSocketError::errno_t error);
  virtual CQOSocketError::errno_t setErrNo();

  // A receive that waits at most `milliseconds`, with `call` the receive.
  template <typename Receive>
  int recvWithTimeout(const char* call, unsigned long milliseconds, Receive receive);

  int m_socket;
  unsigned char m_throwOnError;
  CQOSocketError::errno_t m_errNo;
  CQOInetAddress m_address;

 private:
  std::shared_ptr<qosystem_detail::SocketOwner> m_owner;
};

class QOSYSTEM32_API CQOTCPInetSocket : public CQOInetSocket {
 public:
  CQOTCPInetSocket();
  // Switches TCP_NODELAY.
  virtual int setnodelay(bool on);

 protected:
  explicit CQOTCPInetSocket(CQOInetSocket& listener);
};

class QOSYSTEM32_API CQOTCPListenerInetSocket : public CQOTCPInetSocket {
 public:
  CQOTCPListenerInetSocket() = default;
  virtual int listen(int backlog);
};

class QOSYSTEM32_API CQOTCPClientInetSocket : public CQOTCPInetSocket {
 public:
  CQOTCPClientInetSocket() = default;
};

// The connection of one client: the constructor waits for it.
class QOSYSTEM32_API CQOTCPAcceptedInetSocket : public CQOTCPInetSocket {
 public:
  explicit CQOTCPAcceptedInetSocket(CQOTCPListenerInetSocket& listener);
};

class QOSYSTEM32_API CQOUDPInetSocket : public CQOInetSocket {
 public:
  CQOUDPInetSocket();

  virtual bool autobroadcast(bool on);
  virtual bool autobroadcast();
  // With auto-broadcast, first switches SO_BROADCAST to whether the target
  // is a broadcast address.
  virtual int sendto(const char* buffer, int length, int flags, const CQOInetAddress& target);
  // Waits at most `milliseconds`, as the receive of the base.
  virtual int recvfrom(char* buffer, int length, int flags, CQOInetAddress& source, unsigned long milliseconds);
  // The sender goes into the address (its prefix length is kept).
  virtual int recvfrom(char* buffer, int length, int flags, CQOInetAddress& source);
  virtual int setbroadcast(bool on);

 private:
  unsigned char m_autoBroadcast;
};
