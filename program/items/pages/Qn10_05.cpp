// Item 12: the deductions that relate to each partnership's income or loss
// (list 894, columns 3 to 6; the others are shown read-only). Every cell
// needs the name. The totals are written when the page goes.

#include "program/items/pages/blockgridpages.h"
#include "program/items/pages/forms/TQ10_05.h"

namespace {

constexpr TColumnTotal kQ10_05Totals[] = {{3, 820}, {4, 419}, {5, 821}, {6, 420}};

}  // namespace

class TQ10_05 final : public TBlockGridPage<TQ10_05Form, 3, 6, kQ10_05Totals> {
 public:
  using TBlockGridPage::TBlockGridPage;
};

MORVANE_PAGE(TQ10_05)
