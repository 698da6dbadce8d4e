// Step 52 of the claim: the maintenance action test for the current
// dependant. Without a date of first action or an exemption the claimant
// may accept the base rate; with one, the capitalised and non-capitalised
// tables follow when payers are listed.

#include <memory>

#include "program/engine/fieldstore.h"
#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/fields.h"
#include "program/familybenefit/maintenancepages.h"
#include "program/familybenefit/pages/forms/TQFTB_19.h"
#include "program/familybenefit/tables.h"
#include "program/shell/framewnd.h"
#include "program/shell/textlbl.h"
#include "program/shell/xgrid.h"

class TQFTB_19 final : public TQFTB_19Form {
 public:
  using TQFTB_19Form::TQFTB_19Form;

  void FormCreate(TObject*) override {
    if (ftb::CurrentDependant() == -1) ftb::SetCurrentDependant(0);
    ftb::SubstituteDependantName(Label1);
    FrameWnd->OpenWorksheetAt(ftb::kDependantKind, ftb::CurrentDependant() + 1);
    FrameWnd->ActionPanel->Hide();
  }
  void FormShow(TObject*) override { PageLeaveCheck = TPageLeaveCheckEvent(this, &TQFTB_19::MaintenanceActionCheck); }
  void XGrid1EnterCell(TObject*, int Col, int Row) override {
    if (Col != kExemptionColumn) {
      HelpLbl->SetCurrentSection(Col + 1);
      return;
    }
    HelpLbl->SetCurrentSection(XGrid1->Cells(kFirstActionColumn, Row).empty() ? 5 : 4);
  }
  // The claimant's column: "You", then every spouse by name, in row order.
  void XGrid1PicklistDropdown(TObject*, int Col, int, TStringList& Picklist) override {
    if (Col != 0) return;
    Picklist.Clear();
    Picklist.Add("You");
    std::unique_ptr<TStringList> spouses(ftb::ListWorksheetField(ftb::kSpouseKind, ftb::kNameField));
    Picklist.AddStrings(spouses.get());
  }

 private:
  static constexpr int kFirstActionColumn = 2;
  static constexpr int kExemptionColumn = 3;

  void MaintenanceActionCheck(TObject*, bool&) {
    if (FrameGoingBack()) return;
    MayLeavePage = ftb::CheckRequiredColumns(XGrid1, "2,3", true);
    if (!MayLeavePage) return;
    switch (ftb::MaintenanceActionAnswered(XGrid1)) {
      case 1:
        Answered(56);
        return;
      case 2:
        MayLeavePage = false;
        return;
      default:
        if (ftb::PayerNamesEntered()) {
          CurStep = 53;
          return;
        }
        Answered(57);
        return;
    }
  }
  // The dependant needs nothing more: marked answered, stored, and on.
  void Answered(int whenAll) {
    SetFieldStr(ftb::kMaintenanceAnswerField, "1", false);
    FrameWnd->StoreCurrentWorksheet();
    ftb::RouteAfterDependantAnswer(whenAll);
  }
};

MORVANE_PAGE(TQFTB_19)
