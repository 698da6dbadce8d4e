// Electronic funds transfer: the bank account into which refunds and family
// tax benefit payments are paid. Freeing the page records whether account
// details were given.

#include "program/engine/fieldstore.h"
#include "program/shell/pages/forms/TWelcome06l.h"

class TWelcome06l final : public TWelcome06lForm {
 public:
  using TWelcome06lForm::TWelcome06lForm;

  void AccountKeyPress(TObject* Sender, char& Key) override;
  void CheckBox1Click(TObject* Sender) override;
  void FormDestroy(TObject* Sender) override;
  void StoreOwnFields() override;
};

void TWelcome06l::AccountKeyPress(TObject*, char& Key) {
  if (Key == '\'' || Key == ' ') Key = '\0';
}

void TWelcome06l::CheckBox1Click(TObject*) {
  if (!CheckBox1->Checked()) return;
  for (TTaxEdit* edit : {TaxEdit1, TaxEdit2, TaxEdit3}) edit->SetText("");
}

void TWelcome06l::FormDestroy(TObject*) { StoreOwnFields(); }

void TWelcome06l::StoreOwnFields() {
  const bool details = TaxEdit1->Text().size() > 2 || TaxEdit2->Text().size() > 2 || TaxEdit3->Text().size() > 2;
  SetFieldChecked(details || CheckBox1->Checked() ? 34 : 33);
}

MORVANE_PAGE(TWelcome06l)
