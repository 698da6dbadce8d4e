// Medicare levy: the spouse's details, checked on leaving with every fault
// shown in turn.

#include "program/items/pages/forms/TQ48_02a.h"
#include "program/items/spouseblock.h"

namespace {

const TSpouseCheck kChecks[] = {
    {TSpouseTest::FromNeedsTo,
     "If Date From is entered then Date To must also be entered.\r\r      If Date To is the end of the year enter "
     "30/06/2001"},
    {TSpouseTest::FromInYear,
     "If Date From is entered then Date From must\r                 be within the current year"},
    {TSpouseTest::ToNeedsFrom,
     "If Date To is entered then Date From must also be entered.\r\r      If Date From is the start of the year "
     "enter 01/07/2000"},
    {TSpouseTest::ToInYear, "If Date To is entered then Date To must\r             be within the current year     "},
    {TSpouseTest::EntryEmpty, "Please Enter Spouses Taxable Income. If zero then enter 0",
     spouse_fields::kTaxableIncome},
};

// The item's profile of the spouse details block: every fault speaks, and
// none while the interview goes back.
const TSpouseProfile kMedicareSpouseProfile{.Checks = kChecks};

}  // namespace

class TQ48_02a final : public TQ48_02aForm {
 public:
  using TQ48_02aForm::TQ48_02aForm;

  void FormShow(TObject*) override {
    Block().Open();
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQ48_02a::LeaveCheck);
  }
  void FormDestroy(TObject*) override { Block().StoreDerived(); }
  void CheckBox1Click(TObject*) override { Block().ApplyFullYear(); }

 private:
  void LeaveCheck(TObject*, bool&) { Block().Check(); }
  TSpouseBlock Block() { return TSpouseBlock(this, CheckBox1, kMedicareSpouseProfile); }
};

MORVANE_PAGE(TQ48_02a)
