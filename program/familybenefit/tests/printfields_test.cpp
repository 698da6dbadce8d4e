// The claim form's print fields and the schedule rows: the dependant pairs of
// the form, the profile rows in their print form with the overflow list, the
// check pairs of the return, and the rows of the three schedule builders.
#include "program/familybenefit/tests/ftb_fixture.h"

namespace ftb_test::printfields_test {

namespace {

using TList = std::vector<std::string>;
// The claimant, resident all year with an entered zero of tax-free pensions.
std::vector<TFieldValue> Claimant() {
  return {Number(1268, 1),  Number(1246, kZero),  Text(8, "Ann"),
          Text(7, "Smith"), Text(1, "123456782"), Text(27, "01/01/1970")};
}
const std::string kHeading = "Ann Smith (TFN: 123456782)  (DOB: 01/01/1970)";

std::string Cell(int kind, int index, int field) { return ftb::GetWorksheetField(kind, index, field).AsText(); }
TList RowItems(int kind, int index, int field) {
  TStringList* list = nullptr;
  ftb::GetWorksheetList(kind, index, field, list);
  auto items = Items(list);
  delete list;
  return items;
}

class FtbPrintFields : public FtbTest {
 protected:
  // A return with the claimant, the fields and the rows; the claim periods
  // built as the print dialog builds them, then the print fields.
  void Build(const std::vector<TFieldValue>& fields, const std::vector<std::vector<TFieldValue>>& dependants,
             const std::vector<std::vector<TFieldValue>>& spouses = {}) {
    ClearFieldStore();
    TDialogScript::Clear();
    Put(Claimant());
    Put(fields);
    for (std::size_t i = 0; i < spouses.size(); ++i) PutRow(ftb::kSpouseKind, static_cast<int>(i), spouses[i]);
    for (std::size_t i = 0; i < dependants.size(); ++i) PutRow(ftb::kDependantKind, static_cast<int>(i), dependants[i]);
    ftb::BuildFtbClaimPeriods();
    ftb::BuildFamilyProfileLines();
    EXPECT_TRUE(DialogTexts().empty());
    EXPECT_EQ(OpenWorksheetKind, 0);
  }
};

// Row j of the dependant table as the form reads it: the labels, the left
// column and the right column.
struct TPair {
  std::string labels, left, right;
  bool operator==(const TPair&) const = default;
};
void PrintTo(const TPair& p, std::ostream* os) { *os << "{" << p.labels << " | " << p.left << " | " << p.right << "}"; }

std::string Joined(int index, std::initializer_list<int> fields) {
  std::string text;
  for (int f : fields) text += Cell(ftb::kDependantKind, index, f) + ",";
  return text;
}
TPair PairOf(int index) {
  return {Joined(index, {1134, 1135}),
          Joined(index, {1117, 1118, 1119, 1120, 1121, 1122, 1123, 1124, 1125, 1126, 1127, 1128, 1129}),
          Joined(index, {1130, 1111, 1131, 1132, 1133, 1108, 1109, 1110, 1112, 1113, 1114, 1115, 1116})};
}

TEST_F(FtbPrintFields, DependantPairs) {
  const auto child = [](const std::string& n, std::vector<TFieldValue> more = {}) {
    more.insert(more.end(), {Text(741, "Fam" + n), Text(711, "Giv" + n), Text(712, "Oth" + n)});
    return CompleteDependant("Kid" + n, more);
  };
  // One dependant: its values in the left column, the right one empty. (An
  // unchecked box is no record of its row: it reads empty.)
  Build({}, {child("1", {Checked(735), List(745, {"You", "01/08/2000", "01/09/2000", "Harmful disruptive effect"}),
                         List(747, {"01/01/2001", "10/01/2001"})})});
  EXPECT_EQ(PairOf(0), (TPair{"DEPENDANT 1,DEPENDANT 2,",
                              "Fam1,Giv1 Oth1,True,,15/08/1995,01/08/2000,01/09/2000,True,01/01/2001,10/01/2001,,,,",
                              ",,,,,,,,,,,,,"}));
  // Three triplets: row 2 carries the first two, row 3 the third on the left.
  Build({},
        {child("1", {Number(1136, 3)}), child("2", {Number(1136, 3), Checked(735)}), child("3", {Number(1136, 3)})});
  const std::string first = "Fam1,Giv1 Oth1,,True,15/08/1995,,,,,,,,M,";
  EXPECT_EQ(PairOf(0),
            (TPair{"DEPENDANT 1,DEPENDANT 2,", ",,,,,,,,,,,,,", "Fam1,Giv1 Oth1,,True,15/08/1995,,,,,,,,M,"}));
  EXPECT_EQ(PairOf(1), (TPair{"DEPENDANT 1,DEPENDANT 2,", first, "Fam2,Giv2 Oth2,True,,15/08/1995,,,,,,,,M,"}));
  EXPECT_EQ(PairOf(2),
            (TPair{"DEPENDANT 3,DEPENDANT 4,", "Fam3,Giv3 Oth3,,True,15/08/1995,,,,,,,,M,", ",,,,,,,,,,,,,"}));
  // A second print writes the same.
  ftb::BuildFamilyProfileLines();
  EXPECT_EQ(PairOf(1).left, first);
  EXPECT_EQ(Cell(ftb::kDependantKind, 0, 710), "Kid1");
}

TEST_F(FtbPrintFields, ProfileRowsAndOverflow) {
  // A third care period in one profile period goes to the overflow list.
  Build({}, {CompleteDependant("Kim", {Number(727, 50), List(732, {"01/10/2000", ftb::kCareChange, "60", "01/02/2001",
                                                                   ftb::kCareChange, "70"})})});
  ASSERT_EQ(LastWorksheetNo(ftb::kProfileKind), 1);
  const std::pair<int, std::string> slot0[] = {
      {712, "01/07/2000"}, {713, "30/06/2001"}, {714, ""},   {715, ""}, {716, "1"},
      {717, "01/07/2000"}, {718, "30/09/2000"}, {719, ""},   {720, ""}, {721, "50"},
      {722, "01/10/2000"}, {723, "31/01/2001"}, {726, "60"}, {727, ""}, {1195, "FAMILY PROFILE 1"},
      {1196, ""},          {1112, ""},          {1116, ""}};
  for (const auto& [field, text] : slot0) EXPECT_EQ(Cell(ftb::kProfileKind, 0, field), text) << field;
  EXPECT_EQ(FieldItems(1296), (TList{"1", "1", "01/02/2001", "30/06/2001", ""}));

  // Five profile periods: three rows, the last with its first slot only.
  Build({List(1250, {"Single", "01/07/2000", "31/08/2000", "", "Ann", "01/09/2000", "31/10/2000", "60",
                     "Single", "01/11/2000", "31/12/2000", "", "Ann", "01/01/2001", "28/02/2001", "60",
                     "Single", "01/03/2001", "30/06/2001", ""})},
        {CompleteDependant("Kim", {Checked(734)})}, {CompleteSpouse("Ann")});
  ASSERT_EQ(LastWorksheetNo(ftb::kProfileKind), 3);
  const std::pair<int, std::string> row1[] = {
      {1195, "FAMILY PROFILE 1"}, {1196, "FAMILY PROFILE 2"}, {712, "01/07/2000"}, {713, "31/08/2000"}, {714, ""},
      {1112, "01/09/2000"},       {1113, "31/10/2000"},       {1114, "1"},         {1115, "60"},        {1116, "1"},
      {1117, "01/09/2000"},       {1118, "31/10/2000"},       {1119, "S"},         {1121, ""}};
  for (const auto& [field, text] : row1) EXPECT_EQ(Cell(ftb::kProfileKind, 0, field), text) << field;
  EXPECT_EQ(Cell(ftb::kProfileKind, 2, 1195), "FAMILY PROFILE 5");
  EXPECT_EQ(Cell(ftb::kProfileKind, 2, 712), "01/03/2001");
  EXPECT_TRUE(ftb::GetWorksheetField(ftb::kProfileKind, 2, 1196).IsNull());
  EXPECT_TRUE(ftb::GetWorksheetField(ftb::kProfileKind, 2, 1112).IsNull());
  EXPECT_TRUE(FieldEmpty(1296));
}

TEST_F(FtbPrintFields, CheckPairsOfTheReturn) {
  for (const auto& [ten, thirtyThree] : {std::pair{true, false}, std::pair{false, true}}) {
    Build({Checked(10, ten), Checked(33, thirtyThree)}, {});
    EXPECT_EQ(FieldChecked(1244), ten);
    EXPECT_EQ(FieldChecked(1245), !ten);
    EXPECT_EQ(FieldChecked(1242), thirtyThree);
    EXPECT_EQ(FieldChecked(1243), !thirtyThree);
  }
}

TEST_F(FtbPrintFields, MaintenancePayers) {
  const std::vector<TFieldValue> payers = {List(1264, {"Bob", "Carl"})};
  const TList bobThree = {"Bob",        "01/07/2000", "31/08/2000", "620",        "Bob",        "01/10/2000",
                          "30/11/2000", "610",        "Bob",        "01/01/2001", "31/01/2001", "310"};
  // One payer, three periods: the form carries the total and two periods,
  // the schedule the third.
  std::vector<TFieldValue> fields = payers;
  fields.push_back(List(1261, bobThree));
  Build(fields, {});
  const std::pair<int, std::string> record[] = {
      {722, "1540"}, {723, "01/07/2000"}, {724, "31/08/2000"}, {725, "01/10/2000"}, {726, "30/11/2000"}};
  for (const auto& [field, text] : record) EXPECT_EQ(Cell(ftb::kClaimRecordKind, 0, field), text) << field;
  ftb::BuildMaintenancePayerSchedule();
  ASSERT_EQ(LastWorksheetNo(ftb::kScheduleKind), 1);
  EXPECT_EQ(Cell(ftb::kScheduleKind, 0, 710), "Ann Smith 123456782");
  EXPECT_EQ(Cell(ftb::kScheduleKind, 0, 711), "$As per FTB claim form");
  EXPECT_EQ(RowItems(ftb::kScheduleKind, 0, 712), (TList{"01/01/2001", "31/01/2001"}));
  EXPECT_EQ(Cell(ftb::kScheduleKind, 0, 713), "Payer number 1");
  EXPECT_EQ(Cell(ftb::kScheduleKind, 0, 714), kHeading);
  EXPECT_EQ(OpenWorksheetKind, 0);

  // Two periods: no row. A second payer and a spouse's payer always have one.
  fields = payers;
  fields.push_back(List(1261, {"Bob", "01/07/2000", "31/08/2000", "620", "Bob", "01/10/2000", "30/11/2000", "610"}));
  Build(fields, {});
  ftb::BuildMaintenancePayerSchedule();
  EXPECT_EQ(LastWorksheetNo(ftb::kScheduleKind), 0);
  fields.push_back(List(1260, {"Carl", "01/03/2001", "31/03/2001", "1000", "50"}));
  Build(fields, {},
        {CompleteSpouse("Bea", {Text(713, "Bea"), Text(714, "May"), Text(1106, "1"), List(729, bobThree)})});
  ftb::BuildMaintenancePayerSchedule();
  ASSERT_EQ(LastWorksheetNo(ftb::kScheduleKind), 2);
  EXPECT_EQ(Cell(ftb::kScheduleKind, 0, 711), "$500");
  EXPECT_EQ(RowItems(ftb::kScheduleKind, 0, 712), (TList{"01/03/2001", "31/03/2001"}));
  EXPECT_EQ(Cell(ftb::kScheduleKind, 0, 713), "Payer number 2");
  EXPECT_EQ(Cell(ftb::kScheduleKind, 1, 710), "Spouse number 1");
  EXPECT_EQ(Cell(ftb::kScheduleKind, 1, 711), "$As per FTB claim form");
  EXPECT_EQ(RowItems(ftb::kScheduleKind, 1, 712), (TList{"01/01/2001", "31/01/2001"}));
  // The spouse's form fields: its first payer's total and two periods.
  EXPECT_EQ(Cell(ftb::kSpouseKind, 0, 1111), "1540");
  EXPECT_EQ(Cell(ftb::kSpouseKind, 0, 1112), "01/07/2000");
  EXPECT_EQ(Cell(ftb::kSpouseKind, 0, 1116), "Bea May");
  EXPECT_EQ(Cell(ftb::kSpouseKind, 0, 1119), "SPOUSE 1");
}

TEST_F(FtbPrintFields, ActionsAndPeriodsOverseas) {
  Build({List(1249, {"01/01/1999", "02/02/1999", "01/03/1999", "02/03/1999", "01/04/1999", "02/04/1999"})},
        {CompleteDependant("Kim", {List(745, {"You", "01/08/2000", "01/09/2000", "", "You", "01/02/2001", "15/02/2001",
                                              "Harmful disruptive effect"})}),
         CompleteDependant("Lee", {List(745, {"You", "01/08/2000", "01/09/2000", ""})})});
  ftb::BuildMaintenanceActionSchedule();
  ASSERT_EQ(LastWorksheetNo(ftb::kScheduleKind), 1);
  EXPECT_EQ(Cell(ftb::kScheduleKind, 0, 710), "DEPENDANT NUMBER 1");
  EXPECT_EQ(Cell(ftb::kScheduleKind, 0, 711), kHeading);
  EXPECT_EQ(RowItems(ftb::kScheduleKind, 0, 714), (TList{"01/02/2001", "15/02/2001", "X"}));
  ftb::BuildOverseasPeriodSchedule();
  ASSERT_EQ(LastWorksheetNo(ftb::kScheduleKind), 1);
  EXPECT_EQ(Cell(ftb::kScheduleKind, 0, 710), kHeading);
  EXPECT_EQ(Cell(ftb::kScheduleKind, 0, 711), kHeading);
  EXPECT_EQ(RowItems(ftb::kScheduleKind, 0, 714), (TList{"01/04/1999", "02/04/1999"}));
  // The claim record's form fields take the first two periods.
  EXPECT_EQ(Cell(ftb::kClaimRecordKind, 0, 727), "01/01/1999");
  EXPECT_EQ(Cell(ftb::kClaimRecordKind, 0, 730), "02/03/1999");
}

}  // namespace

}  // namespace ftb_test::printfields_test
