// How to use the program properly, with the signature block. More is hidden.
#pragma once

#include "program/shell/childform.h"
#include "program/shell/textlbl.h"

class TWelcome02 : public TChildForm {
 public:
  using TChildForm::TChildForm;

  TTextLbl* TextLbl1 = nullptr;

  void FormShow(TObject* Sender);

  static void Publish(TBinder<TWelcome02>& b);
};
