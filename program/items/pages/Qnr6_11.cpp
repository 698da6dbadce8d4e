// Item T4: was the full entitlement received already, through reduced
// premiums or from Medicare? Then there is nothing to claim: Yes clears the
// item (asked) and goes on to the other tax offsets either way; No leads to
// the policies.

#include "program/items/fields.h"
#include "program/items/healthrebate.h"
#include "program/items/pages/forms/TQR6_11.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQR6_11 final : public TQR6_11Form {
 public:
  using TQR6_11Form::TQR6_11Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      DeleteItemMoveOn(health_rebate::kItemFields, items::kOtherOffsetsPage);
      return;
    }
    PostShowPage(5803);
  }
};

MORVANE_PAGE(TQR6_11)
