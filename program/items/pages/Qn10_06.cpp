// Item 12: whether the user had income from a trust, or an interest in a
// trust with a primary production loss. No clears the trust fields (asked)
// and goes on to the next income category either way; partnership data stays.

#include "program/items/pages/forms/TQ10_06.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQ10_06 final : public TQ10_06Form {
 public:
  using TQ10_06Form::TQ10_06Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(2007);
      return;
    }
    DeleteItemMoveOn(kTrustFields, 2101);
  }

 private:
  static constexpr int kTrustFields[] = {147, 152, 410, 421, 422, 822, 823, 895, 903, 905, 906, 907};
};

MORVANE_PAGE(TQ10_06)
