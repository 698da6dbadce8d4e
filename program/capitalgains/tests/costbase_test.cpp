// Section 2 of the asset worksheets (the cost base worked out already)
// through the main window's frame: its leave check's tests in order, each
// with its focus, over a shares worksheet with a description.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vcl/testing/vcl_testing.h"
#include "program/capitalgains/capitalgains.h"
#include "program/capitalgains/tests/cgt_fixture.h"
#include "program/engine/fieldstore.h"
#include "program/engine/worksheets.h"
#include "program/shell/tests/pagetest.h"

namespace page_test::costbase_test {

namespace {

// Adds no members of its own and only gives the tests below their suite name; what they call comes
// from outside this class.
class CgtCostBase : public cgt_test::CgtPageTest {
 protected:
};

// Each row stores a fresh set of fields in instance 1 of kind 451, opens page 2208 over it, plays
// its steps and presses Next. A passing row must reach 2209, and a stopped row must stay on 2208
// with one message and the named control focused.
TEST_F(CgtCostBase, LeaveCheck) {
  const struct {
    const char* name;
    // The code alone can decide a row: the two "without 1C" rows have the same dates and steps,
    // yet "P" passes and "SN" is stopped.
    const char* code;      // 714
    const char* acquired;  // 726
    // Stored in field 734 before the page opens, where 0 means that nothing is stored. The row
    // with 100 expects the 1A box to be disabled, so its amount cannot come from a typing step.
    long double preloaded1A;
    // Played in order. Where a row types the roll-over date, a click on another edit takes the
    // focus off it before a check box is clicked.
    std::vector<TPageStep> steps;
    const char* message;  // empty: the page passes
    // Read only when a message is expected; passing rows leave it empty.
    const char* focus;
  } rows[] = {
      {"roll-over without a cost base",
       "SN",
       "01/07/1999",
       0,
       {Type("DateofRolloverEdit", "15/03/1998"), Click("EffectiveDateEdit"), Click("DeceasedCheckBoxNo"),
        Type("AssetRedCostBaseEdit", "100")},
       "You must enter the cost base of the asset at the time of roll-over.",
       "AssetIndCostBaseEdit"},
      {"1B a typed zero",
       "SN",
       "01/07/1999",
       0,
       {Type("AssetIndCostBaseEdit", "5000"), Type("AssetDisCostBaseEdit", "0")},
       "You cannot enter a value of zero. If you do not wish to use the discount method then leave blank.",
       "AssetDisCostBaseEdit"},
      {"1B alone",
       "SN",
       "01/07/1999",
       0,
       {Type("AssetDisCostBaseEdit", "5000"), Type("EffectiveDateEdit", "01/07/2000")},
       "",
       ""},
      {"11.45am unanswered",
       "SN",
       "01/07/1999",
       0,
       {Type("AssetDisCostBaseEdit", "5000"), Type("AssetRedCostBaseEdit", "100"),
        Type("EffectiveDateEdit", "01/07/2000"), Type("DateofRolloverEdit", "21/09/1999"), Click("EffectiveDateEdit"),
        Click("DeceasedCheckBoxNo")},
       "If acquisition date was 21/09/1999, you must answer Yes or No.",
       "PreLegalYesCheckBox"},
      {"deceased estate unanswered",
       "SN",
       "01/07/1999",
       0,
       {Type("AssetDisCostBaseEdit", "5000"), Type("AssetRedCostBaseEdit", "100"),
        Type("EffectiveDateEdit", "01/07/2000"), Type("DateofRolloverEdit", "21/09/1999"), Click("EffectiveDateEdit"),
        Click("PreLegalNoCheckBox")},
       "If acquisition date is present, you must advise if asset was inherited.",
       "DeceasedCheckBoxNo"},
      {"personal use without 1C",
       "P",
       "01/07/1999",
       0,
       {Type("AssetDisCostBaseEdit", "5000"), Type("EffectiveDateEdit", "01/07/2000"),
        Type("DateofRolloverEdit", "15/03/1998"), Click("EffectiveDateEdit"), Click("DeceasedCheckBoxNo")},
       "",
       ""},
      {"other code without 1C",
       "SN",
       "01/07/1999",
       0,
       {Type("AssetDisCostBaseEdit", "5000"), Type("EffectiveDateEdit", "01/07/2000"),
        Type("DateofRolloverEdit", "15/03/1998"), Click("EffectiveDateEdit"), Click("DeceasedCheckBoxNo")},
       "You must enter the reduced cost base of the asset at the time of roll-over.",
       "AssetRedCostBaseEdit"},
      {"indexed cost base after the cut-over",
       "SN",
       "01/10/1999",
       100,
       {Type("AssetRedCostBaseEdit", "100"), Type("EffectiveDateEdit", "01/07/2000"),
        Type("DateofRolloverEdit", "01/10/1999"), Click("EffectiveDateEdit"), Click("DeceasedCheckBoxNo")},
       "Cannot have a Indexed cost base if the date original asset acquired was after 21/09/1999.",
       "AssetDisCostBaseEdit"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Run({.Name = r.name, .Start = ShowIndex(2216), .Path = {2216}});
    frame->LoadWorksheetInstance(451, 1);
    SetFieldStr(710, "BHP", false);
    SetFieldStr(714, r.code, false);
    SetFieldStr(726, r.acquired, false);
    if (r.preloaded1A > 0) SetFieldVal(734, r.preloaded1A, false);
    // The fields have to be set between the load and this save, because the page is opened
    // afterwards over the stored instance.
    frame->SaveWorksheetInstance(451, 1);
    CgtKind = 451;
    ASSERT_EQ(Do(ShowIndex(2208)), "");
    // With 100 preloaded the comparison is false and the box must be disabled; with 0 it is true
    // and the box must be open for typing.
    EXPECT_EQ(OnPage<TControl>("AssetIndCostBaseEdit")->Enabled(), r.preloaded1A == 0);
    for (const TPageStep& step : r.steps) ASSERT_EQ(Do(step), "") << step.Describe();
    if (*r.message != '\0') {
      // The answer is given before Next, since the message box opens while Next is being carried
      // out.
      ASSERT_EQ(Do(Answer(mrOk)), "");
    }
    ASSERT_EQ(Do(Next()), "");
    if (*r.message == '\0') {
      EXPECT_EQ(Shown(), 2209);
      EXPECT_TRUE(Dialogs().empty());
      // Leaves before the focus check, which would otherwise look up a control with an empty name.
      continue;
    }
    EXPECT_EQ(Shown(), 2208);
    // The whole list is compared, so a second message from a later check would fail the row as
    // surely as a wrong text.
    EXPECT_EQ(Dialogs(), (std::vector<TDialogSeen>{{"ShowMessage", "morvane2001", r.message}}));
    EXPECT_EQ(Screen->ActiveControl(), OnPage<TWinControl>(r.focus));
  }
}

}  // namespace

}  // namespace page_test::costbase_test
