// Item 21: the bonuses, one line each (list 429), a line carrying either a
// life insurance company bonus or a friendly society bonus. Next stores the
// totals and the indicator and, when there is a bonus, builds the summary
// that the next page shows and goes there; without one the summary goes
// and the interview goes on to the income hub.

#include <string>

#include "platform/vcl/stringtable.h"
#include "program/engine/fieldstore.h"
#include "program/items/bonuses.h"
#include "program/items/pages/forms/TQ18_02.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"
#include "program/shell/xgrid.h"

class TQ18_02 final : public TQ18_02Form {
 public:
  using TQ18_02Form::TQ18_02Form;

  void StoreOwnFields() override;

  void FormCreate(TObject*) override {
    RegisterStringResource(42901,
                           "Enter the name of the life insurance company or friendly society which paid the bonus.");
    RegisterStringResource(42902,
                           "Enter only the amount of assessable bonus received. Do not include the capital returns or "
                           "amounts that were contributed at the start of or through the course of the policy.");
    PageNextHook = TChildFormEvent(this, &TQ18_02::NextClick);
  }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override {
    DescriptionRuleEveryColumn(XGrid1, col, row);
    // One kind of bonus a line: a life insurance amount keeps out a friendly
    // society amount.
    if (HoldsText(XGrid1->Cells(kLifeCol, row))) XGrid1->SetCells(kFriendlyCol, row, "");
    if (HoldsText(XGrid1->Cells(kFriendlyCol, row))) XGrid1->SetCells(kLifeCol, row, "");
  }

 private:
  static constexpr int kLifeCol = 1;
  static constexpr int kFriendlyCol = 2;

  static bool HoldsText(const std::string& cell) { return !Trim(cell).empty(); }

  void NextClick(TObject*);
};

void TQ18_02::StoreOwnFields() {
  using namespace bonuses;
  const long double life = XGrid1->ColumnTotal(kLifeCol);
  const long double friendly = XGrid1->ColumnTotal(kFriendlyCol);
  SetFieldVal(kLifeTotalField, life, false);
  SetFieldVal(kFriendlyTotalField, friendly, false);
  SetFieldVal(kTotalField, life + friendly, false);
  SetFieldStr(kIndicatorField, BonusIndicator(life, friendly, 0), false);
  if (life > 0 || friendly > 0)
    BuildBonusSummary(life, friendly);
  else
    ClearField(kSummaryField);
}

void TQ18_02::NextClick(TObject*) {
  using namespace bonuses;
  StoreOwnFields();
  const long double life = XGrid1->ColumnTotal(kLifeCol);
  const long double friendly = XGrid1->ColumnTotal(kFriendlyCol);
  MoveToPage(life > 0 || friendly > 0 ? PageIndexOf(CurSection, CurStep + 1) : PageIndexOf(CurSection + 1, 1));
}

MORVANE_PAGE(TQ18_02)
