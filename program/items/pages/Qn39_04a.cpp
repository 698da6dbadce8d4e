// Item T3: the tax offset on Australian superannuation annuities and
// pensions, row by row over the pensions of item 7 (list 408). The page
// fills in each row's own cells (death or disability, eligible amount,
// proportion, and for a taxpayer who turned 55 in the year the date started
// and the amount received after the birthday); each row's offset and their
// total (499) are worked out when the page is shown, after every click in
// the grid and on Next, which goes on to item T4.

#include <string>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/stringtable.h"
#include "program/engine/fieldstore.h"
#include "program/engine/itemcalc.h"
#include "program/engine/recalc.h"
#include "program/engine/textutil.h"
#include "program/items/annuityoffset.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQ39_04a.h"
#include "program/shell/datetext.h"
#include "program/shell/pagepattern.h"

class TQ39_04a final : public TQ39_04aForm {
 public:
  using TQ39_04aForm::TQ39_04aForm;

  void FormCreate(TObject*) override {
    RegisterStringResource(1532, "The tax instalments deducted from the pension or annuity, as entered at item 7.");
  }
  void FormShow(TObject*) override;
  void XGrid1Click(TObject*) override;
  void XGrid1Enter(TObject*) override { EnterFirstEditableColumn(XGrid1, annuity::kDeathOrDisability); }
  void XGrid1KeyDown(TObject*, WORD& Key, TShiftState Shift) override;
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override { DescriptionRule(XGrid1, col, row); }

 private:
  static constexpr int kFiftyFive = 55;

  static inline const char* const kUnderFiftyFive =
      "As you were aged less than 55 and this is not a death or disabilty pension you cannot claim a tax offset.";
  static inline const char* const kDeathOrDisabilityPension =
      "As you received a death or diability pension or annuity no further information, other than rebatable "
      "proportion is required.";

  void NextClick(TObject*) {
    StoreOwnFields();
    MoveToPage(items::kAfterAnnuityOffsetPage);
    RecalculateTotals();
  }
  // The recalculation takes 499 from the offsets of list 408: the rows as
  // the page shows them are stored first (the frame stores them once more
  // when the page goes).
  void StoreOwnFields() override {
    WorkOutRows();
    StoreRows();
  }
  void StoreRows() {
    const TFieldKind kind = FieldKind(items::kPensions);
    if (kind != fkList && kind != fkNone) return;
    TStringList* list = GetFieldLst(items::kPensions);
    GridToList(XGrid1, list);
    SetFieldLst(items::kPensions, list);
  }
  void WorkOutRows();
  bool DeathOrDisabilityRow(int row) const {
    return annuity::DeathOrDisability(XGrid1->Cells(annuity::kDeathOrDisability, row)) == 'Y';
  }
  void EmptyStartAndAfter(int row) {
    XGrid1->SetCells(annuity::kDateStarted, row, "");
    XGrid1->SetCells(annuity::kAfterFiftyFive, row, "");
  }
};

void TQ39_04a::FormShow(TObject*) {
  YellowBoxLbl->SetCurrentSection(1);
  const TStringList* list = FieldKind(items::kPensions) == fkList ? GetFieldLst(items::kPensions) : nullptr;
  const int rows = list != nullptr ? list->Count() / items::kPensionCells : 0;
  if (rows > 1) XGrid1->SetRowCount(rows + 1);
  PageNextHook = TChildFormEvent(this, &TQ39_04a::NextClick);
  WorkOutRows();
}

void TQ39_04a::WorkOutRows() {
  for (int row = 1; row < XGrid1->RowCount(); ++row) {
    std::vector<std::string> cells;
    for (int col = 0; col < items::kPensionCells; ++col) cells.push_back(XGrid1->Cells(col, row));
    if (const auto offset = annuity::RowOffsetText(cells)) XGrid1->SetCells(annuity::kRowOffset, row, *offset);
  }
  const long double total = RoundToInt(XGrid1->ColumnTotal(annuity::kRowOffset));
  SetFieldVal(annuity::kAnnuityOffsetField, total, true);
  Label1->SetCaption(FloatToStrF(total, ffCurrency, 8, 0));
}

void TQ39_04a::XGrid1Click(TObject*) {
  const int col = XGrid1->Col();
  const int row = XGrid1->Row();
  const bool fiftyFiveBefore = annuity::AgeAtStartOfYear() >= kFiftyFive;
  const bool turnedFiftyFive = annuity::AgeAtEndOfYear() == kFiftyFive;
  switch (col) {
    case annuity::kDeathOrDisability:
      YellowBoxLbl->SetCurrentSection(1);
      break;
    case annuity::kEligible:
      YellowBoxLbl->SetCurrentSection(2);
      break;
    case annuity::kProportion:
      YellowBoxLbl->SetCurrentSection(fiftyFiveBefore ? 4 : 3);
      break;
    case annuity::kDateStarted:
      YellowBoxLbl->SetCurrentSection(5);
      break;
    case annuity::kAfterFiftyFive:
      YellowBoxLbl->SetCurrentSection(6);
      break;
    default:
      break;
  }
  XGrid1->UnlockColumn(annuity::kDateStarted);
  XGrid1->UnlockColumn(annuity::kAfterFiftyFive);
  if (fiftyFiveBefore) {
    EmptyStartAndAfter(row);
  } else if (!DeathOrDisabilityRow(row)) {
    if (!turnedFiftyFive) {
      if (col == annuity::kProportion) ShowMessage(kUnderFiftyFive);
      EmptyStartAndAfter(row);
    } else if (col == annuity::kAfterFiftyFive) {
      // Started on or after the birthday: the whole amount counts, so the
      // amount after 55 is not asked for.
      const std::string started = XGrid1->Cells(annuity::kDateStarted, row);
      TDateTime date = 0;
      if (!DateTextEmpty(started)) {
        if (!ReadTypedDate(started, date)) date = 0;
        if (static_cast<int>(AgeOnDate(date)) >= kFiftyFive) XGrid1->SetCells(annuity::kAfterFiftyFive, row, "");
      }
    }
  } else {
    if (col == annuity::kProportion) ShowMessage(kDeathOrDisabilityPension);
    EmptyStartAndAfter(row);
  }
  WorkOutRows();
}

// Enter anywhere, and Tab from the proportion on, are the page's: for a
// taxpayer who turned 55 in the year, on a row that is not a death or
// disability pension, they go on from the proportion to the date started,
// to the amount after 55 and to the next row's first column of its own
// (after the last row to row 1); otherwise from the proportion straight to
// the next row. Elsewhere they do nothing.
void TQ39_04a::XGrid1KeyDown(TObject*, WORD& Key, TShiftState Shift) {
  const int col = XGrid1->Col();
  const bool tab = Key == VK_TAB && !Shift.Contains(ssShift);
  if (Key != VK_RETURN && !(tab && col > annuity::kEligible)) return;
  Key = 0;
  const int row = XGrid1->Row();
  const int nextRow = row + 1 < XGrid1->RowCount() ? row + 1 : 1;
  // The column first: a move of the current cell counts as a click there,
  // and the proportion's click would speak again on the next row.
  auto toNextRow = [&] {
    XGrid1->SetCol(annuity::kDeathOrDisability);
    XGrid1->SetRow(nextRow);
  };
  if (!DeathOrDisabilityRow(row) && annuity::AgeAtEndOfYear() == kFiftyFive) {
    if (col == annuity::kProportion) XGrid1->SetCol(annuity::kDateStarted);
    if (col == annuity::kDateStarted) XGrid1->SetCol(annuity::kAfterFiftyFive);
    if (col == annuity::kAfterFiftyFive) toNextRow();
    return;
  }
  if (col == annuity::kProportion) toNextRow();
}

MORVANE_PAGE(TQ39_04a)
