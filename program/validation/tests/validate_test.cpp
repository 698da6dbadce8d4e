#include "program/validation/validate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "program/engine/fieldstore.h"
#include "program/validation/returntext.h"
#include "program/validation/rules.h"
#include "program/validation/validationlist.h"

namespace validate_test {

namespace {

using Names = std::vector<std::string>;

Names ran;  // the parts that ran, by trace name

void Records(TRuleContext& c) { ran.push_back(c.Section()); }
void AddsLine(TRuleContext& c) {
  ran.push_back(c.Section());
  c.Add(7, 5115, 0, 101, 238, "");
}
void RunsWorkExpenses(TRuleContext& c) {
  ran.push_back(c.Section());
  ValidateWorkExpenseWorksheets();
}

class ValidationListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NewFieldStore();
    SetNewReturnDefaults();
    ValidationList = &list_;
    ran.clear();
  }
  void TearDown() override {
    ValidationList = nullptr;
    RuleParts = programParts_;
    FreeFieldStore();
  }
  // A table of stub parts: `adding` names the parts that add a line.
  void UseParts(const Names& adding) {
    using enum TRuleSection;
    const std::pair<TRuleSection, const char*> parts[] = {
        {Identification, "identification"},
        {Income, "income"},
        {Deductions, "deductions"},
        {TaxOffsets, "offsets"},
        {MedicareAndAdjustments, "medicare"},
        {BusinessItems, "business"},
        {ListFields, "lists"},
        {WorkExpenseWorksheets, "workexpenses"},
        {FamilyTaxBenefit, "ftb"},
    };
    stubs_.clear();
    for (const auto& [section, name] : parts) {
      const bool adds = std::find(adding.begin(), adding.end(), name) != adding.end();
      stubs_.push_back({section, name, adds ? AddsLine : Records});
    }
    RuleParts = stubs_;
  }
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < list_.Count(); ++i) {
      lines.push_back(list_[i]);
    }
    return lines;
  }

  TStringList list_;
  std::vector<TRulePart> stubs_;
  std::span<const TRulePart> programParts_ = RuleParts;
};

TEST_F(ValidationListTest, AlternativeTextWithLabel) {
  AddValidationError(5115, 101, 238, 15401, "Resident");
  AddValidationError(5115, 102, 240, 0, "");
  ASSERT_EQ(Lines(), (Names{"V17    - You must answer the residency question (Resident)",
                            "V17    - Mandatory field not present or complete"}));
  EXPECT_EQ(ScreenID[0], 101);
  EXPECT_EQ(HelpContexts[0], 238);
  EXPECT_EQ(ScreenID[1], 102);
  EXPECT_EQ(HelpContexts[1], 240);
}

// The id looked up (the alternative when there is one) has no text.
TEST_F(ValidationListTest, IdWithoutTextGivesResIdLine) {
  AddValidationError(5009, 101, 999, 0, "");
  AddValidationError(5109, 701, 26, 15291, "");
  AddValidationError(9999, 1701, 1301, 0, "Status");
  EXPECT_EQ(Lines(), (Names{"Res ID: 5009  ScreenID: 101", "Res ID: 15291  ScreenID: 701",
                            "Res ID: 9999  ScreenID: 1701 (Status)"}));
}

TEST_F(ValidationListTest, StopsAtOneHundredLinesWithArraysAligned) {
  for (int i = 1; i <= MaxValidationLines + 5; ++i) {
    AddValidationError(5107, i, 1000 + i, 0, std::to_string(i));
  }
  ASSERT_EQ(list_.Count(), MaxValidationLines);
  for (int i = 0; i < MaxValidationLines; ++i) {
    EXPECT_EQ(list_[i], "V7     - Maximum field length [nnn] exceeded (" + std::to_string(i + 1) + ")");
    EXPECT_EQ(ScreenID[i], i + 1);
    EXPECT_EQ(HelpContexts[i], 1001 + i);
  }
}

TEST_F(ValidationListTest, NoListNoLine) {
  ValidationList = nullptr;
  AddValidationError(5115, 101, 238, 0, "");
  EXPECT_THROW(ValidateReturn(false), EInvalidOperation);
  EXPECT_EQ(list_.Count(), 0);
}

TEST_F(ValidationListTest, StopEarlyEndsAfterTheFirstSectionThatLeftALine) {
  UseParts({"income", "deductions"});
  EXPECT_FALSE(ValidateReturn(true));
  EXPECT_EQ(ran, (Names{"identification", "income"}));
  EXPECT_EQ(list_.Count(), 1);
  EXPECT_EQ(ValidationLineTrace(0), "income:7");

  ran.clear();
  EXPECT_FALSE(ValidateReturn(false));
  EXPECT_EQ(ran, (Names{"identification", "income", "deductions", "offsets", "medicare", "business", "lists"}));
  EXPECT_EQ(list_.Count(), 2);
}

TEST_F(ValidationListTest, FamilyBenefitSectionRunsOnlyWithAClaimWorksheet) {
  UseParts({"ftb"});
  EXPECT_TRUE(ValidateReturn(true));
  EXPECT_EQ(std::count(ran.begin(), ran.end(), "ftb"), 0);

  for (const int kind : {20, 19, 22, 26}) {
    SCOPED_TRACE(kind);
    ClearFieldStore();
    ApplyReturnText("worksheet " + std::to_string(kind) + " 1\n711 text x\nend\n");
    ran.clear();
    EXPECT_FALSE(ValidateReturn(true));
    EXPECT_EQ(ran.back(), "ftb");
    EXPECT_EQ(ran.size(), 8u);
  }
  // An instance of another kind opens no claim.
  ClearFieldStore();
  ApplyReturnText("worksheet 2 1\n711 check\nend\n");
  ran.clear();
  EXPECT_TRUE(ValidateReturn(false));
  EXPECT_EQ(std::count(ran.begin(), ran.end(), "ftb"), 0);
}

TEST_F(ValidationListTest, NoLineGivesTrueAndZeroedArrays) {
  UseParts({});
  AddValidationError(5115, 101, 238, 0, "left from the review");
  std::fill(std::begin(ScreenID), std::end(ScreenID), 7);
  std::fill(std::begin(HelpContexts), std::end(HelpContexts), 9);
  EXPECT_TRUE(ValidateReturn(false));
  EXPECT_EQ(list_.Count(), 0);
  EXPECT_TRUE(std::all_of(std::begin(ScreenID), std::end(ScreenID), [](int v) { return v == 0; }));
  EXPECT_TRUE(std::all_of(std::begin(HelpContexts), std::end(HelpContexts), [](int v) { return v == 0; }));
}

// The work-expense worksheets run inside the list-field section, not on their own.
TEST_F(ValidationListTest, WorkExpensesRunOnlyFromTheListSection) {
  UseParts({"workexpenses"});
  EXPECT_TRUE(ValidateReturn(false));
  EXPECT_EQ(std::count(ran.begin(), ran.end(), "workexpenses"), 0);

  stubs_[6].Body = RunsWorkExpenses;
  ran.clear();
  EXPECT_FALSE(ValidateReturn(false));
  EXPECT_EQ(ran, (Names{"identification", "income", "deductions", "offsets", "medicare", "business", "lists",
                        "workexpenses"}));
  EXPECT_EQ(ValidationLineTrace(0), "workexpenses:7");
}

TEST_F(ValidationListTest, OneSectionByName) {
  UseParts({"offsets", "lists"});
  AddValidationError(5115, 101, 238, 0, "");
  EXPECT_FALSE(ValidateSection("offsets"));
  EXPECT_EQ(ran, (Names{"offsets"}));
  EXPECT_EQ(list_.Count(), 1);
  EXPECT_EQ(ValidationLineTrace(0), "offsets:7");
  EXPECT_THROW(ValidateSection("Offsets"), EInvalidArgument);
  EXPECT_EQ(RuleSectionNames(), (Names{"identification", "income", "deductions", "offsets", "medicare", "business",
                                       "lists", "workexpenses", "ftb"}));
}

}  // namespace

}  // namespace validate_test
