// The return-file dialog: a modal box that lists the return files of the
// current folder and takes a name to open or to save under, and the name
// check that the dialog and the welcome pages share.
//
// The caller creates the dialog, chooses its mode, presets FileName with the
// file part of the name, shows it modally and, on mrOk, takes the full name
// from FileName. Saving a return that has a name, the caller points the
// dialog at the folder of that name (SetFolder), so that the return is saved
// where it was opened or last saved.
#pragma once

#include <string>

#include "platform/vcl/filectrl.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"

// What the check makes of a typed name.
struct TReturnFileNameCheck {
  bool Invalid = false;         // the name cannot be used
  bool ExtensionFault = false;  // ... because of its extension
  std::string FullName;         // in the current folder, file part in upper case; set also when invalid
};

// Trims the text, gives it the extension ".tax" when it has none (or ends in
// a dot), and checks it: the extension must be ".TAX" (any letter case), the
// name must not start with a dot, and every character must be a blank, "-",
// ".", a digit, a letter A to Z or a to z, or "~" (so no folder or drive
// can be named). The full name is the path in the current folder with the
// file part (never the folder part) in upper case.
TReturnFileNameCheck CheckReturnFileName(const std::string& text);
// The same, with the full name in `folder` (the current folder when empty).
TReturnFileNameCheck CheckReturnFileName(const std::string& text, const std::string& folder);

class TfrmSaveBox : public TForm {
 public:
  explicit TfrmSaveBox(TComponent* owner);

  // Components of the form resource.
  TLabel* Label2 = nullptr;
  TLabel* lblCurrentDir = nullptr;
  TFileListBox* FileList = nullptr;
  TLabel* Label3 = nullptr;
  TEdit* edtFName = nullptr;
  TButton* btnAction = nullptr;
  TButton* btnCancel = nullptr;

  // The name to show when the dialog opens (set by the caller), and after
  // CheckName the full name of the text typed.
  std::string FileName;
  // Set by CheckName.
  bool NameInvalid = false;
  bool ExtensionFault = false;

  void SetOpenMode();
  void SetSaveMode();
  // The folder the dialog lists and names the file in (the current folder
  // from its creation).
  void SetFolder(const std::string& folder);
  const std::string& Folder() const { return folder_; }
  void CheckName();

  // Handlers of the form resource.
  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void FileListChange(TObject* Sender);
  void edtFNameKeyPress(TObject* Sender, char& Key);
  void SaveClick(TObject* Sender);
  void OpenClick(TObject* Sender);

  static void Publish(TBinder<TfrmSaveBox>& b);

 private:
  bool open_mode_ = false;
  std::string folder_;
  // Shows the warning of an invalid name; false when the name is invalid.
  bool NameAccepted();
};
