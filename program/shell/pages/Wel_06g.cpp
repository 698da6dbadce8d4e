// Getting started: the spouse - names, date of birth, and either a spouse
// for the full year or the dates from and to within it.

#include "program/engine/fieldstore.h"
#include "program/shell/framewnd.h"
#include "program/shell/pages/forms/TWelcome06g.h"
#include "program/shell/pages/welcomecheck.h"

class TWelcome06g final : public TWelcome06gForm {
 public:
  using TWelcome06gForm::TWelcome06gForm;

  void FormShow(TObject* Sender) override;
  void CheckBox1Click(TObject* Sender) override;
  void NextClick(TObject* Sender);
  // The spouse's given names (263), when a spouse is named.
  void StoreOwnFields() override;
  void LeaveCheck(TObject* Sender, bool& CanLeave);

 private:
  // The full-year box decides fields 266 and 267 and the date edits.
  void ApplyFullYear();
};

void TWelcome06g::FormShow(TObject*) {
  CheckBox1->SetChecked(FieldChecked(266));
  ApplyFullYear();
  PageNextHook = TChildFormEvent(this, &TWelcome06g::NextClick);
  PageLeaveCheck = TPageLeaveCheckEvent(this, &TWelcome06g::LeaveCheck);
}

void TWelcome06g::CheckBox1Click(TObject*) { ApplyFullYear(); }

void TWelcome06g::ApplyFullYear() {
  if (CheckBox1->Checked()) {
    SetFieldChecked(266);
    SetFieldUnchecked(267);
    ClearField(268);
    ClearField(269);
    for (TTaxEdit* edit : {TaxEdit4, TaxEdit5}) {
      edit->SetText("");
      edit->SetEnabled(false);
    }
  } else {
    SetFieldUnchecked(266);
    SetFieldUnchecked(267);
    TaxEdit4->SetEnabled(true);
    TaxEdit5->SetEnabled(true);
  }
}

void TWelcome06g::NextClick(TObject*) {
  StoreOwnFields();
  ++CurStep;
}

void TWelcome06g::StoreOwnFields() {
  if (TaxEdit1->Text().empty()) {
    ClearField(263);
    return;
  }
  std::string given = TaxEdit2->Text();
  if (!TaxEdit3->Text().empty()) given += " " + TaxEdit3->Text();
  SetFieldStr(263, given, true);
}

void TWelcome06g::LeaveCheck(TObject*, bool&) {
  if (FrameWnd->GoingBack) return;
  const bool fromEntered = DateTextEntered(TaxEdit4->Text());
  const bool toEntered = DateTextEntered(TaxEdit5->Text());
  if (fromEntered) {
    if (toEntered) {
      if (!DateInIncomeYear(TaxEdit4->Text())) {
        RefuseLeave(
            "If date from is entered then date from must\r" + std::string(17, ' ') + "be within the current year",
            TaxEdit4);
        return;
      }
    } else {
      RefuseLeave("If date from is entered then date to must also be entered.\r\r" + std::string(6, ' ') +
                      "If date to is the end of the year enter 30/06/2001",
                  TaxEdit5);
      return;
    }
  }
  if (toEntered) {
    if (fromEntered) {
      if (!DateInIncomeYear(TaxEdit5->Text())) {
        RefuseLeave(
            "If date to is entered then Date To must\r" + std::string(13, ' ') + "be within the current year     ",
            TaxEdit5);
        return;
      }
    } else {
      RefuseLeave("If date to is entered then Date from must also be entered.\r\r" + std::string(6, ' ') +
                      "If date from is the start of the year enter 01/07/2000",
                  TaxEdit4);
      return;
    }
  }
  if (CheckBox1->Checked() && TaxEdit6->Text().empty())
    RefuseLeave("Please enter your spouses date of birth.", TaxEdit6);
}

MORVANE_PAGE(TWelcome06g)
