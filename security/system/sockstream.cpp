/*
 * Moves blocks of a persistent stream over one TCP socket, which the object owns from construction
 * to destruction. Both transfers advance through the block by what each call really moved, so 1000
 * bytes may pass as 600 and then 400.
 */
#include "security/system/sockstream.h"

#include <climits>
#include <memory>

#include "platform/win32/winsock.h"

namespace {

// The largest piece that one call moves.
int SocketPiece(unsigned long left) { return left > INT_MAX ? INT_MAX : static_cast<int>(left); }

}  // namespace

CSockStream::CSockStream(CQOTCPListenerInetSocket& listener)
    : CPersistantStream(READ), m_socket(new CQOTCPAcceptedInetSocket(listener)) {}

// The unique_ptr holds the socket while connect may throw. The destructor does not run for an
// object whose constructor failed, so a plain pointer would leak here.
CSockStream::CSockStream(CQOInetAddress& server) : CPersistantStream(READ), m_socket(nullptr) {
  auto client = std::make_unique<CQOTCPClientInetSocket>();
  client->connect(server);
  m_socket = client.release();
}

CSockStream::~CSockStream() { delete m_socket; }

CPersistantStream& CSockStream::writeStatic(void* p, unsigned long n) {
  const char* at = static_cast<const char*>(p);
  while (n > 0) {
    const int sent = m_socket->send(at, SocketPiece(n), 0);
    if (sent <= 0) throw CQOSocketError(__FILE_NAME__, __LINE__, "send", winsock::WSAECONNRESET);
    at += sent;
    n -= static_cast<unsigned long>(sent);
  }
  return *this;
}

void* CSockStream::readStatic(void* p, unsigned long n) {
  char* at = static_cast<char*>(p);
  while (n > 0) {
    const int got = m_socket->recv(at, SocketPiece(n), 0);
    if (got <= 0) throw CQOSocketError(__FILE_NAME__, __LINE__, "recv", winsock::WSAECONNRESET);
    at += got;
    n -= static_cast<unsigned long>(got);
  }
  return p;
}
