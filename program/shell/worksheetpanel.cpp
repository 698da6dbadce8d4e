// The frame's worksheet operations and the worksheet panel (a header, the
// pick list of the open kind's instances and the Delete button).
//
// One worksheet kind at a time is open in the frame. Its instances live in
// the set of field 751 + kind; the instance being edited is copied into the
// current-record area, which the page shown binds its controls to. The area
// is emptied by zero-filling: while an instance is loaded it shares its text
// and list pointers with the instance's records.
#include <algorithm>
#include <optional>
#include <string>

#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"
#include "program/engine/fieldstore.h"
#include "program/engine/worksheets.h"
#include "program/shell/framelinks.h"
#include "program/shell/framewnd.h"
#include "program/shell/taxedit.h"
#include "program/shell/textlbl.h"

namespace {

constexpr const char* kEmptyDateMask = "  /  /    ";

// The kinds whose instances add up into the return when the kind is closed.
bool RollsUp(int kind) {
  return (kind >= 1 && kind <= 22) || (kind >= 180 && kind <= 199) || (kind >= 450 && kind <= 470);
}

// Whether no data-entry edit of the page holds anything: an empty text, the
// empty date mask and blanks count as nothing. Other controls do not count.
bool PageEditsEmpty(const TChildForm* page) {
  if (page == nullptr) return true;
  for (int i = 0; i < page->ComponentCount(); ++i) {
    const auto* edit = dynamic_cast<const TTaxEdit*>(page->Components(i));
    if (edit == nullptr) continue;
    const std::string& text = edit->Text();
    if (!text.empty() && text != kEmptyDateMask && !Trim(text).empty()) return false;
  }
  return true;
}

// Frees what the area's cells hold (texts and lists) and empties them. Only
// for an area whose records have left the set: nothing else points there.
void FreeAreaCells() {
  for (int id = CurrentRecordFirst; id <= CurrentRecordLast; ++id) ClearField(id);
  for (int id = CurrentRecordExtraFirst; id <= CurrentRecordExtraLast; ++id) ClearField(id);
  ZeroCurrentRecordArea();
}

}  // namespace

void TFrameWnd::LoadWorksheetInstance(int kind, int n) {
  OpenWorksheetKind = kind;
  ZeroCurrentRecordArea();
  LoadWorksheetCells(CreateWorksheetSet(kind), n);
}

void TFrameWnd::SaveWorksheetInstance(int kind, int n) {
  OpenWorksheetKind = kind;
  TWorksheetSet* set = CreateWorksheetSet(kind);
  if (set != nullptr) {
    const std::size_t position = RemoveInstanceRecords(*set, n, false);
    InsertAreaRecords(*set, position, n);
  }
  WorksheetNames.reset();
  OpenWorksheetKind = 0;
  CurrentWorksheetNo = 0;
  ZeroCurrentRecordArea();
}

void TFrameWnd::OpenWorksheetList(int kind) { OpenWorksheets(kind, std::nullopt); }

void TFrameWnd::OpenWorksheetAt(int kind, int n) { OpenWorksheets(kind, n); }

void TFrameWnd::OpenWorksheets(int kind, std::optional<int> n) {
  OpenWorksheetKind = kind;
  ZeroCurrentRecordArea();
  CreateWorksheetSet(kind);
  CurrentWorksheetNo = 0;
  WorksheetNames = std::make_unique<TStringList>();
  FillWorksheetNames();
  ShowWorksheetInstance(n.value_or(WorksheetNames->Count()));
  RefreshPickList();
  if (ActionPanel != nullptr) ActionPanel->Show();
}

bool TFrameWnd::StoreCurrentWorksheet() {
  const int n = CurrentWorksheetNo;
  if (OpenWorksheetKind == 0 || n <= 0) return false;
  TWorksheetSet* set = CreateWorksheetSet(OpenWorksheetKind);
  if (set == nullptr) return false;
  // The new instance in the place of one deleted (a page of a worksheet's
  // walk opens the number it was handed, the panel shows a new instance
  // once the only one is gone).
  const bool leftByDeletion =
      OpenWorksheetKind == deletion_left_kind_ && n == deletion_left_no_ &&
      std::none_of(set->begin(), set->end(), [n](const auto& record) { return record->Instance == n; });
  const std::size_t position = RemoveInstanceRecords(*set, n, false);
  // Without a page the area is stored as it stands; a page whose edits are
  // all empty drops the instance. So does the new instance that a deletion
  // left while the page has given it nothing: a page whose hidden edit keeps
  // its instance would store it empty.
  const bool pageEmpty = PageShown && CurPage != nullptr && PageEditsEmpty(CurPage);
  if (!pageEmpty && PageShown && CurPage != nullptr) SavePageToStore();
  if (pageEmpty || (leftByDeletion && AreaHoldsNothing())) {
    RenumberInstancesAbove(*set, n);
    // The instance's records are gone: what the area still holds belongs
    // to nothing else.
    FreeAreaCells();
    return false;
  }
  if (leftByDeletion) deletion_left_kind_ = deletion_left_no_ = 0;
  InsertAreaRecords(*set, position, n);
  return true;
}

void TFrameWnd::ShowWorksheetInstance(int n) {
  ZeroCurrentRecordArea();
  LoadWorksheetCells(CreateWorksheetSet(OpenWorksheetKind), n);
  CurrentWorksheetNo = n;
  if (PageShown && CurPage != nullptr) {
    LoadPageFromStore();
    if (CurPage->OnShow) {
      const TNotifyEvent show = CurPage->OnShow;
      show(CurPage);
    }
  }
}

void TFrameWnd::NewWorksheetInstance() {
  ZeroCurrentRecordArea();
  if (PageShown && CurPage != nullptr) LoadPageFromStore();
  CurrentWorksheetNo = WorksheetNames ? WorksheetNames->Count() : 0;
}

bool TFrameWnd::DeleteWorksheetInstance(int n) {
  if (!FrameLinks.ConfirmInstanceDelete(OpenWorksheetKind, n)) return false;
  TWorksheetSet* set = WorksheetSet(OpenWorksheetKind);
  if (set != nullptr) {
    RemoveInstanceRecords(*set, n, true);
    RenumberInstancesAbove(*set, n);
  }
  // The area may hold the pointers just freed.
  if (n == CurrentWorksheetNo) ZeroCurrentRecordArea();
  return true;
}

void TFrameWnd::FillWorksheetNames() {
  if (!WorksheetNames) WorksheetNames = std::make_unique<TStringList>();
  WorksheetNames->Clear();
  if (const TWorksheetSet* set = WorksheetSet(OpenWorksheetKind)) {
    for (const auto& record : *set) {
      if (record->FieldId != CurrentRecordFirst) continue;
      const TFieldKind kind = static_cast<TFieldKind>(record->Cell.Kind);
      WorksheetNames->Add(kind == fkLongText || kind == fkShortText ? CellText(record->Cell) : std::string());
    }
  }
  WorksheetNames->Add(kCreateNewWorksheetEntry);
}

void TFrameWnd::RefreshPickList() {
  lstPickList->Items()->Clear();
  if (PageShown && CurPage != nullptr) {
    SavePageToStore();
    StoreCurrentWorksheet();
  }
  WsheetHdrLbl->SetCurrentSection(1);
  FillWorksheetNames();
  lstPickList->Items()->Assign(WorksheetNames.get());
  lstPickList->SetItemIndex(CurrentWorksheetNo - 1);
  PickListSelection = lstPickList->ItemIndex();
}

void TFrameWnd::CloseWorksheet() {
  const int kind = OpenWorksheetKind;
  struct TFinally {
    TFrameWnd* frame;
    ~TFinally() {
      if (frame->ActionPanel != nullptr) frame->ActionPanel->Hide();
      frame->WorksheetNames.reset();
      OpenWorksheetKind = 0;
      frame->CurrentWorksheetNo = 0;
    }
  } always{this};
  StoreCurrentWorksheet();
  ZeroCurrentRecordArea();
  if (RollsUp(kind)) RollUpWorksheets(kind);
  if (ImagePanel != nullptr) ImagePanel->Show();
}

void TFrameWnd::lstPickListClick(TObject*) {
  if (PageShown && !CanLeavePage()) {
    lstPickList->SetItemIndex(PickListSelection);
    return;
  }
  if (PageShown && CurPage != nullptr) {
    SavePageToStore();
    StoreCurrentWorksheet();
  }
  PickListSelection = lstPickList->ItemIndex();
  ShowWorksheetInstance(PickListSelection + 1);
  RefreshPickList();
  if (PageShown && CurPage != nullptr && CurPage->CanFocus()) CurPage->SetFocus();
}

void TFrameWnd::btnRemoveClick(TObject*) {
  // A row that a library keeps (the capital gains asset worksheets, the item
  // pages' low-value pool worksheet): the refusal comes before anything is
  // stored or asked.
  if (FrameLinks.KeepsWorksheetRow(OpenWorksheetKind, lstPickList->ItemIndex())) return;
  if (PageShown && CurPage != nullptr) {
    SavePageToStore();
    StoreCurrentWorksheet();
  }
  if (MessageDlg("Are you sure you want to delete the selected worksheet?", mtConfirmation, TMsgDlgButtons{mbYes, mbNo},
                 0) != mrYes)
    return;
  int n = lstPickList->ItemIndex() + 1;
  PickListSelection = n - 1;
  if (!FrameLinks.ConfirmWorksheetsWithInstance(*this, OpenWorksheetKind, n)) return;
  const int deleted = n;
  const bool done = DeleteWorksheetInstance(n);
  // The page still shows the deleted instance: the list is refilled without
  // storing it. After the last instance the one before it shows (the list's
  // last entry, a new instance, counts for none); with none before it (or
  // one that pages of its own show) a new instance. The number after the
  // last instance is new now: no page stores it empty.
  FillWorksheetNames();
  lstPickList->Items()->Assign(WorksheetNames.get());
  const int instances = WorksheetNames->Count() - 1;
  if (done) {
    deletion_left_kind_ = OpenWorksheetKind;
    deletion_left_no_ = instances + 1;
  }
  if (n > instances) {
    n = instances;
    if (n == 0 || FrameLinks.RowShownElsewhere(OpenWorksheetKind, n - 1)) n = instances + 1;
  }
  if (done) FrameLinks.WorksheetInstanceDeleted(OpenWorksheetKind, deleted, n);
  ShowWorksheetInstance(n);
  lstPickList->SetItemIndex(n - 1);
  PickListSelection = lstPickList->ItemIndex();
}
