// Item 12: whether the user was a partner in a partnership with income or a
// loss. No clears the partnership fields (asked) and goes on to the trusts
// either way.

#include "program/items/pages/forms/TQ10_02.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQ10_02 final : public TQ10_02Form {
 public:
  using TQ10_02Form::TQ10_02Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(2003);
      return;
    }
    DeleteItemMoveOn(kPartnershipFields, 2006);
  }

 private:
  static constexpr int kPartnershipFields[] = {146, 151, 419, 420, 820, 821, 894, 896, 898, 899, 900};
};

MORVANE_PAGE(TQ10_02)
