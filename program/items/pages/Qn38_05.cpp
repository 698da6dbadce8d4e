// Base amount: the dependent children and students, each with the notional
// tax offset the page works out: 376 a year for a student aged 25 or less,
// 282 for a child aged 16 or less who is not a student, less a quarter of
// the SNI above 282 once it passes 286. One child, the one whose offset at
// 376 (the hidden column) is largest, counts at 376.

#include <algorithm>
#include <vector>

#include "platform/vcl/stringtable.h"
#include "program/engine/textutil.h"
#include "program/items/pages/forms/TQ38_05.h"
#include "program/items/pages/zonepages.h"

class TQ38_05 final : public TQ38_05Form {
 public:
  using TQ38_05Form::TQ38_05Form;

  // The column hints, by the numbers the grid's columns give.
  void FormCreate(TObject*) override {
    RegisterStringResource(1660, "Enter the name of your dependant.");
    RegisterStringResource(1661, "Enter the age of the dependant.");
    RegisterStringResource(1662, "Enter the Separate Net Income of the dependant.");
    RegisterStringResource(1663, "Indicate if the dependant is a student or not. If they are, enter 'Yes'.");
    RegisterStringResource(1664, "Enter how many days the dependant was maintained by you. If whole year, enter 366.");
    YellowLbl->SetCurrentSection(1);
  }
  void FormShow(TObject*) override {
    PageNextHook = TChildFormEvent(this, &TQ38_05::NextClick);
    WorkOutOffsets();
  }
  void XGrid1Click(TObject*) override {
    WorkOutOffsets();
    if (XGrid1->Col() <= kDays) SelectColumnHelp(YellowLbl, XGrid1->Col(), 0);
  }
  void XGrid1KeyDown(TObject*, WORD& Key, TShiftState Shift) override;
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override { DescriptionRule(XGrid1, col, row); }

 private:
  enum TChildColumn { kName, kAge, kSni, kStudent, kDays, kOffset, kFirstChild };

  static constexpr long double kStudentRate = 376;
  static constexpr long double kChildRate = 282;
  static constexpr int kStudentAge = 25;
  static constexpr int kChildAge = 16;
  static constexpr long double kIncomeFree = 282;
  static constexpr long double kIncomeReducing = 286;

  // A cell as a whole number, 0 when it is none.
  static int CellInt(const TXGrid* grid, int col, int row) { return StrToIntDef(Trim(grid->Cells(col, row)), 0); }

  // A row's notional offset at a yearly rate: rounded to the dollar, half to
  // even, never below 0.
  static long double NotionalOffset(long double rate, int sni, int days) {
    long double value = days * rate / 365;
    if (sni > kIncomeReducing) value -= (sni - kIncomeFree) / 4;
    return std::max<long double>(RoundToInt(value), 0);
  }

  void StoreOwnFields() override { WorkOutOffsets(); }
  // The next page (6117) works out the return when it is shown, after the
  // grid is stored: Next itself does not.
  void NextClick(TObject*) {
    StoreOwnFields();
    ++CurStep;
  }
  void WorkOutOffsets();
  void SetOffsetCell(int col, int row, long double value) {
    XGrid1->SetCells(col, row, Trim(XGrid1->Cells(kName, row)).empty() ? "" : FormatFixed(8, 0, value));
  }
};

void TQ38_05::WorkOutOffsets() {
  struct TRow {
    bool student;
    int age;
    int sni;
    int days;
  };
  std::vector<TRow> rows;
  for (int row = XGrid1->FixedRows(); row < XGrid1->RowCount(); ++row) {
    const TRow r{UpperCase(Trim(XGrid1->Cells(kStudent, row))) == "Y", CellInt(XGrid1, kAge, row),
                 CellInt(XGrid1, kSni, row), CellInt(XGrid1, kDays, row)};
    rows.push_back(r);
    long double rate = 0;
    if (r.student && r.age <= kStudentAge) rate = kStudentRate;
    if (!r.student && r.age <= kChildAge) rate = kChildRate;
    SetOffsetCell(kOffset, row, NotionalOffset(rate, r.sni, r.days));
  }
  // The first child's rate: the child whose offset at the student rate is largest.
  std::vector<long double> firstChild(rows.size(), -1);
  long double largest = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].student || rows[i].age > kChildAge) continue;
    firstChild[i] = NotionalOffset(kStudentRate, rows[i].sni, rows[i].days);
    SetOffsetCell(kFirstChild, XGrid1->FixedRows() + static_cast<int>(i), firstChild[i]);
    largest = std::max(largest, firstChild[i]);
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].student || firstChild[i] != largest) continue;
    SetOffsetCell(kOffset, XGrid1->FixedRows() + static_cast<int>(i), largest);
    break;
  }
}

// Enter and Tab go on through columns 0 to 4, from column 4 to the next
// row's name (from the last row to row 1); in the worked-out columns they
// do nothing.
void TQ38_05::XGrid1KeyDown(TObject*, WORD& Key, TShiftState Shift) {
  if (Key != VK_RETURN && !(Key == VK_TAB && !Shift.Contains(ssShift))) return;
  const int col = XGrid1->Col();
  Key = 0;
  if (col < kDays) {
    XGrid1->SetCol(col + 1);
  } else if (col == kDays) {
    const int row = XGrid1->Row() + 1 < XGrid1->RowCount() ? XGrid1->Row() + 1 : XGrid1->FixedRows();
    XGrid1->SetRow(row);
    XGrid1->SetCol(kName);
  }
}

MORVANE_PAGE(TQ38_05)
