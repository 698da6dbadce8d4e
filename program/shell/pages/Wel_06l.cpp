#include "program/shell/pages/Wel_06l.h"

#include "program/engine/fieldstore.h"

void TWelcome06l::Publish(TBinder<TWelcome06l>& b) {
  b.Field("TextLbl1", &TWelcome06l::TextLbl1)
      .Field("TaxEdit1", &TWelcome06l::TaxEdit1)
      .Field("TaxEdit2", &TWelcome06l::TaxEdit2)
      .Field("TaxEdit3", &TWelcome06l::TaxEdit3)
      .Field("CheckBox1", &TWelcome06l::CheckBox1)
      .Handler("AccountKeyPress", &TWelcome06l::AccountKeyPress)
      .Handler("CheckBox1Click", &TWelcome06l::CheckBox1Click)
      .Handler("FormDestroy", &TWelcome06l::FormDestroy);
}

void TWelcome06l::AccountKeyPress(TObject*, char& Key) {
  if (Key == '\'' || Key == ' ') Key = '\0';
}

void TWelcome06l::CheckBox1Click(TObject*) {
  if (!CheckBox1->Checked()) return;
  for (TTaxEdit* edit : {TaxEdit1, TaxEdit2, TaxEdit3}) edit->SetText("");
}

void TWelcome06l::FormDestroy(TObject*) {
  const bool details =
      TaxEdit1->Text().size() > 2 || TaxEdit2->Text().size() > 2 || TaxEdit3->Text().size() > 2;
  SetFieldChecked(details || CheckBox1->Checked() ? 34 : 33);
}
