// The page dispatch table: its data, the placeholder pages, the two indexes
// that choose their class, and a walk through every page index of the
// interview in the frame.
#include "program/shell/dispatch.h"

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "program/shell/placeholder.h"
#include "program/shell/tests/shell_test.h"

namespace dispatch_test {

namespace {

class DispatchTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ClearPageClassNames();
    RegisterPageDispatchTable();
  }
  void TearDown() override {
    ClearPageClassNames();
    ShellTest::TearDown();
  }
  TPlaceholderPage* Placeholder() const { return dynamic_cast<TPlaceholderPage*>(CurPage); }
  // The class the page shown stands for: the placeholder's class name.
  std::string ShownClass() const {
    const TPlaceholderPage* p = Placeholder();
    return p != nullptr ? p->PageClassName : std::string();
  }
  static void SetBirthDate(const char* date) { SetFieldStr(27, date, false); }
};

TEST(DispatchTable, HoldsEveryIndexOfTheInterviewOnce) {
  const auto table = PageDispatchTable();
  ASSERT_EQ(table.size(), 608u);
  std::set<std::string> classes;
  std::vector<int> perSection(80, 0);
  int previous = -1;
  for (const TPageDispatchEntry& e : table) {
    EXPECT_GT(e.PageIndex, previous) << "rising order";
    previous = e.PageIndex;
    const int section = SectionOfPageIndex(e.PageIndex);
    const int step = StepOfPageIndex(e.PageIndex);
    ASSERT_LT(section, 80);
    EXPECT_TRUE(step >= 1 || e.PageIndex == 0) << e.PageIndex;
    EXPECT_LE(step, SectionStepCount(section)) << e.PageIndex;
    ++perSection[static_cast<std::size_t>(section)];
    classes.insert(e.ClassName);
  }
  EXPECT_EQ(classes.size(), 494u);
  int cgt = 0;
  int ftb = 0;
  for (const std::string& c : classes) {
    cgt += c.rfind("TQCGT_", 0) == 0;
    ftb += c.rfind("TQFTB_", 0) == 0;
  }
  EXPECT_EQ(cgt, 70);
  EXPECT_EQ(ftb, 47);
  // Every section has a page at each of its steps, except the last two steps
  // of section 75, which the step counts include.
  EXPECT_EQ(perSection[0], 8);
  for (int s = 1; s < 80; ++s)
    EXPECT_EQ(perSection[static_cast<std::size_t>(s)], SectionStepCount(s) - (s == 75 ? 2 : 0)) << "section " << s;
}

TEST(DispatchTable, SharedClassesStandAtTheirIndexes) {
  for (int i : {401, 1001, 1401, 1901, 2101, 2401, 2901, 3201, 3401}) EXPECT_EQ(PageClassNameOf(i), "TQ01_01") << i;
  for (int i : {3501, 4101, 5101}) EXPECT_EQ(PageClassNameOf(i), "TQ21_00") << i;
  for (int i : {5201, 5501, 6501}) EXPECT_EQ(PageClassNameOf(i), "TQ34_02") << i;
  EXPECT_EQ(PageClassNameOf(6601), "TQ44_00");
  // The depreciation worksheet pages, from four places.
  const char* dpr[] = {"TQdpr_01",  "TQdpr_01a", "TQdpr_01b", "TQdpr_02",
                       "TQdpr_02a", "TQdpr_02b", "TQdpr_02d", "TQdpr_03"};
  for (int first : {1704, 2610, 2618, 4005})
    for (int k = 0; k < 8; ++k) EXPECT_EQ(PageClassNameOf(first + k), dpr[k]) << first + k;
  // Ranges of one class.
  for (int i : {2226, 2227, 2228}) EXPECT_EQ(PageClassNameOf(i), "TQCGT_18e");
  for (int i : {3115, 3116, 3117, 3118}) EXPECT_EQ(PageClassNameOf(i), "TQ15_23");
  for (int i : {7504, 7512, 7516, 7522, 7525, 7536, 7541, 7548, 7557, 7558}) EXPECT_EQ(PageClassNameOf(i), "TQFTB_38");
  for (int i : {7537, 7540, 7549}) EXPECT_EQ(PageClassNameOf(i), "TQFTB_33");
  // Spot checks at both ends of sections.
  EXPECT_EQ(PageClassNameOf(0), "TWelcome00");
  EXPECT_EQ(PageClassNameOf(214), "TWelcome06K");
  EXPECT_EQ(PageClassNameOf(302), "TWelcome06l");
  EXPECT_EQ(PageClassNameOf(2298), "TQCGT_34");
  EXPECT_EQ(PageClassNameOf(2323), "TQCGT_70");
  EXPECT_EQ(PageClassNameOf(5803), "TQr6_13");
  EXPECT_EQ(PageClassNameOf(7532), "TQFTB_13_Alternative");
  EXPECT_EQ(PageClassNameOf(7904), "TCorvathPassword");
  EXPECT_EQ(PageClassNameOf(7906), "TFinalScr");
  for (int i : {100, 7559, 7560, 7907, 8000, -1, 99}) EXPECT_EQ(PageClassNameOf(i), "") << i;
}

// Every index of the interview, walked through the frame: a page where the
// table has a class, the message exactly where it has none.
TEST_F(DispatchTest, EveryPageIndexCanBeShown) {
  FILE* f = std::fopen("RETURN.TAX", "w");  // so that page 0 is shown as itself
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  int shown = 0;
  std::vector<int> missing;
  for (int section = 0; section < 80; ++section) {
    for (int step = 0; step <= SectionStepCount(section); ++step) {
      const int index = PageIndexOf(section, step);
      const std::string expected = PageClassNameOf(index);
      if (expected.empty()) TDialogScript::Answer(mrYes);
      GoTo(index);
      if (expected.empty()) {
        EXPECT_FALSE(PageShown) << index;
        missing.push_back(index);
        continue;
      }
      ASSERT_TRUE(PageShown) << index;
      ASSERT_NE(Placeholder(), nullptr) << index;
      EXPECT_EQ(CurPageIndex, index);
      EXPECT_EQ(ShownClass(), expected) << index;
      EXPECT_EQ(Placeholder()->PageIndex, index);
      EXPECT_EQ(Placeholder()->IndexLabel->Caption(), "Page index " + std::to_string(index));
      EXPECT_EQ(Placeholder()->ClassLabel->Caption(), "Page class " + expected);
      EXPECT_EQ(frame->TitleLabel->Caption(), expected);
      EXPECT_EQ(frame->Label1->Caption(), std::to_string(index));
      ++shown;
    }
  }
  EXPECT_EQ(shown, 608);
  // The messages: step 0 of sections 1 to 79, and steps 59 and 60 of section 75.
  const auto dialogs = TDialogScript::Shown("MessageDlg");
  ASSERT_EQ(dialogs.size(), missing.size());
  ASSERT_EQ(missing.size(), 81u);
  for (std::size_t i = 0; i < missing.size(); ++i) {
    EXPECT_EQ(dialogs[i].Text, "Page Index " + std::to_string(missing[i]) + " out of range !");
    EXPECT_EQ(StepOfPageIndex(missing[i]) == 0 || missing[i] == 7559 || missing[i] == 7560, true) << missing[i];
  }
}

TEST_F(DispatchTest, TypedValuesOnAPlaceholderSurviveLeavingIt) {
  GoTo(401);  // the first page shown is not recorded in the history
  GoTo(501);
  ASSERT_NE(Placeholder(), nullptr);
  EXPECT_EQ(Placeholder()->NoteEdit->Tag, PlaceholderFieldId);
  Placeholder()->NoteEdit->SetText("typed on 501");
  Next();
  EXPECT_EQ(CurPageIndex, 502);
  EXPECT_EQ(Placeholder()->NoteEdit->Text(), "typed on 501");
  Placeholder()->NoteEdit->SetText("changed on 502");
  Prev();
  EXPECT_EQ(CurPageIndex, 501);
  EXPECT_EQ(Placeholder()->NoteEdit->Text(), "changed on 502");
  EXPECT_EQ(GetFieldStr(PlaceholderFieldId), "changed on 502");
}

TEST_F(DispatchTest, RealClassesTakeOverFromPlaceholders) {
  // Registered after the table is installed.
  RegisterPageClassName<TTestPage>("TQ01_01");
  EXPECT_TRUE(PageClassImplemented("tq01_01")) << "class names ignore letter case";
  for (int i : {401, 1001, 3401}) {
    GoTo(i);
    EXPECT_NE(dynamic_cast<TTestPage*>(CurPage), nullptr) << i;
  }
  GoTo(501);
  EXPECT_NE(Placeholder(), nullptr);
  // Registered before the table is installed.
  ClearPageClasses();
  RegisterPageClassName<TTestPage>("TQ03_03");
  RegisterPageDispatchTable();
  GoTo(501);
  EXPECT_NE(dynamic_cast<TTestPage*>(CurPage), nullptr);
  // Removing the class puts the placeholder back.
  RegisterPageClassName("TQ03_03", nullptr);
  GoTo(502);
  GoTo(501);
  EXPECT_EQ(ShownClass(), "TQ03_03");
}

TEST_F(DispatchTest, Index6201ChoosesByNonResidency) {
  GoTo(6201);
  EXPECT_EQ(ShownClass(), "TQ40_01");
  EXPECT_EQ(CurPageIndex, 6201);

  SetFieldChecked(3);
  GoTo(6101);
  GoTo(6201);
  EXPECT_EQ(ShownClass(), "TQ40_02");
  EXPECT_EQ(CurPageIndex, 6202);
  EXPECT_EQ(Placeholder()->PageIndex, 6202);
  EXPECT_EQ(CurSection, 62);
  EXPECT_EQ(CurStep, 1) << "the position stays";
  EXPECT_EQ(frame->Label1->Caption(), "6202");
  EXPECT_EQ(History().back(), 6202);
  // Prev back to it shows 6202 directly.
  Next();  // 6202 again: the step moves from 1 to 2
  EXPECT_EQ(CurPageIndex, 6202);
  GoTo(6301);
  Prev();
  EXPECT_EQ(CurPageIndex, 6202);
  EXPECT_EQ(CurStep, 2);
}

TEST_F(DispatchTest, Index6801ChoosesByAgeInWholeYears) {
  struct Case {
    const char* birth;
    const char* cls;
    int index;
  } cases[] = {
      {nullptr, "TQ46_01", 6801},       // no date of birth: age 0
      {"31/07/1983", "TQ46_01", 6801},  // 17 years 11 months on 30/06/2001
      {"30/06/1983", "TQ46_03", 6803},  // exactly 18
      {"01/01/1950", "TQ46_03", 6803},
  };
  for (const Case& c : cases) {
    ClearField(27);
    if (c.birth != nullptr) SetBirthDate(c.birth);
    GoTo(6801);
    EXPECT_EQ(ShownClass(), c.cls) << (c.birth ? c.birth : "none");
    EXPECT_EQ(CurPageIndex, c.index);
    EXPECT_EQ(CurStep, 1);
    GoTo(6702);
  }
}

}  // namespace

}  // namespace dispatch_test
