// Getting started: the home address, when it is not the postal address.
// Freeing the page records whether one was given.

#include "program/engine/fieldstore.h"
#include "program/shell/pages/forms/TWelcome06f.h"
#include "program/shell/typeahead.h"

class TWelcome06f final : public TWelcome06fForm {
 public:
  using TWelcome06fForm::TWelcome06fForm;

  void StateKeyPress(TObject* Sender, char& Key) override;
  void FormDestroy(TObject* Sender) override;
  void StoreOwnFields() override;
};

void TWelcome06f::StateKeyPress(TObject* Sender, char& Key) { StateEditKeyPress(Sender, Key); }

void TWelcome06f::FormDestroy(TObject*) { StoreOwnFields(); }

void TWelcome06f::StoreOwnFields() {
  SetFieldChecked(19);
  if (!TaxEdit1->Text().empty()) SetFieldChecked(20);
}

MORVANE_PAGE(TWelcome06f)
