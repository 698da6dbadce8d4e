/*
 * Works out items of the return from numbered fields in the field store and writes the results to
 * other numbered fields. The sums run over fixed tables of field ids; the grid routines clear
 * their labels, then fill them row by row, so a second run replaces the first result instead of
 * adding to it. The field store is the shared state: a sum reflects a grid only once that grid has
 * been spread. The senior test combines the age, a category letter and an income limit, and writes
 * its age verdict back even when a later step refuses.
 */
#include "program/engine/itemcalc.h"

#include <cmath>
#include <cstdint>

#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "program/engine/calcfields.h"
#include "program/engine/extended.h"
#include "program/engine/fields.h"
#include "program/engine/fieldstore.h"
#include "program/engine/textutil.h"

namespace {

// --- Field-id tables of the label sums ----------------------------------------------------

constexpr int IncomeLabels[] = {42,  45,  48,  51,  54,  56,  58,  60,  61,  62,  65,  67,
                                71,  386, 73,  75,  76,  77,  174, 180, 183, 186, 187, 189,
                                190, 200, 203, 205, 285, 286, 288, 289, 593, 594, 291, 293};
constexpr int IncomeSubtracted[] = {92, 211};
// Negative amounts here do not reduce income: -500 in field 146 adds nothing to TotalIncomeAmount,
// while 500 adds 500. BusinessLabelsSum takes 296 and 297 with their sign, so the two sums can
// treat the same field differently.
constexpr int IncomeAddedWhenPositive[] = {146, 147, 151, 152, 167, 199, 296, 297};
constexpr int SalaryWageLabels[] = {42, 45, 48, 51, 54, 56, 58, 60, 61, 62, 386};
// Overlaps IncomeLabels without being the same set: it leaves out the last eight ids of that
// table, takes in 150, 155, 387, 163, 164 and 392, and counts 167 and 199 with their sign. A new
// income label has to be considered for both tables.
constexpr int IncomeCheckLabels[] = {42,  45,  48,  51,  54,  56,  58,  60,  61,  62,  65,  67,
                                     71,  386, 73,  75,  76,  77,  150, 155, 387, 163, 164, 392,
                                     167, 174, 180, 183, 186, 187, 189, 190, 199, 200, 203, 205};
constexpr int BusinessAdded[] = {285, 286, 288, 289, 593, 594, 291, 293, 296, 297, 310, 363, 376};
constexpr int BusinessSubtracted[] = {304, 307, 317, 320, 323, 326, 329, 332, 335, 338, 341, 345, 348, 354, 357, 360};

// Field 126 counts as income once it reaches this amount.
constexpr long double Field126Threshold = 1943;

// --- Grid lists -------------------------------------------------------------------------

// A grid's list field read as rows of a fixed number of cells.
class Grid {
 public:
  Grid(int fieldId, int columns) : list_(GetFieldLst(fieldId)), columns_(columns) {
    // Integer division drops an incomplete last row: 14 strings at 6 columns give 2 rows. A nil
    // list gives 0 rows, which keeps loops over Rows() away from Cell, where neither the list nor
    // the index is tested.
    rows_ = list_ ? list_->Count() / columns : 0;
  }
  int Rows() const { return rows_; }
  std::string Cell(int row, int column) const { return list_->Strings(row * columns_ + column); }
  // A cell that holds no readable number counts as 0. The text is not filtered first, as
  // ParseAmount does.
  long double Amount(int row, int column) const { return StrToRealDef(Cell(row, column), 0); }

 private:
  // Borrowed from the field and not freed here, so a Grid must not outlive the list that the field
  // holds.
  const TStringList* list_;
  int columns_;
  int rows_ = 0;
};

// The list of a list field, emptied, or a new one stored in the field when it
// holds none. Nil when the field holds something else.
TStringList* TakeList(int id) {
  if (TStringList* list = GetFieldLst(id)) {
    list->Clear();
    return list;
  }
  auto* list = new TStringList;
  SetFieldLst(id, list);
  // Reading the field back shows whether it took the list. If it did, the list stays with the
  // field; if not, it is deleted here so that it does not leak.
  if (GetFieldLst(id) != list) {
    delete list;
    return nullptr;
  }
  return list;
}

// Text shorter than the length comes back whole, and empty text stays empty, because a substring
// from position 0 is valid for a string of any size.
std::string Cut(const std::string& text, std::size_t length) { return text.substr(0, length); }

// The running total lives in the field itself, so callers clear the field before the first row;
// otherwise the amounts of an earlier run would be counted again.
void AddToField(int id, long double value) { SetFieldVal(id, GetFieldVal(id, false) + value, false); }

// --- Index numbers ------------------------------------------------------------------------

constexpr int CpiFirstYear = 1985;
// Sizes the table together with CpiFirstYear. Raising it without adding a row would leave that
// year's quarters at 0, which CpiFactor turns into no indexation.
constexpr int CpiLastYear = 2001;
// One row per year from 1985, quarters January-March to October-December.
constexpr long double CpiTable[CpiLastYear - CpiFirstYear + 1][4] = {
    {0.0L, 0.0L, 71.3L, 72.7L},        // 1985
    {74.4L, 75.6L, 77.6L, 79.8L},      // 1986
    {81.4L, 82.6L, 84.0L, 85.5L},      // 1987
    {87.0L, 88.5L, 90.2L, 92.0L},      // 1988
    {92.9L, 95.2L, 97.4L, 99.2L},      // 1989
    {100.9L, 102.5L, 103.3L, 106.0L},  // 1990
    {105.8L, 106.0L, 106.6L, 107.6L},  // 1991
    {107.6L, 107.3L, 107.4L, 107.9L},  // 1992
    {108.9L, 109.3L, 109.8L, 110.0L},  // 1993
    {110.4L, 111.2L, 111.9L, 112.8L},  // 1994
    {114.7L, 116.2L, 117.6L, 118.5L},  // 1995
    {119.0L, 119.8L, 120.1L, 120.3L},  // 1996
    {120.5L, 120.2L, 119.7L, 120.0L},  // 1997
    {120.3L, 121.0L, 121.3L, 121.9L},  // 1998
    {121.8L, 122.3L, 123.4L, 123.4L},  // 1999
    {123.4L, 123.4L, 123.4L, 123.4L},  // 2000
    {123.4L, 123.4L, 123.4L, 123.4L},  // 2001
};
constexpr long double CpiAfterTable = 123.4L;  // April to June 2001
constexpr long double CpiBeforeTable = 71.3L;

}  // namespace

// --- Amounts and sums ---------------------------------------------------------------------------

long double ParseAmount(const std::string& text) {
  // Currency signs and thousands commas drop out here: with a point as the separator, "$1,234.50"
  // is read as 1234.50.
  const std::string kept = FilterChars(text, AmountChars());
  if (kept.empty()) {
    return 0;
  }
  // A remainder that is no number ("--") counts as nothing rather than
  // stopping the calculation that reads it.
  return StrToRealDef(kept, 0);
}

long double SumFields(const int* ids, int count) {
  long double sum = 0;
  for (int i = 0; i < count; ++i) {
    sum += GetFieldVal(ids[i], true);
  }
  return sum;
}

void AddReal(long double& variable, long double value) { variable += value; }

void SubtractReal(long double& variable, long double value) { variable -= value; }

long double TotalIncomeAmount() {
  long double total = SumFields(IncomeLabels) - SumFields(IncomeSubtracted);
  for (int id : IncomeAddedWhenPositive) {
    const long double value = GetFieldVal(id, false);
    if (value > 0.0005L) {
      total += value;
    }
  }
  // All or nothing: 1942 adds 0, while 1943 adds the whole 1943 and not just an excess over the
  // threshold.
  if (GetFieldVal(126, true) >= Field126Threshold) {
    total += GetFieldVal(126, true);
  }
  return total;
}

// Applies the field 126 rule of TotalIncomeAmount to a subset of its labels, so a change of the
// threshold moves both results.
long double SalaryWageAmount() {
  long double total = SumFields(SalaryWageLabels);
  if (GetFieldVal(126, true) >= Field126Threshold) {
    total += GetFieldVal(126, true);
  }
  return total;
}

// A plain sum, with no subtracted labels, no field 126 and no test of the sign.
long double IncomeLabelsSum() { return SumFields(IncomeCheckLabels); }

long double BusinessLabelsSum() { return SumFields(BusinessAdded) - SumFields(BusinessSubtracted); }

// --- Grids into the return ------------------------------------------------------------------

namespace {

// Salary and wages: five payers in the labels 40 to 54, the rest added to the fifth.
void SpreadSalaryAndWages() {
  // A payer takes three consecutive fields from 40 + 3 * p, for name, amount withheld and gross:
  // payer 0 has 40 to 42, payer 4 has 52 to 54.
  constexpr int Payers = 5;
  for (int p = 0; p < Payers; ++p) {
    const int name = 40 + 3 * p;
    if (FieldKind(name) != fkLongText) {
      SetFieldKind(name, fkLongText);
    }
    ClearField(name);
    ClearField(name + 1);
    ClearField(name + 2);
  }
  const Grid grid(404, 6);
  int payers = 0;
  long double allowances = 0;
  long double lumpSums = 0;
  for (int row = 0; row < grid.Rows(); ++row) {
    // A row without a name is left out entirely, its allowances and lump sum included, and uses up
    // no payer slot.
    if (Trim(grid.Cell(row, 0)).empty()) {
      continue;
    }
    const long double gross = grid.Amount(row, 2);
    const long double withheld = grid.Amount(row, 5);
    allowances += grid.Amount(row, 3);
    lumpSums += calc::FivePercentWhole(grid.Amount(row, 4));
    if (payers < Payers) {
      SetFieldStr(40 + 3 * payers, grid.Cell(row, 0), false);
      SetFieldVal(41 + 3 * payers, withheld, false);
      SetFieldVal(42 + 3 * payers, gross, false);
    } else {
      // From the sixth payer on, the fifth slot becomes a total: grosses of 100, 200 and 300 for
      // payers five to seven leave 600 in field 54.
      AddToField(53, withheld);
      AddToField(54, gross);
    }
    ++payers;
  }
  // Field 52 still holds the fifth payer's name here. Once more payers have been added into 53 and
  // 54, the amounts no longer belong to that name, so SeeAttachments replaces it; otherwise the
  // same text is written back.
  if (GetFieldVal(54, false) > 0.01L) {
    SetFieldStr(52, payers > Payers ? std::string(SeeAttachments) : GetFieldStr(52), false);
  }
  SetFieldVal(58, allowances, false);
  SetFieldVal(60, lumpSums, false);
}

void SpreadGrid408() {
  // Cleared before the grid is looked at, so removing its last row also empties the labels.
  for (int id : {69, 70, 71, 92, 499}) {
    ClearField(id);
  }
  const Grid grid(408, 10);
  long double column9 = 0;
  for (int row = 0; row < grid.Rows(); ++row) {
    // The first row writes its own text and a later row overwrites it: one row shows its text, two
    // or more show SeeAttachments.
    SetFieldStr(69, row == 0 ? Trim(grid.Cell(row, 0)) : std::string(SeeAttachments), false);
    AddToField(71, grid.Amount(row, 1));
    AddToField(70, grid.Amount(row, 2));
    AddToField(92, grid.Amount(row, 3));
    column9 += grid.Amount(row, 9);
    // The total is carried unrounded in column9 and only the stored figure is rounded, so rounding
    // differences do not build up from row to row.
    SetFieldInt(499, RoundToInt(column9), false);
  }
}

void SpreadGrid462() {
  ClearField(215);
  ClearField(217);
  const Grid grid(462, 2);
  for (int row = 0; row < grid.Rows(); ++row) {
    SetFieldStr(215, row == 0 ? Trim(grid.Cell(row, 0)) : std::string(SeeAttachments), false);
    AddToField(217, grid.Amount(row, 1));
  }
}

// Clears `target` and adds column `column` of every row of the grid into it.
void SumGridColumn(int target, const Grid& grid, int column) {
  // Adds to what the target already holds; BuildOtherIncomeItem clears the field before it calls
  // this.
  for (int row = 0; row < grid.Rows(); ++row) {
    AddToField(target, grid.Amount(row, column));
  }
}

}  // namespace

void SpreadGridToLabels(int selector) {
  switch (selector) {
    case 1:
      SpreadSalaryAndWages();
      break;
    case 7:
      SpreadGrid408();
      break;
    case 14:
      SpreadGrid462();
      break;
    default:
      break;
  }
}

void BuildOtherIncomeItem() {
  // 1. The four grids.
  ClearField(848);
  ClearField(849);
  // Grids 447 and 846 each feed two fields: column 1 becomes part of label 203 or 205 below, and
  // column 2 part of label 206.
  const Grid arrears1(447, 4);
  SumGridColumn(849, arrears1, 1);
  SumGridColumn(848, arrears1, 2);
  ClearField(852);
  SumGridColumn(852, Grid(448, 3), 1);
  ClearField(850);
  ClearField(851);
  const Grid arrears2(846, 4);
  SumGridColumn(851, arrears2, 1);
  SumGridColumn(850, arrears2, 2);
  ClearField(542);
  SumGridColumn(542, Grid(847, 3), 1);

  // 2. Category 1 income, label 203 and its type 202.
  const long double lumpSum1 = GetFieldVal(849, true);
  const long double other1 = GetFieldVal(852, true);
  SetFieldVal(203, lumpSum1 + other1, false);
  // The type text depends on which amounts are present, not on their size: 500 in 849 and 0 in 852
  // names the lump sum, while amounts in both give SeeAttachments.
  if (lumpSum1 == 0 && other1 == 0) {
    SetFieldStr(202, "", false);
  } else if (lumpSum1 != 0 && other1 != 0) {
    SetFieldStr(202, SeeAttachments, false);
  } else if (lumpSum1 != 0) {
    SetFieldStr(202, "Lump sum payments in arrears", false);
  } else {
    SetFieldStr(202, "Other Category 1 income", false);
  }

  // 3. Category 2 income, label 205 and its type 204.
  struct Part {
    int id;
    // Text for label 204 when this part alone holds a positive amount.
    const char* type;
  };
  static constexpr Part category2[] = {
      {851, "Lump Sum payments in arrears"},        {542, "Other Catergory 2 Income"},
      {543, "Eligible Income not shown elsewhere"}, {550, "Non Qualifiyng ETP component"},
      {563, "Balancing Adj on sale of Car"},        {496, "Profit on sale of Work related asset"},
  };
  long double total = 0;
  int present = 0;
  for (const Part& part : category2) {
    const long double value = GetFieldVal(part.id, true);
    total += value;
    // Parts are counted separately from the total because they can cancel out: 100 in 851 and -100
    // in 542 total 0, yet two parts are present and the type is SeeAttachments.
    present += value != 0 ? 1 : 0;
  }
  SetFieldVal(205, total, false);
  if (present == 0) {
    SetFieldStr(204, "", false);
  } else if (present >= 2) {
    SetFieldStr(204, SeeAttachments, false);
  } else {
    for (const Part& part : category2) {
      if (GetFieldVal(part.id, true) > 0) {
        SetFieldStr(204, part.type, false);
      }
    }
  }

  // 4. Labels 206 and 207.
  SetFieldVal(206, GetFieldVal(848, true) + GetFieldVal(850, true), false);
  long double label207 =
      GetFieldVal(412, true) - GetFieldVal(413, true) + GetFieldVal(414, true) - GetFieldVal(415, true);
  // A negative result is not carried into the label: 100 in 412 against 300 in 413 gives -200, and
  // EnteredZero is stored instead.
  if (label207 < 0) {
    label207 = EnteredZero;
  }
  SetFieldVal(207, label207, false);
}

void BuildHealthInsuranceLists() {
  // 1. The policy labels and the two lists.
  for (int id = 910; id <= 918; ++id) {
    ClearField(id);
  }
  for (int id = 523; id <= 528; ++id) {
    ClearField(id);
  }
  TStringList* policies = TakeList(973);
  TStringList* otherFunds = TakeList(974);
  // The policy labels are already cleared at this point, so they stay empty when field 973 can
  // hold no list.
  if (policies == nullptr) {
    return;
  }
  constexpr std::size_t ListTextLength = 30;

  // 2. The policies, four strings each: code, number, type, name. Those of
  // item T4's table count only while its offset is claimed; those of item
  // M2's table always, since the surcharge's answers rest on them (the cover
  // of the whole year is checked against their types whether or not T4 is
  // claimed).
  if (GetFieldVal(106, false) > 0) {
    const Grid taxpayer(813, 13);
    for (int row = 0; row < taxpayer.Rows(); ++row) {
      // The cells are picked out of grid order so that code, number, type and name follow one
      // another in the list. The name is in column 12 here but in column 5 of grid 972.
      for (int column : {3, 4, 2, 12}) {
        policies->Add(Cut(taxpayer.Cell(row, column), ListTextLength));
      }
    }
  }
  const Grid others(972, 6);
  for (int row = 0; row < others.Rows(); ++row) {
    for (int column : {3, 4, 2, 5}) {
      policies->Add(Cut(others.Cell(row, column), ListTextLength));
    }
  }

  // 3. The labels of the first five policies.
  SetFieldLst(973, policies);
  // Both loops above add strings in fours, so the division leaves nothing over.
  const int count = policies->Count() / 4;
  for (int p = 0; p < count; ++p) {
    // Trimming and capitals come before the cut, so " oth " and "Other" both end as OTH and are
    // recognised below.
    const std::string code = Cut(Trim(UpperCase(policies->Strings(4 * p))), 3);
    const std::string number = Cut(Trim(UpperCase(policies->Strings(4 * p + 1))), 15);
    const std::string type = Cut(Trim(UpperCase(policies->Strings(4 * p + 2))), 1);
    const std::string name = Cut(Trim(UpperCase(policies->Strings(4 * p + 3))), 30);
    // This runs before the slot is chosen, so a fund past the fifth policy is still listed
    // although the labels have no room for it.
    if (code == "OTH" && otherFunds != nullptr) {
      otherFunds->Add(code);
      otherFunds->Add(name);
    }
    if (p < 3) {
      SetFieldStr(910 + 3 * p, code, false);
      SetFieldStr(911 + 3 * p, number, false);
      SetFieldStr(912 + 3 * p, type, false);
    } else if (p < 5) {
      // The fourth and fifth policies continue in a second block of fields: p = 3 fills 523 to
      // 525, p = 4 fills 526 to 528.
      SetFieldStr(523 + 3 * (p - 3), code, false);
      SetFieldStr(524 + 3 * (p - 3), number, false);
      SetFieldStr(525 + 3 * (p - 3), type, false);
    } else {
      // A sixth policy takes over the fifth one's slot, whose code and type are emptied and whose
      // number becomes the reference to the attachments. The list in field 973 keeps the details
      // of both.
      ClearField(526);
      SetFieldStr(527, SeeAttachments, false);
      ClearField(528);
    }
  }

  // 4.
  if (otherFunds != nullptr) {
    SetFieldLst(974, otherFunds);
  }
}

void BuildPaymentSummaryList() {
  TStringList* summaries = TakeList(600);
  if (summaries == nullptr) {
    return;
  }
  // An entry is six strings in a fixed order, so whoever reads the list has to step by six. The
  // source letter does not count as content: a row whose other five texts are empty is skipped.
  const auto add = [summaries](const char* source, const std::string& payer, const std::string& amountA,
                               const std::string& amountB, const std::string& code, const std::string& name) {
    if (payer.empty() && amountA.empty() && amountB.empty() && code.empty() && name.empty()) {
      return;
    }
    for (const std::string& text : {std::string(source), payer, amountA, amountB, code, name}) {
      summaries->Add(text);
    }
  };
  const auto payerNumber = [](const std::string& cell) { return RemoveBlanks(Trim(cell)); };
  const auto firstChar = [](const std::string& cell) { return Cut(Trim(cell), 1); };

  // Grid 102 is used only with a positive amount in 386, grid 466 with any amount in 387 other
  // than zero, negative ones included. The business rows further down have no such condition.
  if (GetFieldVal(386, false) > 0) {
    const Grid grid(102, 4);
    for (int row = 0; row < grid.Rows(); ++row) {
      // Grid 102 has no column for the code, so it is fixed at "A"; the other two grids supply it
      // from column 2.
      add("P", payerNumber(grid.Cell(row, 0)), Cut(Trim(grid.Cell(row, 3)), 9), Cut(Trim(grid.Cell(row, 2)), 8), "A",
          Cut(Trim(grid.Cell(row, 1)), 38));
    }
  }
  if (GetFieldVal(387, false) != 0) {
    const Grid grid(466, 5);
    for (int row = 0; row < grid.Rows(); ++row) {
      add("P", payerNumber(grid.Cell(row, 0)), Cut(Trim(grid.Cell(row, 4)), 9), Cut(Trim(grid.Cell(row, 3)), 8),
          firstChar(grid.Cell(row, 2)), Cut(Trim(grid.Cell(row, 1)), 38));
    }
  }
  const Grid business(592, 7);
  for (int row = 0; row < business.Rows(); ++row) {
    add("B", payerNumber(business.Cell(row, 0)), Cut(Trim(business.Cell(row, 6)), 9),
        Cut(Trim(business.Cell(row, 5)), 8), firstChar(business.Cell(row, 2)), Cut(Trim(business.Cell(row, 1)), 38));
  }
  SetFieldLst(600, summaries);
}

// --- Age and index numbers ------------------------------------------------------------------

long double AgeOnDate(TDateTime date) {
  // An age of 0 fails both age limits in IsSeniorEligible, so a missing birth date means not
  // eligible.
  if (FieldEmpty(kTaxpayerBirthDateField)) {
    return 0;
  }
  TDateTime birth = 0;
  if (!TryStrToDate(GetFieldText(kTaxpayerBirthDateField), birth)) {
    return 0;  // a date of birth that is no date gives no age
  }
  int by = 0, bm = 0, bd = 0;
  int dy = 0, dm = 0, dd = 0;
  DecodeDate(birth, by, bm, bd);
  DecodeDate(date, dy, dm, dd);
  int months = dm - bm;
  int years = dy - by;
  // The birth month has not come round yet, so a year is borrowed: born in September 1935, at 30
  // June 2001, gives -3 + 12 = 9 months and 66 - 1 = 65 years, or 65.75.
  if (dm < bm) {
    months += 12;
    years -= 1;
  } else if (dm == bm && dd < bd) {
    // The day matters only within the birth month: born on 20 June 1940, at 10 June 2001, gives 60
    // years and 11 months.
    months = 11;
    years -= 1;
  }
  return years + static_cast<long double>(months) / 12;
}

long double CpiForDate(TDateTime date) {
  int year = 0, month = 0, day = 0;
  DecodeDate(date, year, month, day);
  // These two tests keep the row index inside the table. Within it, May 1990 reads row 5, column
  // (5 - 1) / 3 = 1, which is 102.5.
  if (year > CpiLastYear) {
    return CpiAfterTable;
  }
  if (year < CpiFirstYear) {
    return CpiBeforeTable;
  }
  return CpiTable[year - CpiFirstYear][(month - 1) / 3];
}

long double CpiFactor(TDateTime later, TDateTime earlier) {
  const long double numerator = CpiForDate(later);
  const long double denominator = CpiForDate(earlier);
  // The first two quarters of 1985 stand at 0 in the table, so this also prevents a division by
  // zero.
  if (numerator == 0 || denominator == 0) {
    return 1;
  }
  return numerator / denominator;
}

// --- Small field helpers ----------------------------------------------------------------------

char FieldFirstChar(int id) {
  const std::string text = GetFieldText(id);
  // A space stands for empty text, so callers can switch on the result without a separate test.
  return text.empty() ? ' ' : text[0];
}

std::string GetFieldUpper(int id) { return UpperCase(GetFieldText(id)); }

// --- Senior and pensioner tests
// -------------------------------------------------------------------

namespace {

// The date at which the senior tests take the taxpayer's age.
TDateTime IncomeYearEnd() { return EncodeDate(2001, 6, 30); }

// The category letter of the senior offset from the pension type in field 68,
// or else from field 103.
std::string SeniorCategory() {
  // Without a pension type, the letter in field 103 is taken as it stands apart from blanks around
  // it; IsSeniorEligible refuses one outside A to E.
  if (GetFieldText(68).empty()) {
    return Trim(GetFieldText(103));
  }
  const char pension = FieldFirstChar(68);
  // With field 270 empty the pension type alone decides, and B and D cannot result.
  if (FieldEmpty(270)) {
    switch (pension) {
      case 'I':
        return "C";
      case 'J':
      case 'Q':
      case 'S':
        return "A";
      case 'P':
        return "E";
      default:
        return "";
    }
  }
  // With a spouse of pension age the letters are A, B and D. For type J, 15000 in 270 and 2000 in
  // 809 make 17000, which reaches 16883 and gives A; a sum of 16000 gives B.
  if (SpouseOfPensionAge()) {
    const long double spouseIncome = GetFieldVal(270, true) + GetFieldVal(809, true);
    switch (pension) {
      case 'I':
        return "B";
      case 'J':
        return spouseIncome >= 16883 ? "A" : "B";
      case 'P':
        return "D";
      case 'Q':
        return spouseIncome < 11730 ? "D" : "A";
      case 'S':
        return "A";
      default:
        return "";
    }
  }
  // For a younger spouse the second amount comes from 272 instead of 809, the limits are lower,
  // and C and E take the place of B and D. Type Q at exactly 9100 gives A, since the test is
  // strictly below.
  const long double spouseIncome = GetFieldVal(270, true) + GetFieldVal(272, true);
  switch (pension) {
    case 'I':
      return "C";
    case 'J':
      return spouseIncome >= 13536 ? "A" : "C";
    case 'P':
      return "E";
    case 'Q':
      return spouseIncome < 9100 ? "E" : "A";
    case 'S':
      return "A";
    default:
      return "";
  }
}

}  // namespace

bool IsSeniorEligible() {
  const long double taxable = GetFieldVal(kTaxpayerTaxableIncome, true);
  const long double age = AgeOnDate(IncomeYearEnd());
  const bool male = FieldChecked(kMaleField);
  const bool female = FieldChecked(kFemaleField);

  // 1. Age test; its verdict replaces the answer to the senior question.
  bool eligible = (male && age >= 65) || (female && age >= 61.5L);
  // An earlier answer of 1 opens the lower age limits: a man of 62 passes if the field held 1 and
  // fails if it held 2. The answer must therefore be read before it is overwritten below.
  if (!eligible && GetFieldRounded(kSeniorAnswerField) == 1) {
    eligible = (male && age >= 60) || (female && age >= 56.5L);
  }
  // Stored before the category and income tests, so the field can hold 1 while the function
  // returns false.
  SetFieldInt(kSeniorAnswerField, eligible ? 1 : 2, false);
  if (!eligible) {
    return false;
  }

  // 2. Category letter.
  const std::string category = SeniorCategory();
  if (category.empty()) {
    return false;
  }

  // 3. Income test.
  const long double family = taxable + GetFieldVal(270, true) + GetFieldVal(809, true);
  // Category A looks at the taxpayer's own income, the others at the combined figure. The limits
  // themselves fail: 37840 is refused in A. A combined 60000 passes in B or C but not in D or E.
  if (category == "A") {
    return taxable < 37840;
  }
  if (category == "B" || category == "C") {
    return family < 70404;
  }
  if (category == "D" || category == "E") {
    return family < 58244;
  }
  return false;
}

bool SpouseOfPensionAge() {
  const std::string text = GetFieldText(265);
  if (DateTextEmpty(text)) {
    return false;
  }
  TDateTime birth = 0;
  if (!TryStrToDate(text, birth)) {
    return false;  // a date that is no date makes no spouse of pension age
  }
  // The taxpayer's own sex box selects the cut-off. The two dates match the first age limits of
  // IsSeniorEligible at 30 June 2001: born on 31 December 1939 gives 61.5, born on 30 June 1936
  // gives 65.
  return (FieldChecked(kMaleField) && birth <= EncodeDate(1939, 12, 31)) ||
         (FieldChecked(kFemaleField) && birth <= EncodeDate(1936, 6, 30));
}

bool IsPensioner() {
  const bool pensioner = GetFieldVal(67, false) >= 1 && !GetFieldText(68).empty();
  // Uses the same 1 and 2 as the senior answer. Asking the question therefore changes the return.
  SetFieldInt(923, pensioner ? 1 : 2, false);
  return pensioner;
}
