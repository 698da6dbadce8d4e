// Item 15, on the loss worksheet handed on by page 2705: whether the loss comes within
// an exception. No forgets the exception chosen and goes to the four tests
// (page 2708).

#include "program/items/pages/forms/TQDNCBL_07.h"
#include "program/items/pages/losspages.h"

class TQDNCBL_07 final : public TLossQuestionPage<TQDNCBL_07Form, 714, 715> {
 public:
  using TLossQuestionPage::TLossQuestionPage;
};

MORVANE_PAGE(TQDNCBL_07)
