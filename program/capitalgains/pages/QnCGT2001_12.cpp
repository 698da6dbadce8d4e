// Section 3 of an asset worksheet: the costs incurred on the asset, one cost
// element a row (list 737). The elements offered depend on the category;
// Next sorts the rows by their dates and element and passes over the
// non-assessable payments Section when none were received.
//
// A date or amount cell that does not read counts as no date and as 0; a
// row is complete only when its element, both dates and its amount read.

#include <string>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "program/capitalgains/cgtrecords.h"
#include "program/capitalgains/fields.h"
#include "program/capitalgains/pages/forms/TQCGT_12.h"
#include "program/engine/fieldstore.h"
#include "program/shell/datetext.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQCGT_12 final : public TQCGT_12Form {
 public:
  using TQCGT_12Form::TQCGT_12Form;

  void FormCreate(TObject*) override {
    kind_ = OpenAssetWorksheet(TCgtWorksheetOpen::kFirstInstance);
    XGrid1->ScrollBars = ssBoth;
  }
  void FormShow(TObject*) override {
    ShowAssetWorksheet(this);
    PageNextHook = TChildFormEvent(this, &TQCGT_12::NextClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQCGT_12::LeaveCheck);
  }
  void XGrid1Click(TObject*) override;
  void XGrid1PicklistDropdown(TObject*, int, int, TStringList& Picklist) override {
    Picklist.Clear();
    for (const char* element : kElements)
      if (ElementOffered(ElementCode(element), kind_)) Picklist.Add(element);
  }

 private:
  enum TCol {
    kElementCol,
    kIncurredCol,
    kPaidCol,
    kDescriptionCol,
    kElementAmountCol,
    kExcludedCol,
    kReducedExcludedCol
  };

  // The cost elements, in list order.
  static constexpr const char* kElements[] = {
      "1 - Original Purchase",
      "1D - Purchase by instalments",
      "2A - Incidentals re holding & acquisition",
      "2B - Incidentals re specific CGT event",
      "3A - Non-capital costs of ownership",
      "3B - Balancing charges",
      "4 - Capital expenditure - increase value",
      "5 - Capital expenditure - maintain title",
      "6C - Adjustments to the cost base",
      "6R -  Adjustments to the reduced cost base",
  };

  struct TElementList {
    std::vector<int> Kinds;
    std::vector<std::string> Codes;
  };

  static inline const TElementList kElementLists[] = {
      {{451, 452}, {"1", "1D", "2A", "2B", "3A", "5"}},
      {{454, 458}, {"1", "2A", "2B", "3A", "3B", "4", "5", "6C", "6R"}},
      {{455}, {"1", "2A", "2B", "4", "5"}},
      {{456, 457}, {"1", "2A", "2B", "3A", "4", "5"}},
      {{461}, {"1", "1D", "2A", "2B", "3A", "3B", "4", "5", "6C", "6R"}},
  };

  // The element code of a cell: its text before " - ".
  static std::string ElementCode(const std::string& cell) { return Trim(cell.substr(0, cell.find(" - "))); }

  static bool ElementOffered(const std::string& code, int kind) {
    for (const TElementList& list : kElementLists)
      for (int k : list.Kinds)
        if (k == kind)
          for (const std::string& c : list.Codes)
            if (c == code) return true;
    return false;
  }

  static bool IsAdjustment(const std::string& code) { return code == "6C" || code == "6R"; }

  static bool ReadAmount(const std::string& cell, long double& value) {
    const std::string text = Trim(cell);
    return !text.empty() && TryStrToFloat(text, value);
  }
  static long double AmountOf(const std::string& cell) {
    long double value = 0;
    return ReadAmount(cell, value) ? value : 0;
  }

  void NextClick(TObject*);
  void LeaveCheck(TObject*, bool&);

  int kind_ = 0;
};

void TQCGT_12::XGrid1Click(TObject*) {
  const int col = XGrid1->Col();
  const int row = XGrid1->Row();
  if (col == kElementCol)
    YBLbl->SetCurrentSection(1);
  else if (col == kIncurredCol)
    YBLbl->SetCurrentSection(kind_ == 451 || kind_ == 452 || kind_ == 461 ? 2 : 9);
  else
    YBLbl->SetCurrentSection(col + 1);
  if (col != kElementCol && IsAdjustment(ElementCode(XGrid1->Cells(kElementCol, row)))) {
    XGrid1->SetCells(kExcludedCol, row, "");
    XGrid1->SetCells(kReducedExcludedCol, row, "");
  }
}

void TQCGT_12::NextClick(TObject*) {
  SortGridRows(XGrid1, "1,2,0");
  const bool paymentsSection = kind_ == 451 || kind_ == 456 || kind_ == 457;
  CurStep += paymentsSection && !FieldChecked(cgt::kPaymentsYesField) ? 2 : 1;
}

void TQCGT_12::LeaveCheck(TObject*, bool&) {
  TLeaveCheck check;
  if (!check.Active() || Trim(GetFieldStr(cgt::kDescriptionField)).empty()) return;
  TDateTime acquired = 0, effective = 0;
  const bool hasAcquired = ReadTypedDate(GetFieldStr(cgt::kAcquiredField), acquired);
  const bool hasEffective = ReadTypedDate(GetFieldStr(cgt::kCostBaseDateField), effective);
  for (int row = XGrid1->FixedRows(); row < XGrid1->RowCount() && check.Active(); ++row) {
    auto cell = [this, row](int col) { return XGrid1->Cells(col, row); };
    const std::string code = ElementCode(cell(kElementCol));
    TDateTime incurred = 0, paid = 0;
    const long double amount = AmountOf(cell(kElementAmountCol));
    const bool hasIncurred = ReadTypedDate(cell(kIncurredCol), incurred);
    const bool hasPaid = ReadTypedDate(cell(kPaidCol), paid);
    long double read = 0;
    const bool hasAmount = ReadAmount(cell(kElementAmountCol), read);
    const bool blank = Trim(cell(kElementCol)).empty() && Trim(cell(kIncurredCol)).empty() &&
                       Trim(cell(kPaidCol)).empty() && Trim(cell(kElementAmountCol)).empty();
    const bool complete = !code.empty() && hasIncurred && hasPaid && hasAmount;
    auto fault = [&](const std::string& message, int col) { check.FaultAtCell(message, XGrid1, col, row); };
    if (hasEffective && code == "1")
      fault("If you completed Section 2, Cost element 1 can only be entered if purchased by installments.",
            kElementCol);
    else if (hasIncurred && hasAcquired && acquired > incurred)
      fault("Check dates. An expense must be incurred no earlier than the acquisition date.", kElementCol);
    else if (hasIncurred && hasEffective && effective > incurred)
      fault("Check dates. An expense must be incurred no earlier than the effective date entered previously..",
            kElementCol);
    else if (!Trim(cell(kElementAmountCol)).empty() && !Trim(cell(kExcludedCol)).empty() &&
             AmountOf(cell(kExcludedCol)) > amount)
      fault(
          "Check Cost Base adjustment amount entered.  Amount entered must not exceed original amount already "
          "entered.",
          kElementAmountCol);
    else if (!blank && !complete)
      fault("If either dates and amount are present then all must be completed.", kElementCol);
    else if (IsAdjustment(code) && amount > 0)
      fault("If cost element 6C or 6R is present, amount must be entered as a negative.", kElementCol);
  }
}

MORVANE_PAGE(TQCGT_12)
