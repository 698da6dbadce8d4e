// Item T5: the contributions made for the spouse (field 218). Next leads to
// the offset worked out.

#include "program/items/pages/forms/TQr6_03.h"
#include "program/shell/pagepattern.h"

class TQr6_03 final : public TQr6_03Form {
 public:
  using TQr6_03Form::TQr6_03Form;

  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQr6_03::NextClick); }

 private:
  void NextClick(TObject*) { MoveToPage(6005); }
};

MORVANE_PAGE(TQr6_03)
