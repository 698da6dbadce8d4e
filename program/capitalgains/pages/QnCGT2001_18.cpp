// Section 4 of an asset worksheet (shares, intellectual rights, leases): the
// non-assessable receipts of the asset, one a row (list 738), under the one
// CGT event the category's receipts come from: a capital payment for shares
// (G1), a payment for the partial realisation of an intellectual property
// right (K1), a payment from a lessor for changing a lease (F4). The
// receipts are of a non-active other asset each time the page is shown.

#include <string>

#include "platform/rtl/sysutils.h"
#include "program/capitalgains/cgtcombos.h"
#include "program/capitalgains/cgtrecords.h"
#include "program/capitalgains/fields.h"
#include "program/capitalgains/pages/forms/TQCGT_18.h"
#include "program/engine/fieldstore.h"
#include "program/shell/datetext.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"
#include "program/shell/textlbl.h"

class TQCGT_18 final : public TQCGT_18Form {
 public:
  using TQCGT_18Form::TQCGT_18Form;

  void FormCreate(TObject*) override;
  void FormShow(TObject*) override;
  void TypeTextComboBoxChange(TObject* Sender) override;
  void XGrid1Click(TObject*) override { YBLbl->SetCurrentSection(XGrid1->Col() + 1); }

 private:
  enum TReceiptCol { kReceiptPaidCol, kReceivedCol, kReceiptDescriptionCol, kReceiptAmountCol };

  struct TSection4 {
    int Kind;
    int HelpContext;
    int BodySection;
    const char* EventText;
    const char* GroupCaption;  // null: the form's
    const char* EventCode;
  };

  static constexpr TSection4 kReceiptSections[] = {
      {451, 65, 1, "G1 - Capital payment for shares", nullptr, "G1"},
      {456, 292, 2, "K1 - Partial realisation of an intellectual property right",
       "Section 4 - Payment for partial realisation of an intellectual right ", "K1"},
      {457, 63, 3, "F4 - payment from a lessor for changing a lease",
       "Section 4 - Payment from a lessor for changing a lease ", "F4"},
  };

  void NextClick(TObject*) {
    SortGridRows(XGrid1, "0,1");
    ++CurStep;
  }
  void LeaveCheck(TObject*, bool&);
};

void TQCGT_18::FormCreate(TObject*) {
  const int kind = OpenAssetWorksheet(TCgtWorksheetOpen::kFirstInstance);
  TypeTextComboBox->Items()->Clear();
  TypeCodeComboBox->Items()->Clear();
  for (const char* code : {"OA", "ON"}) {
    TypeCodeComboBox->Items()->Add(code);
    TypeTextComboBox->Items()->Add(std::string(code) == "OA" ? "Active asset - Other asset or CGT event"
                                                             : "Non-active asset - Other asset CGT event");
  }
  for (const TSection4& s : kReceiptSections) {
    if (s.Kind != kind) continue;
    HelpContext = s.HelpContext;
    BodyLbl->SetCurrentSection(s.BodySection);
    EventLbl->SetCaption(s.EventText);
    if (s.GroupCaption != nullptr) GroupLbl->SetCaption(s.GroupCaption);
    SetFieldInt(cgt::kReceiptIndexField, -1, false);
    SetFieldStr(cgt::kReceiptEventField, s.EventCode, false);
  }
}

void TQCGT_18::FormShow(TObject*) {
  ShowAssetWorksheet(this);
  PageNextHook = TChildFormEvent(this, &TQCGT_18::NextClick);
  PageLeaveCheck = TPageLeaveCheckEvent(this, &TQCGT_18::LeaveCheck);
  SetFieldInt(cgt::kReceiptTypeIndexField, 1, false);
  SetFieldStr(cgt::kReceiptTypeCodeField, "ON", false);
  TypeTextComboBox->SetItemIndex(1);
  TypeCodeComboBox->SetItemIndex(1);
}

void TQCGT_18::TypeTextComboBoxChange(TObject* Sender) {
  StoreChosenEntry(Sender, TypeTextComboBox, TypeCodeComboBox, cgt::kReceiptTypeIndexField, cgt::kReceiptTypeCodeField);
}

void TQCGT_18::LeaveCheck(TObject*, bool&) {
  TLeaveCheck check;
  if (!check.Active() || Trim(GetFieldStr(CurrentRecordFirst)).empty()) return;
  TDateTime acquired = 0, effective = 0;
  const bool hasAcquired = ReadTypedDate(GetFieldStr(cgt::kAcquiredField), acquired);
  const bool hasEffective = ReadTypedDate(GetFieldStr(cgt::kCostBaseDateField), effective);
  for (int row = XGrid1->FixedRows(); row < XGrid1->RowCount() && check.Active(); ++row) {
    const std::string paidText = Trim(XGrid1->Cells(kReceiptPaidCol, row));
    const std::string amount = Trim(XGrid1->Cells(kReceiptAmountCol, row));
    TDateTime paid = 0;
    const bool hasPaid = ReadTypedDate(paidText, paid);
    const char* message = nullptr;
    if (hasPaid && hasAcquired && acquired > paid)
      message = "Check dates. A non-assessable receipt cannot be received before the date of acquisition.";
    else if (hasPaid && hasEffective && effective >= paid)
      message = "Check dates. A non-assessable receipt cannot be received before the cost base effective date.";
    else if ((!paidText.empty() || !amount.empty()) && (paidText.empty() || amount.empty()))
      message = "If either dates and amount are present then all must be completed.";
    if (message != nullptr) check.FaultAtCell(message, XGrid1, kReceiptPaidCol, row);
  }
}

MORVANE_PAGE(TQCGT_18)
