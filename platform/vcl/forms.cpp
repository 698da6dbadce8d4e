#include "platform/vcl/forms.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "platform/vcl/dialogs.h"
#include "platform/vcl/internal.h"
#include "platform/win32/win32.h"

TScreen* Screen = new TScreen(nullptr);
TApplication* Application = new TApplication(nullptr);

// ----------------------------------------------------------------- TScrollBox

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
  std::erase(Screen->typed_, this);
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

void TCustomForm::ReturnFocus(TWinControl* control, std::function<void()> entered) {
  returning_ = control != nullptr ? control->Handle() : nullptr;
  returned_ = std::move(entered);
  FocusControl(control);
}

bool TCustomForm::SetFocusedControl(TWinControl* control) {
  if (control == nullptr) control = this;
  if (returning_ != nullptr && returning_ != control->Handle()) {
    returning_ = nullptr;
    returned_ = nullptr;
  }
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
  if (!LeaveWhile([control](const TWinControl* c) { return !c->ContainsControl(control); }, mine)) return false;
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
  // A control of a form that is not modal took the focus: the user types there now.
  if (!modal_ && control != this) {
    std::erase(Screen->typed_, this);
    Screen->typed_.push_back(this);
  }
  // The control that has the focus now is told so (WParam: the one that had it).
  control->Perform(WM_SETFOCUS, before != nullptr ? reinterpret_cast<WPARAM>(before->Handle()) : 0, 0);
  if (focus_count_ == mine && returning_ == control->Handle()) {
    returning_ = nullptr;
    const std::function<void()> entered = std::move(returned_);
    returned_ = nullptr;
    if (entered) entered();
  }
  return focus_count_ == mine;
}

bool TCustomForm::LeaveWhile(const std::function<bool(const TWinControl*)>& leaves, unsigned mine) {
  while (focused_ != nullptr && focused_ != this && leaves(focused_)) {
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
  return true;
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
  const TDialogShowing showing;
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
    if (key == VK_TAB) {  // with Ctrl too: from a control that keeps the Tab
      // The editor of a control that keeps the Tab (a grid's cell editor)
      // stands where its control stands in the Tab order.
      TWinControl* from = focused_ != this ? focused_ : nullptr;
      if (from != nullptr && from->Parent() != nullptr && from->Parent() != this &&
          (from->Parent()->DialogCode() & DLGC_WANTTAB) != 0)
        from = from->Parent();
      const TabbingScope tabbing(this);
      const bool forward = !shift.Contains(ssShift);
      // The control is left first, and the Tab goes where the order stands
      // once its exit handler has had its say: an answer may enable the
      // questions that follow it. An exit handler that keeps the focus (a
      // refused entry) keeps it there.
      if (from != nullptr) {
        const unsigned mine = ++focus_count_;
        if (!LeaveWhile([from](const TWinControl* c) { return from->ContainsControl(c); }, mine)) return true;
      }
      SelectNext(from, forward, true);
      // Nothing else takes the focus: the control left has it again.
      if (from != nullptr && (focused_ == this || focused_->ContainsControl(from)) && from->CanFocus())
        SetFocusedControl(from);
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

TCustomForm* TScreen::LastTypedForm(const TCustomForm* except) const {
  for (auto it = typed_.rbegin(); it != typed_.rend(); ++it)
    if (*it != except && (*it)->Showing() && !(*it)->Modal()) return *it;
  return nullptr;
}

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
  // Whatever leaves a handler is shown, and the loop goes on.
  try {
    DispatchOne(msg);
  } catch (...) {
    HandleCaughtException(this);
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
  // The idle handler's errors are shown as a handler's, and the loop goes on.
  try {
    if (OnIdle) OnIdle(this);
  } catch (...) {
    HandleCaughtException(this);
  }
  unsigned long long due = 0;
  const bool timer = win32msg::NextTimerDue(&due);
  const unsigned long long now = GetTickCount64();
  if (win32clock::IsVirtual()) {
    // A descriptor that can be read (a later start's request) comes first.
    if (win32msg::CheckWatched(0)) return;
    if (!timer) throw EInvalidOperation("The application is idle and nothing is left to wait for");
    if (due > now) win32clock::Advance(static_cast<DWORD>(due - now));
    return;
  }
  unsigned long long wait = 20;
  if (timer) wait = due > now ? std::min<unsigned long long>(due - now, 20) : 0;
  if (!win32msg::WatchedDescriptors().empty()) {
    win32msg::CheckWatched(static_cast<int>(wait));
    return;
  }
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

void TApplication::HandleCaughtException(TObject* sender) {
  try {
    throw;
  } catch (const EDialogScriptError& e) {
    if (DialogScriptAnswers()) throw;
    Exception wrapped(e.what());
    HandleException(sender, wrapped);
  } catch (Exception& e) {
    HandleException(sender, e);
  } catch (const std::exception& e) {
    Exception wrapped(e.what());
    HandleException(sender, wrapped);
  } catch (...) {
    Exception wrapped("The program met an unexpected error");
    HandleException(sender, wrapped);
  }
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
