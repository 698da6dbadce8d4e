// The choice table's buttons for the program's choices, through the main
// window's frame: the questions and messages, the cells they empty and fill,
// and the net capital gain and schedule that follow.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "platform/vcl/testing/vcl_testing.h"
#include "program/capitalgains/capitalgains.h"
#include "program/capitalgains/tests/cgt_fixture.h"
#include "program/engine/fieldstore.h"
#include "program/engine/worksheets.h"
#include "program/shell/tests/pagetest.h"
#include "program/shell/xgrid.h"

namespace page_test::autochoicepage_test {

namespace {

// Expected dialogs are matched by kind, icon and full text, so a wording change in the program
// must be copied here exactly. The lists compared with Dialogs() are also in order and accumulate
// over all presses in a test.
const TDialogSeen kAllQuestion{"MessageDlg", "Warning", "Do you want to delete all applied losses and start afresh?"};
const TDialogSeen kAllDone{
    "MessageDlg", "Information",
    "Applied losses previously set have been cleared and Morvane has re-calculated the application of losses."};
const TDialogSeen kDeferQuestion{
    "MessageDlg", "Confirm",
    "Do you want Morvane to delete deferrment choices made and make deferrment choices afresh?"};
const TDialogSeen kDeferDone{"MessageDlg", "Information", "Deferrment choices have been reset."};
const TDialogSeen kMethodQuestion{"MessageDlg", "Confirm",
                                  "Do you want Morvane to delete all method choices made and make method choices "
                                  "afresh?This will effect any losses already applied"};
const TDialogSeen kMethodDone{"MessageDlg", "Information", "Method choices have been reset."};

// Each test seeds worksheets through Open, then drives the table with Press and TypeInto and reads
// the cells back by column and row.
class CgtAutoChoicePage : public cgt_test::CgtPageTest {
 protected:
  // An asset worksheet of kind 451 with the calculation's results: I 1132,
  // D 1135, L 1141.
  static std::function<void()> Asset(const char* name, const char* type, std::map<int, long double> amounts,
                                     std::vector<int> checks = {}) {
    // Captured by value because the seed runs later, inside Open, once the program has been
    // started.
    return [=] {
      // The instance number is worked out when the seed runs, so assets get rows in the order they
      // are listed.
      const int n = WorksheetInstanceCount(WorksheetSet(451)) + 1;
      LoadCgtWorksheet(451, n);
      SetFieldStr(710, name, false);
      SetFieldStr(714, type, false);
      for (const auto& [field, value] : amounts) SetFieldVal(field, value, false);
      SetFieldChecked(712);
      // The calculation page checks this field only when proceeds were entered; an instance
      // without it does not count.
      SetFieldChecked(1196);
      for (int field : checks) SetFieldChecked(field);
      SaveCgtWorksheet(451, n);
    };
  }
  static std::function<void()> Prior(int field, long double value) {
    // No worksheet is loaded around this write, so the amount does not belong to any one asset.
    return [=] { SetFieldVal(field, value, false); };
  }

  // The table shown from the page before it, over the worksheets seeded.
  void Open(std::initializer_list<std::function<void()>> seeds) {
    Run({.Name = "start", .Start = ShowIndex(2317), .Path = {2317}});
    // Seeding has to come before Next, since the table is built from the stored worksheets when
    // its page is shown.
    for (const auto& seed : seeds) seed();
    ASSERT_EQ(Do(Next()), "");
    ASSERT_EQ(Shown(), 2318);
  }
  // A button answered: the question's answer and the message's OK.
  void Press(const char* button, int answer) {
    // Answers are queued before the click, in the order the dialogs appear. A refusal brings no
    // closing message, so only a Yes queues the OK.
    ASSERT_EQ(Do(Answer(answer)), "");
    if (answer == mrYes) {
      ASSERT_EQ(Do(Answer(mrOk)), "");
    }
    ASSERT_EQ(Do(Click(button)), "");
  }
  void TypeInto(int col, int row, const std::string& keys) {
    if (vcltest::Focused() != Grid()) {
      Grid()->SetFocus();
      Application->ProcessMessages();
    }
    // Scrolls the column to the left edge so that the cell is in view for typing.
    Grid()->SetLeftCol(col);
    ASSERT_EQ(Do(TypeCell("XGrid1", col, row, keys)), "");
  }

  TXGrid* Grid(const char* name = "XGrid1") { return vcltest::Find<TXGrid>(name, CurPage); }
  std::string Cell(int col, int row, const char* grid = "XGrid1") { return Trim(Grid(grid)->Cells(col, row)); }
  std::vector<std::string> Column(int col) {
    std::vector<std::string> out;
    // Row 0 holds the headings, so element 0 of the result is row 1.
    for (int row = 1; row < Grid()->RowCount(); ++row) out.push_back(Cell(col, row));
    return out;
  }
  static long double InSchedule(int field) {
    LoadCgtWorksheet(469, 1);
    const long double value = GetFieldVal(field, false);
    // The loaded schedule is cleared from the record area instead of being saved, so reading
    // leaves the stored one as it was.
    ZeroCurrentRecordArea();
    return value;
  }
};

using TColumn = std::vector<std::string>;

TEST_F(CgtAutoChoicePage, AllChoices) {
  Open({Asset("Indexed", "SN", {{1132, 3000}}), Asset("Discount", "ON", {{1135, 4000}}), Prior(921, 5000)});
  Press("ApplyLossBtn", mrYes);
  EXPECT_EQ(Dialogs(), (std::vector<TDialogSeen>{kAllQuestion, kAllDone}));
  EXPECT_EQ(Column(1), (TColumn{"Indexed - Disposal", "Discount - Disposal"})) << "back in the order built";
  // The 5000 of losses covers the whole indexed gain of 3000 first, and the other 2000 goes to the
  // discount gain before halving: (4000 - 2000) / 2 = 1000. Starting with the discount gain would
  // leave 2000 taxable.
  EXPECT_EQ(Column(14), (TColumn{"3000", "2000"}));
  EXPECT_EQ(Column(16), (TColumn{"0", "1000.00"}));
  EXPECT_EQ(GetFieldVal(174, false), 1000);
  EXPECT_EQ(vcltest::Find<TLabel>("NetCapGainLabel", CurPage)->Caption(), "Your net capital gain is $1,000");
  EXPECT_EQ(Cell(2, 1, "XGrid2"), "0");
}

TEST_F(CgtAutoChoicePage, CollectableLosses) {
  Open({Asset("Painting", "A", {{1132, 500}}), Asset("BHP", "SN", {{1132, 200}}), Prior(920, 800)});
  Press("ApplyLossBtn", mrYes);
  // Collectable losses of 800 reduce only the collectable's gain of 500. The remaining 300 is
  // carried in XGrid2 and the share gain of 200 stays whole.
  EXPECT_EQ(Column(12), (TColumn{"500", ""}));
  EXPECT_EQ(Column(14), (TColumn{"", ""}));
  EXPECT_EQ(Cell(1, 1, "XGrid2"), "300") << "collectable losses left";
  EXPECT_EQ(GetFieldVal(174, false), 200);
}

// No changes no cell: the table is only worked out again.
TEST_F(CgtAutoChoicePage, AllChoicesDeclined) {
  Open({Asset("BHP", "SN", {{1132, 3000}}), Prior(921, 5000)});
  TypeInto(14, 1, "100");
  Press("ApplyLossBtn", mrNo);
  EXPECT_EQ(Dialogs(), std::vector<TDialogSeen>{kAllQuestion});
  EXPECT_EQ(Column(14), TColumn{"100"});
  // The typed 100 stands and is the only loss applied, 3000 - 100, although 5000 is available.
  EXPECT_EQ(Column(16), TColumn{"2900.00"});
  EXPECT_EQ(GetFieldVal(174, false), 2900);
}

TEST_F(CgtAutoChoicePage, MethodChoices) {
  Open({Asset("Even", "SN", {{1132, 1000}, {1135, 2000}}), Asset("Odd", "SN", {{1132, 1000}, {1135, 2002}})});
  TypeInto(6, 2, "Discount");
  Press("MethodBtn", mrNo);
  EXPECT_EQ(Column(6), (TColumn{"", "Discount"}));
  Press("MethodBtn", mrYes);
  EXPECT_EQ(Dialogs(), (std::vector<TDialogSeen>{kMethodQuestion, kMethodQuestion, kMethodDone}));
  // Half the discount gain is compared with the indexed gain. Even ties at 1000 and takes
  // Discount; Odd has 1001 against 1000 and takes Indexed, replacing the typed answer.
  EXPECT_EQ(Column(6), (TColumn{"Discount", "Indexed"})) << "made afresh";
  EXPECT_EQ(Column(16), (TColumn{"1000.00", "1000.00"}));
  EXPECT_EQ(GetFieldVal(174, false), 2000);
}

TEST_F(CgtAutoChoicePage, DeferChoices) {
  Open({Asset("Lost", "SN", {{1141, 100}}, {720}), Asset("Gained", "SN", {{1132, 500}}, {720}),
        Asset("Typed", "SN", {{1132, 700}}, {720}), Prior(921, 1000)});
  TypeInto(11, 3, "No");
  // All choices keep the typed answer and apply losses to its gain only.
  Press("ApplyLossBtn", mrYes);
  // Unanswered rows are filled in: a loss is not deferred, a gain is.
  EXPECT_EQ(Column(11), (TColumn{"No", "Yes", "No"}));
  // Only the undeferred gain of 700 takes losses; the remaining 300 is not put on the deferred
  // 500.
  EXPECT_EQ(Column(14), (TColumn{"", "", "700"}));
  EXPECT_EQ(Column(16), (TColumn{"0", "0", "0"}));
  // The defer button answers afresh.
  Press("DeferBtn", mrYes);
  EXPECT_EQ(Dialogs(), (std::vector<TDialogSeen>{kAllQuestion, kAllDone, kDeferQuestion, kDeferDone}));
  // The typed No is dropped here, so the third gain is deferred too and its 700 of applied losses
  // is emptied.
  EXPECT_EQ(Column(11), (TColumn{"No", "Yes", "Yes"}));
  EXPECT_EQ(Column(14), (TColumn{"", "", ""})) << "no loss on a deferred gain";
  EXPECT_EQ(GetFieldVal(174, false), 0);
}

// G13's first asset with prior-year losses, through to the schedule.
TEST_F(CgtAutoChoicePage, FirstAssetToTheSchedule) {
  // These are the indexed and discount gains the calculation page gives for its worked shares.
  Open({Asset("BHP", "SN", {{1132, 13127}, {1135, 14800}}), Prior(921, 3000)});
  Press("ApplyLossBtn", mrYes);
  // With the losses taken off, Discount gives (14800 - 3000) / 2 = 5900, against 13127 - 3000 =
  // 10127 for Indexed.
  EXPECT_EQ(Cell(6, 1), "Discount");
  EXPECT_EQ(Cell(14, 1), "3000");
  EXPECT_EQ(Cell(16, 1), "5900.00");
  ASSERT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 2319);
  EXPECT_EQ(Dialogs(), (std::vector<TDialogSeen>{kAllQuestion, kAllDone})) << "the check passes";
  EXPECT_EQ(InSchedule(744), 3000);
  EXPECT_EQ(InSchedule(746), 3000);
  // The gain after losses but before the discount, 14800 - 3000; the next field is half of it.
  EXPECT_EQ(InSchedule(1106), 11800);
  EXPECT_EQ(InSchedule(1114), 5900);
  EXPECT_EQ(GetFieldVal(174, false), 5900);
}

}  // namespace

}  // namespace page_test::autochoicepage_test
