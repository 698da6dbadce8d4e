// The spouse pages (steps 17 to 21) and the blind-rate pages (steps 23 and
// 24): the display name of a spouse, the checks of the spouse row, the
// spouse loop, the marital history and the marital status table, and the
// blind-rate answer and its periods.
#include <memory>

#include "program/familybenefit/fields.h"
#include "program/familybenefit/tests/ftb_fixture.h"
#include "program/shell/taxedit.h"
#include "program/shell/textlbl.h"

namespace ftb_test::spouses_test {

namespace {

// The name line for an empty other name. The two blanks are the separators around the missing
// name, so "Ann" + "" + "Lee" gives "Ann  Lee", while "Jo" in the middle gives "Ann Jo Lee". The
// tests compare it as exact text.
const std::string kAnn = "Ann  Lee (123456782)";

// A spouse row as the spouse page leaves it, all of it filled in.
std::vector<TFieldValue> SpouseRow(const std::string& given, const std::string& tfn) {
  // Field 710 is built in the same form as kAnn, so SpouseRow("Ann", "123456782") carries exactly
  // kAnn and can be matched with tables that name the spouse. The amounts 717 to 722 are filled
  // because a row with a tax file number and no income details is held on the page by
  // SpouseRowChecks' first message.
  return {Text(710, given + "  Lee (" + tfn + ")"),
          Text(712, "Lee"),
          Text(713, given),
          Text(715, "01/01/1970"),
          Checked(726),
          Text(723, tfn),
          Number(717, 20000),
          Number(718, 0.0011L),
          Number(719, 0.0011L),
          Number(720, 0.0011L),
          Number(721, 0.0011L),
          Number(722, 0.0011L)};
}

// Shared start and page readers for the spouse tests. The readers look at CurPage, so a test has
// to show the page it means before it calls them.
class FtbSpouses : public FtbTest {
 protected:
  // A blank claim with the spouse rows given; no current spouse.
  void StartWithSpouses(const std::vector<std::vector<TFieldValue>>& rows) {
    // The run comes first because it gives the blank claim; the rows are then added by index from
    // 0. Page 7501 stays in the history, which is why later paths begin with it and why Prev from
    // a page shown next returns to it. Clearing the dialogs last leaves each test with its own
    // messages.
    Run({.Name = "start", .Start = ShowIndex(7501), .Path = {7501}});
    for (std::size_t i = 0; i < rows.size(); ++i) PutRow(ftb::kSpouseKind, static_cast<int>(i), rows[i]);
    TDialogScript::Clear();
  }
  // A page without this edit gives a text that no expectation uses, so the comparison fails with a
  // readable value instead of reading through a null pointer.
  std::string PageNameLine() const {
    auto* edit = dynamic_cast<TTaxEdit*>(CurPage->FindComponent("TaxEditName"));
    return edit == nullptr ? "(no name edit)" : edit->Text();
  }
  // Null when the current page has no TXGrid called XGrid1; the callers use it on pages 7521 and
  // 7524.
  TXGrid* PageGrid() const { return dynamic_cast<TXGrid*>(CurPage->FindComponent("XGrid1")); }
  // Calls the drop-down handler directly for row 1, the first row below the titles, so no list has
  // to be opened on screen. The handler fills a local list, whose texts are copied out before it
  // goes out of scope.
  std::vector<std::string> PickList(int col) const {
    TStringList list;
    PageGrid()->OnPicklistDropdown(PageGrid(), col, 1, list);
    return Items(&list);
  }
  // A button that is missing, or is of another type, reads as not checked.
  bool RadioChecked(const std::string& name) const {
    auto* radio = dynamic_cast<TRadioButton*>(CurPage->FindComponent(name));
    return radio != nullptr && radio->Checked();
  }
};

TEST_F(FtbSpouses, Pages) {
  // A question page shows the Yes button and hides Next; the other pages do the reverse. A page
  // changed from one sort to the other needs its flag changed here.
  const struct {
    int index;
    const char* cls;
    bool question;
  } rows[] = {
      {7517, "TQFTB_05a", true}, {7518, "TQFTB_06", false}, {7519, "TQFTB_06a", true}, {7520, "TQFTB_06b", false},
      {7521, "TQFTB_08", false}, {7523, "TQFTB_42", true},  {7524, "TQFTB_43", false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.cls);
    Run({.Name = r.cls, .Start = ShowIndex(r.index), .Path = {r.index}});
    EXPECT_EQ(ClassShown(), r.cls);
    EXPECT_EQ(frame->BtnYes->Visible(), r.question);
    EXPECT_EQ(frame->BtnNext->Visible(), !r.question);
    // The spouse page edits its row in the worksheet panel.
    EXPECT_EQ(frame->ActionPanel->Visible(), r.index == 7518);
  }
}

// The display name follows the names, the tax file number and the exemption.
TEST_F(FtbSpouses, DisplayName) {
  // The order of the steps matters. In "other names" the exemption is clicked before the family
  // name is typed, so the name has to be rebuilt by the later edit as well. In "neither" there is
  // no number and no exemption, and the stored name must survive the typing.
  const struct {
    const char* name;
    std::vector<TPageStep> steps;
    std::string expected;
  } rows[] = {
      {"with a tax file number",
       {Type("TaxEdit713", "Ann"), Type("TaxEdit712", "Lee"), Type("TaxEdit723", "123456782"), Type("TaxEdit714", "")},
       kAnn},
      {"exempt, no number",
       {Type("TaxEdit713", "Ann"), Type("TaxEdit712", "Lee"), Click("CheckBox730")},
       "Ann  Lee (TFN Exempt)"},
      {"other names",
       {Type("TaxEdit713", "Ann"), Type("TaxEdit714", "Jo"), Click("CheckBox730"), Type("TaxEdit712", "Lee")},
       "Ann Jo Lee (TFN Exempt)"},
      {"neither", {Type("TaxEdit713", "Ann"), Type("TaxEdit712", "Lee")}, "Old name"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    // The seeded name differs from every name the page could build from these steps, so a name
    // that was not rebuilt can be told from one that was.
    StartWithSpouses({{Text(710, "Old name")}});
    ASSERT_EQ(Do(ShowIndex(7518)), "");
    for (const auto& step : r.steps) ASSERT_EQ(Do(step), "") << step.Describe();
    EXPECT_EQ(PageNameLine(), r.expected);
  }
  // The state edit completes the state from one letter.
  ASSERT_EQ(Do(Type("TaxEdit1103", "q")), "");
  // This uses the page that the last row of the loop left open. The letter is typed in lower case
  // and still gives the state in capitals.
  EXPECT_EQ(dynamic_cast<TTaxEdit*>(CurPage->FindComponent("TaxEdit1103"))->Text(), "QLD");
}

TEST_F(FtbSpouses, SpouseRowChecks) {
  const std::string income =
      "Please fill in all your spouse's income details (enter \"0\" where there was no income or expenditure).";
  const std::string both =
      "There is no need to specify a TFN exemption when you have entered a tax file number. \rYou should uncheck TFN "
      "exemption.";
  // Everything is filled in except the amounts 717 to 722, and both the number (723) and the
  // exemption (730) are set. One Next therefore has to report two faults, the income before the
  // exemption.
  std::vector<TFieldValue> tfnAndExempt = {Text(710, kAnn), Text(712, "Lee"),        Text(713, "Ann"),
                                           Checked(725),    Text(715, "01/01/1970"), Text(723, "123456782"),
                                           Checked(730)};
  // The rows that expect one message mostly lack more than one thing, which fixes the order of the
  // checks. "no family name" also lacks the date of birth and the sex, yet hears about the name
  // alone; "no date of birth" also lacks the sex. The sex is asked for when the earlier fields are
  // present. Moving a check changes which message appears.
  const struct {
    const char* name;
    std::vector<TFieldValue> row;
    std::vector<TDialogSeen> messages;
    int shown;
  } rows[] = {
      {"a number and the exemption, no income", tfnAndExempt, {Error(income), Error(both)}, 7518},
      {"neither a number nor the exemption",
       {Text(712, "Lee"), Text(713, "Ann")},
       {Error("You must specify your spouse's tax file number or check TFN exemption.")},
       7518},
      {"no family name",
       {Text(713, "Ann"), Checked(730)},
       {Error("Please enter the \"Family Name\" for this spouse.")},
       7518},
      {"no date of birth",
       {Text(712, "Lee"), Checked(730)},
       {Error("Please enter the \"Date of Birth\" for this spouse.")},
       7518},
      {"no sex",
       {Text(712, "Lee"), Text(715, "01/01/1970"), Checked(730)},
       {Error("Please enter the \"Sex\" of this spouse.")},
       7518},
      {"complete", SpouseRow("Ann", "123456782"), {}, 7519},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    StartWithSpouses({r.row});
    ASSERT_EQ(Do(ShowIndex(7518)), "");
    ASSERT_EQ(Do(Next()), "");
    // A refused row keeps page 7518 open; the complete row goes on to the question whether there
    // is another spouse, 7519.
    EXPECT_EQ(Shown(), r.shown);
    EXPECT_EQ(Dialogs(), r.messages);
  }
  // An empty new row may be left, and is dropped.
  StartWithSpouses({});
  ASSERT_EQ(Do(ShowIndex(7518)), "");
  ASSERT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 7519);
  // Worksheet numbers count from 1, so 0 means that the set has no row left. Had the empty row
  // been kept, the later pages would count a spouse without a name.
  EXPECT_EQ(LastWorksheetNo(ftb::kSpouseKind), 0);
  EXPECT_EQ(Dialogs(), std::vector<TDialogSeen>{});
}

// A renamed spouse is renamed in the tables that name it when the page is
// left, on Prev too; the current spouse is the row edited.
TEST_F(FtbSpouses, RenamingASpouse) {
  // The claim is built afresh for each way of leaving, since the first pass has already renamed
  // the spouse.
  for (const TPageStep& leave : {Next(), Prev()}) {
    SCOPED_TRACE(leave.Describe());
    // The edited spouse is the second row, so code that took the first row by mistake would rename
    // the wrong one and fail below.
    StartWithSpouses({SpouseRow("Bob", "123456782"), SpouseRow("Ann", "123456782")});
    // Field 1250 holds four items for each period and field 1291 three. The old name stands at
    // item 0 in the one and at item 3, the start of the second row, in the other, so the renaming
    // has to go through all rows and leave "You" and the dates alone.
    Put({List(1250, {kAnn, "01/07/2000", "30/06/2001", "", "Single", "", "", ""}),
         List(1291, {"You", "01/07/2000", "31/12/2000", kAnn, "01/01/2001", "30/06/2001"})});
    // Must be set before page 7518 is shown: the page opens the current spouse's row, and without
    // one it would open the first row.
    ftb::SetCurrentSpouse(1);
    // Showing 7517 first gives Prev a page to return to.
    ASSERT_EQ(Do(ShowIndex(7517)), "");
    ASSERT_EQ(Do(ShowIndex(7518)), "");
    ASSERT_EQ(Do(Type("TaxEdit714", "Jo")), "");
    ASSERT_EQ(Do(leave), "");
    const std::string renamed = "Ann Jo Lee (123456782)";
    EXPECT_EQ(FieldItems(1250),
              (std::vector<std::string>{renamed, "01/07/2000", "30/06/2001", "", "Single", "", "", ""}));
    EXPECT_EQ(FieldItems(1291),
              (std::vector<std::string>{"You", "01/07/2000", "31/12/2000", renamed, "01/01/2001", "30/06/2001"}));
    EXPECT_EQ(ftb::GetWorksheetField(ftb::kSpouseKind, 1, ftb::kNameField).AsText(), renamed);
    // The other spouse has the same tax file number, so the rows must be told apart by index or by
    // the full name and not by the number.
    EXPECT_EQ(ftb::GetWorksheetField(ftb::kSpouseKind, 0, ftb::kNameField).AsText(), "Bob  Lee (123456782)");
    EXPECT_EQ(ftb::CurrentSpouse(), 1);
  }
}

// Each case starts from a blank claim with zero, one or two spouses and checks the pages passed,
// the fields written and the messages together.
TEST_F(FtbSpouses, StepsSeventeenToTwenty) {
  const std::string already =
      "You have already entered spouse information.\r\rYou should delete these spouses individually from the next "
      "screen.";
  // One period row: status, from, to and an empty percentage. It covers the whole year, and it
  // shows whether a route clears the table or keeps it.
  const std::vector<std::string> table = {"Single", "01/07/2000", "30/06/2001", ""};
  // On 7519, No leads on by the number of spouses: none goes to 7522 and empties the table, one
  // goes to 7520, two go to 7521. On 7520 the table is skipped and emptied when 1275, 1255 and
  // 1256 are the answers; changing any one of them, to 1276, 1253 or 1254, leads to 7521. In "the
  // answers clicked", RadioButton3 and RadioButton5 replace the earlier clicks on 4 and 6, so 1255
  // and 1256 must end unchecked.
  const struct {
    const char* name;
    int spouses;
    std::vector<TFieldValue> seeds;
    int start;
    std::vector<TPageStep> steps;
    std::vector<int> path;  // after the start
    std::vector<TFieldValue> fields{};
    std::vector<TDialogSeen> messages{};
  } rows[] = {
      {"17 Yes", 0, {}, 7517, {Yes()}, {7518}, {Text(1269, "1")}},
      {"17 No", 0, {Text(1269, "1")}, 7517, {No()}, {7522}, {Text(1269, "0")}},
      {"17 No with spouse rows", 1, {}, 7517, {No()}, {7518}, {}, {Error(already)}},
      {"19 No without spouses",
       0,
       {List(1250, table), Text(1269, "1")},
       7519,
       {No()},
       {7522},
       {Empty(1250), Text(1269, "0"), Text(1271, "1")}},
      {"19 No with one spouse", 1, {List(1250, table)}, 7519, {No()}, {7520}, {List(1250, table), Text(1271, "1")}},
      {"19 No with two spouses", 2, {}, 7519, {No()}, {7521}, {Text(1271, "1")}},
      {"19 Yes", 1, {}, 7519, {Yes()}, {7518}, {Text(1271, "0"), Text(1279, "-1")}},
      {"20 a spouse all year",
       1,
       {Checked(1275), Checked(1255), Checked(1256), List(1250, table)},
       7520,
       {Next()},
       {7522},
       {Empty(1250)}},
      {"20 separated",
       1,
       {Checked(1275), Checked(1253), Checked(1256), List(1250, table)},
       7520,
       {Next()},
       {7521},
       {List(1250, table)}},
      {"20 blended", 1, {Checked(1275), Checked(1255), Checked(1254)}, 7520, {Next()}, {7521}},
      {"20 no spouse on 1 July", 1, {Checked(1276), Checked(1255), Checked(1256)}, 7520, {Next()}, {7521}},
      {"20 the answers clicked",
       1,
       {},
       7520,
       {Click("RadioButton1"), Click("RadioButton4"), Click("RadioButton6"), Click("RadioButton3"),
        Click("RadioButton5"), Next()},
       {7521},
       {Checked(1275), Checked(1253), Checked(1255, false), Checked(1254), Checked(1256, false)}},
      {"20 a pair unanswered",
       1,
       {Checked(1275), Checked(1255)},
       7520,
       {Next()},
       {},
       {},
       {Error("Please make a selection from each radio button pair before moving on.")}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    std::vector<std::vector<TFieldValue>> spouses;
    for (int i = 0; i < r.spouses; ++i) spouses.push_back(SpouseRow(i == 0 ? "Ann" : "Bob", "123456782"));
    StartWithSpouses(spouses);
    // The seeds go in after the blank claim, which would otherwise lose them, and before the page
    // is shown, so that the page opens with them.
    Put(r.seeds);
    ASSERT_EQ(Do(ShowIndex(r.start)), "");
    for (const auto& step : r.steps) ASSERT_EQ(Do(step), "") << step.Describe();
    // The expected path has the two pages shown by the setup in front. A case with an empty path
    // therefore says that the last step left the page where it was.
    std::vector<int> path = {7501, r.start};
    path.insert(path.end(), r.path.begin(), r.path.end());
    EXPECT_EQ(Path(), path);
    for (const auto& f : r.fields) {
      SCOPED_TRACE(f.Describe());
      // Each expectation is read back in the way that suits its kind. Checked(n, false) is a real
      // expectation, that the box is clear, and Empty says that the field holds nothing at all.
      switch (f.Kind) {
        case TFieldValue::kText:
          EXPECT_EQ(GetFieldStr(f.Field), f.Text);
          break;
        case TFieldValue::kCheck:
          EXPECT_EQ(FieldChecked(f.Field), f.Checked);
          break;
        case TFieldValue::kList:
          EXPECT_EQ(FieldItems(f.Field), f.Items);
          break;
        case TFieldValue::kEmpty:
          EXPECT_TRUE(FieldEmpty(f.Field));
          break;
        // No case above expects a number; the label completes the switch over the kinds.
        case TFieldValue::kNumber:
          break;
      }
    }
    EXPECT_EQ(Dialogs(), r.messages);
  }
}

// Another spouse opens a new row after the rows there are.
TEST_F(FtbSpouses, AnotherSpouseOpensANewRow) {
  StartWithSpouses({SpouseRow("Ann", "123456782")});
  // A current spouse is set on purpose. If Yes did not reset it, page 7518 would open that
  // spouse's row again instead of a new one.
  ftb::SetCurrentSpouse(0);
  ASSERT_EQ(Do(ShowIndex(7519)), "");
  ASSERT_EQ(Do(Yes()), "");
  EXPECT_EQ(Shown(), 7518);
  // One row exists, so the new one is worksheet 2. Worksheet numbers count from 1, the current
  // spouse from 0.
  EXPECT_EQ(frame->CurrentWorksheetNo, 2);
  EXPECT_EQ(PageNameLine(), "");
  // Without a current spouse the first row opens.
  StartWithSpouses({SpouseRow("Ann", "123456782")});
  ASSERT_EQ(Do(ShowIndex(7518)), "");
  EXPECT_EQ(frame->CurrentWorksheetNo, 1);
  EXPECT_EQ(PageNameLine(), kAnn);
}

// A new row made from the pick list while a spouse is shown is empty: it is
// listed with no other person's number, and not at all while it holds nothing.
TEST_F(FtbSpouses, ANewRowFromThePickListTakesNoOtherNumber) {
  StartWithSpouses({SpouseRow("Ann", "123456782")});
  ftb::SetCurrentSpouse(0);
  ASSERT_EQ(Do(ShowIndex(7518)), "");
  ASSERT_EQ(PageNameLine(), kAnn);
  TListBox* list = frame->lstPickList;
  // The list ends with the entry that makes a new row; with one spouse that entry has index 1,
  // which is what is selected next.
  ASSERT_EQ(Items(list->Items()), (std::vector<std::string>{kAnn, "** Create new worksheet **"}));
  list->SetItemIndex(1);
  // The handler is called directly once the index is set, since it has to find the new selection
  // in the list.
  frame->lstPickListClick(list);
  EXPECT_EQ(frame->CurrentWorksheetNo, 2);
  EXPECT_EQ(PageNameLine(), "");
  // The new row exists as worksheet 2 but has no name yet, so the list looks as it did before. A
  // row that had taken over the number of the spouse shown would appear here as an extra entry.
  EXPECT_EQ(Items(list->Items()), (std::vector<std::string>{kAnn, "** Create new worksheet **"}));
  EXPECT_TRUE(Dialogs().empty());
}

// Field 999, which the multiple-birth radios also write, answers nothing on
// the marital history page.
TEST_F(FtbSpouses, MultipleBirthAnswerLeavesTheBlendedPairUnanswered) {
  // The multiple-birth page needs a current dependant, so a dependant row is added and selected
  // before 7534 is shown.
  StartWithSpouses({SpouseRow("Ann", "123456782")});
  PutRow(ftb::kDependantKind, 0, {Text(710, "Kim  Lee (01/01/1990)"), Text(713, "01/01/1990")});
  ftb::SetCurrentDependant(0);
  ASSERT_EQ(Do(ShowIndex(7534)), "");
  // This answers the multiple-birth question. The same component name on page 7520, clicked
  // further down, belongs to another question.
  ASSERT_EQ(Do(Click("RadioButton4")), "");
  ASSERT_EQ(Do(Next()), "");
  ASSERT_EQ(Shown(), 7535);
  ASSERT_EQ(Do(ShowIndex(7520)), "");
  EXPECT_FALSE(RadioChecked("RadioButton5"));
  EXPECT_FALSE(RadioChecked("RadioButton6"));
  // The other two pairs are answered so that the blended pair alone is open. If the earlier answer
  // had leaked into it, Next would move on and no message would appear.
  ASSERT_EQ(Do(Click("RadioButton1")), "");
  ASSERT_EQ(Do(Click("RadioButton4")), "");
  ASSERT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 7520);
  EXPECT_EQ(Dialogs(),
            std::vector<TDialogSeen>{Error("Please make a selection from each radio button pair before moving on.")});
}

namespace {

// The date is the first uncovered day: one period ends on 30/12/2000 and the next begins on
// 01/01/2001.
const std::string kCoverageGap =
    "Information regarding the whole period from 01/07/2000 to 30/06/2001 has not been entered.\r\n\r\nAt least one "
    "date 31/12/2000 is missing. Please check this table covers the whole period before moving on.";
// Follows the specific message in every refused case below, so a refusal shows two dialogs in this
// order.
const TDialogSeen kCompleteOrClear =
    Info("You should complete this table or completly clear this table before moving off this screen.");
const TDialogSeen kSplitQuestion{
    "MessageBox", "Warning",
    "Are you sure you wish to split your FTB entitlement with your spouse?\r\n\r\nBy entering a value in this field "
    "you are indicating that you wish to split your FTB with your spouse during this period. This will result in a "
    "reduction in your entitlement. The other person can claim the balance of the entitlement. Splitting your FTB "
    "entitlement in this manner is only permitted if your family - during this period - was a blended family or if "
    "you have separated from your spouse since this period.\r\n\r\nNote: The \"Agreed Percentage\" of FTB "
    "entitlement referred to here is entirely different to the \"Shared Care Percentage\" for individual "
    "dependants."};

}  // namespace

// Each table is seeded before its page opens and is judged on Next, not while it is typed.
TEST_F(FtbSpouses, MaritalStatusTable) {
  // Four items make a row: status or spouse name, from, to, percentage. The 40 in the first case
  // raises no question, because the split is asked about when the cell is edited. Periods include
  // both end days, so 31/12/2000 followed by 01/01/2001 leaves no gap, while 31/12/2000 in both
  // rows is an overlap. A missing end date is reported by itself, without a coverage message for
  // the days it leaves open.
  const struct {
    const char* name;
    std::vector<std::string> table;
    int shown;
    std::vector<TDialogSeen> messages;
  } rows[] = {
      {"single, then a spouse",
       {"Single", "01/07/2000", "31/12/2000", "", kAnn, "01/01/2001", "30/06/2001", "40"},
       7522,
       {}},
      {"a one-day gap",
       {"Single", "01/07/2000", "30/12/2000", "", kAnn, "01/01/2001", "30/06/2001", ""},
       7521,
       {Error(kCoverageGap), kCompleteOrClear}},
      {"a period without its end",
       {"Single", "01/07/2000", "", "", kAnn, "01/01/2001", "30/06/2001", ""},
       7521,
       {Error("At least one instance of required field \"End\rdate\" is blank. Please fill in this field before "
              "moving on."),
        kCompleteOrClear}},
      {"a shared day",
       {"Single", "01/07/2000", "31/12/2000", "", kAnn, "31/12/2000", "30/06/2001", ""},
       7521,
       {Error("You have at least one overlapping date in a table on this screen (31/12/2000) please edit the table so "
              "there are no overlapping dates before moving on. Note date periods are inclusive of the from and to "
              "dates."),
        kCompleteOrClear}},
      {"blank",
       {},
       7521,
       {Error("Information regarding the whole period from 01/07/2000 to 30/06/2001 has not been entered.\r\n\r\nAt "
              "least one date 01/07/2000 is missing. Please check this table covers the whole period before moving "
              "on."),
        kCompleteOrClear}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    StartWithSpouses({SpouseRow("Ann", "123456782")});
    Put(List(1250, r.table));
    ASSERT_EQ(Do(ShowIndex(7521)), "");
    ASSERT_EQ(Do(Next()), "");
    EXPECT_EQ(Shown(), r.shown);
    EXPECT_EQ(Dialogs(), r.messages);
  }
  // Prev leaves a blank table alone, and checks one with rows.
  StartWithSpouses({});
  ASSERT_EQ(Do(ShowIndex(7521)), "");
  ASSERT_EQ(Do(Prev()), "");
  EXPECT_EQ(Shown(), 7501);
  StartWithSpouses({});
  // The row stops at 30/12/2000, so the rest of the year is uncovered and even Prev has to stay on
  // the page.
  Put(List(1250, {"Single", "01/07/2000", "30/12/2000", ""}));
  ASSERT_EQ(Do(ShowIndex(7521)), "");
  ASSERT_EQ(Do(Prev()), "");
  EXPECT_EQ(Shown(), 7521);
}

TEST_F(FtbSpouses, MaritalStatusCells) {
  StartWithSpouses({SpouseRow("Ann", "123456782"), SpouseRow("Bob", "123456782")});
  Put(List(1250, {"Single", "01/07/2000", "31/12/2000", "", kAnn, "01/01/2001", "30/06/2001", ""}));
  ASSERT_EQ(Do(ShowIndex(7521)), "");
  // The choices are the fixed "Single", the spouses in row order, and the fixed "Widowed" at the
  // end.
  EXPECT_EQ(PickList(0), (std::vector<std::string>{"Single", kAnn, "Bob  Lee (123456782)", "Widowed"}));
  auto* help = dynamic_cast<TTextLbl*>(CurPage->FindComponent("HelpLbl"));
  ASSERT_NE(help, nullptr);
  // A percentage on a single row is refused.
  ASSERT_EQ(Do(TypeCell("XGrid1", 3, 1, "50")), "");
  EXPECT_EQ(help->CurrentSection(), 5);
  // Entering another cell ends the edit of the one before, so the refused 50 can be looked for
  // afterwards. The later pairs of TypeCell calls work in the same way.
  ASSERT_EQ(Do(TypeCell("XGrid1", 3, 2, "")), "");
  EXPECT_EQ(help->CurrentSection(), 4);
  EXPECT_EQ(PageGrid()->Cells(3, 1), "");
  EXPECT_EQ(Dialogs(), std::vector<TDialogSeen>{
                           Error("Leave this field blank. This field is not relevant for single parent families.")});
  // On a spouse row the split is asked; No empties the cell, Yes keeps it.
  TDialogScript::Clear();
  // The answer has to be queued before the typing, because the question opens while the cells are
  // being edited.
  ASSERT_EQ(Do(Answer(mrNo)), "");
  ASSERT_EQ(Do(TypeCell("XGrid1", 3, 2, "40")), "");
  ASSERT_EQ(Do(TypeCell("XGrid1", 1, 2, "")), "");
  EXPECT_EQ(PageGrid()->Cells(3, 2), "");
  EXPECT_EQ(help->CurrentSection(), 2);
  ASSERT_EQ(Do(Answer(mrYes)), "");
  ASSERT_EQ(Do(TypeCell("XGrid1", 3, 2, "40")), "");
  ASSERT_EQ(Do(TypeCell("XGrid1", 0, 1, "")), "");
  EXPECT_EQ(PageGrid()->Cells(3, 2), "40");
  // One question for each 40 that was typed: the first was answered No, the second Yes.
  EXPECT_EQ(Dialogs(), (std::vector<TDialogSeen>{kSplitQuestion, kSplitQuestion}));
  // A value in a row without a status is refused.
  TDialogScript::Clear();
  // Row 3 lies below the two periods and has no status, so the date must not stay in it.
  ASSERT_EQ(Do(TypeCell("XGrid1", 1, 3, "01/07/2000")), "");
  ASSERT_EQ(Do(TypeCell("XGrid1", 0, 1, "")), "");
  EXPECT_EQ(PageGrid()->Cells(1, 3), "");
  EXPECT_EQ(Dialogs(), std::vector<TDialogSeen>{
                           Error("You cannot enter values in this field without first specifying a \"Spouse Name\"")});
}

namespace {

// The box that No on page 7523 opens when field 1291 already holds periods; without periods no box
// is shown.
const TDialogSeen kBlindDeletion{
    "MessageBox", "Periods already entered",
    "You have already entered periods in which you or your spouse were in receipt of the blind rate of social "
    "security pension or the blind rate of service pension or income support supplement. As you have selected "
    "\"No\", this information will now be deleted.\r\rAre you sure you wish to continue?"};
const TDialogSeen kDateOrder = Error(
    "You have at least one instance where dates on a table in this screen are in an incorrect order (i.e. from or "
    "start date is later than to or end date) please edit the table to correct this error before moving on.");

}  // namespace

TEST_F(FtbSpouses, BlindRatePages) {
  const std::vector<std::string> periods = {"You", "01/07/2000", "31/12/2000"};
  // Fields 1290 and 1299 are the two answers and exclude each other. Keeping the periods does not
  // take the No back: 1299 stays checked and 1290 clear, but 7523 is shown again, hence its two
  // entries in the path. In these cases Answer comes before No(), since the box opens during that
  // click. On 7524 a recipient without dates may pass, whereas reversed dates stop both Next and
  // Prev.
  const std::vector<TPageCase> rows = {
      {.Name = "23 Yes",
       .Seeds = {Checked(1299)},
       .Start = ShowIndex(7523),
       .Steps = {Yes()},
       .Path = {7523, 7524},
       .Fields = {Checked(1290), Checked(1299, false)}},
      {.Name = "23 No without periods",
       .Seeds = {Checked(1290)},
       .Start = ShowIndex(7523),
       .Steps = {No()},
       .Path = {7523, 7525},
       .Fields = {Checked(1290, false), Checked(1299)}},
      {.Name = "23 No, the periods kept",
       .Seeds = {Checked(1290), List(1291, periods)},
       .Start = ShowIndex(7523),
       .Steps = {Answer(mrNo), No()},
       .Path = {7523, 7523},
       .Fields = {Checked(1290, false), Checked(1299), List(1291, periods)},
       .Messages = {kBlindDeletion}},
      {.Name = "23 No, the periods deleted",
       .Seeds = {Checked(1290), List(1291, periods)},
       .Start = ShowIndex(7523),
       .Steps = {Answer(mrYes), No()},
       .Path = {7523, 7525},
       .Fields = {Checked(1290, false), Checked(1299), Empty(1291)},
       .Messages = {kBlindDeletion}},
      {.Name = "24 a period",
       .Seeds = {List(1291, periods)},
       .Start = ShowIndex(7524),
       .Steps = {Next()},
       .Path = {7524, 7525}},
      {.Name = "24 a recipient without dates",
       .Seeds = {List(1291, {"You", "", ""})},
       .Start = ShowIndex(7524),
       .Steps = {Next()},
       .Path = {7524, 7525}},
      {.Name = "24 reversed dates",
       .Seeds = {List(1291, {"You", "31/12/2000", "01/07/2000"})},
       .Start = ShowIndex(7524),
       .Steps = {Next()},
       .Path = {7524},
       .Messages = {kDateOrder}},
      {.Name = "24 reversed dates on Prev",
       .Seeds = {List(1291, {"You", "31/12/2000", "01/07/2000"})},
       .Start = ShowIndex(7501),
       .Steps = {ShowIndex(7524), Prev()},
       .Path = {7501, 7524},
       .Messages = {kDateOrder}},
  };
  for (const auto& row : rows) Run(row);
  // The recipients offered: the claimant, then each spouse.
  StartWithSpouses({SpouseRow("Ann", "123456782"), SpouseRow("Bob", "123456782")});
  ASSERT_EQ(Do(ShowIndex(7524)), "");
  // Unlike the marital status list, this one begins with "You" and has neither "Single" nor
  // "Widowed".
  EXPECT_EQ(PickList(0), (std::vector<std::string>{"You", kAnn, "Bob  Lee (123456782)"}));
}

}  // namespace

}  // namespace ftb_test::spouses_test
