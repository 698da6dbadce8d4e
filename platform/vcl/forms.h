// Forms, the application object with its message loop, and the screen.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/vcl/controls.h"
#include "platform/vcl/streaming.h"

enum TScrollBarKind { sbHorizontal, sbVertical };

class TScrollingWinControl;

class TControlScrollBar : public TPersistent {
 public:
  TControlScrollBar(TScrollingWinControl* control, TScrollBarKind kind) : control_(control), kind_(kind) {}
  TScrollBarKind Kind() const { return kind_; }
  // Position stays within 0 .. Range - the client extent (0 when the range
  // fits). Moving it moves the control's children the other way.
  int Position() const { return position_; }
  void SetPosition(int position);
  // The extent of what the control holds: as set, or, while the control
  // scrolls by itself (AutoScroll), the far edge of its visible children
  // plus the margin. Setting a range ends AutoScroll.
  int Range() const;
  void SetRange(int range);
  int Increment() const { return increment_; }
  void SetIncrement(int increment) { increment_ = increment; }
  int Margin() const { return margin_; }
  void SetMargin(int margin) { margin_ = margin; }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Tracking = false;
  // The largest position.
  int ScrollRange() const;
  // The bar shows: visible, and the range exceeds the client extent.
  bool IsScrollBarVisible() const;
  void Assign(TPersistent* source) override;

 private:
  friend class TScrollingWinControl;
  TScrollingWinControl* control_;
  TScrollBarKind kind_;
  int position_ = 0;
  int range_ = 0;
  int increment_ = 8;
  int margin_ = 0;
  bool visible_ = true;
};

// A control whose children may reach beyond its client area: a scroll bar
// shows on the right or at the bottom (and takes its room from the client
// area) while the range exceeds what the client area shows; its arrows,
// track and thumb, and the mouse wheel, move the children.
class TScrollingWinControl : public TWinControl {
 public:
  explicit TScrollingWinControl(TComponent* owner);
  TControlScrollBar* HorzScrollBar() const { return horz_.get(); }
  TControlScrollBar* VertScrollBar() const { return vert_.get(); }
  bool AutoScroll = true;
  // Both scale a range that was set (not AutoScroll) with the children.
  void ChangeScale(int m, int d) override;
  void ScaleBy(int m, int d) override;
  // The client area less the scroll bars that show.
  int ClientWidth() const override;
  int ClientHeight() const override;
  // The client area when no bar shows.
  virtual int BareClientWidth() const { return Width(); }
  virtual int BareClientHeight() const { return Height(); }
  // Scrolls the least that brings a control inside this one wholly into
  // view (its top left corner when it is larger than the view).
  void ScrollInView(TControl* control);
  // Draws the bars that show on a picture of the control (origin at its
  // client area's top left).
  void PaintScrollBars(TCanvas* canvas);
  void WndProc(TMessage& message) override;
  void DefaultHandler(TMessage& message) override;

 protected:
  void Resize() override;
  // Positions back within their ranges after a change of size or range.
  void ClampPositions();

 private:
  friend class TControlScrollBar;
  void Bars(bool& horz, bool& vert) const;
  int AutoRange(TScrollBarKind kind) const;
  // The positions, and the ranges that were set, scaled with the children.
  void ScaleBars(int m, int d);
  // Moves the children by a change of position.
  void Scrolled(TScrollBarKind kind, int delta);
  bool BarMouse(TMessage& message);
  std::unique_ptr<TControlScrollBar> horz_;
  std::unique_ptr<TControlScrollBar> vert_;
  int drag_kind_ = -1;  // the bar whose thumb is being dragged
  int drag_grip_ = 0;   // where on the thumb it was taken
};

class TScrollBox : public TScrollingWinControl {
 public:
  explicit TScrollBox(TComponent* owner);
};

enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon>;
enum TPosition {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter
};
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };

using TModalResult = int;
constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7,
                       mrAll = 8, mrNoToAll = 9, mrYesToAll = 10;

using TCloseEvent = TEvent<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = TEvent<void(TObject* Sender, bool& CanClose)>;

struct TCreateParams {
  std::string Caption;
  DWORD Style = 0;
  DWORD ExStyle = 0;
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
};

class TCustomForm : public TScrollingWinControl {
 public:
  explicit TCustomForm(TComponent* owner);
  ~TCustomForm() override;

  TFormBorderStyle BorderStyle() const { return border_style_; }
  // A change of border realigns the children to the client area it leaves.
  void SetBorderStyle(TFormBorderStyle style);
  TBorderIcons BorderIcons{biSystemMenu, biMinimize, biMaximize};
  TPosition Position = poDesigned;
  TFormStyle FormStyle = fsNormal;
  TWindowState WindowState = wsNormal;
  bool KeyPreview = false;
  bool Scaled = true;
  int PixelsPerInch = 0;  // of the form resource; 0 when not stated
  int TextHeight = 0;
  bool OldCreateOrder = false;
  std::string HelpFile;
  TModalResult ModalResult = mrNone;

  // Client area: the bounds less the frame and caption of the border style
  // (and less the scroll bars that show).
  int BareClientWidth() const override;
  int BareClientHeight() const override;

  TWinControl* ActiveControl() const { return active_control_; }
  void SetActiveControl(TWinControl* control);
  // The control that has the focus while the form is active.
  TWinControl* FocusedControl() const { return focused_; }
  bool Active() const { return active_; }
  // Gives the focus to a control of the form (exit and enter events run;
  // an exit handler that moves the focus elsewhere wins). False when the
  // focus ended elsewhere.
  bool SetFocusedControl(TWinControl* control);
  void FocusControl(TWinControl* control);
  // The focus back to the control it came from (a button pressed by its
  // letter has done its action): as FocusControl; once the control has been
  // entered again (now, or when the form is next activated), `entered` runs
  // (to put the control's caret back). The focus going elsewhere first
  // forgets it.
  void ReturnFocus(TWinControl* control, std::function<void()> entered);
  void DefocusControl(TWinControl* control, bool removing);
  // The focus is moving to a Tab stop by the Tab key, or to the first Tab
  // stop of a form that is activated or focused: a control entered now was
  // not chosen by name.
  bool Tabbing() const { return tabbing_; }

  void Show();
  void Hide();
  // Asks OnCloseQuery, runs OnClose and acts on its action; a modal form ends its modal loop.
  void Close();
  bool CloseQuery();
  // Runs a modal loop until ModalResult is set; returns it.
  virtual TModalResult ShowModal();
  bool Modal() const { return modal_; }
  // Frees the form once the messages being handled are done.
  void Release();
  void SetFocus() override;
  void Activate();
  void Deactivate();

  // Sizing and moving as the user does it: the minimum and maximum tracking
  // sizes of WM_GETMINMAXINFO apply, then the form is moved or sized.
  void UserResize(int width, int height);
  void UserMove(int left, int top);

  void SetParent(TWinControl* parent) override;
  void DefaultHandler(TMessage& message) override;
  void Loaded() override;
  void AfterConstruction() override;
  void BeforeDestruction() override;
  virtual void CreateParams(TCreateParams& params);

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TNotifyEvent OnPaint;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;

 protected:
  void ShowingChanged() override;
  virtual void DoShow();
  virtual void DoHide();
  virtual void DoClose(TCloseAction& action);
  bool DialogKey(WORD key, TShiftState shift) override;

 private:
  friend class TApplication;
  void PlaceOnShow();
  // Runs the exit handler of the focused control and of each control around
  // it while `leaves` holds for it; false when a handler moved the focus
  // (the focus count is no longer `mine`).
  bool LeaveWhile(const std::function<bool(const TWinControl*)>& leaves, unsigned mine);
  TFormBorderStyle border_style_ = bsSizeable;
  TWinControl* active_control_ = nullptr;
  TWinControl* focused_ = nullptr;
  unsigned focus_count_ = 0;
  TWinControl* leaving_ = nullptr;  // the control whose exit is running
  HWND returning_ = nullptr;        // ReturnFocus: the control, and what runs once it is entered
  std::function<void()> returned_;
  bool tabbing_ = false;
  // Sets a form's Tabbing for its life (nothing for a null form).
  class TabbingScope {
   public:
    explicit TabbingScope(TCustomForm* form) : form_(form), outer_(form != nullptr && form->tabbing_) {
      if (form_ != nullptr) form_->tabbing_ = true;
    }
    ~TabbingScope() {
      if (form_ != nullptr) form_->tabbing_ = outer_;
    }
    TabbingScope(const TabbingScope&) = delete;
    TabbingScope& operator=(const TabbingScope&) = delete;

   private:
    TCustomForm* form_;
    bool outer_;
  };
  bool active_ = false;
  bool modal_ = false;
  bool placed_ = false;
};

class TForm : public TCustomForm {
 public:
  explicit TForm(TComponent* owner) : TCustomForm(owner) {}
};

using TMessageEvent = TEvent<void(MSG& Msg, bool& Handled)>;
using TExceptionEvent = TEvent<void(TObject* Sender, Exception& E)>;

// A help request, as the help stand-in records it.
struct THelpCall {
  std::string File;
  UINT Command = 0;
  long long Data = 0;
  std::string Topic;  // HelpJump's topic
};

class TApplication : public TComponent {
 public:
  explicit TApplication(TComponent* owner);
  ~TApplication() override;

  std::string Title;
  std::string HelpFile;
  std::string ExeName;  // program folder + "/morvane2001"
  bool ShowHint = true;
  bool ShowMainForm = true;
  bool UpdateFormatSettings = true;
  TCustomForm* MainForm() const { return main_form_; }
  bool Terminated() const { return terminated_; }
  HWND Handle() const { return handle_; }

  // Creates a form owned by the application; the first one becomes the main form.
  template <class T>
  void CreateForm(T*& reference) {
    reference = nullptr;
    T* form = Create<T>(this, [&reference](T* f) { reference = f; });
    if (main_form_ == nullptr) main_form_ = form;
  }
  void SetMainForm(TCustomForm* form) { main_form_ = form; }

  // Shows the main form and handles messages until Terminate. Without a
  // display an idle loop with enabled timers moves the virtual clock to the
  // next timer; idle with nothing to wait for raises EInvalidOperation.
  void Run();
  // Handles every message waiting (and timers that are due), then lets a
  // display show what changed (see SetDisplayHook).
  void ProcessMessages();
  // A display's turn within ProcessMessages, so that a handler that runs a
  // long loop and lets messages run (a search, a series of attempts) is seen
  // to progress. Not run again from within itself; empty = none.
  void SetDisplayHook(std::function<void()> hook) { display_hook_ = std::move(hook); }
  // Handles one message, or idles when there is none.
  void HandleMessage();
  // One message: true when there was one.
  bool ProcessMessage();
  void Terminate();
  // Moves the virtual clock forward, firing every timer tick on its way in time order.
  void AdvanceTime(unsigned milliseconds);

  TMessageEvent OnMessage;
  TExceptionEvent OnException;
  TNotifyEvent OnIdle;

  int MessageBox(const std::string& text, const std::string& caption, UINT flags);
  void HandleException(TObject* sender, Exception& e);
  void ShowException(Exception& e);
  // In a catch (...) block: the exception caught, whatever its kind, goes
  // to HandleException as the message loop hands on a handler's (one that is
  // no Exception as an Exception with its text). A dialog script's complaint
  // (EDialogScriptError) goes on up while the script answers the dialogs: it
  // fails the test; elsewhere it is shown as any other error.
  void HandleCaughtException(TObject* sender);

  // Window state of the application.
  void Minimize() { minimized_ = true; }
  void Restore() {
    minimized_ = false;
    ++restores_;
  }
  bool Minimized() const { return minimized_; }
  int RestoreCount() const { return restores_; }
  void BringToFront() { ++front_requests_; }
  int BringToFrontCount() const { return front_requests_; }
  void NormalizeTopMosts() { ++topmost_level_; }
  void RestoreTopMosts() {
    if (topmost_level_ > 0) --topmost_level_;
  }
  int TopMostsNormalized() const { return topmost_level_; }
  void CancelHint() { ++hint_cancels_; }
  int HintCancels() const { return hint_cancels_; }

  // Help through WinHelp on HelpFile (the active form's HelpFile when it has one).
  bool HelpContext(long long context);
  bool HelpCommand(UINT command, long long data);
  bool HelpJump(const std::string& topic);

  // Puts the application back to its start state (tests).
  void Reset();

 private:
  friend class TCustomForm;
  void Idle();
  void DispatchOne(MSG& msg);
  bool IsKeyMessage(MSG& msg);
  TCustomForm* main_form_ = nullptr;
  bool terminated_ = false;
  std::function<void()> display_hook_;
  bool in_display_hook_ = false;
  bool minimized_ = false;
  int restores_ = 0;
  int front_requests_ = 0;
  int topmost_level_ = 0;
  int hint_cancels_ = 0;
  HWND handle_ = nullptr;
};

class TScreen : public TComponent {
 public:
  explicit TScreen(TComponent* owner) : TComponent(owner) {}
  TCursor Cursor = crDefault;
  int PixelsPerInch = 96;
  int Width = 1024;
  int Height = 768;
  TCustomForm* ActiveForm() const;
  TWinControl* ActiveControl() const;
  int FormCount() const { return static_cast<int>(forms_.size()); }
  TCustomForm* Forms(int index) const { return forms_.at(static_cast<std::size_t>(index)); }
  // The form in which the user was typing last: of the forms that show and
  // are not modal (nor `except`), the one in which a control took the focus
  // last (a form given the focus back to the control it had does not count);
  // null when there is none. A window that is merely clicked (a tool bar
  // that takes no keys) does not take the keyboard from it.
  TCustomForm* LastTypedForm(const TCustomForm* except = nullptr) const;

 private:
  friend class TCustomForm;
  std::vector<TCustomForm*> forms_;   // every form that exists
  std::vector<TCustomForm*> active_;  // shown forms, the active one last
  std::vector<TCustomForm*> typed_;   // forms in which a control took the focus, the latest last (each once)
};

extern TApplication* Application;
extern TScreen* Screen;

// The hourglass on the screen for the life of a scope: the cursor it replaced
// comes back however the scope ends, an exception included.
class THourGlass {
 public:
  THourGlass() : saved_(Screen->Cursor) { Screen->Cursor = crHourGlass; }
  ~THourGlass() { Screen->Cursor = saved_; }
  THourGlass(const THourGlass&) = delete;
  THourGlass& operator=(const THourGlass&) = delete;

 private:
  TCursor saved_;
};

// WinHelp commands.
constexpr UINT HELP_CONTEXT = 0x0001;
constexpr UINT HELP_QUIT = 0x0002;
constexpr UINT HELP_CONTENTS = 0x0003;
constexpr UINT HELP_FINDER = 0x000B;
constexpr UINT HELP_KEY = 0x0101;
constexpr UINT HELP_COMMAND = 0x0102;
// The help stand-in: every request, in order.
std::vector<THelpCall>& HelpCalls();
// What the program shows of a help request: called with each request once it
// is recorded. Null (the default): requests are only recorded.
using THelpViewer = std::function<void(const THelpCall&)>;
void SetHelpViewer(THelpViewer viewer);
BOOL WinHelp(HWND window, const char* helpFile, UINT command, long long data);
