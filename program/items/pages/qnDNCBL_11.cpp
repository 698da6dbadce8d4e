// Item 15, on the loss worksheet handed on by page 2705: whether the Commissioner will
// exercise his discretion to allow the loss. No forgets the discretion and
// defers the loss (page 2712).

#include "program/engine/fieldstore.h"
#include "program/items/deferredloss.h"
#include "program/items/pages/forms/TQDNCBL_11.h"
#include "program/shell/pagepattern.h"

class TQDNCBL_11 final : public TQDNCBL_11Form {
 public:
  using TQDNCBL_11Form::TQDNCBL_11Form;

  void FormCreate(TObject*) override { deferredloss::OpenLossWorksheet(); }
  void FormShow(TObject*) override {
    ActivityLbl->SetCaption(deferredloss::ActivityText());
    ShowYesNoQuestion(this);
  }
  void UserYesNo(TObject* Sender) override {
    if (!AnsweredYes(Sender))
      for (int field = 720; field <= 720; ++field) ClearField(field);
    MoveByAnswer(Sender, 1, 2);
  }
};

MORVANE_PAGE(TQDNCBL_11)
