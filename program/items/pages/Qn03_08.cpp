// Item 4: eligible termination payments. No clears the item (asked), rolls
// the worksheets up again and goes on to item 8 either way.

#include "program/engine/worksheets.h"
#include "program/items/pages/forms/TQ03_08.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQ03_08 final : public TQ03_08Form {
 public:
  using TQ03_08Form::TQ03_08Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(702);
      return;
    }
    DeleteItemMoveOn(kItem4Fields, 801);
    RollUpWorksheets(2);
  }

 private:
  static constexpr int kItem4Fields[] = {61, 62, 63, 548, 549, 550, 551, 753};
};

MORVANE_PAGE(TQ03_08)
