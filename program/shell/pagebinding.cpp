// The frame's page binding.
//
// Every data control of a page is bound to one field by its Tag (the field id,
// 1 to 1299). Loading fills the bound controls of the page shown from the
// store; saving writes them back. Both walk the page's components in their
// order of creation, and a control is handled by the first class it is.
#include <cmath>

#include "platform/rtl/sysutils.h"
#include "program/engine/fieldstore.h"
#include "program/engine/returnfile.h"
#include "program/engine/worksheets.h"
#include "program/shell/framewnd.h"
#include "program/shell/taxedit.h"
#include "program/shell/textlbl.h"
#include "program/shell/xgrid.h"

namespace {

// The scroll-bar increment that marks a page with an open worksheet.
constexpr int kWorksheetMarker = 99;
constexpr int kPlainIncrement = 8;

// A label shows a number field as currency: whole dollars without decimals,
// dollars and cents with two; a value within a cent of zero (the entered-zero
// markers among them) shows nothing.
std::string LabelTextOf(int id) {
  const TFieldKind kind = FieldKind(id);
  if (kind == fkDollars || kind == fkCents) {
    const long double v = GetFieldVal(id, false);
    if (std::fabs(v) <= 0.01L) return {};
    return kind == fkDollars ? FloatToStrF(v, ffCurrency, 8, 0) : FloatToStrF(v, ffCurrency, 10, 2);
  }
  return GetFieldText(id);
}

// The edit kinds whose value is bound as a number; every other kind
// (percentage, date, special, phone, price index, tax file number, business
// number, postcode, none) is bound as text.
bool BoundAsNumber(const TCustomNumEdit* edit) {
  const TNumericType type = edit->NumericType();
  return type == ntCurrency || type == ntCurrencyCnt || type == ntNumeric;
}

// An edit shows what the field holds: a number field through NumValue, a text
// through the text (which a number kind reads into NumValue); an unset field
// by the edit's own kind (0, which shows blank, or the empty text).
void LoadTaxEdit(TTaxEdit* edit, int id) {
  const TFieldKind kind = FieldKind(id);
  const bool number = kind == fkInteger || kind == fkDollars || kind == fkCents;
  if (number || (kind == fkNone && BoundAsNumber(edit)))
    edit->SetNumValue(GetFieldVal(id, false));
  else
    edit->SetTextValue(GetFieldStr(id));
}

// The text of a date edit that may go into the store: a date, or blank.
bool HoldsDateOrNothing(const std::string& text) {
  const std::string trimmed = Trim(text);
  TDateTime date = 0;
  return trimmed == "/  /" || DateTextEmpty(text) || TryStrToDate(trimmed, date);
}

void LoadControl(TComponent* c, int id) {
  if (auto* edit = dynamic_cast<TTaxEdit*>(c)) {
    LoadTaxEdit(edit, id);
  } else if (auto* box = dynamic_cast<TCheckBox*>(c)) {
    box->SetState(FieldChecked(id) ? cbChecked : cbUnchecked);
  } else if (auto* radio = dynamic_cast<TRadioButton*>(c)) {
    radio->SetChecked(FieldChecked(id));
  } else if (auto* combo = dynamic_cast<TComboBox*>(c)) {
    combo->SetText(GetFieldStr(id));
  } else if (auto* grid = dynamic_cast<TXGrid*>(c)) {
    ListToGrid(grid, GetFieldLst(id));
    grid->Modified = false;
  } else if (auto* label = dynamic_cast<TLabel*>(c)) {
    label->SetCaption(LabelTextOf(id));
  }
}

void SaveControl(TComponent* c, int id) {
  if (auto* edit = dynamic_cast<TTaxEdit*>(c)) {
    if (BoundAsNumber(edit))
      SetFieldVal(id, edit->NumValue(), true);
    else if (edit->NumericType() != ntDate || HoldsDateOrNothing(edit->Text()))
      SetFieldStr(id, edit->Text(), true);
    // A date edit left holding a text that is no date (its exit refused it)
    // writes nothing: the field keeps its last date, or none.
  } else if (auto* box = dynamic_cast<TCheckBox*>(c)) {
    if (box->Checked())
      SetFieldChecked(id);
    else
      SetFieldUnchecked(id);
  } else if (auto* radio = dynamic_cast<TRadioButton*>(c)) {
    if (radio->Checked())
      SetFieldChecked(id);
    else
      SetFieldUnchecked(id);
  } else if (auto* combo = dynamic_cast<TComboBox*>(c)) {
    SetFieldStr(id, combo->Text(), true);
  } else if (auto* grid = dynamic_cast<TXGrid*>(c)) {
    // The list is refilled in place, or made when the field has none; a grid
    // edited since it was loaded marks the return modified at every save.
    TStringList* list = GetFieldLst(id);
    GridToList(grid, list);
    SetFieldLst(id, list);
    if (grid->Modified) ReturnModified = true;
  }
  // Labels and every other class are not saved.
}

}  // namespace

void TFrameWnd::LoadPageFromStore() {
  TChildForm* page = CurPage;
  if (page == nullptr) return;
  for (int i = 0; i < page->ComponentCount(); ++i) {
    TComponent* c = page->Components(i);
    if (auto* text = dynamic_cast<TTextLbl*>(c)) text->OnJumpClick = TJumpEvent(this, &TFrameWnd::TextLblJumpClick);
    if (IsValidFieldId(c->Tag) && page->LoadedFromStore(c)) LoadControl(c, c->Tag);
  }
  TControlScrollBar* bar = page->VertScrollBar();
  if (OpenWorksheetKind != 0)
    bar->SetIncrement(kWorksheetMarker);
  else if (bar->Increment() != kWorksheetMarker)
    bar->SetIncrement(kPlainIncrement);
}

void TFrameWnd::SavePageToStore() {
  TChildForm* page = CurPage;
  if (page == nullptr) return;
  for (int i = 0; i < page->ComponentCount(); ++i) {
    TComponent* c = page->Components(i);
    if (IsValidFieldId(c->Tag)) SaveControl(c, c->Tag);
  }
}

void TFrameWnd::StoreShownPage() {
  if (!PageShown || CurPage == nullptr) return;
  unmodified_before_leaving_.reset();
  // Whether this changed the return is told by what a save would write: a
  // value stored again as it was (a grid edited back, a mark cleared and set
  // again) is no change, and a list the page refills is one when it differs.
  const bool modified = ReturnModified;
  const std::array<unsigned char, 32> before = ReturnDigest();
  // The bound controls before the page's own store, which may read them from
  // the store, and again after it, as Next leaves them after a handler that
  // works out cells of a grid.
  SavePageToStore();
  CurPage->StoreOwnFields();
  SavePageToStore();
  if (OpenWorksheetKind != 0) StoreCurrentWorksheet();
  ReturnModified = modified || ReturnDigest() != before;
}

void TFrameWnd::TextLblJumpClick(TObject*, int JumpID) { Application->HelpContext(JumpID); }
