// A window manager's reports while it works on the program's requests to
// place a window, as a window manager sends them.
#include "platform/vcl/fltk/fltk_placing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fltk_placing_test {

namespace {

using vclfltk_internal::TPlace;
using vclfltk_internal::TPlacing;
using TReport = TPlacing::TReport;

// A step: the program asks for a place (`ask`), or the manager reports one,
// which is judged `judged`.
struct TStep {
  bool ask;
  TPlace place;
  TReport judged = TReport::Unasked;
};

TStep Ask(TPlace place) { return TStep{true, place}; }
TStep Report(TPlace place, TReport judged) { return TStep{false, place, judged}; }

struct TCase {
  std::string name;
  TPlace stands;  // before the first request
  std::vector<TStep> steps;
  bool waits_after;
};

constexpr TPlace kStands{100, 100, 352, 200};

TEST(Placing, ReportsOnTheWayToTheLastPlaceAskedAreNotTheUsers) {
  const std::vector<TCase> cases = {
      {"moved, then grown: the move's answer comes after the second request",
       kStands,
       {Ask({110, 100, 352, 200}), Ask({110, 100, 372, 200}), Report({110, 100, 352, 200}, TReport::OnTheWay),
        Report({110, 100, 372, 200}, TReport::Answered), Report({110, 100, 372, 200}, TReport::Unasked)},
       false},
      {"moved and grown in one request: grown where it stood, then moved",
       kStands,
       {Ask({110, 90, 372, 220}), Report({100, 100, 372, 220}, TReport::OnTheWay),
        Report({110, 90, 372, 220}, TReport::Answered)},
       false},
      {"wider and lower: grown across before it shrank down",
       kStands,
       {Ask({100, 100, 400, 150}), Report({100, 100, 400, 200}, TReport::OnTheWay),
        Report({100, 100, 400, 150}, TReport::Answered)},
       false},
      {"answered at once: nothing waits",
       kStands,
       {Ask({100, 100, 300, 200}), Report({100, 100, 300, 200}, TReport::Answered),
        Report({140, 100, 300, 200}, TReport::Unasked)},
       false},
      {"put elsewhere by the manager (kept on the screen)",
       kStands,
       {Ask({-50, 100, 352, 200}), Report({0, 100, 352, 200}, TReport::Elsewhere),
        Report({0, 100, 352, 200}, TReport::Unasked)},
       false},
      {"sized by the user while a move waits",
       kStands,
       {Ask({110, 100, 352, 200}), Report({110, 100, 352, 260}, TReport::Elsewhere)},
       false},
      {"left where it stood: the request still waits (the caller's time decides)",
       kStands,
       {Ask({110, 100, 372, 200}), Report(kStands, TReport::OnTheWay)},
       true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TPlacing placing;
    EXPECT_FALSE(placing.Waiting());
    TPlace last_asked{};
    for (const TStep& step : c.steps) {
      if (step.ask) {
        placing.Ask(placing.Waiting() ? last_asked : c.stands, step.place);
        last_asked = step.place;
        ASSERT_TRUE(placing.Waiting());
        EXPECT_EQ(placing.Asked(), step.place);
      } else {
        EXPECT_EQ(placing.Judge(step.place), step.judged)
            << step.place.x << "," << step.place.y << " " << step.place.w << "x" << step.place.h;
      }
    }
    EXPECT_EQ(placing.Waiting(), c.waits_after);
    placing.Forget();
    EXPECT_FALSE(placing.Waiting());
    EXPECT_EQ(placing.Judge(c.stands), TReport::Unasked);
  }
}

// A manager that never answers: the places remembered stay few, the oldest
// forgotten first, and the last asked is still the one an answer matches.
TEST(Placing, RemembersAFewPlacesWhileRequestsWait) {
  TPlacing placing;
  TPlace from = kStands;
  for (int i = 1; i <= 3 * TPlacing::kMostSeen; ++i) {
    const TPlace to{kStands.x + i, kStands.y, kStands.w, kStands.h};
    placing.Ask(from, to);
    from = to;
  }
  EXPECT_EQ(placing.Judge(kStands), TReport::Elsewhere);  // long forgotten
  EXPECT_FALSE(placing.Waiting());

  from = kStands;
  for (int i = 1; i <= 3 * TPlacing::kMostSeen; ++i) {
    const TPlace to{kStands.x + i, kStands.y, kStands.w, kStands.h};
    placing.Ask(from, to);
    from = to;
  }
  const TPlace recent{from.x - 2, kStands.y, kStands.w, kStands.h};
  EXPECT_EQ(placing.Judge(recent), TReport::OnTheWay);
  EXPECT_EQ(placing.Judge(from), TReport::Answered);
}

}  // namespace

}  // namespace fltk_placing_test
