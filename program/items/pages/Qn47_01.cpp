// Item A2, part-year tax-free threshold: did education stop, or residency
// begin or end, during the year? Yes goes on to the month and the dates; No
// deletes the item (asking first when it holds data), forgets the month only
// when the item was deleted, and goes on to item A3 whatever the answer.

#include "program/engine/fieldstore.h"
#include "program/items/pages/forms/TQ47_01.h"
#include "program/items/partyearthreshold.h"
#include "program/shell/pagepattern.h"

class TQ47_01 final : public TQ47_01Form {
 public:
  using TQ47_01Form::TQ47_01Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(6902);
      return;
    }
    if (DeleteItemReadResult(kA2Fields, kA2NextItemPage)) SetFieldInt(kA2MonthField, -1, true);
  }
};

MORVANE_PAGE(TQ47_01)
