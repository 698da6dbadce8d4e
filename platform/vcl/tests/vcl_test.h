// Shared set-up of the class library's tests: a clean application, a
// virtual clock on a day of 2001, and a fresh dialog script.
#pragma once

#include <gtest/gtest.h>

#include "platform/vcl/vcl.h"

void RegisterVclTestForms();

class VclTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterVclTestForms();
    Application->Reset();
    TDialogScript::Clear();
    TDialogScript::SetFailureHandler(nullptr);
    RestoreDefaultFormatSettings();
    win32clock::UseVirtualClock(2001, 8, 15, 9, 0, 0);
  }
  void TearDown() override {
    Application->Reset();
    EXPECT_EQ(TDialogScript::Pending(), 0u) << "answers left unused";
    TDialogScript::Clear();
    RestoreDefaultFormatSettings();
    win32clock::UseRealClock();
  }
};
