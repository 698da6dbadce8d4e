// An event of a thread test: set by hand, never reset by a wait.
#pragma once

#include "platform/win32/winthread.h"

struct Event {
  HANDLE handle = CreateEvent(nullptr, 1, 0, nullptr);
  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() { CloseHandle(handle); }
  void set() const { SetEvent(handle); }
  void await() const { WaitForSingleObject(handle, INFINITE); }
  bool isSet() const { return WaitForSingleObject(handle, 0) == WAIT_OBJECT_0; }
};
