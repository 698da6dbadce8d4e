// The claim's integrity: renaming a spouse's references, the deletion
// question for a spouse named loosely, and the completeness list.
#include "program/familybenefit/tests/ftb_fixture.h"

namespace ftb_test::integrity_test {

namespace {

// Checks how the claim follows a spouse's name through its lists and how it reports gaps. The
// first test renames a spouse's references and then deletes the spouse, so its second half depends
// on what the rename left behind. The second builds a small claim for each case from shared
// answers, one spouse and the dependants made by this helper, whose extra values replace the base
// field of the same number or, when Empty, drop it.
std::vector<TFieldValue> Dependant(const std::string& birth, std::vector<TFieldValue> extra = {}) {
  std::vector<TFieldValue> row = {Text(710, "Kim"),   Text(713, birth),   Number(727, 100),   Number(728, 1),
                                  Number(730, 1),     Number(731, 1),     Number(1104, 1),    Number(715, 2),
                                  Number(718, kZero), Number(719, kZero), Number(720, kZero), Number(723, kZero),
                                  Number(724, kZero), Number(725, kZero), Text(1106, "2")};
  for (const auto& e : extra) {
    std::erase_if(row, [&](const TFieldValue& v) { return v.Field == e.Field; });
    if (e.Kind != TFieldValue::kEmpty) row.push_back(e);
  }
  return row;
}

}  // namespace

TEST_F(FtbTest, RenamingAndDeletingASpouse) {
  PutRow(ftb::kSpouseKind, 0, {Text(710, "Ann Lee")});
  // Records take four cells in this list. The second name differs from the first in case and by a
  // trailing space, which tells exact matching from loose matching below.
  Put(List(1250, {"Ann Lee", "01/07/2000", "31/12/2000", "", "ann lee ", "01/01/2001", "30/06/2001", ""}));
  Put(List(1291, {"Ann Lee", "01/07/2000", "31/07/2000", "You", "01/08/2000", "31/08/2000"}));
  PutRow(
      ftb::kDependantKind, 0,
      {Text(710, "Kim"), List(743, {"Ann Lee", "Bob", "01/07/2000", "30/06/2001", "100", "50"}),
       List(744, {"You", "Bob", "01/07/2000", "30/06/2001", "10", "Ann Lee", "Bob", "01/07/2000", "30/06/2001", "20"}),
       List(745, {"Ann Lee", "01/07/2000", "01/08/2000", ""})});
  ReturnModified = false;
  // Renaming to the same name must leave the return unmarked, so the flag is cleared after the
  // set-up writes and checked before the real rename.
  ftb::RenameSpouseReferences("Ann Lee", "Ann Lee");
  EXPECT_FALSE(ReturnModified);
  ftb::RenameSpouseReferences("Ann Lee", "Ann Smith");
  EXPECT_TRUE(ReturnModified);
  // The rename matches exactly, so "ann lee " is left as it was.
  EXPECT_EQ(FieldItems(1250), (std::vector<std::string>{"Ann Smith", "01/07/2000", "31/12/2000", "", "ann lee ",
                                                        "01/01/2001", "30/06/2001", ""}));
  EXPECT_EQ(FieldItems(1291)[0], "Ann Smith");
  EXPECT_EQ(RowItems(ftb::kDependantKind, 0, 743)[0], "Ann Smith");
  // Records are five cells long here, so the second record's name sits at index 5; the rename must
  // reach it there, not only at the start of the list.
  EXPECT_EQ(RowItems(ftb::kDependantKind, 0, 744),
            (std::vector<std::string>{"You", "Bob", "01/07/2000", "30/06/2001", "10", "Ann Smith", "Bob", "01/07/2000",
                                      "30/06/2001", "20"}));
  EXPECT_EQ(RowItems(ftb::kDependantKind, 0, 745)[0], "Ann Smith");

  // The deletion question compares the marital status names loosely: the
  // row written "ann lee " counts and goes.
  TDialogScript::Answer(mrYes);
  // The spouse's own row still says Ann Lee, as the rename changes references and not field 710.
  // So "ann lee " matches and goes while "Ann Smith" stays, and the dependant's lists, which now
  // say Ann Smith, add no line to the question.
  EXPECT_TRUE(ftb::ConfirmFtbPersonDelete(ftb::kSpouseKind, 1));
  ASSERT_EQ(TDialogScript::Shown().size(), 1u);
  EXPECT_EQ(TDialogScript::Shown()[0].Text,
            "The following information has been recorded with regard to this spouse:\r\rMarital status will be "
            "affected you will need to update the marital status screen\r\rAre you sure you wish to continue with "
            "this deletion?");
  EXPECT_EQ(FieldItems(1250), (std::vector<std::string>{"Ann Smith", "01/07/2000", "31/12/2000", ""}));
}

TEST_F(FtbTest, CompletenessList) {
  struct Row {
    std::string name;
    std::vector<TFieldValue> fields;
    std::vector<std::vector<TFieldValue>> dependants;
    std::vector<std::string> entries;
  };
  const std::vector<TFieldValue> married = {Text(1269, "1"), List(1264, {}), Checked(1265)};
  // Works on a copy, so the shared answers stay the same for the next case. Extras come last and
  // Put clears a field before writing it, so List(1264, {"Bob"}) overrides the empty payer list.
  auto with = [&](std::vector<TFieldValue> extra) {
    auto fields = married;
    fields.insert(fields.end(), extra.begin(), extra.end());
    return fields;
  };
  // An expected problem takes three strings. Periods ending 14/01/2001 and starting 16/01/2001
  // leave the 15th open, and the row from the 15th without an end does not fill it; two periods
  // that both include the 15th overlap. Ages are those at 01/07/2000: a birth on 15/08/1987 gives
  // 12 and one on 15/08/1980 gives 19.
  const Row cases[] = {
      {"complete", with({List(1250, {"Ann", "01/07/2000", "30/06/2001", ""})}), {Dependant("15/08/1995")}, {}},
      {"a day uncovered, a row without an end",
       with({List(1250, {"Ann", "01/07/2000", "14/01/2001", "", "Ann", "16/01/2001", "30/06/2001", "", "Single",
                         "15/01/2001", "", ""})}),
       {},
       {"21", "1", "Missing or overlapping dates in marital status table"}},
      {"overlapping rows",
       with({List(1250, {"Ann", "01/07/2000", "15/01/2001", "", "Ann", "15/01/2001", "30/06/2001", ""})}),
       {},
       {"21", "1", "Missing or overlapping dates in marital status table"}},
      {"no marital status table", with({}), {}, {"21", "-1", "Family circumstance period table needs to be completed"}},
      {"no marital history answer", {List(1264, {}), Checked(1265)}, {}, {}},
      {"a spouse not in the table",
       with({List(1250, {"Bea", "01/07/2000", "30/06/2001", ""})}),
       {},
       {"21", "0", "Ann Not in marital status table"}},
      {"aged 12, not studying, no taxable income",
       with({List(1250, {"Ann", "01/07/2000", "30/06/2001", ""})}),
       {Dependant("15/08/1987", {Empty(725)})},
       {"29", "0", "Dependant ATI details missing"}},
      {"aged 12, studying, no taxable income",
       with({List(1250, {"Ann", "01/07/2000", "30/06/2001", ""})}),
       {Dependant("15/08/1987", {Empty(725), Checked(734)})},
       {}},
      {"no date of birth",
       with({List(1250, {"Ann", "01/07/2000", "30/06/2001", ""})}),
       {Dependant("", {Empty(713)})},
       {"26", "0", "Dependant age missing"}},
      {"aged 19, income above the limit",
       with({List(1250, {"Ann", "01/07/2000", "30/06/2001", ""})}),
       {Dependant("15/08/1980", {Empty(728), Empty(730), Number(725, 8000)})},
       {}},
      {"aged 19, two circumstances missing",
       with({List(1250, {"Ann", "01/07/2000", "30/06/2001", ""})}),
       {Dependant("15/08/1980", {Empty(728), Empty(730)})},
       {"31", "0", "Dependant circumstance data incomplete"}},
      {"no payers and none answered",
       {Text(1269, "1"), List(1250, {"Ann", "01/07/2000", "30/06/2001", ""})},
       {},
       {"38", "-1", "Maintenance payers information required"}},
      {"a dependant's maintenance not answered",
       with({List(1250, {"Ann", "01/07/2000", "30/06/2001", ""}), Number(1268, 1)}),
       {Dependant("15/08/1995", {Empty(1106)})},
       {"50", "-1", "Dependant maintenance information required"}},
      {"payers named, spouse maintenance not answered",
       with({List(1250, {"Ann", "01/07/2000", "30/06/2001", ""}), List(1264, {"Bob"})}),
       {},
       {"42", "-1", "Spousal maintenance information required"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Leftovers would change the next result: a checked 1265, for instance, would answer what the
    // "no payers and none answered" case needs unanswered.
    ClearFieldStore();
    PutRow(ftb::kSpouseKind, 0, {Text(710, "Ann")});
    Put(c.fields);
    for (std::size_t i = 0; i < c.dependants.size(); ++i)
      PutRow(ftb::kDependantKind, static_cast<int>(i), c.dependants[i]);
    TStringList list;
    // An entry already in the list shows that the check appends and does not clear.
    list.Add("kept");
    // The result is true exactly when nothing is added.
    EXPECT_EQ(ftb::BuildCompletenessList(&list), c.entries.empty());
    std::vector<std::string> expected = {"kept"};
    expected.insert(expected.end(), c.entries.begin(), c.entries.end());
    EXPECT_EQ(Items(&list), expected);
  }
}

}  // namespace ftb_test::integrity_test
