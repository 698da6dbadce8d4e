// Item 14: whether the 13 month prepaid expenses provisions apply (check
// pair 245 no, 246 yes). No clears the prepaid expenses and skips their page.

#include "program/engine/fieldstore.h"
#include "program/items/pages/forms/TQ11_10.h"
#include "program/shell/pagepattern.h"

namespace {

constexpr int kProvisionsNoField = 245;
constexpr int kProvisionsYesField = 246;
constexpr int kPrepaidFields[] = {247, 248};

}  // namespace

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
};

MORVANE_PAGE(TQ11_10)
