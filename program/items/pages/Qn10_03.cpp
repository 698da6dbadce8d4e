// Item 12: each partnership's name and the user's share of its primary and
// non-primary production income or loss (list 894, columns 0 to 2 of its
// thirteen; the deductions and credits are edited on the next two pages).
// Every cell needs the name. The totals are written when the page goes.

#include "program/items/pages/blockgridpages.h"
#include "program/items/pages/forms/TQ10_03.h"

namespace {

constexpr TColumnTotal kQ10_03Totals[] = {{1, 146}, {2, 151}};

}  // namespace

class TQ10_03 final : public TBlockGridHandlers<TQ10_03Form, 0, 2, kQ10_03Totals> {
 public:
  using TBlockGridHandlers::TBlockGridHandlers;
};

MORVANE_PAGE(TQ10_03)
