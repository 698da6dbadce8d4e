#include "program/shell/inputplace.h"

#include <algorithm>
#include <utility>

#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "program/engine/fieldstore.h"

namespace {

void Wipe(std::string& text) {
  std::fill(text.begin(), text.end(), '\0');
  text.clear();
}

// The selection of an edit or a box, clamped to its text.
template <class T>
void Select(T* control, int start, int length) {
  const int size = static_cast<int>(control->Text().size());
  start = std::clamp(start, 0, size);
  control->SetSelStart(start);
  control->SetSelLength(std::clamp(length, 0, size - start));
}

}  // namespace

TInputPlace::TInputPlace(TInputPlace&& other) noexcept { *this = std::move(other); }

TInputPlace& TInputPlace::operator=(TInputPlace&& other) noexcept {
  if (this == &other) return *this;
  Wipe(Text);
  PageIndex = other.PageIndex;
  Name = std::move(other.Name);
  Outside = other.Outside;
  IsEdit = other.IsEdit;
  Text = std::move(other.Text);
  Wipe(other.Text);
  SelStart = other.SelStart;
  SelLength = other.SelLength;
  IsGrid = other.IsGrid;
  Cell = other.Cell;
  return *this;
}

TInputPlace::~TInputPlace() { Wipe(Text); }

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
    if (place.Name.empty()) return TInputPlace{};
  }
  if (auto* grid = dynamic_cast<TXGrid*>(control)) {
    place.IsGrid = true;
    place.Cell = grid->Place();
    // A grid bound to a list field comes back without its blank rows.
    if (IsValidFieldId(grid->Tag)) {
      const int row = RowThroughList(grid, place.Cell.Row);
      place.Cell.TopRow = std::max(1, place.Cell.TopRow - (place.Cell.Row - row));
      place.Cell.Row = row;
    }
  } else if (auto* edit = dynamic_cast<TCustomEdit*>(control)) {
    place.IsEdit = true;
    place.Text = edit->Text();
    place.SelStart = edit->SelStart();
    place.SelLength = edit->SelLength();
  } else if (auto* box = dynamic_cast<TCustomComboBox*>(control); box != nullptr && box->Style() == csDropDown) {
    place.IsEdit = true;
    place.Text = box->Text();
    place.SelStart = box->SelStart();
    place.SelLength = box->SelLength();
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
    grid->EnterNextAt(place.Cell);
    grid->SetFocus();
    return grid->Focused() || grid->ContainsControl(form->FocusedControl());
  }
  control->SetFocus();
  if (!control->Focused()) return false;
  if (!place.IsEdit) return true;
  if (auto* edit = dynamic_cast<TCustomEdit*>(control)) {
    if (edit->Text() != place.Text && !edit->ReadOnly) edit->SetText(place.Text);
    Select(edit, place.SelStart, place.SelLength);
  } else if (auto* box = dynamic_cast<TCustomComboBox*>(control)) {
    if (box->Text() != place.Text) box->SetText(place.Text);
    Select(box, place.SelStart, place.SelLength);
  }
  return true;
}
