// Item T2: the spouse's details. The spouse details block with the spouse's
// date of birth, income and pensions, whether the couple had to live apart
// (463), and whether the spouse was a senior Australian (923), which the
// two boxes take from the spouse's date of birth and the taxpayer's sex
// whichever is ticked. Leaving checks the details (not while going back);
// Next applies the income test: within the limits the taxpayer goes on to
// the code letters, else is not eligible.

#include "platform/rtl/sysutils.h"
#include "program/engine/fields.h"
#include "program/engine/fieldstore.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQ41_02B.h"
#include "program/items/pensions.h"
#include "program/items/senioroffset.h"
#include "program/items/spouseblock.h"
#include "program/shell/datetext.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQ41_02B final : public TQ41_02BForm {
 public:
  using TQ41_02BForm::TQ41_02BForm;

  void FormShow(TObject*) override;
  void FormDestroy(TObject*) override { Block(kEntryProfile).StoreDerived(); }
  void StoreOwnFields() override;
  void CheckBox1Click(TObject*) override { Block(kEntryProfile).ApplyFullYear(); }
  void CheckBox2Click(TObject*) override { Block(kEntryProfile).ApplyFullYear(); }
  void SeniorBoxClick(TObject* Sender) override;

 private:
  static constexpr int kLivedApart = 463;

  static constexpr long double kSingleLimit = 37840;
  static constexpr long double kCoupleLimit = 58244;
  static constexpr long double kApartLimit = 70404;

  static constexpr int kCodesPage = 5605;

  using TWhen = TSpouseWhen;

  // The checks before the senior question: the entries a named spouse, and a
  // spouse of the year, must have.
  static inline const TSpouseCheck kEntryChecks[] = {
      {TSpouseTest::EntryEmpty, "Please enter spouse's Taxable Income. If zero then enter 0",
       spouse_fields::kSpouseTaxableIncome, TWhen::Named},
      {TSpouseTest::EntryEmpty, "Please enter your spouse's date of birth", items::kSpouseBorn, TWhen::Named},
      {TSpouseTest::EntryEmpty, "Please enter your spouse's share of trust income. If zero then enter 0",
       items::kTrustShare, TWhen::Named},
      {TSpouseTest::EntryEmpty, "Please enter spouse's exempt pension income. If zero then enter 0",
       items::kExemptPension},
      {TSpouseTest::EntryEmpty,
       "Please enter amount of Australian government pensions received by your spouse. If zero then enter 0",
       items::kGovernmentPensions},
  };
  // The checks after it: the dates of a part-year spouse.
  static inline const TSpouseCheck kDateChecks[] = {
      spouse_checks::kFromNeedsTo,
      spouse_checks::kFromInYear,
      spouse_checks::kToNeedsFrom,
      spouse_checks::kToInYear,
  };
  // An amount as typed; a typed zero counts as 0.
  static long double Typed(TTaxEdit* edit) {
    const long double value = edit->NumValue();
    return value > 0 && value < 0.005L ? 0 : value;
  }

  static inline const TSpouseProfile kEntryProfile{.Checks = kEntryChecks, .StopAtFirst = true};
  static inline const TSpouseProfile kDateProfile{.Checks = kDateChecks, .StopAtFirst = true};

  TSpouseBlock Block(const TSpouseProfile& profile) { return TSpouseBlock(this, CheckBox1, profile); }
  TSeniorBoxes Senior() const { return {CheckBox3, CheckBox4, TaxEdit265}; }
  // 1 ticks Yes, 2 ticks No, anything else neither.
  void ShowSenior(int answer);
  void NextClick(TObject*);
  void LeaveCheck(TObject*, bool&);
  bool Named() const { return !Trim(TaxEdit262->Text()).empty(); }

  bool setting_boxes_ = false;  // the boxes are being set by the page, not clicked
};

void TQ41_02B::FormShow(TObject*) {
  PageNextHook = TChildFormEvent(this, &TQ41_02B::NextClick);
  PageLeaveCheck = TPageLeaveCheckEvent(this, &TQ41_02B::LeaveCheck);
  Block(kEntryProfile).Open();
  CheckBox2->SetChecked(FieldChecked(kLivedApart));
  TaxEdit265->SetText(GetFieldStr(items::kSpouseBorn));
  ShowSenior(GetFieldRounded(items::kSpouseSenior));
  ScrollBox1->VertScrollBar()->SetPosition(0);
}

void TQ41_02B::ShowSenior(int answer) { ShowSeniorAnswer(Senior(), answer, setting_boxes_); }

void TQ41_02B::SeniorBoxClick(TObject* Sender) { SeniorBoxClicked(Sender, Senior(), setting_boxes_); }

// The income test, over the income typed on the page.
void TQ41_02B::StoreOwnFields() {
  if (CheckBox3->Checked()) {
    SetFieldInt(items::kSpouseSenior, 1, false);
  } else if (CheckBox4->Checked()) {
    SetFieldInt(items::kSpouseSenior, 2, false);
  } else {
    ClearField(items::kSpouseSenior);
  }
  if (CheckBox2->Checked()) {
    SetFieldChecked(kLivedApart);
  } else {
    SetFieldUnchecked(kLivedApart);
  }
  Block(kEntryProfile).StoreDerived();
}

void TQ41_02B::NextClick(TObject*) {
  StoreOwnFields();
  const long double taxable = GetFieldVal(kTaxpayerTaxableIncome, true);
  bool eligible = !FieldPositive(items::kItem6Income);
  if (eligible && !Named()) eligible = taxable <= kSingleLimit;
  if (eligible && Named()) {
    const long double combined = taxable + Typed(TaxEdit270) + Typed(TaxEdit809);
    eligible = combined <= (CheckBox2->Checked() ? kApartLimit : kCoupleLimit);
  }
  if (!eligible) {
    senior::MarkNotEligible();
    MoveToPage(items::kNotEligiblePage);
    return;
  }
  senior::MarkEligibleSoFar();
  MoveToPage(kCodesPage);
}

void TQ41_02B::LeaveCheck(TObject*, bool&) {
  if (!Block(kEntryProfile).Check()) return;
  TLeaveCheck check;
  const bool hadSpouse = CheckBox1->Checked() || !DateTextEmpty(TaxEdit269->Text());
  if (check.Active() && hadSpouse && !CheckBox3->Checked() && !CheckBox4->Checked())
    check.Fault("Please advise whether your spouse was a senior Australian on 30 June 2001.", CheckBox3);
  if (check.Kept()) return;
  Block(kDateProfile).Check();
}

MORVANE_PAGE(TQ41_02B)
