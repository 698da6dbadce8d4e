// CTempFile: a named temporary file, created with mode 0600 in the folder of
// $TMPDIR (else /tmp), held open on a low-level descriptor.
#pragma once

#include "platform/qoutil/jstring.h"

class CTempFile {
 public:
  enum DeleteMode { KEEP = 0, DELETE_ON_RELEASE = 2 };

  explicit CTempFile(int deleteMode = DELETE_ON_RELEASE);
  CTempFile(const CTempFile&) = delete;
  CTempFile& operator=(const CTempFile&) = delete;
  // Closes the descriptor and, in delete mode 2, removes the file.
  ~CTempFile();

  bool isOpen() const { return m_fd >= 0; }
  // The open descriptor, -1 when the file could not be made.
  int fd() const { return m_fd; }
  const JString& name() const { return m_name; }
  int deleteMode() const { return m_deleteMode; }
  // Moves the descriptor back to the start; 0, or 254.
  short rewind();
  // Overwrites the file's octets with zeros, closes and removes it; 0, or
  // 254 when any step fails (the file is removed in any case).
  short secureDelete();

 private:
  int m_fd = -1;
  int m_deleteMode;
  JString m_name;
};
