// Getting started: the spouse - names, date of birth, and either a spouse
// for the full year or the dates from and to within it.
#pragma once

#include "program/shell/childform.h"
#include "platform/vcl/stdctrls.h"
#include "program/shell/taxedit.h"
#include "program/shell/textlbl.h"

class TWelcome06g : public TChildForm {
 public:
  using TChildForm::TChildForm;

  TTextLbl* TextLbl1 = nullptr;
  TTaxEdit* TaxEdit1 = nullptr;  // spouse's family name, field 262
  TTaxEdit* TaxEdit2 = nullptr;  // first given name, field 580
  TTaxEdit* TaxEdit3 = nullptr;  // other given names, field 581
  TTaxEdit* TaxEdit6 = nullptr;  // date of birth, field 265
  TCheckBox* CheckBox1 = nullptr;  // spouse for the full year, field 266 by code
  TTaxEdit* TaxEdit4 = nullptr;  // date from, field 268
  TTaxEdit* TaxEdit5 = nullptr;  // date to, field 269

  void FormShow(TObject* Sender);
  void CheckBox1Click(TObject* Sender);
  void NextClick(TObject* Sender);
  void LeaveCheck(TObject* Sender, bool& CanLeave);

  static void Publish(TBinder<TWelcome06g>& b);

 private:
  // The full-year box decides fields 266 and 267 and the date edits.
  void ApplyFullYear();
};
