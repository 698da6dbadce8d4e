// Step 31 of the claim: the current dependant's circumstances at the start of
// the claim (the end of 1 July 2000, or of the day of birth for a child born
// later): five yes/no statuses, kept as 2 (yes) and 1 (no) in hidden edits,
// and the claimant's share of the child's care. "Calculate Shared Care" goes
// to the calculator and back.
//
// Choices the page makes itself (from a stored value, or from the percentage
// typed) click nothing: only the user's own clicks write statuses and show
// the information messages.

#include <string>
#include <vector>

#include "program/engine/fieldstore.h"
#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/fields.h"
#include "program/familybenefit/pages/forms/TQFTB_49.h"
#include "program/familybenefit/tables.h"
#include "program/shell/framewnd.h"
#include "program/shell/taxedit.h"

class TQFTB_49 final : public TQFTB_49Form {
 public:
  using TQFTB_49Form::TQFTB_49Form;

  void FormCreate(TObject*) override { ftb::OpenCurrentDependantRow(); }
  void FormShow(TObject*) override {
    if (ftb::PassOverWithoutDependant(redirected_)) return;
    SetPageHandler(TChildFormEvent(this, &TQFTB_49::ChildFormYesNoClick), ftb::kClaimHandlers);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQFTB_49::CheckVal);
    setting_ = true;
    ShowStudy();
    ShowCaption();
    for (const TStatus& s : Statuses())
      if (s.yes->Parent()->Visible()) ShowStatus(s);
    SelectCare(TaxEditAgreedPer->Text());
    setting_ = false;
  }

  void StatusClick(TObject* Sender) override {
    if (setting_) return;
    for (const TStatus& s : Statuses()) {
      if (Sender == s.yes) s.edit->SetText("2");
      if (Sender == s.no) s.edit->SetText("1");
    }
    if (Sender == RadioButton9 || Sender == RadioButton3) ftb::ShowInfo(kIneligible);
    if (Sender == RadioButton11) SchemeMessage();
  }
  void CareClick(TObject* Sender) override {
    if (setting_) return;
    setting_ = true;
    if (Sender == RBFullCareYes) {
      TaxEditAgreedPer->SetText("100");
    } else if (Sender == RBFullCareNo) {
      TaxEditAgreedPer->SetText("0");
      ftb::ShowInfo(kIneligible);
    } else if (Sender == RadioButton8) {
      const std::string care = TaxEditAgreedPer->Text();
      if (care == "0" || care == "100") {
        TaxEditAgreedPer->SetText("");
        ftb::ShowInfo(
            "You have indicated that this dependant is in shared care.\r\nPlease enter your shared care % (between 1 "
            "and 99) for this dependant in the \"shared care %\" field.\r\nYou can also use the calculator provided by "
            "clicking the \"Calculate Shared Care\" button.");
        if (TaxEditAgreedPer->CanFocus()) TaxEditAgreedPer->SetFocus();
      }
    }
    setting_ = false;
  }
  void TaxEditAgreedPerChange(TObject*) override {
    if (setting_) return;
    setting_ = true;
    SelectCare(TaxEditAgreedPer->Text());
    setting_ = false;
  }
  // The row is stored and the calculator shown; coming from here counts as
  // going back, so this page is neither checked nor recorded.
  void ButtonCalculateClick(TObject*) override {
    FrameWnd->StoreCurrentWorksheet();
    CurStep = 33;
    FrameWnd->GoingBack = true;
    ftb::PostClaimStep(33);
  }

 private:
  static constexpr int kSchemeAge = 16;

  static constexpr const char* kIneligible =
      "This dependant will be ineligible for FTB unless this circumstance changes at some time during the income year.";
  static constexpr const char* kPairMessage = "Please make a selection for all Yes / No answers before moving on.";

  struct TStatus {
    TRadioButton* yes;
    TRadioButton* no;
    TTaxEdit* edit;
  };
  // In the order the checks ask for them.
  std::vector<TStatus> Statuses() const {
    return {{RadioButton1, RadioButton2, TaxEditAWOL},
            {RadioButton7, RadioButton9, TaxEditAussie},
            {RadioButton3, RadioButton4, TaxEditSS},
            {RadioButton5, RadioButton6, TaxEditFTEd},
            {RadioButton11, RadioButton10, TaxEditPE}};
  }
  static void ShowStatus(const TStatus& s) {
    if (s.edit->Text() == "2") s.yes->SetChecked(true);
    if (s.edit->Text() == "1") s.no->SetChecked(true);
  }
  void ShowStudy() {
    const bool wholeYear = !FieldEmpty(ftb::kStudyingAllYearField);
    if (wholeYear) {
      RadioButton5->SetChecked(true);
      TaxEditFTEd->SetText("2");
    }
    PanelFullTimeEd->SetVisible(!wholeYear);
    LabelFullTimeEd->SetVisible(wholeYear);
  }
  void ShowCaption() {
    std::string caption = "Initial Circumstance (AtStart) for\r\nDName";
    int birth = 0;
    const bool bornLater = ftb::ClaimDay(GetFieldStr(ftb::kBirthDateField), birth) && birth > ftb::kYearStart;
    TextLbl1->SetCurrentSection(bornLater ? 1 : 0);
    caption.replace(caption.find("AtStart"), 7, ftb::DayText(bornLater ? birth : ftb::kYearStart));
    LabelName->SetCaption(caption);
    ftb::SubstituteDependantName(LabelName);
  }
  void SelectCare(const std::string& care) {
    if (care.empty()) {
      for (TRadioButton* b : {RBFullCareYes, RBFullCareNo, RadioButton8}) b->SetChecked(false);
      return;
    }
    (care == "100" ? RBFullCareYes : care == "0" ? RBFullCareNo : RadioButton8)->SetChecked(true);
  }
  void SchemeMessage() {
    int birth = 0;
    if (!ftb::ClaimDay(GetFieldStr(ftb::kBirthDateField), birth)) return;
    const int atStart = ftb::AgeAt(ftb::kYearStart, birth);
    const int atEnd = ftb::AgeAt(ftb::kYearEnd, birth);
    if (atStart < kSchemeAge && atEnd >= kSchemeAge)
      ftb::ShowInfo(
          "After this dependant's sixteenth birthday, this dependant will be ineligible for FTB unless this "
          "circumstance changes at some time during the income year.");
    else if (atStart >= kSchemeAge)
      ftb::ShowInfo(kIneligible);
  }

  void Checks(TLeaveCheck& check) {
    for (const TStatus& s : Statuses()) ftb::RequireYesNo(check, s.yes, s.no, kPairMessage);
    ftb::RequireEdit(check, TaxEditAgreedPer, "Please enter a \"Care status\" before moving on");
  }
  void ChildFormYesNoClick(TObject*) {
    TLeaveCheck check = ftb::ClaimCheck();
    Checks(check);
    if (MayLeavePage) CurStep = 32;
  }
  void CheckVal(TObject*, bool&) {
    TLeaveCheck check = ftb::ClaimCheck();
    Checks(check);
  }

  bool setting_ = false;
  bool redirected_ = false;
};

MORVANE_PAGE(TQFTB_49)
