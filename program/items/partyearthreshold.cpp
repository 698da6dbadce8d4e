#include "program/items/partyearthreshold.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/rtl/classes.h"
#include "program/engine/fieldstore.h"
#include "program/engine/textutil.h"
#include "program/items/fields.h"
#include "program/shell/datetext.h"

namespace {

constexpr int kMonthsField = 123;
constexpr int kDateUsedField = 124;
constexpr int kStudentIncomeUsedField = 125;
constexpr int kBecameResidentField = 513;
constexpr int kStoppedResidentField = 515;
constexpr int kDetailsField = 975;

constexpr long double kPerMonth = 500;
constexpr long double kFullThreshold = 6000;

}  // namespace

int IncomeYearMonth(const std::string& dateText) {
  if (DateTextEmpty(dateText)) return 0;
  TDateTime date = 0;
  if (!ReadTypedDate(dateText, date)) return 0;
  int year = 0, month = 0, day = 0;
  DecodeDate(date, year, month, day);
  return month >= 7 ? month - 6 : month + 6;
}

TA2Months A2Months(int e, int c, int d) {
  if (e > 0 && c == 0 && d == 0) return {13 - e, 12, true, 0};
  if (e == 0 && c > 0 && d == 0) return {13 - c, 12, false, 513};
  if (e == 0 && c == 0 && d > 0) return {d, 12, false, 515};
  if (e > 0 && c > 0 && d == 0)
    return c <= e ? TA2Months{13 - e, 13 - c, true, 0} : TA2Months{13 - c, 13 - c, false, 513};
  if (e > 0 && c == 0 && d > 0) return d >= e ? TA2Months{d - e + 1, d, true, 515} : TA2Months{d, d, false, 515};
  if (e == 0 && c > 0 && d > 0) return {d - c + 1 >= 0 ? d - c + 1 : 13 - c + d, 12, false, 513};
  if (e > 0 && c > 0 && d > 0) {
    if (c <= e && e <= d) return {d - e + 1, d - c + 1, true, 515};
    if (c <= d && d <= e) return {e - c + 1, 12, true, 513};
    if (e <= c && c <= d) return {d - c + 1, 12, false, 513};
    if (e <= d && d <= c) return {d - e + 1 + 13 - c, 13 - c + d, true, 513};
    if (d <= e && e <= c) return {13 - c + d, 12, false, 513};
    if (d <= c && c <= e) return {13 - e + d, 13 - c + d, true, 513};
  }
  return {};
}

long double WorkOutA2Threshold() {
  ClearField(kDateUsedField);
  const int chosen = GetFieldRounded(kA2MonthField);
  const int e = chosen < 0 ? 0 : chosen + 1;
  const bool pension = FieldChecked(items::kPensionField);
  const std::string became = GetFieldStr(kBecameResidentField);
  const std::string stopped = GetFieldStr(kStoppedResidentField);
  const int c = pension ? 0 : IncomeYearMonth(became);
  const int d = pension ? 0 : IncomeYearMonth(stopped);
  const TA2Months months = A2Months(e, c, d);

  if (months.DateField != 0) SetFieldStr(kDateUsedField, GetFieldStr(months.DateField), true);
  if (months.Threshold > 0)
    SetFieldInt(kMonthsField, months.Threshold, true);
  else
    ClearField(kMonthsField);
  const long double student = months.StudentIncome ? GetFieldVal(items::kStudentIncomeField, false) : 0;
  SetFieldVal(kStudentIncomeUsedField, student, true);

  const long double t = std::min(kFullThreshold, (months.Threshold > 0 ? months.Threshold : 12) * kPerMonth + student);
  const long double q = months.Resident * kPerMonth;
  if (!(q < kFullThreshold && q < t)) {
    ClearField(kDetailsField);
    return t;
  }
  TStringList* details = GetFieldLst(kDetailsField);
  if (details == nullptr) {
    ClearField(kDetailsField);
    auto list = std::make_unique<TStringList>();
    details = list.get();
    SetFieldLst(kDetailsField, list.release());
  }
  details->Clear();
  details->Add(chosen >= 0 && chosen < 12 ? kA2MonthNames[static_cast<std::size_t>(chosen)] : " ");
  details->Add(became);
  details->Add(stopped);
  details->Add(FormatFixed(0, 0, student));
  return q;
}
