/*
 * Moves bytes between processes over named pipes, for clients and servers. A client end opens the
 * pipe by name; CPipeServer creates its instances up front, starts a connect on each, and
 * getConnection() wraps one whose client has come in a CServerPipe. Transfers go through
 * Blocking(), which hides whether the system finished at once or later, and CPipeStream adds
 * exact-length reads. When the last copy of a handed-out end goes, its destructor calls
 * pipeClosing() to make the instance wait again, so the server must outlive its ends.
 */
#include "security/system/qopipe.h"

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <vector>

#include "platform/win32/winpipe.h"
#include "security/system/errorlog.h"

namespace {

// The most one read or write call moves.
constexpr unsigned long kPiece = 0x7FFFFFFF;

// The cap comes before the narrowing to DWORD: where unsigned long has 64 bits, 0x100000000 bytes
// give a piece of 0x7FFFFFFF, while a bare cast would give 0.
DWORD PipePiece(unsigned long n) { return static_cast<DWORD>(std::min(n, kPiece)); }

}  // namespace

// The handle and the event of an end, shared by its copies.
struct qosystem_detail::PipeEnd {
  PipeEnd(HANDLE h, int owns) : handle(h), ownsHandle(owns), event(CreateEvent(nullptr, 0, 0, nullptr)) {}
  ~PipeEnd() {
    close();
    if (event) ::CloseHandle(event);
  }
  PipeEnd(const PipeEnd&) = delete;
  PipeEnd& operator=(const PipeEnd&) = delete;

  // Marks the handle invalid, so that the destructor after an explicit close does not close it
  // twice. An end that does not own its handle only forgets it.
  void close() {
    if (ownsHandle && handle != INVALID_HANDLE_VALUE) win32pipe::CloseHandle(handle);
    handle = INVALID_HANDLE_VALUE;
  }

  HANDLE handle;
  // 0 for the ends of a CPipeServer, whose state keeps the handles open for later clients.
  int ownsHandle;
  HANDLE event;
};

// The instances of a server, shared by its copies. Every instance's connect
// sets one event: a wait takes at most 64 objects, and a server has up to
// 255 instances; the instances already handed out are known by their flags.
struct qosystem_detail::PipeServerState {
  ~PipeServerState() {
    for (HANDLE pipe : pipes)
      if (pipe != INVALID_HANDLE_VALUE) win32pipe::CloseHandle(pipe);
    if (connected) ::CloseHandle(connected);
  }

  unsigned long instances = 0;
  std::vector<HANDLE> pipes;
  HANDLE connected = nullptr;  // manual reset: some instance has a client
  HANDLE stop = nullptr;
  unsigned char hasStopEvent = 0;
  // A pending connect keeps a pointer to its element, so this vector must not be resized once the
  // first connect has started.
  std::vector<OVERLAPPED> overlapped;
  std::vector<char> handedOut;
  std::mutex lock;
};

// ---- CPipeException ------------------------------------------------------

IMPLEMENT_DYNAMIC(CPipeException, CIOException)

CPipeException::CPipeException(const char* file, unsigned int line)
    : CIOException(file, line, nullptr, 0), m_osError(file, line) {}

CPipeException::CPipeException(const char* file, unsigned int line, unsigned int code)
    : CIOException(file, line, nullptr, code), m_osError(file, line, code) {}

CPipeException::CPipeException(const CPipeException& other) = default;

CPipeException::~CPipeException() = default;

const char* CPipeException::errorString() const { return m_osError.errorString(); }

// ---- CPipe ---------------------------------------------------------------

const CLogID CPipe::CurrentModule("CPipe");

CPipe::CPipe(int ownsHandle)
    : m_end(std::make_shared<qosystem_detail::PipeEnd>(INVALID_HANDLE_VALUE, ownsHandle)), m_bad(0) {}

CPipe::CPipe(HANDLE handle, int ownsHandle)
    : m_end(std::make_shared<qosystem_detail::PipeEnd>(handle, ownsHandle)), m_bad(0) {}

CPipe::CPipe(const char* name, int wait) : CPipe(1) {
  for (;;) {
    const HANDLE h = win32pipe::CreateFile(name, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
      m_end->handle = h;
      return;
    }
    int error = errno;
    if (wait && error == ERROR_PIPE_BUSY) {
      // The free instance is not reserved for this waiter: another client may open it first. So
      // the loop goes back to CreateFile() and waits again if need be.
      if (win32pipe::WaitNamedPipe(name, NMPWAIT_WAIT_FOREVER)) continue;
      error = errno;
    }
    m_bad = 1;
    throw new CPipeException(__FILE_NAME__, __LINE__, static_cast<unsigned int>(error));
  }
}

CPipe::CPipe(const CPipe& other) = default;

CPipe& CPipe::operator=(const CPipe& other) = default;

CPipe::~CPipe() = default;

HANDLE CPipe::handle() const { return m_end->handle; }

void CPipe::closePipe() { m_end->close(); }

bool CPipe::lastCopy() const { return m_end.use_count() == 1; }

namespace {

// One blocking transfer of the pipe: at once, or through its event when the
// system lets it finish later.
template <typename Transfer>
unsigned long Blocking(qosystem_detail::PipeEnd& end, Transfer transfer, const char* waitFailed,
                       const char* resultFailed) {
  if (!end.event) end.event = CreateEvent(nullptr, 0, 0, nullptr);
  // Clears a signal left by an earlier transfer of this end; with it, the wait below could return
  // before this transfer is done.
  ResetEvent(end.event);
  OVERLAPPED overlapped;
  overlapped.hEvent = end.event;
  DWORD done = 0;
  if (transfer(&done, &overlapped)) return done;
  if (errno != ERROR_IO_PENDING) throw new CPipeException(__FILE_NAME__, __LINE__, static_cast<unsigned int>(errno));
  const DWORD waited = WaitForSingleObject(end.event, INFINITE);
  if (waited == WAIT_FAILED) {
    CErrorLog::Log(CPipe::CurrentModule, CErrorLog::Warning, WAIT_FAILED, waitFailed);
    throw new CPipeException(__FILE_NAME__, __LINE__);
  }
  if (!win32pipe::GetOverlappedResult(end.handle, &overlapped, &done, 0)) {
    CErrorLog::Log(CPipe::CurrentModule, CErrorLog::Warning, waited, resultFailed);
    throw new CPipeException(__FILE_NAME__, __LINE__);
  }
  return done;
}

}  // namespace

// Sends piece after piece, each starting where the last one stopped. 3,000,000,000 bytes go as
// 2,147,483,647 and then 852,516,353 if the system takes each piece whole. A failure midway
// throws, and the caller does not learn how much had gone.
unsigned long CPipe::write(const void* buffer, unsigned long length) {
  if (length == 0 || !buffer) return 0;
  unsigned long written = 0;
  while (written < length) {
    const char* at = static_cast<const char*>(buffer) + written;
    const DWORD piece = PipePiece(length - written);
    written += Blocking(
        *m_end, [&](DWORD* done, OVERLAPPED* o) { return win32pipe::WriteFile(m_end->handle, at, piece, done, o); },
        "Wait for single object failed while writing to the pipe", "Blocking write to the pipe failed");
  }
  return written;
}

unsigned long CPipe::read(void* buffer, unsigned long length) {
  if (!buffer) return 0;
  const DWORD piece = PipePiece(length);
  return Blocking(
      *m_end, [&](DWORD* done, OVERLAPPED* o) { return win32pipe::ReadFile(m_end->handle, buffer, piece, done, o); },
      "Wait for single object failed while reading from the pipe", "Blocking read on the pipe failed");
}

// ---- CServerPipe ---------------------------------------------------------

namespace {

HANDLE StandAloneInstance(const char* name, unsigned long maxInstances) {
  const HANDLE h =
      win32pipe::CreateNamedPipe(name, PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT,
                                 static_cast<DWORD>(std::min(maxInstances, 255ul)), 1000, 1000, 5000, nullptr);
  if (h == INVALID_HANDLE_VALUE) throw new CPipeException(__FILE_NAME__, __LINE__, static_cast<unsigned int>(errno));
  return h;
}

}  // namespace

CServerPipe::CServerPipe(CPipeServer* server, HANDLE handle) : CPipe(handle, 0), m_server(server) {}

CServerPipe::CServerPipe(const char* name, unsigned long maxInstances)
    : CPipe(StandAloneInstance(name, maxInstances), 1), m_server(nullptr) {
  // A client may open the pipe between its creation and this call; ERROR_PIPE_CONNECTED reports
  // just that and counts as success.
  if (win32pipe::ConnectNamedPipe(handle(), nullptr) || errno == ERROR_PIPE_CONNECTED) return;
  const int error = errno;
  closePipe();
  throw new CPipeException(__FILE_NAME__, __LINE__, static_cast<unsigned int>(error));
}

// Runs before the base class lets go of m_end, so the count still includes this copy. A standalone
// end is disconnected here, and PipeEnd closes its handle afterwards.
CServerPipe::~CServerPipe() {
  if (!lastCopy()) return;
  if (!m_server) {
    win32pipe::DisconnectNamedPipe(handle());
    return;
  }
  try {
    m_server->pipeClosing(this);
  } catch (CPipeException* e) {  // an end of no instance: nothing to give back
    // The exception comes as a pointer that its handler must free. It is stopped here because one
    // that leaves a destructor ends the program.
    e->Delete();
  }
}

// ---- CPipeServer ---------------------------------------------------------

const unsigned long CPipeServer::OutBufferSize = 0;
const unsigned long CPipeServer::InBufferSize = 1000;
const unsigned long CPipeServer::DefaultTimeOut = 500000;

// Caps the count first, since the vectors are sized from it: 300 asked for gives 255. If an
// instance cannot be made, m_state already exists, so its destructor closes those made before.
CPipeServer::CPipeServer(const char* name, unsigned long instances, HANDLE stopEvent)
    : m_state(std::make_shared<qosystem_detail::PipeServerState>()) {
  qosystem_detail::PipeServerState& s = *m_state;
  s.instances = std::min(instances, 255ul);
  s.pipes.assign(s.instances, INVALID_HANDLE_VALUE);
  s.overlapped.resize(s.instances);
  s.handedOut.assign(s.instances, 0);
  s.connected = CreateEvent(nullptr, 1, 0, nullptr);
  s.stop = stopEvent;
  s.hasStopEvent = stopEvent ? 1 : 0;
  for (unsigned long i = 0; i < s.instances; ++i) {
    s.pipes[i] = win32pipe::CreateNamedPipe(
        name, PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED, PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT,
        static_cast<DWORD>(s.instances), OutBufferSize, InBufferSize, DefaultTimeOut, nullptr);
    if (s.pipes[i] == INVALID_HANDLE_VALUE)
      throw new CPipeException(__FILE_NAME__, __LINE__, static_cast<unsigned int>(errno));
    s.overlapped[i].hEvent = s.connected;
    if (!win32pipe::ConnectNamedPipe(s.pipes[i], &s.overlapped[i]) && errno != ERROR_IO_PENDING)
      throw new CPipeException(__FILE_NAME__, __LINE__, static_cast<unsigned int>(errno));
  }
}

CPipeServer::~CPipeServer() = default;

CServerPipe* CPipeServer::getConnection() {
  qosystem_detail::PipeServerState& s = *m_state;
  // The lowest instance whose client has arrived and that is not out yet.
  const auto take = [&]() -> CServerPipe* {
    std::lock_guard<std::mutex> hold(s.lock);
    for (unsigned long i = 0; i < s.instances; ++i) {
      DWORD done = 0;
      // A handed-out instance still reads as connected, so its flag has to exclude it. For the
      // others this call does not wait, and fails while no client has come.
      if (s.handedOut[i] || !win32pipe::GetOverlappedResult(s.pipes[i], &s.overlapped[i], &done, 0)) continue;
      s.handedOut[i] = 1;
      return new CServerPipe(this, s.pipes[i]);
    }
    return nullptr;
  };
  for (;;) {
    if (CServerPipe* end = take()) return end;
    // The event stays set after its client was handed out, and the wait would then return at once,
    // over and over. The reset may also wipe the signal of a client that came after the first
    // scan, hence the second scan before the wait.
    ResetEvent(s.connected);
    if (CServerPipe* end = take()) return end;  // one that came before the reset
    const HANDLE events[2] = {s.connected, s.stop};
    // Reached only when both scans found nothing, so clients already waiting are handed out even
    // after the stop event is set. Without a stop event the count is 1 and the null entry is not
    // looked at.
    const DWORD woken = WaitForMultipleObjects(s.hasStopEvent ? 2 : 1, events, 0, INFINITE);
    if (woken == WAIT_OBJECT_0 + 1) return nullptr;
    if (woken != WAIT_OBJECT_0) throw new CPipeException(__FILE_NAME__, __LINE__);
  }
}

void CPipeServer::pipeClosing(CServerPipe* end) {
  qosystem_detail::PipeServerState& s = *m_state;
  std::lock_guard<std::mutex> hold(s.lock);
  const auto found = std::find(s.pipes.begin(), s.pipes.end(), end->handle());
  if (found == s.pipes.end()) throw new CPipeException(__FILE_NAME__, __LINE__, ERROR_PIPE_INVALID_HANDLE);
  const std::size_t i = static_cast<std::size_t>(found - s.pipes.begin());
  win32pipe::DisconnectNamedPipe(s.pipes[i]);
  // The finished connect reads as complete until ConnectNamedPipe() starts it anew. Holding the
  // lock across both steps keeps getConnection() from handing out the instance because of its
  // former client.
  s.handedOut[i] = 0;
  win32pipe::ConnectNamedPipe(s.pipes[i], &s.overlapped[i]);
}

// ---- CPipeStream ---------------------------------------------------------

CPipeStream::CPipeStream(CPipeServer& server)
    : CPersistantStream(READ), m_pipe(server.getConnection()), m_ownsPipe(1), m_good(m_pipe ? 1 : 0) {}

// With ownsPipe set the destructor deletes the pipe, so it must then have been made with new.
CPipeStream::CPipeStream(CPipe& pipe, int ownsPipe)
    : CPersistantStream(READ), m_pipe(&pipe), m_ownsPipe(ownsPipe), m_good(1) {}

CPipeStream::CPipeStream(const char* name, int wait)
    : CPersistantStream(READ), m_pipe(new CPipe(name, wait)), m_ownsPipe(1), m_good(m_pipe->good()) {}

CPipeStream::~CPipeStream() {
  if (m_ownsPipe) delete m_pipe;
}

void CPipeStream::closePipe() {
  if (m_pipe) m_pipe->closePipe();
}

CPersistantStream& CPipeStream::writeStatic(void* p, unsigned long n) {
  if (m_pipe) m_pipe->write(p, n);
  return *this;
}

// A read may bring fewer bytes than asked for: of 10 wanted, 4 may come first and 6 with the next
// call, and the loop joins them. With n at 0 the pipe is not touched and p is returned.
void* CPipeStream::readStatic(void* p, unsigned long n) {
  if (!m_pipe) return nullptr;
  char* at = static_cast<char*>(p);
  while (n > 0) {
    const unsigned long got = m_pipe->read(at, n);
    // Without this check a read that brings nothing would be repeated forever. Bytes that arrived
    // earlier stay in the buffer.
    if (got == 0) throw new CPipeException(__FILE_NAME__, __LINE__, ERROR_BROKEN_PIPE);
    at += got;
    n -= got;
  }
  return p;
}
