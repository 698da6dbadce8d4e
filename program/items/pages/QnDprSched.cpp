// The depreciation schedule of item 14 (page 2632): built from the business
// depreciation worksheets while they are in use, and then shown read-only
// as their summary; typed in by hand otherwise. Next goes on to item 15.

#include <utility>

#include "program/engine/fieldstore.h"
#include "program/engine/worksheets.h"
#include "program/items/depreciation.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQdpr_BL.h"
#include "program/shell/framewnd.h"

class TQdpr_BL final : public TQdpr_BLForm {
 public:
  using TQdpr_BLForm::TQdpr_BLForm;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void PairClick(TObject* Sender) override;
  void NextClick(TObject*) {
    ++CurSection;
    CurStep = 1;
  }
  void LeaveCheck(TObject*, bool&) {}

 private:
  // The No and Yes fields of the schedule's questions.
  static constexpr std::pair<int, int> kPairs[] = {{714, 715}, {723, 724}, {725, 726}, {730, 731}};

  static bool BusinessWorksheetsInUse() { return PrimaryDepreciationEntered || NonPrimaryDepreciationEntered; }
};

void TQdpr_BL::FormCreate(TObject*) {
  depreciation::BuildDepreciationSchedule();
  const long double business = GetFieldVal(items::kItem14Depreciation, false);
  const bool smallBusiness = GetFieldVal(depreciation::kSmallBusinessField, false) == 1;
  if (business >= 1001 && !smallBusiness && !BusinessWorksheetsInUse())
    TextLbl1->SetCurrentSection(3);
  else if (business > 1000 && !smallBusiness && BusinessWorksheetsInUse())
    TextLbl1->SetCurrentSection(4);
  else if (business < 1001)
    TextLbl1->SetCurrentSection(1);
  else
    TextLbl1->SetCurrentSection(4);
  FrameWnd->OpenWorksheetAt(items::kDepreciationKind, 1);
}

void TQdpr_BL::FormShow(TObject*) {
  ScrollBox1->VertScrollBar()->SetPosition(0);
  PageLeaveCheck = TPageLeaveCheckEvent(this, &TQdpr_BL::LeaveCheck);
  PageNextHook = TChildFormEvent(this, &TQdpr_BL::NextClick);
  // While the worksheets are in use the schedule is their summary.
  const bool summary = BusinessWorksheetsInUse();
  for (int i = 0; i < ComponentCount(); ++i) {
    if (auto* edit = dynamic_cast<TTaxEdit*>(Components(i)); edit != nullptr && edit->Parent() == ScrollBox1)
      edit->ReadOnly = summary;
    else if (auto* box = dynamic_cast<TCheckBox*>(Components(i)); box != nullptr && box->Parent() == ScrollBox1)
      box->SetEnabled(!summary);
  }
}

void TQdpr_BL::PairClick(TObject* Sender) {
  auto* box = dynamic_cast<TCheckBox*>(Sender);
  if (box == nullptr || !box->Checked()) return;
  int partner = 0;
  for (const auto& [no, yes] : kPairs) {
    if (box->Tag == no) partner = yes;
    if (box->Tag == yes) partner = no;
  }
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto* other = dynamic_cast<TCheckBox*>(Components(i)); other != nullptr && other->Tag == partner)
      other->SetChecked(false);
}

MORVANE_PAGE(TQdpr_BL)
