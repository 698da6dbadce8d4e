// Item 14: whether goods or services were sold using the Internet, kept in
// the check pair 529 (yes) and 530 (no).

#include "program/engine/fieldstore.h"
#include "program/items/pages/forms/TQ11_03a.h"
#include "program/shell/pagepattern.h"

class TQ11_03a final : public TQ11_03aForm {
 public:
  using TQ11_03aForm::TQ11_03aForm;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    const bool yes = AnsweredYes(Sender);
    SetFieldChecked(yes ? kInternetYesField : kInternetNoField);
    SetFieldUnchecked(yes ? kInternetNoField : kInternetYesField);
    MoveByAnswer(Sender, 1, 1);
  }

 private:
  static constexpr int kInternetYesField = 529;
  static constexpr int kInternetNoField = 530;
};

MORVANE_PAGE(TQ11_03a)
