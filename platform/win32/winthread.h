// Threads, events and waits: the Win32 kernel objects of the libraries over
// POSIX threads, with Windows semantics where POSIX can give them.
//
// A handle names one thread or event object until CloseHandle. A thread runs
// on a detached POSIX thread; its object stays until its handle is closed and
// it has ended, in either order. Waits on threads and events share one lock
// and one condition variable of the process.
//
// Timed waits measure their time on the wait clock: steady real time by
// default. Tests switch it to a virtual clock that moves only when they
// advance it, so that a time-out happens exactly when a test says.
#pragma once

#include "platform/win32/winfiles.h"
#include "platform/win32/wintypes.h"

struct SECURITY_ATTRIBUTES {
  DWORD nLength = 0;
  void* lpSecurityDescriptor = nullptr;
  BOOL bInheritHandle = 0;
};

using LPTHREAD_START_ROUTINE = DWORD (*)(void* parameter);

constexpr DWORD INFINITE = 0xFFFFFFFF;
constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_TIMEOUT = 258;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;
constexpr DWORD MAXIMUM_WAIT_OBJECTS = 64;
constexpr DWORD STILL_ACTIVE = 259;

// Creation flags: the stack size is a reservation (it is always one here).
constexpr DWORD STACK_SIZE_PARAM_IS_A_RESERVATION = 0x00010000;

// Thread priorities.
constexpr int THREAD_PRIORITY_IDLE = -15;
constexpr int THREAD_PRIORITY_LOWEST = -2;
constexpr int THREAD_PRIORITY_BELOW_NORMAL = -1;
constexpr int THREAD_PRIORITY_NORMAL = 0;
constexpr int THREAD_PRIORITY_ABOVE_NORMAL = 1;
constexpr int THREAD_PRIORITY_HIGHEST = 2;
constexpr int THREAD_PRIORITY_TIME_CRITICAL = 15;
constexpr int THREAD_PRIORITY_ERROR_RETURN = 0x7FFFFFFF;

// Starts `start(parameter)` on a new thread; null when the thread cannot be
// made or `flags` holds anything but STACK_SIZE_PARAM_IS_A_RESERVATION (a
// suspended start has no form here). The security attributes are not used.
// The stack is at least the platform's default thread stack: Windows takes
// a smaller size as the first commitment of a stack whose reservation is the
// program's default, so a thread never has less than that. The id, when
// asked for, is unique in the process and never 0.
HANDLE CreateThread(SECURITY_ATTRIBUTES* security, DWORD stackSize, LPTHREAD_START_ROUTINE start, void* parameter,
                    DWORD flags, DWORD* threadId);
// The id of the calling thread (threads not made by CreateThread get one on
// their first call).
DWORD GetCurrentThreadId();
// STILL_ACTIVE while the thread runs, then the value its start routine
// returned, or the one given to SetThreadExitCode. FALSE for a bad handle.
BOOL GetExitCodeThread(HANDLE thread, DWORD* exitCode);
// Killing a thread has no safe form on POSIX, so there is no TerminateThread:
// this only fixes the exit code that a running thread will end with, whatever
// its start routine returns; the caller asks the thread to end on its own.
// Nothing for a thread that has ended. FALSE for a bad handle.
BOOL SetThreadExitCode(HANDLE thread, DWORD exitCode);
// One of the THREAD_PRIORITY_ values, THREAD_PRIORITY_NORMAL at the start;
// THREAD_PRIORITY_ERROR_RETURN for a bad handle.
int GetThreadPriority(HANDLE thread);
// Gives a running thread the nice value of its creator moved by the priority
// (IDLE +19, LOWEST +10, BELOW_NORMAL +5, ABOVE_NORMAL -5, HIGHEST -10,
// TIME_CRITICAL -19, clamped to the system's range). FALSE for another value,
// a bad handle, or a raise that the system refuses (as it does without the
// right to raise priorities); the priority is then unchanged.
BOOL SetThreadPriority(HANDLE thread, int priority);

// An unnamed event, reset by hand or on the release of one waiter; null for a
// name (named events have no form here).
HANDLE CreateEvent(SECURITY_ATTRIBUTES* security, BOOL manualReset, BOOL initialState, const char* name);
BOOL SetEvent(HANDLE event);
BOOL ResetEvent(HANDLE event);

// Closes a thread or event handle; FALSE for a bad handle. A closed thread
// keeps running.
BOOL CloseHandle(HANDLE object);

// Waits until the object is signalled (a thread that has ended, an event that
// is set; an automatic event is reset by the wait that it releases) or the
// time runs out: WAIT_OBJECT_0, WAIT_TIMEOUT, or WAIT_FAILED for a bad handle.
// A handle must stay open while a thread waits on it.
DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds);
// The same for the first signalled object of the list (WAIT_OBJECT_0 + its
// index). Only the wait for any object (`waitAll` FALSE) has a form here;
// waitAll, an empty list or one of more than MAXIMUM_WAIT_OBJECTS give
// WAIT_FAILED.
DWORD WaitForMultipleObjects(DWORD count, const HANDLE* objects, BOOL waitAll, DWORD milliseconds);

namespace win32thread {

// Timed waits from now on measure a virtual clock that starts at 0 and moves
// only by AdvanceWaitClock.
void UseVirtualWaitClock();
// Back to real time (waits in progress keep the clock they started on).
void UseRealWaitClock();
// Moves the virtual wait clock forward and wakes the waits whose time is up.
void AdvanceWaitClock(DWORD milliseconds);
// Blocks until at least `count` threads are in a timed wait on the virtual
// clock.
void AwaitTimedWaits(unsigned int count);
// The number of thread and event objects that are open or still running.
unsigned int LiveObjects();

}  // namespace win32thread
