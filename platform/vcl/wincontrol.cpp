// TWinControl: the windowed control, with its handle in the message queue,
// its children and their alignment, the tab order and the focus, and the
// keys it hands on (dialog keys, mnemonics) before its own handling.
#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "platform/vcl/controls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/internal.h"
#include "platform/win32/win32.h"

using vcl_internal::Popups;

namespace {

// Built on first use, so a control constructed during static initialisation elsewhere still finds
// a ready map.
std::map<HWND, TWinControl*>& HandleMap() {
  static std::map<HWND, TWinControl*> map;
  return map;
}

}  // namespace

// Gives null for a handle that no live TWinControl holds; the destructor takes its entry out
// before the window is destroyed.
TWinControl* FindControl(HWND handle) {
  const auto it = HandleMap().find(handle);
  return it == HandleMap().end() ? nullptr : it->second;
}

// -------------------------------------------------------------- TWinControl

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {
  // The window procedure captures this, so the window must not outlive the control; the destructor
  // destroys it. Result starts at 0, which is what the sender gets when no handler sets it.
  handle_ = CreateMessageWindow([this](HWND, UINT msg, WPARAM w, LPARAM l) -> LRESULT {
    TMessage m{msg, w, l, 0};
    WndProc(m);
    return m.Result;
  });
  HandleMap()[handle_] = this;
}

TWinControl::~TWinControl() {
  // The form must not keep pointing at this control (or one inside it).
  if (Parent() != nullptr) {
    // Done while the children still exist and the parent link still leads to the form.
    if (TCustomForm* form = GetParentForm()) form->DefocusControl(this, true);
  }
  // Child controls go with their parent, whoever owns them.
  while (!controls_.empty()) {
    TControl* c = controls_.back();
    c->Free();  // its destructor removes it from this list
    // Ensures progress: should the freed child still be last in the list, its pointer is dropped
    // here, or the loop would free it again. The pointer is compared, not followed.
    if (!controls_.empty() && controls_.back() == c) controls_.pop_back();
  }
  HandleMap().erase(handle_);
  DestroyWindow(handle_);
  if (popup_) std::erase(Popups(), this);
}

// A pop-up has no parent, so turning the state on first detaches the control. The early return for
// an unchanged state keeps the control from entering Popups() twice.
void TWinControl::SetPopup(bool popup) {
  if (popup == popup_) return;
  if (popup) SetParent(nullptr);
  popup_ = popup;
  if (popup)
    Popups().push_back(this);
  else
    std::erase(Popups(), this);
  UpdateShowing();
}

TControl* TWinControl::Controls(int index) const {
  if (index < 0 || index >= ControlCount()) throw EListError("List index out of bounds (" + IntToStr(index) + ")");
  return controls_[static_cast<std::size_t>(index)];
}

// Two lists are kept in step: controls_ holds the children in stacking order, the last one on top
// for ControlAtPos, while tab_list_ holds the windowed ones in tab order. SetTabOrder changes the
// second without touching the first.
void TWinControl::InsertControl(TControl* control) {
  controls_.push_back(control);
  if (auto* win = dynamic_cast<TWinControl*>(control)) tab_list_.push_back(win);
}

void TWinControl::RemoveControl(TControl* control) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
  // Compares pointers without a dynamic_cast, which matters because a child may be removed from
  // inside its own destructor, when its type can no longer be asked for.
  tab_list_.erase(std::remove(tab_list_.begin(), tab_list_.end(), control), tab_list_.end());
}

// The position is looked up, not stored, so it shifts when a sibling is moved or removed. Gives -1
// without a parent.
int TWinControl::TabOrder() const {
  if (Parent() == nullptr) return -1;
  const auto& list = Parent()->tab_list_;
  const auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// Takes the control out before clamping, so the order is its final position among its siblings.
// With A, B, C, giving A order 2 leaves B, C and inserts at the end: B, C, A. An order of 9 is cut
// to 2 with the same result, and a negative one becomes 0.
void TWinControl::SetTabOrder(int order) {
  if (Parent() == nullptr) return;
  auto& list = Parent()->tab_list_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  if (order < 0) order = 0;
  if (order > static_cast<int>(list.size())) order = static_cast<int>(list.size());
  list.insert(list.begin() + order, this);
}

// Being the form's focused control is not enough: in an inactive form this is false, though the
// form still remembers the control.
bool TWinControl::Focused() const {
  TCustomForm* form = GetParentForm();
  return form != nullptr && form->Active() && form->FocusedControl() == this;
}

// One hidden or disabled ancestor is enough to refuse the focus. The form is tested first because
// the walk up the parents stops before reaching it.
bool TWinControl::CanFocus() const {
  TCustomForm* form = GetParentForm();
  if (form == nullptr || !form->Visible() || !form->Enabled()) return false;
  for (const TControl* c = this; c != form; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return true;
}

void TWinControl::SetFocus() {
  TCustomForm* form = GetParentForm();
  if (form == nullptr) throw EInvalidOperation("Control '" + Name() + "' has no parent window");
  form->FocusControl(this);
}

// Flattens the tree below this control depth first, a parent before its children and siblings in
// tab order, then walks that list as a ring from current. Hidden and disabled controls are in the
// list too and are passed over during the walk, so current is found even when it cannot take the
// focus itself.
TWinControl* TWinControl::FindNextControl(TWinControl* current, bool forward, bool checkTabStop) const {
  std::vector<TWinControl*> order;
  std::function<void(const TWinControl*)> collect = [&](const TWinControl* w) {
    for (TWinControl* c : w->tab_list_) {
      order.push_back(c);
      collect(c);
    }
  };
  collect(this);
  if (order.empty()) return nullptr;
  const int n = static_cast<int>(order.size());
  int start = -1;
  for (int i = 0; i < n; ++i)
    if (order[static_cast<std::size_t>(i)] == current) start = i;
  // With current null or not below this control, the walk starts one step outside the ring's end.
  // For n = 4 going forward, start is 3 and the first candidate (3 + 1) % 4 = 0; going backward,
  // start is 0 and the first candidate (0 - 1 + 4) % 4 = 3.
  if (start < 0) start = forward ? n - 1 : 0;
  int i = start;
  for (int step = 0; step < n; ++step) {
    i = forward ? (i + 1) % n : (i - 1 + n) % n;
    TWinControl* c = order[static_cast<std::size_t>(i)];
    // Back at the starting control: nothing else qualifies, so the result is null and SelectNext
    // leaves the focus where it is.
    if (c == current) break;
    if ((!checkTabStop || c->TakesTab()) && c->CanFocus() && !Is<TCustomForm>(c)) return c;
  }
  return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool forward, bool checkTabStop) {
  TWinControl* next = FindNextControl(current, forward, checkTabStop);
  if (next != nullptr) next->SetFocus();
}

// Calls nest with DisableAlign. The layout runs when the count falls back to 0, and then just if
// Realign was asked for meanwhile; a surplus call at 0 does nothing.
void TWinControl::EnableAlign() {
  if (align_disabled_ > 0 && --align_disabled_ == 0 && align_pending_) Realign();
}

// While alignment is disabled or the component is loading, the request is merely noted in
// align_pending_, so many changes cost one layout later.
void TWinControl::Realign() {
  if (align_disabled_ > 0 || ComponentState().Contains(csLoading)) {
    align_pending_ = true;
    return;
  }
  align_pending_ = false;
  AlignControls();
}

void TWinControl::AlignControls() {
  ++align_disabled_;  // placing the children must not re-enter
  RECT r = ClientRect();
  if (const auto* scrolling = dynamic_cast<const TScrollingWinControl*>(this)) {
    // A scrolling control aligns over all it holds, where scrolling has moved it.
    const int h = scrolling->HorzScrollBar()->Position();
    const int v = scrolling->VertScrollBar()->Position();
    // With a client width of 200, a range of 500 and a position of 50, the rectangle runs from -50
    // to max(200, 500) - 50 = 450: the full 500 wide, shifted left by the scrolled distance.
    r = RECT{-h, -v, std::max(static_cast<int>(r.right), scrolling->HorzScrollBar()->Range()) - h,
             std::max(static_cast<int>(r.bottom), scrolling->VertScrollBar()->Range()) - v};
  }
  // Places the visible children of one alignment and cuts the space they take from r, which the
  // later calls share. The children are gathered in a list of their own first, so sorting leaves
  // the stacking order in controls_ alone.
  auto place = [&](TAlign a) {
    std::vector<TControl*> list;
    for (TControl* c : controls_)
      if (c->align_ == a && c->visible_) list.push_back(c);
    // Sorted by the edge they dock to, outermost first, so children keep their relative places
    // from one layout to the next. The sort is stable: equal edges stay in controls_ order.
    std::stable_sort(list.begin(), list.end(), [a](TControl* x, TControl* y) {
      switch (a) {
        case alTop:
          return x->top_ < y->top_;
        case alBottom:
          return x->top_ + x->height_ > y->top_ + y->height_;
        case alLeft:
          return x->left_ < y->left_;
        case alRight:
          return x->left_ + x->width_ > y->left_ + y->width_;
        default:
          return false;
      }
    });
    for (TControl* c : list) {
      switch (a) {
        case alTop:
          c->SetBounds(r.left, r.top, r.right - r.left, c->height_);
          // The height is read after SetBounds, so r shrinks by what the child has now.
          r.top += c->height_;
          break;
        case alBottom:
          c->SetBounds(r.left, r.bottom - c->height_, r.right - r.left, c->height_);
          r.bottom -= c->height_;
          break;
        case alLeft:
          c->SetBounds(r.left, r.top, c->width_, r.bottom - r.top);
          r.left += c->width_;
          break;
        case alRight:
          c->SetBounds(r.right - c->width_, r.top, c->width_, r.bottom - r.top);
          r.right -= c->width_;
          break;
        case alClient:
          // r is not reduced here, so several alClient children share the same rectangle. The
          // clamp covers edges that took more than there was: in a height of 100, a top child of
          // 80 and a bottom child of 40 leave 60 - 80 = -20, which becomes 0.
          c->SetBounds(r.left, r.top, std::max(0, static_cast<int>(r.right - r.left)),
                       std::max(0, static_cast<int>(r.bottom - r.top)));
          break;
        default:
          break;
      }
    }
  };
  // The order decides who gets the corners. In 300 by 200, a top child 30 high and a bottom child
  // 20 high span the full 300; a left child 50 wide then gets the 150 between them, and the client
  // child 250 by 150.
  place(alTop);
  place(alBottom);
  place(alLeft);
  place(alRight);
  place(alClient);
  --align_disabled_;
}

void TWinControl::Resize() { TControl::Resize(); }

void TWinControl::Loaded() {
  TControl::Loaded();
  // Comes after the inherited Loaded, since Realign merely notes the request while csLoading is
  // set.
  Realign();
}

// Scales the children, then this control, with alignment held back so that no layout mixes old and
// new sizes. The loop runs over a copy of the child list, so changes to controls_ cannot upset it.
void TWinControl::ChangeScale(int m, int d) {
  if (m == d) return;
  DisableAlign();
  const std::vector<TControl*> children = controls_;
  for (TControl* c : children) c->ChangeScale(m, d);
  TControl::ChangeScale(m, d);
  EnableAlign();
}

void TWinControl::ScaleBy(int m, int d) {
  if (m == d) return;
  DisableAlign();
  const std::vector<TControl*> children = controls_;
  for (TControl* c : children) c->ChangeScale(m, d);
  // Differs from ChangeScale in this step: the children get the same ChangeScale, but the control
  // itself goes through TControl::ScaleBy.
  TControl::ScaleBy(m, d);
  EnableAlign();
}

void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
  if (OnExit) OnExit(this);
}

// With KeyPreview set, the form sees the key before the control. The key travels by reference, and
// a handler consumes it by setting it to 0, which gives true and stops the later steps; a changed
// key goes on in its new form. DoKeyPress and DoKeyUp follow the same rule.
bool TWinControl::DoKeyDown(WORD& key, TShiftState shift) {
  TCustomForm* form = GetParentForm();
  if (form != nullptr && form != this && form->KeyPreview) {
    static_cast<TWinControl*>(form)->KeyDown(key, shift);
    if (key == 0) return true;
  }
  KeyDown(key, shift);
  return key == 0;
}

bool TWinControl::DoKeyPress(char& key) {
  TCustomForm* form = GetParentForm();
  if (form != nullptr && form != this && form->KeyPreview) {
    static_cast<TWinControl*>(form)->KeyPress(key);
    if (key == 0) return true;
  }
  KeyPress(key);
  return key == 0;
}

bool TWinControl::DoKeyUp(WORD& key, TShiftState shift) {
  TCustomForm* form = GetParentForm();
  if (form != nullptr && form != this && form->KeyPreview) {
    static_cast<TWinControl*>(form)->KeyUp(key, shift);
    if (key == 0) return true;
  }
  KeyUp(key, shift);
  return key == 0;
}

void TWinControl::KeyDown(WORD& key, TShiftState shift) {
  if (OnKeyDown) OnKeyDown(this, key, shift);
}

void TWinControl::KeyUp(WORD& key, TShiftState shift) {
  if (OnKeyUp) OnKeyUp(this, key, shift);
}

void TWinControl::KeyPress(char& key) {
  if (OnKeyPress) OnKeyPress(this, key);
}

// Empty hooks for a control's built-in key handling. DefaultHandler calls them last, once the
// event handlers and the mnemonics have left the key alone.
void TWinControl::DefaultKeyDown(WORD, TShiftState) {}
void TWinControl::DefaultChar(char) {}

// Offers the key down the tree of visible windowed children until one takes it. HandleDialogKey
// starts this at the form.
bool TWinControl::DialogKey(WORD key, TShiftState shift) {
  const std::vector<TControl*> children = controls_;
  for (TControl* c : children) {
    auto* w = dynamic_cast<TWinControl*>(c);
    if (w != nullptr && w->Visible() && w->DialogKey(key, shift)) return true;
  }
  return false;
}

void TWinControl::DefaultHandler(TMessage& message) {
  switch (message.Msg) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      WORD key = static_cast<WORD>(message.WParam);
      const TShiftState shift = KeyDataToShiftState(message.LParam);
      if (DoKeyDown(key, shift)) return;
      // Alt and a letter or digit: a mnemonic of the form.
      const bool mnemonic = shift.Contains(ssAlt) && !shift.Contains(ssCtrl) &&
                            ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'));
      // Ctrl is excluded above because Ctrl+Alt is how AltGr arrives on many keyboards, and that
      // types characters.
      if (mnemonic) {
        TCustomForm* form = GetParentForm();
        if (form != nullptr && static_cast<TWinControl*>(form)->DialogChar(static_cast<char>(key))) return;
      }
      DefaultKeyDown(key, shift);
      return;
    }
    case WM_KEYUP:
    case WM_SYSKEYUP: {
      WORD key = static_cast<WORD>(message.WParam);
      // The result is ignored because no default step follows a key release.
      DoKeyUp(key, KeyDataToShiftState(message.LParam));
      return;
    }
    case WM_CHAR: {
      char key = static_cast<char>(message.WParam);
      // What follows gets the character as the handlers left it. The comparison with a space below
      // keeps spaces and control characters such as Enter or Tab from being tried as mnemonics.
      if (DoKeyPress(key)) return;
      // A control that takes no characters passes them to the form as mnemonics.
      if ((DialogCode() & DLGC_WANTCHARS) == 0 && static_cast<unsigned char>(key) > ' ') {
        TCustomForm* form = GetParentForm();
        if (form != nullptr && static_cast<TWinControl*>(form)->DialogChar(key)) return;
      }
      DefaultChar(key);
      return;
    }
    case WM_SIZE:
      // The children are aligned before Resize runs, so code reacting to the new size finds them
      // in place unless alignment is being held back.
      Realign();
      Resize();
      return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MOUSEMOVE:
      return;
    case WM_MOUSEWHEEL:
      // A control that does not scroll hands the wheel to its parent.
      if (Parent() != nullptr) message.Result = Parent()->Perform(message.Msg, message.WParam, message.LParam);
      return;
    default:
      TControl::DefaultHandler(message);
  }
}

void TWinControl::WndProc(TMessage& message) {
  const bool mouse = message.Msg == WM_LBUTTONDOWN || message.Msg == WM_LBUTTONUP || message.Msg == WM_RBUTTONDOWN ||
                     message.Msg == WM_RBUTTONUP || message.Msg == WM_LBUTTONDBLCLK || message.Msg == WM_MOUSEMOVE;
  if (mouse) {
    // The cast to short restores the sign: 0xFFFB is -5, a point left of the control, as can occur
    // while the mouse is captured.
    const int x = static_cast<short>(message.LParam & 0xFFFF);
    const int y = static_cast<short>((message.LParam >> 16) & 0xFFFF);
    if (TControl* child = ControlAtPos(x, y)) {
      // A control without a window gets the mouse through its parent.
      TMessage m = message;
      // Moves the point into the child's coordinates: (50, 30) over a child at (40, 20) becomes
      // (10, 10). A copy is sent, so the caller's message keeps its own position and receives just
      // the result.
      m.LParam = static_cast<LPARAM>((((y - child->Top()) & 0xFFFF) << 16) | ((x - child->Left()) & 0xFFFF));
      child->WndProc(m);
      message.Result = m.Result;
      return;
    }
  }
  TControl::WndProc(message);
}

// The first single '&' decides, letter case ignored, and "&&" stands for a plain ampersand. In
// "Fish && &Chips" the pair is skipped and 'c' matches. An '&' at the very end marks nothing.
bool IsAccel(char key, const std::string& caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    return std::toupper(static_cast<unsigned char>(caption[i + 1])) == std::toupper(static_cast<unsigned char>(key));
  }
  return false;
}

// The first child that accepts the character ends the search. A hidden or disabled child is not
// asked, which also shuts out whatever it contains.
bool TWinControl::DialogChar(char key) {
  const std::vector<TControl*> children = controls_;
  for (TControl* c : children)
    if (c->Visible() && c->Enabled() && c->DialogChar(key)) return true;
  return false;
}

// Searches from the back, so the topmost of overlapping children wins. Windowed children are
// skipped, having handles of their own for their messages. Right and bottom edges lie outside:
// Left 10 with Width 20 covers 10 to 29.
TControl* TWinControl::ControlAtPos(int x, int y) const {
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    TControl* c = *it;
    if (dynamic_cast<TWinControl*>(c) != nullptr || !c->Visible()) continue;
    if (x >= c->Left() && x < c->Left() + c->Width() && y >= c->Top() && y < c->Top() + c->Height()) return c;
  }
  return nullptr;
}

// True means the form used the key for navigation or a default action; false leaves it to the
// control's ordinary key handling.
bool TWinControl::HandleDialogKey(WORD key, TShiftState shift) {
  UINT mask = 0;
  switch (key) {
    case VK_TAB:
      // Ctrl+Tab moves the focus on from a control that keeps the Tab for
      // itself (a table moving between its cells), so that no control traps
      // the keyboard.
      mask = shift.Contains(ssCtrl) ? 0 : DLGC_WANTTAB;
      break;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
      mask = DLGC_WANTARROWS;
      break;
    case VK_RETURN:
    case VK_ESCAPE:
      mask = DLGC_WANTALLKEYS;
      break;
    default:
      return false;
  }
  // A control claims a key by returning the matching bit from DialogCode. A mask of 0, as for
  // Ctrl+Tab, cannot be claimed.
  if (mask != 0 && (DialogCode() & mask) != 0) return false;
  TCustomForm* form = GetParentForm();
  return form != nullptr && static_cast<TWinControl*>(form)->DialogKey(key, shift);
}
