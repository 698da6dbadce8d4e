// Item A1: the excepted income of a taxpayer who is not an excepted person.
// Next works out the net excepted income and its code by the taxpayer's age
// at 30 June 2001 and goes on to item A2.

#include "program/items/pages/forms/TQ46_02.h"
#include "program/items/underage.h"
#include "program/shell/pagepattern.h"

class TQ46_02 final : public TQ46_02Form {
 public:
  using TQ46_02Form::TQ46_02Form;

  // The net capital gains are not asked for.
  void FormShow(TObject*) override {
    GainsLbl->SetVisible(false);
    PageNextHook = TChildFormEvent(this, &TQ46_02::NextClick);
  }

 private:
  void StoreOwnFields() override { StoreA1NetIncome(TaxEdit1->NumValue() - TaxEdit2->NumValue()); }
  void NextClick(TObject*) {
    StoreOwnFields();
    MoveToPage(kA1NextItemPage);
  }
};

MORVANE_PAGE(TQ46_02)
