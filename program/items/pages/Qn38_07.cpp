// Overseas forces tax offset: the days of Defence Force and United Nations
// service in the 2001 tax year. The page marks the offset as chosen. The two
// days of each force together cannot exceed a year; with no day at all the
// offset is not allowed.

#include "program/items/pages/forms/TQ38_07.h"
#include "program/items/pages/zonepages.h"

class TQ38_07 final : public TQ38_07Form {
 public:
  using TQ38_07Form::TQ38_07Form;

  void FormShow(TObject*) override {
    zone::SetChosenBit(zone::kOverseasForcesBit);
    PageNextHook = TChildFormEvent(this, &TQ38_07::NextClick);
  }
  void FirstPairKeyUp(TObject*, WORD&, TShiftState) override { CheckPair(TaxEdit1, TaxEdit2); }
  void SecondPairKeyUp(TObject*, WORD&, TShiftState) override { CheckPair(TaxEdit3, TaxEdit4); }

 private:
  void CheckPair(TTaxEdit* first, TTaxEdit* second) {
    if (second->NumValue() <= 365 - first->NumValue()) return;
    Beep();
    ShowMessage("Check number of days entered. Total days cannot exceed " + zone::Width3(365) +
                ". Please correct before continuing");
    first->SetTextValue("0");
    second->SetTextValue("0");
    if (first->CanFocus()) first->SetFocus();
  }
  void StoreOwnFields() override {
    const long double defence[] = {TaxEdit1->NumValue(), TaxEdit2->NumValue()};
    const long double nations[] = {TaxEdit3->NumValue(), TaxEdit4->NumValue()};
    SetFieldVal(424, defence[0] + defence[1], false);
    SetFieldVal(430, nations[0] + nations[1], false);
  }
  void NextClick(TObject*) {
    StoreOwnFields();
    const long double days = TaxEdit1->NumValue() + TaxEdit2->NumValue() + TaxEdit3->NumValue() + TaxEdit4->NumValue();
    MoveToPage(days > 0.5L ? 6114 : 6113);
  }
};

MORVANE_PAGE(TQ38_07)
