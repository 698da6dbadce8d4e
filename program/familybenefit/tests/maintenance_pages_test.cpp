// The maintenance pages of the claim: the payer list, the question whether
// nobody received maintenance, the dependants' maintenance questions and
// tables, and where each answer leads.
#include <memory>

#include "platform/vcl/comctrls.h"
#include "platform/vcl/testing/vcl_testing.h"
#include "program/familybenefit/tables.h"
#include "program/familybenefit/tests/ftb_fixture.h"

namespace ftb_test::maintenance_pages_test {

namespace {

// Drives the maintenance pages step by step and checks which page an answer leads to, what is
// stored and which dialogs appear. Simple routes run as TPageCase rows; tests that need table rows
// call Begin to write the claim and Play to show a page and take steps, then read the dependant's
// lists and field 1106 back. The current dependant is state shared by the tests and the pages, so
// several tests set it between Begin and Play. Expected dialogs are compared in order and with
// their full text, so the wording below must match to the character.
const TDialogSeen kProtected = Error(
    "You cannot delete or edit records already in this table.\r\rIf you have added a payer incorrectly, and you do "
    "not enter their name in later screens Morvane will ignore the incorrect payer.");
// Expected for a blank action table; a row with other cells filled but no entitlement date gets
// the Required message instead.
const TDialogSeen kNoEntitlementDate = Error(
    "You must enter the date on which you or your spouse were first entitled to claim or apply for maintenance for "
    "this dependant.\r\rIf you or your spouse were not entitled to receive or apply for maintenance for this "
    "dependant you should click \"Prev\" and answer \"No\" to the question on the previous screen.");
// This is a question, so a test must queue Yes or No before the step that raises it.
const TDialogSeen kBaseRate{
    "MessageDlg", "Warning",
    "Are you sure you wish to continue?\r\n\r\nAs you have not entered a date on which maintenance action was taken "
    "or a maintenance exemption condition you will only be entitled to Part A base rate for this dependant.\r\n\r\nIf "
    "you select \"Yes\" you will not be required to provide further maintenance income information for this "
    "dependant."};
// The title goes in unchanged, so callers must give its \r line break and, for the capital item's
// end date, the trailing space too.
TDialogSeen Required(const std::string& title) {
  return Error("At least one instance of required field \"" + title +
               "\" is blank. Please fill in this field before moving on.");
}
const TDialogSeen kDateOrder = Error(
    "You have at least one instance where dates on a table in this screen are in an incorrect order (i.e. from or "
    "start date is later than to or end date) please edit the table to correct this error before moving on.");
TDialogSeen Deleting(const std::string& name) {
  return {"MessageBox", "Deleting maintenance information for " + name,
          "Maintenance information has been entered for " + name +
              " are you sure you want to continue with this deletion?"};
}
TDialogSeen DeletingCapitalised(const std::string& name) {
  return {"MessageBox", "Deleting capitalised maintenance information for " + name,
          "Capitalised maintenance information has been entered for " + name +
              " are you sure you want to continue with this deletion?"};
}

// A dependant for whom maintenance information is required, with more fields.
std::vector<TFieldValue> Child(const std::string& name, std::vector<TFieldValue> more = {}) {
  // Field 1106 is left out, so the dependant starts unanswered; tests that need an answer pass
  // Text(1106, "1").
  std::vector<TFieldValue> row = {Text(710, name), Text(713, "01/01/1995"), Number(727, 100), Number(728, 1),
                                  Number(730, 1),  Number(731, 1),          Number(715, 2),   Number(1104, 1)};
  // Added values win over the base ones, since Put clears a field before writing it again.
  row.insert(row.end(), more.begin(), more.end());
  return row;
}

// Step 57: its completion page finds these claims incomplete (they hold
// only what the maintenance pages need) and hops to the error list.
constexpr int kClaimEnd = 7558;

// The cells are the person, the date entitled to apply, the date action was taken and the
// exemption condition, here none.
const std::vector<std::string> kActionRow = {"You", "01/08/2000", "01/09/2000", ""};
const std::vector<std::string> kCapitalRow = {"You", "Bob", "01/07/2000", "30/06/2001", "5000", "50"};

std::string RowText(int index, int field) { return ftb::GetWorksheetField(ftb::kDependantKind, index, field).AsText(); }
// GetWorksheetList hands over a list that the caller must free, so it is owned before its texts
// are copied. A null list gives an empty result, so a missing list and an emptied one look the
// same here.
std::vector<std::string> RowList(int index, int field) {
  TStringList* list = nullptr;
  ftb::GetWorksheetList(ftb::kDependantKind, index, field, list);
  std::unique_ptr<TStringList> owned(list);
  return Items(list);
}

class FtbMaintenance : public FtbTest {
 protected:
  // Looked up on each call because CurPage changes with navigation. The result is null when the
  // page has no XGrid1 or it is of another type.
  TXGrid* PageGrid() { return dynamic_cast<TXGrid*>(CurPage->FindComponent("XGrid1")); }
  // A new return holding the fields and the rows of the spouse and
  // dependant tables; nothing shown yet.
  void Begin(const std::vector<TFieldValue>& fields, const std::vector<std::vector<TFieldValue>>& dependants,
             const std::vector<std::vector<TFieldValue>>& spouses = {}) {
    Run({.Name = "start", .Start = ShowIndex(7501), .Path = {7501}});
    Put(fields);
    for (std::size_t i = 0; i < dependants.size(); ++i) PutRow(ftb::kDependantKind, static_cast<int>(i), dependants[i]);
    for (std::size_t i = 0; i < spouses.size(); ++i) PutRow(ftb::kSpouseKind, static_cast<int>(i), spouses[i]);
    // Drops whatever the set-up may have shown, so that Play compares only the dialogs of its own
    // steps.
    TDialogScript::Clear();
  }
  // Shows the page and takes the steps: the page shown at the end and
  // every dialog on the way.
  void Play(const std::string& name, int index, const std::vector<TPageStep>& steps, int shown,
            const std::vector<TDialogSeen>& messages = {}) {
    // A failed ASSERT leaves only Play, not the calling test, whose later checks still run; the
    // trace name tells which play failed.
    SCOPED_TRACE(name);
    ASSERT_EQ(Do(ShowIndex(index)), "");
    for (const TPageStep& step : steps) ASSERT_EQ(Do(step), "") << step.Describe();
    EXPECT_EQ(Shown(), shown);
    EXPECT_EQ(Dialogs(), messages);
  }
};

TEST_F(FtbMaintenance, PayerListAndNoPayers) {
  // Grid row 0 holds the titles, so Bob alone sits in row 1, and below Eve and Bob the first empty
  // row is 3. The name typed there is stored and sorted: Eve, Bob, Al becomes Al, Bob, Eve.
  const std::vector<TPageCase> rows = {
      {.Name = "an empty list asks whether nobody paid",
       .Start = ShowIndex(7538),
       .Steps = {Next()},
       .Path = {7538, 7539}},
      {.Name = "39 No returns to the list",
       .Seeds = {Checked(1265)},
       .Start = ShowIndex(7539),
       .Steps = {No()},
       .Path = {7539, 7538},
       .Fields = {Checked(1265, false)}},
      {.Name = "a listed name cannot be typed over",
       .Seeds = {List(1264, {"Bob"})},
       .Start = ShowIndex(7538),
       .Steps = {TypeCell("XGrid1", 0, 1, "x")},
       .Path = {7538},
       .Fields = {List(1264, {"Bob"})},
       .Messages = {kProtected}},
      {.Name = "an empty row takes a name; Next sorts",
       .Seeds = {List(1264, {"Eve", "Bob"})},
       .Start = ShowIndex(7538),
       .Steps = {TypeCell("XGrid1", 0, 3, "Al"), Next()},
       .Path = {7538, 7541},
       .Fields = {List(1264, {"Al", "Bob", "Eve"})}},
  };
  for (const auto& row : rows) Run(row);
}

// The protected name column refuses typing, not the frame's accelerators:
// Alt+N in a listed name is the frame's Next.
TEST_F(FtbMaintenance, AltNInAListedNameGoesOn) {
  Run({.Name = "a listed payer", .Seeds = {List(1264, {"Bob"})}, .Start = ShowIndex(7538), .Path = {7538}});
  ASSERT_EQ(Do(TypeCell("XGrid1", 0, 1, "")), "");
  vcltest::Press('N', TShiftState{ssAlt});
  // The key is pressed outside Do, so the test itself lets waiting messages run before it looks at
  // the page.
  Application->ProcessMessages();
  EXPECT_EQ(Shown(), 7541);
  // No kProtected box means the key was not taken as typing into the cell.
  EXPECT_EQ(Dialogs(), std::vector<TDialogSeen>{});
}

// Saying that nobody paid still leads to 7550 when a dependant needs maintenance information;
// without one, the same answer leads to 7549.
TEST_F(FtbMaintenance, NoPayersWithMaintenanceDependants) {
  Begin({}, {Child("Kim")});
  Play("39 Yes", 7539, {Yes()}, 7550);
  EXPECT_TRUE(FieldChecked(1265));
}

TEST_F(FtbMaintenance, NoPayersWithoutMaintenanceDependants) {
  Run({.Name = "39 Yes", .Start = ShowIndex(7539), .Steps = {Yes()}, .Path = {7539, 7549}, .Fields = {Checked(1265)}});
}

TEST_F(FtbMaintenance, NameLinesAreBoldAndRed) {
  Begin({}, {Child("Kim")}, {{Text(710, "Ann")}});
  Play("shown", 7538, {}, 7538);
  auto* box = dynamic_cast<TCustomRichEdit*>(CurPage->FindComponent("RichEdit1"));
  ASSERT_NE(box, nullptr);
  const std::string text = box->Text();
  EXPECT_EQ(text.find("AllNames"), std::string::npos);
  for (const std::string name : {"you", "Ann", "Kim"}) {
    SCOPED_TRACE(name);
    // The space after \x95 ends the hex escape; a letter from a to f directly behind it would be
    // read as part of the code.
    const std::string line = std::string("  \x95   ") + name;
    const std::size_t at = text.find(line);
    ASSERT_NE(at, std::string::npos) << text;
    // The bullet and the spaces are checked too, so the formatting must cover the whole line and
    // not just the name.
    for (std::size_t i = at; i < at + line.size(); ++i) {
      const TCharFormat format = box->CharFormat(static_cast<int>(i));
      EXPECT_EQ(format.Color, clRed);
      EXPECT_TRUE(format.Style.Contains(fsBold));
    }
  }
  // The start of the text lies outside the name lines and shows that the red is not spread over
  // the whole box.
  EXPECT_NE(box->CharFormat(0).Color, clRed);
  const std::size_t program = text.find("Morvane");
  ASSERT_NE(program, std::string::npos);
  EXPECT_TRUE(box->CharFormat(static_cast<int>(program)).Style.Contains(fsItalic));
}

TEST_F(FtbMaintenance, NotRequiredPages) {
  for (const auto& [from, to] : {std::pair{7537, kClaimEnd}, std::pair{7549, kClaimEnd}, std::pair{7540, 7548}}) {
    Run({.Name = std::to_string(from) + " Next", .Start = ShowIndex(from), .Steps = {Next()}, .Path = {from, to}});
  }
  Run({.Name = "caption", .Start = ShowIndex(7537), .Path = {7537}});
  EXPECT_EQ(frame->TitleLabel->Caption(), "Maintenance Information not Required");
}

// No on page 7550 asks about Kim and Lee in row order, as both have action records, and empties a
// list only where the reply is Yes. The last reply decides the page: No then Yes goes to the end
// of the claim, Yes then No goes to 7551.
TEST_F(FtbMaintenance, Step50) {
  const std::vector<std::vector<TFieldValue>> rows = {Child("Kim", {List(745, kActionRow)}),
                                                      Child("Lee", {List(745, kActionRow)})};
  Begin({}, rows);
  Play("declined for the first, accepted for the second", 7550, {Answer(mrNo), Answer(mrYes), No()}, kClaimEnd,
       {Deleting("Kim"), Deleting("Lee")});
  EXPECT_EQ(RowText(0, 1106), "1");
  EXPECT_EQ(RowText(1, 1106), "1");
  EXPECT_EQ(RowList(0, 745), kActionRow);
  EXPECT_TRUE(RowList(1, 745).empty());

  Begin({}, rows);
  Play("declined for the last", 7550, {Answer(mrYes), Answer(mrNo), No()}, 7551, {Deleting("Kim"), Deleting("Lee")});
  EXPECT_EQ(ftb::CurrentDependant(), 0);

  Begin({}, rows);
  // Starts at the second dependant so that the move back to index 0 can be seen.
  ftb::SetCurrentDependant(1);
  Play("Yes", 7550, {Yes()}, 7551);
  EXPECT_EQ(ftb::CurrentDependant(), 0);
}

// The chooser panel stays hidden while 1106 is unanswered and appears once both rows hold it. It
// then follows the current dependant, and picking a name changes that dependant, the label and the
// loaded fields together.
TEST_F(FtbMaintenance, Step51Chooser) {
  Begin({}, {Child("Kim"), Child("Lee")});
  Play("one unanswered", 7551, {}, 7551);
  EXPECT_FALSE(frame->PanelFreeFormSelect->Visible());
  EXPECT_EQ(ftb::CurrentDependant(), 0);

  Begin({}, {Child("Kim", {Text(1106, "1")}), Child("Lee", {Text(1106, "1")})});
  ftb::SetCurrentDependant(1);
  Play("all answered", 7551, {}, 7551);
  ASSERT_TRUE(frame->PanelFreeFormSelect->Visible());
  EXPECT_EQ(Items(frame->ListBoxFFS->Items()), (std::vector<std::string>{"Kim", "Lee", "** Create new worksheet **"}));
  EXPECT_EQ(frame->ListBoxFFS->ItemIndex(), 1);
  auto* label = dynamic_cast<TLabel*>(CurPage->FindComponent("Label1"));
  EXPECT_EQ(label->Caption(), "Receipt or entitlement to maintenance for\r\nLee");

  TDialogScript::Clear();
  // Entry 2 is the one for a new worksheet, behind the two dependants at 0 and 1. It is refused
  // with a box, and the selection goes back to Lee at 1.
  frame->ListBoxFFS->SetItemIndex(2);
  frame->ListBoxFFSClick(frame->ListBoxFFS);
  EXPECT_EQ(frame->ListBoxFFS->ItemIndex(), 1);
  EXPECT_EQ(ftb::CurrentDependant(), 1);
  frame->ListBoxFFS->SetItemIndex(0);
  frame->ListBoxFFSClick(frame->ListBoxFFS);
  EXPECT_EQ(ftb::CurrentDependant(), 0);
  EXPECT_EQ(label->Caption(), "Receipt or entitlement to maintenance for\r\nKim");
  EXPECT_EQ(GetFieldText(710), "Kim");
  frame->BitBtn2Click(frame->BitBtn2);
  EXPECT_EQ(DialogTexts(), (std::vector<std::string>{
                               "Worksheets cannot be added from this screen. Edit existing worksheets only.",
                               "You can not delete maintenance worksheets from this panel, to delete a worksheet "
                               "select \"No\" for \"Received or Entitled to Maintenance\""}));
  ASSERT_EQ(Do(No()), "");
  EXPECT_EQ(Shown(), 7556);
  EXPECT_FALSE(frame->PanelFreeFormSelect->Visible());
}

// Next on page 7552 stores "1" in 1106 where it leads to 7556 or to the end of the claim. When the
// page stays, or goes on to 7553 because an exempt dependant's claim lists a payer, 1106 stays
// empty.
TEST_F(FtbMaintenance, Step52ActionTest) {
  struct TCase {
    const char* name;
    std::vector<std::string> table;
    std::vector<TFieldValue> seeds;
    std::vector<TPageStep> answers;
    int shown;
    std::vector<TDialogSeen> messages;
    const char* answered;  // 1106 afterwards
  };
  const std::vector<TCase> cases = {
      {"a blank table", {}, {}, {}, 7552, {kNoEntitlementDate}, ""},
      {"only the entitlement date, base rate accepted",
       {"You", "01/08/2000", "", ""},
       {},
       {Answer(mrYes)},
       7556,
       {kBaseRate},
       "1"},
      {"only the entitlement date, base rate declined",
       {"You", "01/08/2000", "", ""},
       {},
       {Answer(mrNo)},
       7552,
       {kBaseRate},
       ""},
      {"an exemption without payers",
       {"You", "01/08/2000", "", "Harmful disruptive effect"},
       {},
       {},
       kClaimEnd,
       {},
       "1"},
      {"an exemption with payers",
       {"You", "01/08/2000", "", "Harmful disruptive effect"},
       {List(1264, {"Bob"})},
       {},
       7553,
       {},
       ""},
      {"no entitlement date",
       {"You", "", "01/09/2000", ""},
       {},
       {},
       7552,
       {Required("Date Entitled to Apply\rfor Maintenance")},
       ""},
  };
  for (const auto& c : cases) {
    Begin(c.seeds, {Child("Kim", {List(745, c.table)})});
    // The replies are queued ahead of Next, which raises the question they answer.
    std::vector<TPageStep> steps = c.answers;
    steps.push_back(Next());
    Play(c.name, 7552, steps, c.shown, c.messages);
    EXPECT_EQ(RowText(0, 1106), c.answered) << c.name;
  }
}

// No on page 7553 deletes the capital items only after a Yes: declined, they stay and 7554
// follows; confirmed, the list is emptied and 7555 follows. A missing end date holds page 7554 and
// reversed dates hold 7555, where 1106 becomes "1" only once Next succeeds.
TEST_F(FtbMaintenance, CapitalisedAndNonCapitalisedTables) {
  Begin({}, {Child("Kim", {List(743, kCapitalRow)})});
  ftb::SetCurrentDependant(0);
  Play("53 No, deletion declined", 7553, {Answer(mrNo), No()}, 7554, {DeletingCapitalised("Kim")});
  EXPECT_EQ(RowList(0, 743), kCapitalRow);
  Begin({}, {Child("Kim", {List(743, kCapitalRow)})});
  ftb::SetCurrentDependant(0);
  Play("53 No, deletion confirmed", 7553, {Answer(mrYes), No()}, 7555, {DeletingCapitalised("Kim")});
  EXPECT_TRUE(RowList(0, 743).empty());

  Begin({}, {Child("Kim", {List(743, {"You", "Bob", "01/07/2000", "", "5000", "50"})})});
  ftb::SetCurrentDependant(0);
  Play("54 without an end date", 7554, {Next()}, 7554, {Required("End Date of Period Covered\rby this Capital Item ")});
  Begin({}, {Child("Kim", {List(744, {"You", "Bob", "30/06/2001", "01/07/2000", "500"})})});
  ftb::SetCurrentDependant(0);
  Play("55 reversed dates", 7555, {Next()}, 7555, {kDateOrder});
  EXPECT_EQ(RowText(0, 1106), "");
  Begin({}, {Child("Kim", {List(744, {"You", "Bob", "01/07/2000", "30/06/2001", "500"})})});
  ftb::SetCurrentDependant(0);
  Play("55 Next", 7555, {Next()}, 7556);
  EXPECT_EQ(RowText(0, 1106), "1");
}

TEST_F(FtbMaintenance, AddPayer) {
  for (const int index : {7554, 7555}) {
    Begin({List(1264, {"Bob", "Eve"})}, {Child("Kim")});
    ftb::SetCurrentDependant(0);
    Play(std::to_string(index), index, {AnswerText("dan"), Click("ButtonAddPayer")}, index,
         {{"InputQuery", "Add Maintenance Payer", "Enter the name of the new payer below:"}});
    // Sorting ignores case: by character code "dan" would come after "Eve", as d is 100 and E is
    // 69.
    EXPECT_EQ(FieldItems(1264), (std::vector<std::string>{"Bob", "dan", "Eve"}));
    TXGrid* grid = PageGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->Col(), 0);
    TStringList picks;
    // Calls the grid's handler directly to fill the choices for column 1, the payer; the added
    // name must be on offer at once.
    grid->OnPicklistDropdown(grid, 1, 1, picks);
    EXPECT_EQ(Items(&picks), (std::vector<std::string>{"Bob", "dan", "Eve"}));
  }
}

// Yes goes on to the end of the claim, while No returns to 7551 with the first dependant current,
// so that an answer can be changed.
TEST_F(FtbMaintenance, Step56) {
  Begin({}, {Child("Kim", {Text(1106, "1")})});
  Play("Yes", 7556, {Yes()}, kClaimEnd);
  Begin({}, {Child("Kim", {Text(1106, "1")})});
  ftb::SetCurrentDependant(0);
  Play("No", 7556, {No()}, 7551);
  EXPECT_EQ(ftb::CurrentDependant(), 0);
}

}  // namespace

}  // namespace ftb_test::maintenance_pages_test
