// Calls into the crypto server's library qoquarlsrv32 (not part of the
// library's interface): each entry point is looked up by name just before
// the call, and one that the library lacks fails the call.
#pragma once

#include "platform/qoquarlsrv/qoquarlsrv32.h"
#include "platform/win32/winmodule.h"

namespace qocry_detail {

// The result of a call whose entry point the library lacks: a value that no
// entry point returns, so that every caller reports "call to DLL failed".
constexpr short kMissingEntry = -1;

// fn (args) of the entry point `name` of module, of the type Fn; kMissingEntry
// when there is no such entry point.
template <class Fn, class... Args>
short quarlCall(HMODULE module, const char* name, Args... args) {
  const auto fn = reinterpret_cast<Fn>(GetProcAddress(module, name));
  if (!fn) return kMissingEntry;
  return fn(args...);
}

}  // namespace qocry_detail
