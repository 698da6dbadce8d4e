// Item 19: whether the user had assets outside Australia worth AUD 50,000 or
// more. The answer is stored as the pair 194 (Yes) / 193 (No); either way the
// interview goes on at the next income category.

#include "program/items/pages/foreignpages.h"
#include "program/items/pages/forms/TQ15_25.h"

class TQ15_25 final : public TQ15_25Form {
 public:
  using TQ15_25Form::TQ15_25Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender))
      foreignpages::StorePair(194, 193);
    else
      foreignpages::StorePair(193, 194);
    PostShowPage(3201);
  }
};

MORVANE_PAGE(TQ15_25)
