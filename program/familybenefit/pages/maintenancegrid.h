// The maintenance grids of the claim: rows of a payer and a period (and, for
// a dependant, the person who received it), checked when the page is left
// (every required column filled, each start before its end; not while going
// back). "Add Payer" adds a name to the payer list that the payer column
// picks from.
#pragma once

#include <memory>

#include "program/engine/fieldstore.h"
#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/maintenancepages.h"
#include "program/familybenefit/tables.h"
#include "program/shell/framewnd.h"
#include "program/shell/textlbl.h"
#include "program/shell/xgrid.h"

namespace ftb {

template <class Form>
class TMaintenanceGridPage : public Form {
 public:
  using Form::Form;

  void FormShow(TObject*) override { PageLeaveCheck = TPageLeaveCheckEvent(this, &TMaintenanceGridPage::LeaveCheck); }

 protected:
  // The column of a row's start date; its end date follows it.
  virtual int StartColumn() const = 0;

  bool TableValid(bool show) const {
    return CheckRequiredColumns(this->XGrid1, "", show) &&
           CheckDateOrder(this->XGrid1, StartColumn(), StartColumn() + 1, show);
  }
  static void AddPayerNames(TStringList& picklist) {
    if (const TStringList* payers = GetFieldLst(kPayerNamesField)) picklist.AddStrings(payers);
  }

 private:
  void LeaveCheck(TObject*, bool&) {
    if (FrameGoingBack()) return;
    MayLeavePage = TableValid(true);
  }
};

// Steps 45 and 46: the maintenance of the claimant (no current spouse) or of
// the current spouse, per payer and period. The grid's table is the
// claimant's field or the spouse row's, set when the page is created.
template <class Form, int ClaimantTable, int SpouseTable>
class TPersonMaintenancePage : public TMaintenanceGridPage<Form> {
 public:
  using TMaintenanceGridPage<Form>::TMaintenanceGridPage;

  void FormCreate(TObject*) override {
    const int spouse = CurrentSpouse();
    this->XGrid1->Tag = spouse == -1 ? ClaimantTable : SpouseTable;
    if (spouse == -1) {
      SubstituteClaimant(this->Label1);
      return;
    }
    SubstituteSpouseName(this->Label1);
    FrameWnd->OpenWorksheetAt(kSpouseKind, spouse + 1);
    FrameWnd->ActionPanel->Hide();
  }
  void XGrid1EnterCell(TObject*, int Col, int) override { this->HelpLbl->SetCurrentSection(Col); }
  void XGrid1PicklistDropdown(TObject*, int Col, int, TStringList& Picklist) override {
    if (Col != 0) return;
    Picklist.Clear();
    this->AddPayerNames(Picklist);
  }
  void ButtonAddPayerClick(TObject*) override { AddPayer(); }

 protected:
  int StartColumn() const override { return 1; }
};

// Steps 54 and 55: the current dependant's maintenance, per recipient, payer
// and period. The recipients are "You" and every spouse by name.
template <class Form>
class TDependantMaintenancePage : public TMaintenanceGridPage<Form> {
 public:
  using TMaintenanceGridPage<Form>::TMaintenanceGridPage;

  void FormCreate(TObject*) override {
    SubstituteDependantName(this->Label1);
    FrameWnd->OpenWorksheetAt(kDependantKind, CurrentDependant() + 1);
    FrameWnd->ActionPanel->Hide();
  }
  void XGrid1PicklistDropdown(TObject*, int Col, int, TStringList& Picklist) override {
    Picklist.Clear();
    if (Col == kPayerColumn) {
      this->AddPayerNames(Picklist);
      return;
    }
    Picklist.Add("You");
    std::unique_ptr<TStringList> spouses(ListWorksheetField(kSpouseKind, kNameField));
    Picklist.AddStrings(spouses.get());
  }
  void ButtonAddPayerClick(TObject*) override {
    if (AddPayer()) this->XGrid1->EnterCell(0, this->XGrid1->Row());
  }

 protected:
  static constexpr int kPayerColumn = 1;
  int StartColumn() const override { return 2; }
};

}  // namespace ftb
