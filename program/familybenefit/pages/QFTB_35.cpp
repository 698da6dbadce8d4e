// Step 33 of the claim: the shared care calculator. The nights the claimant
// cared for the dependant over the nights of the assessment period give the
// shared care percentage, which Next offers to take as the initial one.
//
// The hidden edit TaxEditRowName holds the row's name (710), so that the
// frame keeps the row however the calculator's edits are left.

#include <cfenv>
#include <cmath>
#include <string>

#include "platform/rtl/sysutils.h"
#include "program/engine/fieldstore.h"
#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/pages/forms/TQFTB_35.h"
#include "program/familybenefit/tables.h"
#include "program/shell/framewnd.h"
#include "program/shell/taxedit.h"

class TQFTB_35 final : public TQFTB_35Form {
 public:
  using TQFTB_35Form::TQFTB_35Form;

  void FormCreate(TObject*) override {
    FrameWnd->OpenWorksheetAt(ftb::kDependantKind, ftb::CurrentDependant() + 1);
    FrameWnd->ActionPanel->Hide();
  }
  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQFTB_35::ChildFormYesNoClick); }
  void TaxEditNightsEnter(TObject*) override { LabelResult->SetCaption(kNoResult); }
  void TaxEditPeriodChange(TObject*) override { LabelResult->SetCaption(kNoResult); }
  void ButtonCalculateClick(TObject*) override {
    const long double period = TaxEditPeriod->NumValue();
    const long double nights = TaxEditNights->NumValue();
    if (period <= EnteredZero || nights <= EnteredZero) {
      ShowErrorBox("You must fill in both fields prior to calculating.");
      return;
    }
    if (period > kMaxNights) {
      ShowErrorBox("The maximum number of nights in an assessment period is 365");
      if (TaxEditPeriod->CanFocus()) TaxEditPeriod->SetFocus();
      return;
    }
    const long double percentage = RoundHalfEven(nights * 100 / period);
    if (percentage > 100) {
      ShowErrorBox(
          "The number of nights you cared for this dependant must be less than or equal to the number of nights in "
          "the assessment period.");
      if (TaxEditNights->CanFocus()) TaxEditNights->SetFocus();
      return;
    }
    LabelResult->SetCaption(IntToStr(static_cast<int>(percentage)));
  }

 private:
  static constexpr long double kMaxNights = 365;
  static constexpr const char* kNoResult = "??";

  // A percentage to the nearest whole number, halves to the even neighbour.
  static long double RoundHalfEven(long double value) {
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const long double rounded = std::nearbyint(value);
    std::fesetround(mode);
    return rounded;
  }

  // Also while going back: the calculator is reached that way.
  void ChildFormYesNoClick(TObject*) {
    const std::string percentage = LabelResult->Caption();
    if (percentage != kNoResult &&
        AskYesNoBox("You have calculated a shared care percentage of " + percentage +
                        ". Do you wish to make this value the initial shared care percentage for " +
                        TaxEditRowName->Text() + "?",
                    "Question", TQuestionBox::kQuestion)) {
      TaxEditCarePer->SetText(percentage);
      FrameWnd->StoreCurrentWorksheet();
    }
    CurStep = 31;
  }
};

MORVANE_PAGE(TQFTB_35)
