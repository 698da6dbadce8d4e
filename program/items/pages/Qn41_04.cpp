// Item T2: the tax offset code letters. Each button (A to E, Tag its bit) is
// down or up on its own; when the page goes, the buttons down are stored as
// bits (853) and the code letter they make with the spouse's details (103).
// Next goes on to the closing page.

#include <array>

#include "program/engine/fieldstore.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQ41_04.h"
#include "program/items/senioroffset.h"
#include "program/items/spouseblock.h"
#include "program/shell/colorbutton.h"

class TQ41_04 final : public TQ41_04Form {
 public:
  using TQ41_04Form::TQ41_04Form;

  void FormShow(TObject*) override {
    const int chosen = GetFieldRounded(senior::kCodeButtonsField);
    for (TColorButton* button : Buttons())
      if ((chosen & button->Tag) != 0) button->SetDown(true);
  }
  void FormDestroy(TObject*) override { StoreOwnFields(); }
  void StoreOwnFields() override {
    int chosen = 0;
    for (const TColorButton* button : Buttons())
      if (button->Down()) chosen += button->Tag;
    SetFieldInt(senior::kCodeButtonsField, chosen, false);
    const long double combined =
        GetFieldVal(spouse_fields::kSpouseTaxableIncome, true) + GetFieldVal(items::kTrustShare, true);
    SetFieldStr(senior::kCodeLetterField,
                senior::CodeLetter(chosen, combined, GetFieldRounded(items::kSpouseSenior),
                                   GetFieldVal(items::kGovernmentPensions, true)),
                false);
  }

 private:
  std::array<TColorButton*, 5> Buttons() const { return {ABtn, BBtn, CBtn, DBtn, EBtn}; }
};

MORVANE_PAGE(TQ41_04)
