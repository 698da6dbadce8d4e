// The welcome page of the introduction.
// An information page: its text is all it has.
#pragma once

#include "program/shell/childform.h"
#include "program/shell/textlbl.h"

class TWelcome03 : public TChildForm {
 public:
  using TChildForm::TChildForm;

  TTextLbl* TextLbl1 = nullptr;

  static void Publish(TBinder<TWelcome03>& b);
};
