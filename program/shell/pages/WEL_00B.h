// Starting a new tax return after choosing not to load an existing one: the
// file name and the tax file number; Prev leads back to the existing returns.
#pragma once

#include "program/shell/childform.h"
#include "program/shell/taxedit.h"
#include "program/shell/textlbl.h"

class TWelcome0b : public TChildForm {
 public:
  using TChildForm::TChildForm;

  TTextLbl* TextLbl1 = nullptr;
  TTaxEdit* TaxEdit1 = nullptr;  // file name, field 930
  TTaxEdit* TaxEdit2 = nullptr;  // tax file number, field 1

  void FormShow(TObject* Sender);
  void NextClick(TObject* Sender);
  void LeaveCheck(TObject* Sender, bool& CanLeave);

  static void Publish(TBinder<TWelcome0b>& b);
};
