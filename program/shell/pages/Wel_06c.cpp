// Getting started: the family name on the last notice of assessment, when
// it has changed since. Freeing the page records whether it changed.

#include "program/engine/fieldstore.h"
#include "program/shell/pages/forms/TWelcome06c.h"

class TWelcome06c final : public TWelcome06cForm {
 public:
  using TWelcome06cForm::TWelcome06cForm;

  void FormDestroy(TObject* Sender) override;
  void StoreOwnFields() override;
};

void TWelcome06c::FormDestroy(TObject*) { StoreOwnFields(); }

void TWelcome06c::StoreOwnFields() {
  const std::string name = Trim(Surname->Text());
  SetFieldStr(384, name, true);
  SetFieldChecked(name.empty() ? 9 : 10);
}

MORVANE_PAGE(TWelcome06c)
