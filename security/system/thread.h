// Threads: an object that owns one thread of the operating system and runs
// its threadEntry on it, and the parameters the thread is made with.
#pragma once

#include <atomic>
#include <memory>

#include "platform/win32/winthread.h"
#include "security/system/qosysapi.h"

// How a thread is made: security attributes (not used here), stack size in
// bytes, and the platform's creation flags.
class QOSYSTEM32_API CThreadParameters {
 public:
  CThreadParameters(SECURITY_ATTRIBUTES* securityAttributes = nullptr, DWORD stackSize = 16384,
                    DWORD creationFlags = 0);

  SECURITY_ATTRIBUTES* securityAttributes() const { return m_securityAttributes; }
  void securityAttributes(SECURITY_ATTRIBUTES* value) { m_securityAttributes = value; }
  DWORD stackSize() const { return m_stackSize; }
  void stackSize(DWORD value) { m_stackSize = value; }
  DWORD creationFlags() const { return m_creationFlags; }
  void creationFlags(DWORD value) { m_creationFlags = value; }

 private:
  SECURITY_ATTRIBUTES* m_securityAttributes;
  DWORD m_stackSize;
  DWORD m_creationFlags;
};

// One thread of the operating system, running threadEntry of the derived
// class. Copies refer to the same thread and share its handle, which the last
// of them closes; only the object that started the thread, which it runs on,
// stops it and waits for it when destroyed.
//
// A thread cannot be killed safely here: terminate and the destructor ask it
// to stop (the stop-requested flag, which threadEntry may test) and never
// end it by force.
class QOSYSTEM32_API CThread {
 public:
  static CThreadParameters DefThreadParameters;

  CThread();
  CThread(const CThread& other);
  CThread& operator=(const CThread& other);
  // When the thread still runs on this object: sets stop requested and waits
  // 1000 ms for it to end; when it has not ended by then, logs a warning and
  // waits for its end. Nothing for a thread never started.
  virtual ~CThread();

  // Keeps the context and starts the thread; the handle stays 0 when the
  // thread cannot be made.
  void start(void* context, const CThreadParameters& parameters = DefThreadParameters);
  void notifyStop() { m_stopRequested = true; }
  HANDLE handle() const { return m_hThread.get(); }
  DWORD id() const { return m_threadId; }
  // STILL_ACTIVE (259) while the thread runs; FALSE without a thread.
  BOOL exitCode(DWORD& code) const;
  int priority() const;
  BOOL priority(int value);
  // Sets stop requested and fixes the exit code that the thread will end
  // with, whatever threadEntry returns; the thread keeps running until it
  // ends on its own.
  BOOL terminate(DWORD exitCode);
  // WAIT_OBJECT_0 when the thread has ended, WAIT_TIMEOUT when the time ran
  // out, WAIT_FAILED without a thread.
  DWORD waitForCompletion(DWORD milliseconds);

 protected:
  // The thread's work; its result is the thread's exit code. Unless the
  // object deletes itself when done, it must let no exception escape.
  virtual DWORD threadEntry() = 0;

  // The value given to start.
  void* m_context;
  // Set by notifyStop, terminate and the destructor.
  std::atomic<bool> m_stopRequested;
  // When set before start, the thread deletes its object after threadEntry
  // returns, and an exception out of threadEntry ends it with 0xFFFFFFFF.
  bool m_deleteWhenDone;

  // Whether this object started a thread that runs on it (not a copy).
  bool runsThread() const { return m_hThread && m_runner == this; }

 private:
  static DWORD StaticThreadEntry(void* object);

  std::shared_ptr<void> m_hThread;
  DWORD m_threadId;
  const CThread* m_runner;  // the object the thread runs on
};

// The session area of the ...WithSmapi classes, zero at construction, for the
// derived class's use.
struct CSmapiSessionArea {
  DWORD first = 0;
  DWORD second = 0;
  WORD third = 0;
};

class QOSYSTEM32_API CThreadWithSmapi : public CThread {
 public:
  CThreadWithSmapi() = default;
  CThreadWithSmapi(const CThreadWithSmapi&) = default;
  CThreadWithSmapi& operator=(const CThreadWithSmapi&) = default;
  ~CThreadWithSmapi() override = default;

 protected:
  CSmapiSessionArea m_smapi;
};
