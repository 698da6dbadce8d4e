// Getting started: the family name on the last notice of assessment, when
// it has changed since. Freeing the page records whether it changed.
#pragma once

#include "program/shell/childform.h"
#include "program/shell/taxedit.h"
#include "program/shell/textlbl.h"

class TWelcome06c : public TChildForm {
 public:
  using TChildForm::TChildForm;

  TTextLbl* TextLbl1 = nullptr;
  TTaxEdit* Surname = nullptr;  // field 384

  void FormDestroy(TObject* Sender);

  static void Publish(TBinder<TWelcome06c>& b);
};
