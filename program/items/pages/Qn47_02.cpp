// Item A2: the month full-time education stopped (a list that takes no
// typing) and the dates residency began or ended. Leaving checks that each
// date lies in the income year; Next stores the month and goes on to the
// pension question when a date is given, else to the student income for a
// month chosen, else to the threshold.

#include <string>

#include "platform/vcl/dialogs.h"
#include "program/engine/fieldstore.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQ47_02.h"
#include "program/items/partyearthreshold.h"
#include "program/shell/datetext.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQ47_02 final : public TQ47_02Form {
 public:
  using TQ47_02Form::TQ47_02Form;

  // The month chosen; none while the list shows no text.
  void StoreOwnFields() override {
    SetFieldInt(kA2MonthField, ComboBox1->Text().empty() ? -1 : ComboBox1->ItemIndex(), true);
  }
  void FormShow(TObject*) override {
    const int month = GetFieldRounded(kA2MonthField);
    ComboBox1->SetItemIndex(month >= 0 && month < ComboBox1->Items()->Count() ? month : -1);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQ47_02::LeaveCheck);
    PageNextHook = TChildFormEvent(this, &TQ47_02::NextClick);
  }
  // Clicking, dropping down or entering the list forgets the keys typed.
  void ComboBox1Click(TObject*) override { typed_.clear(); }
  // The list takes no typing: printable keys are dropped and collected;
  // Backspace or Escape unselects the list, or selects July right after
  // keys were typed.
  void ComboBox1KeyPress(TObject*, char& Key) override {
    if (Key == '\b' || Key == '\x1b') {
      if (typed_.empty()) {
        PostMessage(FrameWnd->Handle(), WM_CLEARCOMBO, 0, 0);
      } else {
        typed_.clear();
        ComboBox1->SetItemIndex(0);
      }
      Key = 0;
      return;
    }
    if (static_cast<unsigned char>(Key) >= ' ') {
      typed_ += Key;
      Key = 0;
    }
  }
  void ComboBox1KeyUp(TObject*, WORD& Key, TShiftState) override {
    if (Key >= '0') Key = 0;
  }

 private:
  static constexpr const char* kStudyOutsideYear =
      "The date the change in residency status occurred must be betweeen 01/07/2000 and 30/06/2001.";

  // A date text that is not blank and lies outside the income year.
  static bool OutsideYear(const std::string& text) {
    if (DateTextEmpty(text)) return false;
    TDateTime date = 0;
    if (!ReadTypedDate(text, date)) return false;
    return date < EncodeDate(2000, 7, 1) || date > EncodeDate(2001, 6, 30);
  }

  void LeaveCheck(TObject*, bool&);
  void NextClick(TObject*);

  std::string typed_;  // the keys typed into the list since it was last entered
};

void TQ47_02::LeaveCheck(TObject*, bool&) {
  TLeaveCheck check;
  for (TTaxEdit* edit : {TaxEdit1, TaxEdit2})
    if (check.Active() && OutsideYear(edit->Text())) check.FaultBox(kStudyOutsideYear, mtError, edit);
}

void TQ47_02::NextClick(TObject*) {
  if (ComboBox1->Text().empty()) ComboBox1->SetItemIndex(-1);
  StoreOwnFields();
  const int month = ComboBox1->ItemIndex();
  if (!DateTextEmpty(TaxEdit1->Text()) || !DateTextEmpty(TaxEdit2->Text())) {
    MoveToPage(6903);
  } else if (month < 0) {
    ClearField(items::kStudentIncomeField);
    MoveToPage(6905);
  } else {
    MoveToPage(6904);
  }
}

MORVANE_PAGE(TQ47_02)
