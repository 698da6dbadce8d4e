/*
 * Message boxes, message dialogs and text prompts become a TDialogRecord, which AskDialogHost
 * hands to the current host; the host returns a button id and leaves any typed text in the record.
 * Unless SetDialogHost installed another host, a scripted one takes its answers from a queue
 * filled before the dialog opens, and keeps dialogs, modal forms and beeps in a transcript. Queue,
 * transcript and failure handler are shared by the whole process. While AskDialogHost runs,
 * messages given to PostWhenNoDialog are held back. The remaining functions choose answers for
 * keys and measure and draw message text.
 */
#include "platform/vcl/dialogs.h"

#include <algorithm>
#include <memory>
#include <variant>

#include "platform/vcl/forms.h"
#include "platform/vcl/internal.h"
#include "platform/vcl/stdctrls.h"
#include "platform/win32/win32.h"

namespace {

// One prepared answer. Button uses result, Text uses text, and Modal uses action, which is run on
// the form itself.
struct Queued {
  enum class Kind { Button, Text, Cancel, Modal } kind;
  int result = 0;
  std::string text;
  std::function<void(TCustomForm*)> action;
};

struct Script {
  std::deque<Queued> queue;
  std::vector<TDialogRecord> transcript;
  std::function<void(const std::string&)> failure;
};

// Built on first use, so it is ready even when called while other static objects are being set up.
Script& TheScript() {
  static Script s;
  return s;
}

// The reverse of DialogButtonName, found by trying the ids 1 to 10. A caption without an id there,
// such as "Help", gives 0.
int ButtonId(const std::string& name) {
  for (int id = 1; id <= 10; ++id)
    if (name == DialogButtonName(id)) return id;
  return 0;
}

// Returns only when a failure handler is set and itself returns, so each caller goes on to choose
// a fallback answer or result.
void Fail(const std::string& message) {
  Script& s = TheScript();
  if (s.failure) {
    s.failure(message);
    return;
  }
  throw EDialogScriptError(message);
}

std::string Describe(const TDialogRecord& r) { return r.Kind + " \"" + r.Caption + "\": \"" + r.Text + "\""; }

// The button to take when the script fails and the failure handler returns.
int CancelOf(const TDialogRecord& r) {
  // The first of these that the dialog offers wins: Yes/No gives No. With none of them the last
  // button is taken, so Abort/Retry/Ignore gives Ignore; no buttons give 0.
  for (const char* b : {"Cancel", "No", "OK"})
    for (const auto& x : r.Buttons)
      if (x == b) return ButtonId(b);
  return r.Buttons.empty() ? 0 : ButtonId(r.Buttons.back());
}

class ScriptHost : public TDialogHost {
 public:
  int Ask(TDialogRecord& record) override {
    Script& s = TheScript();
    // Recorded before an answer is looked for, so a dialog that fails is in the transcript too.
    // The answer is filled in afterwards through `shown`.
    s.transcript.push_back(record);
    TDialogRecord& shown = s.transcript.back();
    if (s.queue.empty()) {
      Fail("No answer queued for " + Describe(record));
      shown.Answer = DialogButtonName(CancelOf(record));
      return CancelOf(record);
    }
    // Only looked at here; it leaves the queue once it is known to fit. After a failure the same
    // answer is still at the front for the next dialog.
    Queued q = s.queue.front();
    const bool input = record.Kind == "InputQuery";
    // A choice dialog (the printer set-up, a popup menu) takes a text answer as well: the item chosen.
    const bool choice = record.Kind == "PrinterSetup" || record.Kind == "Popup";
    if ((input || choice) && q.kind == Queued::Kind::Text) {
      s.queue.pop_front();
      shown.Answer = q.text;
      record.Answer = q.text;
      return IDOK;
    }
    // A queued Cancel is accepted by every kind of dialog, whether or not it has a Cancel button.
    // An input query also takes the button answer IDCANCEL.
    if (q.kind == Queued::Kind::Cancel || (input && q.kind == Queued::Kind::Button && q.result == IDCANCEL)) {
      s.queue.pop_front();
      shown.Answer = "Cancel";
      return IDCANCEL;
    }
    // Left over here are a text for a plain box, an action meant for a modal form, and a button
    // other than Cancel for an input query, which needs a text even for OK.
    if (q.kind != Queued::Kind::Button || input) {
      Fail("The answer queued does not fit " + Describe(record));
      shown.Answer = DialogButtonName(CancelOf(record));
      return CancelOf(record);
    }
    const std::string name = DialogButtonName(q.result);
    bool offered = false;
    // Compared by caption, so the names in ButtonsOf, MessageDlg and DialogButtonName must stay
    // spelled alike.
    for (const auto& b : record.Buttons) offered = offered || b == name;
    if (!offered) {
      Fail("Answer " + name + " is not a button of " + Describe(record));
      shown.Answer = DialogButtonName(CancelOf(record));
      return CancelOf(record);
    }
    s.queue.pop_front();
    shown.Answer = name;
    return q.result;
  }

  void Beeped() override {
    TDialogRecord r;
    r.Kind = "Beep";
    TheScript().transcript.push_back(r);
  }

  void ModalShown(TCustomForm* form) override {
    Script& s = TheScript();
    TDialogRecord r;
    r.Kind = "Form";
    r.Caption = form->Caption();
    r.Text = form->ClassName();
    s.transcript.push_back(r);
    if (s.queue.empty()) {
      Fail("No answer queued for the modal form " + form->ClassName() + " \"" + form->Caption() + "\"");
      // A result that the failure handler has already given the form is kept.
      if (form->ModalResult == mrNone) form->ModalResult = mrCancel;
      return;
    }
    Queued q = s.queue.front();
    // Unlike in Ask, the answer is removed before it is checked or used, so dialogs opened by the
    // action or the click find the next answer at the front.
    s.queue.pop_front();
    if (q.kind == Queued::Kind::Modal) {
      q.action(form);
      return;
    }
    if (q.kind == Queued::Kind::Button) {
      // Press the button that gives this result, when the form has one.
      for (int i = 0; i < form->ComponentCount(); ++i) {
        auto* b = dynamic_cast<TButton*>(form->Components(i));
        if (b != nullptr && b->ModalResult == q.result && b->Visible() && b->Enabled()) {
          b->Click();
          return;
        }
      }
      // No visible, enabled button gives this result, so the form gets it directly and no click
      // handler runs.
      form->ModalResult = q.result;
      return;
    }
    // Text and Cancel answers end here. To cancel a modal form, queue a button answer with
    // mrCancel instead.
    Fail("The answer queued does not fit the modal form " + form->ClassName());
    if (form->ModalResult == mrNone) form->ModalResult = mrCancel;
  }

  void ModalIdle(TCustomForm* form) override {
    Fail("The modal form " + form->ClassName() + " \"" + form->Caption() + "\" stayed open: nothing closed it");
    if (form->ModalResult == mrNone) form->ModalResult = mrCancel;
  }
};

ScriptHost& DefaultHost() {
  static ScriptHost host;
  return host;
}

// Null stands for the scripted host. The reference lets SetDialogHost assign through it.
TDialogHost*& CurrentHost() {
  static TDialogHost* host = nullptr;
  return host;
}

// The low four bits choose the button set: MB_YESNO | MB_ICONQUESTION is 0x24, which leaves 4,
// MB_YESNO. IconOf reads the next four bits, here 0x20.
std::vector<std::string> ButtonsOf(UINT flags) {
  switch (flags & 0x0F) {
    case MB_OKCANCEL:
      return {"OK", "Cancel"};
    case MB_ABORTRETRYIGNORE:
      return {"Abort", "Retry", "Ignore"};
    case MB_YESNOCANCEL:
      return {"Yes", "No", "Cancel"};
    case MB_YESNO:
      return {"Yes", "No"};
    case MB_RETRYCANCEL:
      return {"Retry", "Cancel"};
    default:
      return {"OK"};
  }
}

std::string IconOf(UINT flags) {
  switch (flags & 0xF0) {
    case MB_ICONSTOP:
      return "error";
    case MB_ICONQUESTION:
      return "question";
    case MB_ICONWARNING:
      return "warning";
    case MB_ICONINFORMATION:
      return "information";
    default:
      return "";
  }
}

// The runtime's beeps reach the dialog host (and through it the transcript
// and the display).
void RecordBeep() { GetDialogHost()->Beeped(); }
// The variable exists only so that its initializer installs the hook at program start.
[[maybe_unused]] const bool beep_hook_installed = (SetBeepHook(&RecordBeep), true);

}  // namespace

TDialogHost* GetDialogHost() {
  TDialogHost* h = CurrentHost();
  return h != nullptr ? h : &DefaultHost();
}

bool DialogScriptAnswers() { return GetDialogHost() == &DefaultHost(); }

// Returns the host in force before, never null, so passing it back later restores it. Null puts
// the scripted host back.
TDialogHost* SetDialogHost(TDialogHost* host) {
  TDialogHost* old = GetDialogHost();
  CurrentHost() = host;
  return old;
}

namespace {

struct TDialogsShowing {
  int Count = 0;
  std::vector<std::pair<HWND, UINT>> Waiting;  // posted once none shows
};

TDialogsShowing& Showing() {
  static TDialogsShowing showing;
  return showing;
}

}  // namespace

TDialogShowing::TDialogShowing() { ++Showing().Count; }

// Dialogs may nest; only the end of the outermost one posts what waited. The list is emptied
// before posting, so it starts afresh for the next dialog.
TDialogShowing::~TDialogShowing() {
  TDialogsShowing& s = Showing();
  if (--s.Count > 0) return;
  const std::vector<std::pair<HWND, UINT>> waiting = std::move(s.Waiting);
  s.Waiting.clear();
  for (const auto& [window, message] : waiting) PostMessage(window, message, 0, 0);
}

bool DialogShowing() { return Showing().Count > 0; }

void PostWhenNoDialog(HWND window, UINT message) {
  TDialogsShowing& s = Showing();
  if (s.Count == 0) {
    PostMessage(window, message, 0, 0);
    return;
  }
  const std::pair<HWND, UINT> wait{window, message};
  // The same message for the same window waits once, however often it is asked for; the first
  // request keeps its place in the order.
  if (std::find(s.Waiting.begin(), s.Waiting.end(), wait) == s.Waiting.end()) s.Waiting.push_back(wait);
}

// Empty when Escape has no answer: Abort/Retry/Ignore gives none, while a single button of any
// name is taken.
std::string BoxEscapeAnswer(const TDialogRecord& box) {
  for (const char* b : {"Cancel", "No", "OK"})
    if (std::find(box.Buttons.begin(), box.Buttons.end(), b) != box.Buttons.end()) return b;
  return box.Buttons.size() == 1 ? box.Buttons.front() : std::string();
}

std::string BoxKeyAnswer(const TDialogRecord& box, const std::string& focused, WORD key) {
  const auto offers = [&box](const std::string& button) {
    return std::find(box.Buttons.begin(), box.Buttons.end(), button) != box.Buttons.end();
  };
  switch (key) {
    case VK_RETURN:
      // The focused button goes before the default one. Space, below, presses only the focused
      // button.
      if (!focused.empty() && offers(focused)) return focused;
      return offers(box.DefaultButton) ? box.DefaultButton : std::string();
    case VK_SPACE:
      return offers(focused) ? focused : std::string();
    case VK_ESCAPE:
      return BoxEscapeAnswer(box);
    default:
      break;
  }
  if (box.Kind == "InputQuery") return {};  // its letters are typed
  // Letter key codes equal the capital letters, so the key N answers "No", but only where a button
  // is called exactly that.
  for (const char* b : {"Yes", "No", "Cancel"})
    if (key == static_cast<unsigned char>(b[0]) && offers(b)) return b;
  return {};
}

// Places count from 0. Chosen keeps the place as well, which tells apart entries with the same
// text.
void ChooseEntry(TDialogRecord& record, std::size_t place) {
  if (place >= record.Buttons.size()) throw EDialogScriptError("A choice has no entry " + std::to_string(place));
  record.Answer = record.Buttons[place];
  record.Chosen = static_cast<int>(place);
}

int AskDialogHost(TDialogRecord& record) {
  // Counts the dialog as showing until Ask has returned or thrown; the destructor then releases
  // the held messages.
  const TDialogShowing showing;
  return GetDialogHost()->Ask(record);
}

void MessageTextFont(TFont* font) {
  font->SetName("Arial");
  // A negative height asks for the height of the characters rather than of the whole line cell.
  font->SetHeight(-12);
  font->SetStyle(TFontStyles{});
  font->SetColor(clWindowText);
}

namespace {

// Shared by measuring and drawing so that both break lines alike. DT_NOPREFIX shows "&" as it is
// instead of underlining the next letter.
constexpr UINT kMessageTextFormat = DT_LEFT | DT_WORDBREAK | DT_NOPREFIX;

}  // namespace

SIZE MessageTextSize(const std::string& text, int maxWidth) {
  TCanvas measure;
  MessageTextFont(measure.Font());
  RECT r{0, 0, std::max(1, maxWidth), 0};
  // DT_CALCRECT fits the rectangle to the text and draws nothing. A space replaces an empty text
  // so that there is still something to measure.
  measure.DrawText(text.empty() ? std::string(" ") : text, r, kMessageTextFormat | DT_CALCRECT);
  return SIZE{static_cast<int>(r.right - r.left), static_cast<int>(r.bottom - r.top)};
}

void DrawMessageText(TCanvas* canvas, const std::string& text, const RECT& r) {
  MessageTextFont(canvas->Font());
  canvas->Brush()->SetStyle(bsClear);
  RECT box = r;
  canvas->DrawText(text, box, kMessageTextFormat);
}

int ShowMessageBox(const std::string& text, const std::string& caption, UINT flags) {
  TDialogRecord r;
  r.Kind = "MessageBox";
  r.Caption = caption;
  r.Text = text;
  r.Icon = IconOf(flags);
  r.Buttons = ButtonsOf(flags);
  // MB_DEFBUTTON2 is 0x100, which gives 1, the second button. A place past the last button falls
  // back to the first.
  const std::size_t def = (flags >> 8) & 0x0F;
  r.DefaultButton = def < r.Buttons.size() ? r.Buttons[def] : r.Buttons.front();
  return AskDialogHost(r);
}

int MessageBox(HWND, const char* text, const char* caption, UINT flags) {
  return ShowMessageBox(text == nullptr ? "" : text, caption == nullptr ? "Error" : caption, flags);
}

int MessageDlg(const std::string& msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext) {
  static const char* const captions[] = {"Warning", "Error", "Information", "Confirm"};
  static const char* const icons[] = {"warning", "error", "information", "question"};
  // Indexed by TMsgDlgBtn, as the captions and icons are by TMsgDlgType, so the order must follow
  // those enums. mtCustom has no entry and is handled apart.
  static const char* const names[] = {"Yes",    "No",  "OK",        "Cancel",     "Abort", "Retry",
                                      "Ignore", "All", "No to All", "Yes to All", "Help"};
  TDialogRecord r;
  r.Kind = "MessageDlg";
  r.Caption = type == mtCustom ? Application->Title : captions[type];
  r.Icon = type == mtCustom ? "" : icons[type];
  r.Text = msg;
  r.HelpContext = helpContext;
  for (int b = mbYes; b <= mbHelp; ++b)
    if (buttons.Contains(static_cast<TMsgDlgBtn>(b))) r.Buttons.push_back(names[b]);
  if (buttons.Contains(mbOK))
    r.DefaultButton = "OK";
  else if (buttons.Contains(mbYes))
    r.DefaultButton = "Yes";
  else
    r.DefaultButton = r.Buttons.empty() ? "" : r.Buttons.front();
  return AskDialogHost(r);
}

void ShowMessage(const std::string& msg) {
  TDialogRecord r;
  r.Kind = "ShowMessage";
  r.Caption = Application->Title;
  r.Text = msg;
  r.Buttons = {"OK"};
  r.DefaultButton = "OK";
  AskDialogHost(r);
}

bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
  TDialogRecord r;
  r.Kind = "InputQuery";
  r.Caption = caption;
  r.Text = prompt;
  r.Value = value;
  r.Buttons = {"OK", "Cancel"};
  r.DefaultButton = "OK";
  if (AskDialogHost(r) != IDOK) return false;
  // Only OK changes the caller's value; the host must have put the text in Answer by then.
  value = r.Answer;
  return true;
}

// Cancelling gives the default value, so a caller cannot tell it from OK on an unchanged text.
std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& defaultValue) {
  std::string v = defaultValue;
  return InputQuery(caption, prompt, v) ? v : defaultValue;
}

void TDialogScript::Answer(int result) { TheScript().queue.push_back(Queued{Queued::Kind::Button, result, {}, {}}); }
void TDialogScript::AnswerText(const std::string& text) {
  TheScript().queue.push_back(Queued{Queued::Kind::Text, IDOK, text, {}});
}
void TDialogScript::AnswerCancel() { TheScript().queue.push_back(Queued{Queued::Kind::Cancel, IDCANCEL, {}, {}}); }
void TDialogScript::AnswerModal(std::function<void(TCustomForm*)> action) {
  TheScript().queue.push_back(Queued{Queued::Kind::Modal, 0, {}, std::move(action)});
}
std::size_t TDialogScript::Pending() { return TheScript().queue.size(); }
// The live list, not a copy: later dialogs add to it and Clear empties it.
const std::vector<TDialogRecord>& TDialogScript::Transcript() { return TheScript().transcript; }

std::vector<TDialogRecord> TDialogScript::Shown(const std::string& kind) {
  std::vector<TDialogRecord> out;
  for (const auto& r : TheScript().transcript) {
    // An empty kind means everything but beeps; those are listed only when "Beep" is asked for.
    if (kind.empty() ? r.Kind != "Beep" : r.Kind == kind) out.push_back(r);
  }
  return out;
}

int TDialogScript::Beeps() {
  int n = 0;
  for (const auto& r : TheScript().transcript) n += r.Kind == "Beep" ? 1 : 0;
  return n;
}

// The failure handler stays installed.
void TDialogScript::Clear() {
  TheScript().queue.clear();
  TheScript().transcript.clear();
}

// An empty handler makes failures throw EDialogScriptError again.
void TDialogScript::SetFailureHandler(std::function<void(const std::string&)> handler) {
  TheScript().failure = std::move(handler);
}

const char* DialogButtonName(int id) {
  switch (id) {
    case IDOK:
      return "OK";
    case IDCANCEL:
      return "Cancel";
    case IDABORT:
      return "Abort";
    case IDRETRY:
      return "Retry";
    case IDIGNORE:
      return "Ignore";
    case IDYES:
      return "Yes";
    case IDNO:
      return "No";
    case mrAll:
      return "All";
    case mrNoToAll:
      return "No to All";
    case mrYesToAll:
      return "Yes to All";
    default:
      return "";
  }
}
