// Medicare levy: the names of the family agreement printed with the return
// for signing, filled from the return each time the page is shown.

#include "program/engine/fieldstore.h"
#include "program/items/medicarelevy.h"
#include "program/items/pages/forms/TQ48_07.h"
#include "program/items/spouseblock.h"
#include "program/shell/pagepattern.h"

class TQ48_07 final : public TQ48_07Form {
 public:
  using TQ48_07Form::TQ48_07Form;

  void FormShow(TObject*) override;

 private:
  // The frame saves the names after this, so they keep what the page holds.
  void NextClick(TObject*) { medicare::OnwardRouting(); }
};

void TQ48_07::FormShow(TObject*) {
  PageNextHook = TChildFormEvent(this, &TQ48_07::NextClick);
  const std::string taxpayer = GetFieldStr(8) + " " + GetFieldStr(7);
  SetFieldStr(397, taxpayer, false);
  NameLbl->SetCaption(taxpayer);
  const std::string spouse =
      GetFieldStr(spouse_fields::kFamilyName) + " " + GetFieldStr(spouse_fields::kSpouseGivenNames);
  TaxEdit1->SetText(spouse);
  if (medicare::HasDays(medicare::Days(875))) {
    TaxEdit2->SetText(spouse);
  } else if (!medicare::HasDays(medicare::Days(878))) {
    TaxEdit2->SetText("");
  } else {
    TaxEdit2->SetText(taxpayer);
  }
}

MORVANE_PAGE(TQ48_07)
