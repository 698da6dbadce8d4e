// Step 51 of the claim: did this dependant receive maintenance, or could it
// have been claimed, or was the claimant exempt from taking action? Once
// every listed dependant is answered, the frame's side list chooses the
// dependant.

#include <string>
#include <vector>

#include "program/engine/fieldstore.h"
#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/fields.h"
#include "program/familybenefit/maintenancepages.h"
#include "program/familybenefit/navigator.h"
#include "program/familybenefit/pages/forms/TQFTB_46.h"
#include "program/familybenefit/tables.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQFTB_46 final : public TQFTB_46Form {
 public:
  using TQFTB_46Form::TQFTB_46Form;

  void FormCreate(TObject*) override {
    const std::vector<int> rows = ftb::MaintenanceDependantRows();
    if (ftb::CurrentDependant() == -1 && !rows.empty()) ftb::SetCurrentDependant(rows.front());
    ftb::SubstituteDependantName(Label1);
    FrameWnd->OpenWorksheetAt(ftb::kDependantKind, ftb::CurrentDependant() + 1);
    if (ftb::DependantMaintenanceAnswered()) {
      FrameWnd->ShowSidePanel("PanelFreeFormSelect");
      TStrings* items = FrameWnd->ListBoxFFS->Items();
      items->Clear();
      for (const std::string& name : ftb::MaintenanceDependantNames()) items->Add(name);
      items->Add("** Create new worksheet **");
      FrameWnd->DeleteRefusalText =
          "You can not delete maintenance worksheets from this panel, to delete a worksheet select \"No\" for "
          "\"Received or Entitled to Maintenance\"";
      FreeFormSelectHook = TChildFormEvent(this, &TQFTB_46::ChooseDependant);
    } else {
      FrameWnd->ActionPanel->Hide();
    }
    SelectCurrent();
  }
  void FormShow(TObject*) override { ShowYesNoQuestion(this, ftb::kClaimHandlers); }
  void FormDestroy(TObject*) override { ftb::HideFtbNavigator(); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      ftb::PostClaimStep(52);
      return;
    }
    SetFieldStr(ftb::kMaintenanceAnswerField, "1", false);
    ftb::ClearDependantMaintenance(GetFieldText(ftb::kNameField));
    FrameWnd->StoreCurrentWorksheet();
    ftb::RouteAfterDependantAnswer(56);
    ftb::PostClaimStep(CurStep);
  }

 private:
  static constexpr const char* kHeading = "Receipt or entitlement to maintenance for\r\nDName";

  // The side list's entry of the current dependant selected.
  void SelectCurrent() {
    if (!FrameWnd->PanelFreeFormSelect->Visible()) return;
    const std::vector<int> rows = ftb::MaintenanceDependantRows();
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (rows[i] == ftb::CurrentDependant()) FrameWnd->ListBoxFFS->SetItemIndex(static_cast<int>(i));
  }
  void ChooseDependant(TObject*) {
    const int chosen = ftb::FindDependantByName(FrameWnd->FreeFormText);
    if (chosen == -1) {
      ftb::ShowInfo("Worksheets cannot be added from this screen. Edit existing worksheets only.");
      SelectCurrent();
      return;
    }
    ftb::SetCurrentDependant(chosen);
    Label1->SetCaption(kHeading);
    ftb::SubstituteDependantName(Label1);
    FrameWnd->StoreCurrentWorksheet();
    FrameWnd->OpenWorksheetAt(ftb::kDependantKind, chosen + 1);
    FrameWnd->ActionPanel->Hide();
    SelectCurrent();
  }
};

MORVANE_PAGE(TQFTB_46)
