// The dates during the year on which the spouse became or ceased to be a
// dependant: a date given must lie within the income year.

#include "program/items/pages/dependantpages.h"
#include "program/items/pages/forms/TQ36_08.h"
#include "program/shell/datetext.h"

class TQ36_08 final : public TQ36_08Form {
 public:
  using TQ36_08Form::TQ36_08Form;

  void FormCreate(TObject*) override { dependants::TakeSection(this, dependants::kSpouseCaption); }
  void FormShow(TObject*) override { PageLeaveCheck = TPageLeaveCheckEvent(this, &TQ36_08::LeaveCheck); }

 private:
  enum class TBound { kBefore, kAfter };

  // A given date (neither blank nor the empty date) on the wrong side of the
  // year's bound; a text that is no date is left to the entry's own check.
  static bool Outside(const TTaxEdit* edit, TBound bound) {
    TDateTime date = 0;
    if (DateTextEmpty(edit->Text()) || !ReadTypedDate(edit->Text(), date)) return false;
    return bound == TBound::kBefore ? date < EncodeDate(2000, 7, 1) : date > EncodeDate(2001, 6, 30);
  }

  void LeaveCheck(TObject*, bool&);
};

void TQ36_08::LeaveCheck(TObject*, bool&) {
  TLeaveCheck check;
  if (check.Active() && Outside(TaxEdit1, TBound::kBefore))
    check.Fault("The date your spouse became a dependant cannot be before 01/07/2000.", TaxEdit1);
  if (check.Active() && Outside(TaxEdit1, TBound::kAfter))
    check.Fault("The date your spouse became a dependant cannot be after 30/06/2001.", TaxEdit1);
  if (check.Active() && Outside(TaxEdit2, TBound::kAfter))
    check.Fault("The date your spouse ceased to be a dependant cannot be after 30/06/2001.", TaxEdit2);
  if (check.Active() && Outside(TaxEdit2, TBound::kBefore))
    check.Fault("The date your spouse ceased to be a dependant cannot be before 01/07/2000.", TaxEdit2);
}

MORVANE_PAGE(TQ36_08)
