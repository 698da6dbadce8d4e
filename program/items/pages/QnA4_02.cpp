// Item A4: the distributions and their expenses; the amount on which ultimate
// beneficiary non-disclosure tax was imposed (128) is worked out when the page
// is shown, as either amount is typed and on Next, which goes on to the
// Medicare levy.

#include "platform/rtl/sysutils.h"
#include "program/engine/fieldstore.h"
#include "program/engine/textutil.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQA4_02.h"
#include "program/shell/pagepattern.h"

class TQA4_02 final : public TQA4_02Form {
 public:
  using TQA4_02Form::TQA4_02Form;

  void FormShow(TObject*) override {
    PageNextHook = TChildFormEvent(this, &TQA4_02::NextClick);
    WorkOut();
  }
  void TaxEdit1KeyUp(TObject*, WORD&, TShiftState) override { WorkOut(); }

 private:
  void NextClick(TObject*) {
    WorkOut();
    MoveToPage(7201);
  }
  // The distributions less the expenses, rounded to the dollar, never below 0.
  void WorkOut() {
    const int amount = RoundToInt(TaxEdit1->NumValue() - TaxEdit2->NumValue());
    const long double stored = amount < 0 ? 0 : amount;
    AmountLbl->SetCaption(FloatToStrF(stored, ffCurrency, 8, 0));
    SetFieldVal(items::kA4AmountField, stored, true);
  }
};

MORVANE_PAGE(TQA4_02)
