// The change-of-circumstance table (step 32): the events offered, the rows
// that go, the care percentage carried forward, the date range, the table's
// check and the step after it.
#include "platform/vcl/testing/vcl_testing.h"
#include "program/familybenefit/tests/ftb_fixture.h"
#include "program/shell/textlbl.h"

namespace ftb_test::changes_test {

namespace {

const std::string kStartStudy = "Commenced or resumed full time education";
const std::string kEndStudy = "Ceased full time education";
const std::string kAbsent = "Went absent without claimant's consent";
const std::string kBack = "End of period of absence without consent";
const std::string kStartScheme = "Commenced receiving payments under a prescribed education scheme";
const std::string kCareChange = "Change of shared care %";

// A dependant born on `birth`, every status answered (not studying,
// resident), in the care given, with the change rows given.
std::vector<TFieldValue> DependantWithChanges(const std::string& birth, const std::vector<std::string>& changes,
                                              const std::string& resident = "2", long double care = 100) {
  return {Text(710, "Kim  Lee (" + birth + ")"),
          Text(741, "Lee"),
          Text(711, "Kim"),
          Text(713, birth),
          Text(728, "1"),
          Text(730, "1"),
          Text(731, "1"),
          Text(715, resident),
          Text(1104, "1"),
          Number(727, care),
          List(732, changes)};
}

class FtbChanges : public FtbTest {
 protected:
  void ShowTable(const std::vector<TFieldValue>& row) {
    Run({.Name = "start", .Start = ShowIndex(7501), .Path = {7501}});
    PutRow(ftb::kDependantKind, 0, row);
    ftb::SetCurrentDependant(0);
    TDialogScript::Clear();
    ASSERT_EQ(Do(ShowIndex(7532)), "");
  }
  TXGrid* Grid() const { return dynamic_cast<TXGrid*>(CurPage->FindComponent("XGrid1")); }
  std::vector<std::string> PickList(int row) const {
    TStringList list;
    Grid()->OnPicklistDropdown(Grid(), 1, row, list);
    return Items(&list);
  }
  // The data rows' cells, blank rows left out.
  std::vector<std::string> Rows() const {
    std::vector<std::string> cells;
    for (int r = 1; r < Grid()->RowCount(); ++r) {
      if (Grid()->Cells(0, r).empty() && Grid()->Cells(1, r).empty() && Grid()->Cells(2, r).empty()) continue;
      for (int c = 0; c < 3; ++c) cells.push_back(Grid()->Cells(c, r));
    }
    return cells;
  }
};

TEST_F(FtbChanges, PageAndInitialStatus) {
  ShowTable(DependantWithChanges("01/01/1990", {}));
  EXPECT_EQ(ClassShown(), "TQFTB_13_Alternative");
  EXPECT_EQ(dynamic_cast<TLabel*>(CurPage->FindComponent("Label1"))->Caption(),
            "Change of Circumstance for\r\nKim  Lee (01/01/1990)");
  auto* message = dynamic_cast<TTextLbl*>(CurPage->FindComponent("MsgLbl"));
  ASSERT_NE(message, nullptr);
  const std::string text = message->Text()->Text();
  EXPECT_NE(text.find("between\r\n02/07/2000 and 30/06/2001."), std::string::npos) << text;
  // The bullet lines stand below the sentence that introduces them.
  EXPECT_NE(text.find("as follows: \r\n<X0>\x95<X10>Fully in your care (shared care % = 100)\r\n<X0>\x95<X10>Not "
                      "enrolled in full time education\r\n"),
            std::string::npos)
      << text;
  for (int i = 0; i < message->Text()->Count(); ++i) {
    if (message->Text()->Strings(i).find("You have entered") != std::string::npos) {
      EXPECT_EQ(message->Text()->Strings(i).find('\x95'), std::string::npos) << message->Text()->Strings(i);
    }
  }
  EXPECT_TRUE(Grid()->Enabled());
  TBitmap bitmap(message->Width(), message->Height());
  message->PaintWindow(bitmap.Canvas());
  EXPECT_EQ(TDialogScript::Beeps(), 0);  // every tag well formed
  // Study for the whole year: no study event, and its own line.
  std::vector<TFieldValue> studying = DependantWithChanges("01/01/1990", {});
  studying.push_back(Checked(734));
  ShowTable(studying);
  EXPECT_EQ(PickList(1).front(), "Commenced receiving pension / benefit / payment under labour market program");
  EXPECT_NE(dynamic_cast<TTextLbl*>(CurPage->FindComponent("MsgLbl"))
                ->Text()
                ->Text()
                .find("Enrolled and remained enrolled in full time education for whole income year"),
            std::string::npos);
}

TEST_F(FtbChanges, EventsOffered) {
  ShowTable(DependantWithChanges("01/01/1990", {"01/09/2000", kStartStudy, "100", "01/12/2000", "", ""}));
  EXPECT_EQ(PickList(3),
            (std::vector<std::string>{kStartStudy,
                                      "Commenced receiving pension / benefit / payment under labour market "
                                      "program",
                                      kStartScheme, kAbsent,
                                      "Ceased being an Australian resident / ceased living with the claimant",
                                      kCareChange, "Deceased"}));
  EXPECT_EQ(PickList(2).front(), kEndStudy);
  // An event without a date: refused, emptied, nothing offered.
  Grid()->SetCells(1, 3, kStartStudy);
  EXPECT_EQ(PickList(3), std::vector<std::string>{});
  EXPECT_EQ(Grid()->Cells(1, 3), "");
  EXPECT_EQ(Dialogs().size(), 1u);
  EXPECT_EQ(Dialogs()[0].Text, "You can not enter a value unless a date is entered in the left column");
}

TEST_F(FtbChanges, RowsThatGo) {
  const struct {
    const char* name;
    std::vector<std::string> changes;
    std::vector<std::string> left;
    std::string message;
  } rows[] = {
      {"a redundant start",
       {"01/09/2000", kStartStudy, "100", "01/10/2000", kStartStudy, "100"},
       {"01/09/2000", kStartStudy, "100"},
       "The changes you have made have caused some changes in circumstance to become redundant.\rThat is " +
           kStartStudy + " has been entered twice without a " + kEndStudy +
           " event being entered in between them. The redundant row will now be deleted."},
      {"a start and a stop",
       {"01/09/2000", kStartStudy, "100", "01/10/2000", kEndStudy, "100"},
       {"01/09/2000", kStartStudy, "100", "01/10/2000", kEndStudy, "100"},
       ""},
      {"two identical events",
       {"01/09/2000", kStartStudy, "100", "01/09/2000", kStartStudy, "100"},
       {"01/09/2000", kStartStudy, "100"},
       "There are two identical events (" + kStartStudy +
           ") occurring on the same day (01/09/2000). One of these events will now be deleted."},
      {"opposite events",
       {"01/09/2000", kAbsent, "100", "01/09/2000", kBack, "100"},
       {"01/09/2000", kAbsent, "100"},
       "Opposite change of circumstance events are not permitted to be entered for the same day.As you have recorded "
       "opposite events (" +
           kAbsent + "," + kBack + ") occurring on the same day (01/09/2000).\"" + kBack +
           "\" will now be deleted.You should update the change of circumstance table to ensure the event you record "
           "for 01/09/2000 is the latest event that occurred on that day."},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    ShowTable(DependantWithChanges("01/01/1990", r.changes));
    EXPECT_EQ(Rows(), r.left);
    EXPECT_EQ(Dialogs(), r.message.empty() ? std::vector<TDialogSeen>{} : std::vector<TDialogSeen>{Info(r.message)});
    ASSERT_EQ(Do(Next()), "");
    EXPECT_EQ(FieldItems(732).size(), 0u);  // the row is stored: the current area is closed
    TStringList* stored = nullptr;
    ftb::GetWorksheetList(ftb::kDependantKind, 0, 732, stored);
    std::vector<std::string> items = Items(stored);
    delete stored;
    std::vector<std::string> filled;
    for (std::size_t i = 0; i + 2 < items.size(); i += 3)
      if (!items[i].empty()) filled.insert(filled.end(), items.begin() + i, items.begin() + i + 3);
    EXPECT_EQ(filled, r.left);
  }
}

TEST_F(FtbChanges, CarePercentage) {
  ShowTable(DependantWithChanges("01/01/1990", {"01/11/2000", kStartScheme, "", "01/09/2000", kCareChange, "40"}));
  // Sorted by date, the care carried forward.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"01/09/2000", kCareChange, "40", "01/11/2000", kStartScheme, "40"}));
  EXPECT_EQ(Dialogs(), std::vector<TDialogSeen>{});
  // Another value for the scheme row is refused and put back.
  ASSERT_EQ(Do(TypeCell("XGrid1", 2, 2, "")), "");
  vcltest::Press(VK_BACK);
  vcltest::Press(VK_BACK);
  vcltest::Type("70");
  EXPECT_EQ(Grid()->Cells(2, 2), "70");
  ASSERT_EQ(Do(TypeCell("XGrid1", 0, 1, "")), "");
  EXPECT_EQ(Grid()->Cells(2, 2), "40");
  EXPECT_EQ(Dialogs(), std::vector<TDialogSeen>{Error(
                           "You can only change this value when the event you have just entered is Change of shared "
                           "care %. This value has been changed back to 40")});
}

TEST_F(FtbChanges, TypingRows) {
  // A change after the death: said once, the rows kept.
  ShowTable(DependantWithChanges("01/01/1990", {"01/09/2000", "Deceased", "100"}));
  ASSERT_EQ(Do(TypeCell("XGrid1", 0, 2, "01/11/2000")), "");
  ASSERT_EQ(Do(TypeCell("XGrid1", 1, 2, kStartStudy)), "");
  ASSERT_EQ(Do(TypeCell("XGrid1", 2, 2, "")), "");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"01/09/2000", "Deceased", "100", "01/11/2000", kStartStudy, "100"}));
  EXPECT_EQ(Dialogs(), std::vector<TDialogSeen>{Error("You have recorded dependant change of circumstances after "
                                                      "\t\rthe date of the dependant's death.\t\rThese changes will be "
                                                      "ignored by Morvane.")});
  // A row that goes while its cell is left: the move ends inside the grid.
  ShowTable(DependantWithChanges("01/01/1990", {"01/09/2000", kCareChange, "60"}));
  const int rowsBefore = Grid()->RowCount();
  ASSERT_EQ(Do(TypeCell("XGrid1", 0, 2, "01/09/2000")), "");
  ASSERT_EQ(Do(TypeCell("XGrid1", 1, 2, kCareChange)), "");
  ASSERT_EQ(Do(TypeCell("XGrid1", 2, 2, "")), "");
  EXPECT_EQ(Grid()->RowCount(), rowsBefore - 1);
  EXPECT_EQ(Grid()->Row(), 2);
  EXPECT_EQ(Grid()->Col(), 2);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"01/09/2000", kCareChange, "60"}));
  EXPECT_EQ(Dialogs(), std::vector<TDialogSeen>{Info("There are two identical events (" + kCareChange +
                                                     ") occurring on the same day (01/09/2000). One of these events "
                                                     "will now be deleted.")});
  // A date on or before the claim's start keeps the user in the cell.
  const struct {
    std::string birth;
    std::string date;
    std::string message;
  } rows[] = {
      {"01/01/1990", "01/07/2000", "Please enter a date between 02/07/2000 and 30/06/2001."},
      {"15/03/2001", "15/03/2001", "Please enter a date between 16/03/2001 and 30/06/2001."},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.birth);
    ShowTable(DependantWithChanges(r.birth, {}));
    ASSERT_EQ(Do(TypeCell("XGrid1", 0, 1, r.date)), "");
    ASSERT_EQ(Do(TypeCell("XGrid1", 1, 1, "")), "");
    EXPECT_EQ(Grid()->Col(), 0);
    EXPECT_EQ(Grid()->Row(), 1);
    EXPECT_EQ(Dialogs(), std::vector<TDialogSeen>{Error(r.message)});
  }
}

// Without every initial circumstance the table is closed.
TEST_F(FtbChanges, DisabledUntilTheCircumstancesAreIn) {
  for (const int missing : {728, 730, 731, 715, 727}) {
    SCOPED_TRACE(missing);
    std::vector<TFieldValue> row = DependantWithChanges("01/01/1990", {});
    for (auto& v : row)
      if (v.Field == missing) v = Empty(missing);
    ShowTable(row);
    EXPECT_FALSE(Grid()->Enabled());
    vcltest::ClickAt(CurPage, Grid()->Left() + 10, Grid()->Top() + 10);
    ASSERT_EQ(Dialogs().size(), 1u);
    EXPECT_EQ(Dialogs()[0].Text, "Fill out all the initial circumstance fields first.");
  }
  // The prescribed education scheme is not needed.
  std::vector<TFieldValue> row = DependantWithChanges("01/01/1990", {});
  for (auto& v : row)
    if (v.Field == 1104) v = Empty(1104);
  ShowTable(row);
  EXPECT_TRUE(Grid()->Enabled());
}

TEST_F(FtbChanges, NextAndTheCheck) {
  const struct {
    const char* name;
    std::vector<TFieldValue> row;
    int shown;
    int marker;
  } rows[] = {
      {"qualifying, aged 10", DependantWithChanges("01/01/1990", {}), 7535, -1},
      {"qualifying, aged 3", DependantWithChanges("01/01/1997", {}), 7534, -1},
      {"never resident", DependantWithChanges("01/01/1990", {}, "1"), 7530, 3},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    ShowTable(r.row);
    ASSERT_EQ(Do(Next()), "");
    EXPECT_EQ(Shown(), r.shown);
    EXPECT_EQ(ftb::Step30Marker(), r.marker);
  }
  // A started row needs every column, on Prev too.
  const TDialogSeen missing = Error(
      "At least one instance of required field \"Dependant's new\rcircumstance\" is blank. Please fill in this field "
      "before moving on.");
  for (const TPageStep& leave : {Next(), Prev()}) {
    SCOPED_TRACE(leave.Describe());
    ShowTable(DependantWithChanges("01/01/1990", {"01/09/2000", "", ""}));
    ASSERT_EQ(Do(leave), "");
    EXPECT_EQ(Shown(), 7532);
    EXPECT_EQ(Dialogs(), std::vector<TDialogSeen>{missing});
  }
}

}  // namespace

}  // namespace ftb_test::changes_test
