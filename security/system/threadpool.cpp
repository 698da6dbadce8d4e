/*
 * Runs jobs on threads that are made on demand and then reused. startThread takes a permit from
 * the semaphore, finds or makes a worker under the pool lock and wakes it through its data event.
 * The worker runs the job, deletes it and calls threadFinished, which gives the permit back. As a
 * busy worker holds one permit, a caller that got one finds an idle or an empty slot.
 */
#include "security/system/threadpool.h"

#include <algorithm>

#include "security/system/sharedhandle.h"

CPooledThread::Context::~Context() = default;

// Both events reset themselves when a wait takes them and begin unsignalled, so one SetEvent lets
// one wait through.
CPooledThread::CPooledThread(CThreadPool* pool)
    : m_hDataEvent(ShareHandle(CreateEvent(nullptr, 0, 0, nullptr))),
      m_hShutdownEvent(ShareHandle(CreateEvent(nullptr, 0, 0, nullptr))),
      m_idle(1),
      m_pool(pool),
      m_job(nullptr) {}

CPooledThread::CPooledThread(const CPooledThread& other)
    : CThread(other),
      m_hDataEvent(other.m_hDataEvent),
      m_hShutdownEvent(other.m_hShutdownEvent),
      m_idle(other.m_idle.load()),
      m_pool(other.m_pool),
      m_job(other.m_job) {}

CPooledThread& CPooledThread::operator=(const CPooledThread& other) {
  CThread::operator=(other);
  m_hDataEvent = other.m_hDataEvent;
  m_hShutdownEvent = other.m_hShutdownEvent;
  m_idle = other.m_idle.load();
  m_pool = other.m_pool;
  m_job = other.m_job;
  return *this;
}

CPooledThread::~CPooledThread() {
  // A worker waiting on events that are closed under it would wait for ever.
  DWORD code = 0;
  if (runsThread() && exitCode(code) && code == STILL_ACTIVE) shutdown();
  m_hDataEvent.reset();
  m_hShutdownEvent.reset();
}

DWORD CPooledThread::threadEntry() {
  const HANDLE events[] = {m_hDataEvent.get(), m_hShutdownEvent.get()};
  for (;;) {
    // When both events are set the wait reports the lower index, so a job handed over before the
    // shutdown still runs; the shutdown event stays set and ends the next wait.
    const DWORD woken = WaitForMultipleObjects(2, events, 0, INFINITE);
    if (woken == WAIT_OBJECT_0 + 1 || woken == WAIT_FAILED) return 0;  // shut down, or the events are gone
    if (woken != WAIT_OBJECT_0) continue;
    onStartup();
    work();
    onExiting();
    // The job goes before the pool is told: once threadFinished marks the worker idle, another
    // startThread may store a new job in m_job.
    delete m_job;
    m_job = nullptr;
    m_pool->threadFinished(this);
  }
}

void CPooledThread::stop() {}

void CPooledThread::onStartup() {}

void CPooledThread::onExiting() {}

void CPooledThread::dataAvailable(Context* job) {
  m_idle = 0;
  m_job = job;
  SetEvent(m_hDataEvent.get());
}

void CPooledThread::shutdown() { SetEvent(m_hShutdownEvent.get()); }

CThreadPool::ActiveIterator::ActiveIterator(int index, const Slots& slots) : m_index(index), m_slots(&slots) {
  skipIdle();
}

CThreadPool::ActiveIterator& CThreadPool::ActiveIterator::operator++() {
  ++m_index;
  skipIdle();
  return *this;
}

void CThreadPool::ActiveIterator::skipIdle() {
  const int end = static_cast<int>(m_slots->size());
  while (m_index < end) {
    const CPooledThread* worker = (*m_slots)[static_cast<std::size_t>(m_index)];
    if (worker != nullptr && !worker->idle()) return;
    ++m_index;
  }
  m_index = std::max(m_index, end);
}

CThreadPool::CThreadPool(short size, Factory factory)
    : m_size(std::max<short>(size, 0)),
      m_activeCount(0),
      m_slots(static_cast<std::size_t>(m_size), nullptr),
      m_factory(factory),
      m_admission(m_size) {}

CThreadPool::~CThreadPool() {
  for (CPooledThread* worker : m_slots)
    if (worker != nullptr) worker->shutdown();
  // Holding all the permits means that each running job has reached threadFinished; the waits
  // below then last only until the loops return.
  for (short i = 0; i < m_size; ++i) m_admission.acquire();
  for (CPooledThread* worker : m_slots) {
    if (worker == nullptr) continue;
    worker->waitForCompletion(INFINITE);
    delete worker;
  }
}

bool CThreadPool::startThread(CPooledThread::Context* job) {
  // A pool with no slots has no permits either, so acquire would block for ever.
  if (m_size == 0 || m_factory == nullptr) {
    delete job;
    return false;
  }
  m_admission.acquire();
  CriticalSectionLock hold(m_lock);
  for (CPooledThread*& slot : m_slots) {
    if (slot == nullptr) {
      slot = m_factory(this);
      if (slot == nullptr) break;
      slot->start(nullptr, CThread::DefThreadParameters);
      if (slot->handle() == nullptr) {
        delete slot;
        slot = nullptr;
        break;
      }
    }
    if (!slot->idle()) continue;
    slot->dataAvailable(job);
    ++m_activeCount;
    return true;
  }
  m_admission.release();
  delete job;
  return false;
}

short CThreadPool::activeCount() const {
  CriticalSectionLock hold(m_lock);
  return m_activeCount;
}

void CThreadPool::threadFinished(CPooledThread* worker) {
  CriticalSectionLock hold(m_lock);
  worker->idle(1);
  m_admission.release();
  --m_activeCount;
}
