#include "program/shell/pages/Wel_06d.h"

#include "program/engine/fieldstore.h"
#include "program/shell/typeahead.h"

void TWelcome06d::Publish(TBinder<TWelcome06d>& b) {
  b.Field("TextLbl1", &TWelcome06d::TextLbl1)
      .Field("TaxEdit1", &TWelcome06d::TaxEdit1)
      .Field("TaxEdit2", &TWelcome06d::TaxEdit2)
      .Field("TaxEdit3", &TWelcome06d::TaxEdit3)
      .Field("TaxEdit4", &TWelcome06d::TaxEdit4)
      .Field("TaxEdit5", &TWelcome06d::TaxEdit5)
      .Field("TaxEdit6", &TWelcome06d::TaxEdit6)
      .Field("TaxEdit7", &TWelcome06d::TaxEdit7)
      .Field("TaxEdit8", &TWelcome06d::TaxEdit8)
      .Field("CheckBox1", &TWelcome06d::CheckBox1)
      .Handler("StateKeyPress", &TWelcome06d::StateKeyPress)
      .Handler("CheckBox1Click", &TWelcome06d::CheckBox1Click);
}

void TWelcome06d::StateKeyPress(TObject* Sender, char& Key) { StateEditKeyPress(Sender, Key); }

void TWelcome06d::CheckBox1Click(TObject*) { SetFieldChecked(CheckBox1->Checked() ? 18 : 17); }
