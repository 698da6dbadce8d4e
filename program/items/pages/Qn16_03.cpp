// Item 20: another rental property? Yes goes back to the schedule, for a new
// property; No goes on to item 21.

#include "program/items/pages/forms/TQ16_03.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQ16_03 final : public TQ16_03Form {
 public:
  using TQ16_03Form::TQ16_03Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender))
      PostShowPage(PageIndexOf(CurSection, CurStep - 9));
    else
      PostShowPage(PageIndexOf(CurSection + 1, 1));
  }
};

MORVANE_PAGE(TQ16_03)
