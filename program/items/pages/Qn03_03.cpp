// Items 1 and 3: salary or wages, and lump sums, from payment summaries.
// No clears both items (asked); the occupation index is reset only when the
// data went, and the payer slots are spread from what the grid keeps.

#include "program/engine/fieldstore.h"
#include "program/engine/itemcalc.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQ03_03.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQ03_03 final : public TQ03_03Form {
 public:
  using TQ03_03Form::TQ03_03Form;

  void Loaded() override {
    TQ03_03Form::Loaded();
    ShowStopSign(Image1);
  }

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void Image1Click(TObject*) override { Application->HelpContext(Image1->Tag); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(502);
      return;
    }
    if (DeleteItemReadResult(kItems1And3Fields, 601)) SetFieldInt(items::kOccupationIndex, -1, false);
    SpreadGridToLabels(1);
  }

 private:
  static constexpr int kItems1And3Fields[] = {38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48,
                                              49, 50, 51, 52, 53, 54, 57, 58, 59, 60, 404};
};

MORVANE_PAGE(TQ03_03)
