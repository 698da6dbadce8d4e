// Shared set-up of the runtime's tests: the default format settings and a
// virtual clock on a day of 2001.
#pragma once

#include <gtest/gtest.h>

#include "platform/rtl/rtl.h"

class RtlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RestoreDefaultFormatSettings();
    win32clock::UseVirtualClock(2001, 8, 15, 9, 0, 0);
  }
  void TearDown() override {
    RestoreDefaultFormatSettings();
    win32clock::UseRealClock();
  }
};
