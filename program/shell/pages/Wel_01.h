// The guarantee to the users of the program. More and Prev are hidden.
#pragma once

#include "program/shell/childform.h"
#include "program/shell/textlbl.h"

class TWelcome01 : public TChildForm {
 public:
  using TChildForm::TChildForm;

  TTextLbl* TextLbl1 = nullptr;

  void FormShow(TObject* Sender);

  static void Publish(TBinder<TWelcome01>& b);
};
