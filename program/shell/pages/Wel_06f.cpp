#include "program/shell/pages/Wel_06f.h"

#include "program/engine/fieldstore.h"
#include "program/shell/typeahead.h"

void TWelcome06f::Publish(TBinder<TWelcome06f>& b) {
  b.Field("TextLbl1", &TWelcome06f::TextLbl1)
      .Field("TaxEdit1", &TWelcome06f::TaxEdit1)
      .Field("TaxEdit2", &TWelcome06f::TaxEdit2)
      .Field("TaxEdit3", &TWelcome06f::TaxEdit3)
      .Field("TaxEdit4", &TWelcome06f::TaxEdit4)
      .Field("TaxEdit5", &TWelcome06f::TaxEdit5)
      .Field("TaxEdit6", &TWelcome06f::TaxEdit6)
      .Handler("StateKeyPress", &TWelcome06f::StateKeyPress)
      .Handler("FormDestroy", &TWelcome06f::FormDestroy);
}

void TWelcome06f::StateKeyPress(TObject* Sender, char& Key) { StateEditKeyPress(Sender, Key); }

void TWelcome06f::FormDestroy(TObject*) {
  SetFieldChecked(19);
  if (!TaxEdit1->Text().empty()) SetFieldChecked(20);
}
