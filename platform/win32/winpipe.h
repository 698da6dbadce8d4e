// Named pipes over Unix-domain sockets, for the processes of one user on one
// machine.
//
// A pipe name "\\.\pipe\<name>" (letter case ignored) is a socket in the
// pipe folder: $MORVANE_PIPEDIR when set, else $XDG_RUNTIME_DIR/morvane-pipes,
// else the "pipes" folder of the Windows folder; it is made with mode 0700.
// The process that creates the first instance of a name serves it: one
// thread of the process answers the clients of that name, hands each to an
// instance that waits for a client (ConnectNamedPipe), tells a client at once
// that all instances are busy (error 231), and holds the clients of
// WaitNamedPipe until an instance waits again. So, as on Windows, a client
// connects as soon as an instance waits, whether or not the server is looking
// at that moment. A name on another machine ("\\server\pipe\...") is not
// found (2).
//
// Reads and writes complete at once (an overlapped record, when given,
// receives the result at once); a byte-stream read returns what has arrived,
// at least one byte. The end of the other side makes reads fail with 109
// (broken pipe) and writes with 232 (the pipe is being closed).
//
// The functions live in the namespace win32pipe, so that closing a pipe
// handle does not meet the CloseHandle of threads and events. On failure
// they leave the Windows error number in errno, the thread's last error that
// COSException reads. One handle is used by one thread at a time.
#pragma once

#include <cstdint>
#include <string>

#include "platform/win32/winfiles.h"
#include "platform/win32/winthread.h"
#include "platform/win32/wintypes.h"

struct OVERLAPPED {
  std::uintptr_t Internal = 0;      // the state of the operation
  std::uintptr_t InternalHigh = 0;  // the bytes moved
  DWORD Offset = 0;
  DWORD OffsetHigh = 0;
  HANDLE hEvent = nullptr;  // set when the operation completes
};

constexpr DWORD PIPE_ACCESS_DUPLEX = 0x00000003;
constexpr DWORD FILE_FLAG_OVERLAPPED = 0x40000000;
constexpr DWORD PIPE_TYPE_BYTE = 0x00000000;
constexpr DWORD PIPE_READMODE_BYTE = 0x00000000;
constexpr DWORD PIPE_WAIT = 0x00000000;
constexpr DWORD PIPE_UNLIMITED_INSTANCES = 255;
constexpr DWORD GENERIC_READ = 0x80000000;
constexpr DWORD GENERIC_WRITE = 0x40000000;
constexpr DWORD OPEN_EXISTING = 3;
constexpr DWORD NMPWAIT_USE_DEFAULT_WAIT = 0x00000000;
constexpr DWORD NMPWAIT_WAIT_FOREVER = 0xFFFFFFFF;

// The Windows error numbers of the pipes (2, 5 and 6 are those of the
// registry: ERROR_FILE_NOT_FOUND, ERROR_ACCESS_DENIED, ERROR_INVALID_HANDLE).
constexpr int ERROR_PIPE_FILE_NOT_FOUND = 2;
constexpr int ERROR_PIPE_ACCESS_DENIED = 5;
constexpr int ERROR_PIPE_INVALID_HANDLE = 6;
constexpr int ERROR_PIPE_INVALID_PARAMETER = 87;
constexpr int ERROR_BROKEN_PIPE = 109;
constexpr int ERROR_SEM_TIMEOUT = 121;
constexpr int ERROR_INVALID_NAME = 123;
constexpr int ERROR_PIPE_BUSY = 231;
constexpr int ERROR_NO_DATA = 232;
constexpr int ERROR_PIPE_NOT_CONNECTED = 233;
constexpr int ERROR_PIPE_CONNECTED = 535;
constexpr int ERROR_PIPE_LISTENING = 536;
constexpr int ERROR_IO_INCOMPLETE = 996;
constexpr int ERROR_IO_PENDING = 997;

namespace win32pipe {

// A new server instance of the name. The first instance of a name fixes the
// number of instances it may have (1 to 255): one more gives 231, as does a
// name that another process serves. INVALID_HANDLE_VALUE on failure.
HANDLE CreateNamedPipe(const char* name, DWORD openMode, DWORD pipeMode, DWORD maxInstances, DWORD outBufferSize,
                       DWORD inBufferSize, DWORD defaultTimeOut, SECURITY_ATTRIBUTES* security);
// Lets the instance wait for a client. With an overlapped record: FALSE with
// 997 (pending); the record's event is set when a client arrives. Without
// one: returns once a client is there. FALSE with 535 when a client is
// connected already.
BOOL ConnectNamedPipe(HANDLE pipe, OVERLAPPED* overlapped);
// Drops the instance's client (whose end then reads 109) or stops its wait.
BOOL DisconnectNamedPipe(HANDLE pipe);
// The client end of a pipe (only OPEN_EXISTING): 2 for a name nobody
// serves, 231 when every instance is busy.
HANDLE CreateFile(const char* name, DWORD access, DWORD share, SECURITY_ATTRIBUTES* security, DWORD creation,
                  DWORD flags, HANDLE templateFile);
// Waits until an instance of the name waits for a client (timeout in
// milliseconds or NMPWAIT_WAIT_FOREVER; the default wait is forever here).
// FALSE with 2 when nobody serves the name, 121 when the time ran out.
BOOL WaitNamedPipe(const char* name, DWORD timeout);
BOOL ReadFile(HANDLE pipe, void* buffer, DWORD length, DWORD* done, OVERLAPPED* overlapped);
BOOL WriteFile(HANDLE pipe, const void* buffer, DWORD length, DWORD* done, OVERLAPPED* overlapped);
// The outcome of an operation: TRUE with the bytes moved once it completed;
// FALSE with 996 while a connect is pending and `wait` is FALSE.
BOOL GetOverlappedResult(HANDLE pipe, OVERLAPPED* overlapped, DWORD* done, BOOL wait);
// Closes a server instance or a client end; the last instance of a name
// ends its service.
BOOL CloseHandle(HANDLE pipe);

// The pipe folder, made when missing (mode 0700); empty when it cannot be.
std::string PipeFolder();

}  // namespace win32pipe
