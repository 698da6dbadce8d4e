// Starting a new tax return (no return files in the folder): the file name
// and the tax file number. Leaving the page creates the return file and
// reads it back, then the interview goes on at page 3.
#pragma once

#include "program/shell/childform.h"
#include "program/shell/taxedit.h"
#include "program/shell/textlbl.h"

class TWelcome0a : public TChildForm {
 public:
  using TChildForm::TChildForm;

  TTextLbl* TextLbl1 = nullptr;
  TTaxEdit* TaxEdit1 = nullptr;  // file name, field 930
  TTaxEdit* TaxEdit2 = nullptr;  // tax file number, field 1

  void FormShow(TObject* Sender);
  // Next keeps the step: the leave check moves it on once the file exists.
  void NextClick(TObject* Sender);
  void LeaveCheck(TObject* Sender, bool& CanLeave);

  static void Publish(TBinder<TWelcome0a>& b);
};
