// The mail system stand-in: our own "MAPI32.DLL" (built as libMAPI32.so and
// loaded with LoadLibrary), exporting the Simple MAPI functions of
// platform/win32/winmapi.h, HrQueryAllRows, UlRelease, FreeProws and
// ScMAPIXFromSMAPI with a minimal extended session: a status table whose rows
// name the mail spooler, and the spooler's status object.
//
// It keeps no mail. It records every call as one line of text (never the
// password) and returns what the test scripted, 0 unless told otherwise;
// a call with a session that is not logged on gives MAPI_E_INVALID_SESSION.
// Tests reach it through MapiStubControls, found with GetProcAddress.
#pragma once

#include <cstdint>

extern "C" {

struct MapiStubControl {
  // Forgets every session, call, script and object.
  void (*reset)();
  // The result of every later call of that function ("MAPILogon", ...,
  // "ScMAPIXFromSMAPI", "GetStatusTable", "HrQueryAllRows", "OpenEntry",
  // "FlushQueues"). A failed logon still writes a handle, as some mail
  // systems do.
  void (*setResult)(const char* function, std::uint32_t result);
  // The number of spooler rows that the status table gives (1 at first).
  void (*setSpoolerRows)(std::uint32_t count);
  // The object type that opening the spooler's entry gives (10, a status
  // object, at first).
  void (*setSpoolerObjectType)(std::uint32_t type);
  std::uint32_t (*callCount)();
  // The text of a recorded call; valid until the next call into the stub.
  const char* (*call)(std::uint32_t index);
  // Tables, status objects, row sets and buffers handed out and not given
  // back.
  std::uint32_t (*liveObjects)();
};

using LPMAPISTUBCONTROLS = const MapiStubControl* (*)();
const MapiStubControl* MapiStubControls();
}
