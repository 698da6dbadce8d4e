// The pages of item 13 (personal services income) that recur: the
// results-test pages and the two grid pages (the payment summaries and the
// deductions).
#pragma once

#include <string>

#include "program/engine/fieldstore.h"
#include "program/engine/textutil.h"
#include "program/shell/pagepattern.h"
#include "program/shell/textlbl.h"

// A results-test page asks whether one test is passed, keeps the answer in
// its check field (checked on Yes, emptied on No) and moves one step either
// way.

// Form: the generated form class. PassedField: the check field of the test.
template <class Form, int PassedField>
class TPsiTestPage : public Form {
 public:
  using Form::Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender))
      SetFieldChecked(PassedField);
    else
      ClearField(PassedField);
    MoveByAnswer(Sender, 1, 1);
  }
};

// A grid page: one row a payment summary or deduction, the yellow box at the
// help of the grid's column, a description's row rule. Next adds the rows up
// into the item's fields (AddRows) and moves on one step; leaving the page
// checks the rows (CheckRows), whose faults keep it.
// Form: the generated form class, with its grid XGrid1 and its YellowBoxLbl.
template <class Form>
class TPsiGridPage : public Form {
 public:
  using Form::Form;

  void FormShow(TObject*) override {
    PageNextHook = TChildFormEvent(this, &TPsiGridPage::NextClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TPsiGridPage::LeaveCheck);
    this->YellowBoxLbl->SetCurrentSection(1);
  }
  void XGrid1Click(TObject*) override { SelectColumnHelp(this->YellowBoxLbl, this->XGrid1->Col(), 0); }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override {
    DescriptionRule(this->XGrid1, col, row);
  }

 protected:
  virtual void AddRows() = 0;
  virtual void CheckRows(TLeaveCheck& check) = 0;

  // A cell of the grid read as an amount, 0 when it holds none.
  long double CellAmount(int col, int row) const {
    return StrToRealDef(FilterChars(this->XGrid1->Cells(col, row), AmountChars()), 0);
  }

 private:
  void NextClick(TObject*) {
    AddRows();
    ++CurStep;
  }
  void LeaveCheck(TObject*, bool&) {
    TLeaveCheck check;
    CheckRows(check);
  }
};
