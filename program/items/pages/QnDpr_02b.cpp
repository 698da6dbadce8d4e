// The low-value pool summary (step +5): the pool's depreciation and closing
// balance from the totals of its worksheet. Next goes on to the summary of
// the block.

#include <string>

#include "program/engine/fieldstore.h"
#include "program/items/depreciation.h"
#include "program/items/pages/forms/TQdpr_02b.h"
#include "program/shell/framewnd.h"
#include "program/shell/neighbours.h"

class TQdpr_02b final : public TQdpr_02bForm {
 public:
  using TQdpr_02bForm::TQdpr_02bForm;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void SummaryLblScreenTag(TObject*, int ScreenTagID, std::string& Tag) override { Tag = GetFieldText(ScreenTagID); }
  void NextClick(TObject*) {
    SummarisePool();
    CurStep += depreciation::kSummaryStep - depreciation::kPoolStep - 1;
  }

 private:
  void SummarisePool();
};

void TQdpr_02b::FormCreate(TObject*) {
  FrameWnd->OpenWorksheetAt(CurrentDepreciationKind, 1);
  SetCaption(depreciation::KindCaption(CurrentDepreciationKind));
}

void TQdpr_02b::FormShow(TObject*) {
  depreciation::ShowBlockPage();
  FrameWnd->ActionPanel->Hide();
  SummarisePool();
  SummaryLbl->Invalidate();
  PageNextHook = TChildFormEvent(this, &TQdpr_02b::NextClick);
}

void TQdpr_02b::SummarisePool() {
  const depreciation::TPoolSummary s =
      depreciation::SummarisePool(GetFieldVal(1101, false), GetFieldVal(1103, false), GetFieldVal(1104, false));
  SetFieldVal(1105, s.OpeningBalance, false);
  SetFieldVal(1106, s.TotalLvp, false);
  SetFieldVal(1107, s.LvpDepreciation, false);
  SetFieldVal(1108, s.LcpDepreciation, false);
  SetFieldVal(1109, s.Deduction, false);
  SetFieldVal(1110, s.Closing, false);
  SetFieldVal(719, s.Assessable, false);
  SetFieldVal(725, s.Deduction, false);
}

MORVANE_PAGE(TQdpr_02b)
