// The pool already chosen (step +1): the box opts out of the low-value pool,
// with a warning when pools of the return hold values. Next goes on to the
// depreciation worksheet.

#include "platform/vcl/dialogs.h"
#include "program/engine/fieldstore.h"
#include "program/items/depreciation.h"
#include "program/items/pages/forms/TQdpr_01a.h"
#include "program/shell/framewnd.h"
#include "program/shell/neighbours.h"

class TQdpr_01a final : public TQdpr_01aForm {
 public:
  using TQdpr_01aForm::TQdpr_01aForm;

  void FormCreate(TObject*) override { SetCaption(depreciation::KindCaption(CurrentDepreciationKind)); }
  void FormShow(TObject*) override {
    depreciation::ShowBlockPage();
    PageNextHook = TChildFormEvent(this, &TQdpr_01a::NextClick);
  }
  void CheckBox1Click(TObject* Sender) override;
  void NextClick(TObject*) { CurStep += depreciation::kWorksheetStep - 1; }

 private:
  static constexpr const char* kOptOutWarning =
      "You have already entered low-value pool worksheets. \r\n"
      "If you choose not to use the low value pooling arrangement, \r\n"
      "you must delete any low-cost items of plant previously  \r\n"
      "allocated to the low value pool worksheets at items 14, \r\n"
      "20 or D5, and enter a separate depreciation worksheet for \r\n"
      "all items.\r\n"
      "\r\n"
      "Are you sure you want to choose not to use the low value \r\n"
      "pooling arrangement?";
};

void TQdpr_01a::CheckBox1Click(TObject*) {
  if (!CheckBox1->Checked()) return;
  if (depreciation::PoolValuesEntered() &&
      Application->MessageBox(kOptOutWarning, "Warning", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
    return;
  SetFieldVal(depreciation::kPoolElectionField, 2, false);
}

MORVANE_PAGE(TQdpr_01a)
