// Step 43 of the claim: did the current person (the claimant, or the
// current spouse) receive spousal maintenance? Once everybody is answered,
// the frame's side list chooses the person.

#include <memory>
#include <string>

#include "program/engine/fieldstore.h"
#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/fields.h"
#include "program/familybenefit/maintenance.h"
#include "program/familybenefit/maintenancepages.h"
#include "program/familybenefit/navigator.h"
#include "program/familybenefit/pages/forms/TQFTB_48.h"
#include "program/familybenefit/tables.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQFTB_48 final : public TQFTB_48Form {
 public:
  using TQFTB_48Form::TQFTB_48Form;

  void FormCreate(TObject*) override { SetUpPerson(); }
  void FormShow(TObject*) override { ShowYesNoQuestion(this, ftb::kClaimHandlers); }
  void FormDestroy(TObject*) override { ftb::HideFtbNavigator(); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      ftb::PostClaimStep(44);
      return;
    }
    bool cleared = false;
    if (ftb::CurrentSpouse() == -1) {
      SetFieldStr(ftb::kSpouseMaintenanceAnswerField, "1", false);
      cleared = ftb::ClearClaimantSpousalMaintenance();
      FrameWnd->SavePageToStore();
    } else {
      SetFieldStr(ftb::kMaintenanceAnswerField, "1", false);
      cleared = ftb::ClearSpouseSpousalMaintenance(GetFieldText(ftb::kNameField));
      FrameWnd->StoreCurrentWorksheet();
    }
    if (cleared)
      ftb::RouteSpouseMaintenance();
    else
      CurStep = 44;
    ftb::PostClaimStep(CurStep);
  }

 private:
  static constexpr const char* kSpousalHeading = "Receipt of spousal maintenance for\r\nSName";

  // The label, the chooser and the spouse's row for the current person.
  void SetUpPerson() {
    const int spouse = ftb::CurrentSpouse();
    Label1->SetCaption(kSpousalHeading);
    if (spouse == -1)
      ftb::SubstituteClaimant(Label1);
    else
      ftb::SubstituteSpouseName(Label1);
    int missing = -1;
    if (ftb::FindMissingMaintenance(ftb::kSpouseKind, missing, true)) {
      FrameWnd->ShowSidePanel("PanelFreeFormSelect");
      TStrings* items = FrameWnd->ListBoxFFS->Items();
      items->Clear();
      items->Add("You");
      std::unique_ptr<TStringList> spouses(ftb::ListWorksheetField(ftb::kSpouseKind, ftb::kNameField));
      items->AddStrings(spouses.get());
      items->Add("** Create new worksheet **");
      FrameWnd->DeleteRefusalText =
          "You can not delete maintenance worksheets from this panel, to delete a worksheet select \"No\" for "
          "\"Received or Entitled to Maintenance\"";
      FreeFormSelectHook = TChildFormEvent(this, &TQFTB_48::ChoosePerson);
      SelectCurrent();
    }
    if (spouse != -1) {
      FrameWnd->OpenWorksheetAt(ftb::kSpouseKind, spouse + 1);
      FrameWnd->ActionPanel->Hide();
    }
  }
  // The side list's entry of the current person selected.
  void SelectCurrent() {
    if (!FrameWnd->PanelFreeFormSelect->Visible()) return;
    const int spouse = ftb::CurrentSpouse();
    const std::string name =
        spouse == -1 ? "You" : ftb::GetWorksheetField(ftb::kSpouseKind, spouse, ftb::kNameField).AsText();
    FrameWnd->ListBoxFFS->SetItemIndex(FrameWnd->ListBoxFFS->Items()->IndexOf(name));
  }
  void ChoosePerson(TObject*) {
    if (FrameWnd->FreeFormText.empty()) {
      ftb::ShowInfo("Worksheets cannot be added from this screen. Edit existing worksheets only.");
      SelectCurrent();
      return;
    }
    if (ftb::CurrentSpouse() == -1)
      FrameWnd->SavePageToStore();
    else
      FrameWnd->StoreCurrentWorksheet();
    ftb::SetCurrentSpouse(ftb::FindSpouseByName(FrameWnd->FreeFormText));
    SetUpPerson();
    SelectCurrent();
  }
};

MORVANE_PAGE(TQFTB_48)
