// The first page when return files are found in the folder: load one of them
// (Yes: the main window's Open flow) or start a new return (No: page 2).
#pragma once

#include "program/shell/childform.h"
#include "program/shell/textlbl.h"

class TWelcome00 : public TChildForm {
 public:
  using TChildForm::TChildForm;

  TTextLbl* TextLbl1 = nullptr;

  void FormShow(TObject* Sender);
  void UserYesNo(TObject* Sender);

  static void Publish(TBinder<TWelcome00>& b);
};
