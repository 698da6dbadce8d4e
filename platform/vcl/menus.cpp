/*
 * Keeps trees of menu items and carries a choice from a popup menu to the item's click handler.
 * Each live item holds a command number in a shared map; a popup records its visible entries, asks
 * the dialog host which one was taken and posts that number to a hidden message window, which
 * looks the item up again and clicks it. A second map ties controls to their popup menus, and a
 * right-click handler reads it at the moment of the click. Both maps hold plain pointers, so
 * destructors and free notifications must keep them up to date.
 */
#include "platform/vcl/menus.h"

#include <algorithm>
#include <map>

#include "platform/vcl/dialogs.h"
#include "platform/vcl/stdctrls.h"
#include "platform/win32/win32.h"

// ------------------------------------------------------------------ TMenuItem

namespace {

// The live items by command number.
std::map<WORD, TMenuItem*>& CommandMap() {
  static std::map<WORD, TMenuItem*> map;
  return map;
}

WORD NewCommand() {
  static WORD last = 0;
  // Skips 0 and numbers still in use (the counter wraps after 65535 items).
  do {
    ++last;
  } while (last == 0 || CommandMap().contains(last));
  return last;
}

// The window that receives the choices of popup menus.
HWND PopupListWindow() {
  // Made on first use, and made again if the window has been destroyed since.
  static HWND window = nullptr;
  if (window == nullptr || !IsWindow(window))
    window = CreateMessageWindow([](HWND, UINT message, WPARAM wParam, LPARAM) -> LRESULT {
      if (message != WM_COMMAND) return 0;
      // The message carries a number rather than a pointer, so an item freed while the message was
      // waiting is not found and nothing is clicked.
      const auto it = CommandMap().find(static_cast<WORD>(wParam));
      if (it != CommandMap().end()) it->second->Click();
      return 0;
    });
  return window;
}

}  // namespace

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner), command_(NewCommand()) { CommandMap()[command_] = this; }

// Unregisters the number first, so that a posted choice can no longer reach this item. The
// children's parent pointers are cleared before any child is freed; otherwise a child's destructor
// would call Remove on this half-destroyed item. Children with an owner live on without a parent.
TMenuItem::~TMenuItem() {
  CommandMap().erase(command_);
  if (parent_ != nullptr) parent_->Remove(this);
  for (TMenuItem* item : items_) item->parent_ = nullptr;
  // Items that nobody owns go with their parent item.
  const std::vector<TMenuItem*> children = items_;
  items_.clear();
  for (TMenuItem* item : children)
    if (item->Owner() == nullptr) item->Free();
}

TMenuItem* TMenuItem::Items(int index) const {
  if (index < 0 || index >= Count()) throw EListError("List index out of bounds (" + IntToStr(index) + ")");
  return items_[static_cast<std::size_t>(index)];
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

void TMenuItem::Insert(int index, TMenuItem* item) {
  if (item == nullptr) return;
  // An item has one parent at a time; it must be removed from the old one before it can be added
  // elsewhere.
  if (item->parent_ != nullptr) throw EMenuError("Menu inserted twice");
  // An index equal to Count() is valid and appends.
  if (index < 0 || index > Count()) throw EListError("List index out of bounds (" + IntToStr(index) + ")");
  items_.insert(items_.begin() + index, item);
  item->parent_ = this;
}

void TMenuItem::Delete(int index) {
  TMenuItem* item = Items(index);
  items_.erase(items_.begin() + index);
  item->parent_ = nullptr;
}

void TMenuItem::Remove(TMenuItem* item) {
  const int i = IndexOf(item);
  if (i >= 0) Delete(i);
}

// Frees the children whether or not they have an owner, unlike the destructor. Each is unlinked
// before Free, so its destructor does not come back to change this list.
void TMenuItem::Clear() {
  while (!items_.empty()) {
    TMenuItem* item = items_.back();
    items_.pop_back();
    item->parent_ = nullptr;
    item->Free();
  }
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
  const auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

// Leaves the old parent first, since Insert refuses an item that still has one. A parent that is
// neither a menu nor an item leaves this item unattached.
void TMenuItem::SetParentComponent(TComponent* parent) {
  if (parent_ != nullptr) parent_->Remove(this);
  if (auto* menu = dynamic_cast<TMenu*>(parent)) {
    menu->Items()->Add(this);
  } else if (auto* item = dynamic_cast<TMenuItem*>(parent)) {
    item->Add(this);
  }
}

// A disabled item ignores the click. For a radio item, siblings with the same GroupIndex are
// unchecked before the handler runs, so the handler already sees the new state.
void TMenuItem::Click() {
  if (!Enabled) return;
  if (RadioItem && parent_ != nullptr) {
    for (TMenuItem* other : parent_->items_)
      if (other != this && other->RadioItem && other->GroupIndex == GroupIndex) other->Checked = false;
    Checked = true;
  }
  if (OnClick) OnClick(this);
}

// ---------------------------------------------------------------------- TMenu

TMenu::TMenu(TComponent* owner) : TComponent(owner), items_(new TMenuItem(nullptr)) {}

TMenu::~TMenu() {
  // Items owned by the form are freed by it; the root only lets go of them.
  TMenuItem* root = items_;
  items_ = nullptr;
  root->Free();
}

namespace {

bool ItemMatches(const TMenuItem* item, const std::string& text) {
  // Separators share one caption: only a name finds one.
  if (SameText(item->Name(), text)) return true;
  if (item->IsLine()) return false;
  // The caption as written ("&Open", "Pensions && allowances") or as the
  // menu shows it ("Open", "Pensions & allowances").
  const std::string shown = StripAccelChars(item->Caption());
  return SameText(shown, text) || SameText(shown, StripAccelChars(text));
}

// Resolves one path step per call: "File|Open" matches "File" among the children, then looks for
// "Open" below it, and goes on to the next match if that branch fails. Without a bar, the direct
// children are tried by name or caption first, and deeper levels by name alone. So "Open" does not
// find an entry under File by its caption, but does find one whose name is Open.
TMenuItem* FindPath(TMenuItem* root, const std::string& path) {
  const std::size_t bar = path.find('|');
  const std::string head = path.substr(0, bar);
  for (int i = 0; i < root->Count(); ++i) {
    TMenuItem* item = root->Items(i);
    if (!ItemMatches(item, head)) continue;
    if (bar == std::string::npos) return item;
    if (TMenuItem* found = FindPath(item, path.substr(bar + 1))) return found;
  }
  if (bar == std::string::npos) {
    // A name anywhere below.
    for (int i = 0; i < root->Count(); ++i) {
      if (SameText(root->Items(i)->Name(), path)) return root->Items(i);
      // The recursive call may return a caption match from the level below; the second name test
      // rejects it.
      if (TMenuItem* found = FindPath(root->Items(i), path); found != nullptr && SameText(found->Name(), path))
        return found;
    }
  }
  return nullptr;
}

std::map<const TControl*, TPopupMenu*>& PopupMap() {
  static std::map<const TControl*, TPopupMenu*> map;
  return map;
}

}  // namespace

TMenuItem* TMenu::FindItem(const std::string& captionOrName) const {
  return items_ == nullptr ? nullptr : FindPath(items_, captionOrName);
}

// ----------------------------------------------------------------- TPopupMenu

TPopupMenu::TPopupMenu(TComponent* owner) : TMenu(owner) {}

// One menu may serve several controls, so the whole map is searched for entries that point here.
TPopupMenu::~TPopupMenu() {
  auto& map = PopupMap();
  for (auto it = map.begin(); it != map.end();) {
    if (it->second == this)
      it = map.erase(it);
    else
      ++it;
  }
}

// Forgets a component that is being removed, both as the last popup source and as a key of the
// map, so that neither is left pointing at freed memory.
void TPopupMenu::Notification(TComponent* component, TOperation operation) {
  TMenu::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == PopupComponent) PopupComponent = nullptr;
  auto& map = PopupMap();
  for (auto it = map.begin(); it != map.end();) {
    if (it->second == this && static_cast<const TComponent*>(it->first) == component)
      it = map.erase(it);
    else
      ++it;
  }
}

void TPopupMenu::Popup(int x, int y) {
  point_ = POINT{x, y};
  // The handler runs before the entries are collected, so it can still add, hide or disable items
  // for this showing.
  if (OnPopup) OnPopup(this);
  TDialogRecord record;
  record.Kind = "Popup";
  record.Caption = Name();
  record.Placed = true;
  record.At = point_;
  // The command of each entry shown (0 for a separator): an item freed while
  // the menu shows (by a handler that ran meanwhile) is then no longer found.
  std::vector<WORD> commands;
  for (int i = 0; i < Items()->Count(); ++i) {
    const TMenuItem* item = Items()->Items(i);
    // A separator keeps its place among the items, as a "-".
    if (item->Visible && item->IsLine()) {
      record.Buttons.push_back("-");
      commands.push_back(0);
    } else if (item->Visible && item->Enabled) {
      record.Buttons.push_back(StripAccelChars(item->Caption()));
      commands.push_back(item->Command());
    }
  }
  const int result = AskDialogHost(record);
  if (result != IDOK) return;
  // An entry picked on the display is known by its place; the script names
  // an item by its caption or its name.
  if (record.Chosen >= 0) {
    // `commands` runs parallel to the buttons. With Cut, a separator and Paste it holds Cut's
    // number, 0 and Paste's number: place 2 posts Paste, while place 1 is refused as a separator.
    const auto place = static_cast<std::size_t>(record.Chosen);
    if (place >= commands.size() || commands[place] == 0)
      throw EDialogScriptError("Popup menu " + Name() + " has no item at entry " + IntToStr(record.Chosen));
    PostMessage(PopupListWindow(), WM_COMMAND, commands[place], 0);
    return;
  }
  TMenuItem* chosen = FindItem(record.Answer);
  if (chosen != nullptr && chosen->IsLine())
    throw EDialogScriptError("Popup menu " + Name() + ": a separator cannot be chosen");
  // FindItem also returns hidden or disabled items and those that open a submenu; none of these
  // can be chosen.
  if (chosen == nullptr || !chosen->Visible || !chosen->Enabled || chosen->Count() > 0)
    throw EDialogScriptError("Popup menu " + Name() + " has no item \"" + record.Answer + "\" to choose");
  PostMessage(PopupListWindow(), WM_COMMAND, chosen->Command(), 0);
}

TPopupMenu* GetPopupMenu(const TControl* control) {
  const auto it = PopupMap().find(control);
  return it == PopupMap().end() ? nullptr : it->second;
}

void SetPopupMenu(TControl* control, TPopupMenu* menu) {
  if (menu == nullptr) {
    PopupMap().erase(control);
    control->SetMessageHandler(WM_RBUTTONUP, nullptr);
    return;
  }
  PopupMap()[control] = menu;
  // Lets the menu hear of the control's removal, which is when Notification drops the map entry.
  control->FreeNotification(menu);
  // A right click shows the menu at the point clicked.
  control->SetMessageHandler(WM_RBUTTONUP, [control](TMessage& m) {
    // The default handling comes first. The menu is then looked up in the map rather than
    // captured, so a menu replaced or freed since the handler was set is not used by mistake.
    control->DefaultHandler(m);
    TPopupMenu* popup = GetPopupMenu(control);
    if (popup == nullptr || !popup->AutoPopup || !control->Enabled()) return;
    // The casts to short restore the sign of each half: 0xFFFF becomes -1.
    int x = static_cast<short>(m.LParam & 0xFFFF);
    int y = static_cast<short>((m.LParam >> 16) & 0xFFFF);
    // Adds the offsets of the control and its ancestors, the outermost included, to get a screen
    // point. A click at (3, 4) in a control at (10, 20) on a form at (100, 50) opens the menu at
    // (113, 74).
    for (const TControl* c = control; c != nullptr; c = c->Parent()) {
      x += c->Left();
      y += c->Top();
    }
    popup->PopupComponent = const_cast<TControl*>(control);
    popup->Popup(x, y);
  });
}
