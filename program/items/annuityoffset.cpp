#include "program/items/annuityoffset.h"

#include <algorithm>
#include <cctype>

#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "program/engine/fields.h"
#include "program/engine/fieldstore.h"
#include "program/engine/itemcalc.h"
#include "program/engine/textutil.h"
#include "program/items/fields.h"
#include "program/shell/datetext.h"

namespace annuity {

namespace {

constexpr long double kRate = 0.15L;
constexpr int kBirthdayAge = 55;
constexpr int kMostDaysPaid = 365;

TDateTime EndOfYear() { return EncodeDate(2001, 6, 30); }

int WholeYears(long double age) { return static_cast<int>(age); }

std::string CellOf(std::span<const std::string> cells, int cell) {
  return cell < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(cell)] : std::string();
}

long double NumberOf(std::span<const std::string> cells, int cell) { return ParseAmount(CellOf(cells, cell)); }

// The taxpayer's birthday in the income year: in 2001 for a birth month of
// January to June, in 2000 for July to December. Only a taxpayer born from
// 01/07/1945 to 30/06/1946 asks for it (one who turned 55 in the year), so
// no 29 February reaches it.
TDateTime BirthdayInYear() {
  TDateTime born = 0;
  if (!TryStrToDate(GetFieldText(kTaxpayerBirthDateField), born)) return 0;
  int year = 0, month = 0, day = 0;
  DecodeDate(born, year, month, day);
  TDateTime birthday = 0;
  if (!TryEncodeDate(month <= 6 ? 2001 : 2000, month, day, birthday)) return 0;
  return birthday;
}

}  // namespace

int AgeAtStartOfYear() { return WholeYears(AgeOnDate(EncodeDate(2000, 6, 30))); }
int AgeAtEndOfYear() { return WholeYears(AgeOnDate(EndOfYear())); }

char DeathOrDisability(const std::string& cell) {
  if (cell.empty()) return 'N';
  return static_cast<char>(std::toupper(static_cast<unsigned char>(cell[0])));
}

std::optional<std::string> RowOffsetText(std::span<const std::string> cells) {
  if (Trim(CellOf(cells, kDescription)).empty()) return std::string();
  const long double upp = NumberOf(cells, kUpp);
  const long double eligible = NumberOf(cells, kEligible);
  const long double proportion = NumberOf(cells, kProportion);
  const long double afterFiftyFive = NumberOf(cells, kAfterFiftyFive);
  const std::string startedText = CellOf(cells, kDateStarted);
  const long double whole = (eligible - upp) * proportion * kRate;

  long double offset = 0;
  if (DeathOrDisability(CellOf(cells, kDeathOrDisability)) == 'Y' || AgeAtStartOfYear() >= kBirthdayAge) {
    offset = whole;
  } else if (AgeAtEndOfYear() != kBirthdayAge) {
    offset = 0;
  } else {
    if (DateTextEmpty(startedText)) return std::nullopt;
    TDateTime started = 0;
    if (!ReadTypedDate(startedText, started)) started = 0;
    if (WholeYears(AgeOnDate(started)) >= kBirthdayAge) {
      offset = whole;
    } else {
      const long double daysAfterBirthday = EndOfYear() - BirthdayInYear();
      const long double daysPaid = std::min<long double>(EndOfYear() - started, kMostDaysPaid);
      // A pension paid from before the 55th birthday was paid for at least
      // the days after it; the guard only keeps a division by nothing out.
      offset = daysPaid > 0 ? (afterFiftyFive - upp * daysAfterBirthday / daysPaid) * proportion * kRate : 0;
    }
  }
  return FormatFixed(8, 2, std::max<long double>(offset, 0));
}

void EmptyAnnuityCells() {
  if (FieldKind(items::kPensions) != fkList) return;
  TStringList* list = GetFieldLst(items::kPensions);
  if (list == nullptr) return;
  for (int first = 0; first + items::kPensionCells <= list->Count(); first += items::kPensionCells) {
    if (Trim(list->Strings(first + kDescription)).empty()) continue;
    for (int cell = kDeathOrDisability; cell <= kRowOffset; ++cell) list->Put(first + cell, "");
  }
  SetFieldLst(items::kPensions, list);
}

}  // namespace annuity
