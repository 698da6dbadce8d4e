// The frame's links: every library's hooks hear every event, the questions
// combine their answers, and a library that links itself again is asked once.
#include "program/shell/framelinks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace framelinks_test {

namespace {

std::vector<std::string> heard;

// Two libraries' hooks: each answers with what the test gives it.
template <char Name>
struct THooks final : TPartHooks {
  std::optional<bool> checks;
  int listEntry = -1;
  bool keeps = false;
  bool confirms = true;
  std::int32_t noBack = -1;

  void ReturnReplaced() override { heard.push_back(std::string(1, Name) + " replaced"); }
  void AddPrintPages(TXReport*, TPrintBox box) override {
    heard.push_back(std::string(1, Name) + " box " + std::to_string(static_cast<int>(box)));
  }
  std::optional<bool> ValidateReturn(bool) override {
    heard.push_back(std::string(1, Name) + " validates");
    return checks;
  }
  std::optional<bool> AuditReturn() override {
    heard.push_back(std::string(1, Name) + " reviews");
    return checks;
  }
  std::int32_t NoBackStep() override { return noBack; }
  bool NavigatorListPage(int index, int& section, int& step) override {
    if (index != listEntry) return false;
    section = Name;
    step = index;
    return true;
  }
  bool KeepsWorksheetRow(int, int) override {
    heard.push_back(std::string(1, Name) + " keeps?");
    return keeps;
  }
  bool ConfirmInstanceDelete(int, int) override {
    heard.push_back(std::string(1, Name) + " confirms?");
    return confirms;
  }
};

class FrameLinksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    heard.clear();
    auto a = std::make_unique<THooks<'A'>>();
    auto b = std::make_unique<THooks<'B'>>();
    a_ = a.get();
    b_ = b.get();
    links_.Add(std::move(a));
    links_.Add(std::move(b));
  }
  TFrameLinks links_;
  THooks<'A'>* a_ = nullptr;
  THooks<'B'>* b_ = nullptr;
};

TEST_F(FrameLinksTest, EveryLibraryHearsAnEventInTheOrderAdded) {
  links_.ReturnReplaced();
  links_.AddPrintPages(nullptr, TPrintBox::CGT);
  const std::string cgt = " box " + std::to_string(static_cast<int>(TPrintBox::CGT));
  EXPECT_EQ(heard, (std::vector<std::string>{"A replaced", "B replaced", "A" + cgt, "B" + cgt}));

  // A library that links itself again replaces its hooks: still heard once,
  // at its place.
  links_.Add(std::make_unique<THooks<'A'>>());
  heard.clear();
  links_.ReturnReplaced();
  EXPECT_EQ(heard, (std::vector<std::string>{"A replaced", "B replaced"}));

  // No links: nothing heard, and every question has its default answer.
  TFrameLinks none;
  heard.clear();
  none.ReturnReplaced();
  int section = 0, step = 0;
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(none.ValidateReturn(false));
  EXPECT_FALSE(none.AuditReturn());
  EXPECT_FALSE(none.IsTestTfn("123456782"));
  EXPECT_EQ(none.NoBackStep(), -1);
  EXPECT_FALSE(none.NavigatorListPage(0, section, step));
  EXPECT_FALSE(none.KeepsWorksheetRow(4, 0));
  EXPECT_TRUE(none.ConfirmInstanceDelete(19, 1));
}

TEST_F(FrameLinksTest, ChecksPassOnlyWhenEveryLibraryThatChecksFindsNothing) {
  struct Case {
    const char* name;
    std::optional<bool> a, b;
    bool stopEarly;
    bool passes;
    std::vector<std::string> run;
  } cases[] = {
      {"no library checks", std::nullopt, std::nullopt, false, false, {"A validates", "B validates"}},
      {"one checks and finds nothing", std::nullopt, true, false, true, {"A validates", "B validates"}},
      {"both find nothing", true, true, false, true, {"A validates", "B validates"}},
      {"the first finds something: both run", false, true, false, false, {"A validates", "B validates"}},
      {"the first finds something and stops", false, true, true, false, {"A validates"}},
      {"the second finds something", true, false, true, false, {"A validates", "B validates"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    a_->checks = c.a;
    b_->checks = c.b;
    heard.clear();
    EXPECT_EQ(links_.ValidateReturn(c.stopEarly), c.passes);
    EXPECT_EQ(heard, c.run);
    heard.clear();
    EXPECT_EQ(links_.AuditReturn(), c.passes);
    EXPECT_EQ(heard.size(), 2u);  // the review runs every library's checks
  }
}

TEST_F(FrameLinksTest, QuestionsTakeTheFirstAnswerThatCounts) {
  int section = 0, step = 0;
  b_->listEntry = 3;
  EXPECT_TRUE(links_.NavigatorListPage(3, section, step));
  EXPECT_EQ(section, 'B');
  EXPECT_FALSE(links_.NavigatorListPage(4, section, step));
  a_->listEntry = 3;
  EXPECT_TRUE(links_.NavigatorListPage(3, section, step));
  EXPECT_EQ(section, 'A');

  b_->noBack = 2;
  EXPECT_EQ(links_.NoBackStep(), 2);

  // A row kept by one library: the later ones are not asked.
  a_->keeps = true;
  heard.clear();
  EXPECT_TRUE(links_.KeepsWorksheetRow(451, 0));
  EXPECT_EQ(heard, (std::vector<std::string>{"A keeps?"}));
  a_->keeps = false;
  heard.clear();
  EXPECT_FALSE(links_.KeepsWorksheetRow(451, 0));
  EXPECT_EQ(heard, (std::vector<std::string>{"A keeps?", "B keeps?"}));

  // An instance goes only when every library lets it; the first No ends the asking.
  a_->confirms = false;
  heard.clear();
  EXPECT_FALSE(links_.ConfirmInstanceDelete(19, 1));
  EXPECT_EQ(heard, (std::vector<std::string>{"A confirms?"}));
  a_->confirms = true;
  heard.clear();
  EXPECT_TRUE(links_.ConfirmInstanceDelete(19, 1));
  EXPECT_EQ(heard, (std::vector<std::string>{"A confirms?", "B confirms?"}));
}

}  // namespace

}  // namespace framelinks_test
