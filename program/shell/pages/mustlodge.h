// What the must-lodge question pages share: each asks one yes/no question
// and moves on by a number of steps that depends on the answer.
#pragma once

#include "program/shell/childform.h"

// Shows the frame's Yes and No buttons (Next is then hidden) and makes the
// page's OnYesNoClick the hook that Yes and No call.
void ShowYesNoQuestion(TChildForm* page);

// The answer's move: Yes (the sender is the frame's Yes button) adds
// yesSteps to CurStep, No adds noSteps; the frame is then asked to show
// the page of the new position.
void MoveByAnswer(TObject* Sender, int yesSteps, int noSteps);

// True when the sender of a Yes/No hook is the frame's Yes button.
bool AnsweredYes(TObject* Sender);
