// Item 15, on the loss worksheet handed on by page 2705: whether the loss comes within
// an exception. No forgets the exception chosen and goes to the four tests
// (page 2708).

#include "program/engine/fieldstore.h"
#include "program/items/deferredloss.h"
#include "program/items/pages/forms/TQDNCBL_07.h"
#include "program/shell/pagepattern.h"

class TQDNCBL_07 final : public TQDNCBL_07Form {
 public:
  using TQDNCBL_07Form::TQDNCBL_07Form;

  void FormCreate(TObject*) override { deferredloss::OpenLossWorksheet(); }
  void FormShow(TObject*) override {
    ActivityLbl->SetCaption(deferredloss::ActivityText());
    ShowYesNoQuestion(this);
  }
  void UserYesNo(TObject* Sender) override {
    if (!AnsweredYes(Sender))
      for (int field = 714; field <= 715; ++field) ClearField(field);
    MoveByAnswer(Sender, 1, 2);
  }
};

MORVANE_PAGE(TQDNCBL_07)
