#include "program/shell/pages/Wel_06c.h"

#include "program/engine/fieldstore.h"

void TWelcome06c::Publish(TBinder<TWelcome06c>& b) {
  b.Field("TextLbl1", &TWelcome06c::TextLbl1)
      .Field("Surname", &TWelcome06c::Surname)
      .Handler("FormDestroy", &TWelcome06c::FormDestroy);
}

void TWelcome06c::FormDestroy(TObject*) {
  const std::string name = Trim(Surname->Text());
  SetFieldStr(384, name, true);
  SetFieldChecked(name.empty() ? 9 : 10);
}
