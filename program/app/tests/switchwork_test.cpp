// The work of a page switch, over every page index of the dispatch table on a
// return with rental properties and termination payments: each page reached
// by a jump, then left as a user leaves it (Next, or Yes where Next is
// hidden). No switch recalculates the return more than once, and none writes
// the lodgment file more than once (the declaration's Yes writes it for the
// signature page, which keeps it).
#include <fcntl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "program/capitalgains/capitalgains.h"
#include "program/engine/recalc.h"
#include "program/engine/returnfile.h"
#include "program/familybenefit/familybenefit.h"
#include "program/items/items.h"
#include "program/shell/dispatch.h"
#include "program/shell/framewnd.h"
#include "program/shell/pages/pages.h"
#include "program/shell/tests/pagetest.h"
#include "program/validation/lodgment.h"
#include "program/validation/pages/pages.h"
#include "program/validation/returntext.h"

namespace switchwork_test {

namespace {

// A return with a spouse, salary, three rental properties and two
// termination payments.
std::string ReturnText() {
  std::string text =
      "1 text 123 456 782\n"
      "2 check\n"
      "7 text Citizen\n"
      "8 text Jo\n"
      "21 text 1 Long Road\n"
      "23 text Carlton\n"
      "24 text VIC\n"
      "25 text 3053\n"
      "27 text 01/01/1950\n"
      "262 text Citizen\n"
      "268 text 01/01/2001\n"
      "269 text 30/06/2001\n"
      "270 dollars 25000\n"
      "404 list 53 004 085 616|Payer 0|9000|100|200|2000|51 824 753 556|Payer 1|8000|100|200|2000\n";
  for (int r = 1; r <= 3; ++r)
    text += "worksheet 4 " + std::to_string(r) + "\n710 text " + std::to_string(r) +
            " Smith Street\n712 text Fitzroy\n713 text VIC\n714 text 3065\n715 text 01/07/1995\n716 integer 100\n"
            "717 dollars 12000\n720 dollars 800\n739 dollars 4200\n740 dollars 7800\nend\n";
  for (int p = 1; p <= 2; ++p)
    text += "worksheet 2 " + std::to_string(p) + "\n713 text " + std::to_string(p) +
            "/03/2001\n725 dollars 1000\n727 dollars 3000\n728 dollars 6000\nend\n";
  return text;
}

int lodgmentWrites = 0;

class SwitchWork : public page_test::PageTest {
 protected:
  SwitchWork()
      : PageTest({RegisterWelcomePages, RegisterValidationPages, RegisterItemPages, RegisterFamilyBenefitPages,
                  RegisterCapitalGainsPages}) {}
  void TearDown() override {
    LodgmentFileOps = SystemFileOperations;
    page_test::PageTest::TearDown();
  }
};

TEST_F(SwitchWork, EverySwitchRecalculatesAndWritesTheLodgmentFileAtMostOnce) {
  // A box the pages show takes its cancel button.
  TDialogScript::SetFailureHandler([](const std::string&) {});
  LodgmentFileOps.Open = [](const char* path, int flags, mode_t mode) {
    if ((flags & O_CREAT) != 0) ++lodgmentWrites;
    return SystemFileOperations.Open(path, flags, mode);
  };
  ApplyReturnText(ReturnText());
  ReturnFileName = GetCurrentDir() + "/Jo.tax";
  std::vector<std::string> faults;
  std::size_t reached = 0;
  auto counted = [&](const std::string& what, const page_test::TPageStep& step) {
    const unsigned long long recalculations = RecalculationsRun();
    lodgmentWrites = 0;
    (void)Do(step);
    const unsigned long long done = RecalculationsRun() - recalculations;
    if (done > 1) faults.push_back(what + ": " + std::to_string(done) + " recalculations");
    if (lodgmentWrites > 1) faults.push_back(what + ": " + std::to_string(lodgmentWrites) + " lodgment files");
  };
  for (const TPageDispatchEntry& e : PageDispatchTable()) {
    const std::string at = std::to_string(e.PageIndex) + " " + e.ClassName;
    FrameWnd->GoingBack = true;  // a jump that skips the leave check
    counted("jump to " + at, page_test::ShowIndex(e.PageIndex));
    if (Shown() != e.PageIndex) continue;
    ++reached;
    if (FrameWnd->BtnNext->Visible() && FrameWnd->BtnNext->Enabled())
      counted("Next on " + at, page_test::Next());
    else if (FrameWnd->BtnYes->Visible() && FrameWnd->BtnYes->Enabled())
      counted("Yes on " + at, page_test::Yes());
  }
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults\n" << ::testing::PrintToString(faults);
  // The pages that pass on at once, or need what this return lacks, are
  // left by their own moves; every other page is reached.
  EXPECT_GT(reached, PageDispatchTable().size() * 3 / 4);
}

// As a user lodges: Yes on the declaration writes the lodgment file once,
// and the signature page shows with it.
TEST_F(SwitchWork, TheDeclarationsYesWritesTheLodgmentFileOnce) {
  LodgmentFileOps.Open = [](const char* path, int flags, mode_t mode) {
    if ((flags & O_CREAT) != 0) ++lodgmentWrites;
    return SystemFileOperations.Open(path, flags, mode);
  };
  ApplyReturnText(ReturnText());
  ReturnFileName = GetCurrentDir() + "/Jo.tax";
  (void)Check({.Name = "declaration", .Start = page_test::ShowIndex(7903)});
  ASSERT_EQ(Shown(), 7903);
  const unsigned long long recalculations = RecalculationsRun();
  lodgmentWrites = 0;
  EXPECT_EQ(Do(page_test::Yes()), "");
  EXPECT_EQ(Shown(), 7904);
  EXPECT_EQ(lodgmentWrites, 1);
  EXPECT_EQ(RecalculationsRun() - recalculations, 1u);  // the frame's, for the section
}

}  // namespace

}  // namespace switchwork_test
