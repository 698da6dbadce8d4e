// Everything a page holds can be reached at the start-up size: every page
// index of the dispatch table is shown, and every control that a user sees
// or works lies in view or within reach of a scroll bar, a grid whose cells
// do not fit has the bar that brings them, and Tab round the page brings
// every control it gives the focus into view.
#include "program/app/tests/everypage.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "program/shell/dispatch.h"

namespace {

using namespace every_page;

// What the form resources place out of every view, by page index and
// control. A listed control that comes into reach fails too, so that the
// list only shrinks.
const std::set<std::pair<int, std::string>> kPlacedOutOfView = {};

class EveryPageTest : public EveryPage {};

TEST_F(EveryPageTest, EveryControlIsInViewOrWithinReachOfAScrollBar) {
  int pages = 0;
  auto count = [&pages](const TShownPage&, std::vector<TPageFault>&) { ++pages; };
  const std::vector<TPageFault> faults = Walk({count, CheckReach, CheckGrids, CheckTabWalk});
  EXPECT_EQ(pages, static_cast<int>(PageDispatchTable().size()));
  EXPECT_EQ(PageDispatchTable().size(), 608u);
  std::set<std::pair<int, std::string>> seen;
  for (const TPageFault& f : faults) {
    seen.insert({f.PageIndex, f.Control});
    if (kPlacedOutOfView.count({f.PageIndex, f.Control}) == 0) ADD_FAILURE() << f.Describe();
  }
  for (const auto& [page, control] : kPlacedOutOfView)
    if (seen.count({page, control}) == 0)
      ADD_FAILURE() << "page " << page << ": " << control << " is reached now; take it off the list";
}

// Letters typed into a combo box stay with it on every page, and a worksheet
// chosen in the frame's list gives the keyboard back to the page: no letter
// presses a button of the page or the frame by its accelerator.
TEST_F(EveryPageTest, LettersTypedIntoAComboBoxStayWithIt) {
  for (const TPageFault& f : Walk({CheckComboKeys})) ADD_FAILURE() << f.Describe();
}

}  // namespace
