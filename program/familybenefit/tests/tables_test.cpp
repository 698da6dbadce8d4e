// The claim's toolbox: table access, the navigation fields, the page checks
// with their messages, the routing of the dependant income step, the boxes
// that clear groups of fields and the caption substitutions.
#include <memory>

#include "program/familybenefit/tests/ftb_fixture.h"
#include "program/shell/childform.h"

namespace ftb_test::tables_test {

namespace {

// The missing day lies between a period that ends on 31/12/2000 and one that begins on 02/01/2001.
const std::string kCoverageMessage =
    "Information regarding the whole period from 01/07/2000 to 30/06/2001 has not been entered.\r\n\r\n"
    "At least one date 01/01/2001 is missing. Please check this table covers the whole period before moving on.";
// The date is the day that both periods contain, as the end of one and the start of the next.
const std::string kOverlapMessage =
    "You have at least one overlapping date in a table on this screen (31/12/2000) please edit the table so there "
    "are no overlapping dates before moving on. Note date periods are inclusive of the from and to dates.";
const std::string kOrderMessage =
    "You have at least one instance where dates on a table in this screen are in an incorrect order (i.e. from or "
    "start date is later than to or end date) please edit the table to correct this error before moving on.";

// The title is put in as the grid's column heading has it, so a test can tell which column was
// reported.
std::string RequiredMessage(const std::string& title) {
  return "At least one instance of required field \"" + title +
         "\" is blank. Please fill in this field before moving on.";
}

// An unreadable date marks the test as failed and names the text, but the test goes on with
// whatever day then holds.
int Day(const std::string& text) {
  int day = 0;
  EXPECT_TRUE(ftb::ClaimDay(text, day)) << text;
  return day;
}

// A record of a worksheet set written directly, as a return file may bring it.
void AddTextRecord(int kind, int instance, int field, const std::string& text) {
  // Instances count from 1, whereas the table functions count rows from 0: a record added with
  // instance 2 is read back as row 1. The set takes ownership of the record, and records already
  // in the set stay.
  auto record = std::make_unique<TWorksheetRecord>();
  record->Instance = static_cast<std::uint16_t>(instance);
  record->FieldId = field;
  std::memset(&record->Cell, 0, sizeof record->Cell);
  StoreCellText(record->Cell, text);
  CreateWorksheetSet(kind)->push_back(std::move(record));
}

}  // namespace

TEST_F(FtbTest, CoverageAndOverlapOfThePeriodTable) {
  // The two flags are the results of the checks, so true means that the table passes, not that a
  // gap or an overlap was found.
  struct Row {
    std::string name;
    std::vector<std::vector<std::string>> rows;
    int start, end;
    bool coverage, overlap;
    std::vector<std::string> messages;
  };
  // The two checks are independent: a missing day fails coverage alone and a shared day fails
  // overlap alone. With the start after the end, coverage fails without a message. In "unreadable
  // dates", 31/02/2001 does not exist and "x" is no date, so both rows drop out; the third row
  // covers the year by itself and overlaps nothing.
  const Row cases[] = {
      {"two halves",
       {{"01/07/2000", "31/12/2000"}, {"01/01/2001", "30/06/2001"}},
       ftb::kYearStart,
       ftb::kYearEnd,
       true,
       true,
       {}},
      {"a day missing",
       {{"01/07/2000", "31/12/2000"}, {"02/01/2001", "30/06/2001"}},
       ftb::kYearStart,
       ftb::kYearEnd,
       false,
       true,
       {kCoverageMessage}},
      {"a shared day",
       {{"01/07/2000", "31/12/2000"}, {"31/12/2000", "30/06/2001"}},
       ftb::kYearStart,
       ftb::kYearEnd,
       true,
       false,
       {kOverlapMessage}},
      {"start after end", {{"01/07/2000", "30/06/2001"}}, ftb::kYearEnd, ftb::kYearStart, false, true, {}},
      // Rows that a return file or going back brings: an unreadable date is no date.
      {"unreadable dates",
       {{"31/02/2001", "30/06/2001"}, {"01/07/2000", "x"}, {"01/07/2000", "30/06/2001"}},
       ftb::kYearStart,
       ftb::kYearEnd,
       true,
       true,
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both checks write to the same dialog record, so it is emptied for each case.
    TDialogScript::Clear();
    TXGrid* grid = Grid({"From", "To"}, c.rows);
    // The numbers 0 and 1 are the From and To columns. The last argument lets the check show its
    // message.
    EXPECT_EQ(ftb::CheckPeriodCoverage(grid, 0, 1, c.start, c.end, true), c.coverage);
    EXPECT_EQ(ftb::CheckNoOverlap(grid, 0, 1, true), c.overlap);
    EXPECT_EQ(DialogTexts(), c.messages);
    for (const auto& d : TDialogScript::Shown()) EXPECT_EQ(d.Icon, "error");
  }
}

TEST_F(FtbTest, RequiredColumnsNameEveryFailingRow) {
  std::vector<std::string> titles;
  // Fourteen columns are needed to have a two-digit column number that ends in 3, for the excuse
  // list tested below.
  for (int c = 0; c < 14; ++c) titles.push_back("Col" + std::to_string(c));
  std::vector<std::string> full(14, "x");
  auto without = [&](int col) {
    auto row = full;
    row[col] = "";
    return row;
  };
  // The rows lack column 2, everything, column 5 and nothing. Two messages are expected, because a
  // row that is empty throughout counts as unused and is passed over.
  TXGrid* grid = Grid(titles, {without(2), std::vector<std::string>(14, ""), without(5), full});
  EXPECT_FALSE(ftb::CheckRequiredColumns(grid, "", true));
  EXPECT_EQ(DialogTexts(), (std::vector<std::string>{RequiredMessage("Col2"), RequiredMessage("Col5")}));

  // "3" excuses column 3 and not column 13; a row empty up to its last
  // column still fails when that column is required.
  TDialogScript::Clear();
  TXGrid* optional = Grid(titles, {without(3), without(13)});
  EXPECT_FALSE(ftb::CheckRequiredColumns(optional, "0,3", true));
  EXPECT_EQ(DialogTexts(), (std::vector<std::string>{RequiredMessage("Col13")}));

  TDialogScript::Clear();
  // With messages turned off the result is still false, and nothing is shown.
  EXPECT_FALSE(ftb::CheckRequiredColumns(grid, "", false));
  EXPECT_TRUE(ftb::CheckRequiredColumns(Grid(titles, {std::vector<std::string>(14, ""), full}), "", true));
  EXPECT_TRUE(DialogTexts().empty());
}

TEST_F(FtbTest, PeriodTableRunsEveryCheck) {
  // The first row runs backwards and the rows leave days open, so one call has to report the order
  // and the coverage. A failed order check must not end the run.
  TXGrid* grid = Grid({"Status", "From", "To"}, {{"A", "31/12/2000", "01/07/2000"}, {"B", "01/03/2001", "30/06/2001"}});
  EXPECT_FALSE(ftb::CheckPeriodTable(grid, 1, 2, true, "", ftb::kYearStart, ftb::kYearEnd));
  const auto texts = DialogTexts();
  // An assertion that stops the test, since the next lines index the first two messages. More than
  // two are allowed.
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[0], kOrderMessage);
  // The 44 characters are the opening of the coverage message, up to the blank before the first
  // date. The test thus does not fix which missing day is named when a row is reversed.
  EXPECT_EQ(texts[1].substr(0, 44), "Information regarding the whole period from ");

  TDialogScript::Clear();
  TXGrid* good = Grid({"Status", "From", "To"}, {{"A", "01/07/2000", "30/06/2001"}});
  EXPECT_TRUE(ftb::CheckPeriodTable(good, 1, 2, true, "", ftb::kYearStart, ftb::kYearEnd));
  EXPECT_TRUE(DialogTexts().empty());
}

TEST_F(FtbTest, GridTests) {
  // The second row has a name and no date, which makes it unpaired; a row with both cells empty
  // does not count as such.
  TXGrid* unpaired = Grid({"Name", "Date"}, {{"Ann", "01/07/2000"}, {"Bob", ""}});
  // One cell holds a single blank. That separates the two functions: GridRowsBlank ignores blanks,
  // GridHasData counts them.
  TXGrid* blank = Grid({"Name", "Date"}, {{" ", ""}, {"", ""}});
  TXGrid* empty = Grid({"Name", "Date"}, {{"", ""}});
  EXPECT_TRUE(ftb::GridHasUnpairedRow(unpaired));
  EXPECT_FALSE(ftb::GridHasUnpairedRow(empty));
  EXPECT_FALSE(ftb::GridRowsBlank(unpaired));
  EXPECT_TRUE(ftb::GridRowsBlank(blank));
  EXPECT_TRUE(ftb::GridHasData(blank));  // a blank is a character
  EXPECT_FALSE(ftb::GridHasData(empty));
}

TEST_F(FtbTest, OnlyTheFirstFailingPageCheckSpeaks) {
  TForm* page = CreateNew<TForm>(Application);
  auto* first = new TEdit(page);
  auto* second = new TEdit(page);
  first->SetParent(page);
  second->SetParent(page);
  second->SetText("  /  /    ");
  // MayLeavePage is the state that the page's handler and its checks share. It is set before each
  // part, because a failed check leaves it false.
  MayLeavePage = true;
  {
    // The check has its own block here and below, so it has ended before MayLeavePage and the
    // dialogs are read.
    TLeaveCheck check = ftb::ClaimCheck();
    ftb::RequireEdit(check, first, "First is required");
    ftb::RequireEdit(check, second, "Second is required");
  }
  EXPECT_FALSE(MayLeavePage);
  EXPECT_EQ(DialogTexts(), std::vector<std::string>{"First is required"});
  ASSERT_EQ(TDialogScript::Shown().size(), 1u);
  EXPECT_EQ(TDialogScript::Shown()[0].Kind, "MessageDlg");
  EXPECT_EQ(TDialogScript::Shown()[0].Icon, "error");

  // A fault the page's handler found (MayLeavePage cleared) counts as the
  // first: the check is silent and the page stays.
  TDialogScript::Clear();
  // Neither button is checked, so the question is unanswered in each of the next three blocks.
  // What differs is whether the check runs.
  auto* yes = new TRadioButton(page);
  auto* no = new TRadioButton(page);
  MayLeavePage = false;
  {
    TLeaveCheck check = ftb::ClaimCheck();
    ftb::RequireYesNo(check, yes, no, "Answer the question");
  }
  EXPECT_FALSE(MayLeavePage);
  EXPECT_TRUE(DialogTexts().empty());

  // Going back the check is silent unless it runs then too.
  MayLeavePage = true;
  frame->GoingBack = true;
  {
    TLeaveCheck check = ftb::ClaimCheck();
    ftb::RequireYesNo(check, yes, no, "Answer the question");
  }
  EXPECT_TRUE(MayLeavePage);
  EXPECT_TRUE(DialogTexts().empty());
  {
    // The argument makes the check run when going back as well, so the same open question now
    // speaks and holds the page.
    TLeaveCheck check = ftb::ClaimCheck(true);
    ftb::RequireYesNo(check, yes, no, "Answer the question");
  }
  // Reset at once, since the last block has to test a check in the forward direction.
  frame->GoingBack = false;
  EXPECT_FALSE(MayLeavePage);
  EXPECT_EQ(DialogTexts(), std::vector<std::string>{"Answer the question"});

  TDialogScript::Clear();
  MayLeavePage = true;
  // Checking No is enough to answer the question. With the edit filled in too, both checks pass
  // and MayLeavePage keeps the value it was given.
  no->SetChecked(true);
  first->SetText("Ann");
  {
    TLeaveCheck check = ftb::ClaimCheck();
    ftb::RequireYesNo(check, yes, no, "Answer the question");
    ftb::RequireEdit(check, first, "First is required");
  }
  EXPECT_TRUE(MayLeavePage);
  EXPECT_TRUE(DialogTexts().empty());
}

TEST_F(FtbTest, DependantIncomeRouting) {
  struct Row {
    std::string name;
    std::vector<TFieldValue> dependant;  // none: index -1
    int step;
    bool result;
    int marker;
  };
  // Ages are taken over the year from 01/07/2000. Born on 15/08/1985, the dependant is 14 at the
  // start and turns 15 during the year; field 734 then decides between steps 29 and 31. Born on
  // 01/07/1975, the dependant is 25 on the first day exactly, which gives step 30 and sets the
  // marker. Without a date of birth or without a row, the route is step 35.
  const Row cases[] = {
      {"aged 14 to 15, not studying", {Text(710, "Kim"), Text(713, "15/08/1985")}, 29, true, -1},
      {"aged 14 to 15, studying", {Text(710, "Kim"), Text(713, "15/08/1985"), Checked(734)}, 31, true, -1},
      {"aged 25 at the start", {Text(710, "Kim"), Text(713, "01/07/1975")}, 30, false, 1},
      {"no date of birth", {Text(710, "Kim")}, 35, false, -1},
      {"no dependant", {}, 35, false, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, the dependant row or the step 30 marker of one case would carry over into the
    // next.
    ClearFieldStore();
    int index = -1;
    if (!c.dependant.empty()) {
      PutRow(ftb::kDependantKind, 0, c.dependant);
      index = 0;
    }
    // A step that none of the cases expects, so a route that failed to set CurStep would show.
    CurStep = 1;
    EXPECT_EQ(ftb::RouteDependantIncome(index), c.result);
    EXPECT_EQ(CurStep, c.step);
    EXPECT_EQ(ftb::Step30Marker(), c.marker);
    if (c.marker == 1) {
      // The marker is kept in the claim itself, as text in field 1292; -1 above stands for the
      // empty field.
      EXPECT_EQ(GetFieldStr(1292), "1");
    }
  }
  EXPECT_FALSE(ftb::NeedsIncomeDetails(4, false));
  EXPECT_TRUE(ftb::NeedsIncomeDetails(25, true));
  EXPECT_FALSE(ftb::NeedsIncomeDetails(26, false));
}

TEST_F(FtbTest, TableAccess) {
  // The first row has one field of each sort: text, number, check and list. The first and third
  // rows share a name, for the searches below.
  PutRow(ftb::kSpouseKind, 0, {Text(710, "Ann Lee"), Number(717, 1234.5), Checked(1109), List(728, {"a", "b"})});
  PutRow(ftb::kSpouseKind, 1, {Text(710, "Bob"), Text(712, "A long family name")});
  PutRow(ftb::kSpouseKind, 2, {Text(710, "Ann Lee")});
  // A later record of the same field wins.
  AddTextRecord(ftb::kSpouseKind, 2, 712, "Second");

  EXPECT_EQ(ftb::GetWorksheetField(ftb::kSpouseKind, 0, 710).AsText(), "Ann Lee");
  EXPECT_EQ(ftb::GetWorksheetField(ftb::kSpouseKind, 0, 717).Kind(), ftb::Variant::kReal);
  EXPECT_DOUBLE_EQ(static_cast<double>(ftb::GetWorksheetField(ftb::kSpouseKind, 0, 717).AsNumber()), 1234.5);
  EXPECT_EQ(ftb::GetWorksheetField(ftb::kSpouseKind, 0, 1109).Kind(), ftb::Variant::kBoolean);
  EXPECT_EQ(ftb::GetWorksheetField(ftb::kSpouseKind, 1, 712).AsText(), "Second");
  // A failed lookup gives a null value and no error, whichever part is missing: field, row or set.
  // A list cell reads as null too and needs GetWorksheetList.
  EXPECT_TRUE(ftb::GetWorksheetField(ftb::kSpouseKind, 0, 712).IsNull());  // no such field
  EXPECT_TRUE(ftb::GetWorksheetField(ftb::kSpouseKind, 5, 710).IsNull());  // no such row
  EXPECT_TRUE(ftb::GetWorksheetField(ftb::kSpouseKind, -1, 710).IsNull());
  EXPECT_TRUE(ftb::GetWorksheetField(ftb::kDependantKind, 0, 710).IsNull());  // no such set
  EXPECT_TRUE(ftb::GetWorksheetField(ftb::kSpouseKind, 0, 728).IsNull());     // a list cell

  // The caller owns the list that is returned, hence the unique_ptr.
  std::unique_ptr<TStringList> names(ftb::ListWorksheetField(ftb::kSpouseKind, 710));
  EXPECT_EQ(Items(names.get()), (std::vector<std::string>{"Ann Lee", "Bob", "Ann Lee"}));
  // Rows without the field are left out, so one item comes back for three rows. A position in this
  // list is therefore not a row number.
  std::unique_ptr<TStringList> amounts(ftb::ListWorksheetField(ftb::kSpouseKind, 717));
  EXPECT_EQ(Items(amounts.get()), std::vector<std::string>{"1234.5"});
  std::unique_ptr<TStringList> checks(ftb::ListWorksheetField(ftb::kSpouseKind, 1109));
  EXPECT_EQ(Items(checks.get()), std::vector<std::string>{"True"});
  std::unique_ptr<TStringList> none(ftb::ListWorksheetField(ftb::kDependantKind, 710));
  // A set that does not exist gives an empty list and not a null pointer.
  EXPECT_EQ(none->Count(), 0);

  // Names need not be unique, so there is a search from each end: rows 0 and 2 match. The
  // comparison respects capitals, and -1 means not found.
  EXPECT_EQ(ftb::FindSpouseByName("Ann Lee"), 0);
  EXPECT_EQ(ftb::FindLastSpouseByName("Ann Lee"), 2);
  EXPECT_EQ(ftb::FindSpouseByName("ann lee"), -1);
  TStringList spouses;
  ftb::SpouseList(&spouses);
  // The row number is put before each name, which keeps the two equal names apart.
  EXPECT_EQ(Items(&spouses), (std::vector<std::string>{"0=Ann Lee", "1=Bob", "2=Ann Lee"}));

  // Starts as null, and the first call supplies a list that the later calls fill again. The test
  // owns it and deletes it at the end.
  TStringList* list = nullptr;
  ftb::GetWorksheetList(ftb::kSpouseKind, 0, 728, list);
  EXPECT_EQ(Items(list), (std::vector<std::string>{"a", "b"}));
  // The list is a copy of the cell, so the added item reaches the claim through PutWorksheetList.
  list->Add("c");
  ftb::PutWorksheetList(ftb::kSpouseKind, 0, 728, list);
  ftb::PutWorksheetList(ftb::kSpouseKind, 1, 728, list);  // no list cell there: nothing
  // Reading a row without a list cell empties the list that is passed in, so the items of the row
  // read before do not remain.
  ftb::GetWorksheetList(ftb::kSpouseKind, 1, 728, list);
  EXPECT_EQ(list->Count(), 0);
  ftb::GetWorksheetList(ftb::kSpouseKind, 0, 728, list);
  EXPECT_EQ(Items(list), (std::vector<std::string>{"a", "b", "c"}));
  delete list;

  TStringList payers;
  // Capitals and small letters are mixed because a sort by character code would put "Bob" and
  // "Dan" before "alice".
  for (const char* name : {"carl", "Bob", "alice", "Dan"}) payers.Add(name);
  ftb::SortListCaseless(&payers);
  EXPECT_EQ(Items(&payers), (std::vector<std::string>{"alice", "Bob", "carl", "Dan"}));
}

TEST_F(FtbTest, AgesAndDates) {
  const int birth = Day("15/08/1985");
  // The birthday itself counts: 15/08/2000 gives 15 and the day before gives 14. A birth after the
  // date asked about gives -1, not 0.
  EXPECT_EQ(ftb::AgeAt(Day("15/08/2000"), birth), 15);
  EXPECT_EQ(ftb::AgeAt(Day("14/08/2000"), birth), 14);
  EXPECT_EQ(ftb::AgeAt(Day("01/07/2000"), Day("10/03/2001")), -1);
  EXPECT_EQ(Day("01/07/2000"), ftb::kYearStart);
  EXPECT_EQ(Day("30/06/2001"), ftb::kYearEnd);
  // Day and month may have one digit. The list below shows the limits: a three-digit day, a
  // two-digit year, other separators, trailing characters and dates that do not exist are refused.
  EXPECT_EQ(Day("1/1/1900"), ftb::kNoDateYet);
  EXPECT_EQ(Day("01/01/3000"), ftb::kNever);
  EXPECT_EQ(ftb::DayText(ftb::kYearStart), "01/07/2000");
  int day = 0;
  for (const char* bad : {"", "  /  /    ", "31/02/2001", "01/07/00", "1/7/2000x", "01-07-2000", "001/07/2000"})
    EXPECT_FALSE(ftb::ClaimDay(bad, day)) << bad;
  PutRow(ftb::kDependantKind, 0, {Text(710, "Kim"), Text(713, "15/08/1985")});
  // The age is taken on 01/07/2000, six weeks before the fifteenth birthday.
  EXPECT_EQ(ftb::DependantAgeAtStart(0), 14);
}

TEST_F(FtbTest, NavigationFields) {
  // An empty field reads as -1, which cannot be mistaken for row 0.
  EXPECT_EQ(ftb::CurrentSpouse(), -1);
  ftb::SetCurrentSpouse(2);
  ftb::SetCurrentDependant(0);
  // The position is stored in the claim as text, so it can also be read or seeded through the
  // plain field functions.
  EXPECT_EQ(GetFieldStr(1279), "2");
  EXPECT_EQ(ftb::CurrentSpouse(), 2);
  EXPECT_EQ(ftb::CurrentDependant(), 0);
  // A field that holds no whole number reads as empty.
  SetFieldStr(1280, "two", false);
  EXPECT_EQ(ftb::CurrentDependant(), -1);
  ftb::SetFtbNoBackStep(26);
  EXPECT_EQ(ftb::FtbNoBackStep(), 26);
  ftb::SetErrorListPick(true);
  EXPECT_TRUE(FieldChecked(1277));
  ftb::SetErrorListPick(false);
  EXPECT_FALSE(FieldChecked(1277));
}

TEST_F(FtbTest, ClearingGroupsOfFields) {
  const int fields[] = {1246, 1247, 1264};
  // All three fields are empty, so there is nothing to lose: the result is true and no question is
  // asked.
  EXPECT_TRUE(ftb::ClearFieldsAfterConfirm(fields, "Delete XXX", "payers", true, "All xxx go"));
  EXPECT_TRUE(TDialogScript::Shown().empty());

  SetFieldVal(1247, 100, false);
  // The answer is queued before the call that opens the box. No returns false and leaves the
  // fields as they are; a caller has to take false as a reason to stop.
  TDialogScript::Answer(IDNO);
  EXPECT_FALSE(ftb::ClearFieldsAfterConfirm(fields, "Delete XXX", "payers", true, "All xXx go"));
  ASSERT_EQ(TDialogScript::Shown().size(), 1u);
  const TDialogRecord box = TDialogScript::Shown()[0];
  EXPECT_EQ(box.Kind, "MessageBox");
  EXPECT_EQ(box.Caption, "Delete payers");
  // The placeholder is found whatever its capitals: "xXx" in the text and "XXX" in the caption
  // both become "payers".
  EXPECT_EQ(box.Text, "All payers go");
  EXPECT_EQ(box.Icon, "warning");
  // No is the default, so pressing Enter at the box deletes nothing.
  EXPECT_EQ(box.DefaultButton, "No");
  EXPECT_FALSE(FieldEmpty(1247));

  TDialogScript::Answer(IDYES);
  EXPECT_TRUE(ftb::ClearFieldsAfterConfirm(fields, "Delete XXX", "", false, "All XXX go"));
  // With an empty replacement and the flag off, the caption keeps its placeholder.
  EXPECT_EQ(TDialogScript::Shown().back().Caption, "Delete XXX");
  EXPECT_TRUE(FieldEmpty(1247));

  TDialogScript::Answer(IDYES);
  EXPECT_TRUE(AskYesNoBox("Go on?", "Question", TQuestionBox::kQuestion));
  EXPECT_EQ(TDialogScript::Shown().back().Caption, "Question");
  EXPECT_EQ(TDialogScript::Shown().back().Icon, "question");
}

TEST_F(FtbTest, CaptionSubstitution) {
  PutRow(ftb::kSpouseKind, 0, {Text(710, "Ann")});
  PutRow(ftb::kDependantKind, 0, {Text(710, "Kim")});
  ftb::SetCurrentSpouse(0);
  ftb::SetCurrentDependant(0);
  // The same template serves both persons. A spouse's name takes "has" and "was", and the claimant
  // becomes "You" with "have" and "were".
  EXPECT_EQ(ftb::SpouseNameText("SName HaveHas wasWERE"), "Ann has was");
  EXPECT_EQ(ftb::ClaimantText("SName HaveHas wasWERE"), "You have were");
  // The first DName is replaced and the second is left, so a caption that needs the name twice
  // does not get it from one call.
  EXPECT_EQ(ftb::DependantNameText("Has DName left? DName"), "Has Kim left? DName");

  TForm* page = CreateNew<TForm>(Application);
  auto* label = new TLabel(page);
  label->SetCaption("Did SName work?");
  ftb::SubstituteSpouseName(label);
  EXPECT_EQ(label->Caption(), "Did Ann work?");
  auto* text = new TTextLbl(page);
  text->SetText(std::string("Was DName\nstudying?"));
  ftb::SubstituteDependantName(text);
  // The text has two lines, and the name is looked for in the first of them.
  EXPECT_EQ(text->Text()->Strings(0), "Was Kim");

  // No current spouse: the name is an empty text.
  ftb::SetCurrentSpouse(-1);
  EXPECT_EQ(ftb::SpouseNameText("SName left"), " left");
}

TEST_F(FtbTest, PayerNames) {
  EXPECT_FALSE(ftb::PayerNamesEntered());
  // A list that exists but holds nothing except blanks does not count as entered; one real name
  // among blanks is enough.
  Put(List(1264, {" ", ""}));
  EXPECT_FALSE(ftb::PayerNamesEntered());
  Put(List(1264, {" ", "Bob"}));
  EXPECT_TRUE(ftb::PayerNamesEntered());
}

}  // namespace ftb_test::tables_test
