// Item 15, on the loss worksheet handed on by page 2705: whether the activity passes one
// of the four tests. No forgets the test chosen and goes to the Commissioner's
// discretion (page 2710).

#include "program/engine/fieldstore.h"
#include "program/items/deferredloss.h"
#include "program/items/pages/forms/TQDNCBL_09.h"
#include "program/shell/pagepattern.h"

class TQDNCBL_09 final : public TQDNCBL_09Form {
 public:
  using TQDNCBL_09Form::TQDNCBL_09Form;

  void FormCreate(TObject*) override { deferredloss::OpenLossWorksheet(); }
  void FormShow(TObject*) override {
    ActivityLbl->SetCaption(deferredloss::ActivityText());
    ShowYesNoQuestion(this);
  }
  void UserYesNo(TObject* Sender) override {
    if (!AnsweredYes(Sender))
      for (int field = 716; field <= 719; ++field) ClearField(field);
    MoveByAnswer(Sender, 1, 2);
  }
};

MORVANE_PAGE(TQDNCBL_09)
