// The page tests' fixture over the shell's test pages: rows that answer a
// yes/no item question, refuse and pass a leave check, fill a grid and jump
// by the navigator; rows that go wrong say which row and which step.
#include "program/shell/tests/pagetest.h"

#include <gtest/gtest-spi.h>

#include <string>
#include <vector>

#include "program/shell/dispatch.h"
#include "program/shell/tests/shell_test.h"
#include "program/shell/tests/stubhooks.h"

void RegisterShellTestPages();

namespace page_test::pagetest_test {

namespace {

constexpr const char* kDeleteQuestion =
    "Data exists for this item\r\rAre you sure you want to delete it?\r\rIf you select 'Yes' all data for this item "
    "will be lost";

// The test pages at page indexes of their own: the item question at 501
// (its item is fields 931 and 932), the grid page at 701 (list 410, total
// 933), the checked page at 1702; plain pages after them.
void PlaceTestPages() {
  auto byName = [](const char* name) { return [name](TComponent* owner) { return CreatePageOfClass(name, owner); }; };
  RegisterPageClass(501, byName("TTestItemPage"));
  RegisterPageClass(701, byName("TTestGridPage"));
  RegisterPageClass<TCheckedPage>(1702);
  for (int index : {502, 601, 702, 1701, 1703}) RegisterPageClass<TTestPage>(index);
}

class PageFixtureTest : public PageTest {
 protected:
  PageFixtureTest() : PageTest({RegisterShellTestForms, RegisterShellTestPages, PlaceTestPages}) {}
};

TEST_F(PageFixtureTest, RowsDriveTheRealFrame) {
  const TDialogSeen warning{"MessageDlg", "Warning", kDeleteQuestion};
  const TPageCase rows[] = {
      {.Name = "No, then No to the warning, keeps the data and leaves the item",
       .Seeds = {Number(931, 250)},
       .Start = ShowIndex(501),
       .Steps = {Answer(mrNo), No()},
       .Path = {501, 601},
       .Fields = {Number(931, 250)},
       .Messages = {warning}},
      {.Name = "No, then Yes to the warning, deletes the item",
       .Seeds = {Number(931, 250), Text(932, "a note")},
       .Start = ShowIndex(501),
       .Steps = {Answer(mrYes), No()},
       .Path = {501, 601},
       .Fields = {Empty(931), Empty(932)},
       .Messages = {warning}},
      {.Name = "Yes goes on to the item's next page", .Start = ShowIndex(501), .Steps = {Yes()}, .Path = {501, 502}},
      {.Name = "a leave check refuses until a name is typed; Prev leaves silently",
       .Start = ShowIndex(1701),
       .Steps = {Next(), Answer(mrOk), Next(), Prev(), Next(), Type("NameEdit", "Ann"), Next()},
       .Path = {1701, 1702, 1701, 1702, 1703},
       .Messages = {{"ShowMessage", "morvane2001", "Please enter your name."}}},
      {.Name = "a grid page stores its column total",
       .Start = ShowIndex(701),
       .Steps = {TypeCell("XGrid1", 0, 1, "Books"), TypeCell("XGrid1", 1, 1, "12.50"), TypeCell("XGrid1", 0, 2, "Pens"),
                 TypeCell("XGrid1", 1, 2, "7.25"), Next()},
       .Path = {701, 702},
       .Fields = {Number(933, 19.75L), List(410, {"Books", "12.50", "Pens", "7.25"})}},
      {.Name = "a page class shown by name, then the navigator's popup menu",
       .Start = ShowClass("TQ01_01"),
       .Steps = {Seed(Number(931, 5)), Choose("Image1", 50, 4 * 32 + 10, "3   - Lump sum payments")},
       .Path = {401, 501}},
  };
  for (const TPageCase& row : rows) Run(row);
}

// The start of a row is a fresh new return: nothing of the row before stays.
TEST_F(PageFixtureTest, EveryRowStartsOverOnANewReturn) {
  Run({.Name = "fills the grid",
       .Start = ShowIndex(701),
       .Steps = {TypeCell("XGrid1", 0, 1, "Books"), TypeCell("XGrid1", 1, 1, "3"), Next()},
       .Path = {701, 702},
       .Fields = {Number(933, 3)}});
  // What a library's pages keep between pages starts over too.
  int scratch = 455;
  AddStubHooks().OnFrameCreated = [&scratch] { scratch = 0; };
  Run({.Name = "finds it empty",
       .Start = ShowIndex(701),
       .Path = {701},
       .Fields = {Empty(410), Empty(933), Checked(178)}});
  EXPECT_EQ(scratch, 0);
  EXPECT_EQ(ClassShown(), "TTestGridPage");
  EXPECT_EQ(Shown(), 701);
  EXPECT_TRUE(PageHistory.size() == 1 && PageHistory.back() == 701);
}

// A wrong expectation, a step that cannot be done and a dialog that nobody
// answers each give one fault that names the row, and the step when there is one.
TEST_F(PageFixtureTest, FaultsNameTheirRowAndStep) {
  const TPageCase planted{.Name = "planted",
                          .Start = ShowIndex(701),
                          .Steps = {TypeCell("XGrid1", 0, 1, "Books"), TypeCell("XGrid1", 1, 1, "12.50"), Next()},
                          .Path = {701, 702},
                          .Fields = {Number(933, 12.05L)}};
  EXPECT_NONFATAL_FAILURE(Run(planted), "row \"planted\": field 933 = 12.05 expected, found 12.5");

  struct {
    TPageCase row;
    const char* fault;
  } const cases[] = {
      {{.Name = "no such control", .Start = ShowIndex(1701), .Steps = {Next(), Click("NoSuchButton")}},
       "row \"no such control\": step 2 (click NoSuchButton): no control NoSuchButton"},
      {{.Name = "Next on a question", .Start = ShowIndex(501), .Steps = {Next()}},
       "row \"Next on a question\": step 1 (Next): the frame's Next button is hidden"},
      {{.Name = "unanswered", .Seeds = {Number(931, 1)}, .Start = ShowIndex(501), .Steps = {No()}},
       "row \"unanswered\": step 1 (No): No answer queued for MessageDlg \"Warning\""},
      {{.Name = "no such class", .Start = ShowClass("TNoSuchPage")},
       "row \"no such class\": start (show TNoSuchPage): no page index shows the class TNoSuchPage"},
      {{.Name = "path", .Start = ShowIndex(1701), .Steps = {Next()}, .Path = {1701, 1703}},
       "row \"path\": pages shown {1701, 1702}, expected {1701, 1703}"},
      {{.Name = "dialogs", .Start = ShowIndex(1701), .Steps = {Next(), Answer(mrOk), Next()}, .Path = {1701, 1702}},
       "row \"dialogs\": dialogs shown:\n    ShowMessage \"morvane2001\" \"Please enter your name.\"\n  expected:none"},
      {{.Name = "answer left", .Start = ShowIndex(1701), .Steps = {Answer(mrOk)}, .Path = {1701}},
       "row \"answer left\": 1 answers left unused"},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> faults = Check(c.row);
    ASSERT_EQ(faults.size(), 1u) << c.row.Name;
    EXPECT_EQ(faults[0].rfind(c.fault, 0), 0u) << faults[0];
  }
}

}  // namespace

}  // namespace page_test::pagetest_test
