/*
 * Checks the income, insurance, payment summary, age, index and senior calculations by writing
 * numbered fields, calling a function and reading the result fields back. The field store is
 * global, so the functions take few or no arguments and a wrong field number shows up only as a
 * wrong value. The fixture gives each test a new store, but the steps inside one test share it:
 * later expectations often rest on fields set further up, so their order matters. Table-driven
 * tests whose cases could affect one another clear the store at the start of each pass.
 */
#include "program/engine/itemcalc.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "program/engine/fieldstore.h"

namespace itemcalc_test {

namespace {

using Row = std::vector<std::string>;

class ItemCalcTest : public ::testing::Test {
 protected:
  // ReturnModified lives outside the field store, so a new store alone would not bring it back to
  // a known value.
  void SetUp() override {
    NewFieldStore();
    ReturnModified = false;
  }
  void TearDown() override { FreeFieldStore(); }

  // Stores a grid's list form in a list field.
  static void SetGrid(int id, std::initializer_list<Row> rows) {
    // Cells are appended row after row with no row marker, so position alone tells where a row
    // begins. Rows of one grid must therefore have the same number of cells, padded with empty
    // strings: six for field 404, ten for field 408.
    auto* list = new TStringList;
    for (const Row& row : rows) {
      for (const std::string& cell : row) {
        list->Add(cell);
      }
    }
    SetFieldLst(id, list);
  }

  // Returns copies, so the result stays valid after a rebuild changes the list. A field without a
  // list gives an empty vector, so callers cannot tell it from a list with no items.
  static std::vector<std::string> ListItems(int id) {
    std::vector<std::string> items;
    if (const TStringList* list = GetFieldLst(id)) {
      for (int i = 0; i < list->Count(); ++i) {
        items.push_back(list->Strings(i));
      }
    }
    return items;
  }
};

// Characters other than the sign, digits and separator are dropped before conversion: "$1,234.50"
// becomes "1234.50". The remainder is then read as one number, so "1-2" gives 0, not 1 or 12.
TEST_F(ItemCalcTest, ParseAmountKeepsSignDigitsAndSeparator) {
  struct Case {
    const char* text;
    long double value;
  };
  const Case cases[] = {
      {"$1,234.50", 1234.5L},
      {"-12", -12},
      {" 7 ", 7},
      {"", 0},
      {"abc", 0},
      // Remainders that are no number count as nothing instead of raising.
      {"--", 0},
      {"1-2", 0},
      {"1.2.3", 0},
      {"-", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseAmount(c.text), c.value) << c.text;
  }
}

TEST_F(ItemCalcTest, TotalIncomeTakesLabelsConditionalFieldsAndField126) {
  SetFieldVal(42, 1000, false);
  SetFieldVal(45, EnteredZero, false);  // a typed zero adds nothing
  SetFieldVal(293, 200, false);
  SetFieldVal(92, 100, false);       // subtracted
  SetFieldVal(211, 50, false);       // subtracted
  SetFieldVal(146, 0.0004L, false);  // too small to count
  SetFieldVal(147, 30, false);
  SetFieldVal(199, -300, false);  // a loss is not added
  // 1942 stays out of both totals while 1943 enters both in full, not just the part above the
  // limit. The sum is 1080 before the change and 3023 after it.
  SetFieldVal(126, 1942, false);
  EXPECT_EQ(TotalIncomeAmount(), 1000 + 200 - 100 - 50 + 30);
  EXPECT_EQ(SalaryWageAmount(), 1000);

  SetFieldVal(126, 1943, false);
  EXPECT_EQ(TotalIncomeAmount(), 1000 + 200 - 100 - 50 + 30 + 1943);
  EXPECT_EQ(SalaryWageAmount(), 1000 + 1943);
}

TEST_F(ItemCalcTest, LabelSumsUseTheirOwnTables) {
  SetFieldVal(42, 1000, false);
  SetFieldVal(150, 70, false);   // only in the validation check's labels
  SetFieldVal(293, 200, false);  // only in the total income's labels
  SetFieldVal(92, 100, false);
  EXPECT_EQ(IncomeLabelsSum(), 1070);

  // Field 293, set above, belongs to this sum too although the income labels ignore it. Fields 304
  // and 360 are subtracted, which gives 600.
  SetFieldVal(285, 500, false);
  SetFieldVal(376, 25, false);
  SetFieldVal(304, 120, false);
  SetFieldVal(360, 5, false);
  EXPECT_EQ(BusinessLabelsSum(), 500 + 25 + 200 - 120 - 5);

  const int ids[] = {42, 150, 999, 0};
  EXPECT_EQ(SumFields(ids), 1070);  // invalid and empty ids add nothing
  long double v = 10;
  // Both helpers change their first argument in place: 10 + 2.5 - 0.5 is 12.
  AddReal(v, 2.5L);
  SubtractReal(v, 0.5L);
  EXPECT_EQ(v, 12);
}

// Payers take three labels each, starting at 40: name, cell 5, cell 2. The row without a name uses
// up no slot, so Payer D, in the fifth row, is the fourth payer and lands at 49.
TEST_F(ItemCalcTest, SalaryAndWagesSevenPayersSpillIntoTheFifth) {
  SetGrid(404, {
                   {"Payer A", "", "1000", "10", "100", "200"},
                   {"Payer B", "", "2000", "20", "", "300"},
                   {"", "", "999999", "", "", ""},  // no name: left out
                   {"Payer C", "", "3000", "", "", "400"},
                   {"Payer D", "", "4000", "", "", "500"},
                   {"Payer E", "", "5000", "", "", "600"},
                   {"Payer F", "", "6000", "", "39", "700"},
                   {"Payer G", "", "7000", "1.5", "21", "800"},
               });
  SpreadGridToLabels(1);
  EXPECT_EQ(GetFieldText(40), "Payer A");
  EXPECT_EQ(GetFieldVal(41, false), 200);
  EXPECT_EQ(GetFieldVal(42, false), 1000);
  EXPECT_EQ(GetFieldText(49), "Payer D");
  EXPECT_EQ(GetFieldVal(51, false), 4000);
  // The fifth payer's label carries payers 5 to 7.
  EXPECT_EQ(GetFieldText(52), "See Attachments");
  // From the fifth payer on, amounts are added up instead of dropped: 2100 here and 18000 in field
  // 54. Fields 58 and 60 cover all the named payers, not only the spilled ones.
  EXPECT_EQ(GetFieldVal(53, false), 600 + 700 + 800);
  EXPECT_EQ(GetFieldVal(54, false), 5000 + 6000 + 7000);
  EXPECT_EQ(GetFieldVal(58, false), 31.5L);
  // Whole parts of 5 %: 5 + 1 (1.95) + 1 (1.05).
  EXPECT_EQ(GetFieldVal(60, false), 7);
}

TEST_F(ItemCalcTest, SalaryAndWagesRespreadClearsOldPayers) {
  SetGrid(404, {
                   {"One", "", "100", "", "", "1"},
                   {"Two", "", "200", "", "", "2"},
                   {"Three", "", "300", "", "", "3"},
                   {"Four", "", "400", "", "", "4"},
                   {"Five Long Name", "", "500", "", "", "5"},
               });
  SpreadGridToLabels(1);
  EXPECT_EQ(GetFieldText(52), "Five Long Name");  // five rows: the fifth name stays
  EXPECT_EQ(GetFieldVal(54, false), 500);

  // The stored list is edited in place through the returned pointer, so the next spread has to
  // read the grid again. The six cells added form one complete row.
  GetFieldLst(404)->Clear();
  GetFieldLst(404)->Add("Only");
  for (const char* cell : {"", "50", "", "", "5"}) {
    GetFieldLst(404)->Add(cell);
  }
  SpreadGridToLabels(1);
  EXPECT_EQ(GetFieldText(40), "Only");
  // Labels 43 to 54 belong to payers two to five. If the spread only wrote the payers it found,
  // the four old ones would remain beside the new one.
  for (int id = 43; id <= 54; ++id) {
    EXPECT_TRUE(FieldEmpty(id)) << id;
  }
  EXPECT_EQ(GetFieldVal(58, false), 0);
}

TEST_F(ItemCalcTest, GridsSevenAndFourteenFillTheirLabels) {
  // The amounts do not land in column order: cell 1 goes to field 71, cell 2 to field 70 and cell
  // 3 to field 92. With two rows the name gives way to the attachment text.
  SetGrid(408, {
                   {"  First  ", "10", "20", "30", "", "", "", "", "", "10.5"},
                   {"Second", "1", "2", "3", "", "", "", "", "", "2"},
               });
  SpreadGridToLabels(7);
  EXPECT_EQ(GetFieldText(69), "See Attachments");
  EXPECT_EQ(GetFieldVal(71, false), 11);
  EXPECT_EQ(GetFieldVal(70, false), 22);
  EXPECT_EQ(GetFieldVal(92, false), 33);
  EXPECT_EQ(GetFieldVal(499, false), 12);  // 12.5 to the even neighbour

  // A single row keeps its own name, trimmed, instead of the attachment text.
  SetGrid(462, {{"  Gift  ", "75"}});
  SpreadGridToLabels(14);
  EXPECT_EQ(GetFieldText(215), "Gift");
  EXPECT_EQ(GetFieldVal(217, false), 75);

  // Without a grid the labels are only cleared.
  ClearField(462);
  SpreadGridToLabels(14);
  EXPECT_TRUE(FieldEmpty(215));
  EXPECT_TRUE(FieldEmpty(217));
}

TEST_F(ItemCalcTest, OtherIncomeCategoryOneType) {
  SetGrid(447, {{"x", "500", "20", ""}});
  BuildOtherIncomeItem();
  EXPECT_EQ(GetFieldVal(203, false), 500);
  EXPECT_EQ(GetFieldText(202), "Lump sum payments in arrears");
  EXPECT_EQ(GetFieldVal(206, false), 20);

  // Fields 447 and 448 now both contribute, 500 + 40 + 2, so no single description fits and the
  // type points to the attachment.
  SetGrid(448, {{"y", "40", ""}, {"z", "2", ""}});
  BuildOtherIncomeItem();
  EXPECT_EQ(GetFieldVal(203, false), 542);
  EXPECT_EQ(GetFieldText(202), "See Attachments");

  // Grid 448 still has two rows, yet the type is a description again: it depends on how many
  // sources contribute, not on how many rows they hold.
  ClearField(447);
  BuildOtherIncomeItem();
  EXPECT_EQ(GetFieldText(202), "Other Category 1 income");

  // With no source left, the rebuild must remove the text and amount it wrote earlier.
  ClearField(448);
  BuildOtherIncomeItem();
  EXPECT_EQ(GetFieldText(202), "");
  EXPECT_EQ(GetFieldVal(203, false), 0);
}

TEST_F(ItemCalcTest, OtherIncomeCategoryTwoTypeAndLabel207) {
  SetFieldVal(563, 900, false);
  BuildOtherIncomeItem();
  EXPECT_EQ(GetFieldVal(205, false), 900);
  EXPECT_EQ(GetFieldText(204), "Balancing Adj on sale of Car");

  SetGrid(847, {{"a", "100", ""}});
  BuildOtherIncomeItem();
  EXPECT_EQ(GetFieldVal(205, false), 1000);
  EXPECT_EQ(GetFieldText(204), "See Attachments");

  // A single negative amount leaves the type as it stood.
  ClearField(847);
  // The amount is still written when negative. Only the type text is left alone, which the preset
  // "kept" makes visible.
  SetFieldVal(563, -50, false);
  SetFieldStr(204, "kept", false);
  BuildOtherIncomeItem();
  EXPECT_EQ(GetFieldVal(205, false), -50);
  EXPECT_EQ(GetFieldText(204), "kept");

  // 100 - 300 is below zero, so field 207 gets EnteredZero rather than a negative amount. Adding
  // 250 in field 414 brings it to 50.
  SetFieldVal(412, 100, false);
  SetFieldVal(413, 300, false);
  BuildOtherIncomeItem();
  EXPECT_EQ(GetFieldVal(207, false), EnteredZero);
  SetFieldVal(414, 250, false);
  BuildOtherIncomeItem();
  EXPECT_EQ(GetFieldVal(207, false), 50);
}

TEST_F(ItemCalcTest, HealthInsuranceSixPoliciesAndOtherFunds) {
  // Field 106 decides whether the policies of grid 813 are taken in at all; those of grid 972 do
  // not depend on it.
  SetFieldVal(106, 1, false);
  const auto policy = [](const std::string& code, const std::string& number, const std::string& type,
                         const std::string& name) {
    // A row of grid 813 has thirteen cells, of which these four are used. Grid 972 holds the same
    // data in six cells, with the name in cell 5 instead of 12.
    Row row(13);
    row[2] = type;
    row[3] = code;
    row[4] = number;
    row[12] = name;
    return row;
  };
  SetGrid(813, {policy("  mbf ", "111", "f", "Fund One"), policy("HCF", "222", "S", "Two"),
                policy("oth", "333", "F", "  my own fund  "), policy("NIB", "444", "F", "Four")});
  SetGrid(972, {{"", "", "S", "AHM", "555", "Five"}, {"", "", "F", "GMF", "666", "Six"}});
  BuildHealthInsuranceLists();

  // Each of the six policies takes four strings: code, number, type and name.
  EXPECT_EQ(ListItems(973).size(), 24u);
  EXPECT_EQ(GetFieldText(910), "MBF");
  EXPECT_EQ(GetFieldText(911), "111");
  EXPECT_EQ(GetFieldText(912), "F");
  EXPECT_EQ(GetFieldText(916), "OTH");
  // The label numbers are not continuous: the first three policies use 910 to 918, the fourth goes
  // on at 523 and the fifth at 526.
  EXPECT_EQ(GetFieldText(523), "NIB");
  EXPECT_EQ(GetFieldText(524), "444");
  EXPECT_EQ(GetFieldText(525), "F");
  // The sixth policy sends the fifth's labels to the attachment.
  EXPECT_EQ(GetFieldText(526), "");
  EXPECT_EQ(GetFieldText(527), "See Attachments");
  EXPECT_EQ(GetFieldText(528), "");
  // Policies coded OTH are also listed here as code and name. The code matches after trimming and
  // upper-casing, so "oth" counts.
  EXPECT_EQ(ListItems(974), (std::vector<std::string>{"OTH", "MY OWN FUND"}));

  // Without the T4 offset its table's policies go; item M2's stay, whose
  // answers rest on them.
  SetFieldVal(106, 0, false);
  BuildHealthInsuranceLists();
  // Grid 972's policies move up to the front, so the first labels change owner and those from 916
  // on must be emptied.
  EXPECT_EQ(ListItems(973), (std::vector<std::string>{"AHM", "555", "S", "Five", "GMF", "666", "F", "Six"}));
  EXPECT_EQ(GetFieldText(910), "AHM");
  EXPECT_EQ(GetFieldText(913), "GMF");
  EXPECT_TRUE(FieldEmpty(916));
  EXPECT_TRUE(FieldEmpty(523));
  EXPECT_TRUE(FieldEmpty(527));
  EXPECT_TRUE(ListItems(974).empty());

  // Rebuilding with no policy at all empties both lists and the labels.
  ClearField(972);
  BuildHealthInsuranceLists();
  EXPECT_TRUE(ListItems(973).empty());
  EXPECT_TRUE(ListItems(974).empty());
  EXPECT_TRUE(FieldEmpty(910));
  EXPECT_TRUE(FieldEmpty(527));
}

TEST_F(ItemCalcTest, HealthInsuranceCutsTexts) {
  SetFieldVal(106, 1, false);
  // The cells exceed their limits on purpose: a code of 5 characters against 3, a number of 19
  // against 15, a name of 40 against 30, and a whole word where one letter is kept.
  Row row(13);
  row[2] = "family";
  row[3] = "ABCDE";
  row[4] = "1234567890123456789";
  row[12] = std::string(40, 'n');
  SetGrid(813, {row});
  BuildHealthInsuranceLists();
  EXPECT_EQ(ListItems(973)[3], std::string(30, 'n'));  // list strings cut to 30
  EXPECT_EQ(GetFieldText(910), "ABC");
  EXPECT_EQ(GetFieldText(911), "123456789012345");
  EXPECT_EQ(GetFieldText(912), "F");
}

TEST_F(ItemCalcTest, PaymentSummaryListFromThreeGrids) {
  SetFieldVal(386, 100, false);
  // The first number loses its inner spaces, and the name is trimmed. The other two are cut, cell
  // 3 to nine characters and cell 2 to eight.
  SetGrid(102, {{" 12 345 678 ", "  Employer Pty Ltd  ", "1234567890", "98765432101"}});
  SetFieldVal(387, 5, false);
  SetGrid(466, {{"999", "Annuity", "Rollover", "10", "20"}});
  SetGrid(592, {{"777", std::string(50, 'b'), "", "", "", "30", "40"},
                {" ", "", "", "", "", "", " "}});  // nothing to lodge: left out
  BuildPaymentSummaryList();
  // Each summary takes six strings, beginning with P or B. The source cells come out in swapped
  // order, the later one first: 20 before 10, 40 before 30. The two "12345678" strings differ in
  // origin: the first is cell 0 without spaces, the second is cell 2 cut to eight.
  EXPECT_EQ(ListItems(600), (std::vector<std::string>{
                                "P",
                                "12345678",
                                "987654321",
                                "12345678",
                                "A",
                                "Employer Pty Ltd",
                                "P",
                                "999",
                                "20",
                                "10",
                                "R",
                                "Annuity",
                                "B",
                                "777",
                                "40",
                                "30",
                                "",
                                std::string(38, 'b'),
                            }));

  // Without salary or annuity amounts only the business grid is listed.
  SetFieldVal(386, 0, false);
  SetFieldVal(387, 0, false);
  BuildPaymentSummaryList();
  EXPECT_EQ(ListItems(600).size(), 6u);
  EXPECT_EQ(ListItems(600)[0], "B");
}

// The age is whole years plus months as twelfths. The comparison is exact, so the expected values
// are written as the same kind of sum and not as rounded decimals.
TEST_F(ItemCalcTest, AgeOnDateCountsMonthsAndTheBirthdayMonth) {
  struct Case {
    const char* birth;
    int y, m, d;
    long double age;
  };
  const Case cases[] = {
      {"15/07/1935", 2001, 6, 30, 65 + 11.0L / 12},
      {"15/06/1935", 2001, 6, 15, 66},
      {"16/06/1935", 2001, 6, 15, 65 + 11.0L / 12},  // the day counts in the birthday's month
      {"01/01/1936", 2001, 6, 30, 65 + 5.0L / 12},   // and nowhere else
      {"31/01/1936", 2001, 6, 1, 65 + 5.0L / 12},
      // No date of birth, or one that is no date: no age.
      {"", 2001, 6, 30, 0},
      {"  /  /    ", 2001, 6, 30, 0},
      {"31/02/1950", 2001, 6, 30, 0},
      {"--/--/----", 2001, 6, 30, 0},
  };
  for (const Case& c : cases) {
    SetFieldStr(27, c.birth, false);
    EXPECT_EQ(AgeOnDate(EncodeDate(c.y, c.m, c.d)), c.age) << c.birth;
  }
}

TEST_F(ItemCalcTest, CpiByQuarter) {
  struct Case {
    int y, m, d;
    long double cpi;
  };
  // The neighbouring days 30 September and 1 October 1985 fix the quarter boundary, 71.3 against
  // 72.7. The dates from July 1999 on share 123.4.
  const Case cases[] = {
      {1985, 2, 15, 0.0L},  {1984, 1, 1, 71.3L},    {2005, 1, 1, 123.4L}, {1985, 9, 30, 71.3L},  {1985, 10, 1, 72.7L},
      {1990, 4, 1, 102.5L}, {1997, 12, 31, 120.0L}, {1999, 7, 1, 123.4L}, {2001, 6, 30, 123.4L}, {1986, 3, 31, 74.4L},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CpiForDate(EncodeDate(c.y, c.m, c.d)), c.cpi) << c.y << "-" << c.m;
  }
  // The first date's index is divided by the second's, about 1.38 here. January 1986 uses the same
  // 74.4 as 31 March, being in the same quarter.
  EXPECT_EQ(CpiFactor(EncodeDate(1990, 4, 1), EncodeDate(1986, 1, 1)), 102.5L / 74.4L);
  // A quarter without an index number never reaches a division.
  EXPECT_EQ(CpiFactor(EncodeDate(2000, 1, 1), EncodeDate(1985, 3, 1)), 1);
  EXPECT_EQ(CpiFactor(EncodeDate(1985, 3, 1), EncodeDate(1990, 1, 1)), 1);
}

TEST_F(ItemCalcTest, FirstCharAndUpperCase) {
  // An empty field yields a blank rather than a null character, and the first character keeps its
  // case.
  EXPECT_EQ(FieldFirstChar(68), ' ');
  SetFieldStr(68, "pension", false);
  EXPECT_EQ(FieldFirstChar(68), 'p');
  EXPECT_EQ(GetFieldUpper(68), "PENSION");
  SetFieldVal(96, 12.7L, false);
  EXPECT_EQ(GetFieldUpper(96), "13");  // the display text, whole dollars
}

class SeniorTest : public ItemCalcTest {
 protected:
  // A taxpayer of the given sex (4 male, 5 female) and date of birth.
  static void Taxpayer(int sexField, const char* birth) {
    // The sex field selects the age limits, so a test that changes sex clears the store first to
    // keep the other field from staying checked.
    SetFieldChecked(sexField);
    SetFieldStr(27, birth, false);
  }
};

TEST_F(SeniorTest, AgeTestAndTheSeniorQuestion) {
  // Male aged 64 on 30/06/2001, single, pension type S (category A), low income.
  Taxpayer(4, "01/01/1937");
  SetFieldStr(68, "S", false);
  SetFieldVal(96, 20000, false);

  // Field 922 is both input and output: 1 is Yes, 2 is No, and the call writes its result back
  // there. An answer therefore has to be set again before the next call that relies on it.
  SetFieldInt(922, 1, false);
  EXPECT_TRUE(IsSeniorEligible());
  EXPECT_EQ(GetFieldRounded(922), 1);

  SetFieldInt(922, 2, false);
  EXPECT_FALSE(IsSeniorEligible());
  EXPECT_EQ(GetFieldRounded(922), 2);

  // Aged 65 he needs no Yes to the question.
  SetFieldStr(27, "30/06/1936", false);
  EXPECT_TRUE(IsSeniorEligible());
  EXPECT_EQ(GetFieldRounded(922), 1);
}

TEST_F(SeniorTest, AgeLimitsBySex) {
  struct Case {
    int sex;
    const char* birth;
    int question;
    bool eligible;
  };
  // Ages are taken on 30/06/2001. Without a Yes the limit is 65 for men and 61.5 for women; with
  // it, 60 and 56.5. Only calendar months count outside the birthday's month, so 31/12/1939
  // already gives 61 + 6/12.
  const Case cases[] = {
      {5, "31/12/1939", 2, true},                               // 61 and a half exactly
      {5, "01/01/1940", 2, false},                              // 61 and 5 months
      {5, "01/12/1944", 1, true},                               // 56 and a half with Yes
      {5, "01/12/1944", 2, false}, {4, "30/06/1941", 1, true},  // 60 with Yes
      {4, "01/07/1941", 1, false},                              // 59 and 11 months
      {4, "", 1, false},                                        // no date of birth: no age
  };
  for (const Case& c : cases) {
    ClearFieldStore();
    Taxpayer(c.sex, c.birth);
    // Field 96 stays empty, so the income test passes and the age alone decides the case.
    SetFieldStr(68, "S", false);
    SetFieldInt(922, c.question, false);
    EXPECT_EQ(IsSeniorEligible(), c.eligible) << c.sex << " " << c.birth;
    EXPECT_EQ(GetFieldRounded(922), c.eligible ? 1 : 2);
  }
}

TEST_F(SeniorTest, CategoryLetterAndIncomeTest) {
  struct Case {
    const char* pension;       // field 68
    const char* category;      // field 103, read without a pension type
    long double spouseIncome;  // field 270, 0 for none
    long double spouseOther;   // field 809
    long double spouseExtra;   // field 272
    const char* spouseBirth;   // field 265
    long double taxable;       // field 96
    bool result;
  };
  // Income must stay strictly below the limit of its letter: 37840 for A, 58244 for D and E, 70404
  // for B and C. The spouse's amounts count for B to E but not for A. Field 809 is added with 270
  // for a spouse of pension age, while 272 only helps choose the letter: 57403 + 13000 is 70403
  // and passes, though another 535 would exceed the limit.
  const Case cases[] = {
      // Single: I gives C, tested against the combined limit.
      {"I", "", 0, 0, 0, "", 70403, true},
      {"I", "", 0, 0, 0, "", 70404, false},
      {"P", "", 0, 0, 0, "", 58243, true},  // E
      {"J", "", 0, 0, 0, "", 37839, true},  // A
      {"J", "", 0, 0, 0, "", 37840, false},
      {"X", "", 0, 0, 0, "", 100, false},  // no letter
      // Spouse of pension age: J with 270 + 809 at least 16883 gives A, else B.
      {"J", "", 16000, 883, 0, "01/01/1930", 37000, true},
      {"J", "", 16000, 882, 0, "01/01/1930", 53521, true},  // B: 53521 + 16882 < 70404
      {"J", "", 16000, 882, 0, "01/01/1930", 53522, false},
      {"Q", "", 11000, 729, 0, "01/01/1930", 40000, true},   // D: 51729 < 58244
      {"Q", "", 11000, 730, 0, "01/01/1930", 37900, false},  // A: over 37840
      // Spouse not of pension age: J with 270 + 272 at least 13536 gives A, else C.
      {"J", "", 13000, 0, 536, "01/01/1960", 37000, true},
      {"J", "", 13000, 0, 535, "01/01/1960", 57403, true},  // C: 57403 + 13000 < 70404
      {"J", "", 13000, 0, 535, "01/01/1960", 57404, false},
      {"Q", "", 9000, 0, 99, "01/01/1960", 49243, true},    // E: 49243 + 9000 < 58244
      {"Q", "", 9000, 0, 100, "01/01/1960", 37840, false},  // A
      // Without a pension type the letter comes from field 103.
      {"", " D ", 0, 0, 0, "", 58000, true},
      {"", "", 0, 0, 0, "", 100, false},
  };
  for (const Case& c : cases) {
    ClearFieldStore();
    // At 71 he meets the age limit without answering the question, so only the category and the
    // income decide.
    Taxpayer(4, "01/01/1930");
    SetFieldStr(68, c.pension, false);
    SetFieldStr(103, c.category, false);
    // Field 270 stays empty for a single taxpayer instead of holding a stored zero.
    if (c.spouseIncome != 0) {
      SetFieldVal(270, c.spouseIncome, false);
    }
    SetFieldVal(809, c.spouseOther, false);
    SetFieldVal(272, c.spouseExtra, false);
    SetFieldStr(265, c.spouseBirth, false);
    SetFieldVal(96, c.taxable, false);
    EXPECT_EQ(IsSeniorEligible(), c.result) << c.pension << c.category << " " << c.spouseIncome << " " << c.taxable;
  }
}

TEST_F(SeniorTest, SpouseOfPensionAgeAndPensioner) {
  struct Case {
    int sex;
    const char* spouseBirth;
    bool result;
  };
  // The field names the taxpayer's sex, and the spouse is measured by the other sex's limit. With
  // 4 the spouse needs 61.5 years, with 5 she needs 65, where 01/07/1936 gives only 64 and 11
  // months.
  const Case cases[] = {
      {4, "31/12/1939", true},  {4, "01/01/1940", false}, {5, "30/06/1936", true},  {5, "01/07/1936", false},
      {4, "  /  /    ", false}, {4, "", false},           {4, "99/99/1930", false},  // no date
  };
  for (const Case& c : cases) {
    ClearFieldStore();
    SetFieldChecked(c.sex);
    SetFieldStr(265, c.spouseBirth, false);
    EXPECT_EQ(SpouseOfPensionAge(), c.result) << c.sex << " " << c.spouseBirth;
  }

  ClearFieldStore();
  // Both fields are needed: 1 in field 67 fails without a pension type, and a type fails with only
  // 0.5. Each answer is also stored in field 923, as 1 or 2.
  SetFieldVal(67, 1, false);
  EXPECT_FALSE(IsPensioner());  // no pension type
  EXPECT_EQ(GetFieldRounded(923), 2);
  SetFieldStr(68, "A", false);
  EXPECT_TRUE(IsPensioner());
  EXPECT_EQ(GetFieldRounded(923), 1);
  SetFieldVal(67, 0.5L, false);
  EXPECT_FALSE(IsPensioner());
}

}  // namespace

}  // namespace itemcalc_test
