// Will you need to lodge a tax return in the future? (Yes/No)
#pragma once

#include "program/shell/childform.h"
#include "program/shell/textlbl.h"

class TWelcome06K : public TChildForm {
 public:
  using TChildForm::TChildForm;

  TTextLbl* TextLbl1 = nullptr;

  void FormShow(TObject* Sender);
  void UserYesNo(TObject* Sender);

  static void Publish(TBinder<TWelcome06K>& b);
};
