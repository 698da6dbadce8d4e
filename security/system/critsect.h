// Locks: the process-local critical section with its shared scoped lock, and
// the mutex that can be named and so shared between processes.
#pragma once

#include <mutex>

#include "security/system/qosysapi.h"

// One critical section of the process. Recursive: the thread that holds it may
// enter it again, and it is free when every enter has been matched by a leave.
class QOSYSTEM32_API CriticalSection {
 public:
  CriticalSection() = default;
  CriticalSection(const CriticalSection&) = delete;
  CriticalSection& operator=(const CriticalSection&) = delete;
  // The section must not be held by any thread.
  ~CriticalSection();

  void enter();
  void leave();

 private:
  std::recursive_mutex m_section;
};

// A scoped lock on a CriticalSection. Copies share one state, and the section
// is left exactly once: when the last copy goes, or earlier through leave().
// A lock and its copies belong to the thread that made the first of them.
class QOSYSTEM32_API CriticalSectionLock {
 public:
  // Enters the section; the calling thread holds it when this returns.
  explicit CriticalSectionLock(CriticalSection& section);
  CriticalSectionLock(const CriticalSectionLock& other);
  CriticalSectionLock& operator=(const CriticalSectionLock& other);
  ~CriticalSectionLock();

  // Enters the section again after leave(); nothing while the state holds it.
  void enter();
  // Leaves the section early; nothing when the state does not hold it.
  void leave();

  class Data {
   public:
    explicit Data(CriticalSection& section);
    ~Data();
    Data(const Data&) = delete;
    Data& operator=(const Data&) = delete;

    void enter();
    void leave();
    // Drops one reference; the last one leaves the section if it is still
    // held and frees the state.
    void dereference();

   private:
    friend class CriticalSectionLock;
    CriticalSection* m_section;
    int m_held;
    unsigned int m_references;
  };

 private:
  Data* reference();

  Data* m_data;
};

namespace qosystem_detail {
class MutexHandle;
}

// A mutex of the operating system, unnamed or named. Two objects made with
// the same name, in one process or in several processes of the same user,
// refer to one mutex. The mutex is owned by a thread, which may acquire it
// again; a mutex whose owning thread or process ends without releasing it is
// abandoned, and the next waiter acquires it.
class QOSYSTEM32_API CQOMutex {
 public:
  // An unnamed mutex, not owned.
  CQOMutex();
  // Creates or opens the mutex of that name, not owned. A null or empty
  // name gives an unnamed mutex.
  explicit CQOMutex(const char* name);
  CQOMutex(const CQOMutex& other);
  CQOMutex& operator=(const CQOMutex& other);
  // Releases the mutex once (nothing when the calling thread does not own
  // it) and closes this object's reference to it.
  virtual ~CQOMutex();

  // Waits without a time limit until the calling thread owns the mutex.
  virtual void acquire();
  // Releases the mutex once; nothing when the calling thread does not own it.
  virtual void release();

 private:
  qosystem_detail::MutexHandle* m_hMutex;
};
