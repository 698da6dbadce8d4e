// How to use the interview: the three kinds of screens and their marks.
// An information page: its text is all it has.
#pragma once

#include "program/shell/childform.h"
#include "program/shell/textlbl.h"

class TWelcome04 : public TChildForm {
 public:
  using TChildForm::TChildForm;

  TTextLbl* TextLbl1 = nullptr;

  static void Publish(TBinder<TWelcome04>& b);
};
