// The special-event pages through the main window's frame: the instance each
// opens, the gain and loss of a receipt, the marks that Next leaves on the
// instance, the leave checks, and the event list of the roll-over reversal.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/testing/vcl_testing.h"
#include "program/capitalgains/capitalgains.h"
#include "program/capitalgains/tests/cgt_fixture.h"
#include "program/engine/fieldstore.h"
#include "program/engine/worksheets.h"
#include "program/shell/taxedit.h"
#include "program/shell/tests/pagetest.h"

namespace page_test::specialevents_test {

namespace {

class CgtSpecialEvents : public cgt_test::CgtPageTest {
 protected:
  // Reads a stored instance: the check runs while it is loaded.
  void Instance(int kind, int instance, const std::function<void()>& check) {
    frame->LoadWorksheetInstance(kind, instance);
    check();
    frame->SaveWorksheetInstance(kind, instance);
  }
};

// Event H2: the gain and the loss follow the proceeds and the costs; Next
// marks the instance as entered directly when the proceeds or a loss shows.
TEST_F(CgtSpecialEvents, ReceiptGainLossAndMarks) {
  const struct {
    const char* name;
    const char* proceeds;
    const char* costs;
    long double gain;
    long double loss;
  } rows[] = {
      {"a loss", "500", "700", 0, 200},
      {"a gain", "1000", "300", 700, 0},
      {"costs alone show a loss, which counts", "", "700", 0, 700},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    std::vector<TPageStep> steps = {Type("DescEdit", "Compensation")};
    if (*r.proceeds != '\0') steps.push_back(Type("ProceedsEdit", r.proceeds));
    if (*r.costs != '\0') steps.push_back(Type("CostsEdit", r.costs));
    Run({.Name = r.name, .Start = ShowIndex(2314), .Steps = steps, .Path = {2314}});
    EXPECT_EQ(OnPage<TTaxEdit>("GainEdit")->NumValue(), r.gain);
    EXPECT_EQ(OnPage<TTaxEdit>("LossEdit")->NumValue(), r.loss);
    ASSERT_EQ(Do(Next()), "");
    EXPECT_EQ(Shown(), 2315);
    EXPECT_TRUE(Dialogs().empty());
    Instance(462, 1, [&] {
      EXPECT_EQ(GetFieldStr(710), "Compensation");
      EXPECT_TRUE(FieldChecked(711));
      EXPECT_TRUE(FieldChecked(1197));
      EXPECT_EQ(GetFieldStr(714), "ON");
      EXPECT_EQ(GetFieldVal(717, false), r.gain);
      EXPECT_EQ(GetFieldVal(718, false), r.loss);
    });
  }
  // Nothing entered: the marks are cleared and the page passes.
  Run({.Name = "blank", .Start = ShowIndex(2314), .Steps = {Next()}, .Path = {2314, 2315}, .Messages = {}});
  Instance(462, 1, [] {
    EXPECT_FALSE(FieldChecked(711));
    EXPECT_FALSE(FieldChecked(1197));
    EXPECT_TRUE(FieldEmpty(714));
  });
}

TEST_F(CgtSpecialEvents, LeaveChecks) {
  const struct {
    int page;
    const char* description;
    const char* amountEdit;
    const char* amount;
    const char* message;
    const char* focus;
  } rows[] = {
      {2302, "", "NetAmountEdit", "100", "Please enter a description for this trust distribution.", "DescEdit"},
      {2302, "Loan", "", "", "Please enter amount.", "NetAmountEdit"},
      {2297, "", "NetAmountEdit", "100", "Please enter a description for this trust distribution.", "DescEdit"},
      {2297, "Shop", "NetAmountEdit", "0", "Please enter amount.", "NetAmountEdit"},
      {2314, "", "ProceedsEdit", "100", "Please enter a description for this receipt.", "DescEdit"},
      {2314, "Receipt", "", "", "Please enter amount.", "ProceedsEdit"},
      {2314, "Receipt", "ProceedsEdit", "0", "Please enter amount.", "ProceedsEdit"},
  };
  for (const auto& r : rows) {
    std::vector<TPageStep> steps;
    if (*r.description != '\0') steps.push_back(Type("DescEdit", r.description));
    if (*r.amountEdit != '\0') steps.push_back(Type(r.amountEdit, r.amount));
    steps.push_back(Answer(mrOk));
    steps.push_back(Next());
    const std::string name = std::to_string(r.page) + ": " + r.message;
    Run({.Name = name,
         .Start = ShowIndex(r.page),
         .Steps = steps,
         .Path = {r.page},
         .Messages = {{"ShowMessage", "morvane2001", r.message}}});
    EXPECT_EQ(Screen->ActiveControl(), OnPage<TWinControl>(r.focus)) << name;
    // Once mended, Next goes on.
    ASSERT_EQ(Do(Type(r.focus, r.focus == std::string("DescEdit") ? "Mended" : "100")), "") << name;
    ASSERT_EQ(Do(Next()), "") << name;
    EXPECT_EQ(Shown(), r.page + 1) << name;
  }
  // Going back, the check lets the page go.
  Run({.Name = "back",
       .Start = ShowIndex(2301),
       .Steps = {Yes(), Type("DescEdit", "Loan"), Prev()},
       .Path = {2301, 2302, 2301}});
}

// Another bankruptcy payment: the end page has ended the carry, so the page
// opens a new instance beside the first.
TEST_F(CgtSpecialEvents, AnotherPaymentOpensANewInstance) {
  Run({.Name = "first",
       .Start = ShowIndex(2301),
       .Steps = {Yes(), Type("DescEdit", "Loan"), Type("NetAmountEdit", "300")},
       .Path = {2301, 2302}});
  EXPECT_TRUE(frame->ActionPanel->Visible());
  EXPECT_EQ(frame->CurrentWorksheetNo, 1);
  CgtCarryFlag = true;
  CgtCarriedKind = 460;
  CgtCarriedInstance = 1;
  for (const TPageStep& step : {Next(), Yes(), Yes()}) ASSERT_EQ(Do(step), "") << step.Describe();
  EXPECT_EQ(Path(), (std::vector<int>{2301, 2302, 2303, 2301, 2302}));
  EXPECT_EQ(CgtKind, 460);
  EXPECT_EQ(OpenWorksheetKind, 460);
  EXPECT_EQ(frame->CurrentWorksheetNo, 2);
  EXPECT_EQ(OnPage<TTaxEdit>("DescEdit")->Text(), "");
  ASSERT_EQ(Do(Type("DescEdit", "Overdraft")), "");
  ASSERT_EQ(Do(Type("NetAmountEdit", "50")), "");
  ASSERT_EQ(Do(Next()), "");
  EXPECT_EQ(LastWorksheetNo(460), 2);
  Instance(460, 1, [] {
    EXPECT_EQ(GetFieldStr(710), "Loan");
    EXPECT_EQ(GetFieldVal(718, false), 300);
    EXPECT_TRUE(FieldChecked(711));
  });
  Instance(460, 2, [] {
    EXPECT_EQ(GetFieldStr(710), "Overdraft");
    EXPECT_EQ(GetFieldVal(718, false), 50);
    EXPECT_EQ(GetFieldStr(714), "ON");
  });
}

// The roll-over reversal: the event chosen is stored as index and code and
// shown again; the hidden roll-over boxes keep their pairs.
TEST_F(CgtSpecialEvents, RollOverReversalEvent) {
  Run({.Name = "enter", .Start = ShowIndex(2297), .Path = {2297}});
  auto* events = OnPage<TComboBox>("EventComboBox");
  ASSERT_NE(events, nullptr);
  ASSERT_EQ(events->Items()->Count(), 2);
  EXPECT_EQ(
      events->Items()->Strings(0),
      "J2 - Change in status of a CGT asset that was a replacement asset in a roll-over under Subdivision 152-E ");
  EXPECT_EQ(events->Items()->Strings(1),
            "J3 - A change happens in circumstances where a share in a company or an interest in a trust was a "
            "replacement asset in a roll-over under Subdivision 152-E ");
  EXPECT_EQ(events->ItemIndex(), -1);
  for (const char* name : {"RollOverYes", "RollOverNo", "AutomaticYes", "AutomaticNo"})
    EXPECT_FALSE(OnPage<TCheckBox>(name)->Visible()) << name;

  auto* yes = OnPage<TCheckBox>("RollOverYes");
  auto* no = OnPage<TCheckBox>("RollOverNo");
  auto* automaticYes = OnPage<TCheckBox>("AutomaticYes");
  auto* automaticNo = OnPage<TCheckBox>("AutomaticNo");
  EXPECT_FALSE(automaticYes->Enabled());
  yes->SetChecked(true);
  EXPECT_TRUE(automaticYes->Enabled());
  automaticYes->SetChecked(true);
  automaticNo->SetChecked(true);
  EXPECT_FALSE(automaticYes->Checked());
  no->SetChecked(true);
  EXPECT_FALSE(yes->Checked());
  EXPECT_FALSE(automaticNo->Checked());
  EXPECT_FALSE(automaticNo->Enabled());

  // The second event by its letter, typed twice.
  for (const TPageStep& step :
       {Type("EventComboBox", "JJ"), Type("DescEdit", "Shop"), Type("NetAmountEdit", "5000"), Next()})
    ASSERT_EQ(Do(step), "") << step.Describe();
  EXPECT_EQ(Shown(), 2298);
  Instance(459, 1, [] {
    EXPECT_EQ(GetFieldVal(749, false), 1);
    EXPECT_EQ(GetFieldStr(1100), "J3");
    EXPECT_EQ(GetFieldVal(717, false), 5000);
    EXPECT_TRUE(FieldChecked(711));
    EXPECT_TRUE(FieldChecked(721));
  });
  // Back at the instance, the event shows chosen.
  CgtCarryFlag = true;
  CgtCarriedKind = 459;
  CgtCarriedInstance = 1;
  ASSERT_EQ(Do(ShowIndex(2297)), "");
  EXPECT_EQ(frame->CurrentWorksheetNo, 1);
  EXPECT_EQ(OnPage<TComboBox>("EventComboBox")->ItemIndex(), 1);
  EXPECT_EQ(OnPage<TComboBox>("CodeComboBox")->Text(), "J3");
  EXPECT_EQ(OnPage<TTaxEdit>("DescEdit")->Text(), "Shop");
}

}  // namespace

}  // namespace page_test::specialevents_test
