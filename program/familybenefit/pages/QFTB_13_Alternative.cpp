// Step 32 of the claim: the current dependant's changes of circumstance over
// the year after the claim's start. The table stays consistent while it is
// typed (its events and rules in changetable.h) and keeps its rows in date
// order.

#include <algorithm>
#include <string>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"
#include "program/engine/fieldstore.h"
#include "program/familybenefit/changetable.h"
#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/daymodel.h"
#include "program/familybenefit/fields.h"
#include "program/familybenefit/pages/forms/TQFTB_13_Alternative.h"
#include "program/familybenefit/tables.h"
#include "program/shell/framewnd.h"
#include "program/shell/taxedit.h"
#include "program/shell/xgrid.h"

class TQFTB_13_Alternative final : public TQFTB_13_AlternativeForm {
 public:
  using TQFTB_13_AlternativeForm::TQFTB_13_AlternativeForm;

  void FormCreate(TObject*) override { ftb::OpenCurrentDependantRow(); }
  void FormShow(TObject*) override {
    if (ftb::PassOverWithoutDependant(redirected_)) return;
    SetPageHandler(TChildFormEvent(this, &TQFTB_13_Alternative::ChildFormYesNoClick), ftb::kClaimHandlers);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQFTB_13_Alternative::ValCheck);
    ftb::SubstituteDependantName(Label1);
    keptCare_ = TaxEditAgreedPer->Text();
    std::string message =
        "<s0><T1;L10;X0>Use the table to indicate any changes in status that occurred between\r\nDayzero and "
        "30/06/2001. If there have been no changes in status\r\nleave this table blank.<.><L12>\r\n<L10><T0>You have "
        "entered the initial circumstances for this dependant as follows: DStatus<.>";
    ReplaceAll(message, "Dayzero", ftb::DayText(ClaimStart() + 1));
    // The bullet lines start below the sentence that introduces them.
    ReplaceAll(message, "DStatus", "\r\n" + ftb::InitialCircumstancesText(Initial()));
    MsgLbl->Text()->SetText(message);
    MsgLbl->SetCurrentSection(0);
    FillHint();
    const bool ready = !TaxEditFTEd->Text().empty() && !TaxEditSS->Text().empty() && !TaxEditAWOL->Text().empty() &&
                       !TaxEditAussie->Text().empty() && !TaxEditAgreedPer->Text().empty();
    XGrid1->SetEnabled(ready);
    if (ready) PropagateCarePercent();
    for (int row = 1; row < XGrid1->RowCount(); ++row) ProcessEventRow(row);
  }
  void ChildFormMouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) override {
    if (XGrid1->Enabled()) return;
    if (X >= XGrid1->Left() && X < XGrid1->Left() + XGrid1->Width() && Y >= XGrid1->Top() &&
        Y < XGrid1->Top() + XGrid1->Height())
      ShowMessage("Fill out all the initial circumstance fields first.");
  }
  void TaxEditAgreedPerEnter(TObject*) override { keptCare_ = TaxEditAgreedPer->Text(); }

  void XGrid1PicklistDropdown(TObject*, int Col, int Row, TStringList& Picklist) override {
    if (Col != kEventCol) return;
    Picklist.Clear();
    if (!HasDate(Row) && !Event(Row).empty()) {
      ShowMessage("You can not enter a value unless a date is entered in the left column");
      XGrid1->SetCells(kEventCol, Row, "");
      return;
    }
    const TGridChangeRows rows(XGrid1);
    for (const std::string& e : ftb::ChangeEventChoices(rows, Row - 1, Initial())) Picklist.Add(e);
  }
  void XGrid1EnterCell(TObject*, int Col, int Row) override {
    lastCellText_ = XGrid1->Cells(Col, Row);
    FillHint();
    HelpLbl->SetCurrentSection(Col != kCareCol ? Col : Event(Row) == ftb::kCareChangeEvent ? 2 : 3);
  }
  void XGrid1ExitCell(TObject*, int Col, int Row, int& ACol, int& ARow, bool& EnterExitCell) override {
    int day = 0;
    if (Col == kDateCol && !XGrid1->Cells(Col, Row).empty() &&
        (!ftb::ClaimDay(XGrid1->Cells(Col, Row), day) || day <= ClaimStart() || day > ftb::kYearEnd)) {
      EnterExitCell = false;
      ShowErrorBox("Please enter a date between " + ftb::DayText(ClaimStart() + 1) + " and 30/06/2001.");
      return;
    }
    ProcessEventRow(Row);
    // Rows may have gone: the move ends inside the grid.
    ARow = std::min(ARow, XGrid1->RowCount() - 1);
    ACol = std::min(ACol, XGrid1->ColCount() - 1);
  }

 private:
  static constexpr int kDateCol = 0;
  static constexpr int kEventCol = 1;
  static constexpr int kCareCol = 2;
  static constexpr int kEligibilityTest = 3;
  static constexpr int kMultipleBirthAge = 5;

  static void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
      text.replace(at, from.size(), to);
  }

  // The grid's data rows (from row 1) as the table's rows (from 0).
  class TGridChangeRows final : public ftb::TChangeRows {
   public:
    explicit TGridChangeRows(TXGrid* grid) : grid_(grid) {}
    int Count() const override { return grid_->RowCount() - 1; }
    std::string Date(int row) const override { return grid_->Cells(kDateCol, row + 1); }
    std::string Event(int row) const override { return grid_->Cells(kEventCol, row + 1); }
    std::string Care(int row) const override { return grid_->Cells(kCareCol, row + 1); }
    void SetCare(int row, const std::string& text) override { grid_->SetCells(kCareCol, row + 1, text); }
    void DeleteRow(int row) override {
      if (grid_->RowCount() > 2) {
        grid_->DeleteRow(row + 1);
      } else {
        for (int c = 0; c < grid_->ColCount(); ++c) grid_->SetCells(c, row + 1, "");
      }
      grid_->Modified = true;
    }

   private:
    TXGrid* grid_;
  };

  // The claim's start for this dependant: the day of birth when it is after
  // 1 July 2000, else 1 July 2000.
  int ClaimStart() const {
    int birth = 0;
    return ftb::ClaimDay(GetFieldStr(ftb::kBirthDateField), birth) && birth > ftb::kYearStart ? birth : ftb::kYearStart;
  }
  bool HasDate(int row) const {
    int day = 0;
    return ftb::ClaimDay(XGrid1->Cells(kDateCol, row), day);
  }
  std::string Event(int row) const { return XGrid1->Cells(kEventCol, row); }

  ftb::TInitialCircumstances Initial() const {
    return {.Study = TaxEditFTEd->Text(),
            .Pension = TaxEditSS->Text(),
            .Scheme = TaxEditPE->Text(),
            .Absence = TaxEditAWOL->Text(),
            .Residence = TaxEditAussie->Text(),
            .Care = TaxEditAgreedPer->Text(),
            .WholeYearStudy = !FieldEmpty(ftb::kStudyingAllYearField)};
  }
  void FillHint() {
    std::string hint =
        "<s0>Enter date of change of circumstance (between DayZero and Date2).\r\n<s1>Select the change of "
        "circumstance from the drop down list.\r\n<s2>Enter the new \"Shared care %\" from 0 (no care) to 100 (full "
        "care).\r\n<s3>Change only permitted if \"New Circumstance\" is CCare.";
    ReplaceAll(hint, "DayZero", ftb::DayText(ClaimStart() + 1));
    ReplaceAll(hint, "Date2", "30/06/2001");
    ReplaceAll(hint, "CCare", std::string("\"") + ftb::kCareChangeEvent + "\"");
    const int section = HelpLbl->CurrentSection();
    HelpLbl->Text()->SetText(hint);
    HelpLbl->SetCurrentSection(section);
  }

  // After an entry in a dated row with an event: the table's rules, then
  // the rows in date order.
  void ProcessEventRow(int row) {
    if (row < 1 || row >= XGrid1->RowCount() || !HasDate(row) || Event(row).empty()) return;
    const bool otherEvent = Event(row) != ftb::kCareChangeEvent;
    TGridChangeRows rows(XGrid1);
    if (XGrid1->Enabled()) ftb::DeleteRedundantChanges(rows, Initial());
    ftb::DeleteSameDayRepeats(rows);
    ftb::CarryCarePercent(rows, TaxEditAgreedPer->Text(), keptCare_, otherEvent, lastCellText_);
    ftb::WarnOfChangesAfterDeath(rows);
    SortGridRows(XGrid1, "0");
  }
  // The care percentage in force carried down the rows, as after a care change.
  void PropagateCarePercent() {
    TGridChangeRows rows(XGrid1);
    ftb::CarryCarePercent(rows, TaxEditAgreedPer->Text(), keptCare_, false, lastCellText_);
  }

  bool DependantQualifiesSomeDay() const {
    for (int day = ftb::kYearStart; day <= ftb::kYearEnd; ++day)
      if (ftb::DependantEligibleOn(ftb::CurrentDependant(), kEligibilityTest, day)) return true;
    return false;
  }

  void ValCheck(TObject*, bool&) { MayLeavePage = ftb::CheckRequiredColumns(XGrid1, "", true); }
  void ChildFormYesNoClick(TObject*) {
    FrameWnd->StoreCurrentWorksheet();
    if (DependantQualifiesSomeDay()) {
      CurStep = ftb::DependantAgeAtStart(ftb::CurrentDependant()) > kMultipleBirthAge ? 35 : 34;
      return;
    }
    ftb::SetStep30Marker(3);
    CurStep = 30;
  }

  std::string lastCellText_;
  std::string keptCare_;
  bool redirected_ = false;
};

MORVANE_PAGE(TQFTB_13_Alternative)
