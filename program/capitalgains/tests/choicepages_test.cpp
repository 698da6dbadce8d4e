// The choice table page and the schedule pages through the main window's
// frame: the table built after the frame's load, choices typed and worked
// out, the leave checks on Next and Prev, the choices and the schedule
// written on Next, the restart button, the table's keys, and the two pages
// that show the schedule and take its figures directly.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "platform/vcl/testing/vcl_testing.h"
#include "platform/win32/win32.h"
#include "program/capitalgains/capitalgains.h"
#include "program/capitalgains/tests/cgt_fixture.h"
#include "program/engine/fieldstore.h"
#include "program/engine/listops.h"
#include "program/engine/worksheets.h"
#include "program/shell/taxedit.h"
#include "program/shell/tests/pagetest.h"
#include "program/shell/xgrid.h"

namespace page_test::choicepages_test {

namespace {

class CgtChoicePages : public cgt_test::CgtPageTest {
 protected:
  // An asset worksheet with the calculation's results: I 1132, D 1135, L 1141.
  static void Asset(std::map<int, long double> amounts, std::vector<int> checks = {}, const char* type = "SN") {
    const int n = WorksheetInstanceCount(WorksheetSet(451)) + 1;
    LoadCgtWorksheet(451, n);
    SetFieldStr(710, "BHP", false);
    SetFieldStr(714, type, false);
    for (const auto& [field, value] : amounts) SetFieldVal(field, value, false);
    SetFieldChecked(712);
    SetFieldChecked(1196);
    for (int field : checks) SetFieldChecked(field);
    SaveCgtWorksheet(451, n);
  }
  static void FirstAsset() { Asset({{1132, 13127}, {1135, 14800}}); }

  // A new return on the page before the table, the worksheets seeded. (A
  // row's start clears the return, so the worksheets come after it.)
  void Begin(std::initializer_list<std::function<void()>> seeds) {
    Run({.Name = "start", .Start = ShowIndex(2317), .Path = {2317}});
    for (const auto& seed : seeds) seed();
  }

  // Keys typed into a cell of the table, scrolled into view first. A grid
  // that takes the focus makes its first cell current once the messages are
  // handled: it takes the focus first.
  std::string TypeInto(int col, int row, const std::string& keys) {
    if (vcltest::Focused() != Grid()) {
      Grid()->SetFocus();
      Application->ProcessMessages();
    }
    Grid()->SetLeftCol(col);
    return Do(TypeCell("XGrid1", col, row, keys));
  }
  // A click in the table: the net gains are worked out again.
  void ClickTable() {
    Grid()->SetLeftCol(3);
    vcltest::ClickCell(Grid(), 3, 1);
  }

  TXGrid* Grid(const char* name = "XGrid1") { return vcltest::Find<TXGrid>(name, CurPage); }
  std::string Cell(int col, int row, const char* grid = "XGrid1") { return Trim(Grid(grid)->Cells(col, row)); }
  std::string Label() { return vcltest::Find<TLabel>("NetCapGainLabel", CurPage)->Caption(); }
};

TEST_F(CgtChoicePages, NoWorksheets) {
  Run({.Name = "no worksheets",
       .Seeds = {Checked(170), List(803, std::vector<std::string>(21, "old"))},
       .Start = ShowIndex(2318),
       .Path = {2318},
       .Fields = {Checked(171), Checked(170, false), Number(174, 0)}});
  EXPECT_EQ(Grid()->RowCount(), 2);
  for (int col = 0; col < 21; ++col) EXPECT_EQ(Grid()->Cells(col, 1), "") << col;
  EXPECT_EQ(Grid()->FixedCols(), 3);
  EXPECT_EQ(StringListCount(GetFieldLst(801)), 0);
  EXPECT_EQ(Label(), "Your net capital gain is $0");
  EXPECT_EQ(CurPage->Caption(), "17 - Income - Capital gains and capital losses");
  EXPECT_EQ(Cell(0, 1, "XGrid2"), "Prior Years");
  EXPECT_EQ(Cell(0, 2, "XGrid2"), "Current Year");
}

TEST_F(CgtChoicePages, ChoicesWorkedOutAndStored) {
  Begin({FirstAsset});
  ASSERT_EQ(Do(Next()), "");
  ASSERT_EQ(Shown(), 2318);
  ASSERT_EQ(Grid()->RowCount(), 2);
  EXPECT_EQ(Grid()->Cells(1, 1), "BHP - Disposal");
  EXPECT_EQ(Cell(5, 1), "Yes");
  EXPECT_EQ(Cell(20, 1), "88.69595");
  ASSERT_EQ(TypeInto(6, 1, "Discount"), "");
  ClickTable();
  EXPECT_EQ(Cell(16, 1), "7400.00");
  EXPECT_EQ(GetFieldVal(174, false), 7400);
  EXPECT_EQ(Label(), "Your net capital gain is $7,400");

  ASSERT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 2319);
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_EQ(InInstance(451, 1, [] { return GetFieldStr(1145); }), "Discount");
  EXPECT_EQ(InInstance(451, 1, [] { return StringListItem(GetFieldLst(1129), 0); }), "Losses Applied");
  EXPECT_EQ(InInstance(451, 1, [] { return StringListCount(GetFieldLst(1129)); }), 23);
  EXPECT_EQ(StringListItem(GetFieldLst(803), 6), "Discount") << "the frame stored the table";
  // The schedule: 174 is its net capital gain.
  EXPECT_EQ(InInstance(469, 1, [] { return GetFieldVal(1131, false); }), 7400);
  EXPECT_EQ(GetFieldVal(169, false), 14800);

  ASSERT_EQ(Do(ShowIndex(2318)), "");
  EXPECT_EQ(Cell(6, 1), "Discount");
  EXPECT_EQ(Cell(16, 1), "7400.00");
}

TEST_F(CgtChoicePages, LeaveChecks) {
  // Prev passes an unanswered deferment without a word.
  const auto deferrable = [] { Asset({{1132, 500}}, {720}); };
  Begin({deferrable});
  ASSERT_EQ(Do(Next()), "");
  ASSERT_EQ(Do(Prev()), "");
  EXPECT_EQ(Shown(), 2317);
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_FALSE(WorksheetHasInstances(469)) << "Prev writes no schedule";

  // Next keeps the page with the cursor on the row, yet the choices and the
  // schedule are written.
  Begin({FirstAsset, deferrable});
  ASSERT_EQ(Do(Next()), "");
  ASSERT_EQ(TypeInto(6, 1, "Indexed"), "");
  ASSERT_EQ(Do(Answer(mrOk)), "");
  ASSERT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 2318);
  EXPECT_EQ(Dialogs(),
            (std::vector<TDialogSeen>{
                {"ShowMessage", "morvane2001", "You must advise if you wish to defer a gain that can be deferred."}}));
  EXPECT_EQ(Grid()->Row(), 2);
  EXPECT_EQ(Grid()->Col(), 3);
  EXPECT_TRUE(WorksheetHasInstances(469));
  EXPECT_EQ(InInstance(451, 1, [] { return GetFieldStr(1145); }), "Indexed");
  EXPECT_EQ(InInstance(451, 2, [] { return StringListCount(GetFieldLst(1129)); }), 23);
  EXPECT_EQ(GetFieldVal(174, false), 13627) << "the schedule's";
  // Answered, the page may be left.
  ASSERT_EQ(TypeInto(11, 2, "No"), "");
  ASSERT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 2319);
  EXPECT_EQ(InInstance(451, 2, [] { return GetFieldStr(1148); }), "No");
}

TEST_F(CgtChoicePages, LossesLeft) {
  Begin({FirstAsset, [] { SetFieldVal(921, 3000, false); }});
  ASSERT_EQ(Do(Next()), "");
  ASSERT_EQ(TypeInto(6, 1, "Discount"), "");
  ClickTable();
  EXPECT_EQ(Cell(1, 1, "XGrid2"), "0");
  EXPECT_EQ(Cell(2, 1, "XGrid2"), "3000");
  EXPECT_EQ(Cell(2, 2, "XGrid2"), "0");
  ASSERT_EQ(Do(Answer(mrOk)), "");
  ASSERT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 2318);
  EXPECT_EQ(Dialogs(), (std::vector<TDialogSeen>{{"ShowMessage", "morvane2001",
                                                  "Losses must be applied until available gains are exhausted."}}));
  EXPECT_EQ(Grid()->Row(), 1);
  EXPECT_EQ(Grid()->Col(), 3);
}

TEST_F(CgtChoicePages, Restart) {
  const auto deferrable = [] { Asset({{1132, 500}}, {720}); };
  const TDialogSeen question{"MessageDlg", "Confirm",
                             "Do you want to delete all saved choices and losses applied and start afresh?"};
  Begin({FirstAsset, deferrable, [] { SetFieldVal(921, 50, false); }});
  ASSERT_EQ(Do(Next()), "");
  ASSERT_EQ(TypeInto(6, 1, "Indexed"), "");
  ASSERT_EQ(TypeInto(11, 2, "No"), "");
  ASSERT_EQ(TypeInto(14, 2, "50"), "");
  ASSERT_EQ(Do(Answer(mrNo)), "");
  ASSERT_EQ(Do(Click("RestartBtn")), "");
  EXPECT_EQ(Dialogs(), std::vector<TDialogSeen>{question});
  // Rebuilt from the worksheets, where nothing was stored yet.
  EXPECT_EQ(Cell(6, 1), "");
  EXPECT_EQ(Cell(11, 2), "");
  EXPECT_EQ(Cell(14, 2), "");

  // Stored by Next, restored, then reset.
  ASSERT_EQ(TypeInto(6, 1, "Indexed"), "");
  ASSERT_EQ(TypeInto(11, 2, "No"), "");
  ASSERT_EQ(TypeInto(14, 2, "50"), "");
  ASSERT_EQ(Do(Next()), "");
  ASSERT_EQ(Do(ShowIndex(2318)), "");
  EXPECT_EQ(Cell(14, 2), "50");
  ASSERT_EQ(Do(Answer(mrYes)), "");
  ASSERT_EQ(Do(Answer(mrOk)), "");
  ASSERT_EQ(Do(Click("RestartBtn")), "");
  EXPECT_EQ(Dialogs(), (std::vector<TDialogSeen>{
                           question,
                           question,
                           {"MessageDlg", "Information",
                            "Deferrment and method choices have been reset and applied losses have been cleared."}}));
  EXPECT_EQ(Cell(6, 1), "");
  EXPECT_EQ(Cell(11, 2), "");
  EXPECT_EQ(Cell(14, 2), "");
  EXPECT_EQ(Cell(16, 1), "0");
  EXPECT_EQ(Cell(16, 2), "500.00");
  EXPECT_EQ(InInstance(451, 1, [] { return GetFieldStr(1145); }), "Indexed") << "stored only by Next";
}

// Enter never moves; Tab and Enter on the net gain go to the indexed gain of
// the next row, Shift+Tab on the indexed gain to the end of the row before
// (column 15, which the grid passes over to the net gain: it is read-only).
TEST_F(CgtChoicePages, TableKeys) {
  const struct {
    const char* name;
    int col, row;
    WORD key;
    TShiftState shift;
    int toCol, toRow;
  } rows[] = {
      {"Enter on a method", 6, 1, VK_RETURN, {}, 6, 1},
      {"Enter on a net gain", 16, 1, VK_RETURN, {}, 3, 2},
      {"Tab on the last net gain", 16, 2, VK_TAB, {}, 3, 1},
      {"Shift+Tab on an indexed gain", 3, 2, VK_TAB, TShiftState{ssShift}, 16, 1},
      {"Shift+Tab on the first indexed gain", 3, 1, VK_TAB, TShiftState{ssShift}, 16, 2},
      {"Tab on a discount gain", 4, 1, VK_TAB, {}, 6, 1},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Begin({FirstAsset, FirstAsset});
    ASSERT_EQ(Do(Next()), "");
    ASSERT_EQ(TypeInto(r.col, r.row, ""), "");
    vcltest::Press(r.key, r.shift);
    EXPECT_EQ(Grid()->Col(), r.toCol);
    EXPECT_EQ(Grid()->Row(), r.toRow);
    EXPECT_TRUE(Dialogs().empty());
  }
}

// The schedule at the end of the interview: read-only amounts, the event
// code and the roll-over answer kept in the schedule, Next to section 24.
TEST_F(CgtChoicePages, SchedulePage) {
  Begin({FirstAsset});
  ASSERT_EQ(Do(Next()), "");
  ASSERT_EQ(TypeInto(6, 1, "Discount"), "");
  ASSERT_EQ(Do(Next()), "");
  ASSERT_EQ(Do(ShowIndex(2322)), "");
  ASSERT_EQ(Shown(), 2322);
  auto* net = vcltest::Find<TTaxEdit>("Edit1131", CurPage);
  EXPECT_EQ(net->NumValue(), 7400);
  EXPECT_TRUE(net->ReadOnly);
  EXPECT_EQ(vcltest::Find<TTaxEdit>("Edit712", CurPage)->NumValue(), 14800);
  EXPECT_TRUE(frame->CGTNavigatorPanel->Visible());
  EXPECT_EQ(frame->CGTItemsListBox->ItemIndex(), 14);
  // The navigator, not the worksheet panel over it: no second schedule.
  EXPECT_FALSE(frame->ActionPanel->Visible());
  ASSERT_EQ(Do(Type("Edit1135", "B")), "");
  ASSERT_EQ(Do(Click("RollOverCheckBox")), "");
  ASSERT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 2401);
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_EQ(InInstance(469, 1, [] { return GetFieldStr(1135); }), "B");
  EXPECT_TRUE(InInstance(469, 1, [] { return FieldChecked(1136); }));
  EXPECT_EQ(InInstance(469, 1, [] { return GetFieldVal(1131, false); }), 7400);
  EXPECT_EQ(WorksheetInstanceCount(WorksheetSet(469)), 1);
}

TEST_F(CgtChoicePages, NetGainWithoutSchedule) {
  Run({.Name = "direct",
       .Start = ShowIndex(2323),
       .Steps = {Click("CheckBox1"), Click("CheckBox2"), Type("NetGainEdit", "1234"), Type("TotalGainsEdit", "2468"),
                 Type("LossesEdit", "10")},
       .Path = {2323},
       .Fields = {}});
  EXPECT_FALSE(frame->BtnIntHelp->Visible());
  EXPECT_FALSE(vcltest::Find<TCheckBox>("CheckBox1", CurPage)->Checked());
  ASSERT_EQ(Do(Click("CheckBox1")), "");
  EXPECT_FALSE(vcltest::Find<TCheckBox>("CheckBox2", CurPage)->Checked());
  ASSERT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 2401);
  EXPECT_TRUE(FieldChecked(170));
  EXPECT_FALSE(FieldChecked(171));
  EXPECT_EQ(GetFieldVal(174, false), 1234);
  EXPECT_EQ(GetFieldVal(169, false), 2468);
  EXPECT_EQ(GetFieldVal(175, false), 10);
}

}  // namespace

}  // namespace page_test::choicepages_test
