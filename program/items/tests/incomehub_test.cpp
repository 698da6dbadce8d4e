// The income hub through the main window's frame: its body section at each
// of its page indexes, its boxes and their menus, and Next.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "program/items/items.h"
#include "program/items/tests/hubtest.h"
#include "program/shell/tests/pagetest.h"

namespace page_test::incomehub_test {

namespace {

class IncomeHub : public hub_test::HubTest {};

TEST_F(IncomeHub, EachIndexShowsItsBodySection) {
  CheckSections({"TQ01_01", "Income", "BodyLbl", {401, 1001, 1401, 1901, 2101, 2401, 2901, 3201, 3401}});
}

TEST_F(IncomeHub, BoxesAndMenusLeadToTheirPages) {
  const TPageCase rows[] = {
      {.Name = "401 Next", .Start = ShowIndex(401), .Steps = {Next()}, .Path = {401, 501}},
      {.Name = "3401 Next goes on to the deductions",
       .Start = ShowIndex(3401),
       .Steps = {Next()},
       .Path = {3401, 3501}},
      {.Name = "a click on Foreign Income",
       .Start = ShowIndex(401),
       .Steps = {Click("ForeignBox")},
       .Path = {401, 3001}},
      {.Name = "a click on Other Income from 2401",
       .Start = ShowIndex(2401),
       .Steps = {Click("OtherBox")},
       .Path = {2401, 3301}},
      {.Name = "lump sum payments is the salary page",
       .Start = ShowIndex(401),
       .Steps = {Choose("SalaryBox", 40, 12, "3   - Lump sum payments")},
       .Path = {401, 501}},
      {.Name = "allowances",
       .Start = ShowIndex(1001),
       .Steps = {Choose("SalaryBox", 5, 5, "2   - Allowances, earnings, tips, director's fees etc.")},
       .Path = {1001, 601}},
      {.Name = "other income",
       .Start = ShowIndex(401),
       .Steps = {Choose("OtherBox", 5, 5, "22 - Other income")},
       .Path = {401, 3303}},
      {.Name = "farm deposits",
       .Start = ShowIndex(401),
       .Steps = {Choose("BusinessBox", 5, 5,
                        "16 - Net income equalisation &&/or farm management deposits or withdrawals")},
       .Path = {401, 2801}},
      {.Name = "foreign assets",
       .Start = ShowIndex(401),
       .Steps = {Choose("ForeignBox", 5, 5, "19 - Foreign source income && foreign assets")},
       .Path = {401, 3101}},
  };
  for (const TPageCase& row : rows) Run(row);
}

// Every box: its Tag, and its menu's items as shown and their Tags.
TEST_F(IncomeHub, BoxesCarryTheirPagesAndItems) {
  const std::vector<hub_test::THubBox> boxes = {
      {"SalaryBox",
       501,
       {"1   - Salary and wages", "2   - Allowances, earnings, tips, director's fees etc.", "3   - Lump sum payments",
        "4   - Eligible termination payments", "8   - Attributed personal services income",
        "9   - Total reportable fringe benefits amounts"},
       {501, 601, 501, 701, 801, 901}},
      {"PaymentsBox",
       1101,
       {"5   - Commonwealth government allowances & payments", "6   - Commonwealth government pensions & allowances",
        "7   - Other Australian pensions or annuities"},
       {1101, 1201, 1301}},
      {"PropertyBox",
       1501,
       {"10 - Gross interest", "11 - Dividends", "20 - Rent", "21 - Bonuses from life insurance companies"},
       {1501, 1601, 1701, 1801}},
      {"TrustsBox", 2001, {"12 - Partnerships and trusts"}, {2001}},
      {"CapitalGainsBox", 2201, {"17 - Capital gains"}, {2201}},
      {"BusinessBox",
       2501,
       {"13 - Personal services income", "14 - Net income or loss from business",
        "15 - Deferred non-commercial business losses",
        "16 - Net income equalisation &/or farm management deposits or withdrawals"},
       {2501, 2601, 2701, 2801}},
      {"ForeignBox", 3001, {"18 - Foreign entities", "19 - Foreign source income & foreign assets"}, {3001, 3101}},
      {"OtherBox", 3301, {"22 - Special professional income", "22 - Other income"}, {3301, 3303}},
  };
  CheckBoxes(401, boxes);
}

// An item chosen from a box's menu shows its page at once once the menu is
// gone, with no page message posted.
TEST_F(IncomeHub, ABoxMenuChoiceShowsItsPageWithoutPosting) {
  ShowHub(401);
  auto* box = OnPage<TTextLbl>("SalaryBox");
  ASSERT_NE(box, nullptr);
  int posted = 0;
  Application->OnMessage = TMessageEvent([&](MSG& msg, bool&) {
    if (msg.message == WM_SHOWPAGE) ++posted;
  });
  vcltest::ChoosePopupItem("3   - Lump sum payments");
  vcltest::RightClickAt(box, 40, 12);
  Application->OnMessage.Clear();
  EXPECT_EQ(Shown(), 501);
  EXPECT_EQ(posted, 0);
}

// A left button down opens no menu; a menu item chosen outside a box's
// right click shows its page at once, with no message posted.
TEST_F(IncomeHub, AMenuItemShowsItsPageAtOnce) {
  ShowHub(401);
  auto* box = OnPage<TTextLbl>("SalaryBox");
  ASSERT_NE(box, nullptr);
  box->OnMouseDown(box, mbLeft, TShiftState(), 40, 10);
  EXPECT_TRUE(TDialogScript::Shown("Popup").empty());
  TMenuItem* lumpSum = GetPopupMenu(box)->Items()->Items(2);
  ASSERT_EQ(lumpSum->Caption(), "3   - Lump sum payments");
  lumpSum->Click();
  EXPECT_EQ(Shown(), 501);
  MSG msg{};
  EXPECT_FALSE(PeekMessage(&msg, frame->Handle(), WM_SHOWPAGE, WM_SHOWPAGE, PM_NOREMOVE));
  EXPECT_EQ(Shown(), 501);
}

// The boxes of the four hubs (income, deductions, tax offsets, other items)
// show their whole captions, centred between the box's edges.
TEST_F(IncomeHub, EveryHubBoxShowsItsWholeCaptionCentred) {
  for (int pageIndex : {401, 3501, 5201, 6601}) {
    ShowHub(pageIndex);
    vcltest::Render(CurPage);
    int boxes = 0;
    for (int i = 0; i < CurPage->ControlCount(); ++i) {
      auto* box = dynamic_cast<TTextLbl*>(CurPage->Controls(i));
      if (box == nullptr || box->Tag == 0) continue;
      SCOPED_TRACE(std::to_string(pageIndex) + " " + box->Name());
      ++boxes;
      TBitmap drawn(box->Width(), box->Height());
      box->PaintWindow(drawn.Canvas());
      const RECT text = box->TextBounds();
      EXPECT_GT(text.right, text.left);
      EXPECT_GE(text.left, 2);
      EXPECT_LE(text.right, box->Width() - 2);
      EXPECT_GE(text.top, 2);
      EXPECT_LE(text.bottom, box->Height() - 2);
      EXPECT_LE(std::abs(text.left - (box->Width() - text.right)), 2) << text.left << " to " << text.right;
    }
    EXPECT_GE(boxes, 3) << pageIndex;
  }
}

}  // namespace

}  // namespace page_test::incomehub_test
