// Item 22: special professional income. No clears its amounts (asked),
// builds the item's labels again and goes on to the other income question
// either way.

#include "program/engine/itemcalc.h"
#include "program/items/pages/forms/TQ19_05.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQ19_05 final : public TQ19_05Form {
 public:
  using TQ19_05Form::TQ19_05Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(PageIndexOf(CurSection, CurStep + 1));
      return;
    }
    DeleteItemMoveOn(kSpecialProfessionalFields, PageIndexOf(CurSection, CurStep + 2));
    BuildOtherIncomeItem();
  }

 private:
  static constexpr int kSpecialProfessionalFields[] = {412, 413, 414, 415, 543};
};

MORVANE_PAGE(TQ19_05)
