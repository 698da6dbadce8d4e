// Menus: menu items, popup menus and main menus. A popup menu is shown
// through the dialog host: without a display the dialog script answers it
// (TDialogScript::AnswerText with the caption path or name of the item to
// choose, as written or as the menu shows it; AnswerCancel to close it
// without a choice), and the transcript records it as a "Popup" with the
// visible, enabled item captions as buttons, as the menu shows them, and a
// "-" where a visible separator lies between them. A display answers with the
// entry picked, by its place (ChooseEntry), and opens the menu at the point
// Popup was given.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/controls.h"

using TShortCut = WORD;

VCL_EXCEPTION(EMenuError, Exception)

class TMenu;

class TMenuItem : public TComponent {
 public:
  explicit TMenuItem(TComponent* owner);
  ~TMenuItem() override;
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption) { caption_ = caption; }
  bool Checked = false;
  bool Enabled = true;
  bool Visible = true;
  bool Default = false;
  bool RadioItem = false;
  int GroupIndex = 0;
  int HelpContext = 0;
  std::string Hint;
  TShortCut ShortCut = 0;
  TNotifyEvent OnClick;

  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int index) const;
  TMenuItem* Parent() const { return parent_; }
  void Add(TMenuItem* item);
  void Insert(int index, TMenuItem* item);
  void Delete(int index);  // removes (does not free) the item
  void Remove(TMenuItem* item);
  void Clear();  // frees the items
  int IndexOf(const TMenuItem* item) const;
  int MenuIndex() const { return parent_ == nullptr ? -1 : parent_->IndexOf(this); }
  // Runs OnClick (a radio item checks itself first).
  virtual void Click();
  // The item's command number, unique among the live items: a popup menu
  // delivers the item chosen as a WM_COMMAND carrying it.
  WORD Command() const { return command_; }
  bool IsLine() const { return caption_ == "-"; }
  // Read inside a menu or an item: becomes its last item.
  void SetParentComponent(TComponent* parent) override;

 private:
  std::string caption_;
  WORD command_ = 0;
  TMenuItem* parent_ = nullptr;
  std::vector<TMenuItem*> items_;
};

class TMenu : public TComponent {
 public:
  explicit TMenu(TComponent* owner);
  ~TMenu() override;
  TMenuItem* Items() const { return items_; }
  // The item of a caption path ("File|Open"; accelerators and letter case ignored), or by name; null when none.
  TMenuItem* FindItem(const std::string& captionOrName) const;

 private:
  TMenuItem* items_;
};

class TMainMenu : public TMenu {
 public:
  explicit TMainMenu(TComponent* owner) : TMenu(owner) {}
};

enum TPopupAlignment { paLeft, paRight, paCenter };

class TPopupMenu : public TMenu {
 public:
  explicit TPopupMenu(TComponent* owner);
  ~TPopupMenu() override;
  bool AutoPopup = true;
  TPopupAlignment Alignment = paLeft;
  // The control whose right click (or code) showed the menu.
  TComponent* PopupComponent = nullptr;
  TNotifyEvent OnPopup;
  // Shows the menu at screen point (x, y): OnPopup runs, then the user (or
  // the script) chooses. The chosen item is clicked from the message queue
  // once Popup has returned (so that its handler may free the menu, the
  // control that showed it or their form); an item freed meanwhile is not
  // clicked.
  virtual void Popup(int x, int y);
  // The point of the last Popup.
  POINT PopupPoint() const { return point_; }

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  POINT point_{0, 0};
};

// The popup menu of a control (shown by a right click when AutoPopup is set);
// null when none.
TPopupMenu* GetPopupMenu(const TControl* control);
void SetPopupMenu(TControl* control, TPopupMenu* menu);
