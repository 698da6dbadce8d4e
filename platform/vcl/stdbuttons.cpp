// Push buttons, check boxes, radio buttons and the cool check-radio box.
#include <algorithm>

#include "platform/vcl/buttons.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/internal.h"
#include "platform/vcl/stdctrls.h"
#include "platform/win32/win32.h"

using vcl_internal::DrawCaption;
using vcl_internal::Fill;
using vcl_internal::SunkenBorder;

// -------------------------------------------------------------- TButtonControl

void TButtonControl::ChangeScale(int m, int d) {
  if (m == d) return;
  mark_size_ = std::max(1, MulDiv(mark_size_, m, d));
  TWinControl::ChangeScale(m, d);
}

// -------------------------------------------------------------------- TButton

TButton::TButton(TComponent* owner) : TButtonControl(owner) {
  SetBounds(0, 0, 75, 25);
  TabStop = true;
}

void TButton::Click() {
  if (TCustomForm* form = GetParentForm()) form->ModalResult = ModalResult;
  TButtonControl::Click();
}

bool TButton::DialogChar(char key) {
  if (!IsAccel(key, Caption()) || !CanFocus()) return false;
  // Pressed by its letter, the button acts as a click on it: it takes the
  // focus first, so that the control left checks and takes what was typed
  // into it, and an exit handler that keeps the focus there cancels the
  // press. Once its action is done (a box it opened answered), the focus
  // goes back to the control it came from, unless the action moved it: the
  // keys typed next go on into that control.
  TCustomForm* form = GetParentForm();
  TWinControl* before = form != nullptr ? form->FocusedControl() : nullptr;
  const HWND came_from = before != nullptr && before != this && before != form ? before->Handle() : nullptr;
  const HWND self = Handle();
  const HWND form_window = form != nullptr ? form->Handle() : nullptr;
  // An edit gets its caret (or selection) back, where its text is as it was.
  auto* edit = dynamic_cast<TCustomEdit*>(before);
  const std::string text = edit != nullptr ? edit->Text() : std::string();
  const int sel_start = edit != nullptr ? edit->SelStart() : 0;
  const int sel_length = edit != nullptr ? edit->SelLength() : 0;
  if (TabStop) {
    SetFocus();
    if (!Focused()) return true;
  }
  Click();
  // (The action may have freed the button, its form or the control.)
  if (came_from == nullptr || FindControl(self) != this || FindControl(form_window) != form) return true;
  if (form->FocusedControl() != this) return true;
  for (TWinControl* back = FindControl(came_from); back != nullptr && back != form; back = back->Parent()) {
    if (!back->CanFocus()) continue;
    form->ReturnFocus(back, [came_from, edit, text, sel_start, sel_length] {
      if (edit == nullptr || FindControl(came_from) != edit || edit->Text() != text) return;
      edit->SetSelStart(sel_start);
      edit->SetSelLength(sel_length);
    });
    break;
  }
  return true;
}

bool TCustomCheckBox::DialogChar(char key) {
  if (!IsAccel(key, Caption()) || !CanFocus()) return false;
  SetFocus();
  if (Focused()) Toggle();
  return true;
}

bool TRadioButton::DialogChar(char key) {
  if (!IsAccel(key, Caption()) || !CanFocus()) return false;
  SetFocus();
  if (Focused()) SetChecked(true);
  return true;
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

// ------------------------------------------------------------ TCustomCheckBox

TCustomCheckBox::TCustomCheckBox(TComponent* owner) : TButtonControl(owner) {
  SetBounds(0, 0, 97, 17);
  TabStop = true;
}

void TCustomCheckBox::SetState(TCheckBoxState state) {
  if (state == state_) return;
  state_ = state;
  Invalidate();
  StateChanged();
  if (!ClicksDisabled) Click();
}

void TCustomCheckBox::Toggle() {
  switch (state_) {
    case cbUnchecked:
      SetState(AllowGrayed ? cbGrayed : cbChecked);
      break;
    case cbChecked:
      SetState(cbUnchecked);
      break;
    case cbGrayed:
      SetState(cbChecked);
      break;
  }
}

void TCustomCheckBox::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  const bool clicked = button == mbLeft && click_pending_ && Enabled();
  click_pending_ = false;
  TButtonControl::MouseUp(button, shift, x, y);
  if (clicked) Toggle();
}

void TCustomCheckBox::DefaultChar(char key) {
  if (key == ' ') Toggle();
}

// --------------------------------------------------------------- TRadioButton

TRadioButton::TRadioButton(TComponent* owner) : TButtonControl(owner) {
  SetBounds(0, 0, 113, 17);
  TabStop = false;
}

void TRadioButton::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  TabStop = checked;
  Invalidate();
  if (!checked) return;
  if (Parent() != nullptr) {
    for (int i = 0; i < Parent()->ControlCount(); ++i) {
      auto* other = dynamic_cast<TRadioButton*>(Parent()->Controls(i));
      if (other != nullptr && other != this) other->SetChecked(false);
    }
  }
  if (!ClicksDisabled) Click();
}

std::vector<TRadioButton*> TRadioButton::Group() const {
  std::vector<TRadioButton*> group;
  if (Parent() == nullptr) return group;
  for (TWinControl* c : Parent()->TabList())
    if (auto* radio = dynamic_cast<TRadioButton*>(c)) group.push_back(radio);
  return group;
}

bool TRadioButton::TakesTab() const {
  if (TabStop) return true;
  // While none of the group is checked, its first button that can take the
  // focus stands for it.
  const std::vector<TRadioButton*> group = Group();
  if (std::any_of(group.begin(), group.end(), [](const TRadioButton* r) { return r->checked_; })) return false;
  const auto first = std::find_if(group.begin(), group.end(), [](const TRadioButton* r) { return r->CanFocus(); });
  return first != group.end() && *first == this;
}

void TRadioButton::DoEnter() {
  // Focus that arrives by the arrows or from code checks the button; the
  // Tab into a group with nothing chosen (or a form's first Tab stop taking
  // the focus) only shows the way in.
  const TCustomForm* form = GetParentForm();
  if (!checked_ && !mouse_down_ && (form == nullptr || !form->Tabbing())) SetChecked(true);
  TButtonControl::DoEnter();
}

void TRadioButton::DefaultKeyDown(WORD key, TShiftState shift) {
  const bool forward = key == VK_DOWN || key == VK_RIGHT;
  if ((!forward && key != VK_UP && key != VK_LEFT) || !shift.Empty()) {
    TButtonControl::DefaultKeyDown(key, shift);
    return;
  }
  // The next (previous) button of the group that can take the focus, round
  // the group, takes the focus and the choice.
  const std::vector<TRadioButton*> group = Group();
  const auto at = std::find(group.begin(), group.end(), this);
  if (at == group.end()) return;
  const std::size_t n = group.size();
  const auto i = static_cast<std::size_t>(at - group.begin());
  for (std::size_t step = 1; step < n; ++step) {
    TRadioButton* next = group[forward ? (i + step) % n : (i + n - step) % n];
    if (!next->CanFocus()) continue;
    next->SetFocus();
    if (next->Focused()) next->SetChecked(true);
    return;
  }
}

void TRadioButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  mouse_down_ = button == mbLeft;
  try {
    // A click focuses the button, Tab stop or not.
    if (button == mbLeft && Enabled() && !TabStop && CanFocus()) {
      SetFocus();
      if (!Focused()) {
        mouse_down_ = false;
        return;
      }
    }
    TButtonControl::MouseDown(button, shift, x, y);
  } catch (...) {
    mouse_down_ = false;
    throw;
  }
  mouse_down_ = false;
}

void TRadioButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  const bool clicked = button == mbLeft && click_pending_ && Enabled();
  click_pending_ = false;
  TButtonControl::MouseUp(button, shift, x, y);
  if (clicked) SetChecked(true);
}

void TRadioButton::DefaultChar(char key) {
  if (key == ' ') SetChecked(true);
}

// ---------------------------------------------------------- TCoolCheckRadioBox

void TCoolCheckRadioBox::SetGroupIndex(int group) {
  group_index_ = group;
  if (group > 0 && state_ == cbChecked) {
    state_ = cbUnchecked;  // re-check so that the rest of the new group is cleared
    SetState(cbChecked);
  }
}

// A radio box (group above 0) that is checked unchecks the others of its group
// within the same parent.
void TCoolCheckRadioBox::StateChanged() {
  if (state_ != cbChecked || group_index_ <= 0 || Parent() == nullptr) return;
  for (int i = 0; i < Parent()->ControlCount(); ++i) {
    auto* other = dynamic_cast<TCoolCheckRadioBox*>(Parent()->Controls(i));
    if (other != nullptr && other != this && other->group_index_ == group_index_) other->SetState(cbUnchecked);
  }
}

void TCoolCheckRadioBox::Toggle() {
  if (group_index_ > 0) {
    SetState(cbChecked);  // a radio box is unchecked only by another one
    return;
  }
  TCustomCheckBox::Toggle();
}

// ------------------------------------------------------------------ painting

void TButton::PaintWindow(TCanvas* c) {
  const RECT inner = DrawButtonFace(c, ClientRect(), false, Default || Focused(), false);
  RECT r = inner;
  DrawCaption(c, this, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  if (Focused()) c->DrawFocusRect(RECT{inner.left + 2, inner.top + 2, inner.right - 2, inner.bottom - 2});
}

namespace {

void DrawCheck(TCanvas* c, const RECT& box, TCheckBoxState state, bool enabled, bool flat) {
  RECT r = box;
  if (flat) {
    c->Brush()->SetColor(clBtnShadow);
    c->FrameRect(r);
    r = RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  } else {
    SunkenBorder(c, r);
  }
  Fill(c, r, state == cbGrayed || !enabled ? clBtnFace : clWindow);
  if (state == cbUnchecked) return;
  c->Pen()->SetColor(state == cbGrayed || !enabled ? clBtnShadow : clWindowText);
  c->Pen()->SetWidth(1);
  // The tick, laid out on a grid of 9 x 9 cells over the box's inside and
  // three cells thick: from (1, 5) down to (3, 7) and up to (8, 2).
  const int inside = std::max(1, static_cast<int>(r.right - r.left));
  auto at = [inside](int cell) { return cell * inside / 9; };
  const int thick = std::max(3, at(3));
  for (int i = 0; i < thick; ++i) {
    c->MoveTo(r.left + at(1), r.top + at(5) + i);
    c->LineTo(r.left + at(3), r.top + at(7) + i);
    c->LineTo(r.left + at(8), r.top + at(2) + i);
  }
}

void DrawRadio(TCanvas* c, const RECT& box, bool checked, bool enabled) {
  c->Pen()->SetWidth(1);
  c->Pen()->SetColor(clBtnShadow);
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(enabled ? clWindow : clBtnFace);
  c->Ellipse(box);
  if (!checked) return;
  c->Pen()->SetColor(enabled ? clWindowText : clBtnShadow);
  c->Brush()->SetColor(enabled ? clWindowText : clBtnShadow);
  const int inset = (box.right - box.left) * 4 / 13;
  c->Ellipse(RECT{box.left + inset, box.top + inset, box.right - inset, box.bottom - inset});
}

// The box at one side, the caption beside it; returns the caption's rectangle.
RECT BoxLayout(const TButtonControl* control, TAlignment alignment, RECT& box) {
  const int size = control->MarkSize();
  const int gap = std::max(4, size * 4 / 13);
  const int top = (control->Height() - size) / 2;
  if (alignment == taLeftJustify) {
    box = RECT{control->Width() - size, top, control->Width(), top + size};
    return RECT{0, 0, control->Width() - size - gap, control->Height()};
  }
  box = RECT{0, top, size, top + size};
  return RECT{size + gap, 0, control->Width(), control->Height()};
}

void PaintBoxed(TCanvas* c, TButtonControl* control, TAlignment alignment, bool radio, TCheckBoxState state,
                bool flat) {
  Fill(c, control->ClientRect(), control->Color());
  RECT box;
  RECT text = BoxLayout(control, alignment, box);
  if (radio) {
    DrawRadio(c, box, state == cbChecked, control->Enabled());
  } else {
    DrawCheck(c, box, state, control->Enabled(), flat);
  }
  DrawCaption(c, control, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  if (control->Focused() && !control->Caption().empty()) {
    TCanvas measure;
    measure.SetFont(control->Font());
    const int w = measure.TextWidth(StripAccelChars(control->Caption()));
    const int h = measure.TextHeight("W");
    const int top = (control->Height() - h) / 2;
    c->DrawFocusRect(RECT{text.left - 1, top - 1, text.left + w + 1, top + h + 1});
  }
}

}  // namespace

void TCustomCheckBox::PaintWindow(TCanvas* c) { PaintBoxed(c, this, Alignment, false, state_, false); }

void TRadioButton::PaintWindow(TCanvas* c) {
  PaintBoxed(c, this, Alignment, true, checked_ ? cbChecked : cbUnchecked, false);
}

void TCoolCheckRadioBox::PaintWindow(TCanvas* c) { PaintBoxed(c, this, Alignment, group_index_ > 0, state_, Flat); }
