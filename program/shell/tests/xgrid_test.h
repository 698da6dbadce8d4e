// Shared set-up of the table grid's tests: a clean application with the
// formats the main window sets, a virtual clock in 2001, a form, and grids
// read from their column definitions as the form loader leaves them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vcl/vcl.h"
#include "program/shell/components.h"
#include "program/shell/xgrid.h"

class XGridFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterShellComponentClasses();
    Application->Reset();
    RestoreDefaultFormatSettings();
    DecimalSeparator = '.';
    DateSeparator = '/';
    TwoDigitYearCenturyWindow = 89;  // as the main window sets it at start-up
    TDialogScript::Clear();
    TDialogScript::SetFailureHandler(nullptr);
    win32clock::UseVirtualClock(2001, 8, 15, 9, 0, 0);
    form = CreateNew<TForm>(Application);
    form->SetBounds(0, 0, 640, 400);
  }
  void TearDown() override {
    Application->Reset();
    EXPECT_EQ(TDialogScript::Pending(), 0u) << "answers left unused";
    TDialogScript::Clear();
    win32clock::UseRealClock();
    RestoreDefaultFormatSettings();
  }
  TXGrid* MakeGrid(const std::vector<std::string>& display, int cols, int rows) {
    auto* g = new TXGrid(form);
    g->SetParent(form);
    g->SetBounds(8, 8, 600, 160);
    g->SetColCount(cols);
    g->SetRowCount(rows);
    TStringList lines;
    for (const auto& d : display) lines.Add(d);
    g->SetDisplay(&lines);
    g->Loaded();
    return g;
  }

  TForm* form = nullptr;
};
