// The signature password (7904): the user types the password of his digital
// signature; the page writes the lodgment file and hands it to the securing
// program SEALRUN once for each signature file ("*.p7m") of the program
// folder, until one run produces the secured file. Then it builds the send
// page and opens the browser on it, and Next moves on to the confirmation.
//
// The password lives only in the edit and, while SEALRUN runs, in [SECURE]
// PIC of morvane.ini (readable by the user alone); the section is blanked
// however the attempt ends, and SEALRUN's leftovers and the "*.tmp" files are
// deleted on every path. The page is not recorded in the page history.
//
// The page works in the program folder by its full name, and makes it the
// current folder only while it works there: the folder the user works in is
// current again as soon as a handler ends.

#include <cstdint>
#include <string>
#include <utility>

#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"
#include "platform/win32/winclock.h"
#include "platform/win32/winfiles.h"
#include "platform/win32/winprofile.h"
#include "program/shell/aboutbox.h"
#include "program/shell/framewnd.h"
#include "program/validation/lodgment.h"
#include "program/validation/pages/forms/TCorvathPassword.h"
#include "program/validation/pages/lodgmenthandover.h"
#include "program/validation/pages/relocate.h"
#include "program/validation/pages/wrongdob.h"
#include "program/validation/securing.h"
#include "program/validation/sendpage.h"

// Whether the last attempt found a signature file that took the password;
// survives the page, which is created anew each time it is shown.
bool SignatureFound = true;

namespace {

// The agency's web site that the help panel links to: the setting AgencyURL
// of the section Settings of morvane.ini; by default an address that reaches
// no host.
std::string AgencyWebAddress() {
  return GetPrivateProfileString("Settings", "AgencyURL", "http://www.corvath.invalid/", SecureIniName);
}

// "file://" and the path, every byte but the unreserved ones and "/"
// percent-encoded.
std::string FileUrl(const std::string& path) {
  static const char digits[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (const char ch : path) {
    const auto b = static_cast<unsigned char>(ch);
    if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '/' || b == '-' ||
        b == '.' || b == '_' || b == '~') {
      url += ch;
    } else {
      url += '%';
      url += digits[b >> 4];
      url += digits[b & 0x0F];
    }
  }
  return url;
}

void ErrorBox(const std::string& text) { MessageDlg(text, mtError, TMsgDlgButtons{mbOK}, 0); }

}  // namespace

class TCorvathPassword final : public TCorvathPasswordForm {
 public:
  using TCorvathPasswordForm::TCorvathPasswordForm;

  // The last run succeeded: Next moves on.
  bool Proceed = false;
  std::string StartParams;
  std::string DataLine;
  std::string BirthDate;

  void Loaded() override;
  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void picKeyPress(TObject* Sender, char& Key) override;
  void BitBtn1Click(TObject* Sender) override;
  void LMDStarter1BeforeStart(TObject* Sender) override;
  void LMDStarter1Finished(TObject* Sender) override;

  // The page's Next hook, with the calling button as Sender.
  void PasswordNext(TObject* Sender);
  // Writes the lodgment file; false (the error shown) when it could not.
  bool WriteLodgment();
  bool CheckPassword();
  void RunSecuring();
  void WriteSecureSection();
  void ClearSecureSection();
  void SendSecuredReturn();

 private:
  // The program folder, without a trailing slash.
  std::string folder_;
  std::string InFolder(const std::string& name) const { return folder_ + "/" + name; }
};

void TCorvathPassword::Loaded() {
  // The folder is known before the show handler first runs (in Loaded).
  folder_ = GetProgramDirectory();
  UrlLabel1->SetURL(AgencyWebAddress());
  TCorvathPasswordForm::Loaded();
}

void TCorvathPassword::FormCreate(TObject*) {
  DeleteFile(InFolder(SecuredFileName));
  FileListBox1->SetDirectory(folder_);
  FILENAME->SetCaption("");
}

void TCorvathPassword::FormShow(TObject*) {
  FrameWnd->RecordHistory = false;
  // Written once the frame has placed the page, the store loaded: the run
  // while the page is created would write the same file only for this one to
  // replace it. A file that cannot be written is reported when Next writes it
  // again before securing. Reached by the declaration's Yes, which has just
  // written the file from the same return, the page keeps that file.
  if (PlacedInFrame() && !std::exchange(lodgment_handover::FileWritten, false)) {
    try {
      WriteLodgmentFile(folder_);
    } catch (Exception&) {
    }
  }
  const TInProgramFolder inProgramFolder(folder_);
  for (const char* name : {SecuredFileName, "keys.db", "users.db"}) DeleteFile(InFolder(name));
  FileListBox1->SetDirectory(folder_);
  FileListBox1->SetMask(SignatureFilePattern);
  FileListBox1->Update();
  Panel1->SetVisible(FileListBox1->Items()->Count() == 0 || !SignatureFound);
  if (Panel1->Visible()) Label3->Hide();
  PageNextHook = TChildFormEvent(this, &TCorvathPassword::PasswordNext);
}

void TCorvathPassword::picKeyPress(TObject*, char& Key) {
  const bool hex = (Key >= '0' && Key <= '9') || (Key >= 'A' && Key <= 'F') || (Key >= 'a' && Key <= 'f');
  if (!hex && Key != '\b') Key = 0;
}

void TCorvathPassword::BitBtn1Click(TObject*) {
  if (ShowSignatureSearch() == 0) Panel1->Show();
  const TInProgramFolder inProgramFolder(folder_);
  FileListBox1->SetMask(SignatureFilePattern);
  FileListBox1->Update();
  DeleteFile(InFolder(SecuredFileName));
}

void TCorvathPassword::LMDStarter1BeforeStart(TObject*) { Application->NormalizeTopMosts(); }

void TCorvathPassword::LMDStarter1Finished(TObject*) { Application->RestoreTopMosts(); }

void TCorvathPassword::PasswordNext(TObject* Sender) {
  if (Sender != nullptr && Sender == FrameWnd->BtnNext) {
    DeleteFile(InFolder(SecuredFileName));
    if (!WriteLodgment()) {
      Proceed = false;
    } else {
      SignatureFound = true;
      if (CheckPassword()) {
        RunSecuring();
        if (!SignatureFound) Panel1->Show();
        if (Proceed) ++CurStep;
      }
      // The page shown anew for another try keeps the file just written.
      if (!Proceed) lodgment_handover::FileWritten = true;
    }
  } else {
    CurStep = 3;
  }
  pic->SetText("");
}

bool TCorvathPassword::WriteLodgment() {
  try {
    WriteLodgmentFile(folder_);
    return true;
  } catch (Exception& e) {
    // The reason is shown, and nothing is secured: the writer left no older
    // lodgment file to secure in its place.
    Application->ShowException(e);
    return false;
  }
}

bool TCorvathPassword::CheckPassword() {
  const std::string password = pic->Text();
  if (!password.empty() && password.size() >= 16) return true;
  ErrorBox(password.empty() ? "You have not entered your password. Please enter before proceeding!"
                            : "The password you entered is invalid. Please re-enter.");
  Proceed = false;
  return false;
}

void TCorvathPassword::WriteSecureSection() {
  ::WriteSecureSection(pic->Text(), FILENAME->Caption(), folder_, BirthDate);
}

void TCorvathPassword::ClearSecureSection() { ::ClearSecureSection(); }

void TCorvathPassword::RunSecuring() {
  Proceed = true;
  bool success = false;
  // However the attempt ends: the section is blanked (PIC first), the cursor
  // is normal again, and the temporary files are gone.
  struct TCleanUp {
    TCorvathPassword* page;
    bool done = false;
    void Run() {
      if (done) return;
      done = true;
      page->ClearSecureSection();
      Screen->Cursor = crDefault;
      page->Gauge1->Hide();
      page->Label2->Hide();
    }
    ~TCleanUp() {
      try {
        Run();
      } catch (...) {
      }
      DeleteTemporaryFiles(page->folder_);
      page->FileListBox1->SetMask(SignatureFilePattern);
    }
  } cleanUp{this};

  const std::string postcode = LodgmentPostcode();
  const int files = FileListBox1->Items()->Count();
  if (files == 0) {
    ErrorBox("Digital signature file not found!");
    Proceed = false;
    return;
  }
  BirthDate = NormalizeBirthDate().substr(0, 10);
  ProtectSecureIni();
  ClearSecureSection();
  SYSTEMTIME now{};
  GetLocalTime(&now);
  DataLine = BuildDataLine(BirthDate, postcode, ProgramVersion, now);
  StartParams = SealRunParameters();
  Gauge1->SetMaxValue(files);
  Gauge1->Show();
  Label2->Show();
  Panel1->Hide();

  for (int i = 0; i < files; ++i) {
    Gauge1->SetProgress(i + 1);
    Application->ProcessMessages();
    FILENAME->SetCaption(InFolder(FileListBox1->Items()->Strings(i)));
    WriteSecureSection();
    Screen->Cursor = crHourGlass;
    LMDStarter1->Command = SealRunProgram(folder_);
    LMDStarter1->Parameters = StartParams;
    LMDStarter1->DefaultDir = folder_ + "/";
    try {
      LMDStarter1->Execute();
    } catch (...) {
      DeleteSealRunLeftovers(folder_);
      throw;
    }
    DeleteSealRunLeftovers(folder_);
    Screen->Cursor = crDefault;
    const std::string valid = ReadSecureValid();
    if (valid == ValidStop) {
      success = true;
      Proceed = false;
      break;
    }
    if (valid == ValidDobMismatch) {
      DeleteFile(InFolder(SecuredFileName));
      ShowWrongDobForm();
      Proceed = false;
      success = true;
      break;
    }
    if (FileSizeOf(InFolder(SecuredFileName)) > 0) {
      success = true;
      Gauge1->Hide();
      Label2->Hide();
      Label3->Show();
      try {
        SendSecuredReturn();
      } catch (Exception& e) {
        // The send page could not be built: the error is shown and the step
        // ends without the browser.
        Application->ShowException(e);
        Proceed = false;
      }
      break;
    }
  }

  cleanUp.Run();
  Label3->SetVisible(success);
  if (!success) {
    MessageDlg("No digital signature files that match the password entered were found in the current directory.",
               mtWarning, TMsgDlgButtons{mbOK}, 0);
    Proceed = false;
    SignatureFound = false;
  }
}

void TCorvathPassword::SendSecuredReturn() {
  MessageDlg(
      "Please establish a connection to the internet now, so that your tax return can be lodged. When you are "
      "connected to the internet press OK to continue.",
      mtInformation, TMsgDlgButtons{mbOK}, 0);
  Proceed = true;
  SignatureFound = true;
  // The template is read and the send page written in the program folder.
  const TInProgramFolder inProgramFolder(folder_);
  DataLine += '&';
  DataLine += IntToStr(FileSizeOf(InFolder(SecuredFileName)));
  SetSendPageMessageHook(
      [](const std::string& caption, const std::string& text) { ShowMessageBox(text, caption, MB_OK); });
  PlaceSendPageTemplate();  // a program folder set up by hand may lack it
  BuildSendPage(DataLine);
  OpenUrl(FileUrl(ResolvePath(InFolder(SendPageFileName))));
}

MORVANE_PAGE(TCorvathPassword)
