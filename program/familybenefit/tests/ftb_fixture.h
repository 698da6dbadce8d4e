// Shared set-up of the claim's tests: the page tests' main window and frame
// with the claim registered, and helpers that write the claim's tables and
// fields as the claim pages leave them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vcl/vcl.h"
#include "program/engine/fieldstore.h"
#include "program/engine/worksheets.h"
#include "program/familybenefit/familybenefit.h"
#include "program/shell/framewnd.h"
#include "program/shell/tests/pagetest.h"
#include "program/shell/xgrid.h"

namespace ftb_test {

// The page tests' values and dialogs, for the claim's tests.
using namespace page_test;

// One field written as a claim page writes it.
inline void Put(const TFieldValue& v) {
  ClearField(v.Field);
  switch (v.Kind) {
    case TFieldValue::kNumber:
      SetFieldVal(v.Field, v.Number, false);
      break;
    case TFieldValue::kText:
      SetFieldStr(v.Field, v.Text, false);
      break;
    case TFieldValue::kCheck:
      if (v.Checked)
        SetFieldChecked(v.Field);
      else
        SetFieldUnchecked(v.Field);
      break;
    case TFieldValue::kList: {
      auto* list = new TStringList;
      for (const auto& item : v.Items) list->Add(item);
      SetFieldLst(v.Field, list);
      break;
    }
    case TFieldValue::kEmpty:
      break;
  }
}

inline void Put(const std::vector<TFieldValue>& values) {
  for (const auto& v : values) Put(v);
}

// Row `index` of a claim table written with the values, as a page saves it.
inline void PutRow(int kind, int index, const std::vector<TFieldValue>& values) {
  FrameWnd->LoadWorksheetInstance(kind, index + 1);
  Put(values);
  FrameWnd->SaveWorksheetInstance(kind, index + 1);
}

// The claim pages' error and information boxes with their text.
inline page_test::TDialogSeen Error(const std::string& text) { return {"MessageDlg", "Error", text}; }
inline page_test::TDialogSeen Info(const std::string& text) { return {"MessageDlg", "Information", text}; }

// A zero typed in an amount, as a claim page keeps it.
inline const long double kZero = EnteredZero;

// The texts of a list field, or of a list cell of a table row.
inline std::vector<std::string> Items(const TStrings* list) {
  std::vector<std::string> items;
  if (list != nullptr)
    for (int i = 0; i < list->Count(); ++i) items.push_back(list->Strings(i));
  return items;
}
inline std::vector<std::string> FieldItems(int field) { return Items(GetFieldLst(field)); }
// The texts of the list cell of `field` in row `index` of a table.
inline std::vector<std::string> RowItems(int kind, int index, int field) {
  TStringList* list = nullptr;
  ftb::GetWorksheetList(kind, index, field, list);
  auto items = Items(list);
  delete list;
  return items;
}

// The texts of the dialogs shown so far.
inline std::vector<std::string> DialogTexts() {
  std::vector<std::string> texts;
  for (const auto& d : TDialogScript::Shown()) texts.push_back(d.Text);
  return texts;
}

// A dependant's row as the dependant pages leave it complete: born
// 15/08/1995, in the claimant's care all year, no income of its own (entered
// zeros), maintenance answered; `extra` written over it.
inline std::vector<TFieldValue> CompleteDependant(const std::string& name, std::vector<TFieldValue> extra = {}) {
  const long double zero = EnteredZero;
  std::vector<TFieldValue> row = {Text(710, name),   Text(713, "15/08/1995"), Number(727, 100),  Number(728, 1),
                                  Number(730, 1),    Number(731, 1),          Number(1104, 1),   Number(715, 2),
                                  Number(718, zero), Number(719, zero),       Number(720, zero), Number(723, zero),
                                  Number(724, zero), Number(725, zero),       Text(1106, "2")};
  row.insert(row.end(), extra.begin(), extra.end());
  return row;
}

// A spouse's row with an income of 20000 and entered zeros for the rest;
// `extra` written over it.
inline std::vector<TFieldValue> CompleteSpouse(const std::string& name, std::vector<TFieldValue> extra = {}) {
  const long double zero = EnteredZero;
  std::vector<TFieldValue> row = {Text(710, name),   Number(717, 20000), Number(718, zero), Number(719, zero),
                                  Number(720, zero), Number(721, zero),  Number(722, zero)};
  row.insert(row.end(), extra.begin(), extra.end());
  return row;
}

class FtbTest : public page_test::PageTest {
 protected:
  FtbTest() : PageTest({RegisterFamilyBenefitPages}) {}
  void SetUp() override {
    PageTest::SetUp();
    ClearFieldStore();
    TDialogScript::Clear();
    // A box with one button is closed with it; a question is answered by
    // the test.
    TDialogScript::SetFailureHandler([](const std::string&) {});
    ReturnModified = false;
  }
  void TearDown() override {
    TDialogScript::SetFailureHandler(nullptr);
    PageTest::TearDown();
  }
  // A table grid on a form of its own: the titles in row 0, the rows below.
  TXGrid* Grid(const std::vector<std::string>& titles, const std::vector<std::vector<std::string>>& rows) {
    if (form_ == nullptr) form_ = CreateNew<TForm>(Application);
    auto* grid = new TXGrid(form_);
    grid->SetParent(form_);
    grid->SetColCount(static_cast<int>(titles.size()));
    grid->SetRowCount(static_cast<int>(rows.size()) + 1);
    for (std::size_t c = 0; c < titles.size(); ++c) grid->SetCells(static_cast<int>(c), 0, titles[c]);
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (std::size_t c = 0; c < rows[r].size(); ++c)
        grid->SetCells(static_cast<int>(c), static_cast<int>(r) + 1, rows[r][c]);
    return grid;
  }

 private:
  TForm* form_ = nullptr;
};

}  // namespace ftb_test
