// Getting started: the personal details - title, names, date of birth, tax
// file number and sex. The title and the sex are written to the store by
// the page itself (Next and when the page is freed), with the given names.
#pragma once

#include <string>

#include "program/shell/childform.h"
#include "platform/vcl/stdctrls.h"
#include "program/shell/taxedit.h"
#include "program/shell/textlbl.h"

class TWelcome06b : public TChildForm {
 public:
  using TChildForm::TChildForm;

  TTextLbl* TextLbl1 = nullptr;
  TComboBox* TitleComboBox1 = nullptr;  // field 6 by code
  TTaxEdit* TaxEdit1 = nullptr;         // family name, field 7
  TTaxEdit* TaxEdit2 = nullptr;         // first given name, field 576
  TTaxEdit* TaxEdit5 = nullptr;         // other given names, field 577
  TTaxEdit* TaxEdit3 = nullptr;         // date of birth, field 27
  TTaxEdit* TaxEdit4 = nullptr;         // tax file number, field 1
  TRadioButton* RadioButton1 = nullptr;  // male, field 4 by code
  TRadioButton* RadioButton2 = nullptr;  // female, field 5 by code

  // The letters typed into the title box so far.
  std::string TitlePrefix;

  void FormShow(TObject* Sender);
  void FormDestroy(TObject* Sender);
  void NextClick(TObject* Sender);
  void LeaveCheck(TObject* Sender, bool& CanLeave);
  void TitleComboBox1KeyPress(TObject* Sender, char& Key);
  void TitleComboBox1Enter(TObject* Sender);
  // Fields 4 and 5, 8 and 6 from the page.
  void StoreDetails();

  static void Publish(TBinder<TWelcome06b>& b);
};
