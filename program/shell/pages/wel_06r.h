// Getting started: did you become or stop being a resident during 2000-2001?
// (Yes/No: No skips the page of the dates.)
#pragma once

#include "program/shell/childform.h"
#include "program/shell/textlbl.h"

class TWelcome06r : public TChildForm {
 public:
  using TChildForm::TChildForm;

  TTextLbl* TextLbl1 = nullptr;

  void FormShow(TObject* Sender);
  void UserYesNo(TObject* Sender);

  static void Publish(TBinder<TWelcome06r>& b);
};
