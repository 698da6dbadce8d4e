// The box that tells the user that the securing program refused the return
// because its date of birth does not match the one of the digital signature.
#pragma once

#include "platform/vcl/buttons.h"
#include "platform/vcl/forms.h"
#include "program/shell/textlbl.h"

class TWrongDobForm : public TForm {
 public:
  explicit TWrongDobForm(TComponent* owner);

  TTextLbl* TextLbl1 = nullptr;
  TBitBtn* OkBtn = nullptr;
  TBitBtn* Help = nullptr;  // its Tag is the help context

  // Placed at the frame's left + 165 and top + 30.
  void FormShow(TObject* Sender);
  void OkBtnClick(TObject* Sender);
  void HelpClick(TObject* Sender);

  static void Publish(TBinder<TWrongDobForm>& b);
};

// Shows the box modally and frees it.
void ShowWrongDobForm();
