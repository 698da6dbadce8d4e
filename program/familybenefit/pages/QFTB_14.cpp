// Step 34 of the claim: was the current dependant a single or a multiple
// birth? The hidden edit keeps the answer as 1 (single) to 4 (quadruplets or
// more), the number of the radio button chosen; unanswered is single. The
// radio buttons themselves are bound to no field.

#include <string>

#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/pages/forms/TQFTB_14.h"
#include "program/familybenefit/tables.h"
#include "program/shell/framewnd.h"

class TQFTB_14 final : public TQFTB_14Form {
 public:
  using TQFTB_14Form::TQFTB_14Form;

  void FormCreate(TObject*) override {
    FrameWnd->OpenWorksheetAt(ftb::kDependantKind, ftb::CurrentDependant() + 1);
    FrameWnd->ActionPanel->Hide();
  }
  void FormShow(TObject*) override {
    SetPageHandler(TChildFormEvent(this, &TQFTB_14::ChildFormYesNoClick), ftb::kClaimHandlers);
    if (TaxEditMultiBirth->Text().empty()) TaxEditMultiBirth->SetText("1");
    // Component names are found whatever their letter case.
    if (auto* radio = dynamic_cast<TRadioButton*>(FindComponent("Radiobutton" + TaxEditMultiBirth->Text())))
      radio->SetChecked(true);
  }
  void RadioButton1Click(TObject* Sender) override {
    const std::string& name = static_cast<TComponent*>(Sender)->Name();
    TaxEditMultiBirth->SetText(name.substr(std::string(kRadioName).size()));
  }

 private:
  static constexpr const char* kRadioName = "RadioButton";

  void ChildFormYesNoClick(TObject*) {
    FrameWnd->StoreCurrentWorksheet();
    CurStep = 35;
  }
};

MORVANE_PAGE(TQFTB_14)
