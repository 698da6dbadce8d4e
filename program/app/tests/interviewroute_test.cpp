// The interview from its first page to its end and the estimate, pressing
// Next as a user does: once answering Yes to every section's question, once
// answering No to every one. Every page on the way is a built page that
// shows, with the frame's buttons answering; no page index is missing from
// the dispatch table, and no page keeps the user. The claim's error list
// and the spouse details, which Next reaches only from elsewhere, lead on to
// the end as well.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "program/app/tests/returnsteps.h"
#include "program/capitalgains/capitalgains.h"
#include "program/familybenefit/familybenefit.h"
#include "program/items/items.h"
#include "program/shell/dispatch.h"
#include "program/shell/pages/pages.h"
#include "program/shell/tests/pagetest.h"
#include "program/validation/pages/pages.h"

namespace page_test::interviewroute_test {

namespace {

// What the user does on a page where the route's own press (Next, or Yes
// or No for the whole route) is not enough: the least entries a user makes
// on a page that will not be left without them, and No to "another one?"
// on the Yes route; the page's own move included.
struct TEntries {
  enum TRoutes { kBoth, kYesOnly };
  int Page;
  TRoutes Routes;
  std::vector<TPageStep> Steps;
};

// An asset's first worksheet page: what it is, when it was bought and, where
// the page asks, no non-assessable payments.
const std::vector<TPageStep> kAsset = {Type("DescEdit", "Asset"), Type("DateofAcqEdit", "01/07/1995"), Next()};
const std::vector<TPageStep> kAssetWithPayments = {Type("DescEdit", "Asset"), Type("DateofAcqEdit", "01/07/1995"),
                                                   Click("NonAssPayNoCheckBox"), Next()};

const TEntries kEntries[] = {
    // The new return's file and tax file number; the date of birth and sex.
    {1, TEntries::kBoth, {Type("TaxEdit1", "SMITH"), Type("TaxEdit2", "123456782"), Next()}},
    {102, TEntries::kBoth, {Type("TaxEdit3", "14/03/1968"), Click("RadioButton1"), Next()}},
    // Who need not lodge ends on the advice page (213, no Next): this
    // return must be lodged.
    {202, TEntries::kBoth, {Yes(), Yes()}},
    // No more of the same.
    {703, TEntries::kYesOnly, {No()}},
    {1712, TEntries::kYesOnly, {No()}},
    // Capital gains: one asset of each category, and no other.
    {2207, TEntries::kYesOnly, kAssetWithPayments},
    {2215, TEntries::kYesOnly, {No()}},
    {2219, TEntries::kYesOnly, kAsset},
    {2233, TEntries::kYesOnly, {No()}},
    {2236, TEntries::kYesOnly, {Type("DescEdit", "Family trust"), Next()}},
    {2241, TEntries::kYesOnly, {No()}},
    {2246, TEntries::kYesOnly, kAsset},
    {2252, TEntries::kYesOnly, {No()}},
    {2256,
     TEntries::kYesOnly,
     {Type("DescEdit", "Painting"), Type("TypeTextComboBox", "C"), Type("DateofAcqEdit", "01/07/1995"), Next()}},
    {2262, TEntries::kYesOnly, {No()}},
    {2266, TEntries::kYesOnly, kAssetWithPayments},
    {2274, TEntries::kYesOnly, {No()}},
    {2278, TEntries::kYesOnly, kAssetWithPayments},
    {2286, TEntries::kYesOnly, {No()}},
    {2289, TEntries::kYesOnly, kAsset},
    {2295, TEntries::kYesOnly, {No()}},
    {2298, TEntries::kYesOnly, {No()}},
    {2303, TEntries::kYesOnly, {No()}},
    {2306, TEntries::kYesOnly, kAsset},
    {2312, TEntries::kYesOnly, {No()}},
    {2315, TEntries::kYesOnly, {No()}},
    {3305, TEntries::kYesOnly, {No()}},
    // The spouse (T1) and the child-housekeeper's and housekeeper's days.
    {5303,
     TEntries::kYesOnly,
     {Click("CheckBox1"), Type("TaxEdit2", "Jo"), Type("TaxEdit6", "20000"), Type("TaxEdit7", "5741"), Next()}},
    {5314, TEntries::kYesOnly, {Type("TaxEdit1", "100"), Next()}},
    {5326, TEntries::kYesOnly, {Type("TaxEdit1", "100"), Next()}},
    // Every one of the other tax offsets.
    {5901,
     TEntries::kYesOnly,
     {Click("ABtn"), Click("BBtn"), Click("CBtn"), Click("DBtn"), Click("EBtn"), Click("FBtn"), Click("GBtn"),
      Click("HBtn"), Next()}},
    // The spouse's other incomes (the rest as entered at T1).
    {6003, TEntries::kYesOnly, {Type("TaxEdit7", "13000"), Type("TaxEdit8", "800"), Next()}},
    // Hospital cover for the whole year.
    {7302,
     TEntries::kYesOnly,
     {TypeCell("XGrid1", 0, 1, "01/07/2000"), TypeCell("XGrid1", 1, 1, "30/06/2001"), TypeCell("XGrid1", 2, 1, "H"),
      TypeCell("XGrid1", 3, 1, "HCF"), Next()}},
    // The family tax benefit claim: not claimed elsewhere, eligible; the
    // claimant's income, no time overseas; one spouse all year; one child of
    // fourteen; maintenance for the child at the base rate.
    {7505, TEntries::kYesOnly, {No()}},
    {7507, TEntries::kYesOnly, {No()}},
    {7513,
     TEntries::kYesOnly,
     {Type("TaxEdit1", "1200"), Type("TaxEdit2", "300"), Type("TaxEdit3", "50"), Click("RadioButton2"),
      Click("RadioButton4"), Next()}},
    {7518,
     TEntries::kYesOnly,
     {Type("TaxEdit712", "Lee"), Type("TaxEdit713", "Ann"), Type("TaxEdit723", "123456782"),
      Type("TaxEdit715", "01/01/1970"), Click("RadioButton726"), Type("TaxEdit717", "20000"), Type("TaxEdit718", "0"),
      Type("TaxEdit719", "0"), Type("TaxEdit720", "0"), Type("TaxEdit721", "0"), Type("TaxEdit722", "0"), Next()}},
    {7519, TEntries::kYesOnly, {No()}},
    {7520, TEntries::kYesOnly, {Click("RadioButton1"), Click("RadioButton4"), Click("RadioButton6"), Next()}},
    {7526, TEntries::kYesOnly, return_steps::Child("Smith", "Kim", "15/08/1986", "RadioButton735")},
    {7529, TEntries::kYesOnly, return_steps::NoIncome()},
    {7531, TEntries::kYesOnly, return_steps::FullCare()},
    {7535, TEntries::kYesOnly, {No()}},
    {7552,
     TEntries::kYesOnly,
     {TypeCell("XGrid1", 0, 1, "You"), TypeCell("XGrid1", 1, 1, "01/08/2000"), Answer(mrYes), Next()}},
};

// The most times the route may show one page index before it counts as
// going round in a circle.
constexpr int kMostVisits = 8;

class InterviewRoute : public PageTest {
 protected:
  InterviewRoute()
      : PageTest({RegisterWelcomePages, RegisterValidationPages, RegisterItemPages, RegisterFamilyBenefitPages,
                  RegisterCapitalGainsPages}) {}

  // What is wrong with the page shown; empty when nothing is.
  std::string Fault() {
    if (Shown() < 0) return "no page shown";
    if (!PageClassImplemented(ClassShown())) return "the class " + ClassShown() + " is not built";
    if (CurPage->Parent() != frame->ClientPanel) return "the page is not in the frame";
    if (!CurPage->Visible()) return "the page is hidden";
    if (CurPage->ControlCount() == 0) return "the page is blank";
    const bool yesNo =
        frame->BtnYes->Visible() && frame->BtnYes->Enabled() && frame->BtnNo->Visible() && frame->BtnNo->Enabled();
    const bool next = frame->BtnNext->Visible() && frame->BtnNext->Enabled();
    if (!yesNo && !next) return "neither Next nor Yes and No can be pressed";
    return "";
  }

  // The dialogs shown since `from` of the transcript, one text each.
  static std::string DialogsSince(std::size_t from) {
    std::string out;
    const std::vector<TDialogSeen> seen = Dialogs();
    for (std::size_t i = from; i < seen.size(); ++i)
      out += "\n    " + seen[i].Kind + " \"" + seen[i].Caption + "\" \"" + seen[i].Text + "\"";
    return out;
  }

  // The pages of the route, for a failure's message.
  std::string RouteText() const {
    std::string out = "\n  route:";
    for (int page : route) out += " " + std::to_string(page);
    return out;
  }

  // From the page shown to the end of the interview, pressing Next, Yes
  // or No as the route says, with the entries of the table; the pages
  // shown on the way are added to `route`.
  void WalkToTheEnd(bool yes) {
    std::map<int, const TEntries*> entries;
    for (const TEntries& e : kEntries)
      if (yes || e.Routes == TEntries::kBoth) entries[e.Page] = &e;
    std::map<int, int> visits;
    while (true) {
      const int page = Shown();
      SCOPED_TRACE("page " + std::to_string(page) + " " + ClassShown());
      ASSERT_EQ(Fault(), "") << RouteText();
      route.push_back(page);
      if (page == 7701) {
        // No navigator or worksheet panel of a section before stays.
        EXPECT_FALSE(frame->PanelFreeFormSelect->Visible()) << RouteText();
        EXPECT_FALSE(frame->CGTNavigatorPanel->Visible()) << RouteText();
        EXPECT_FALSE(frame->ActionPanel->Visible()) << RouteText();
        return;
      }
      ASSERT_LE(++visits[page], kMostVisits) << "page " << page << " again and again" << RouteText();
      const std::size_t dialogs = Dialogs().size();
      const std::size_t shown = Path().size();  // the pages made so far
      std::vector<TPageStep> steps;
      if (auto e = entries.find(page); e != entries.end())
        steps = e->second->Steps;
      else
        steps = {frame->BtnYes->Visible() ? (yes ? Yes() : No()) : Next()};
      std::size_t answers = 0;
      for (const TPageStep& step : steps) {
        ASSERT_EQ(Do(step), "") << step.Describe() << RouteText();
        if (step.Kind == TPageStep::kAnswer || step.Kind == TPageStep::kAnswerText) ++answers;
      }
      // The dialogs that the row answers, and no other.
      ASSERT_EQ(Dialogs().size() - dialogs, answers) << "dialogs shown:" << DialogsSince(dialogs) << RouteText();
      // A page that neither moves on nor says why keeps the user.
      ASSERT_NE(Path().size(), shown) << "page " << page << " cannot be left" << RouteText();
    }
  }

  // A new return from page 1 to the end of the interview.
  void Interview(bool yes) {
    ASSERT_TRUE(Check({"a new return", {}, ShowIndex(1), {}, {1}}).empty());
    route.clear();
    WalkToTheEnd(yes);
  }

  // From the end of the interview on to the estimate; its offsets page
  // (reached from the first page's offsets line) and back; from the
  // estimate to the validation.
  void OnToTheEstimate() {
    const std::size_t dialogs = Dialogs().size();
    ASSERT_EQ(Shown(), 7701);
    ASSERT_EQ(Do(Next()), "");
    ASSERT_EQ(Shown(), 7801);
    ASSERT_EQ(Fault(), "");
    ASSERT_EQ(Do(ShowIndex(7802)), "");
    ASSERT_EQ(Shown(), 7802);
    ASSERT_EQ(Fault(), "");
    ASSERT_EQ(Do(Next()), "");
    ASSERT_EQ(Shown(), 7801);
    ASSERT_EQ(Do(Next()), "");
    EXPECT_EQ(Shown() / 100, 79) << Shown();
    EXPECT_EQ(Fault(), "");
    EXPECT_EQ(DialogsSince(dialogs), "");
  }

  std::vector<int> route;
};

TEST_F(InterviewRoute, NoToEverySectionReachesTheEstimate) {
  Interview(false);
  if (HasFatalFailure()) return;
  OnToTheEstimate();
}

TEST_F(InterviewRoute, YesToEverySectionReachesTheEstimate) {
  Interview(true);
  if (HasFatalFailure()) return;
  // Every section of the interview is on the way, but the spouse details
  // (76), which Next reaches only from one exit of the claim.
  std::set<int> sections;
  for (int page : route) sections.insert(page / 100);
  for (const TPageDispatchEntry& e : PageDispatchTable()) {
    const int section = e.PageIndex / 100;
    if (section < 77 && section != 76) {
      EXPECT_TRUE(sections.contains(section)) << "section " << section << RouteText();
    }
  }
  OnToTheEstimate();
}

// The pages that Next reaches only from elsewhere: the claim's error list,
// shown when the claim is not complete (the navigator's last entry, or
// Next on the completion page), and the spouse details (the menu of other
// items). Next from each leads on to the end of the interview.
TEST_F(InterviewRoute, TheClaimsErrorListAndTheSpouseDetailsLeadOn) {
  Interview(false);
  if (HasFatalFailure()) return;
  // The claim of the No route is not complete: no maintenance payers.
  route.clear();
  ASSERT_EQ(Do(ShowIndex(7557)), "");
  ASSERT_EQ(Shown(), 7558);
  WalkToTheEnd(false);
  EXPECT_EQ(route, (std::vector<int>{7558, 7701}));
  // Back to the error list and on again.
  ASSERT_EQ(Do(Prev()), "");
  ASSERT_EQ(Shown(), 7558);
  ASSERT_EQ(Fault(), "");
  ASSERT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 7701);
  EXPECT_EQ(Fault(), "");
  route.clear();
  ASSERT_EQ(Do(ShowIndex(7601)), "");
  WalkToTheEnd(false);
  EXPECT_EQ(route, (std::vector<int>{7601, 7602, 7701}));
}

}  // namespace

}  // namespace page_test::interviewroute_test
