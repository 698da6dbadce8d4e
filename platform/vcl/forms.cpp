#include "platform/vcl/forms.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/vcl/dialogs.h"
#include "platform/vcl/internal.h"
#include "platform/win32/win32.h"

TScreen* Screen = new TScreen(nullptr);
TApplication* Application = new TApplication(nullptr);

// ------------------------------------------------------------ scroll bars

namespace {

using vcl_internal::kScrollBarSize;
using vcl_internal::TBarMetrics;

int MouseX(const TMessage& m) { return static_cast<short>(m.LParam & 0xFFFF); }
int MouseY(const TMessage& m) { return static_cast<short>((m.LParam >> 16) & 0xFFFF); }

// A form's bars keep their Increment and Margin as stored values only (the
// pages mark an open worksheet and their kind there): a form scrolls by the
// standard line and brings a control into view with no room around it. A
// scroll box scrolls by its bars' own values.
constexpr int kStandardLine = 8;

int LineStep(const TScrollingWinControl* control, const TControlScrollBar* bar) {
  if (dynamic_cast<const TCustomForm*>(control) != nullptr) return kStandardLine;
  return std::max(1, bar->Increment());
}

int ViewMargin(const TScrollingWinControl* control, const TControlScrollBar* bar) {
  if (dynamic_cast<const TCustomForm*>(control) != nullptr) return 0;
  return std::max(0, bar->Margin());
}

}  // namespace

int TControlScrollBar::Range() const { return control_->AutoScroll ? control_->AutoRange(kind_) : range_; }

int TControlScrollBar::ScrollRange() const {
  const int extent = kind_ == sbHorizontal ? control_->ClientWidth() : control_->ClientHeight();
  return std::max(0, Range() - extent);
}

bool TControlScrollBar::IsScrollBarVisible() const {
  bool horz = false;
  bool vert = false;
  control_->Bars(horz, vert);
  return kind_ == sbHorizontal ? horz : vert;
}

void TControlScrollBar::SetPosition(int position) {
  const int next = std::clamp(position, 0, ScrollRange());
  if (next == position_) return;
  const int delta = position_ - next;
  position_ = next;
  control_->Scrolled(kind_, delta);
}

void TControlScrollBar::SetRange(int range) {
  control_->AutoScroll = false;
  range_ = std::max(0, range);
  control_->ClampPositions();
}

void TControlScrollBar::SetVisible(bool visible) {
  visible_ = visible;
  control_->ClampPositions();
}

void TControlScrollBar::Assign(TPersistent* source) {
  auto* s = dynamic_cast<TControlScrollBar*>(source);
  if (s == nullptr) {
    TPersistent::Assign(source);
    return;
  }
  range_ = s->range_;
  increment_ = s->increment_;
  margin_ = s->margin_;
  visible_ = s->visible_;
  Tracking = s->Tracking;
  SetPosition(s->position_);
}

TScrollingWinControl::TScrollingWinControl(TComponent* owner)
    : TWinControl(owner),
      horz_(std::make_unique<TControlScrollBar>(this, sbHorizontal)),
      vert_(std::make_unique<TControlScrollBar>(this, sbVertical)) {}

void TScrollingWinControl::ChangeScale(int m, int d) {
  if (m == d) return;
  ScaleRanges(m, d);
  TWinControl::ChangeScale(m, d);
  ClampPositions();
}

void TScrollingWinControl::ScaleBy(int m, int d) {
  if (m == d) return;
  ScaleRanges(m, d);
  TWinControl::ScaleBy(m, d);
  ClampPositions();
}

void TScrollingWinControl::ScaleRanges(int m, int d) {
  if (AutoScroll) return;
  horz_->range_ = MulDiv(horz_->range_, m, d);
  vert_->range_ = MulDiv(vert_->range_, m, d);
}

// The far edge of the visible children that do not fill a side, where they
// stand with no scrolling, and the margin.
int TScrollingWinControl::AutoRange(TScrollBarKind kind) const {
  const TControlScrollBar* bar = kind == sbHorizontal ? horz_.get() : vert_.get();
  int range = 0;
  bool any = false;
  for (int i = 0; i < ControlCount(); ++i) {
    const TControl* c = Controls(i);
    if (!c->Visible()) continue;
    const TAlign a = c->Align();
    if (a != alNone && a != (kind == sbHorizontal ? alLeft : alTop)) continue;
    const int end = kind == sbHorizontal ? c->Left() + c->Width() : c->Top() + c->Height();
    range = std::max(range, end + bar->position_);
    any = true;
  }
  return any ? range + ViewMargin(this, bar) : 0;
}

void TScrollingWinControl::Bars(bool& horz, bool& vert) const {
  const int width = BareClientWidth();
  const int height = BareClientHeight();
  const int hrange = horz_->visible_ ? horz_->Range() : 0;
  const int vrange = vert_->visible_ ? vert_->Range() : 0;
  vert = vrange > height;
  horz = hrange > width - (vert ? kScrollBarSize : 0);
  if (horz && !vert) vert = vrange > height - kScrollBarSize;
}

int TScrollingWinControl::ClientWidth() const {
  bool horz = false;
  bool vert = false;
  Bars(horz, vert);
  return std::max(0, BareClientWidth() - (vert ? kScrollBarSize : 0));
}

int TScrollingWinControl::ClientHeight() const {
  bool horz = false;
  bool vert = false;
  Bars(horz, vert);
  return std::max(0, BareClientHeight() - (horz ? kScrollBarSize : 0));
}

void TScrollingWinControl::Scrolled(TScrollBarKind kind, int delta) {
  // The children move; aligned ones keep their place in the scrolled area.
  DisableAlign();
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    if (kind == sbHorizontal)
      c->SetBounds(c->Left() + delta, c->Top(), c->Width(), c->Height());
    else
      c->SetBounds(c->Left(), c->Top() + delta, c->Width(), c->Height());
  }
  EnableAlign();
  Invalidate();
}

void TScrollingWinControl::ClampPositions() {
  for (TControlScrollBar* bar : {horz_.get(), vert_.get()}) {
    const int limit = bar->ScrollRange();
    if (bar->position_ > limit) bar->SetPosition(limit);
  }
}

void TScrollingWinControl::Resize() {
  ClampPositions();
  TWinControl::Resize();
}

void TScrollingWinControl::ScrollInView(TControl* control) {
  if (control == nullptr || control == this) return;
  int left = 0;
  int top = 0;
  const TControl* c = control;
  for (; c != nullptr && c != this; c = c->Parent()) {
    left += c->Left();
    top += c->Top();
  }
  if (c != this) return;
  auto bring = [this](TControlScrollBar* bar, int from, int to, int extent) {
    from -= ViewMargin(this, bar);
    to += ViewMargin(this, bar);
    if (from < 0) {
      bar->SetPosition(bar->Position() + from);
    } else if (to > extent) {
      if (to - from > extent) to = from + extent;
      bar->SetPosition(bar->Position() + to - extent);
    }
  };
  bring(horz_.get(), left, left + control->Width(), ClientWidth());
  bring(vert_.get(), top, top + control->Height(), ClientHeight());
}

namespace {

TBarMetrics MetricsOf(const TScrollingWinControl* control, const TControlScrollBar* bar) {
  TBarMetrics m;
  const int cw = control->ClientWidth();
  const int ch = control->ClientHeight();
  m.vertical = bar->Kind() == sbVertical;
  m.bar = m.vertical ? RECT{cw, 0, cw + kScrollBarSize, ch} : RECT{0, ch, cw, ch + kScrollBarSize};
  m.position = bar->Position();
  m.max_position = bar->ScrollRange();
  m.page = std::max(1, m.vertical ? ch : cw);
  m.line = LineStep(control, bar);
  m.track = std::max(m.line, m.page - m.line);
  return m;
}

}  // namespace

void TScrollingWinControl::PaintScrollBars(TCanvas* canvas) {
  ClampPositions();
  bool horz = false;
  bool vert = false;
  Bars(horz, vert);
  if (vert) vcl_internal::PaintScrollBar(canvas, MetricsOf(this, vert_.get()));
  if (horz) vcl_internal::PaintScrollBar(canvas, MetricsOf(this, horz_.get()));
  if (horz && vert)
    vcl_internal::PaintScrollCorner(
        canvas, RECT{ClientWidth(), ClientHeight(), ClientWidth() + kScrollBarSize, ClientHeight() + kScrollBarSize});
}

// The arrows move a line (the increment), the track either side of the
// thumb a page less a line, and the thumb follows the mouse while it is
// dragged.
bool TScrollingWinControl::BarMouse(TMessage& message) {
  vcl_internal::TBarMouse bars;
  Bars(bars.horz, bars.vert);
  bars.client_width = ClientWidth();
  bars.client_height = ClientHeight();
  bars.metrics = [this](bool vertical) { return MetricsOf(this, vertical ? vert_.get() : horz_.get()); };
  bars.move = [this](bool vertical, int position) { (vertical ? vert_ : horz_)->SetPosition(position); };
  return vcl_internal::ScrollBarMouse(message.Msg, MouseX(message), MouseY(message), Enabled(), bars, drag_kind_,
                                      drag_grip_);
}

void TScrollingWinControl::WndProc(TMessage& message) {
  if (BarMouse(message)) return;
  TWinControl::WndProc(message);
}

void TScrollingWinControl::DefaultHandler(TMessage& message) {
  if (message.Msg == WM_MOUSEWHEEL && vert_->IsScrollBarVisible() && Enabled()) {
    // A notch moves three lines, at most half the view.
    const int notches = static_cast<short>((message.WParam >> 16) & 0xFFFF);
    const int step = std::min(3 * LineStep(this, vert_.get()), std::max(1, ClientHeight() / 2));
    vert_->SetPosition(vert_->Position() - notches * step / WHEEL_DELTA);
    message.Result = 0;
    return;
  }
  TWinControl::DefaultHandler(message);
}

TScrollBox::TScrollBox(TComponent* owner) : TScrollingWinControl(owner) {
  SetBounds(0, 0, 185, 41);
  TabStop = false;
}

// -------------------------------------------------------------- TCustomForm

TCustomForm::TCustomForm(TComponent* owner) : TScrollingWinControl(owner) {
  // A form scrolls over the range it is given; it does not follow its
  // children, whose scaled sizes may reach a pixel past a form laid out to fit.
  AutoScroll = false;
  visible_ = false;
  color_ = clBtnFace;
  parent_color_ = false;
  parent_font_ = false;
  SetBounds(0, 0, 320, 240);
  Screen->forms_.push_back(this);
}

TCustomForm::~TCustomForm() {
  auto& forms = Screen->forms_;
  forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
  auto& active = Screen->active_;
  const bool was_top = !active.empty() && active.back() == this;
  active.erase(std::remove(active.begin(), active.end(), this), active.end());
  focused_ = nullptr;
  active_control_ = nullptr;
  if (Application != nullptr && Application->main_form_ == this) Application->main_form_ = nullptr;
  if (was_top && !active.empty()) active.back()->Activate();
}

int TCustomForm::BareClientWidth() const {
  switch (border_style_) {
    case bsNone:
      return Width();
    case bsSingle:
    case bsDialog:
    case bsToolWindow:
      return std::max(0, Width() - 6);
    default:
      return std::max(0, Width() - 8);
  }
}

int TCustomForm::BareClientHeight() const {
  switch (border_style_) {
    case bsNone:
      return Height();
    case bsSingle:
    case bsDialog:
      return std::max(0, Height() - 25);
    case bsToolWindow:
      return std::max(0, Height() - 22);
    case bsSizeToolWin:
      return std::max(0, Height() - 24);
    default:
      return std::max(0, Height() - 27);
  }
}

void TCustomForm::SetBorderStyle(TFormBorderStyle style) {
  if (style == border_style_) return;
  const int width = BareClientWidth();
  const int height = BareClientHeight();
  border_style_ = style;
  if (BareClientWidth() != width || BareClientHeight() != height) {
    Realign();
    ClampPositions();
  }
}

void TCustomForm::SetActiveControl(TWinControl* control) {
  if (control == active_control_) return;
  const bool loading = ComponentState().Contains(csLoading);
  if (control != nullptr && (control == this || control->GetParentForm() != this || (!loading && !control->CanFocus())))
    throw EInvalidOperation("Cannot focus a disabled or invisible window");
  active_control_ = control;
  if (!loading && active_) SetFocusedControl(control);
}

void TCustomForm::FocusControl(TWinControl* control) {
  if (control != nullptr && control != this && (control->GetParentForm() != this || !control->CanFocus()))
    throw EInvalidOperation("Cannot focus a disabled or invisible window");
  if (control != this) active_control_ = control;
  if (active_) {
    SetFocusedControl(control);
  }
}

bool TCustomForm::SetFocusedControl(TWinControl* control) {
  if (control == nullptr) control = this;
  const unsigned mine = ++focus_count_;
  if (control != this) active_control_ = control;
  if (focused_ == nullptr) focused_ = this;
  if (focused_ == control) {
    // The exit handler of the control being left keeps the focus in it (a
    // refused entry): it is not entered again, but it is told that it has
    // the focus (WM_SETFOCUS), as the window system tells it.
    if (control == leaving_) {
      leaving_ = nullptr;
      control->Perform(WM_SETFOCUS, 0, 0);
    }
    return true;
  }
  TWinControl* const before = focused_;
  // Leave every control from the focused one up to the one that holds the new one.
  while (focused_ != nullptr && focused_ != this && !focused_->ContainsControl(control)) {
    TWinControl* leaving = focused_;
    TWinControl* const outer = leaving_;
    leaving_ = leaving;
    try {
      leaving->DoExit();
    } catch (...) {
      leaving_ = outer;
      throw;
    }
    leaving_ = outer;
    if (focus_count_ != mine) return false;  // the exit handler put the focus elsewhere
    focused_ = leaving->Parent();
  }
  if (focused_ == nullptr) focused_ = this;
  // Enter every level down to the new control.
  while (focused_ != control) {
    TWinControl* next = control;
    while (next->Parent() != nullptr && next->Parent() != focused_) next = next->Parent();
    if (next->Parent() != focused_) break;
    focused_ = next;
    next->DoEnter();
    if (focus_count_ != mine) return false;
  }
  if (focused_ != control) return false;
  // Scrolling controls around it bring it into view, the innermost first.
  for (TWinControl* p = control->Parent(); p != nullptr; p = p->Parent())
    if (auto* scrolling = dynamic_cast<TScrollingWinControl*>(p)) scrolling->ScrollInView(control);
  // The control that has the focus now is told so (WParam: the one that had it).
  control->Perform(WM_SETFOCUS, before != nullptr ? reinterpret_cast<WPARAM>(before->Handle()) : 0, 0);
  return focus_count_ == mine;
}

void TCustomForm::DefocusControl(TWinControl* control, bool removing) {
  if (control == nullptr || control == this) return;
  if (removing) {
    if (focused_ != nullptr && control->ContainsControl(focused_)) focused_ = control->Parent();
    if (active_control_ != nullptr && control->ContainsControl(active_control_)) active_control_ = nullptr;
    return;
  }
  if (active_control_ != nullptr && control->ContainsControl(active_control_)) {
    active_control_ = nullptr;
    if (active_) SetFocusedControl(this);
  }
}

void TCustomForm::SetFocus() {
  if (!Visible() || !Enabled()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
  if (Parent() != nullptr) {
    // A form placed inside another passes the focus on, as a form's window
    // does: it stays with the control inside that has it, else goes to the
    // form's active control, else to its first control in the tab order. The
    // form itself takes it only when it holds nothing to focus.
    TCustomForm* top = GetParentForm();
    TWinControl* target = top != nullptr ? top->FocusedControl() : nullptr;
    if (target == nullptr || target == this || !ContainsControl(target)) target = active_control_;
    const bool first_stop = target == nullptr || !ContainsControl(target) || !target->CanFocus();
    if (first_stop) target = FindNextControl(nullptr, true, true);
    if (target == nullptr || !target->CanFocus()) target = this;
    if (target == this) {
      TWinControl::SetFocus();
    } else {
      const TabbingScope tabbing(first_stop ? top : nullptr);
      target->SetFocus();
    }
    return;
  }
  Activate();
}

void TCustomForm::Show() {
  SetVisible(true);
  BringToFront();
  if (Parent() == nullptr && Showing()) Activate();
}

void TCustomForm::Hide() { SetVisible(false); }

void TCustomForm::PlaceOnShow() {
  if (placed_) return;
  placed_ = true;
  auto centre = [this](int x, int y, int w, int h) {
    SetBounds(x + (w - Width()) / 2, y + (h - Height()) / 2, Width(), Height());
  };
  switch (Position) {
    case poScreenCenter:
    case poDesktopCenter:
      centre(0, 0, Screen->Width, Screen->Height);
      break;
    case poMainFormCenter:
      if (TCustomForm* m = Application->MainForm(); m != nullptr && m != this)
        centre(m->Left(), m->Top(), m->Width(), m->Height());
      else
        centre(0, 0, Screen->Width, Screen->Height);
      break;
    case poOwnerFormCenter:
      if (auto* o = dynamic_cast<TCustomForm*>(Owner()); o != nullptr)
        centre(o->Left(), o->Top(), o->Width(), o->Height());
      else
        centre(0, 0, Screen->Width, Screen->Height);
      break;
    default:
      break;
  }
  // A maximised form takes the whole screen.
  if (WindowState == wsMaximized) SetBounds(0, 0, Screen->Width, Screen->Height);
}

void TCustomForm::ShowingChanged() {
  if (Showing()) {
    if (Parent() == nullptr) PlaceOnShow();
    DoShow();
    return;
  }
  DoHide();
  if (Parent() != nullptr) return;
  auto& active = Screen->active_;
  const bool was_top = !active.empty() && active.back() == this;
  active.erase(std::remove(active.begin(), active.end(), this), active.end());
  if (active_) Deactivate();
  if (was_top && !active.empty()) active.back()->Activate();
}

void TCustomForm::DoShow() {
  if (OnShow) OnShow(this);
}

void TCustomForm::DoHide() {
  if (OnHide) OnHide(this);
}

void TCustomForm::Activate() {
  if (Parent() != nullptr || !Showing()) return;
  auto& active = Screen->active_;
  if (!active.empty() && active.back() == this && active_) return;
  if (!active.empty() && active.back() != this && active.back()->active_) active.back()->Deactivate();
  active.erase(std::remove(active.begin(), active.end(), this), active.end());
  active.push_back(this);
  active_ = true;
  if (OnActivate) OnActivate(this);
  if (!active_) return;
  TWinControl* target = active_control_;
  const bool first_stop = target == nullptr || !target->CanFocus();
  if (first_stop) target = FindNextControl(nullptr, true, true);
  const TabbingScope tabbing(first_stop ? this : nullptr);
  if (target != nullptr && target != focused_) SetFocusedControl(target);
}

void TCustomForm::Deactivate() {
  if (!active_) return;
  active_ = false;
  if (OnDeactivate) OnDeactivate(this);
}

bool TCustomForm::CloseQuery() {
  bool can_close = true;
  if (OnCloseQuery) OnCloseQuery(this, can_close);
  return can_close;
}

void TCustomForm::DoClose(TCloseAction& action) {
  if (OnClose) OnClose(this, action);
}

void TCustomForm::Close() {
  if (modal_) {
    ModalResult = mrCancel;
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  DoClose(action);
  if (action == caNone) return;
  if (Application != nullptr && Application->MainForm() == this) {
    Application->Terminate();
    return;
  }
  switch (action) {
    case caHide:
      Hide();
      break;
    case caMinimize:
      WindowState = wsMinimized;
      break;
    case caFree:
      Release();
      break;
    default:
      break;
  }
}

TModalResult TCustomForm::ShowModal() {
  if (Visible() || modal_) throw EInvalidOperation("Cannot make a visible window modal");
  modal_ = true;
  ModalResult = mrNone;
  TCloseAction action = caNone;
  try {
    Show();
    GetDialogHost()->ModalShown(this);
    while (true) {
      if (ModalResult == mrNone && !Application->ProcessMessage()) {
        if (ModalResult == mrNone) GetDialogHost()->ModalIdle(this);
      }
      if (ModalResult == mrNone) continue;
      action = caNone;
      if (CloseQuery()) {
        action = caHide;
        DoClose(action);
      }
      if (action == caNone) {
        ModalResult = mrNone;
        continue;
      }
      break;
    }
  } catch (...) {
    modal_ = false;
    Hide();
    throw;
  }
  const TModalResult result = ModalResult;
  Hide();
  modal_ = false;
  if (action == caFree) Release();
  return result;
}

void TCustomForm::Release() { PostMessage(Handle(), CM_RELEASE, 0, 0); }

void TCustomForm::UserResize(int width, int height) {
  MINMAXINFO info;
  info.ptMinTrackSize = POINT{112, 27};
  info.ptMaxTrackSize = POINT{Screen->Width + 12, Screen->Height + 12};
  info.ptMaxSize = POINT{Screen->Width, Screen->Height};
  Perform(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  width = std::clamp(width, static_cast<int>(info.ptMinTrackSize.x),
                     std::max(info.ptMinTrackSize.x, info.ptMaxTrackSize.x));
  height = std::clamp(height, static_cast<int>(info.ptMinTrackSize.y),
                      std::max(info.ptMinTrackSize.y, info.ptMaxTrackSize.y));
  SetBounds(Left(), Top(), width, height);
}

void TCustomForm::UserMove(int left, int top) { SetBounds(left, top, Width(), Height()); }

void TCustomForm::SetParent(TWinControl* parent) {
  if (parent == Parent()) return;
  // Placing a form into another window makes a new window for it: it is
  // hidden and shown again when it stays visible.
  if (Showing()) {
    showing_ = false;
    ShowingChanged();
  }
  if (parent != nullptr) {
    auto& active = Screen->active_;
    active.erase(std::remove(active.begin(), active.end(), this), active.end());
    active_ = false;
  }
  TScrollingWinControl::SetParent(parent);
}

bool TCustomForm::DialogKey(WORD key, TShiftState shift) {
  if (!shift.Contains(ssAlt)) {
    if (key == VK_TAB && !shift.Contains(ssCtrl)) {
      const TabbingScope tabbing(this);
      SelectNext(focused_ != this ? focused_ : nullptr, !shift.Contains(ssShift), true);
      return true;
    }
    if (key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN) {
      if (focused_ != nullptr && focused_ != this && focused_->Parent() != nullptr) {
        focused_->Parent()->SelectNext(focused_, key == VK_RIGHT || key == VK_DOWN, false);
        return true;
      }
      return false;
    }
  }
  return TScrollingWinControl::DialogKey(key, shift);
}

void TCustomForm::DefaultHandler(TMessage& message) {
  switch (message.Msg) {
    case WM_CLOSE:
      Close();
      return;
    case CM_RELEASE:
      Free();
      return;
    default:
      TScrollingWinControl::DefaultHandler(message);
  }
}

void TCustomForm::Loaded() {
  if (Scaled && PixelsPerInch > 0 && PixelsPerInch != Screen->PixelsPerInch) {
    const int m = Screen->PixelsPerInch;
    const int d = PixelsPerInch;
    const int cw = BareClientWidth();
    const int ch = BareClientHeight();
    DisableAlign();
    for (int i = 0; i < ControlCount(); ++i) Controls(i)->ChangeScale(m, d);
    Font()->SetHeight(MulDiv(Font()->Height(), m, d));
    SetWidth(Width() - BareClientWidth() + MulDiv(cw, m, d));
    SetHeight(Height() - BareClientHeight() + MulDiv(ch, m, d));
    EnableAlign();
    PixelsPerInch = m;
  }
  TScrollingWinControl::Loaded();
}

void TCustomForm::AfterConstruction() {
  TScrollingWinControl::AfterConstruction();
  if (OnCreate) OnCreate(this);
  if (Visible() && Parent() == nullptr && Showing()) Activate();
}

void TCustomForm::BeforeDestruction() {
  if (!ComponentState().Contains(csDestroying) && OnDestroy) OnDestroy(this);
  TScrollingWinControl::BeforeDestruction();
}

void TCustomForm::CreateParams(TCreateParams& params) {
  params.Caption = Caption();
  params.X = Left();
  params.Y = Top();
  params.Width = Width();
  params.Height = Height();
  params.Style = 0;
  params.ExStyle = 0;
}

// --------------------------------------------------------------- TScreen

TCustomForm* TScreen::ActiveForm() const { return active_.empty() ? nullptr : active_.back(); }

TWinControl* TScreen::ActiveControl() const {
  TCustomForm* f = ActiveForm();
  if (f == nullptr) return nullptr;
  TWinControl* c = f->FocusedControl();
  return c == f ? nullptr : c;
}

// ---------------------------------------------------------- TApplication

TApplication::TApplication(TComponent* owner) : TComponent(owner) {
  Title = "morvane2001";
  handle_ = CreateMessageWindow([](HWND, UINT, WPARAM, LPARAM) -> LRESULT { return 0; });
  ExeName = "morvane2001";
}

TApplication::~TApplication() { DestroyWindow(handle_); }

bool TApplication::IsKeyMessage(MSG& msg) {
  if (msg.message != WM_KEYDOWN) return false;
  TWinControl* c = FindControl(msg.hwnd);
  if (c == nullptr) return false;
  return c->HandleDialogKey(static_cast<WORD>(msg.wParam), KeyDataToShiftState(msg.lParam));
}

void TApplication::DispatchOne(MSG& msg) {
  bool handled = false;
  if (OnMessage) OnMessage(msg, handled);
  if (handled || IsKeyMessage(msg)) return;
  TranslateMessage(&msg);
  DispatchMessage(&msg);
}

bool TApplication::ProcessMessage() {
  MSG msg;
  if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
  if (msg.message == WM_QUIT) {
    terminated_ = true;
    return true;
  }
  try {
    DispatchOne(msg);
  } catch (const EDialogScriptError&) {
    throw;
  } catch (Exception& e) {
    HandleException(this, e);
  } catch (const std::exception& e) {
    Exception wrapped(e.what());
    HandleException(this, wrapped);
  }
  return true;
}

void TApplication::ProcessMessages() {
  while (ProcessMessage()) {
  }
  if (!display_hook_ || in_display_hook_) return;
  in_display_hook_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{in_display_hook_};
  display_hook_();
  // What the display passed on (input, a close box) is handled now too.
  while (ProcessMessage()) {
  }
}

void TApplication::Idle() {
  if (OnIdle) OnIdle(this);
  unsigned long long due = 0;
  const bool timer = win32msg::NextTimerDue(&due);
  const unsigned long long now = GetTickCount64();
  if (win32clock::IsVirtual()) {
    if (!timer) throw EInvalidOperation("The application is idle and nothing is left to wait for");
    if (due > now) win32clock::Advance(static_cast<DWORD>(due - now));
    return;
  }
  unsigned long long wait = 20;
  if (timer) wait = due > now ? std::min<unsigned long long>(due - now, 20) : 0;
  std::this_thread::sleep_for(std::chrono::milliseconds(wait));
}

void TApplication::HandleMessage() {
  if (!ProcessMessage()) Idle();
}

void TApplication::Run() {
  if (main_form_ != nullptr && ShowMainForm) main_form_->Show();
  while (!terminated_) HandleMessage();
}

void TApplication::Terminate() { PostQuitMessage(0); }

void TApplication::AdvanceTime(unsigned milliseconds) {
  if (!win32clock::IsVirtual()) throw EInvalidOperation("AdvanceTime needs the virtual clock");
  const unsigned long long target = GetTickCount64() + milliseconds;
  ProcessMessages();
  while (true) {
    unsigned long long due = 0;
    if (!win32msg::NextTimerDue(&due) || due > target) break;
    const unsigned long long now = GetTickCount64();
    if (due > now) win32clock::Advance(static_cast<DWORD>(due - now));
    ProcessMessages();
  }
  const unsigned long long now = GetTickCount64();
  if (target > now) win32clock::Advance(static_cast<DWORD>(target - now));
  ProcessMessages();
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, UINT flags) {
  return ShowMessageBox(text, caption, flags);
}

void TApplication::HandleException(TObject* sender, Exception& e) {
  if (dynamic_cast<EAbort*>(&e) != nullptr) return;
  if (OnException) {
    OnException(sender, e);
    return;
  }
  ShowException(e);
}

void TApplication::ShowException(Exception& e) {
  std::string msg = e.Message();
  if (!msg.empty() && static_cast<unsigned char>(msg.back()) > '.') msg += '.';
  MessageBox(msg, Title, MB_OK | MB_ICONSTOP);
}

// ---------------------------------------------------------------- help

std::vector<THelpCall>& HelpCalls() {
  static std::vector<THelpCall> calls;
  return calls;
}

namespace {

THelpViewer& HelpViewer() {
  static THelpViewer viewer;
  return viewer;
}

void RecordHelp(THelpCall call) {
  HelpCalls().push_back(call);
  if (HelpViewer()) HelpViewer()(call);
}

}  // namespace

void SetHelpViewer(THelpViewer viewer) { HelpViewer() = std::move(viewer); }

bool TApplication::HelpCommand(UINT command, long long data) {
  std::string file = HelpFile;
  if (TCustomForm* f = Screen->ActiveForm(); f != nullptr && !f->HelpFile.empty()) file = f->HelpFile;
  if (file.empty()) return false;
  return WinHelp(handle_, file.c_str(), command, data) != 0;
}

bool TApplication::HelpContext(long long context) { return HelpCommand(HELP_CONTEXT, context); }

bool TApplication::HelpJump(const std::string& topic) {
  if (HelpFile.empty()) return false;
  RecordHelp(THelpCall{HelpFile, HELP_COMMAND, 0, topic});
  return true;
}

void TApplication::Reset() {
  // Free the forms and components the application owns, the last made first.
  while (ComponentCount() > 0) Components(ComponentCount() - 1)->Free();
  for (int i = Screen->FormCount() - 1; i >= 0; --i) {
    if (i < Screen->FormCount()) Screen->Forms(i)->Free();
  }
  win32msg::ClearQueue();
  main_form_ = nullptr;
  terminated_ = false;
  minimized_ = false;
  restores_ = front_requests_ = topmost_level_ = hint_cancels_ = 0;
  Title = "morvane2001";
  HelpFile.clear();
  ShowHint = true;
  ShowMainForm = true;
  UpdateFormatSettings = true;
  OnMessage.Clear();
  OnException.Clear();
  OnIdle.Clear();
  Screen->Cursor = crDefault;
  Screen->PixelsPerInch = 96;
  HelpCalls().clear();
}

BOOL WinHelp(HWND, const char* helpFile, UINT command, long long data) {
  RecordHelp(THelpCall{helpFile == nullptr ? "" : helpFile, command, data, {}});
  return 1;
}
