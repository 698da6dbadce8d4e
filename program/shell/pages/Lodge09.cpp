// The details of the non-lodgment advice: the child support reference
// number, the total and the main source of 2000-2001 income. Leaving the
// page by Next marks on the advice that no return is needed for 2001.

#include "program/engine/fieldstore.h"
#include "program/shell/pages/forms/TLodge09.h"

class TLodge09 final : public TLodge09Form {
 public:
  using TLodge09Form::TLodge09Form;

  void FormShow(TObject* Sender) override;
  void MarkNoReturnNeeded(TObject* Sender);
};

void TLodge09::FormShow(TObject*) { PageNextHook = TChildFormEvent(this, &TLodge09::MarkNoReturnNeeded); }

void TLodge09::MarkNoReturnNeeded(TObject*) {
  SetFieldChecked(700);
  ++CurStep;
}

MORVANE_PAGE(TLodge09)
