// A handle of a thread or an event shared by the copies of the object that
// made it, and closed once, by the last of them.
#pragma once

#include <memory>

#include "platform/win32/winthread.h"

// Null for a null handle.
inline std::shared_ptr<void> ShareHandle(HANDLE handle) {
  if (handle == nullptr) return nullptr;
  return std::shared_ptr<void>(handle, [](HANDLE h) { CloseHandle(h); });
}
