// Item T3: the contributions (460) and the offset the recalculation works
// out from them (484). Next goes on to the annuity or pension offset.

#include "platform/rtl/sysutils.h"
#include "program/engine/fieldstore.h"
#include "program/items/pages/forms/TQ39_02a.h"
#include "program/shell/pagepattern.h"

class TQ39_02a final : public TQ39_02aForm {
 public:
  using TQ39_02aForm::TQ39_02aForm;

  void FormShow(TObject*) override {
    RecalculateOnShow(this);
    lblTop->SetCaption(FloatToStrF(GetFieldVal(460, true), ffCurrency, 8, 0));
    Label1->SetCaption(FloatToStrF(GetFieldVal(484, true), ffCurrency, 8, 0));
    PageNextHook = TChildFormEvent(this, &TQ39_02a::NextClick);
  }

 private:
  void NextClick(TObject*) { MoveToPage(5706); }
};

MORVANE_PAGE(TQ39_02a)
