/*
 * Models threads and events as reference-counted objects whose address serves as the handle, all
 * guarded by one lock and announced through one condition variable. CreateThread and CreateEvent
 * enter an object in the set of open handles, and calls that take a handle look it up there before
 * touching the object. A thread's end and SetEvent both raise the signalled flag and wake the
 * waiters, which then recheck their own objects through Take. CloseHandle drops the handle at
 * once, but the object lives on until a running thread and waits in progress let go of it. Helpers
 * that take a SyncState expect its lock to be held.
 */
#include "platform/win32/winthread.h"

#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <vector>

namespace {

// The destructor is virtual because Release deletes threads and events through this base; kind
// lets Find check the type before it casts.
struct KernelObject {
  enum class Kind { Thread, Event };

  explicit KernelObject(Kind k) : kind(k) {}
  virtual ~KernelObject() = default;

  const Kind kind;
  bool signalled = false;
  // The open handle and, for a thread, the running thread itself; waits hold
  // one more while they look at the object.
  unsigned int references = 1;
};

struct ThreadObject : KernelObject {
  ThreadObject() : KernelObject(Kind::Thread) {}

  LPTHREAD_START_ROUTINE start = nullptr;
  void* parameter = nullptr;
  DWORD id = 0;
  pid_t tid = 0;  // the system's id, known once the thread runs
  // The creator's nice value, taken in CreateThread. Priorities are offsets from it, so repeated
  // changes do not add up.
  int baseNice = 0;
  int priority = THREAD_PRIORITY_NORMAL;
  // Set by SetThreadExitCode; RunThread then discards the start routine's result.
  bool exitCodeFixed = false;
  DWORD exitCode = STILL_ACTIVE;
};

struct EventObject : KernelObject {
  explicit EventObject(bool manual) : KernelObject(Kind::Event), manualReset(manual) {}

  const bool manualReset;
};

struct SyncState {
  std::mutex lock;
  std::condition_variable changed;
  // The open handles. Membership is what makes a handle valid; an object may outlive its entry
  // here.
  std::set<KernelObject*> handles;
  // Objects not yet deleted. It can exceed the size of handles, as a closed thread that still runs
  // is counted here.
  unsigned int live = 0;
  bool virtualClock = false;
  unsigned long long virtualNow = 0;
  // Waits now in progress on the virtual clock; waits on real time are not counted.
  unsigned int timedWaits = 0;
};

SyncState& TheSyncState() {
  static SyncState* state = new SyncState;  // threads may outlive static destruction
  return *state;
}

// Starts at 1 because 0 in t_threadId means that the thread has no id yet.
std::atomic<DWORD> g_nextThreadId{1};
thread_local DWORD t_threadId = 0;

// Called with the lock held.
void Release(SyncState& s, KernelObject* object) {
  if (--object->references != 0) return;
  --s.live;
  delete object;
}

// The open object of that handle and kind, or null. Called with the lock held.
template <class T>
T* Find(SyncState& s, HANDLE handle, KernelObject::Kind kind) {
  // The handle is compared as a plain pointer and followed only once found in the set, so an
  // unknown value gives null without being read.
  const auto found = s.handles.find(static_cast<KernelObject*>(handle));
  if (found == s.handles.end() || (*found)->kind != kind) return nullptr;
  return static_cast<T*>(*found);
}

KernelObject* FindAny(SyncState& s, HANDLE handle) {
  const auto found = s.handles.find(static_cast<KernelObject*>(handle));
  return found == s.handles.end() ? nullptr : *found;
}

HANDLE Open(SyncState& s, KernelObject* object) {
  s.handles.insert(object);
  ++s.live;
  return object;
}

// The nice offset of a Windows priority; false for a value that is none.
bool NiceOffset(int priority, int* offset) {
  static const struct {
    int priority;
    int offset;
  } kOffsets[] = {{THREAD_PRIORITY_IDLE, 19},          {THREAD_PRIORITY_LOWEST, 10},
                  {THREAD_PRIORITY_BELOW_NORMAL, 5},   {THREAD_PRIORITY_NORMAL, 0},
                  {THREAD_PRIORITY_ABOVE_NORMAL, -5},  {THREAD_PRIORITY_HIGHEST, -10},
                  {THREAD_PRIORITY_TIME_CRITICAL, -19}};
  for (const auto& o : kOffsets)
    if (o.priority == priority) {
      *offset = o.offset;
      return true;
    }
  return false;
}

// With a creator at nice 5, LOWEST gives 5 + 10 = 15, and IDLE gives 24, clamped to 19. Linux
// applies setpriority to the single thread whose id is passed.
bool ApplyPriority(pid_t tid, int baseNice, int priority) {
  int offset = 0;
  NiceOffset(priority, &offset);
  const int nice = std::clamp(baseNice + offset, -20, 19);
  return ::setpriority(PRIO_PROCESS, static_cast<id_t>(tid), nice) == 0;
}

void* RunThread(void* argument) {
  auto* thread = static_cast<ThreadObject*>(argument);
  SyncState& s = TheSyncState();
  t_threadId = thread->id;
  {
    // CreateThread holds this lock until the object is registered, so the thread cannot end and
    // release its reference before Open has counted it.
    std::lock_guard<std::mutex> hold(s.lock);
    thread->tid = static_cast<pid_t>(::syscall(SYS_gettid));
    // Applies a priority set before the thread had a system id. If the system refuses it, the
    // record returns to NORMAL, so that GetThreadPriority reports what is in force.
    if (thread->priority != THREAD_PRIORITY_NORMAL && !ApplyPriority(thread->tid, thread->baseNice, thread->priority))
      thread->priority = THREAD_PRIORITY_NORMAL;
  }
  // Runs without the lock, so the start routine can itself create threads, set events and wait.
  const DWORD result = thread->start(thread->parameter);
  std::lock_guard<std::mutex> hold(s.lock);
  if (!thread->exitCodeFixed) thread->exitCode = result;
  thread->signalled = true;
  // The system may reuse the id after the thread ends; with 0 here, a later SetThreadPriority
  // leaves that id alone.
  thread->tid = 0;
  // May delete the object if its handle is already closed, so nothing below touches it. A waiter
  // holds its own reference and can still read the flag.
  Release(s, thread);
  s.changed.notify_all();
  return nullptr;
}

// The platform's default thread stack, and never less than its minimum.
std::size_t StackSize(DWORD requested) {
  std::size_t size = 0;
  pthread_attr_t defaults;
  if (pthread_getattr_default_np(&defaults) == 0) {
    pthread_attr_getstacksize(&defaults, &size);
    pthread_attr_destroy(&defaults);
  }
  const long minimum = ::sysconf(_SC_THREAD_STACK_MIN);
  // sysconf returns -1 when it has no limit to report, which counts as 0 here instead of turning
  // into a huge unsigned size.
  size = std::max({size, static_cast<std::size_t>(requested), static_cast<std::size_t>(minimum > 0 ? minimum : 0)});
  const long page = ::sysconf(_SC_PAGESIZE);
  // Rounds up to whole pages: with pages of 4096 bytes, 10000 would become 12288.
  if (page > 0) size = (size + page - 1) / page * page;
  return size;
}

// The index of the first signalled object, which the wait takes (an
// automatic event is reset); -1 when none is signalled.
int Take(const std::vector<KernelObject*>& objects) {
  // The lowest index wins. Given an unset event, a set automatic event and an ended thread, this
  // returns 1 and resets just that event.
  for (std::size_t i = 0; i < objects.size(); ++i) {
    KernelObject& object = *objects[i];
    if (!object.signalled) continue;
    if (object.kind == KernelObject::Kind::Event && !static_cast<EventObject&>(object).manualReset)
      object.signalled = false;
    return static_cast<int>(i);
  }
  return -1;
}

// The lock is held from the lookup to the result except while asleep, so testing an object and
// going to sleep cannot miss a signal in between.
DWORD Wait(const HANDLE* handles, DWORD count, DWORD milliseconds) {
  SyncState& s = TheSyncState();
  std::unique_lock<std::mutex> hold(s.lock);
  std::vector<KernelObject*> objects;
  for (DWORD i = 0; i < count; ++i) {
    KernelObject* object = FindAny(s, handles[i]);
    if (object == nullptr) {
      // Gives back the references taken so far, as one bad handle fails the whole wait.
      for (KernelObject* held : objects) Release(s, held);
      return WAIT_FAILED;
    }
    ++object->references;
    objects.push_back(object);
  }
  const bool timed = milliseconds != 0 && milliseconds != INFINITE;
  const bool onVirtual = timed && s.virtualClock;
  // At virtual time 500, a wait of 200 is due at 700, however many steps the clock takes to get
  // there.
  const unsigned long long virtualDeadline = s.virtualNow + milliseconds;
  const auto realDeadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  if (onVirtual) {
    // Others see the raised count only once this wait sleeps and frees the lock. Its deadline is
    // fixed by then, so a test can advance the clock after AwaitTimedWaits returns.
    ++s.timedWaits;
    s.changed.notify_all();
  }
  // A time of 0 polls: this one look decides, and the loop is skipped.
  int taken = Take(objects);
  while (taken < 0 && milliseconds != 0) {
    if (!timed) {
      s.changed.wait(hold);
    } else if (onVirtual) {
      // Reached only after Take found nothing, so a signal that arrives together with the deadline
      // wins over the time-out.
      if (s.virtualNow >= virtualDeadline) break;
      s.changed.wait(hold);
    } else if (s.changed.wait_until(hold, realDeadline) == std::cv_status::timeout) {
      taken = Take(objects);  // signalled at the last moment
      break;
    }
    taken = Take(objects);
  }
  if (onVirtual) --s.timedWaits;
  for (KernelObject* held : objects) Release(s, held);
  return taken < 0 ? WAIT_TIMEOUT : WAIT_OBJECT_0 + static_cast<DWORD>(taken);
}

}  // namespace

HANDLE CreateThread(SECURITY_ATTRIBUTES*, DWORD stackSize, LPTHREAD_START_ROUTINE start, void* parameter, DWORD flags,
                    DWORD* threadId) {
  if (start == nullptr || (flags & ~STACK_SIZE_PARAM_IS_A_RESERVATION) != 0) return nullptr;
  auto* thread = new ThreadObject;
  thread->start = start;
  thread->parameter = parameter;
  thread->id = g_nextThreadId.fetch_add(1);
  // getpriority can return -1 as a real nice value, so only errno tells a failure apart.
  errno = 0;
  const int nice = ::getpriority(PRIO_PROCESS, 0);
  thread->baseNice = errno == 0 ? nice : 0;
  thread->references = 2;  // the handle and the running thread

  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) {
    delete thread;
    return nullptr;
  }
  pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
  pthread_attr_setstacksize(&attributes, StackSize(stackSize));
  SyncState& s = TheSyncState();
  std::lock_guard<std::mutex> hold(s.lock);  // the thread's first look at its object waits for this
  pthread_t posixThread;
  const int started = pthread_create(&posixThread, &attributes, RunThread, thread);
  pthread_attr_destroy(&attributes);
  if (started != 0) {
    // The object was never registered and no thread runs on it, so it is deleted directly, leaving
    // the live count alone.
    delete thread;
    return nullptr;
  }
  if (threadId != nullptr) *threadId = thread->id;
  return Open(s, thread);
}

DWORD GetCurrentThreadId() {
  if (t_threadId == 0) t_threadId = g_nextThreadId.fetch_add(1);
  return t_threadId;
}

BOOL GetExitCodeThread(HANDLE handle, DWORD* exitCode) {
  SyncState& s = TheSyncState();
  std::lock_guard<std::mutex> hold(s.lock);
  auto* thread = Find<ThreadObject>(s, handle, KernelObject::Kind::Thread);
  if (thread == nullptr || exitCode == nullptr) return 0;
  *exitCode = thread->signalled ? thread->exitCode : STILL_ACTIVE;
  return 1;
}

BOOL SetThreadExitCode(HANDLE handle, DWORD exitCode) {
  SyncState& s = TheSyncState();
  std::lock_guard<std::mutex> hold(s.lock);
  auto* thread = Find<ThreadObject>(s, handle, KernelObject::Kind::Thread);
  if (thread == nullptr) return 0;
  // An ended thread keeps its exit code, and the call still reports success.
  if (thread->signalled) return 1;
  thread->exitCodeFixed = true;
  thread->exitCode = exitCode;
  return 1;
}

int GetThreadPriority(HANDLE handle) {
  SyncState& s = TheSyncState();
  std::lock_guard<std::mutex> hold(s.lock);
  auto* thread = Find<ThreadObject>(s, handle, KernelObject::Kind::Thread);
  return thread == nullptr ? THREAD_PRIORITY_ERROR_RETURN : thread->priority;
}

BOOL SetThreadPriority(HANDLE handle, int priority) {
  int offset = 0;
  // Rejects an unknown value before anything changes; the offset itself is worked out again in
  // ApplyPriority.
  if (!NiceOffset(priority, &offset)) return 0;
  SyncState& s = TheSyncState();
  std::lock_guard<std::mutex> hold(s.lock);
  auto* thread = Find<ThreadObject>(s, handle, KernelObject::Kind::Thread);
  if (thread == nullptr) return 0;
  // A thread that has not yet looked at its object applies the priority itself.
  if (thread->tid != 0 && !ApplyPriority(thread->tid, thread->baseNice, priority)) return 0;
  thread->priority = priority;
  return 1;
}

HANDLE CreateEvent(SECURITY_ATTRIBUTES*, BOOL manualReset, BOOL initialState, const char* name) {
  if (name != nullptr && *name != '\0') return nullptr;
  auto* event = new EventObject(manualReset != 0);
  // No wake-up is needed, since nobody can wait on a handle not yet returned.
  event->signalled = initialState != 0;
  SyncState& s = TheSyncState();
  std::lock_guard<std::mutex> hold(s.lock);
  return Open(s, event);
}

BOOL SetEvent(HANDLE handle) {
  SyncState& s = TheSyncState();
  std::lock_guard<std::mutex> hold(s.lock);
  auto* event = Find<EventObject>(s, handle, KernelObject::Kind::Event);
  if (event == nullptr) return 0;
  event->signalled = true;
  // Wakes all waiters because they share one condition variable: a single wake-up might go to a
  // wait on another object. For an automatic event, the first to take it resets it and the rest
  // sleep on.
  s.changed.notify_all();
  return 1;
}

BOOL ResetEvent(HANDLE handle) {
  SyncState& s = TheSyncState();
  std::lock_guard<std::mutex> hold(s.lock);
  auto* event = Find<EventObject>(s, handle, KernelObject::Kind::Event);
  if (event == nullptr) return 0;
  event->signalled = false;
  return 1;
}

BOOL CloseHandle(HANDLE handle) {
  SyncState& s = TheSyncState();
  std::lock_guard<std::mutex> hold(s.lock);
  KernelObject* object = FindAny(s, handle);
  if (object == nullptr) return 0;
  // The handle is invalid from here on, even if the object survives.
  s.handles.erase(object);
  Release(s, object);
  return 1;
}

DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds) { return Wait(&object, 1, milliseconds); }

DWORD WaitForMultipleObjects(DWORD count, const HANDLE* objects, BOOL waitAll, DWORD milliseconds) {
  if (waitAll || count == 0 || count > MAXIMUM_WAIT_OBJECTS || objects == nullptr) return WAIT_FAILED;
  return Wait(objects, count, milliseconds);
}

namespace win32thread {

void UseVirtualWaitClock() {
  SyncState& s = TheSyncState();
  std::lock_guard<std::mutex> hold(s.lock);
  s.virtualClock = true;
  s.virtualNow = 0;
}

void UseRealWaitClock() {
  SyncState& s = TheSyncState();
  std::lock_guard<std::mutex> hold(s.lock);
  // Wait chose its clock on entry, so virtual waits in progress still need AdvanceWaitClock to
  // time out.
  s.virtualClock = false;
}

void AdvanceWaitClock(DWORD milliseconds) {
  SyncState& s = TheSyncState();
  std::lock_guard<std::mutex> hold(s.lock);
  s.virtualNow += milliseconds;
  s.changed.notify_all();
}

void AwaitTimedWaits(unsigned int count) {
  SyncState& s = TheSyncState();
  std::unique_lock<std::mutex> hold(s.lock);
  // Wait notifies when it raises the count, which makes this condition be checked again.
  s.changed.wait(hold, [&] { return s.timedWaits >= count; });
}

unsigned int LiveObjects() {
  SyncState& s = TheSyncState();
  std::lock_guard<std::mutex> hold(s.lock);
  return s.live;
}

}  // namespace win32thread
