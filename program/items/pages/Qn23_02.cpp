// Item D3: laundry expenses of the clothing? Yes explains them first; No
// goes straight on to the clothing table.

#include "program/items/pages/forms/TQ23_02.h"
#include "program/shell/pagepattern.h"

class TQ23_02 final : public TQ23_02Form {
 public:
  using TQ23_02Form::TQ23_02Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override { PostShowPage(AnsweredYes(Sender) ? 3803 : 3804); }
};

MORVANE_PAGE(TQ23_02)
