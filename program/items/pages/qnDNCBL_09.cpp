// Item 15, on the loss worksheet handed on by page 2705: whether the activity passes one
// of the four tests. No forgets the test chosen and goes to the Commissioner's
// discretion (page 2710).

#include "program/items/pages/forms/TQDNCBL_09.h"
#include "program/items/pages/losspages.h"

class TQDNCBL_09 final : public TLossQuestionPage<TQDNCBL_09Form, 716, 719> {
 public:
  using TLossQuestionPage::TLossQuestionPage;
};

MORVANE_PAGE(TQDNCBL_09)
