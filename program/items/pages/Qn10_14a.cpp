// Item 12: the user's shares of each partnership's credits (list 894,
// columns 7 to 11, column 8 unused; the others are shown read-only). Every
// cell needs the name. The totals are written when the page goes.

#include "program/items/pages/blockgridpages.h"
#include "program/items/pages/forms/TQ10_14a.h"

namespace {

constexpr TColumnTotal kQ10_14aTotals[] = {{7, 896}, {9, 898}, {10, 899}, {11, 900}};

}  // namespace

class TQ10_14a final : public TBlockGridPage<TQ10_14aForm, 7, 11, kQ10_14aTotals> {
 public:
  using TBlockGridPage::TBlockGridPage;
};

MORVANE_PAGE(TQ10_14a)
