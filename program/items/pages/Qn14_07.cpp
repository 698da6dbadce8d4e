// Item 18: whether the user had an interest in a foreign investment fund or
// a foreign life assurance policy. The answer is stored as the pair 185
// (Yes) / 184 (No); No also clears the list and its total and goes on to
// item 19.

#include "program/items/pages/foreignpages.h"
#include "program/items/pages/forms/TQ14_07.h"

class TQ14_07 final : public TQ14_07Form {
 public:
  using TQ14_07Form::TQ14_07Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      foreignpages::StorePair(185, 184);
      PostShowPage(3007);
      return;
    }
    ClearField(186);
    ClearField(841);
    foreignpages::StorePair(184, 185);
    PostShowPage(3101);
  }
};

MORVANE_PAGE(TQ14_07)
