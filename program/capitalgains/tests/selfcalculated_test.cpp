// Section 8 of the worksheets of an interest in a trust other than a unit
// trust (the self-calculated gain) through the main window's frame: what the
// event opens and closes, the eight checks in order with their focus, what
// Next stores, and a walk through the category twice.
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

namespace page_test::selfcalculated_test {

namespace {

constexpr int kPage = 2240;
constexpr const char* kGains[] = {"SelfCalcIndGainEdit", "SelfCalcDisGainEdit", "SelfCalcOthGainEdit"};
constexpr const char* kLoss = "SelfCalcLossEdit";

TDialogSeen Message(const std::string& text) { return {"ShowMessage", "morvane2001", text}; }

class CgtSelfCalculated : public cgt_test::CgtPageTest {
 protected:
  // Section 8 over instance 1 of kind 453, which holds a description.
  void Show(bool amountsEntered = false) {
    Run({.Name = "start", .Start = ShowIndex(2216), .Path = {2216}});
    frame->LoadWorksheetInstance(453, 1);
    SetFieldStr(CurrentRecordFirst, "Family trust", false);
    if (amountsEntered) SetFieldChecked(1197);
    frame->SaveWorksheetInstance(453, 1);
    ASSERT_EQ(Do(ShowIndex(kPage)), "");
    ASSERT_EQ(Shown(), kPage);
  }
  bool Open(const char* edit) { return OnPage<TTaxEdit>(edit)->Enabled(); }
};

// The event rules: E4 and K6 close the loss, K5 the gains, each at 0; only A1
// and C2 may be rolled over, any other event is answered No by the page. A
// later event opens again what an earlier one closed.
TEST_F(CgtSelfCalculated, EventRules) {
  const struct {
    const char* name;
    std::vector<const char*> events;  // typed into the event list in turn
    bool gainsOpen, lossOpen, rollOverOpen, answeredNo;
  } rows[] = {
      {"E4", {"E4"}, true, false, false, true},
      {"K6", {"K6"}, true, false, false, true},
      {"K5", {"K5"}, false, true, false, true},
      {"A1", {"A1"}, true, true, true, false},
      {"C2", {"C2"}, true, true, true, false},
      {"E1", {"E1"}, true, true, false, true},
      {"K5, then A1", {"K5", "A1"}, true, true, true, true},
      {"E4, then A1", {"E4", "A1"}, true, true, true, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Show();
    for (const char* event : r.events) ASSERT_EQ(Do(Type("CGTEventTextComboBox", event)), "");
    EXPECT_EQ(GetFieldStr(1100), r.events.back());
    for (const char* gain : kGains) EXPECT_EQ(Open(gain), r.gainsOpen) << gain;
    EXPECT_EQ(Open(kLoss), r.lossOpen);
    EXPECT_EQ(OnPage<TCheckBox>("Q2YesCheckBox")->Enabled(), r.rollOverOpen);
    EXPECT_EQ(OnPage<TCheckBox>("Q2NoCheckBox")->Checked(), r.answeredNo);
    EXPECT_EQ(FieldChecked(721), r.answeredNo);
    EXPECT_FALSE(OnPage<TCheckBox>("Q3YesCheckBox")->Enabled());
    EXPECT_FALSE(OnPage<TCheckBox>("Q1CheckBox")->Enabled());
    if (!r.gainsOpen) {
      for (const char* gain : kGains) EXPECT_EQ(OnPage<TTaxEdit>(gain)->NumValue(), 0) << gain;
    }
    if (!r.lossOpen) {
      EXPECT_EQ(OnPage<TTaxEdit>(kLoss)->NumValue(), 0);
    }
  }
}

// The leave check, a row per message in its order, and the cases that pass.
TEST_F(CgtSelfCalculated, LeaveCheck) {
  const struct {
    const char* name;
    std::vector<TPageStep> steps;
    std::string message;  // empty: passes
    const char* focus;
  } rows[] = {
      {"E4 with a discount gain of 1200",
       {Type("CGTEventTextComboBox", "E4"), Type("TypeTextComboBox", "N"), Type("SelfCalcDisGainEdit", "1200")},
       "",
       ""},
      {"K5 with a loss of 300",
       {Type("CGTEventTextComboBox", "K5"), Type("TypeTextComboBox", "N"), Type(kLoss, "300")},
       "",
       ""},
      {"A1, indexed and discount, rolled over automatically",
       {Type("CGTEventTextComboBox", "A1"), Type("TypeTextComboBox", "A"), Type("SelfCalcIndGainEdit", "500"),
        Type("SelfCalcDisGainEdit", "300"), Click("Q2YesCheckBox"), Click("Q3YesCheckBox")},
       "",
       ""},
      {"all blank", {}, "", ""},
      {"typed zeros without an event",
       {Type("SelfCalcIndGainEdit", "0"), Type("SelfCalcDisGainEdit", "0"), Type("SelfCalcOthGainEdit", "0"),
        Type(kLoss, "0")},
       "You must select the CGT Event type from the drop down box.",
       "CGTEventTextComboBox"},
      {"an event without an amount",
       {Type("CGTEventTextComboBox", "C2")},
       "You must either enter an amount or delete the selected CGT Event type from the drop down box.",
       "CGTEventTextComboBox"},
      {"no asset type",
       {Type("CGTEventTextComboBox", "E1"), Type("SelfCalcOthGainEdit", "100")},
       "You must select the asset type from the drop down box.",
       "TypeTextComboBox"},
      {"a gain and a loss",
       {Type("CGTEventTextComboBox", "A1"), Type("TypeTextComboBox", "N"), Type("SelfCalcDisGainEdit", "100"),
        Type(kLoss, "50")},
       "You cannot enter both a gain and loss in the same worksheet.",
       kLoss},
      {"indexed and other",
       {Type("CGTEventTextComboBox", "A1"), Type("TypeTextComboBox", "N"), Type("SelfCalcIndGainEdit", "500"),
        Type("SelfCalcOthGainEdit", "200")},
       "You cannot enter both an indexed gain and a non-indexed/non-discount gain in the same worksheet.",
       "SelfCalcIndGainEdit"},
      {"discount and other",
       {Type("CGTEventTextComboBox", "A1"), Type("TypeTextComboBox", "N"), Type("SelfCalcDisGainEdit", "500"),
        Type("SelfCalcOthGainEdit", "200")},
       "You cannot enter both a discount gain and a non-indexed/non-discount gain in the same worksheet.",
       "SelfCalcDisGainEdit"},
      {"roll-over unanswered",
       {Type("CGTEventTextComboBox", "A1"), Type("TypeTextComboBox", "N"), Type("SelfCalcIndGainEdit", "500"),
        Type("SelfCalcDisGainEdit", "300")},
       "You must advise if the gain or loss for this event can be deferred",
       "Q2YesCheckBox"},
      {"automatic roll-over unanswered",
       {Type("CGTEventTextComboBox", "A1"), Type("TypeTextComboBox", "N"), Type("SelfCalcIndGainEdit", "500"),
        Click("Q2YesCheckBox")},
       "You must select either 'Yes' or 'No'.",
       "Q3YesCheckBox"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Show();
    for (const TPageStep& step : r.steps) ASSERT_EQ(Do(step), "") << step.Describe();
    if (!r.message.empty()) {
      ASSERT_EQ(Do(Answer(mrOk)), "");
    }
    ASSERT_EQ(Do(Next()), "");
    if (r.message.empty()) {
      EXPECT_EQ(Shown(), 2241);
      EXPECT_TRUE(Dialogs().empty());
      continue;
    }
    EXPECT_EQ(Shown(), kPage);
    EXPECT_EQ(Dialogs(), std::vector<TDialogSeen>{Message(r.message)});
    EXPECT_EQ(Screen->ActiveControl(), OnPage<TWinControl>(r.focus));
  }
}

// Next marks the amounts as entered (their sum at least 1) and ends the
// carry; what the page chose is stored in the instance.
TEST_F(CgtSelfCalculated, NextStoresTheAmounts) {
  Show(true);
  CgtCarryFlag = true;
  ASSERT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 2241);
  EXPECT_FALSE(CgtCarryFlag);
  EXPECT_FALSE(frame->BtnPrev->Visible());
  Instance(453, 1, [] { EXPECT_FALSE(FieldChecked(1197)); });

  Show();
  for (const TPageStep& step : {Type("CGTEventTextComboBox", "K5"), Type("TypeTextComboBox", "A"), Type(kLoss, "300")})
    ASSERT_EQ(Do(step), "");
  ASSERT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 2241);
  Instance(453, 1, [] {
    EXPECT_TRUE(FieldChecked(1197));
    EXPECT_EQ(GetFieldVal(718, false), 300);
    EXPECT_EQ(GetFieldStr(1100), "K5");
    EXPECT_EQ(GetFieldVal(749, false), 12);
    EXPECT_EQ(GetFieldStr(714), "OA");
    EXPECT_EQ(GetFieldVal(713, false), 0);
    EXPECT_TRUE(FieldChecked(721));
    EXPECT_FALSE(FieldChecked(720));
  });
  // Shown again, the page shows what it stored.
  ASSERT_EQ(Do(ShowIndex(kPage)), "");
  EXPECT_EQ(OnPage<TComboBox>("CGTEventTextComboBox")->ItemIndex(), 12);
  EXPECT_EQ(OnPage<TComboBox>("TypeCodeComboBox")->Text(), "OA");
  EXPECT_FALSE(Open("SelfCalcIndGainEdit"));
  EXPECT_EQ(OnPage<TTaxEdit>(kLoss)->Text(), "300");
}

// Through the category twice: the gate, its introduction, Section 1, 4a, 4b,
// Section 8 and the end page; the second event is a new instance.
TEST_F(CgtSelfCalculated, WalkThroughTheCategoryTwice) {
  Run({.Name = "first event",
       .Start = ShowIndex(2234),
       .Steps = {Yes(), Next(), Type("DescEdit", "Family trust"), Next(), Yes(), Next(),
                 Type("CGTEventTextComboBox", "A1"), Type("TypeTextComboBox", "N"), Type("SelfCalcIndGainEdit", "500"),
                 Click("Q2NoCheckBox"), Next(), Yes()},
       .Path = {2234, 2235, 2236, 2237, 2238, 2240, 2241, 2234}});
  Instance(453, 1, [] {
    EXPECT_EQ(GetFieldStr(710), "Family trust");
    EXPECT_EQ(GetFieldVal(715, false), 500);
    EXPECT_EQ(GetFieldStr(1100), "A1");
    EXPECT_TRUE(FieldChecked(1197));
    EXPECT_TRUE(FieldChecked(721));
  });
  ASSERT_EQ(Do(Yes()), "");
  ASSERT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 2236);
  EXPECT_EQ(OpenWorksheetKind, 453);
  EXPECT_EQ(frame->CurrentWorksheetNo, 2);
}

}  // namespace

}  // namespace page_test::selfcalculated_test
