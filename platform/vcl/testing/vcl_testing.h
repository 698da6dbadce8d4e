// A driver for tests of forms: find controls, click, type, press keys, pick
// popup items, answer dialogs, read the transcript, and draw a form to a
// picture.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/vcl.h"

namespace vcltest {

// A component by name below `root` (every form of the screen when null); a
// dotted path ("MainForm.Edit1") starts at a form. Null when none.
TComponent* FindByName(const std::string& name, TComponent* root = nullptr);
// The first component (in creation order) with this Tag below `root`.
TComponent* FindByTag(int tag, TComponent* root = nullptr);
// As above, of class T; EInvalidOperation when there is none of that class.
template <class T>
T* Find(const std::string& name, TComponent* root = nullptr) {
  auto* t = dynamic_cast<T*>(FindByName(name, root));
  if (t == nullptr) throw EInvalidOperation("No control '" + name + "' of the class asked for");
  return t;
}

// Left click in the middle of the control, or at a point of it.
void Click(TControl* control);
void ClickAt(TControl* control, int x, int y);
void RightClickAt(TControl* control, int x, int y);
void DoubleClick(TControl* control);
// The mouse moves over a point of the control.
void MoveMouse(TControl* control, int x, int y);
// A click in the middle of what shows of a grid cell; a cell out of view is
// first brought into it by clicks on the arrows of the grid's scroll bars.
void ClickCell(TCustomGrid* grid, int col, int row);
// A control's rectangle in the client coordinates of one of its parents
// (of its form when `ancestor` is none of them).
RECT RectIn(const TControl* control, const TControl* ancestor);
// Keys to the focused control.
void Type(const std::string& text);
void Press(WORD key, TShiftState shift = TShiftState());
TWinControl* Focused();

// The next popup menu chooses this item (caption path or name); or nothing.
// A separator ("-") is no item to choose: asking for one fails at once.
void ChoosePopupItem(const std::string& captionOrName);
void ChooseNoPopupItem();
// The next dialog is answered with this button (IDOK, mrYes ...), or a text.
void AnswerNextDialog(int result);
void AnswerNextInput(const std::string& text);
// One line per dialog shown: "Kind|Caption|Text|Answer".
std::vector<std::string> Transcript();

// Every kind of box the class library shows: each set of buttons that
// MessageDlg, ShowMessage, MessageBox (every MB_ button set, with the second
// button as the default too), the error box, the input box and the printer
// choice offer. `Show` asks for the box as a program does and gives the
// name of the button that answered it ("OK", "No" ...).
struct TBoxKind {
  std::string Name;
  std::function<std::string()> Show;
};
const std::vector<TBoxKind>& BoxKinds();
// What a box shows, without showing it: the record the dialog host gets
// from `show` (answered with its default button).
TDialogRecord BoxRecord(const std::function<void()>& show);
// A box's kind by what its keys work on: its buttons, its default one, and
// whether it takes text or a choice ("Yes No Cancel/Yes", "OK Cancel/OK input").
std::string BoxKindKey(const TDialogRecord& record);

// The control drawn with its children, as it shows (a form: its client area).
std::unique_ptr<TBitmap> Render(TControl* control);
void RenderToFile(TControl* control, const std::string& fileName);
// The share of pixels (0 to 1) whose colour differs by more than `tolerance`
// in any channel; 1 when the sizes differ.
double PixelDifference(TBitmap* a, TBitmap* b, int tolerance);

}  // namespace vcltest
