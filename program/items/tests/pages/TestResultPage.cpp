// An item question that reads the deletion's result: No deletes the item
// (fields 931 and 932) and, only when it was deleted, sets the item's default
// (field 935 := 1); the next section follows in either case. Yes skips a
// step.

#include "program/engine/fieldstore.h"
#include "program/items/tests/pages/forms/TTestResultPage.h"
#include "program/items/tests/pages/testitem.h"
#include "program/shell/pagepattern.h"

class TTestResultPage final : public TTestResultPageForm {
 public:
  using TTestResultPageForm::TTestResultPageForm;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      MoveByAnswer(Sender, 2, 0);
      return;
    }
    if (DeleteItemReadResult(kTestItemFields, PageIndexOf(CurSection + 1, 1))) SetFieldVal(935, 1, false);
  }
};

MORVANE_PAGE(TTestResultPage)
