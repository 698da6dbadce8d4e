// Item T3: did the taxpayer make personal contributions to a complying
// superannuation fund or RSA? Yes asks for them; No deletes them (asking
// first when they hold data) and goes on to the annuity or pension offset
// whatever the answer.

#include "program/engine/recalc.h"
#include "program/items/pages/forms/TQ39_01.h"
#include "program/shell/pagepattern.h"

class TQ39_01 final : public TQ39_01Form {
 public:
  using TQ39_01Form::TQ39_01Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(kAmountPage);
    } else {
      DeleteItemMoveOn(kContributionsFields, kAnnuityPage);
    }
    RecalculateTotals();
  }

 private:
  static constexpr int kContributionsFields[] = {108, 460, 484};
  static constexpr int kAmountPage = 5702;
  static constexpr int kAnnuityPage = 5706;
};

MORVANE_PAGE(TQ39_01)
