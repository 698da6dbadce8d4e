// Item 13, personal services income: whether the taxpayer received any as a
// sole trader. No clears the item (asked, moving on regardless) and goes on
// to item 14.

#include <iterator>

#include "program/items/fields.h"
#include "program/items/pages/forms/TQPSI_01.h"
#include "program/shell/pagepattern.h"

class TQPSI_01 final : public TQPSI_01Form {
 public:
  using TQPSI_01Form::TQPSI_01Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      MoveByAnswer(Sender, 1, 0);
      return;
    }
    DeleteItemMoveOn(kItem13Fields, items::kItem14Page);
  }

 private:
  static constexpr int kItem13Fields[] = {131, 157, 172, 173, 176, 177, 261, 264, 284, 372,
                                          380, 387, 388, 389, 390, 466, 474, 826, 827, 828};
  static_assert(std::size(kItem13Fields) == 20);
};

MORVANE_PAGE(TQPSI_01)
