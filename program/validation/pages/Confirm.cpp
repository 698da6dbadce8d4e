// The confirmation of lodgment (7905): Yes records the lodged return in
// morvane.ini and ends the interview at the closing page; No goes back to the
// signature password to lodge again. The page is not recorded in the page
// history.

#include <string>

#include "platform/win32/winprofile.h"
#include "program/engine/fieldstore.h"
#include "program/shell/framewnd.h"
#include "program/validation/pages/forms/TConfirm.h"
#include "program/validation/securing.h"

namespace {

// The help desk's telephone number: the setting HelpDeskPhone of the section
// Settings of morvane.ini; by default a number that reaches no one. Kept to
// digits, blanks and + ( ) -, so that it cannot change the mark-up.
std::string HelpDeskPhone() {
  const std::string setting = GetPrivateProfileString("Settings", "HelpDeskPhone", "00 0000 0000", SecureIniName);
  std::string phone;
  for (const char c : setting)
    if ((c >= '0' && c <= '9') || c == ' ' || c == '+' || c == '(' || c == ')' || c == '-') phone += c;
  return phone;
}

}  // namespace

class TConfirm final : public TConfirmForm {
 public:
  using TConfirmForm::TConfirmForm;

  void Loaded() override;
  void FormShow(TObject* Sender) override;

 private:
  void ConfirmYesNo(TObject* Sender);
};

void TConfirm::Loaded() {
  TConfirmForm::Loaded();
  TStrings* lines = TextLbl1->Text();
  const std::string marker = "#HELPDESK";
  for (int i = 0; i < lines->Count(); ++i) {
    std::string line = lines->Strings(i);
    const std::size_t at = line.find(marker);
    if (at == std::string::npos) continue;
    line.replace(at, marker.size(), HelpDeskPhone());
    lines->Put(i, line);
  }
}

void TConfirm::FormShow(TObject*) {
  FrameWnd->BtnYes->Show();
  FrameWnd->BtnNo->Show();
  FrameWnd->RecordHistory = false;
  PageNextHook = TChildFormEvent(this, &TConfirm::ConfirmYesNo);
}

void TConfirm::ConfirmYesNo(TObject* Sender) {
  if (Sender == FrameWnd->BtnYes) {
    ++CurStep;
    WriteSecureFlag("98" + GetFieldText(1), true);
  } else {
    --CurStep;
  }
  PostMessage(FrameWnd->Handle(), WM_SHOWPAGE, 0, 0);
}

MORVANE_PAGE(TConfirm)
