#include "program/shell/pages/welcomecheck.h"

#include "platform/vcl/dialogs.h"
#include "program/engine/fieldstore.h"
#include "program/engine/returnfile.h"
#include "program/engine/textutil.h"
#include "program/shell/framewnd.h"
#include "program/shell/mainform.h"
#include "program/shell/savebox.h"

TDateTime IncomeYearStart() { return EncodeDate(2000, 7, 1); }
TDateTime IncomeYearEnd() { return EncodeDate(2001, 6, 30); }

bool DateTextEntered(const std::string& text) { return !text.empty() && text != BlankDateText; }

bool DateInIncomeYear(const std::string& text) {
  TDateTime date = 0;
  return ReadTypedDate(text, date) && date >= IncomeYearStart() && date <= IncomeYearEnd();
}

void RefuseLeave(const std::string& message, TWinControl* focus) {
  ShowMessage(message);
  MayLeavePage = false;
  if (focus != nullptr && focus->CanFocus()) focus->SetFocus();
}

void NewReturnCheck(TTaxEdit* fileNameEdit, TTaxEdit* tfnEdit, bool pageOne) {
  if (FrameWnd != nullptr && FrameWnd->GoingBack) return;
  if (fileNameEdit->Text().empty()) {
    RefuseLeave("Filename must be entered before continuing", fileNameEdit);
    return;
  }
  const std::string tfn = Trim(tfnEdit->Text());
  if (tfn.empty() || tfn == "0") {
    RefuseLeave("Tax File Number must be entered before continuing", tfnEdit);
    return;
  }
  const std::string digits = FilterChars(tfnEdit->Text(), DigitChars());
  if (digits == "000000000") {
    RefuseLeave("Tax File Number entered is incorrect", tfnEdit);
    return;
  }
  if (digits.size() != 9) {
    RefuseLeave("Tax File Number entered must be 9 numbers in length", tfnEdit);
    return;
  }

  const TReturnFileNameCheck name = CheckReturnFileName(fileNameEdit->Text());
  if (name.Invalid) {
    MessageDlg(name.ExtensionFault ? "File extension must be .TAX" : "Invalid filename", mtWarning,
               TMsgDlgButtons{mbOK}, 0);
    if (!pageOne) MayLeavePage = false;
    return;
  }
  if (FileExists(name.FullName) &&
      MessageDlg("File exists - Overwrite?", mtConfirmation, TMsgDlgButtons{mbYes, mbNo}, 0) != mrYes) {
    if (!pageOne) MayLeavePage = false;
    return;
  }

  SetFieldStr(1, tfnEdit->Text(), true);
  SetFieldStr(930, fileNameEdit->Text(), true);
  // A return that could not be written, or not read back, is not a return
  // to go on with: the user stays on the page (the engine has said why).
  if (!SaveReturnFile(name.FullName, ReturnKeyOfStore())) {
    MayLeavePage = false;
    return;
  }
  ReturnFileName = name.FullName;
  // The new file is read back with the key of field 1, never with a number
  // typed for an earlier Open; the main window keeps that it was read.
  TOpenedReturn withoutWindow;
  TOpenedReturn& opened = MainForm != nullptr ? MainForm->OpenedReturn : withoutWindow;
  if (!opened.Reopen(name.FullName)) {
    MayLeavePage = false;
    return;
  }
  if (pageOne) CurStep += 2;
}
