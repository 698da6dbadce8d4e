// The non-assessable payments worksheet through the main window's frame:
// hand-worked replays of an asset's payments into adjusted cost bases and
// gains, the factors the grid shows, the merging of payments of one day, and
// the walk from Section 6 on.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/vcl/extctrls.h"
#include "platform/vcl/testing/vcl_testing.h"
#include "program/capitalgains/capitalgains.h"
#include "program/capitalgains/tests/cgt_fixture.h"
#include "program/engine/fieldstore.h"
#include "program/engine/listops.h"
#include "program/engine/worksheets.h"
#include "program/shell/taxedit.h"
#include "program/shell/tests/pagetest.h"
#include "program/shell/xgrid.h"

namespace page_test::payments_test {

namespace {

using TRow = std::vector<std::string>;

TRow Element(const char* amount, const char* incurred = "01/01/1995") {
  return {"1 - Original Purchase", incurred, incurred, "Purchase", amount, "", "", ""};
}
TRow Receipt(const char* event, const char* amount) { return {event, event, "Return", amount, "", ""}; }

struct TAsset {
  int Kind = 451;
  int Page = 2213;
  const char* Acquired = "01/01/1995";
  const char* EventDate = "";
  std::vector<TRow> Elements;
  std::vector<TRow> Payments;  // field 738, or 1193 for units
};

class CgtPayments : public cgt_test::CgtPageTest {
 protected:
  void Seed(int field, const std::vector<TRow>& rows) {
    if (rows.empty()) return;
    TStringList* list = NewStringList();
    for (const TRow& row : rows)
      for (const std::string& cell : row) StringListAdd(list, cell);
    SetFieldLst(field, list);
  }

  // The worksheet over instance 1 of the asset's kind.
  void Show(const TAsset& a, const std::map<int, long double>& loaded = {}) {
    Run({.Name = "start", .Start = ShowIndex(2216), .Path = {2216}});
    frame->LoadWorksheetInstance(a.Kind, 1);
    SetFieldStr(710, "BHP", false);
    SetFieldStr(714, a.Kind == 452 ? "UN" : "SN", false);
    SetFieldStr(726, a.Acquired, false);
    SetFieldStr(739, a.EventDate, false);
    for (const auto& [field, value] : loaded) SetFieldVal(field, value, false);
    Seed(737, a.Elements);
    Seed(a.Kind == 452 ? 1193 : 738, a.Payments);
    frame->SaveWorksheetInstance(a.Kind, 1);
    ASSERT_EQ(Do(ShowIndex(a.Page)), "");
    ASSERT_EQ(Shown(), a.Page);
    grid = vcltest::Find<TXGrid>("XGrid1", CurPage);
    ASSERT_NE(grid, nullptr);
  }
  TTaxEdit* Edit(const char* name) { return vcltest::Find<TTaxEdit>(name, CurPage); }

  // The first data row with the code whose date (column 0) is the given one.
  int Row(const std::string& code, const std::string& date) {
    for (int row = 1; row < grid->RowCount(); ++row)
      if (grid->Cells(5, row) == code && grid->Cells(0, row) == date) return row;
    ADD_FAILURE() << "no row " << code << " " << date;
    return 0;
  }

  // Next to the calculation worksheet, and the outputs stored in the instance.
  struct TOutputs {
    std::string Date;
    long double Fields[9];  // 1152-1160
    bool ThisYear;
  };
  TOutputs NextAndRead(const TAsset& a) {
    EXPECT_EQ(Do(Next()), "");
    EXPECT_EQ(Shown(), a.Page + 1);
    TOutputs out{};
    frame->LoadWorksheetInstance(a.Kind, 1);
    out.Date = GetFieldStr(1151);
    for (int i = 0; i < 9; ++i) out.Fields[i] = GetFieldVal(1152 + i, false);
    out.ThisYear = FieldChecked(1198);
    frame->SaveWorksheetInstance(a.Kind, 1);
    return out;
  }

  TXGrid* grid = nullptr;
};

TEST_F(CgtPayments, HandWorkedReplays) {
  const struct {
    const char* name;
    TAsset asset;
    const char* date;
    long double fields[9];  // 1152-1160
    bool thisYear;
  } cases[] = {
      {"two payments, the second beyond the cost base",
       {.Elements = {Element("10000")}, .Payments = {Receipt("01/03/1999", "4000"), Receipt("01/03/2001", "7000")}},
       "01/03/2001",
       {0, 0, 0, 1000, 0, 294, 0, 0, 0},
       true},
      {"one payment within the cost base",
       {.Elements = {Element("10000")}, .Payments = {Receipt("01/03/1999", "4000")}},
       "01/03/1999",
       {6000, 6620, 6000, 0, 0, 0, 0, 0, 0},
       false},
      {"a payment of an earlier year beyond the cost base",
       {.Elements = {Element("3000")}, .Payments = {Receipt("01/03/1999", "5000")}},
       "01/03/1999",
       {0, 0, 0, 0, 2000, 0, 1814, 0, 0},
       false},
      {"not held a year: the other method",
       {.Acquired = "01/03/2000",
        .EventDate = "28/02/2001",
        .Elements = {Element("10000", "01/03/2000")},
        .Payments = {Receipt("01/12/2000", "12000")}},
       "01/12/2000",
       {0, 0, 0, 0, 0, 0, 0, 2000, 0},
       true},
      {"two payments of one day are one",
       {.Elements = {Element("10000")}, .Payments = {Receipt("01/03/1999", "2000"), Receipt("01/03/1999", "2000")}},
       "01/03/1999",
       {6000, 6620, 6000, 0, 0, 0, 0, 0, 0},
       false},
      {"an element of a quarter without an index number",
       {.Elements = {Element("10000", "15/02/1985")}, .Payments = {Receipt("01/03/1999", "4000")}},
       "01/03/1999",
       {6000, 6000, 6000, 0, 0, 0, 0, 0, 0},
       false},
      {"units: payments of one event date merged",
       {.Kind = 452,
        .Page = 2231,
        .Elements = {Element("10000")},
        .Payments = {{"15/07/2001", "30/06/2001", "Trust", "1000", "", "200", "100", ""},
                     {"16/07/2001", "30/06/2001", "Trust", "500", "", "", "50", ""}}},
       "30/06/2001",
       {8850, 9610, 8650, 0, 0, 0, 0, 0, 0},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Show(c.asset);
    const TOutputs out = NextAndRead(c.asset);
    EXPECT_EQ(out.Date, c.date);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(out.Fields[i], c.fields[i]) << "field " << 1152 + i;
    EXPECT_EQ(out.ThisYear, c.thisYear);
  }
}

TEST_F(CgtPayments, GridOfTwoPayments) {
  Show({.Elements = {Element("10000")}, .Payments = {Receipt("01/03/1999", "4000"), Receipt("01/03/2001", "7000")}});
  const int element = Row("1", "01/01/1995");
  EXPECT_EQ(grid->Cells(10, element), "114.7");
  EXPECT_EQ(grid->Cells(11, element), "121.8");
  EXPECT_EQ(grid->Cells(12, element), "1.062");
  EXPECT_EQ(grid->Cells(13, element), "10620.00");
  const int adjusted = Row("Y", "01/03/1999");
  EXPECT_EQ(grid->Cells(4, adjusted), "Adjusted Costbase & Reduced Costbase 01/03/1999");
  EXPECT_EQ((std::vector<std::string>{grid->Cells(19, adjusted), grid->Cells(20, adjusted), grid->Cells(21, adjusted)}),
            (std::vector<std::string>{"6000.00", "6620.00", "6000.00"}));
  const int carried = Row("1A", "02/03/1999");
  EXPECT_EQ(grid->Cells(4, carried), "Cost base - Indexed at 01/03/1999");
  EXPECT_EQ(grid->Cells(12, carried), "1.013");
  EXPECT_EQ(grid->Cells(13, carried), "6706.00");
  EXPECT_EQ(grid->Cells(22, carried), "*");
  EXPECT_EQ(Row("1B", "02/03/1999") > 0, true);
  EXPECT_EQ(grid->Cells(4, Row("1B", "02/03/1999")), "Cost base - discount/non-indexed  at 01/03/1999");

  // The taxpayer view first; the worksheet view shows the grid.
  EXPECT_FALSE(grid->Visible());
  auto* views = vcltest::Find<TRadioGroup>("RadioGroup3", CurPage);
  views->SetItemIndex(1);
  EXPECT_TRUE(grid->Visible());
  EXPECT_TRUE(vcltest::Find<TControl>("EventPanel", CurPage)->Visible());
  EXPECT_EQ(vcltest::Find<TRadioGroup>("RadioGroup1", CurPage)->ItemIndex(), 1);  // non-active
  EXPECT_EQ(vcltest::Find<TRadioGroup>("RadioGroup2", CurPage)->ItemIndex(), 0);  // shares/units
}

TEST_F(CgtPayments, UnitTrustRows) {
  Show({.Kind = 452,
        .Page = 2231,
        .Elements = {Element("10000")},
        .Payments = {{"15/07/2001", "30/06/2001", "Trust", "1000", "", "200", "100", ""},
                     {"16/07/2001", "30/06/2001", "Trust", "500", "", "", "50", ""}}});
  const int payment = Row("B", "30/06/2001");
  EXPECT_EQ((std::vector<std::string>{grid->Cells(16, payment), grid->Cells(17, payment), grid->Cells(18, payment)}),
            (std::vector<std::string>{"1500.00", "350.00", "150.00"}));
  EXPECT_EQ(grid->Cells(12, Row("1", "01/01/1995")), "1.076");
  EXPECT_EQ(grid->Cells(4, Row("Y", "30/06/2001")), "Adjusted Costbase  30/06/2001");
  EXPECT_EQ(grid->Cells(4, Row("1B", "01/07/2001")), "Cost base - non-indexed  at 30/06/2001");
}

TEST_F(CgtPayments, NotHeldDisablesBarredMethods) {
  Show({.Acquired = "01/03/2000",
        .EventDate = "28/02/2001",
        .Elements = {Element("10000", "01/03/2000")},
        .Payments = {Receipt("01/12/2000", "12000")}});
  EXPECT_FALSE(Edit("DisCapGainEdt")->Enabled());
  EXPECT_FALSE(Edit("IndCapGainEdt")->Enabled());
  EXPECT_TRUE(Edit("OthCapGainEdt")->Enabled());
}

TEST_F(CgtPayments, NoPaymentsKeepsLoadedOutputs) {
  // An element after the last payment stays out of the grid; with no payment
  // at all nothing is summed.
  Show({.Elements = {Element("10000")}, .Payments = {}}, {{1152, 123}});
  for (int row = 1; row < grid->RowCount(); ++row) {
    EXPECT_EQ(grid->Cells(5, row), "") << row;
    EXPECT_EQ(grid->Cells(22, row), "") << row;
  }
  const TOutputs out = NextAndRead({});
  EXPECT_EQ(out.Fields[0], 123);
  EXPECT_FALSE(out.ThisYear);

  Show({.Elements = {Element("10000"), Element("500", "01/06/1999")}, .Payments = {Receipt("01/03/1999", "4000")}});
  for (int row = 1; row < grid->RowCount(); ++row) EXPECT_NE(grid->Cells(0, row), "01/06/1999");
}

// Shares from the gate through Sections 1 to 6: a receipt with no cost base
// before it is all a gain of an earlier year, stored in the instance on Next.
TEST_F(CgtPayments, WalkFromSection6) {
  Run({.Name = "shares",
       .Start = ShowIndex(2205),
       .Steps = {Yes(), Next(), Type("DescEdit", "BHP"), Type("DateofAcqEdit", "01/07/1995"),
                 Click("NonAssPayYesCheckBox"), Next(), TypeCell("XGrid1", 3, 1, "Broker"), Next(),
                 TypeCell("XGrid1", 0, 1, "01/07/1998"), TypeCell("XGrid1", 3, 1, "500"), Next(),
                 Type("CGTEventTextComboBox", "A1"), Type("TypeTextComboBox", "N"),
                 Type("DateofCGTEventEdit", "01/07/2000"), Type("CapitalProceedsEdit", "9000"), Next(),
                 Click("Q2NoCheckBox"), Next(), Next()},
       .Path = {2205, 2206, 2207, 2209, 2210, 2211, 2212, 2213, 2214}});
  frame->LoadWorksheetInstance(451, 1);
  EXPECT_EQ(GetFieldStr(1151), "01/07/1998");
  std::vector<long double> outputs;
  for (int field = 1152; field <= 1160; ++field) outputs.push_back(GetFieldVal(field, false));
  EXPECT_EQ(outputs, (std::vector<long double>{0, 0, 0, 0, 500, 0, 500, 0, 0}));
  EXPECT_FALSE(FieldChecked(1198));
  ASSERT_NE(GetFieldLst(1199), nullptr);
  EXPECT_GT(GetFieldLst(1199)->Count(), 0);
  frame->SaveWorksheetInstance(451, 1);
}

}  // namespace

}  // namespace page_test::payments_test
