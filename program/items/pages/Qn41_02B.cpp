// Item T2: the spouse's details. The spouse details block with the spouse's
// date of birth, income and pensions, whether the couple had to live apart
// (463), and whether the spouse was a senior Australian (923), which the
// two boxes take from the spouse's date of birth and the taxpayer's sex
// whichever is ticked. Leaving checks the details (not while going back);
// Next applies the income test: within the limits the taxpayer goes on to
// the code letters, else is not eligible.

#include "platform/rtl/sysutils.h"
#include "program/engine/fieldstore.h"
#include "program/items/pages/forms/TQ41_02B.h"
#include "program/items/pensions.h"
#include "program/items/senioroffset.h"
#include "program/items/spouseblock.h"
#include "program/shell/datetext.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

namespace {

constexpr int kMale = 4;
constexpr int kFemale = 5;
constexpr int kItem6Income = 67;
constexpr int kTaxpayerTaxable = 96;
constexpr int kSpouseBorn = 265;
constexpr int kExemptPension = 272;
constexpr int kGovernmentPensions = 271;
constexpr int kTrustShare = 809;
constexpr int kLivedApart = 463;
constexpr int kSpouseSenior = 923;

constexpr long double kSingleLimit = 37840;
constexpr long double kCoupleLimit = 58244;
constexpr long double kApartLimit = 70404;

constexpr int kCodesPage = 5605;
constexpr int kNotEligiblePage = 5608;

using spouse_fields::kTaxableIncome;
using TWhen = TSpouseWhen;

// The checks before the senior question: the entries a named spouse, and a
// spouse of the year, must have.
const TSpouseCheck kEntryChecks[] = {
    {TSpouseTest::EntryEmpty, "Please enter spouse's Taxable Income. If zero then enter 0", kTaxableIncome,
     TWhen::Named},
    {TSpouseTest::EntryEmpty, "Please enter your spouse's date of birth", kSpouseBorn, TWhen::Named},
    {TSpouseTest::EntryEmpty, "Please enter your spouse's share of trust income. If zero then enter 0", kTrustShare,
     TWhen::Named},
    {TSpouseTest::EntryEmpty, "Please enter spouse's exempt pension income. If zero then enter 0", kExemptPension},
    {TSpouseTest::EntryEmpty,
     "Please enter amount of Australian government pensions received by your spouse. If zero then enter 0",
     kGovernmentPensions},
};
// The checks after it: the dates of a part-year spouse.
const TSpouseCheck kDateChecks[] = {
    {TSpouseTest::FromNeedsTo,
     "If Date From is entered then Date To must also be entered.\r\r      If Date To is the end of the year enter "
     "30/06/2001"},
    {TSpouseTest::FromInYear,
     "If Date From is entered then Date From must\r                 be within the current year"},
    {TSpouseTest::ToNeedsFrom,
     "If Date To is entered then Date From must also be entered.\r\r      If Date From is the start of the year "
     "enter 01/07/2000"},
    {TSpouseTest::ToInYear, "If Date To is entered then Date To must\r             be within the current year     "},
};
// An amount as typed; a typed zero counts as 0.
long double Typed(TTaxEdit* edit) {
  const long double value = edit->NumValue();
  return value > 0 && value < 0.005L ? 0 : value;
}

const TSpouseProfile kEntryProfile{.Checks = kEntryChecks, .StopAtFirst = true};
const TSpouseProfile kDateProfile{.Checks = kDateChecks, .StopAtFirst = true};

}  // namespace

class TQ41_02B final : public TQ41_02BForm {
 public:
  using TQ41_02BForm::TQ41_02BForm;

  void FormShow(TObject*) override;
  void FormDestroy(TObject*) override { Block(kEntryProfile).StoreDerived(); }
  void CheckBox1Click(TObject*) override { Block(kEntryProfile).ApplyFullYear(); }
  void CheckBox2Click(TObject*) override { Block(kEntryProfile).ApplyFullYear(); }
  void SeniorBoxClick(TObject* Sender) override;

 private:
  TSpouseBlock Block(const TSpouseProfile& profile) { return TSpouseBlock(this, CheckBox1, profile); }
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
  TaxEdit265->SetText(GetFieldStr(kSpouseBorn));
  ShowSenior(GetFieldRounded(kSpouseSenior));
  ScrollBox1->VertScrollBar()->SetPosition(0);
}

// 1 ticks Yes, 2 ticks No, anything else neither.
void TQ41_02B::ShowSenior(int answer) {
  setting_boxes_ = true;
  CheckBox3->SetChecked(answer == 1);
  CheckBox4->SetChecked(answer == 2);
  setting_boxes_ = false;
}

// Ticking either box decides from the spouse's date of birth: none, neither
// box; else the box of what the date and the taxpayer's sex make the spouse.
void TQ41_02B::SeniorBoxClick(TObject* Sender) {
  auto* box = dynamic_cast<TCheckBox*>(Sender);
  if (setting_boxes_ || box == nullptr || !box->Checked()) return;
  TDateTime born = 0;
  if (!ReadTypedDate(TaxEdit265->Text(), born)) {
    ShowSenior(0);
    ClearField(kSpouseSenior);
    return;
  }
  const int answer = SpouseIsSenior(FieldChecked(kMale), FieldChecked(kFemale), born) ? 1 : 2;
  SetFieldInt(kSpouseSenior, answer, false);
  ShowSenior(answer);
}

// The income test, over the income typed on the page.
void TQ41_02B::NextClick(TObject*) {
  if (CheckBox3->Checked()) {
    SetFieldInt(kSpouseSenior, 1, false);
  } else if (CheckBox4->Checked()) {
    SetFieldInt(kSpouseSenior, 2, false);
  } else {
    ClearField(kSpouseSenior);
  }
  if (CheckBox2->Checked()) {
    SetFieldChecked(kLivedApart);
  } else {
    SetFieldUnchecked(kLivedApart);
  }
  const long double taxable = GetFieldVal(kTaxpayerTaxable, true);
  bool eligible = !FieldPositive(kItem6Income);
  if (eligible && !Named()) eligible = taxable <= kSingleLimit;
  if (eligible && Named()) {
    const long double combined = taxable + Typed(TaxEdit270) + Typed(TaxEdit809);
    eligible = combined <= (CheckBox2->Checked() ? kApartLimit : kCoupleLimit);
  }
  if (!eligible) {
    senior::MarkNotEligible();
    MoveToPage(kNotEligiblePage);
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
