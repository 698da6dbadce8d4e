// Item 4: another eligible termination payment? Yes goes back to the
// worksheet page for a new worksheet; No goes on to item 8.

#include "program/items/pages/forms/TQ03_09.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQ03_09 final : public TQ03_09Form {
 public:
  using TQ03_09Form::TQ03_09Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override { PostShowPage(AnsweredYes(Sender) ? 702 : 801); }
};

MORVANE_PAGE(TQ03_09)
