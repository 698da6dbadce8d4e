#include "platform/vcl/stdctrls.h"

#include <algorithm>

#include "platform/vcl/forms.h"

// ---------------------------------------------------------------- TCustomEdit

TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 121, 21);
  TabStop = true;
  SetParentColor(false);
  SetColor(clWindow);
}

void TCustomEdit::SetSelStart(int start) {
  sel_start_ = std::clamp(start, 0, static_cast<int>(Text().size()));
  sel_length_ = 0;
}

void TCustomEdit::SetSelLength(int length) {
  sel_length_ = std::clamp(length, 0, static_cast<int>(Text().size()) - sel_start_);
}

std::string TCustomEdit::SelText() const {
  return Text().substr(static_cast<std::size_t>(sel_start_), static_cast<std::size_t>(sel_length_));
}

void TCustomEdit::SetSelText(const std::string& text) {
  std::string t = Text();
  t.replace(static_cast<std::size_t>(sel_start_), static_cast<std::size_t>(sel_length_), text);
  const int caret = sel_start_ + static_cast<int>(text.size());
  SetText(t);
  sel_start_ = std::min(caret, static_cast<int>(Text().size()));
  sel_length_ = 0;
}

void TCustomEdit::SelectAll() {
  sel_start_ = 0;
  sel_length_ = static_cast<int>(Text().size());
}

void TCustomEdit::DoEnter() {
  if (AutoSelect) SelectAll();
  TWinControl::DoEnter();
}

void TCustomEdit::TextChanged() {
  const int size = static_cast<int>(Text().size());
  sel_start_ = std::min(sel_start_, size);
  sel_length_ = std::min(sel_length_, size - sel_start_);
  Change();
}

void TCustomEdit::Change() {
  Modified = false;  // set again when the user typed the change
  if (OnChange) OnChange(this);
}

void TCustomEdit::DefaultKeyDown(WORD key, TShiftState) {
  const int size = static_cast<int>(Text().size());
  switch (key) {
    case VK_LEFT: SetSelStart(sel_length_ > 0 ? sel_start_ : sel_start_ - 1); break;
    case VK_RIGHT: SetSelStart(sel_length_ > 0 ? sel_start_ + sel_length_ : sel_start_ + 1); break;
    case VK_HOME: SetSelStart(0); break;
    case VK_END: SetSelStart(size); break;
    case VK_DELETE:
      if (ReadOnly) break;
      if (sel_length_ == 0 && sel_start_ < size) sel_length_ = 1;
      if (sel_length_ > 0) {
        SetSelText("");
        Modified = true;
      }
      break;
    default: break;
  }
}

void TCustomEdit::DefaultChar(char key) {
  const unsigned char c = static_cast<unsigned char>(key);
  if (c == 8) {
    if (ReadOnly) return;
    if (sel_length_ == 0) {
      if (sel_start_ == 0) return;
      --sel_start_;
      sel_length_ = 1;
    }
    SetSelText("");
    Modified = true;
    return;
  }
  if (c == 13 || c == 27) {
    Beep();  // a one-line edit has no use for Enter or Escape
    return;
  }
  if (c < 32) return;
  if (ReadOnly) return;
  const int size = static_cast<int>(Text().size());
  if (MaxLength > 0 && size - sel_length_ + 1 > MaxLength) {
    Beep();
    return;
  }
  SetSelText(std::string(1, key));
  Modified = true;
}

// -------------------------------------------------------------------- TButton

TButton::TButton(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 75, 25);
  TabStop = true;
}

void TButton::Click() {
  if (TCustomForm* form = GetParentForm()) form->ModalResult = ModalResult;
  TWinControl::Click();
}

bool TButton::DialogKey(WORD key, TShiftState shift) {
  if (!shift.Empty() || !CanFocus()) return false;
  bool active = false;
  if (key == VK_RETURN) {
    // The focused button, else the default one while no other button has the focus.
    TCustomForm* form = GetParentForm();
    TWinControl* focused = form != nullptr ? form->FocusedControl() : nullptr;
    active = focused == this || (Default && dynamic_cast<TButton*>(focused) == nullptr);
  }
  if ((key == VK_RETURN && active) || (key == VK_ESCAPE && Cancel)) {
    Click();
    return true;
  }
  return false;
}

void TButton::DefaultChar(char key) {
  if (key == ' ') Click();
}

// --------------------------------------------------------------------- TLabel

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) { SetBounds(0, 0, 65, 17); }

void TLabel::Notification(TComponent* component, TOperation operation) {
  TGraphicControl::Notification(component, operation);
  if (operation == opRemove && component == FocusControl) FocusControl = nullptr;
}
