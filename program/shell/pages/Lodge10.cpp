// The reasons for not lodging tax returns in future years (list 702). The
// advice marks that no return is needed in future years only when the first
// row of the grid gives a reason.

#include "platform/rtl/sysutils.h"
#include "program/engine/fieldstore.h"
#include "program/shell/pages/forms/TLodge10.h"
#include "program/shell/xgrid.h"  // the grid of the form class, before it

class TLodge10 final : public TLodge10Form {
 public:
  using TLodge10Form::TLodge10Form;

  void FormDestroy(TObject* Sender) override;
  void StoreOwnFields() override;
};

void TLodge10::FormDestroy(TObject*) { StoreOwnFields(); }

void TLodge10::StoreOwnFields() {
  SetFieldUnchecked(701);
  if (XGrid1->RowCount() > 1 && !Trim(XGrid1->Cells(0, 1)).empty()) SetFieldChecked(701);
}

MORVANE_PAGE(TLodge10)
