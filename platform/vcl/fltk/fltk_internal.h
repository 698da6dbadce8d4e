// Shared by the parts of the display mirror.
#pragma once

#include <FL/Fl_Menu_Item.H>

#include <cstddef>
#include <string>
#include <vector>

#include "platform/vcl/dialogs.h"
#include "platform/vcl/fltk/fltk_idle.h"

class Fl_Window;
class TBitmap;
class TControl;

namespace vclfltk_internal {

// UTF-8 from the display to Windows-1252 for the model (characters that
// Windows-1252 lacks become '?').
std::string Utf8ToAnsi(const std::string& utf8);
// FLTK label text: '@' and '&' taken literally.
std::string LabelText(const std::string& ansi);
// Seconds to wait for display events: at most `maxWait`, less when a timer of
// the model falls due sooner.
double WaitTime(double maxWait);
// The model may have changed: the windows draw it again at the next Sync.
void MarkDirty();
// Brings the windows in line with the model (shown, hidden, moved) while
// those already shown keep their pictures: what a window shows under a
// dialog box is what the user last saw, not a handler's half-done state.
void SyncKeepingPictures();
// A window may have been raised over the forms that stay on top: the next
// Sync puts them above again.
void MarkRestack();
// A modal window closed: at the next Sync the window of the active form gets
// the keyboard back (whatever window the window system chose instead).
void ReturnFocus();
// A dialog box shown next belongs to the window that gets the keyboard back
// when it closes.
void OwnNextBox();
// A dialog box is about to hide: the keyboard goes first to the window that
// gets it back.
void HandFocusBack(Fl_Window* box);
// Where a control lies in the client area of its top-level form.
POINT OriginInForm(const TControl* control);
// A bitmap's pixels, as they are (none for a null bitmap).
TPixels PixelsOf(TBitmap* bitmap);
// The items of a popup menu's record for FLTK: a "-" of the record is no item
// but a divider below the item before it. `Buttons` maps each item to its
// place in the record's buttons; `Items` ends with the empty item.
struct TPopupItems {
  std::vector<std::string> Labels;
  std::vector<std::size_t> Buttons;
  std::vector<Fl_Menu_Item> Items;
};
void BuildPopupItems(const TDialogRecord& record, TPopupItems& out);
// The bold face of the title bars the mirror draws where no window manager
// draws them (the pages' Liberation Sans).
int BoxTitleFont();
// The dialog host that shows real dialogs.
TDialogHost* RealDialogHost();

}  // namespace vclfltk_internal
