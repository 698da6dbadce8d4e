// Everything a page holds can be reached, at the start-up size and
// maximised: every page index of the dispatch table is shown within the
// frame's panel, and every control that a user sees or works lies in view or
// within reach of a scroll bar, a grid whose cells do not fit has the bar
// that brings them, and Tab round the page brings every control it gives the
// focus into view.
#include "program/app/tests/everypage.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "program/shell/dispatch.h"

namespace every_page::everypage_test {

namespace {

class EveryPageTest : public EveryPage {
 protected:
  // Every control in view or within reach, every grid with the bars it
  // needs, and the tab walk, over every page index at the main window's
  // present size.
  void CheckEveryPage() {
    int pages = 0;
    auto count = [&pages](const TShownPage&, std::vector<TPageFault>&) { ++pages; };
    const std::vector<TPageFault> faults = Walk({count, CheckReach, CheckGrids, CheckTabWalk});
    EXPECT_EQ(pages, static_cast<int>(PageDispatchTable().size()));
    EXPECT_EQ(PageDispatchTable().size(), 608u);
    for (const TPageFault& f : faults) ADD_FAILURE() << f.Describe();
  }
};

TEST_F(EveryPageTest, EveryControlIsInViewOrWithinReachOfAScrollBar) { CheckEveryPage(); }

TEST_F(EveryPageTest, MaximisedEveryControlIsInViewOrWithinReachOfAScrollBar) {
  Maximise();
  CheckEveryPage();
}

// Every page is answered by the keyboard alone: Tab round it gives the focus
// to every control that takes an answer.
TEST_F(EveryPageTest, EveryPageIsAnsweredByTheKeyboardAlone) {
  for (const TPageFault& f : Walk({CheckKeyboardAlone})) ADD_FAILURE() << f.Describe();
}

// Letters typed into a combo box stay with it on every page, and a worksheet
// chosen in the frame's list gives the keyboard back to the page: no letter
// presses a button of the page or the frame by its accelerator.
TEST_F(EveryPageTest, LettersTypedIntoAComboBoxStayWithIt) {
  for (const TPageFault& f : Walk({CheckComboKeys})) ADD_FAILURE() << f.Describe();
}

// Every grid entered from another control, by Tab, Shift+Tab or a click,
// shows where the keys go: its editor over a data cell, with the keyboard.
TEST_F(EveryPageTest, AGridEnteredFromAnotherControlShowsItsCurrentCell) {
  for (const TPageFault& f : Walk({CheckGridFocusEntry})) ADD_FAILURE() << f.Describe();
}

// A choice from a pick list keeps the entry's code, cut to its column's
// length, as the pages compare it and the lodgment file writes it.
TEST_F(EveryPageTest, AChoiceFromAPickListKeepsTheColumnsCode) {
  PickListColumnsChosen().clear();
  for (const TPageFault& f : Walk({CheckPickListChoices})) ADD_FAILURE() << f.Describe();
  // Every such column of the forms was reached on a page as it opens, but
  // for those that a new return keeps closed.
  const std::map<std::string, std::string> excused = {
      {"TQFTB_13_Alternative.XGrid1.1",
       "the table of a dependant's changes opens once the claim has a dependant; its entries are the page's own "
       "events, none longer than the column"},
  };
  const std::set<std::string> columns = EditablePickListColumns();
  ASSERT_FALSE(columns.empty());
  for (const std::string& column : columns) {
    const bool chosen = PickListColumnsChosen().count(column) != 0;
    if (excused.count(column) != 0)
      EXPECT_FALSE(chosen) << column << " is chosen from now: its excuse goes";
    else
      EXPECT_TRUE(chosen) << column << " was never chosen from";
  }
  for (const auto& [column, why] : excused) EXPECT_TRUE(columns.count(column)) << column << " is no longer a column";
}

// A text that a column's check refuses, typed into the first row of every
// checked column of every grid and not left: whichever way the user leaves
// the page, the refusal shows and the user stays in the cell with the text,
// as Tab keeps them; the store holds none of it.
TEST_F(EveryPageTest, ARefusedCellKeepsThePageAndTheUserInTheCell) {
  RefusedColumnsTried().clear();
  for (const TPageFault& f : Walk({CheckRefusedCells})) ADD_FAILURE() << f.Describe();
  // Every such column of the forms was typed into on a page as it opens.
  const std::map<std::string, std::string> excused = {
      {"TQ21_03.XGrid1.1", "the page writes the column's most, 5000, over a larger number of kilometres"},
      {"TQ21_03.XGrid1.3", "the page's keys let in the engine capacities 1, 2 and 3 alone"},
      {"TQ21_05.XGrid1.1", "the page writes the column's most, the car limit, over a larger cost"},
      {"TQ21_05.XGrid1.2", "the page writes the column's most, 365, over a larger number of days"},
      {"TQ39_04a.XGrid1.6", "its rows are the payments of the page before; a new return has none"},
      {"TQ39_04a.XGrid1.7", "its rows are the payments of the page before; a new return has none"},
      {"TQ42_04.XGrid1.1", "its rows are the dependants of the page before; a new return has none"},
      {"TQCGT_58.XGrid2.1", "the asset register's table shows once its view is chosen"},
      {"TQCGT_58.XGrid2.2", "the asset register's table shows once its view is chosen"},
      {"TQFTB_13_Alternative.XGrid1.0", "the table of a dependant's changes opens once the claim has a dependant"},
      {"TQFTB_13_Alternative.XGrid1.1", "the table of a dependant's changes opens once the claim has a dependant"},
      {"TQFTB_13_Alternative.XGrid1.2", "the table of a dependant's changes opens once the claim has a dependant"},
  };
  const std::set<std::string> columns = RefusingColumns();
  ASSERT_FALSE(columns.empty());
  for (const std::string& column : columns) {
    const bool tried = RefusedColumnsTried().count(column) != 0;
    if (excused.count(column) != 0)
      EXPECT_FALSE(tried) << column << " is typed into now: its excuse goes";
    else
      EXPECT_TRUE(tried) << column << " was never typed into";
  }
  for (const auto& [column, why] : excused) EXPECT_TRUE(columns.count(column)) << column << " is no longer a column";
}

}  // namespace

}  // namespace every_page::everypage_test
