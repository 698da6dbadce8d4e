// The persistent stream over one TCP connection.
#pragma once

#include "security/system/pstream.h"
#include "security/system/qosocket.h"
#include "security/system/qosysapi.h"

// Both ends start reading (mode READ); a writer sets WRITE or uses the
// one-way writes. Every transfer moves all its bytes: a short send or receive
// goes on until the whole length has passed, and the end of the connection
// raises CQOSocketError (WSAECONNRESET, 10054) at the reader.
class QOSYSTEM32_API CSockStream : public CPersistantStream {
 public:
  // Waits for the next client of the listener (which stays the caller's).
  explicit CSockStream(CQOTCPListenerInetSocket& listener);
  // Connects to the server.
  explicit CSockStream(CQOInetAddress& server);
  // Closes the connection.
  ~CSockStream() override;

  // The socket, which stays the stream's.
  CQOTCPInetSocket* streamSock() { return m_socket; }

  CPersistantStream& writeStatic(void* p, unsigned long n) override;
  void* readStatic(void* p, unsigned long n) override;

 private:
  CQOTCPInetSocket* m_socket;
};
