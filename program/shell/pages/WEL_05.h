// Getting around: the navigator and the switch to the form view.
// An information page: its text is all it has.
#pragma once

#include "program/shell/childform.h"
#include "program/shell/textlbl.h"

class TWelcome05 : public TChildForm {
 public:
  using TChildForm::TChildForm;

  TTextLbl* TextLbl1 = nullptr;

  static void Publish(TBinder<TWelcome05>& b);
};
