// The claim's leaving questions (steps 5 and 7): a situation in which no claim
// is made here. Yes deletes the claim's data (asked when there is some) and
// leaves the claim; No goes on to the step after the question.
#pragma once

#include "program/familybenefit/claimflow.h"
#include "program/shell/pagepattern.h"

// Form: the generated form class. NextStep: the step that No goes on to.
template <class Form, int NextStep>
class TLeavingQuestionPage : public Form {
 public:
  using Form::Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this, ftb::kClaimHandlers); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender))
      ftb::DeleteAllAndLeave();
    else
      ftb::PostClaimStep(NextStep);
  }
};
