// The parent, spouse's parent or invalid relative offset (item T8): each
// dependant maintained earns a yearly amount for the days maintained, less a
// quarter of the dependant's separate net income above 282, and, when others
// helped with the maintenance, only the taxpayer's share of it.
#pragma once

#include <string>

class TStringList;

namespace parent_offset {

// Fields of the item.
inline constexpr int kReturnOffset = 222;  // the T8 offset of the return
inline constexpr int kDependants = 480;    // list: name, type, SNI, days
inline constexpr int kShares = 481;        // list: name, yours, others
inline constexpr int kShared = 482;        // check: another person helped
inline constexpr int kOffset = 483;        // the worked-out offset

inline constexpr int kDependantColumns = 4;
inline constexpr int kShareColumns = 3;

// One dependant's amount before any share: a parent (type "P") 1227 for the
// whole year (365 days), else 3.36 a day; an invalid relative 614, else 1.68
// a day; an SNI above 286 takes off (SNI - 282) / 4; the result lies between
// 0 and the yearly amount. Days above 365 count as 365.
long double DependantAmount(bool parent, int sni, int days);

// The offset of the dependants' list (four cells a row): the sum of their
// amounts, each dependant with a name in the shares list (three cells a row,
// names compared in upper case, the first such row) taking the share
// yours / (yours + others) when shared is set; raised to the next whole
// dollar when it has a fraction. Cells that are no whole numbers count as 0.
long double ParentRelativeOffset(const TStringList* dependants, const TStringList* shares, bool shared);

// Works the offset out from the return's fields into 483 and 222.
long double StoreParentRelativeOffset();

}  // namespace parent_offset
