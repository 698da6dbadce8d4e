// Item 20: the rental property schedule, one worksheet (kind 4) per
// property. Gross rent, the total of the expenses and the net rent follow
// every change. The capital allowances (I) are typed, or worked out on the
// property's own depreciation worksheets (kinds 181 to 199), entered by the
// Depreciation button; the depreciation pages come back here to the same
// property, which then takes over their totals and the profit on disposals.
// Next goes on to the question of another property.

#include <array>

#include "platform/vcl/dialogs.h"
#include "program/engine/fieldstore.h"
#include "program/engine/worksheets.h"
#include "program/items/depreciation.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQ16_02.h"
#include "program/items/pagestate.h"
#include "program/items/rentalschedule.h"
#include "program/shell/framewnd.h"
#include "program/shell/neighbours.h"
#include "program/shell/pagepattern.h"
#include "program/shell/typeahead.h"

class TQ16_02 final : public TQ16_02Form {
 public:
  using TQ16_02Form::TQ16_02Form;

  void FormCreate(TObject*) override;
  void FormShow(TObject*) override;
  void ScheduleChange(TObject*) override { Recalculate(); }
  void StateKeyPress(TObject* Sender, char& Key) override { StateEditKeyPress(Sender, Key); }
  void edIEnter(TObject*) override { edI->ReadOnly = cbDepreciation->Checked(); }
  void edIMouseDown(TObject* Sender, TMouseButton Button, TShiftState, int, int) override {
    if (Button == mbLeft && !NewEntrySelected()) DepnButtonClick(Sender);
  }
  void DepnButtonClick(TObject*) override;

 private:
  static constexpr int kGrossField = 719;
  static constexpr int kRentExpensesField = 739;
  static constexpr int kNetRentField = 740;
  static constexpr int kFromWorksheetField = 741;
  static constexpr int kProfitField = 742;
  static constexpr int kRelatedAndProfitField = 743;
  static constexpr int kCapitalAllowancesField = 725;
  // The question of another property follows the depreciation pages.
  static constexpr int kAnotherPropertySteps = 9;

  // The pick list's last entry makes a new worksheet.
  static bool NewEntrySelected() {
    const TListBox* list = FrameWnd->lstPickList;
    return list->ItemIndex() == list->Items()->Count() - 1;
  }
  std::array<TTaxEdit*, rental::kExpenseCount> Expenses() const {
    return {edD, edE, edF, edG, edH, edI, edJ, edK, edL, edM, edN, edO, edP, edQ, edR, edS, edT, edU, edV};
  }
  void Recalculate();
  void NextClick(TObject*);

  bool created_ = false;   // FormCreate has run: the controls and the worksheet are there
  bool returned_ = false;  // shown on the way back from the depreciation pages
};

void TQ16_02::FormCreate(TObject*) {
  created_ = true;
  if (!RentDepreciationReturn) {
    OpenItemWorksheet(rental::kRentalKind);
    return;
  }
  // Back from the property's depreciation worksheets, whose roll-up left
  // their totals in 927 to 929.
  returned_ = true;
  OpenItemWorksheet(rental::kRentalKind, WorksheetReturnInstance);
  SetFieldVal(kCapitalAllowancesField, GetFieldVal(929, false) + GetFieldVal(928, false), false);
  SetFieldVal(kProfitField, GetFieldVal(items::kWorkingValueField, false), false);
  if (DepreciationInUseRent) {
    SetFieldChecked(kFromWorksheetField);
    GuardFieldKind(rental::kDepreciationKindField, fkInteger);
    SetFieldVal(rental::kDepreciationKindField, CurrentDepreciationKind, false);
  } else {
    SetFieldUnchecked(kFromWorksheetField);
    ClearField(rental::kDepreciationKindField);
  }
}

void TQ16_02::FormShow(TObject*) {
  // The page may be shown while it is being made, before FormCreate has
  // opened its worksheet: the way back is read there first.
  if (!created_) return;
  DepnButton->SetEnabled(!NewEntrySelected());
  ShowWorksheetPanel();
  PageNextHook = TChildFormEvent(this, &TQ16_02::NextClick);
  ScrollBox1->VertScrollBar()->SetPosition(0);
  RentDepreciationReturn = false;
  if (returned_) {
    returned_ = false;
    Recalculate();
    if (edI->CanFocus()) edI->SetFocus();
  }
  edI->ReadOnly = cbDepreciation->Checked();
}

void TQ16_02::Recalculate() {
  if (!created_) return;
  if (!Trim(edAddress1->Text()).empty()) DepnButton->SetEnabled(true);
  std::array<long double, rental::kExpenseCount> expenses{};
  const auto edits = Expenses();
  for (std::size_t i = 0; i < edits.size(); ++i) expenses[i] = edits[i]->NumValue();
  const rental::TRentalTotals totals =
      rental::RentalTotals(edA->NumValue(), edB->NumValue(), edProfit->NumValue(), expenses);
  edC->SetNumValue(totals.Gross);
  SetFieldVal(kGrossField, totals.Gross, false);
  SetFieldVal(kRelatedAndProfitField, totals.RelatedAndProfit, false);
  edW->SetNumValue(totals.Expenses);
  SetFieldVal(kRentExpensesField, totals.Expenses, false);
  SetFieldVal(kNetRentField, totals.Net, false);
  edNet->SetNumValue(totals.NetShown);
}

void TQ16_02::NextClick(TObject*) {
  // A property without rental income says so with an entered zero.
  const bool named = !Trim(edAddress1->Text()).empty();
  const long double income = edA->NumValue();
  if (named && income == 0)
    edA->SetNumValue(EnteredZero);
  else if (!named && income == EnteredZero)
    edA->SetNumValue(0);
  MoveToPage(PageIndexOf(CurSection, CurStep + kAnotherPropertySteps));
}

void TQ16_02::DepnButtonClick(TObject*) {
  edI->ReadOnly = cbDepreciation->Checked();
  if (depreciation::RefuseManualFigures(edI)) return;
  const int kind = rental::PropertyDepreciationKind(GetFieldVal(rental::kDepreciationKindField, false));
  if (kind == 0) {
    MessageDlg("A maximum of 20 separate depreciation worksheets may be used", mtWarning, TMsgDlgButtons{mbOK}, 0);
    return;
  }
  WorksheetReturnInstance = FrameWnd->CurrentWorksheetNo;
  depreciation::EnterDepreciationBlock(edI, kind);
}

MORVANE_PAGE(TQ16_02)
