// Message boxes, message dialogs and input boxes. Without a display they are
// answered from a script that tests fill in advance, and every dialog shown
// is written to a transcript (caption, text, icon, buttons, answer).
#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/rtl/classes.h"
#include "platform/vcl/graphics.h"
#include "platform/win32/wintypes.h"

class TCustomForm;

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp };
using TMsgDlgButtons = TSet<TMsgDlgBtn>;
inline const TMsgDlgButtons mbYesNoCancel{mbYes, mbNo, mbCancel};
inline const TMsgDlgButtons mbOKCancel{mbOK, mbCancel};
inline const TMsgDlgButtons mbAbortRetryIgnore{mbAbort, mbRetry, mbIgnore};

// Caption from the type ("Warning", "Error", "Information", "Confirm"; the
// application title for mtCustom); returns the modal result of the button.
int MessageDlg(const std::string& msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext);
// The text in a box captioned with the application title, with an OK button.
void ShowMessage(const std::string& msg);
// The text typed, or `defaultValue` when cancelled.
std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& defaultValue);
// True on OK, with `value` set to the text typed.
bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value);
// The Windows message box: MB_ flags in, ID result out.
int MessageBox(HWND owner, const char* text, const char* caption, UINT flags);
int ShowMessageBox(const std::string& text, const std::string& caption, UINT flags);

// The text of a message box, as every box lays it out: in one font, the face
// and size of the program's pages (Arial, 12 pixels); CR LF, CR and LF each
// break a line; as wide as its longest line up to `maxWidth`, longer lines
// wrapping at spaces. MessageTextSize gives the room the text takes,
// DrawMessageText draws it at the top left of `r` (transparent).
void MessageTextFont(TFont* font);
SIZE MessageTextSize(const std::string& text, int maxWidth);
void DrawMessageText(TCanvas* canvas, const std::string& text, const RECT& r);

// One dialog as it was shown.
struct TDialogRecord {
  std::string Kind;  // "MessageBox", "MessageDlg", "ShowMessage", "InputQuery", "Form", "Beep"
  std::string Caption;
  std::string Text;                  // the message, or the input prompt
  std::string Icon;                  // "error", "warning", "information", "question", or empty
  std::vector<std::string> Buttons;  // "OK", "Cancel", "Yes", "No", "Abort", "Retry", "Ignore", ...
  std::string DefaultButton;
  int HelpContext = 0;
  std::string Value;   // an input box's starting text
  std::string Answer;  // the button chosen, and for an input box the text given
  // A choice among the entries (a popup menu's items): the place in Buttons
  // of the entry chosen, -1 when the answer names it (a caption or a name).
  int Chosen = -1;
  // Where a popup menu opens: a point of the screen; none: at the pointer.
  bool Placed = false;
  POINT At{0, 0};
};

// A popup menu answered with its entry at `place` in Buttons (as a user
// picks it on the display): the entry's text as the answer, and its place.
void ChooseEntry(TDialogRecord& record, std::size_t place);

// The caption of a box's button by the ID (the modal result) it gives:
// "OK", "Cancel", ..., "Yes to All"; "" for an ID no button gives.
const char* DialogButtonName(int id);
// The keys of a box, as every box takes them (the display's boxes follow
// these rules). `focused` is the button that has the focus, "" while none
// has (the box's input or choice has it). Return presses the focused button,
// else the default one; Space presses the focused button; Escape is the
// box's cancel answer (BoxEscapeAnswer); in a box that takes no typed text
// the letters Y, N and C press its Yes, No and Cancel. "" when the key
// presses nothing.
std::string BoxKeyAnswer(const TDialogRecord& box, const std::string& focused, WORD key);
// What Escape and the close box answer: Cancel, else No, else OK, else the
// one button of a box that has only one; "" for a box with more buttons and
// none of those (Abort, Retry, Ignore), which only a button closes.
std::string BoxEscapeAnswer(const TDialogRecord& box);

// Raised when the script cannot answer a dialog (no answer queued, or an
// answer that the dialog does not offer). Not an Exception, so that the
// application's error display never swallows it.
class EDialogScriptError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Where dialogs go: the script (default, no display) or a display (later).
class TDialogHost {
 public:
  virtual ~TDialogHost() = default;
  // Shows a box with the record's buttons; returns the ID / modal result of the
  // button chosen (for an input box also sets record.Answer to the text).
  virtual int Ask(TDialogRecord& record) = 0;
  virtual void Beeped() = 0;
  // A modal form has been shown / its loop has nothing left to do.
  virtual void ModalShown(TCustomForm* form) = 0;
  virtual void ModalIdle(TCustomForm* form) = 0;
};
TDialogHost* GetDialogHost();
// The test's script answers the dialogs (no other host is installed).
bool DialogScriptAnswers();
// Installs a host; null restores the script. Returns the previous one.
TDialogHost* SetDialogHost(TDialogHost* host);
// The host asked, with the box counted as showing while it does.
int AskDialogHost(TDialogRecord& record);

// A box or a modal form shows: the code that asked for it waits below its
// loop, so what that code works with must stay as it is until it returns.
bool DialogShowing();
// Posts `message` to `window` once no box or modal form shows any more; at
// once when none shows.
void PostWhenNoDialog(HWND window, UINT message);
// Counts a box or a modal form as showing for its life.
class TDialogShowing {
 public:
  TDialogShowing();
  ~TDialogShowing();
  TDialogShowing(const TDialogShowing&) = delete;
  TDialogShowing& operator=(const TDialogShowing&) = delete;
};

// The script: answers queued by tests, and the transcript.
class TDialogScript {
 public:
  // The button to press: an ID (IDOK, IDYES ...) or modal result (mrOk, mrYes ...).
  static void Answer(int result);
  // An input box answered with OK and this text, or cancelled.
  static void AnswerText(const std::string& text);
  static void AnswerCancel();
  // A modal form: the action runs inside its modal loop and should end it
  // (set ModalResult, click a button, or Close).
  static void AnswerModal(std::function<void(TCustomForm* form)> action);
  static std::size_t Pending();
  static const std::vector<TDialogRecord>& Transcript();
  // The records of one kind, the beeps left out unless asked for.
  static std::vector<TDialogRecord> Shown(const std::string& kind = "");
  static int Beeps();
  // Forgets queued answers and the transcript.
  static void Clear();
  // What happens when the script cannot answer: by default EDialogScriptError
  // is raised. A handler that returns lets the dialog take its cancel button.
  static void SetFailureHandler(std::function<void(const std::string& message)> handler);
};
