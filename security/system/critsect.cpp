/*
 * Wraps a recursive mutex and lets copies of a scoped lock share one hold on it through a counted
 * state block, whose destructor leaves the section if it is still held.
 */
#include "security/system/critsect.h"

CriticalSection::~CriticalSection() = default;

void CriticalSection::enter() { m_section.lock(); }

void CriticalSection::leave() { m_section.unlock(); }

CriticalSectionLock::Data::Data(CriticalSection& section) : m_section(&section), m_held(0), m_references(1) { enter(); }

CriticalSectionLock::Data::~Data() { leave(); }

void CriticalSectionLock::Data::enter() {
  // The flag folds repeated enters into one, so a single leave balances them although the mutex
  // itself counts.
  if (m_held) return;
  m_held = 1;
  m_section->enter();
}

void CriticalSectionLock::Data::leave() {
  if (!m_held) return;
  m_section->leave();
  m_held = 0;
}

void CriticalSectionLock::Data::dereference() {
  if (--m_references == 0) delete this;
}

CriticalSectionLock::CriticalSectionLock(CriticalSection& section) : m_data(new Data(section)) {}

CriticalSectionLock::CriticalSectionLock(const CriticalSectionLock& other)
    : m_data(const_cast<CriticalSectionLock&>(other).reference()) {}

CriticalSectionLock& CriticalSectionLock::operator=(const CriticalSectionLock& other) {
  if (this == &other) return *this;
  // Dropping the old state first works even when both locks share it: the count is then at least
  // 2, so it goes 2, 1, 2.
  m_data->dereference();
  m_data = const_cast<CriticalSectionLock&>(other).reference();
  return *this;
}

CriticalSectionLock::~CriticalSectionLock() { m_data->dereference(); }

void CriticalSectionLock::enter() { m_data->enter(); }

void CriticalSectionLock::leave() { m_data->leave(); }

CriticalSectionLock::Data* CriticalSectionLock::reference() {
  ++m_data->m_references;
  return m_data;
}
