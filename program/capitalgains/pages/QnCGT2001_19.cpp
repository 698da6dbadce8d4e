// Section 5 of an asset worksheet: the CGT event that happened to the asset
// (from the category's list), the asset type, the date of the event with the
// 11.45am question for 21 September 1999, the capital proceeds and, for
// shares and units, the percentage of the parcel disposed of. The leave
// check holds the event date against the dates of the cost elements and the
// receipts entered before.

#include <string>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "program/capitalgains/cgtcombos.h"
#include "program/capitalgains/cgtrecords.h"
#include "program/capitalgains/fields.h"
#include "program/capitalgains/pages/cutoverpair.h"
#include "program/capitalgains/pages/forms/TQCGT_19.h"
#include "program/engine/fieldstore.h"
#include "program/shell/datetext.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"
#include "program/shell/textlbl.h"
#include "program/shell/typeahead.h"

class TQCGT_19 final : public TCgtEventListPage<TQCGT_19Form> {
 public:
  using TCgtEventListPage::TCgtEventListPage;

  void FormCreate(TObject*) override;
  void FormShow(TObject*) override;
  void CGTEventTextComboBoxChange(TObject* Sender) override { StoreChosenEvent(Sender); }
  void TypeTextComboBoxChange(TObject* Sender) override { StoreChosenType(Sender); }
  void DateofCGTEventEditExit(TObject*) override;
  void PreLegalYesCheckBoxClick(TObject*) override {
    TickPairBox(PreLegalYesCheckBox, PreLegalNoCheckBox, TPairAnswer::kStored);
  }
  void PreLegalNoCheckBoxClick(TObject*) override {
    TickPairBox(PreLegalNoCheckBox, PreLegalYesCheckBox, TPairAnswer::kStored);
  }

 private:
  static constexpr int kResidencyKind = 461;

  // The events, in the texts each category's list shows them.
  static constexpr const char* kA1 = "A1 - Disposal of a CGT asset";
  static constexpr const char* kA1Assign = "A1 - disposal or assignment";
  static constexpr const char* kB1 = "B1 - use and enjoyment before title passes";
  static constexpr const char* kC1 = "C1 - Loss or destruction of a CGT asset";
  static constexpr const char* kC2 = "C2 - Cancellation, surrender and similar endings";
  static constexpr const char* kC2Lower = "C2 - cancellation, surrender or a similar ending";
  static constexpr const char* kD1 = "D1 - creating contractual or other rights";
  static constexpr const char* kD2 = "D2 - granting an option";
  static constexpr const char* kD3 = "D3 - granting a right to income from mining";
  static constexpr const char* kE1 = "E1 - Creating a trust over a CGT asset";
  static constexpr const char* kE1Lower = "E1 - creating a trust over a CGT asset";
  static constexpr const char* kE2 = "E2 - Transferring a CGT asset to a trust";
  static constexpr const char* kE2Lower = "E2 - transferring a CGT asset to a trust";
  static constexpr const char* kK3 = "K3 - Asset passing to a tax-advantaged entity";
  static constexpr const char* kK4 = "K4 - CGT asset starts being trading stock";
  static constexpr const char* kK6 = "K6 - Pre-CGT shares or trust interest";

  struct TSection5 {
    int Kind;
    std::vector<const char*> Events;
    std::vector<const char*> Types;  // asset type codes, in list order
  };

  static inline const TSection5 kEventSections[] = {
      {451,
       {kA1, kC2, kE1, kE2, "G2 - Shifts in share values", "G3 - Liquidator declares shares worthless", kK4, kK6},
       {"SA", "SN"}},
      {452, {kA1, kC2, kE1, kE2, kK3, kK4, kK6}, {"UA", "UN"}},
      {454, {kA1, kB1, kC1, kE1Lower, kE2Lower, "K3 - asset passes to a tax-advantaged entity", kK4}, {"RA", "RN"}},
      {455,
       {kA1, kB1, kC1, kK3, kK4, "K5 - Special capital loss from a collectable that has fallen in market value"},
       {"A", "P"}},
      {456, {kA1, kC1, kC2, kE1Lower, kE2Lower, kK4}, {"G", "OA", "ON"}},
      {457,
       {kA1Assign, kC1, kC2Lower, kD1, kD2, kD3, "F1 - granting a lease", "F2 - granting a long term lease",
        "F3 - lessor pays lessee to get lease changed", "F5 - lessor receives payment for changing a lease", kK4},
       {"OA", "ON"}},
      {458,
       {kA1Assign, "B1 - use and enjoyment before title passes - hire purchase", kC1, kC2Lower,
        "C3 - End of an option to acquire shares and so\xA0on *Does not apply to individual taxpayers", kD1, kD2, kD3,
        kK3, kK4},
       {"OA", "ON"}},
      {kResidencyKind,
       {"I1 - individual or company stops being a resident"},
       {"UA", "UN", "SA", "SN", "RA", "RN", "G", "A", "P", "OA", "ON"}},
  };

  static const TSection5* Section5Of(int kind) {
    for (const TSection5& s : kEventSections)
      if (s.Kind == kind) return &s;
    return nullptr;
  }

  // An event's code is the text before " - ".
  static std::string EventCode(const std::string& text) { return Trim(text.substr(0, text.find(" - "))); }

  // The list text of a type code; the ceasing-residency list writes its
  // personal-use assets with a hyphen.
  static std::string TypeTextOf(const std::string& code, int kind) {
    if (kind == kResidencyKind && code == "P") return "Personal-use assets";
    for (const TCgtAssetType& t : CgtAssetTypes)
      if (code == t.Code) return t.Text;
    return code;
  }

  // The cell of a list field's row; empty past the end.
  static std::string Cell(const TStringList* list, int cells, int row, int col) {
    const int i = row * cells + col;
    return list != nullptr && i < list->Count() ? list->Strings(i) : std::string();
  }
  static int Rows(const TStringList* list, int cells) {
    return list == nullptr ? 0 : (list->Count() + cells - 1) / cells;
  }

  void NextClick(TObject*) { CurStep += kind_ == kResidencyKind ? 2 : 1; }
  void LeaveCheck(TObject*, bool&);
  // The 11.45am pair is open only for an event on 21/09/1999.

  int kind_ = 0;
  bool focusing_ = false;
};

void TQCGT_19::FormCreate(TObject*) {
  kind_ = OpenAssetWorksheet(TCgtWorksheetOpen::kFirstInstance);
  const TSection5* section = Section5Of(kind_);
  if (section == nullptr) return;
  CGTEventTextComboBox->Items()->Clear();
  CGTEventCodeComboBox->Items()->Clear();
  for (const char* event : section->Events) {
    CGTEventTextComboBox->Items()->Add(event);
    CGTEventCodeComboBox->Items()->Add(EventCode(event));
  }
  TypeTextComboBox->Items()->Clear();
  TypeCodeComboBox->Items()->Clear();
  for (const char* code : section->Types) {
    TypeTextComboBox->Items()->Add(TypeTextOf(code, kind_));
    TypeCodeComboBox->Items()->Add(code);
  }
  for (TComboBox* combo : {CGTEventTextComboBox, CGTEventCodeComboBox, TypeTextComboBox, TypeCodeComboBox})
    combo->SetItemIndex(0);
  const bool parcel = kind_ == 451 || kind_ == 452;
  BodyLbl->SetCurrentSection(parcel ? 1 : 3);
  PercLabel->SetVisible(parcel);
  PercDisposedEdit->SetVisible(parcel);
  NoteLbl->SetCaption(kind_ == kResidencyKind
                          ? "As there are no capital proceeds for this event you are treated as if you received "
                            "market value capital proceeds."
                          : "If there are no capital proceeds or the market value substitution rule applies or "
                            "there is an automatic roll-over from this CGT event enter 0 as the capital proceeds.");
}

void TQCGT_19::FormShow(TObject*) {
  ShowAssetWorksheet(this);
  PageNextHook = TChildFormEvent(this, &TQCGT_19::NextClick);
  PageLeaveCheck = TPageLeaveCheckEvent(this, &TQCGT_19::LeaveCheck);
  ShowStoredType();
  ShowStoredEvent();
  OpenCutOverPair(DateofCGTEventEdit->Text(), PreLegalYesCheckBox, PreLegalNoCheckBox);
}

void TQCGT_19::DateofCGTEventEditExit(TObject*) {
  CutOverDateExit(DateofCGTEventEdit->Text(), PreLegalYesCheckBox, PreLegalNoCheckBox, focusing_);
}

void TQCGT_19::LeaveCheck(TObject*, bool&) {
  TLeaveCheck check;
  if (!check.Active() || Trim(GetFieldStr(cgt::kDescriptionField)).empty()) return;
  const long double proceeds = CapitalProceedsEdit->NumValue();
  TDateTime event = 0, acquired = 0, effective = 0;
  const bool dated = ReadTypedDate(DateofCGTEventEdit->Text(), event);
  const bool hasAcquired = ReadTypedDate(GetFieldStr(cgt::kAcquiredField), acquired);
  const bool hasEffective = ReadTypedDate(GetFieldStr(cgt::kCostBaseDateField), effective);
  // 1. A receipt received after the event.
  bool receiptLater = false;
  const TStringList* receipts = GetFieldLst(cgt::kReceiptsField);
  for (int row = 0; row < Rows(receipts, cgt::kReceiptCells); ++row) {
    TDateTime paid = 0;
    if (ReadTypedDate(Cell(receipts, cgt::kReceiptCells, row, 0), paid) && dated && event < paid) receiptLater = true;
  }
  // 2. An expense incurred after the event.
  bool elementLater = false;
  const TStringList* elements = GetFieldLst(cgt::kElementsField);
  for (int row = 0; row < Rows(elements, cgt::kElementCells); ++row) {
    TDateTime incurred = 0;
    if (Cell(elements, cgt::kElementCells, row, 0).empty()) continue;
    if (dated && ReadTypedDate(Cell(elements, cgt::kElementCells, row, 1), incurred) && event < incurred)
      elementLater = true;
  }
  const bool chosen = CGTEventTextComboBox->ItemIndex() >= 0;
  if (check.Active() && !chosen && proceeds > 0)
    check.Fault("You must select the CGT Event type from the drop down box.", CGTEventTextComboBox);
  if (check.Active() && chosen && proceeds <= 0)
    check.Fault("You must either enter an amount or delete the selected CGT Event type from the drop down box.",
                CGTEventTextComboBox);
  if (check.Active() && elementLater)
    check.Fault("The date asset disposed of cannot be earlier than date an expense was incurred.", DateofCGTEventEdit);
  if (check.Active() && receiptLater)
    check.Fault("The date asset disposed of cannot be earlier than date non-assessable receipt received.",
                DateofCGTEventEdit);
  if (check.Active() && !dated && proceeds != 0)
    check.Fault("You must enter the date of the CGT event.", DateofCGTEventEdit);
  if (check.Active() && dated && hasAcquired && acquired > event)
    check.Fault("Check dates. A CGT event cannot occur prior to acquisition.", DateofCGTEventEdit);
  if (check.Active() && dated && hasEffective && effective > event)
    check.Fault("Check dates. You cannot have a CGT event date prior to cost base effective date.", DateofCGTEventEdit);
  if (check.Active() && proceeds == 0 && dated)
    check.Fault(
        "You must enter the proceeds for this event.\r\n"
        "If gain or loss is being deferred you can enter 0",
        CapitalProceedsEdit);
  if (check.Active() && dated && event == EncodeDate(1999, 9, 21) && !PreLegalYesCheckBox->Checked() &&
      !PreLegalNoCheckBox->Checked())
    check.Fault("If CGT event date was 21/09/1999, you must answer Yes or No.", PreLegalYesCheckBox);
}

MORVANE_PAGE(TQCGT_19)
