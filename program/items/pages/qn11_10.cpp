// Item 14: whether the 13 month prepaid expenses provisions apply (check
// pair 245 no, 246 yes). No clears the prepaid expenses and skips their page.

#include "program/engine/fieldstore.h"
#include "program/items/pages/forms/TQ11_10.h"
#include "program/shell/pagepattern.h"

class TQ11_10 final : public TQ11_10Form {
 public:
  using TQ11_10Form::TQ11_10Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    const bool yes = AnsweredYes(Sender);
    SetFieldChecked(yes ? kProvisionsYesField : kProvisionsNoField);
    SetFieldUnchecked(yes ? kProvisionsNoField : kProvisionsYesField);
    if (!yes)
      for (int id : kPrepaidFields) ClearField(id);
    MoveByAnswer(Sender, 1, 2);
  }

 private:
  static constexpr int kProvisionsNoField = 245;
  static constexpr int kProvisionsYesField = 246;
  static constexpr int kPrepaidFields[] = {247, 248};
};

MORVANE_PAGE(TQ11_10)
