// Item 6: the spouse's details for the pensioner tax offset codes that need
// them: the spouse details block with this page's checks (the first fault
// stops them), the spouse's date of birth and the two senior Australian
// boxes, which follow the date of birth and the taxpayer's sex whichever is
// clicked.

#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"
#include "program/engine/fieldstore.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQ02_04A.h"
#include "program/items/pensions.h"
#include "program/items/spouseblock.h"
#include "program/shell/datetext.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQ02_04A final : public TQ02_04AForm {
 public:
  using TQ02_04AForm::TQ02_04AForm;

  void StoreOwnFields() override;

  void FormShow(TObject*) override;
  void CheckBox1Click(TObject*) override { Block(kPensionerSpouseProfile).ApplyFullYear(); }
  void SeniorBoxClick(TObject* Sender) override;

 private:
  static inline const TSpouseCheck kChecks[] = {
      {TSpouseTest::FromNeedsTo,
       "If date from is entered then date to must also be entered.\r\r      If date to is the end of the year enter "
       "30/06/2001"},
      {TSpouseTest::FromInYear,
       "If date from is entered then date from must\r                 be within the current year"},
      {TSpouseTest::ToNeedsFrom,
       "If date to is entered then Date from must also be entered.\r\r      If date from is the start of the year "
       "enter 01/07/2000"},
      {TSpouseTest::ToInYear, "If date to is entered then Date To must\r             be within the current year     "},
      {TSpouseTest::EntryEmpty, "Please enter spouses taxable income. If zero then enter 0",
       spouse_fields::kSpouseTaxableIncome},
      {TSpouseTest::EntryEmpty, "Please enter spouse's exempt pension income. If zero then enter 0",
       items::kExemptPension},
      {TSpouseTest::EntryEmpty,
       "Please enter amount of Australian government pensions received by your spouse. If zero then enter 0",
       items::kGovernmentPensions},
      {TSpouseTest::EntryEmpty, "Please enter spouse's share of trust income. If zero then enter 0",
       items::kTrustShare},
      {TSpouseTest::EntryEmpty, "Please enter your spouse's date of birth", items::kSpouseBorn},
  };
  static inline const TSpouseProfile kPensionerSpouseProfile{.Checks = kChecks, .StopAtFirst = true};

  // The last test, for a spouse named without a period: the share of trust
  // income that its message asks for.
  static inline const TSpouseCheck kNamedChecks[] = {
      {TSpouseTest::EntryEmpty, "Please enter your spouse's share of trust income. If zero then enter 0",
       items::kTrustShare, TSpouseWhen::Named},
  };
  static inline const TSpouseProfile kNamedSpouseProfile{.Checks = kNamedChecks, .StopAtFirst = true};

  TSpouseBlock Block(const TSpouseProfile& profile) { return TSpouseBlock(this, CheckBox1, profile); }
  TSeniorBoxes Senior() const { return {SeniorYesBox, SeniorNoBox, TaxEdit265}; }
  // 1 ticks Yes, 2 ticks No, anything else neither.
  void ShowSenior(int answer);
  void NextClick(TObject*);
  void LeaveCheck(TObject*, bool&);

  bool setting_boxes_ = false;  // the boxes are being set by the page, not clicked
};

void TQ02_04A::FormShow(TObject*) {
  ScrollBox1->VertScrollBar()->SetPosition(0);
  PageNextHook = TChildFormEvent(this, &TQ02_04A::NextClick);
  PageLeaveCheck = TPageLeaveCheckEvent(this, &TQ02_04A::LeaveCheck);
  TaxEdit265->SetText(GetFieldStr(items::kSpouseBorn));
  ShowSenior(static_cast<int>(GetFieldVal(items::kSpouseSenior, true)));
  Block(kPensionerSpouseProfile).Open();
}

void TQ02_04A::ShowSenior(int answer) { ShowSeniorAnswer(Senior(), answer, setting_boxes_); }

void TQ02_04A::SeniorBoxClick(TObject* Sender) { SeniorBoxClicked(Sender, Senior(), setting_boxes_); }

void TQ02_04A::StoreOwnFields() {
  Block(kPensionerSpouseProfile).StoreDerived();
  if (SeniorYesBox->Checked()) {
    SetFieldInt(items::kSpouseSenior, 1, false);
  } else if (SeniorNoBox->Checked()) {
    SetFieldInt(items::kSpouseSenior, 2, false);
  } else {
    ClearField(items::kSpouseSenior);
  }
}

void TQ02_04A::NextClick(TObject*) {
  StoreOwnFields();
  ++CurStep;
}

void TQ02_04A::LeaveCheck(TObject*, bool&) {
  if (!Block(kPensionerSpouseProfile).Check()) return;
  TLeaveCheck check;
  const bool hadSpouse = CheckBox1->Checked() || !DateTextEmpty(TaxEdit269->Text());
  if (check.Active() && hadSpouse && !SeniorYesBox->Checked() && !SeniorNoBox->Checked())
    check.Fault("Please advise whether your spouse was a senior Australian on 30 June 2001.", SeniorYesBox);
  if (check.Kept()) return;
  Block(kNamedSpouseProfile).Check();
}

MORVANE_PAGE(TQ02_04A)
