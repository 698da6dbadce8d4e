// What the pages of items 18 and 19 share: the deletion list of both items
// (item 19's is its tail), the answer pairs, and the totals of a grid page of
// item 19 followed by the item's labels.
#pragma once

#include <span>

#include "program/engine/fieldstore.h"
#include "program/items/foreignincome.h"
#include "program/shell/pagepattern.h"

namespace foreignpages {

// No to both items (page 3001) clears all of this; No to item 19 (page 3101)
// clears it without the first six ids, item 18's totals and lists. Field 211
// is the deduction on a purchase price of item D11, worked out from list 442.
inline constexpr int kItems18And19Fields[] = {180, 183, 186, 839, 840, 841, 187, 188, 189, 190, 191, 192, 211,
                                              417, 434, 435, 436, 437, 438, 439, 440, 441, 442, 443, 444, 493,
                                              494, 495, 807, 835, 836, 837, 843, 844, 845, 861, 862, 863, 864,
                                              865, 866, 867, 868, 964, 965, 966, 967, 968, 970};
inline constexpr std::span<const int> kItem19Fields = std::span(kItems18And19Fields).subspan(6);

// The interview goes on at the foreign assets question when the items are
// left, and at the next income category after it.
inline constexpr int kForeignAssetsPage = 3119;

// An answer pair: one field checked, its partner cleared.
inline void StorePair(int checkedField, int clearedField) {
  SetFieldChecked(checkedField);
  SetFieldUnchecked(clearedField);
}

// A grid page's column totals into their fields (view flag clear), then item
// 19's labels worked out again.
inline void StoreForeignTotals(const TXGrid* grid, std::span<const TColumnTotal> totals) {
  StoreColumnTotals(grid, totals, false);
  ForeignIncomeTotals();
}

}  // namespace foreignpages
