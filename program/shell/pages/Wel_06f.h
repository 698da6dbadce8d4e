// Getting started: the home address, when it is not the postal address.
// Freeing the page records whether one was given.
#pragma once

#include "program/shell/childform.h"
#include "program/shell/taxedit.h"
#include "program/shell/textlbl.h"

class TWelcome06f : public TChildForm {
 public:
  using TChildForm::TChildForm;

  TTextLbl* TextLbl1 = nullptr;
  TTaxEdit* TaxEdit1 = nullptr;  // home address line 1, field 21
  TTaxEdit* TaxEdit2 = nullptr;  // line 2, field 22
  TTaxEdit* TaxEdit3 = nullptr;  // suburb or town, field 23
  TTaxEdit* TaxEdit4 = nullptr;  // state, field 24
  TTaxEdit* TaxEdit5 = nullptr;  // postcode, field 25
  TTaxEdit* TaxEdit6 = nullptr;  // country, field 26

  void StateKeyPress(TObject* Sender, char& Key);
  void FormDestroy(TObject* Sender);

  static void Publish(TBinder<TWelcome06f>& b);
};
