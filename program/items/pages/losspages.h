// The question pages of item 15's loss worksheet (the exception, the four
// tests and the Commissioner's discretion): each opens the worksheet handed
// on, names the activity, and asks; No forgets what the page's fields hold of
// the answer. Yes moves one step, No two.
#pragma once

#include "program/engine/fieldstore.h"
#include "program/items/deferredloss.h"
#include "program/shell/pagepattern.h"

// Form: the generated form class, with ActivityLbl. FirstField to LastField:
// the fields of the worksheet that No empties.
template <class Form, int FirstField, int LastField>
class TLossQuestionPage : public Form {
 public:
  using Form::Form;

  void FormCreate(TObject*) override { deferredloss::OpenLossWorksheet(); }
  void FormShow(TObject*) override {
    this->ActivityLbl->SetCaption(deferredloss::ActivityText());
    ShowYesNoQuestion(this);
  }
  void UserYesNo(TObject* Sender) override {
    if (!AnsweredYes(Sender))
      for (int field = FirstField; field <= LastField; ++field) ClearField(field);
    MoveByAnswer(Sender, 1, 2);
  }
};
