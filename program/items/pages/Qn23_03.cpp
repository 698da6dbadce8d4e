// Item D3: what the clothing mostly is (the claim type code, field 85) and
// the clothing expenses, one row each (list 450). Next stores the code and
// the rounded total as the item's amount and goes on to the self-education
// expenses.

#include <string>

#include "platform/vcl/stringtable.h"
#include "program/engine/extended.h"
#include "program/items/pages/forms/TQ23_03.h"
#include "program/shell/pagepattern.h"

class TQ23_03 final : public TQ23_03Form {
 public:
  using TQ23_03Form::TQ23_03Form;

  void StoreOwnFields() override;

  // The column hints, by the numbers the grid's columns give.
  void FormCreate(TObject*) override {
    RegisterStringResource(45001, "Enter a description of the expense you incurred.");
    RegisterStringResource(45002, "Enter the amount of expense you incurred.");
  }
  void FormShow(TObject*) override;
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override { DescriptionRule(XGrid1, col, row); }

 private:
  static constexpr int kD3AmountField = 84;
  static constexpr int kD3ClaimTypeField = 85;

  void NextClick(TObject*);
};

void TQ23_03::FormShow(TObject*) {
  PageNextHook = TChildFormEvent(this, &TQ23_03::NextClick);
  const std::string code = GetFieldStr(kD3ClaimTypeField);
  const char first = code.empty() ? '\0' : code[0];
  TRadioButton* chosen = OccupationRadio;
  if (first == 'C') chosen = CompulsoryRadio;
  if (first == 'N') chosen = NonCompulsoryRadio;
  if (first == 'P') chosen = ProtectiveRadio;
  chosen->SetChecked(true);
}

void TQ23_03::StoreOwnFields() {
  const char* code = "S";
  if (ProtectiveRadio->Checked()) code = "P";
  if (CompulsoryRadio->Checked()) code = "C";
  if (NonCompulsoryRadio->Checked()) code = "N";
  SetFieldStr(kD3ClaimTypeField, code, true);
  SetFieldVal(kD3AmountField, RoundWhole(XGrid1->ColumnTotal(1)), true);
}

void TQ23_03::NextClick(TObject*) {
  StoreOwnFields();
  ++CurStep;
}

MORVANE_PAGE(TQ23_03)
