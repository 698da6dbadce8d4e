#include "program/shell/savebox.h"

#include <filesystem>

#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"
#include "platform/win32/winfiles.h"

// The dialog's form resource, compiled into the library.
void RegisterSaveBoxForms();

namespace {

bool IsAsciiLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

bool AllowedInName(unsigned char c) {
  return c == ' ' || c == '-' || c == '.' || c == '~' || IsDigit(c) || IsAsciiLetter(c);
}

// The name as a full path in the folder (the current folder when empty);
// only its file part is put in upper case, since folder names on disk keep
// their own letter case.
std::string ExpandReturnFileName(const std::string& name, const std::string& base) {
  std::filesystem::path path(NativePath(name));
  if (path.is_relative()) path = std::filesystem::path(base.empty() ? GetCurrentDir() : base) / path;
  path = path.lexically_normal();
  const std::string fileName = path.filename().string();
  std::string folder = path.parent_path().string();
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder + UpperCase(fileName);
}

}  // namespace

TReturnFileNameCheck CheckReturnFileName(const std::string& text) { return CheckReturnFileName(text, std::string()); }

TReturnFileNameCheck CheckReturnFileName(const std::string& text, const std::string& folder) {
  TReturnFileNameCheck check;
  std::string name = Trim(text);  // blanks and control characters at either end

  const std::size_t dot = name.find('.');
  if (dot == std::string::npos) {
    name += ".tax";
  } else if (dot + 1 == name.size()) {
    name += "tax";
  } else {
    // The first ".TAX" must end the name, and must not be all of it.
    const std::size_t ext = UpperCase(name).find(".TAX");
    if (ext == std::string::npos || name.size() != ext + 4 || name.size() <= 4) {
      check.Invalid = true;
      check.ExtensionFault = true;
    }
  }
  if (name[0] == '.') check.Invalid = true;
  for (const char c : name) {
    if (!AllowedInName(static_cast<unsigned char>(c))) {
      check.Invalid = true;
      break;
    }
  }
  check.FullName = ExpandReturnFileName(name, folder);
  return check;
}

// ------------------------------------------------------------------ the dialog

TfrmSaveBox::TfrmSaveBox(TComponent* owner) : TForm(owner) { RegisterSaveBoxForms(); }

void TfrmSaveBox::Publish(TBinder<TfrmSaveBox>& b) {
  b.Field("Label2", &TfrmSaveBox::Label2)
      .Field("lblCurrentDir", &TfrmSaveBox::lblCurrentDir)
      .Field("FileList", &TfrmSaveBox::FileList)
      .Field("Label3", &TfrmSaveBox::Label3)
      .Field("edtFName", &TfrmSaveBox::edtFName)
      .Field("btnAction", &TfrmSaveBox::btnAction)
      .Field("btnCancel", &TfrmSaveBox::btnCancel)
      .Handler("FormCreate", &TfrmSaveBox::FormCreate)
      .Handler("FormShow", &TfrmSaveBox::FormShow)
      .Handler("FileListChange", &TfrmSaveBox::FileListChange)
      .Handler("edtFNameKeyPress", &TfrmSaveBox::edtFNameKeyPress)
      .Handler("SaveClick", &TfrmSaveBox::SaveClick)
      .Handler("OpenClick", &TfrmSaveBox::OpenClick);
}

void TfrmSaveBox::SetOpenMode() {
  btnAction->SetCaption("&Open");
  btnAction->OnClick = TNotifyEvent(this, &TfrmSaveBox::OpenClick);
  FileList->OnDblClick = TNotifyEvent(this, &TfrmSaveBox::OpenClick);
  SetCaption("Open File");
  // The first return of the list is chosen, so that Enter opens it.
  open_mode_ = true;
  if (FileList->Items()->Count() > 0 && FileList->ItemIndex() < 0) FileList->SetItemIndex(0);
}

void TfrmSaveBox::SetSaveMode() {
  btnAction->SetCaption("&Save");
  btnAction->OnClick = TNotifyEvent(this, &TfrmSaveBox::SaveClick);
  FileList->OnDblClick = TNotifyEvent(this, &TfrmSaveBox::SaveClick);
  SetCaption("Save File");
  open_mode_ = false;
}

void TfrmSaveBox::FormCreate(TObject*) {
  FileName.clear();
  SetFolder(GetCurrentDir());
  SetClientWidth(285);
}

void TfrmSaveBox::SetFolder(const std::string& folder) {
  folder_ = folder;
  FileList->SetDirectory(folder);
  lblCurrentDir->SetCaption(folder);
}

void TfrmSaveBox::FormShow(TObject*) {
  // Opening with no name preset: the name of the return chosen in the list.
  const std::string chosen =
      open_mode_ && FileName.empty() && FileList->ItemIndex() >= 0 ? ExtractFileName(FileList->FileName()) : FileName;
  edtFName->SetText(chosen);
}

void TfrmSaveBox::FileListChange(TObject*) {
  // The list shows the files of one folder: the name alone goes to the edit.
  const std::string selected = FileList->FileName();
  edtFName->SetText(selected.empty() ? std::string() : ExtractFileName(selected));
}

void TfrmSaveBox::edtFNameKeyPress(TObject*, char& Key) {
  const auto c = static_cast<unsigned char>(Key);
  if (c == '\b' || c == '-' || IsDigit(c) || IsAsciiLetter(c)) return;
  if (c == '.' && edtFName->Text().find('.') == std::string::npos) return;
  Key = '\0';
}

void TfrmSaveBox::CheckName() {
  const TReturnFileNameCheck check = CheckReturnFileName(edtFName->Text(), folder_);
  NameInvalid = check.Invalid;
  ExtensionFault = check.ExtensionFault;
  FileName = check.FullName;
}

bool TfrmSaveBox::NameAccepted() {
  CheckName();
  if (!NameInvalid) return true;
  MessageDlg(ExtensionFault ? "File extension must be .TAX" : "Invalid filename", mtWarning, TMsgDlgButtons{mbOK}, 0);
  return false;
}

void TfrmSaveBox::SaveClick(TObject*) {
  if (!NameAccepted()) return;
  if (!FileExists(FileName) ||
      MessageDlg("File exists - Overwrite?", mtConfirmation, TMsgDlgButtons{mbYes, mbNo}, 0) == mrYes) {
    ModalResult = mrOk;
  }
}

void TfrmSaveBox::OpenClick(TObject*) {
  if (!NameAccepted()) return;
  if (FileExists(FileName)) {
    ModalResult = mrOk;
    return;
  }
  MessageDlg("File not found", mtWarning, TMsgDlgButtons{mbOK}, 0);
}
