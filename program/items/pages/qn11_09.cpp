// Item 14: the payment summaries received for business income (list 592),
// one row each. Next sums the rows by their type of payment into the
// gross payments and the tax withheld of the item, and fills each row's
// total. A row with the payer's ABN must have every other column.

#include <string>

#include "platform/rtl/sysutils.h"
#include "program/engine/fieldstore.h"
#include "program/engine/textutil.h"
#include "program/items/pages/forms/TQ11_09.h"
#include "program/shell/pagepattern.h"
#include "program/shell/xgrid.h"

class TQ11_09 final : public TQ11_09Form {
 public:
  using TQ11_09Form::TQ11_09Form;

  void FormShow(TObject*) override {
    PageNextHook = TChildFormEvent(this, &TQ11_09::NextClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQ11_09::LeaveCheck);
  }
  void XGrid1Click(TObject*) override { SelectColumnHelp(YellowBoxLbl, XGrid1->Col(), 0); }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override { DescriptionRule(XGrid1, col, row); }

 private:
  enum TPaymentColumn { kAbnCol, kPayerNameCol, kTypeCol, kPrimaryCol, kNonPrimaryCol, kTotalCol, kTaxCol };

  // Where the payments of a type go: PP and NPP gross payments, tax withheld.
  struct TPaymentType {
    char Code;
    int Primary;
    int NonPrimary;
    int TaxWithheld;
  };
  static constexpr TPaymentType kPaymentTypes[] = {
      {'V', 288, 289, 166},  // voluntary agreement
      {'S', 593, 594, 168},  // labour hire or other specified payments
      {'N', 285, 286, 165},  // withholding where ABN not quoted
  };
  static constexpr int kClearedFields[] = {285, 286, 287, 288, 289, 290, 593, 594, 595, 165, 166, 168};

  static constexpr const char* kIncompleteRow =
      "All columns must be completed. If zero then enter a '0' in the relevant column";

  static long double CellAmount(const std::string& text) { return StrToRealDef(FilterChars(text, AmountChars()), 0); }
  static bool BlankText(const std::string& text) { return Trim(text).empty(); }

  static void AddTo(int field, long double amount) { SetFieldVal(field, GetFieldVal(field, false) + amount, false); }

  void NextClick(TObject*);
  // The totals of each payment type from the grid's rows.
  void StoreOwnFields() override;
  void LeaveCheck(TObject*, bool&);
};

void TQ11_09::NextClick(TObject*) {
  StoreOwnFields();
  ++CurStep;
}

void TQ11_09::StoreOwnFields() {
  for (int id : kClearedFields) ClearField(id);
  for (int row = 1; row < XGrid1->RowCount(); ++row) {
    const std::string ppText = XGrid1->Cells(kPrimaryCol, row);
    const std::string nppText = XGrid1->Cells(kNonPrimaryCol, row);
    const long double pp = CellAmount(ppText);
    const long double npp = CellAmount(nppText);
    const long double tax = CellAmount(XGrid1->Cells(kTaxCol, row));
    XGrid1->SetCells(kTotalCol, row,
                     BlankText(ppText) && BlankText(nppText) ? std::string() : FloatToStrF(pp + npp, ffFixed, 18, 0));
    const std::string type = Trim(XGrid1->Cells(kTypeCol, row));
    const char code = type.empty() ? 'Z' : type[0];
    for (const TPaymentType& t : kPaymentTypes) {
      if (t.Code != code) continue;
      AddTo(t.Primary, pp);
      AddTo(t.NonPrimary, npp);
      AddTo(t.TaxWithheld, tax);
    }
  }
}

// A row with the payer's ABN needs the name, the type, a gross payment and
// the tax withheld.
void TQ11_09::LeaveCheck(TObject*, bool&) {
  TLeaveCheck check;
  for (int row = 1; check.Active() && row < XGrid1->RowCount(); ++row) {
    auto blank = [&](int col) { return BlankText(XGrid1->Cells(col, row)); };
    if (blank(kAbnCol)) continue;
    if (blank(kPayerNameCol) || blank(kTypeCol) || (blank(kPrimaryCol) && blank(kNonPrimaryCol)) || blank(kTaxCol))
      check.FaultBox(kIncompleteRow, mtError, XGrid1);
  }
}

MORVANE_PAGE(TQ11_09)
