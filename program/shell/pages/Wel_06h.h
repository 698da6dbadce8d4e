// Getting started: are you a resident of Australia for tax purposes? (Yes/No)
#pragma once

#include "program/shell/childform.h"
#include "program/shell/textlbl.h"

class TWelcome06h : public TChildForm {
 public:
  using TChildForm::TChildForm;

  TTextLbl* TextLbl1 = nullptr;

  void FormShow(TObject* Sender);
  void UserYesNo(TObject* Sender);

  static void Publish(TBinder<TWelcome06h>& b);
};
