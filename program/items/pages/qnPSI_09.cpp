// Item 13: the taxpayer is excluded from the personal services income rules.
// Next clears every amount and table of the item, keeping the answers to the
// conditions, and goes on to item 14.

#include "program/engine/fieldstore.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQPSI_09.h"
#include "program/shell/pagepattern.h"

class TQPSI_09 final : public TQPSI_09Form {
 public:
  using TQPSI_09Form::TQPSI_09Form;

  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQPSI_09::NextClick); }

 private:
  static constexpr int kAmountFields[] = {387, 388, 389, 390, 380, 466, 474, 131, 157, 261, 264, 284, 372};

  void NextClick(TObject*) {
    for (int field : kAmountFields) ClearField(field);
    MoveToPage(items::kItem14Page);
  }
};

MORVANE_PAGE(TQPSI_09)
