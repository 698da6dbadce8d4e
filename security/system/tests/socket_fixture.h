// Sockets under test: everything on the loopback address, on ports that the
// system picks.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/socket.h>

#include <string>

#include "security/system/qosystem32.h"

// What tests look at in a socket: its handle, its port, its mode, its peer.
struct SocketPeek : CQOInetSocket {
  static int Handle(const CQOInetSocket& s) { return s.*(&SocketPeek::m_socket); }
  static const CQOInetAddress& Peer(const CQOInetSocket& s) { return s.*(&SocketPeek::m_address); }
};

inline int Handle(const CQOInetSocket& s) { return SocketPeek::Handle(s); }

// The port the system gave the socket.
inline unsigned short LocalPort(const CQOInetSocket& s) {
  sockaddr_in a{};
  socklen_t n = sizeof a;
  getsockname(Handle(s), reinterpret_cast<sockaddr*>(&a), &n);
  return ntohs(a.sin_port);
}

inline bool Blocking(const CQOInetSocket& s) { return (fcntl(Handle(s), F_GETFL) & O_NONBLOCK) == 0; }

inline std::string Peer(const CQOInetSocket& s) { return static_cast<JString>(SocketPeek::Peer(s)).c_str(); }

inline std::string Loopback(unsigned short port) { return "127.0.0.1:" + std::to_string(port); }

// A listener on the loopback address.
struct LoopbackListener {
  LoopbackListener() {
    socket.bind(CQOInetAddress("127.0.0.1:0"));
    socket.listen(4);
    address = CQOInetAddress(Loopback(LocalPort(socket)).c_str());
  }
  CQOTCPListenerInetSocket socket;
  CQOInetAddress address;
};
