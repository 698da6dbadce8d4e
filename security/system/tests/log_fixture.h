// Loggers under test: a registry of the test's own for their settings, the
// clock fixed at Fri Jun 05 07:43:43 1998, and sinks that count their deletion.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/win32/tests/windows_folder.h"
#include "platform/win32/winclock.h"
#include "platform/win32/winregistry.h"
#include "security/system/qosystem32.h"
#include "security/system/tests/recording_log.h"

// A recording sink that counts its deletion.
class CCountedSink : public CRecordingSink {
 public:
  CCountedSink(std::vector<LogRecord>& records, int& deleted) : CRecordingSink(records), m_deleted(deleted) {}
  ~CCountedSink() override { ++m_deleted; }

 private:
  int& m_deleted;
};

// A logger whose protected operations tests call.
class CTestLogger : public CLogger {
 public:
  using CLogger::CLogger;
  using CLogger::doLog;
  using CLogger::doWillLog;
};

class LogTest : public WindowsFolderTest {
 protected:
  static constexpr const char* kStorePath = "Software\\Maker\\Log";

  void SetUp() override {
    WindowsFolderTest::SetUp();
    win32clock::UseVirtualClock(1998, 6, 5, 7, 43, 43);
  }
  void TearDown() override {
    win32clock::UseRealClock();
    WindowsFolderTest::TearDown();
  }

  // A registry store at kStorePath holding the entries that are given.
  static CRegistryConfig Store(std::optional<unsigned int> logAll, const char* modules, const char* levels) {
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, kStorePath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(key);
    CRegistryConfig config(kStorePath, HKEY_LOCAL_MACHINE);
    if (logAll) {
      EXPECT_EQ(config.writeNumber("log all modules", *logAll), 1);
    }
    if (modules) {
      EXPECT_NE(config.writeString("modules", modules), 0);
    }
    if (levels) {
      EXPECT_NE(config.writeString("levels", levels), 0);
    }
    return config;
  }

  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::vector<LogRecord> records;
};
