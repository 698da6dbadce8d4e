// CThreadStatus: the status of one caller session of the security libraries:
// its error chain (newest error, first error since the last clear) and the
// last status of a lower library. One session is used by one thread at a
// time; the status takes no lock.
#pragma once

#include "platform/qoutil/errors.h"

class CThreadStatus {
 public:
  CThreadStatus() = default;
  CThreadStatus(const CThreadStatus&) = delete;
  CThreadStatus& operator=(const CThreadStatus&) = delete;
  // Deletes the errors still on the chain.
  ~CThreadStatus();

  // Links the error in front of the newest one; the status owns it from now
  // on. The first error pushed after a clear stays the first. Null is
  // ignored.
  void push(Error* error);
  // Deletes every error of the chain.
  void ClearErrors();
  // The number of errors on the chain.
  int CurrentErrors() const { return m_count; }

  Error* newestError() const { return m_newest; }
  Error* firstError() const { return m_first; }
  // The first error's return code; 0 when the chain is empty.
  short returnCode() const { return m_first ? m_first->returnCode() : 0; }

  // The status code of a lower library kept for the session (0 when none).
  unsigned short lastStatus() const { return m_lastStatus; }
  void lastStatus(unsigned short status) { m_lastStatus = status; }

 private:
  Error* m_newest = nullptr;
  Error* m_first = nullptr;
  int m_count = 0;
  unsigned short m_lastStatus = 0;
};
