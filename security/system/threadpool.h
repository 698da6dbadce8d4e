// The thread pool: a fixed number of worker slots, filled on demand by a
// factory, that run heap jobs one at a time; admission by a counting
// semaphore holds a caller while every worker is busy.
#pragma once

#include <atomic>
#include <memory>
#include <semaphore>
#include <vector>

#include "security/system/critsect.h"
#include "security/system/thread.h"

class CThreadPool;

// A reusable worker: it sleeps on its data event between jobs and ends when
// the pool shuts it down. Copies refer to the same thread and events.
class QOSYSTEM32_API CPooledThread : public CThread {
 public:
  // The base of a job's data, handed over on the heap; the worker deletes it
  // after the job.
  class QOSYSTEM32_API Context {
   public:
    virtual ~Context();
  };

  explicit CPooledThread(CThreadPool* pool);
  CPooledThread(const CPooledThread& other);
  CPooledThread& operator=(const CPooledThread& other);
  // Closes both events (a worker that still runs on this object is shut down
  // first), then the thread's destructor.
  ~CPooledThread() override;

  // Non-zero while the worker has no job.
  int idle() const { return m_idle; }

 protected:
  // The worker loop: for each job onStartup, work, onExiting, then the job is
  // deleted and the pool told; ends when the pool shuts the worker down.
  DWORD threadEntry() override;
  virtual void stop();
  virtual void work() = 0;
  virtual void onStartup();
  virtual void onExiting();

  CThreadPool* threadPool() const { return m_pool; }
  Context* context() const { return m_job; }

 private:
  friend class CThreadPool;

  void idle(int value) { m_idle = value; }
  void dataAvailable(Context* job);
  void shutdown();

  std::shared_ptr<void> m_hDataEvent;
  std::shared_ptr<void> m_hShutdownEvent;
  std::atomic<int> m_idle;
  CThreadPool* m_pool;
  Context* m_job;
};

class QOSYSTEM32_API CPooledThreadWithSmapi : public CPooledThread {
 public:
  explicit CPooledThreadWithSmapi(CThreadPool* pool) : CPooledThread(pool) {}
  CPooledThreadWithSmapi(const CPooledThreadWithSmapi&) = default;
  CPooledThreadWithSmapi& operator=(const CPooledThreadWithSmapi&) = default;
  ~CPooledThreadWithSmapi() override = default;

 protected:
  CSmapiSessionArea m_smapi;
};

// The pool. Its active count is the number of busy workers: raised when a job
// is handed over, lowered when the worker reports it finished.
class QOSYSTEM32_API CThreadPool {
 public:
  using Factory = CPooledThread* (*)(CThreadPool* pool);
  using Slots = std::vector<CPooledThread*>;

  // Every slot, empty ones included (null), in slot order.
  class QOSYSTEM32_API AllIterator {
   public:
    AllIterator(int index, const Slots& slots) : m_index(index), m_slots(&slots) {}
    CPooledThread* operator*() const { return (*m_slots)[static_cast<std::size_t>(m_index)]; }
    AllIterator& operator++() {
      ++m_index;
      return *this;
    }
    bool operator==(const AllIterator& other) const { return m_index == other.m_index; }
    int index() const { return m_index; }

   private:
    int m_index;
    const Slots* m_slots;
  };

  // The workers that exist and are busy, in slot order.
  class QOSYSTEM32_API ActiveIterator {
   public:
    // At `index`, or at the next busy worker after it.
    ActiveIterator(int index, const Slots& slots);
    CPooledThread* operator*() const { return (*m_slots)[static_cast<std::size_t>(m_index)]; }
    ActiveIterator& operator++();
    bool operator==(const ActiveIterator& other) const { return m_index == other.m_index; }
    int index() const { return m_index; }

   private:
    void skipIdle();

    int m_index;
    const Slots* m_slots;
  };

  // A pool of `size` empty slots. A pool of no slots runs nothing.
  CThreadPool(short size, Factory factory);
  CThreadPool(const CThreadPool&) = delete;
  CThreadPool& operator=(const CThreadPool&) = delete;
  // Shuts every worker down, waits for the jobs that run, ends and deletes
  // the workers. Runs after every startThread has returned.
  virtual ~CThreadPool();

  // Hands the job to the first idle worker, making the worker of the first
  // empty slot when every worker before it is busy; waits while all are
  // busy. The worker owns the job. False, with the job deleted, when no
  // worker can be had (no slots, or the factory or the thread start failed).
  bool startThread(CPooledThread::Context* job);

  short size() const { return m_size; }
  short activeCount() const;

  // Walk them while no startThread runs.
  AllIterator allBegin() const { return AllIterator(0, m_slots); }
  AllIterator allEnd() const { return AllIterator(m_size, m_slots); }
  ActiveIterator activeBegin() const { return ActiveIterator(0, m_slots); }
  ActiveIterator activeEnd() const { return ActiveIterator(m_size, m_slots); }

 private:
  friend class CPooledThread;

  void threadFinished(CPooledThread* worker);

  mutable CriticalSection m_lock;
  short m_size;
  short m_activeCount;
  Slots m_slots;
  Factory m_factory;
  std::counting_semaphore<32767> m_admission;
};
