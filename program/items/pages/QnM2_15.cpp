// Medicare levy surcharge: the days not liable that the recalculation has
// worked out from the policies (field 117), shown with thousands separators.
// Next goes to the other fund's names when a policy names the fund "OTH".

#include "platform/rtl/sysutils.h"
#include "program/engine/fieldstore.h"
#include "program/engine/recalc.h"
#include "program/items/pages/forms/TQM2_15.h"
#include "program/items/surcharge.h"
#include "program/shell/pagepattern.h"

class TQM2_15 final : public TQM2_15Form {
 public:
  using TQM2_15Form::TQM2_15Form;

  void FormCreate(TObject*) override { RecalculateTotals(); }
  void FormShow(TObject*) override {
    Label1->SetCaption(FormatFloat("#,##0", GetFieldVal(surcharge::kDaysNotLiable, true)));
    PageNextHook = TChildFormEvent(this, &TQM2_15::NextClick);
  }

 private:
  void NextClick(TObject*) { MoveToPage(FieldChecked(surcharge::kOtherFundFlag) ? 7309 : 7401); }
};

MORVANE_PAGE(TQM2_15)
