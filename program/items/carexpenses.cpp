#include "program/items/carexpenses.h"

#include <string>

#include "platform/rtl/sysutils.h"
#include "program/engine/extended.h"
#include "program/engine/fieldstore.h"
#include "program/engine/itemcalc.h"
#include "program/engine/textutil.h"
#include "program/items/fields.h"

const char* const kCostPriceMessage = "Cost price cannot be more than $";
const char* const kShortDistanceMessage =
    "The amount is $0 because the data entered shows you\r"
    "have or would have travelled less than 5000 business\r"
    "kilometres in a full year and you cannot use this method\r"
    "to claim a deduction for this car";
const char* const kOdometerMessage =
    "Business KMs are greater than odometer difference\r"
    "      Business KMs are being reset to zero.      \r"
    "  Please check and enter the correct kilometres. ";
const char* const kPercentMessage = "Value must be between 0 and 100";

namespace {

const std::string& Cell(const TCarRows& rows, std::size_t row, std::size_t col) {
  static const std::string kEmpty;
  return col < rows[row].size() ? rows[row][col] : kEmpty;
}

void SetCell(TCarRows& rows, std::size_t row, std::size_t col, const std::string& text) {
  if (rows[row].size() <= col) rows[row].resize(col + 1);
  rows[row][col] = text;
}

long double Amount(const TCarRows& rows, std::size_t row, std::size_t col) {
  return StrToRealDef(Trim(Cell(rows, row, col)), 0);
}

int Whole(const TCarRows& rows, std::size_t row, std::size_t col) { return StrToIntDef(Trim(Cell(rows, row, col)), 0); }

bool Filled(const TCarRows& rows, std::size_t row, std::size_t col) { return !Trim(Cell(rows, row, col)).empty(); }

// Cents per kilometre by engine capacity category; the same for ordinary
// and rotary engines.
long double KilometreRate(const std::string& type, int capacity) {
  if (type.empty() || (type[0] != 'O' && type[0] != 'R')) return 0;
  switch (capacity) {
    case 1:
      return 0.489L;
    case 2:
      return 0.585L;
    case 3:
      return 0.595L;
    default:
      return 0;
  }
}

constexpr int kClaimFields[4] = {items::kCarMethod1Claim, items::kCarMethod2Claim, items::kCarMethod3Claim,
                                 items::kCarMethod4Claim};
constexpr const char* kClaimCodes[4] = {"S", "T", "O", "B"};

}  // namespace

long double CentsPerKilometreClaim(TCarRows& rows) {
  long double claim = 0;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    long double km = Amount(rows, row, 1);
    if (km > kMaxCarKilometres) {
      km = kMaxCarKilometres;
      SetCell(rows, row, 1, std::to_string(kMaxCarKilometres));
    }
    const long double rate = KilometreRate(Cell(rows, row, 2), static_cast<int>(Amount(rows, row, 3)));
    claim = RoundWhole(claim + km * rate);
  }
  return claim;
}

long double OriginalValueClaim(TCarRows& rows, std::vector<int>* cappedRows) {
  long double claim = 0;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    long double km = Amount(rows, row, 3);
    long double days = Amount(rows, row, 2);
    long double cost = Amount(rows, row, 1);
    if (cost > kMaxCarCostPrice) {
      cost = kMaxCarCostPrice;
      SetCell(rows, row, 1, std::to_string(kMaxCarCostPrice));
      if (cappedRows != nullptr) cappedRows->push_back(static_cast<int>(row));
    }
    if (Filled(rows, row, 2)) {
      if (days > 365 || days < 1) {
        days = 365;
        SetCell(rows, row, 2, "365");
      } else {
        km = km * 365 / days;
      }
    } else {
      days = 0;
    }
    if (km > kMaxCarKilometres) claim += cost * 0.12L * days / 365;
  }
  return RoundWhole(claim);
}

TActualExpensesResult ActualExpensesClaim(const TCarRows& rows, int currentCol, bool& armed) {
  constexpr int kDaysCol = 5;
  TActualExpensesResult result;
  long double claim = 0;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    long double km = Amount(rows, row, 1);
    const long double expenses = Amount(rows, row, 2);
    const long double start = Amount(rows, row, 3);
    const long double end = Amount(rows, row, 4);
    const long double days = Amount(rows, row, kDaysCol);
    if (!(start >= 0 && end != 0)) continue;
    if (days >= 1 && days <= 365) km = km * 365 / days;
    if (km > kMaxCarKilometres) {
      claim += expenses / 3;
    } else if (currentCol == kDaysCol && Filled(rows, row, kDaysCol) && armed) {
      armed = false;
      result.ShortDistance = true;
    }
  }
  result.Claim = RoundWhole(claim);
  return result;
}

int OdometerCheck(TCarRows& rows) {
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const int km = Whole(rows, row, 1);
    const int start = Whole(rows, row, 3);
    const int end = Whole(rows, row, 4);
    if (end > start && end - start < km) {
      SetCell(rows, row, 1, "0");
      return static_cast<int>(row);
    }
  }
  return -1;
}

long double LogbookClaim(const TCarRows& rows) {
  long double claim = 0;
  for (std::size_t row = 0; row < rows.size(); ++row) claim += Amount(rows, row, 1) * Amount(rows, row, 2) / 100;
  return RoundWhole(claim);
}

int LogbookPercentFault(const TCarRows& rows) {
  for (std::size_t row = 0; row < rows.size(); ++row) {
    int percent = 0;
    if (TryStrToInt(Trim(Cell(rows, row, 2)), percent) && percent > 100) return static_cast<int>(row);
  }
  return -1;
}

void SummariseCarExpenses() {
  SetFieldVal(81,
              GetFieldVal(items::kCarMethod1Claim, false) + GetFieldVal(items::kCarMethod2Claim, false) +
                  GetFieldVal(items::kCarMethod3Claim, false) + GetFieldVal(items::kCarMethod4Claim, false) +
                  GetFieldVal(items::kCarDisposalLoss, false),
              true);
  std::string code;
  long double largest = 0;
  for (int k = 0; k < 4; ++k) {
    const long double claim = GetFieldVal(kClaimFields[k], false);
    if (claim > largest) {
      largest = claim;
      code = kClaimCodes[k];
    }
  }
  SetFieldStr(82, code, true);
  BuildOtherIncomeItem();
}

void StoreCarMethods() {
  for (int k = 1; k <= 4; ++k) {
    if (CarExpenseMethods[k - 1]) {
      SetFieldChecked(830 + k);
    } else {
      SetFieldUnchecked(830 + k);
    }
  }
  ClearField(81);
  ClearField(82);
  for (int k = 1; k <= 4; ++k) {
    if (CarExpenseMethods[k - 1]) continue;
    ClearField(552 + 2 * k);
    ClearField(553 + 2 * k);
  }
  if (!CarExpenseMethods[2] && !CarExpenseMethods[3]) {
    ClearField(items::kCarDisposalLoss);
    ClearField(items::kCarDisposalProfit);
  }
}
