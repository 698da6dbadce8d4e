/*
 * Keeps a singly linked chain of owned errors that grows at its newest end and is freed from
 * there.
 */
#include "platform/qoutil/threadstatus.h"

CThreadStatus::~CThreadStatus() { ClearErrors(); }

void CThreadStatus::push(Error* error) {
  if (!error) return;
  error->m_next = m_newest;
  m_newest = error;
  if (!m_first) m_first = error;
  ++m_count;
}

void CThreadStatus::ClearErrors() {
  while (m_newest) {
    Error* older = m_newest->m_next;
    delete m_newest;
    m_newest = older;
  }
  m_first = nullptr;
  m_count = 0;
}
