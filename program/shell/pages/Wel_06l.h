// Electronic funds transfer: the bank account into which refunds and family
// tax benefit payments are paid. Freeing the page records whether account
// details were given.
#pragma once

#include "program/shell/childform.h"
#include "platform/vcl/stdctrls.h"
#include "program/shell/taxedit.h"
#include "program/shell/textlbl.h"

class TWelcome06l : public TChildForm {
 public:
  using TChildForm::TChildForm;

  TTextLbl* TextLbl1 = nullptr;
  TTaxEdit* TaxEdit1 = nullptr;  // BSB number, field 35
  TTaxEdit* TaxEdit2 = nullptr;  // account number, field 36
  TTaxEdit* TaxEdit3 = nullptr;  // account name, field 37
  TCheckBox* CheckBox1 = nullptr;  // last year's details still correct, field 379

  void AccountKeyPress(TObject* Sender, char& Key);
  void CheckBox1Click(TObject* Sender);
  void FormDestroy(TObject* Sender);

  static void Publish(TBinder<TWelcome06l>& b);
};
