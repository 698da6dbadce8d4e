// An item question that moves on regardless: Yes goes on to the item's next
// page; No deletes the item (fields 931 and 932, asking first when they hold
// data) and goes on to the next section whatever the answer to the warning.

#include "program/items/tests/pages/forms/TTestAnswerPage.h"
#include "program/items/tests/pages/testitem.h"
#include "program/shell/pagepattern.h"

class TTestAnswerPage final : public TTestAnswerPageForm {
 public:
  using TTestAnswerPageForm::TTestAnswerPageForm;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(PageIndexOf(CurSection, CurStep + 1));
      return;
    }
    DeleteItemMoveOn(kTestItemFields, PageIndexOf(CurSection + 1, 1));
  }
};

MORVANE_PAGE(TTestAnswerPage)
