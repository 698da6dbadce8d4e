// Item 15, on the loss worksheet handed on by page 2705: whether the Commissioner will
// exercise his discretion to allow the loss. No forgets the discretion and
// defers the loss (page 2712).

#include "program/items/pages/forms/TQDNCBL_11.h"
#include "program/items/pages/losspages.h"

class TQDNCBL_11 final : public TLossQuestionPage<TQDNCBL_11Form, 720, 720> {
 public:
  using TLossQuestionPage::TLossQuestionPage;
};

MORVANE_PAGE(TQDNCBL_11)
