// The About box (also the start-up splash), the reader of a program file's
// version block, and the link label.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/vcl/buttons.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"

class TTextLbl;

// ------------------------------------------------------------ version blocks

// A program file's version block: string values by their path
// ("StringFileInfo\0C0904E4\FileVersion" ...). Program files here carry no
// resources, so a block is registered for the program file it belongs to.
struct TVersionBlock {
  std::map<std::string, std::string> Strings;
};
void RegisterVersionBlock(const std::string& exeName, TVersionBlock block);
void ForgetVersionBlocks();
// The running program's path (the link /proc/self/exe).
std::string RunningProgramPath();
// The program's own block: language 0C09, code page 04E4, FileVersion "4.0.0.234" ...
TVersionBlock ProgramVersionBlock();
// Registers ProgramVersionBlock for the running program.
void RegisterProgramVersionBlock();

class TDvInfoExe : public TComponent {
 public:
  explicit TDvInfoExe(TComponent* owner);

  std::string LangId = "0409";
  std::string ExeName;
  const std::string& CompanyName() const { return company_name_; }
  const std::string& FileDescription() const { return file_description_; }
  const std::string& FileVersion() const { return file_version_; }
  const std::string& InternalName() const { return internal_name_; }
  const std::string& LegalCopyright() const { return legal_copyright_; }
  const std::string& LegalTradeMarks() const { return legal_trademarks_; }
  const std::string& OriginalFilename() const { return original_filename_; }
  const std::string& ProductName() const { return product_name_; }
  const std::string& ProductVersion() const { return product_version_; }
  const std::string& Comments() const { return comments_; }

  // Reads the version block of ExeName; a file without one changes nothing,
  // and a key missing from the block leaves its property empty.
  void ReadVersionBlock();

 private:
  std::string company_name_, file_description_, file_version_, internal_name_, legal_copyright_, legal_trademarks_,
      original_filename_, product_name_, product_version_, comments_;
};

// ------------------------------------------------------------ the link label

class EUrlControls : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum THintMode { hmNone, hmUseURL, hmUseCaption };
enum TJumpMode { jmJumpOnClick, jmJumpOnDblClick };
using THintChangeEvent = TEvent<void(TObject* Sender, std::string& HintText)>;
using THintModeChangeEvent = TEvent<void(TObject* Sender)>;

class TCustomUrlLabel : public TLabel {
 public:
  explicit TCustomUrlLabel(TComponent* owner);
  ~TCustomUrlLabel() override;

  THintMode HintMode() const { return hint_mode_; }
  TFont* ActiveFont() const { return active_font_.get(); }
  const std::string& URL() const { return url_; }
  TJumpMode JumpMode = jmJumpOnClick;
  TNotifyEvent OnAfterJumpToURL;
  TNotifyEvent OnBeforeJumpToURL;
  THintChangeEvent OnHintChange;
  THintModeChangeEvent OnHintModeChange;

  virtual void JumpToURL();
  virtual void ApplyHint(std::string text);
  virtual void SetURL(const std::string& url);
  virtual void SetHintMode(THintMode mode);
  virtual void SetActiveFont(TFont* font);

  // The mouse entering and leaving the label.
  void MouseEnter();
  void MouseLeave();
  void Click() override;
  void DblClick();

 protected:
  void TextChanged() override;
  void WndProc(TMessage& message) override;

 private:
  void UpdateHint();
  THintMode hint_mode_ = hmUseURL;
  std::unique_ptr<TFont> active_font_;
  std::unique_ptr<TFont> saved_font_;
  std::string url_;
};

class TUrlLabel : public TCustomUrlLabel {
 public:
  using TCustomUrlLabel::TCustomUrlLabel;
};

// Opens a web address or file with the desktop's opener (xdg-open, started
// with an argument vector, and collected once it has ended); the result is
// not checked.
void OpenUrl(const std::string& text);
// What OpenUrl did last (tests): the text it was given.
const std::vector<std::string>& OpenedUrls();
// Replaces the opener (tests); null restores xdg-open.
void SetUrlOpener(std::function<void(const std::string&)> opener);

// ------------------------------------------------------------ the About box

class TAboutForm : public TForm {
 public:
  explicit TAboutForm(TComponent* owner);

  TPanel* Panel1 = nullptr;
  TImage* Image1 = nullptr;
  TTextLbl* TextLbl1 = nullptr;
  TLabel* VersionLbl = nullptr;
  TLabel* CRightLbl = nullptr;
  TUrlLabel* UrlLabel1 = nullptr;
  TBevel* Bevel1 = nullptr;
  TLabel* WinVerLbl = nullptr;
  TLabel* TotMemLbl = nullptr;
  TLabel* UserResLbl = nullptr;
  TBitBtn* OkBtn = nullptr;
  TDvInfoExe* DvInfoExe1 = nullptr;

  void FormShow(TObject* Sender);
  void OkBtnClick(TObject* Sender);
  // Once the form is read: the picture, and the link's address from the
  // settings.
  void Loaded() override;

  static void Publish(TBinder<TAboutForm>& b);
};

// The program's web address that the About box's link opens: the setting
// ProgramURL of the section Settings of morvane.ini (in the Windows folder);
// by default an address that reaches no host.
std::string ProgramWebAddress();

// The splash, while it is shown.
extern TAboutForm* AboutForm;
// The program's file version, kept by the About box when it is shown.
extern std::string ProgramVersion;
// Shows the About box without its OK button as the start-up splash.
void ShowSplash();

// What the About box reads of the system: total physical memory in bytes and
// the version numbers; a failure leaves zeros and an empty service-pack text.
struct TSystemFacts {
  // Other: the system the program runs on, named by SystemName (its kernel's
  // name, e.g. "Linux"), its release as major.minor and build.
  enum TPlatform { Win32s, Win95, NT, Other } Platform = NT;
  std::string SystemName;
  unsigned long long TotalMemory = 0;
  unsigned Major = 0, Minor = 0, Build = 0;
  std::string ServicePack;
};
// Replaces the system reader (tests); null restores the real one.
void SetSystemFactsReader(std::function<TSystemFacts()> reader);
