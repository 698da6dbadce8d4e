// Medicare levy: were you in an exemption category during the year? No
// clears the item's exemption fields (asked) and leaves the item either way.

#include "program/items/medicarelevy.h"
#include "program/items/pages/forms/TQ48_03a.h"
#include "program/shell/framewnd.h"  // PostShowPage
#include "program/shell/pagepattern.h"

class TQ48_03a final : public TQ48_03aForm {
 public:
  using TQ48_03aForm::TQ48_03aForm;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(7205);
      return;
    }
    DeleteItemMoveOn(kItemM1Fields, medicare::kNextItemPage);
  }

 private:
  static constexpr int kItemM1Fields[] = {406, 407, 517, 518, 519, 520, 521, 522, 531, 532,
                                          871, 872, 873, 874, 875, 876, 877, 878, 879, 880};
};

MORVANE_PAGE(TQ48_03a)
