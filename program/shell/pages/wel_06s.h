// Getting started: the dates of becoming and of ceasing to be a resident
// during 2000-2001.
#pragma once

#include "program/shell/childform.h"
#include "program/shell/taxedit.h"
#include "program/shell/textlbl.h"

class TWelcome06s : public TChildForm {
 public:
  using TChildForm::TChildForm;

  TTextLbl* TextLbl1 = nullptr;
  TTaxEdit* TaxEdit1 = nullptr;  // date of becoming a resident, field 513
  TTaxEdit* TaxEdit2 = nullptr;  // date of ceasing to be one, field 515

  void FormShow(TObject* Sender);
  void NextClick(TObject* Sender);
  void LeaveCheck(TObject* Sender, bool& CanLeave);

  static void Publish(TBinder<TWelcome06s>& b);
};
