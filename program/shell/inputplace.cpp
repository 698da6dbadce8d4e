/*
 * Records which control has the keyboard, with its text and selection or its grid cell, and gives
 * the keyboard back once the page has been built anew. TakeInputPlace fills a TInputPlace from the
 * old page; PutBackInputPlace finds the control again by name on the new page, or by pointer when
 * it lies outside the page. The page index ties the two together: a place taken on another page is
 * refused.
 */
#include "program/shell/inputplace.h"

#include <algorithm>
#include <utility>

#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "program/engine/fieldstore.h"
#include "program/engine/returnfile.h"

namespace {

// The text, the caret and the selection of an edit or an editable box.
template <class T>
void TakeText(TInputPlace& place, const T* control) {
  place.IsEdit = true;
  place.Text = control->Text();
  place.SelStart = control->SelStart();
  place.SelLength = control->SelLength();
}

// Them again (the selection within the text), the text only where it may
// be written.
template <class T>
void PutBackText(const TInputPlace& place, T* control, bool writable) {
  // The selection goes in after the text, since its positions count within that text.
  if (control->Text() != place.Text && writable) control->SetText(place.Text);
  control->SetSelStart(place.SelStart);
  control->SetSelLength(place.SelLength);
}

}  // namespace

TInputPlace::TInputPlace(TInputPlace&& other) noexcept { *this = std::move(other); }

TInputPlace& TInputPlace::operator=(TInputPlace&& other) noexcept {
  if (this == &other) return *this;
  // The old text is wiped before it is replaced. `other.Text` is wiped after the move because a
  // short string is copied out of the string object, and its characters can stay behind there.
  WipeText(Text);
  PageIndex = other.PageIndex;
  Name = std::move(other.Name);
  Outside = other.Outside;
  IsEdit = other.IsEdit;
  Text = std::move(other.Text);
  WipeText(other.Text);
  SelStart = other.SelStart;
  SelLength = other.SelLength;
  IsGrid = other.IsGrid;
  Cell = other.Cell;
  return *this;
}

TInputPlace::~TInputPlace() { WipeText(Text); }

TInputPlace TakeInputPlace(TCustomForm* form, TWinControl* page, int pageIndex) {
  TInputPlace place;
  place.PageIndex = pageIndex;
  TWinControl* focused = form != nullptr ? form->FocusedControl() : nullptr;
  if (focused == nullptr || focused == form) return place;
  TWinControl* control = focused;
  if (auto* grid = dynamic_cast<TXGrid*>(focused->Parent()); grid != nullptr && focused == grid->InplaceEditor())
    control = grid;
  if (page == nullptr || control == page || !page->ContainsControl(control)) {
    place.Outside = control;
  } else {
    place.Name = control->Name();
    // A control without a name could not be looked up on the new page. The blank place returned
    // has page index -1, so it matches no real page.
    if (place.Name.empty()) return TInputPlace{};
  }
  if (auto* grid = dynamic_cast<TXGrid*>(control)) {
    place.IsGrid = true;
    place.Cell = grid->Place();
    // A grid bound to a list field comes back without its blank rows.
    if (IsValidFieldId(grid->Tag)) {
      const int row = RowThroughList(grid, place.Cell.Row);
      // The top row moves up by as many rows as the current row does, so the cell keeps its height
      // in the view: row 7 with top row 4, becoming row 5, gives top row 2.
      place.Cell.TopRow = std::max(1, place.Cell.TopRow - (place.Cell.Row - row));
      place.Cell.Row = row;
    }
  } else if (auto* edit = dynamic_cast<TCustomEdit*>(control)) {
    TakeText(place, edit);
  } else if (auto* box = dynamic_cast<TCustomComboBox*>(control); box != nullptr && box->Style() == csDropDown) {
    TakeText(place, box);
  }
  return place;
}

bool PutBackInputPlace(const TInputPlace& place, TCustomForm* form, TWinControl* page, int pageIndex) {
  if (form == nullptr || place.PageIndex != pageIndex) return false;
  TWinControl* control = nullptr;
  if (place.Outside != nullptr) {
    // (Compared only until found among the form's controls: it may be gone.)
    if (place.Outside != form && form->ContainsControl(place.Outside)) control = place.Outside;
  } else if (page != nullptr && !place.Name.empty()) {
    control = dynamic_cast<TWinControl*>(page->FindComponent(place.Name));
  }
  if (control == nullptr || !control->CanFocus()) return false;
  if (auto* grid = dynamic_cast<TXGrid*>(control); grid != nullptr && place.IsGrid) {
    // The cell is handed over before the focus, so that the grid is entered there.
    grid->EnterNextAt(place.Cell);
    grid->SetFocus();
    return grid->Focused() || grid->ContainsControl(form->FocusedControl());
  }
  control->SetFocus();
  // Text is written only once the control really has the keyboard.
  if (!control->Focused()) return false;
  if (!place.IsEdit) return true;
  if (auto* edit = dynamic_cast<TCustomEdit*>(control))
    PutBackText(place, edit, !edit->ReadOnly);
  else if (auto* box = dynamic_cast<TCustomComboBox*>(control))
    PutBackText(place, box, true);
  return true;
}
