/*
 * Works out the offset for a list of dependants and stores it. StoreParentRelativeOffset takes
 * both lists and the shared flag from the field store, ParentRelativeOffset walks the rows, and
 * DependantAmount gives each row's amount before it is split by the shares list. The lists are
 * flat, a fixed number of cells to a row, and an incomplete last row is ignored.
 */
#include "program/items/parentoffset.h"

#include <algorithm>
#include <cmath>

#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "program/engine/fieldstore.h"
#include "program/engine/listops.h"
#include "program/items/fields.h"

namespace parent_offset {

namespace {

constexpr long double kParentYearly = 1227;
constexpr long double kParentDaily = 3.36L;
constexpr long double kRelativeYearly = 614;
constexpr long double kRelativeDaily = 1.68L;
constexpr int kIncomeReducing = 286;
constexpr long double kIncomeFree = 282;

// A cell as a whole number, 0 when it is none.
int CellInt(const TStringList* list, int index) { return StrToIntDef(Trim(StringListItem(list, index)), 0); }

// The first shares row of a name, -1 when there is none.
int ShareRow(const TStringList* shares, const std::string& name) {
  // Names match whatever their case; with duplicate names the first row wins.
  const std::string wanted = AnsiUpperCase(name);
  for (int row = 0; (row + 1) * kShareColumns <= StringListCount(shares); ++row) {
    if (AnsiUpperCase(StringListItem(shares, row * kShareColumns)) == wanted) return row;
  }
  return -1;
}

}  // namespace

long double DependantAmount(bool parent, int sni, int days) {
  days = std::min(days, items::kYearDays);
  const long double yearly = parent ? kParentYearly : kRelativeYearly;
  // A full year takes the yearly amount itself, not the days times the daily rate; 100 days for a
  // parent give 336.
  long double amount = days == items::kYearDays ? yearly : days * (parent ? kParentDaily : kRelativeDaily);
  // Up to 286 nothing comes off, but beyond it the cut counts from 282: 287 takes off 1.25, and
  // 682 takes off 100.
  if (sni > kIncomeReducing) amount -= (sni - kIncomeFree) / 4;
  // A high sni or negative days end at 0, never below.
  return std::clamp(amount, 0.0L, yearly);
}

long double ParentRelativeOffset(const TStringList* dependants, const TStringList* shares, bool shared) {
  long double total = 0;
  for (int row = 0; (row + 1) * kDependantColumns <= StringListCount(dependants); ++row) {
    const int first = row * kDependantColumns;
    const std::string name = StringListItem(dependants, first);
    if (Trim(name).empty()) continue;
    const bool parent = StringListItem(dependants, first + 1).find('P') != std::string::npos;
    long double amount = DependantAmount(parent, CellInt(dependants, first + 2), CellInt(dependants, first + 3));
    if (shared && StringListCount(shares) > 0) {
      const int share = ShareRow(shares, name);
      if (share >= 0) {
        const int yours = CellInt(shares, share * kShareColumns + 1);
        const int others = CellInt(shares, share * kShareColumns + 2);
        // Shares of 1 and 3 leave a quarter of the amount. When both are 0, or the name has no
        // shares row, the whole amount counts, and the test also prevents a division by zero.
        if (yours + others != 0) amount = amount * yours / (yours + others);
      }
    }
    total += amount;
  }
  // Cents first, so that a day rate's binary error does not count as a fraction.
  return std::ceil(std::round(total * 100) / 100);
}

long double StoreParentRelativeOffset() {
  const long double offset =
      ParentRelativeOffset(GetFieldLst(kDependants), GetFieldLst(kShares), FieldChecked(kShared));
  SetFieldVal(kOffset, offset, true);
  SetFieldVal(kReturnOffset, offset, true);
  return offset;
}

}  // namespace parent_offset
