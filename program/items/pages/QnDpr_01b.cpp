// The pool already refused (step +2): the box takes the low-value pool
// after all, which a small business taxpayer cannot. Next goes on to the
// depreciation worksheet.

#include "platform/vcl/dialogs.h"
#include "program/engine/fieldstore.h"
#include "program/items/depreciation.h"
#include "program/items/pages/forms/TQdpr_01b.h"
#include "program/shell/framewnd.h"
#include "program/shell/neighbours.h"

class TQdpr_01b final : public TQdpr_01bForm {
 public:
  using TQdpr_01bForm::TQdpr_01bForm;

  void FormCreate(TObject*) override { SetCaption(depreciation::KindCaption(CurrentDepreciationKind)); }
  void FormShow(TObject*) override {
    depreciation::ShowBlockPage();
    PageNextHook = TChildFormEvent(this, &TQdpr_01b::NextClick);
  }
  void CheckBox1Click(TObject* Sender) override;
  void NextClick(TObject*) { CurStep += depreciation::kWorksheetStep - 2; }
};

void TQdpr_01b::CheckBox1Click(TObject*) {
  if (!CheckBox1->Checked()) return;
  if (GetFieldVal(depreciation::kSmallBusinessField, false) == 1) {
    ShowMessage(
        "You have already stated that you are a small business taxpayer. Small business taxpayers cannot use the "
        "low-value pool arrangement");
    CheckBox1->SetChecked(false);
    return;
  }
  SetFieldVal(depreciation::kPoolElectionField, 1, false);
}

MORVANE_PAGE(TQdpr_01b)
