// The results-test pages of item 13 (personal services income): each asks
// whether one test is passed, keeps the answer in its check field (checked on
// Yes, emptied on No) and moves one step either way.
#pragma once

#include "program/engine/fieldstore.h"
#include "program/shell/pagepattern.h"

// Form: the generated form class. PassedField: the check field of the test.
template <class Form, int PassedField>
class TPsiTestPage : public Form {
 public:
  using Form::Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender))
      SetFieldChecked(PassedField);
    else
      ClearField(PassedField);
    MoveByAnswer(Sender, 1, 1);
  }
};
