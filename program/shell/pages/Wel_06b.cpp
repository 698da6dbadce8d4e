// Getting started: the personal details - title, names, date of birth, tax
// file number and sex. The title and the sex are written to the store by
// the page itself (Next and when the page is freed), with the given names.

#include <string>

#include "program/engine/fields.h"
#include "program/engine/fieldstore.h"
#include "program/engine/titles.h"
#include "program/shell/framewnd.h"
#include "program/shell/pages/forms/TWelcome06b.h"
#include "program/shell/pages/welcomecheck.h"
#include "program/shell/typeahead.h"

class TWelcome06b final : public TWelcome06bForm {
 public:
  using TWelcome06bForm::TWelcome06bForm;

  // The letters typed into the title box so far.
  std::string TitlePrefix;

  void FormShow(TObject* Sender) override;
  void FormDestroy(TObject* Sender) override;
  void NextClick(TObject* Sender);
  void LeaveCheck(TObject* Sender, bool& CanLeave);
  void TitleComboBox1KeyPress(TObject* Sender, char& Key) override;
  void TitleComboBox1Enter(TObject* Sender) override;
  // Fields 4 and 5, 8 and 6 from the page.
  void StoreOwnFields() override;
};

void TWelcome06b::FormShow(TObject*) {
  LoadTitles(*TitleComboBox1->Items(), 1);
  TitleComboBox1->SetItemIndex(TitleIndex(GetFieldStr(6)));
  RadioButton1->SetChecked(FieldChecked(kMaleField));
  RadioButton2->SetChecked(FieldChecked(kFemaleField));
  TitlePrefix.clear();
  PageLeaveCheck = TPageLeaveCheckEvent(this, &TWelcome06b::LeaveCheck);
  PageNextHook = TChildFormEvent(this, &TWelcome06b::NextClick);
}

void TWelcome06b::FormDestroy(TObject*) { StoreOwnFields(); }

void TWelcome06b::NextClick(TObject*) {
  StoreOwnFields();
  ++CurStep;
}

void TWelcome06b::StoreOwnFields() {
  if (RadioButton1->Checked()) {
    SetFieldChecked(kMaleField);
    SetFieldUnchecked(kFemaleField);
  } else if (RadioButton2->Checked()) {
    SetFieldChecked(kFemaleField);
    SetFieldUnchecked(kMaleField);
  }
  std::string given = Trim(TaxEdit2->Text());
  const std::string other = Trim(TaxEdit5->Text());
  if (!other.empty()) given += " " + other;
  SetFieldStr(8, given, true);
  const int title = TitleComboBox1->ItemIndex();
  SetFieldStr(6, title >= 0 && title < TitleCount ? Titles[title].Code : "", true);
}

void TWelcome06b::LeaveCheck(TObject*, bool&) {
  if (FrameWnd->GoingBack) return;
  const std::string tfn = Trim(TaxEdit4->Text());
  if (tfn.empty() || tfn == "0") {
    RefuseLeave("Tax File Number must be entered before continuing", TaxEdit4);
    return;
  }
  const std::string birth = TaxEdit3->Text();
  if (!DateTextEntered(birth)) {
    RefuseLeave("Date of Birth must be entered", TaxEdit3);
    return;
  }
  TDateTime born = 0;
  if (!ReadTypedDate(birth, born) || born < EncodeDate(1880, 1, 1)) {
    RefuseLeave("Check Date of Birth. Date of Birth entered is invalid.", TaxEdit3);
    return;
  }
  if (born > IncomeYearEnd()) {
    RefuseLeave("Date of Birth cannot be later than end of year", TaxEdit3);
    return;
  }
  if (!RadioButton1->Checked() && !RadioButton2->Checked()) RefuseLeave("Please Select either Male or Female", nullptr);
}

void TWelcome06b::TitleComboBox1KeyPress(TObject*, char& Key) { ComboTypeAhead(TitleComboBox1, Key, TitlePrefix); }

void TWelcome06b::TitleComboBox1Enter(TObject*) { TitlePrefix.clear(); }

MORVANE_PAGE(TWelcome06b)
