// Item 12: the user's shares of each trust's credits (list 895, columns 7 to
// 11, column 8 unused). Every cell needs the name. The totals are written
// when the page goes; Next leads on to the next income category.

#include "program/items/pages/blockgridpages.h"
#include "program/items/pages/forms/TQ10_14.h"

namespace {

constexpr TColumnTotal kQ10_14Totals[] = {{7, 903}, {9, 905}, {10, 906}, {11, 907}};

}  // namespace

class TQ10_14 final : public TBlockGridPage<TQ10_14Form, 7, 11, kQ10_14Totals> {
 public:
  using TBlockGridPage::TBlockGridPage;
};

MORVANE_PAGE(TQ10_14)
