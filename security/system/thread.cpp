/*
 * Runs a CThread object's threadEntry on a thread of the operating system and settles how the two
 * end together. start stores handle, id and runner under one lock, which the new thread passes
 * before it touches the object. A copy shares the handle but still names the starter as runner, so
 * only the starter's destructor asks for the stop and waits.
 */
#include "security/system/thread.h"

#include <mutex>

#include "platform/mfc/mfc.h"
#include "security/system/errorlog.h"
#include "security/system/sharedhandle.h"

namespace {

const CLogID kModule("CThread");
constexpr DWORD kStopWait = 1000;
constexpr DWORD kFailedEntry = 0xFFFFFFFF;

// Held by start from the thread's creation until its handle is stored, so that
// a thread that deletes its object never does so before that.
std::mutex& StartLock() {
  static std::mutex lock;
  return lock;
}

}  // namespace

CThreadParameters CThread::DefThreadParameters;

CThreadParameters::CThreadParameters(SECURITY_ATTRIBUTES* securityAttributes, DWORD stackSize, DWORD creationFlags)
    : m_securityAttributes(securityAttributes), m_stackSize(stackSize), m_creationFlags(creationFlags) {}

CThread::CThread()
    : m_context(nullptr), m_stopRequested(false), m_deleteWhenDone(false), m_threadId(0), m_runner(nullptr) {}

CThread::CThread(const CThread& other)
    : m_context(other.m_context),
      m_stopRequested(other.m_stopRequested.load()),
      m_deleteWhenDone(other.m_deleteWhenDone),
      m_hThread(other.m_hThread),
      m_threadId(other.m_threadId),
      m_runner(other.m_runner) {}

CThread& CThread::operator=(const CThread& other) {
  m_context = other.m_context;
  m_stopRequested = other.m_stopRequested.load();
  m_deleteWhenDone = other.m_deleteWhenDone;
  m_hThread = other.m_hThread;
  m_threadId = other.m_threadId;
  m_runner = other.m_runner;
  return *this;
}

CThread::~CThread() {
  if (!runsThread()) return;
  DWORD code = 0;
  if (!exitCode(code) || code != STILL_ACTIVE) return;
  m_stopRequested = true;
  // A wait by the thread for its own end would never return.
  if (GetCurrentThreadId() == m_threadId) return;  // deleted by its own thread, which is ending
  if (waitForCompletion(kStopWait) != WAIT_TIMEOUT) return;
  CErrorLog::Log(kModule, CErrorLog::Warning, m_threadId,
                 "the thread did not stop within 1000 ms; waiting for its end");
  waitForCompletion(INFINITE);
}

void CThread::start(void* context, const CThreadParameters& parameters) {
  // Stored before CreateThread, since the new thread reads it.
  m_context = context;
  std::lock_guard<std::mutex> starting(StartLock());
  DWORD id = 0;
  m_hThread = ShareHandle(CreateThread(parameters.securityAttributes(), parameters.stackSize(), StaticThreadEntry, this,
                                       parameters.creationFlags(), &id));
  m_threadId = m_hThread ? id : 0;
  // The last use of the object here: once the lock is released, a thread with m_deleteWhenDone may
  // delete it.
  m_runner = this;
}

DWORD CThread::StaticThreadEntry(void* object) {
  { std::lock_guard<std::mutex> started(StartLock()); }
  auto* thread = static_cast<CThread*>(object);
  if (!thread->m_deleteWhenDone) return thread->threadEntry();
  // Stays the result when threadEntry throws.
  DWORD code = kFailedEntry;
  try {
    code = thread->threadEntry();
  } catch (CException* e) {  // the library's exceptions are thrown by pointer and deleted by their handler
    e->Delete();
  } catch (...) {
  }
  // Taken out of the object first, so that runsThread is false in the destructor, which then
  // neither asks for a stop nor waits; the handle closes below unless a copy still shares it.
  std::shared_ptr<void> handle = std::move(thread->m_hThread);
  thread->m_hThread = nullptr;
  delete thread;
  handle.reset();
  return code;
}

BOOL CThread::exitCode(DWORD& code) const { return GetExitCodeThread(handle(), &code); }

int CThread::priority() const { return GetThreadPriority(handle()); }

BOOL CThread::priority(int value) { return SetThreadPriority(handle(), value); }

BOOL CThread::terminate(DWORD exitCode) {
  // After terminate(5), a threadEntry that later returns 9 still ends with 5.
  const BOOL fixed = SetThreadExitCode(handle(), exitCode);  // before the thread can see the request and end
  m_stopRequested = true;
  return fixed;
}

DWORD CThread::waitForCompletion(DWORD milliseconds) { return WaitForSingleObject(handle(), milliseconds); }
