// The process-wide clock: wall time ("today") and the millisecond tick count
// that timers run on. It runs on real time by default; tests switch it to a
// virtual clock that stands still until they advance it.
#pragma once

#include "platform/win32/wintypes.h"

void GetLocalTime(SYSTEMTIME* time);
DWORD GetTickCount();
unsigned long long GetTickCount64();

namespace win32clock {

// Switch to a virtual clock whose local wall time starts at `start` and
// whose tick count starts at 0. Milliseconds of `start` are kept.
void UseVirtualClock(const SYSTEMTIME& start);
// Convenience form: midnight of the given date, or a given time of day.
void UseVirtualClock(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
// Back to real time.
void UseRealClock();
bool IsVirtual();
// Move the virtual clock forward (wall time and ticks together). Does nothing on real time.
void Advance(DWORD milliseconds);

}  // namespace win32clock
