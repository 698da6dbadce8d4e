// Named pipes between processes: a client or server end with blocking read
// and write, a server that owns a set of instances of one name and hands out
// a connected end per client, and the persistent stream over a pipe.
//
// Copies of an end or of a server share one owner: the handles are closed,
// and a handed-out end returned to its server, once, when the last copy goes.
#pragma once

#include <memory>

#include "security/system/logid.h"
#include "security/system/pstream.h"
#include "security/system/qoexception.h"
#include "security/system/qosysapi.h"

using HANDLE = void*;

// A pipe failure: the code is the system's error number, and the text the
// system's message for it.
class QOSYSTEM32_API CPipeException : public CIOException {
  DECLARE_DYNAMIC(CPipeException)
 public:
  // The error is the calling thread's last one.
  CPipeException(const char* file, unsigned int line);
  CPipeException(const char* file, unsigned int line, unsigned int code);
  CPipeException(const CPipeException& other);
  ~CPipeException() override;

  const char* errorString() const override;

 private:
  COSException m_osError;
};

namespace qosystem_detail {
struct PipeEnd;
struct PipeServerState;
}  // namespace qosystem_detail

// One end of a pipe.
class QOSYSTEM32_API CPipe {
 public:
  // The module of the pipes' log records ("CPipe").
  static const CLogID CurrentModule;

  // No pipe yet.
  explicit CPipe(int ownsHandle = 1);
  CPipe(HANDLE handle, int ownsHandle);
  // The client end of the pipe of that name. When every instance is busy and
  // `wait` is set, waits until one is free; otherwise, and for a name that
  // does not exist, throws CPipeException.
  CPipe(const char* name, int wait);
  CPipe(const CPipe& other);
  CPipe& operator=(const CPipe& other);
  virtual ~CPipe();

  HANDLE handle() const;
  int good() const { return m_bad == 0; }
  // Closes an owned handle now, for every copy.
  void closePipe();

  // The bytes written: all of them, or 0 for no bytes or no buffer.
  unsigned long write(const void* buffer, unsigned long length);
  // The bytes read, at least one and at most `length`; 0 for no buffer.
  // The end of the other side throws CPipeException (109, broken pipe).
  unsigned long read(void* buffer, unsigned long length);

 protected:
  // Only the last copy hands its instance back.
  bool lastCopy() const;

 private:
  std::shared_ptr<qosystem_detail::PipeEnd> m_end;
  int m_bad;
};

class CPipeServer;

// The server end of a pipe: one handed out by a CPipeServer, which takes its
// instance back when the end goes, or a single instance that waits for one
// client.
class QOSYSTEM32_API CServerPipe : public CPipe {
 public:
  // Returns once a client has connected. At most 255 instances.
  CServerPipe(const char* name, unsigned long maxInstances);
  CServerPipe(const CServerPipe& other) = default;
  CServerPipe& operator=(const CServerPipe& other) = default;
  ~CServerPipe() override;

 protected:
  friend class CPipeServer;
  CServerPipe(CPipeServer* server, HANDLE handle);

 private:
  CPipeServer* m_server;
};

// The instances of one pipe name; each waits for a client, and every client
// that arrives is handed out by getConnection().
class QOSYSTEM32_API CPipeServer {
 public:
  static const unsigned long OutBufferSize;
  static const unsigned long InBufferSize;
  static const unsigned long DefaultTimeOut;

  // At most 255 instances. The stop event (may be null) stays the caller's:
  // once it is set, getConnection() returns null.
  CPipeServer(const char* name, unsigned long instances, HANDLE stopEvent);
  CPipeServer(const CPipeServer& other) = default;
  CPipeServer& operator=(const CPipeServer& other) = default;
  ~CPipeServer();

  // Waits for a client: a new end that the caller owns, or null when the
  // stop event is set. The lowest instance with a client comes first.
  CServerPipe* getConnection();
  // Takes back the instance of a closing end and lets it wait for the next
  // client.
  void pipeClosing(CServerPipe* end);

 private:
  std::shared_ptr<qosystem_detail::PipeServerState> m_state;
};

// The persistent stream over a pipe. Every transfer moves all its bytes;
// the end of the other side raises CPipeException (109) at the reader.
class QOSYSTEM32_API CPipeStream : public CPersistantStream {
 public:
  // The next client of the server; not good when the stop event ended the
  // wait (reads then give nothing and writes do nothing).
  explicit CPipeStream(CPipeServer& server);
  CPipeStream(CPipe& pipe, int ownsPipe);
  // A client end of the pipe of that name (see CPipe).
  CPipeStream(const char* name, int wait);
  ~CPipeStream() override;

  int good() const { return m_good; }
  void closePipe();

  CPersistantStream& writeStatic(void* p, unsigned long n) override;
  void* readStatic(void* p, unsigned long n) override;

 private:
  CPipe* m_pipe;
  int m_ownsPipe;
  int m_good;
};
