// Getting started: the postal address and the daytime phone number, and
// whether the postal address has changed.
#pragma once

#include "program/shell/childform.h"
#include "platform/vcl/stdctrls.h"
#include "program/shell/taxedit.h"
#include "program/shell/textlbl.h"

class TWelcome06d : public TChildForm {
 public:
  using TChildForm::TChildForm;

  TTextLbl* TextLbl1 = nullptr;
  TTaxEdit* TaxEdit1 = nullptr;  // address line 1, field 11
  TTaxEdit* TaxEdit2 = nullptr;  // address line 2, field 12
  TTaxEdit* TaxEdit3 = nullptr;  // suburb or town, field 13
  TTaxEdit* TaxEdit4 = nullptr;  // state, field 14
  TTaxEdit* TaxEdit5 = nullptr;  // postcode, field 15
  TTaxEdit* TaxEdit6 = nullptr;  // country, field 16
  TTaxEdit* TaxEdit7 = nullptr;  // area code, field 28
  TTaxEdit* TaxEdit8 = nullptr;  // daytime phone, field 29
  TCheckBox* CheckBox1 = nullptr;  // postal address changed, field 18

  void StateKeyPress(TObject* Sender, char& Key);
  void CheckBox1Click(TObject* Sender);

  static void Publish(TBinder<TWelcome06d>& b);
};
