// Item A3: the distributions and their expenses; the amount on which family
// trust distribution tax has been paid (107) is worked out when the page is
// shown, as either amount is typed and on Next, which goes on to item A4.

#include "platform/rtl/sysutils.h"
#include "program/engine/fieldstore.h"
#include "program/engine/textutil.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQA5_02.h"
#include "program/shell/pagepattern.h"

class TQA5_02 final : public TQA5_02Form {
 public:
  using TQA5_02Form::TQA5_02Form;

  void FormShow(TObject*) override {
    PageNextHook = TChildFormEvent(this, &TQA5_02::NextClick);
    WorkOut();
  }
  void TaxEdit1KeyUp(TObject*, WORD&, TShiftState) override { WorkOut(); }

 private:
  void NextClick(TObject*) {
    WorkOut();
    MoveToPage(7101);
  }
  // The distributions less the expenses, rounded to the dollar, never below 0.
  void WorkOut() {
    const int amount = RoundToInt(TaxEdit1->NumValue() - TaxEdit2->NumValue());
    const long double stored = amount < 0 ? 0 : amount;
    AmountLbl->SetCaption(FloatToStrF(stored, ffCurrency, 8, 0));
    SetFieldVal(items::kA3AmountField, stored, true);
  }
};

MORVANE_PAGE(TQA5_02)
