// The claim periods: the profile periods written to worksheet kind 26 for
// dated events, the claim record, the spouse and dependant fields of a run,
// and the run on a page of the lodgment section.
#include "program/familybenefit/tests/ftb_fixture.h"

namespace ftb_test::claimperiods_test {

namespace {

// A claimant resident all year with an entered zero of tax-free pensions.
std::vector<TFieldValue> Claimant() { return {Number(1268, 1), Number(1246, kZero)}; }

// A row of kind 26 as its texts: spouse number, from, to, agreed percentage,
// and the dependant periods.
struct TProfileRow {
  // Kept as text, so that a blank spouse number or percentage stays distinct from a zero.
  std::string SpouseNo, From, To, Percentage;
  // Groups of five: dependant number, from, to, status codes, care percentage.
  std::vector<std::string> Dependants;
  bool operator==(const TProfileRow&) const = default;
};

// GoogleTest finds this by argument lookup and uses it in failure messages, so it must stay in the
// namespace of TProfileRow. The bar after each item makes empty items visible.
void PrintTo(const TProfileRow& r, std::ostream* os) {
  *os << "{" << r.SpouseNo << ", " << r.From << ", " << r.To << ", " << r.Percentage << ", [";
  for (const auto& d : r.Dependants) *os << d << "|";
  *os << "]}";
}

// Reads back what a run wrote, in row order, so a comparison also checks the order and the number
// of rows. The index starts at 0 here.
std::vector<TProfileRow> ProfileRows() {
  std::vector<TProfileRow> rows;
  for (int i = 0; i < LastWorksheetNo(ftb::kProfileKind); ++i) {
    TStringList* list = nullptr;
    ftb::GetWorksheetList(ftb::kProfileKind, i, 715, list);
    rows.push_back({ftb::GetWorksheetField(ftb::kProfileKind, i, 713).AsText(),
                    ftb::GetWorksheetField(ftb::kProfileKind, i, 711).AsText(),
                    ftb::GetWorksheetField(ftb::kProfileKind, i, 712).AsText(),
                    ftb::GetWorksheetField(ftb::kProfileKind, i, 714).AsText(), Items(list)});
    // The list belongs to this loop once fetched; Items has already turned it into strings for the
    // row.
    delete list;
  }
  return rows;
}

// The cell of a field in a row, whatever its kind; nil when there is none.
const TFieldCell* RowCell(int kind, int index, int field) {
  // Searches the stored cells directly, which lets a test see the kind of a cell and not just its
  // text. Stored instances count from 1, so index 0 matches instance 1.
  const TFieldCell* found = nullptr;
  if (const TWorksheetSet* set = WorksheetSet(kind))
    for (const auto& r : *set)
      if (r->Instance == index + 1 && r->FieldId == field) found = &r->Cell;
  return found;
}

}  // namespace

// Each case is a claim and the exact profile rows expected from it. A new spouse period starts a
// new row, while a change in a dependant only splits that dependant's periods within the row.
TEST_F(FtbTest, ProfilePeriodsOfDatedEvents) {
  struct Row {
    std::string name;
    std::vector<TFieldValue> fields;
    std::vector<std::vector<TFieldValue>> spouses, dependants;
    std::vector<TProfileRow> rows;
  };
  // An event takes effect on its own date, so the period before it ends a day earlier: care
  // changing on 01/03/2001 closes the old period on 28/02/2001. A death differs, as 15/03/2001 is
  // still the last day of the period and adds B to its codes. Periods are listed by start date
  // across dependants, which is why Kim's absence from 01/06/2001 comes after Lee's whole year.
  // Care of 5 per cent gives no row at all.
  const Row cases[] = {
      {"no spouse, one dependant",
       {},
       {},
       {CompleteDependant("Kim")},
       {{"", "01/07/2000", "30/06/2001", "", {"1", "01/07/2000", "30/06/2001", "", "100"}}}},
      {"single, then a spouse at 60",
       {List(1250, {"Single", "01/07/2000", "31/12/2000", "", "Ann", "01/01/2001", "30/06/2001", "60"})},
       {CompleteSpouse("Ann")},
       {CompleteDependant("Kim")},
       {{"", "01/07/2000", "31/12/2000", "", {"1", "01/07/2000", "31/12/2000", "", "100"}},
        {"1", "01/01/2001", "30/06/2001", "60", {"1", "01/01/2001", "30/06/2001", "", "100"}}}},
      {"starts full-time education",
       {},
       {},
       {CompleteDependant("Kim", {List(732, {"01/02/2001", ftb::kStartEducation, ""})})},
       {{"",
         "01/07/2000",
         "30/06/2001",
         "",
         {"1", "01/07/2000", "31/01/2001", "", "100", "1", "01/02/2001", "30/06/2001", "S", "100"}}}},
      {"shared care changes",
       {},
       {},
       {CompleteDependant("Kim", {Number(727, 50), List(732, {"01/03/2001", ftb::kCareChange, "70"})})},
       {{"",
         "01/07/2000",
         "30/06/2001",
         "",
         {"1", "01/07/2000", "28/02/2001", "", "50", "1", "01/03/2001", "30/06/2001", "", "70"}}}},
      {"dies while studying",
       {},
       {},
       {CompleteDependant("Kim", {Checked(734), List(732, {"15/03/2001", ftb::kDeceased, ""})})},
       {{"", "01/07/2000", "30/06/2001", "", {"1", "01/07/2000", "15/03/2001", "SB", "100"}}}},
      {"absent, then a second dependant",
       {},
       {},
       {CompleteDependant("Kim", {List(732, {"01/06/2001", ftb::kStartAbsence, ""})}), CompleteDependant("Lee")},
       {{"",
         "01/07/2000",
         "30/06/2001",
         "",
         {"1", "01/07/2000", "31/05/2001", "", "100", "2", "01/07/2000", "30/06/2001", "", "100", "1", "01/06/2001",
          "30/06/2001", "A", "100"}}}},
      {"no eligible dependant", {}, {}, {CompleteDependant("Kim", {Number(727, 5)})}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one store and one dialog record, so both are emptied before each.
    ClearFieldStore();
    TDialogScript::Clear();
    Put(Claimant());
    Put(c.fields);
    for (std::size_t i = 0; i < c.spouses.size(); ++i) PutRow(ftb::kSpouseKind, static_cast<int>(i), c.spouses[i]);
    for (std::size_t i = 0; i < c.dependants.size(); ++i)
      PutRow(ftb::kDependantKind, static_cast<int>(i), c.dependants[i]);
    // The run succeeds even where no dependant is eligible; it then simply leaves no profile rows.
    EXPECT_TRUE(ftb::BuildFtbClaimPeriods());
    EXPECT_EQ(ProfileRows(), c.rows);
    EXPECT_EQ(ftb::GetWorksheetField(ftb::kProfileKind, 0, 710).AsText(), c.rows.empty() ? "" : "1");
    // The profile number is a number: the validation reads it rounded.
    if (!c.rows.empty()) {
      // GetFieldRounded reads the open row, so the row has to be loaded first and saved again
      // afterwards.
      FrameWnd->LoadWorksheetInstance(ftb::kProfileKind, 1);
      EXPECT_EQ(GetFieldRounded(710), 1);
      FrameWnd->SaveWorksheetInstance(ftb::kProfileKind, 1);
      // No row may count as open for the check below or for the next case.
      OpenWorksheetKind = 0;
    }
    EXPECT_TRUE(DialogTexts().empty());
    EXPECT_EQ(OpenWorksheetKind, 0);
  }
}

// The first argument is both input and result: it takes the new codes when the two merge and keeps
// its own when they do not. The table shows that equal codes merge, and that a day with B merges
// into the period before it if both agree on S; an A is then dropped, so SA and SB give SB. S and
// B stay apart because the study code differs, and a period already ending in B does not take a
// later S.
TEST_F(FtbTest, MergingTheDayOfDeath) {
  struct Row {
    std::string old, now;
    bool merged;
    std::string after;
  };
  for (const Row& r :
       {Row{"S", "S", true, "S"}, Row{"S", "SB", true, "SB"}, Row{"SA", "SB", true, "SB"}, Row{"", "B", true, "B"},
        Row{"A", "B", true, "B"}, Row{"", "S", false, ""}, Row{"S", "B", false, "S"}, Row{"SB", "S", false, "SB"}}) {
    // A copy, because the call may change it and the row is constant.
    std::string old = r.old;
    EXPECT_EQ(ftb::MergeCodes(old, r.now), r.merged) << r.old << " " << r.now;
    EXPECT_EQ(old, r.after) << r.old << " " << r.now;
  }
}

// Follows one claim through three runs: the first writes the claim record, the second must repeat
// it exactly, and the third has no income details to work from.
TEST_F(FtbTest, ClaimRecordAndMaintenanceOfARun) {
  Put(Claimant());
  Put({Text(11, "1 Long Street"), Text(12, "Unit 2"), Text(13, "AUSTRALIA"), Text(14, "NSW"), Text(15, "2000"),
       Text(16, "SYDNEY"), Number(1247, 250), Number(1248, 120.5L), List(1249, {"01/01/1999", "02/02/1999"})});
  Put(List(1264, {"Bob", "Carl"}));
  Put(List(1261, {"Bob", "01/07/2000", "30/06/2001", "3650", "Carl", "01/07/2000", "31/12/2000", "920"}));
  PutRow(ftb::kDependantKind, 0, CompleteDependant("Kim"));
  // Cleared after the fields are put in, so that the flag can only come from the run.
  ReturnModified = false;
  ftb::BuildFtbClaimPeriods();
  EXPECT_TRUE(ReturnModified);
  EXPECT_EQ(LastWorksheetNo(ftb::kClaimRecordKind), 1);
  // Payers appear by their position in list 1264, so Bob is 1 and Carl is 2. The periods go to 720
  // and the amounts to 719, under the same numbers.
  EXPECT_EQ(RowItems(ftb::kClaimRecordKind, 0, 720),
            (std::vector<std::string>{"1", "01/07/2000", "30/06/2001", "2", "01/07/2000", "31/12/2000"}));
  EXPECT_EQ(RowItems(ftb::kClaimRecordKind, 0, 719), (std::vector<std::string>{"1", "3650", "2", "920"}));
  const std::pair<int, std::string> copied[] = {{710, "1 Long Street"}, {711, "Unit 2"}, {712, "AUSTRALIA"},
                                                {713, "NSW"},           {714, "2000"},   {715, "SYDNEY"},
                                                {717, "250"},           {718, "120.5"}};
  for (const auto& [field, text] : copied)
    EXPECT_EQ(ftb::GetWorksheetField(ftb::kClaimRecordKind, 0, field).AsText(), text) << field;
  // The claimant's 1246 was entered as kZero, which arrives as about 0.0011. A plain 0 would fail
  // this check, so an entered zero stays distinct from an empty field.
  EXPECT_NEAR(static_cast<double>(ftb::GetWorksheetField(ftb::kClaimRecordKind, 0, 716).AsNumber()), 0.0011, 1e-6);
  EXPECT_EQ(RowItems(ftb::kClaimRecordKind, 0, 721), (std::vector<std::string>{"01/01/1999", "02/02/1999"}));

  // A second run writes the same, once.
  ftb::BuildFtbClaimPeriods();
  EXPECT_EQ(RowItems(ftb::kClaimRecordKind, 0, 719), (std::vector<std::string>{"1", "3650", "2", "920"}));
  // A run that added to the earlier rows instead of replacing them would give 2 here.
  EXPECT_EQ(LastWorksheetNo(ftb::kProfileKind), 1);

  // Without income details of the claim the record goes; the rest stays.
  ClearField(1246);
  ClearField(1247);
  ClearField(1248);
  // Care goes from 100 to 50 so that a rebuilt profile could be told from a kept one: the row
  // checked below still says 100.
  PutRow(ftb::kDependantKind, 0, CompleteDependant("Kim", {Number(727, 50)}));
  ftb::BuildFtbClaimPeriods();
  EXPECT_TRUE(FieldEmpty(771));
  EXPECT_EQ(RowItems(ftb::kProfileKind, 0, 715),
            (std::vector<std::string>{"1", "01/07/2000", "30/06/2001", "", "100"}));
  EXPECT_EQ(ftb::GetWorksheetField(ftb::kDependantKind, 0, 1107).AsText(), "1");
}

// Three spouse rows and three dependants show what a run writes back into the rows it reads. The
// period list names Bea before Ann, while the rows hold Ann first, so numbering by row and by
// period would differ.
TEST_F(FtbTest, SpouseAndDependantFieldsOfARun) {
  Put(Claimant());
  Put(List(1250, {"Bea", "01/07/2000", "31/12/2000", "", "Ann", "01/01/2001", "30/06/2001", ""}));
  Put(List(1264, {"Dan"}));
  PutRow(ftb::kSpouseKind, 0,
         CompleteSpouse("Ann", {Text(712, "Lee"), Text(1109, "N"), Text(1106, "1"),
                                List(729, {"Dan", "01/01/2001", "31/01/2001", "310"})}));
  PutRow(ftb::kSpouseKind, 1, CompleteSpouse("Bea", {Text(712, "Ray"), Checked(1109)}));
  PutRow(ftb::kSpouseKind, 2, CompleteSpouse("Cat", {Checked(1109)}));
  for (int i = 0; i < 3; ++i)
    PutRow(ftb::kDependantKind, i, CompleteDependant("Kid" + std::to_string(i), {Number(1136, 3)}));
  ftb::BuildFtbClaimPeriods();

  // Ann, whose period reaches 30/06/2001, had the text N here and now holds a boolean, so the run
  // has rewritten it. Bea's period ended on 31/12/2000 and her mark is gone. Cat has no period and
  // keeps hers.
  EXPECT_EQ(ftb::GetWorksheetField(ftb::kSpouseKind, 0, 1109).Kind(), ftb::Variant::kBoolean);
  EXPECT_TRUE(ftb::GetWorksheetField(ftb::kSpouseKind, 1, 1109).IsNull());  // unchecked: no record
  EXPECT_EQ(ftb::GetWorksheetField(ftb::kSpouseKind, 2, 1109).Kind(), ftb::Variant::kBoolean);
  for (int n = 1; n <= 3; ++n) {
    // Looks at the raw cell because the number must be stored as an integer, which its text would
    // not show.
    const TFieldCell* cell = RowCell(ftb::kSpouseKind, n - 1, 1110);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Kind, fkInteger);
    EXPECT_EQ(CellNumber(*cell), n);
  }
  // Dan is the only payer in 1264, hence number 1 in both the period list and the amount list.
  EXPECT_EQ(RowItems(ftb::kSpouseKind, 0, 1108), (std::vector<std::string>{"1", "01/01/2001", "31/01/2001"}));
  EXPECT_EQ(RowItems(ftb::kSpouseKind, 0, 1107), (std::vector<std::string>{"1", "310"}));
  EXPECT_TRUE(RowItems(ftb::kSpouseKind, 1, 1107).empty());
  for (int i = 0; i < 3; ++i) {
    // All three rows have 3 in 1136, so each gets 3 in 733; with the third row changed to 1
    // further down, the two left do not suffice and all get 1.
    EXPECT_EQ(ftb::GetWorksheetField(ftb::kDependantKind, i, 733).AsText(), "3");
    EXPECT_EQ(ftb::GetWorksheetField(ftb::kDependantKind, i, 1107).AsText(), std::to_string(i + 1));
  }
  // Two of a kind are not counted as a multiple birth.
  PutRow(ftb::kDependantKind, 2, CompleteDependant("Kid2", {Number(1136, 1)}));
  ftb::BuildFtbClaimPeriods();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ftb::GetWorksheetField(ftb::kDependantKind, i, 733).AsText(), "1");
  EXPECT_TRUE(DialogTexts().empty());
}

// Nothing here calls the run directly: showing page 7901 must set it off through the frame's
// links.
TEST_F(FtbTest, ALodgmentPageRunsTheClaimPeriods) {
  Put(Claimant());
  PutRow(ftb::kDependantKind, 0, CompleteDependant("Kim"));
  ASSERT_EQ(Do(page_test::ShowIndex(7901)), "");
  EXPECT_EQ(Shown(), 7901);
  EXPECT_EQ(
      ProfileRows(),
      (std::vector<TProfileRow>{{"", "01/07/2000", "30/06/2001", "", {"1", "01/07/2000", "30/06/2001", "", "100"}}}));
  EXPECT_EQ(LastWorksheetNo(ftb::kClaimRecordKind), 1);

  // Without the links the frame rebuilds nothing.
  FrameLinks = TFrameLinks{};
  // Empties the stored profile rows and claim record, so that any row found after page 7902 could
  // only come from a new run.
  ClearField(777);
  ClearField(771);
  ASSERT_EQ(Do(page_test::ShowIndex(7902)), "");
  EXPECT_EQ(LastWorksheetNo(ftb::kProfileKind), 0);
  EXPECT_EQ(LastWorksheetNo(ftb::kClaimRecordKind), 0);
}

}  // namespace ftb_test::claimperiods_test
