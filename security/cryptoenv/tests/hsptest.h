// What the tests of the processor's back-end share: the processor's library
// found along PATH (or nowhere), and the installation settings of a scratch
// folder, so that the processor keeps its state there.
#pragma once

#include <stdlib.h>

#include <string>

#include "security/asn1/tests/tool_run.h"
#include "security/cryptoenv/installsettings.h"

// PATH for the test's run: the processor's library found in folder, or
// nowhere when folder is empty.
class LibraryPath {
 public:
  explicit LibraryPath(const std::string& folder) {
    if (const char* old = std::getenv("PATH")) m_saved = old, m_had = true;
    setenv("PATH", (folder.empty() ? std::string("/nonexistent") : folder).c_str(), 1);
  }
  LibraryPath(const LibraryPath&) = delete;
  LibraryPath& operator=(const LibraryPath&) = delete;
  ~LibraryPath() {
    if (m_had)
      setenv("PATH", m_saved.c_str(), 1);
    else
      unsetenv("PATH");
  }

 private:
  std::string m_saved;
  bool m_had = false;
};

// The installation settings file `file` for the test's run, holding text.
class SettingsFile {
 public:
  SettingsFile(const std::string& file, const std::string& text) {
    if (const char* old = std::getenv(CInstallSettings::kPathVariable)) m_saved = old, m_had = true;
    writeFile(file, text);
    setenv(CInstallSettings::kPathVariable, file.c_str(), 1);
  }
  SettingsFile(const SettingsFile&) = delete;
  SettingsFile& operator=(const SettingsFile&) = delete;
  ~SettingsFile() {
    if (m_had)
      setenv(CInstallSettings::kPathVariable, m_saved.c_str(), 1);
    else
      unsetenv(CInstallSettings::kPathVariable);
  }

 private:
  std::string m_saved;
  bool m_had = false;
};
