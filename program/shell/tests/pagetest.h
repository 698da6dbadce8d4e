// The page tests' fixture: the real main window and its frame over a new
// return on 15/08/2001, the page dispatch table and the pages of the library
// under test, driven as a user drives them. A case is one row of a table:
// the fields seeded, the page it starts on, the steps, and what it expects
// (the pages shown, fields of the return, every dialog and beep in order).
//
// A page library's tests pass its registration calls to the fixture, which
// makes them after the shell's own set-up (the shell's tests may not include
// a page library):
//
//   class ItemPages : public page_test::PageTest {
//    protected:
//     ItemPages() : PageTest({RegisterItemPages}) {}
//   };
//   TEST_F(ItemPages, Salary) { for (const auto& row : kSalaryRows) Run(row); }
//
// Each row starts over: the page shown is dropped, the return is cleared to
// a new return, the history and the dialogs are forgotten. A failure names
// the row, and the step when a step went wrong.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "program/shell/tests/mainform_test.h"

class TXGrid;

namespace page_test {

// A field of the return: seeded before a row's start page is shown, or
// expected once its last step is done.
struct TFieldValue {
  enum TKind { kNumber, kText, kCheck, kList, kEmpty };
  int Field = 0;
  TKind Kind = kEmpty;
  long double Number = 0;          // GetFieldVal with the flag clear, to within 0.0005
  std::string Text;                // GetFieldStr
  bool Checked = false;            // FieldChecked
  std::vector<std::string> Items;  // the items of the list field, cell by cell
  std::string Describe() const;
};
TFieldValue Number(int field, long double value);
TFieldValue Text(int field, const std::string& text);
TFieldValue Checked(int field, bool checked = true);
TFieldValue List(int field, std::vector<std::string> items);
// Seeded: the field is cleared. Expected: FieldEmpty.
TFieldValue Empty(int field);

// One thing the user (or the test) does.
struct TPageStep {
  enum TKind {
    kShowIndex,  // a jump to a page index, as the navigator makes one
    kShowClass,  // a jump to the first page index of a class in the page dispatch table
    kType,       // keys into a control of the page, by its form name, which takes the focus first
    kTypeCell,   // a click on a grid cell, then keys into it
    kPickCell,   // a click on a grid cell, its pick list opened by Alt+Down, the entry chosen by the arrow keys and
                 // Enter
    kClick,      // a left click on a control
    kPress,      // a key pressed where the focus is, through the message queue
    kChoose,     // a right click on a control at a point, and a popup menu item chosen
    kNext,       // the frame's buttons
    kPrev,
    kYes,
    kNo,
    kAnswer,      // the answer (mrYes, mrNo, mrOk ...) to the next dialog, queued
    kAnswerText,  // the text typed into the next input box, queued
    kSeed,        // a field of the return set by the test
  };
  TKind Kind = kNext;
  std::string Control;  // form name: of the page first, else of the frame, else of the main window
  std::string Text;     // keys typed, menu item (caption or name), class name, answer text
  int Value = 0;        // page index, answer or key
  int X = 0, Y = 0;     // grid cell (column, row) or the point of a right click
  TShiftState Shift{};  // the keys held with a key pressed
  TFieldValue Field;    // a seed
  std::string Describe() const;
};
TPageStep ShowIndex(int pageIndex);
TPageStep ShowClass(const std::string& className);
TPageStep Type(const std::string& control, const std::string& keys);
TPageStep TypeCell(const std::string& grid, int col, int row, const std::string& keys);
// The first entry of the cell's pick list that begins with `entry`, chosen
// from the open list.
TPageStep PickCell(const std::string& grid, int col, int row, const std::string& entry);
TPageStep Click(const std::string& control);
// A key with Shift, Ctrl or Alt held ('N' with ssAlt: Alt+N).
TPageStep Press(WORD key, TShiftState shift = TShiftState());
TPageStep Choose(const std::string& control, int x, int y, const std::string& item);
TPageStep Next();
TPageStep Prev();
TPageStep Yes();
TPageStep No();
TPageStep Answer(int result);
TPageStep AnswerText(const std::string& text);
TPageStep Seed(const TFieldValue& value);

// With a cell of the grid current, as a user chooses from its pick list:
// Alt+Down opens the list, Home and Down move to the entry that is `entry`,
// else to the first that begins with it, and Enter chooses it. Gives what
// went wrong, empty when the entry was chosen.
std::string PickFromCellList(TXGrid* grid, const std::string& entry);

// A dialog as the script recorded it; a beep is {"Beep", "", ""}.
struct TDialogSeen {
  std::string Kind;  // "MessageDlg", "ShowMessage", "MessageBox", "InputQuery", "Form", "Beep" ...
  std::string Caption;
  std::string Text;
  bool operator==(const TDialogSeen&) const = default;
};

// One row of a table of cases.
struct TPageCase {
  std::string Name{};
  std::vector<TFieldValue> Seeds{};
  TPageStep Start{};  // ShowIndex or ShowClass
  std::vector<TPageStep> Steps{};
  // The page index shown after the start and after every step that shows a
  // page (another page, or the same index made anew).
  std::vector<int> Path{};
  std::vector<TFieldValue> Fields{};
  // Every dialog and beep of the row, in order (popup menus left out).
  std::vector<TDialogSeen> Messages{};
};

// State that a page library keeps between its pages outside the return (a
// global its pages share) goes back to where the program starts it before
// every case and after every test. A library's tests add their reset once,
// from a static initialiser of one of their units.
void AddPageStateReset(void (*reset)());

class PageTest : public MainFormTest {
 protected:
  using TRegistration = std::function<void()>;
  // The registration calls of the library under test, made in this order.
  explicit PageTest(std::vector<TRegistration> registrations);

  void SetUp() override;
  void TearDown() override;

  // Runs a row; its faults are test failures that name it.
  void Run(const TPageCase& row);
  // Runs a row and gives its faults instead, one text each.
  std::vector<std::string> Check(const TPageCase& row);
  // One step; empty when it could be done, else what went wrong.
  std::string Do(const TPageStep& step);

  // What the row shows.
  int Shown() const;               // the page index shown, -1 when none
  std::string ClassShown() const;  // its class name, empty when none
  const std::vector<int>& Path() const { return path_; }
  static std::vector<TDialogSeen> Dialogs();  // popup menus left out, beeps in
  static int Beeps();
  // The component of the page shown by its name; nil when the page holds
  // none of that name and class.
  template <class T>
  static T* OnPage(const std::string& name) {
    return dynamic_cast<T*>(vcltest::FindByName(name, CurPage));
  }
  TFrameWnd* frame = nullptr;

 private:
  void StartOver();
  void NotePageShown();
  std::vector<TRegistration> registrations_;
  std::vector<int> path_;
  TComponent* watch_ = nullptr;  // tells when the page shown is freed
};

}  // namespace page_test
