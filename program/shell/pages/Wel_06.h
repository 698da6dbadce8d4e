// The first getting-started page: the income year, the dates and what is needed.
// An information page: its text is all it has.
#pragma once

#include "program/shell/childform.h"
#include "program/shell/textlbl.h"

class TWelcome06 : public TChildForm {
 public:
  using TChildForm::TChildForm;

  TTextLbl* TextLbl1 = nullptr;

  static void Publish(TBinder<TWelcome06>& b);
};
