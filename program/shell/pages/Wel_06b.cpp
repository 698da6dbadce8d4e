#include "program/shell/pages/Wel_06b.h"

#include "program/engine/fieldstore.h"
#include "program/shell/framewnd.h"
#include "program/engine/titles.h"
#include "program/shell/typeahead.h"
#include "program/shell/pages/welcomecheck.h"

void TWelcome06b::Publish(TBinder<TWelcome06b>& b) {
  b.Field("TextLbl1", &TWelcome06b::TextLbl1)
      .Field("TitleComboBox1", &TWelcome06b::TitleComboBox1)
      .Field("TaxEdit1", &TWelcome06b::TaxEdit1)
      .Field("TaxEdit2", &TWelcome06b::TaxEdit2)
      .Field("TaxEdit5", &TWelcome06b::TaxEdit5)
      .Field("TaxEdit3", &TWelcome06b::TaxEdit3)
      .Field("TaxEdit4", &TWelcome06b::TaxEdit4)
      .Field("RadioButton1", &TWelcome06b::RadioButton1)
      .Field("RadioButton2", &TWelcome06b::RadioButton2)
      .Handler("FormShow", &TWelcome06b::FormShow)
      .Handler("FormDestroy", &TWelcome06b::FormDestroy)
      .Handler("TitleComboBox1KeyPress", &TWelcome06b::TitleComboBox1KeyPress)
      .Handler("TitleComboBox1Enter", &TWelcome06b::TitleComboBox1Enter);
}

void TWelcome06b::FormShow(TObject*) {
  LoadTitles(*TitleComboBox1->Items(), 1);
  TitleComboBox1->SetItemIndex(TitleIndex(GetFieldStr(6)));
  RadioButton1->SetChecked(FieldChecked(4));
  RadioButton2->SetChecked(FieldChecked(5));
  TitlePrefix.clear();
  PageLeaveCheck = TPageLeaveCheckEvent(this, &TWelcome06b::LeaveCheck);
  PageNextHook = TChildFormEvent(this, &TWelcome06b::NextClick);
}

void TWelcome06b::FormDestroy(TObject*) { StoreDetails(); }

void TWelcome06b::NextClick(TObject*) {
  StoreDetails();
  ++CurStep;
}

void TWelcome06b::StoreDetails() {
  if (RadioButton1->Checked()) {
    SetFieldChecked(4);
    SetFieldUnchecked(5);
  } else if (RadioButton2->Checked()) {
    SetFieldChecked(5);
    SetFieldUnchecked(4);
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
