// Getting started: the postal address and the daytime phone number, and
// whether the postal address has changed.

#include "program/engine/fieldstore.h"
#include "program/shell/pages/forms/TWelcome06d.h"
#include "program/shell/typeahead.h"

class TWelcome06d final : public TWelcome06dForm {
 public:
  using TWelcome06dForm::TWelcome06dForm;

  void StateKeyPress(TObject* Sender, char& Key) override;
  void CheckBox1Click(TObject* Sender) override;
};

void TWelcome06d::StateKeyPress(TObject* Sender, char& Key) { StateEditKeyPress(Sender, Key); }

void TWelcome06d::CheckBox1Click(TObject*) { SetFieldChecked(CheckBox1->Checked() ? 18 : 17); }

MORVANE_PAGE(TWelcome06d)
