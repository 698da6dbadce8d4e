// The special-event pages whose one net amount decides the event (the
// bankruptcy payments and the reversal of the small business roll-over): a
// new worksheet instance on creation, the worksheet pick list on show, the
// description's leave check and Next by the amount. The form has DescEdit
// and NetAmountEdit; a page that asks more has its own FormShow, which ends
// with HookSpecialEvent.
#pragma once

#include "program/capitalgains/cgtgates.h"
#include "program/capitalgains/cgtrecords.h"
#include "program/engine/fieldstore.h"
#include "program/shell/pagepattern.h"

template <class Form>
class TCgtNetAmountEventPage : public Form {
 public:
  using Form::Form;

  void FormCreate(TObject*) override { OpenAssetWorksheet(TCgtWorksheetOpen::kNewInstance); }
  void FormShow(TObject*) override {
    ShowWorksheetPanel();
    HookSpecialEvent();
  }

 protected:
  // The page's leave check and Next.
  void HookSpecialEvent() {
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TCgtNetAmountEventPage::LeaveCheck);
    PageNextHook = TChildFormEvent(this, &TCgtNetAmountEventPage::NextClick);
  }

 private:
  bool AmountGiven() { return this->NetAmountEdit->NumValue() > EnteredZero; }
  void NextClick(TObject*) { EndCgtSpecialEvent(AmountGiven()); }
  void LeaveCheck(TObject*, bool&) {
    CheckCgtSpecialEvent(this->DescEdit, this->NetAmountEdit, AmountGiven(),
                         "Please enter a description for this trust distribution.", this->NetAmountEdit);
    PageNextHook = TChildFormEvent(this, &TCgtNetAmountEventPage::NextClick);
  }
};
