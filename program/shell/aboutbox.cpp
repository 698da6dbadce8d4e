/*
 * Fills the About box from three sources: a version block looked up by program path, the program
 * file's date, and facts about the system. Blocks must be registered before the box is shown,
 * because FormShow reads the one stored under the running program's path and copies its version to
 * ProgramVersion. The link label keeps its hint in step with its address or caption, swaps fonts
 * under the mouse and hands its address to OpenUrl. The registry, the list of opened addresses and
 * the two replaceable functions are shared by the whole process, so whatever a test sets stays
 * until it is reset.
 */
#include "program/shell/aboutbox.h"

#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>

#include "platform/rtl/sysutils.h"
#include "platform/vcl/streaming.h"
#include "platform/win32/winprocess.h"
#include "platform/win32/winprofile.h"
#include "program/shell/textlbl.h"

void RegisterAboutForms();
// The About box's picture, compiled into the library.
void RegisterAboutImages();

TAboutForm* AboutForm = nullptr;
std::string ProgramVersion;

namespace {

// Built at the first call, so a registration made while other files' statics are still being set
// up finds the map ready. The accessors below work the same way.
std::map<std::string, TVersionBlock>& Blocks() {
  static std::map<std::string, TVersionBlock> blocks;
  return blocks;
}

std::vector<std::string>& Opened() {
  static std::vector<std::string> opened;
  return opened;
}

std::function<void(const std::string&)>& Opener() {
  static std::function<void(const std::string&)> opener;
  return opener;
}

std::function<TSystemFacts()>& FactsReader() {
  static std::function<TSystemFacts()> reader;
  return reader;
}

TSystemFacts ReadSystemFacts() {
  TSystemFacts facts;
  try {
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    unsigned long long kb = 0;
    std::string unit;
    // Each pass reads a name, a number and a unit, as in "MemTotal: 16384 kB", which gives 16384 *
    // 1024 = 16777216 bytes. If the file cannot be opened, the loop does not run and the total
    // stays 0.
    while (meminfo >> key >> kb >> unit) {
      if (key == "MemTotal:") {
        facts.TotalMemory = kb * 1024ULL;
        break;
      }
    }
  } catch (...) {
    facts.TotalMemory = 0;
  }
  utsname u{};
  if (::uname(&u) == 0) {
    facts.Platform = TSystemFacts::Other;
    facts.SystemName = u.sysname;
    unsigned major = 0, minor = 0, build = 0;
    // Two numbers are enough: "6.8.0-45" gives 6, 8 and 0, and "6.8-rc1" gives 6 and 8 with build
    // 0. With fewer, all three stay 0.
    if (std::sscanf(u.release, "%u.%u.%u", &major, &minor, &build) >= 2) {
      facts.Major = major;
      facts.Minor = minor;
      facts.Build = build;
    }
  }
  return facts;
}

}  // namespace

// ------------------------------------------------------------ version blocks

void RegisterVersionBlock(const std::string& exeName, TVersionBlock block) { Blocks()[exeName] = std::move(block); }
void ForgetVersionBlocks() { Blocks().clear(); }

std::string RunningProgramPath() {
  char buf[4096];
  // readlink adds no terminating zero, so the string is built from the returned length. A failure
  // gives an empty path.
  const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "";
  return std::string(buf, static_cast<std::size_t>(n));
}

TVersionBlock ProgramVersionBlock() {
  TVersionBlock b;
  const std::string p = "StringFileInfo\\0C0904E4\\";
  b.Strings[p + "CompanyName"] = "Morvane Software";
  b.Strings[p + "FileDescription"] = "Morvane'2001 Income Tax Return";
  b.Strings[p + "FileVersion"] = "4.0.0.234";
  b.Strings[p + "InternalName"] = "morvane2001";
  b.Strings[p + "LegalCopyright"] = "Copyright (C) The Corvath 2001";
  b.Strings[p + "LegalTrademarks"] = "";
  b.Strings[p + "OriginalFilename"] = "";
  b.Strings[p + "ProductName"] = "morvane2001";
  b.Strings[p + "ProductVersion"] = "1.0.0.0";
  b.Strings[p + "Comments"] = "";
  return b;
}

void RegisterProgramVersionBlock() { RegisterVersionBlock(RunningProgramPath(), ProgramVersionBlock()); }

TDvInfoExe::TDvInfoExe(TComponent* owner) : TComponent(owner), ExeName(RunningProgramPath()) {}

void TDvInfoExe::ReadVersionBlock() {
  const auto it = Blocks().find(ExeName);
  // Leaving here keeps whatever an earlier read stored. Past this point all ten values are
  // replaced, with an empty text for a key that is not found.
  if (it == Blocks().end() || it->second.Strings.empty()) return;
  const std::string prefix = "StringFileInfo\\" + LangId + "04E4\\";
  auto read = [&](const char* key) {
    // Keys are matched without regard to letter case, as Windows does.
    for (const auto& [path, value] : it->second.Strings)
      if (SameText(path, prefix + key)) return value;
    return std::string();
  };
  company_name_ = read("CompanyName");
  file_description_ = read("FileDescription");
  file_version_ = read("FileVersion");
  internal_name_ = read("InternalName");
  legal_copyright_ = read("LegalCopyright");
  // Spelt differently from the "LegalTrademarks" in ProgramVersionBlock; it is found only because
  // the comparison ignores case, which is also why the map is walked and not searched by key.
  legal_trademarks_ = read("LegalTradeMarks");
  original_filename_ = read("OriginalFilename");
  product_name_ = read("ProductName");
  product_version_ = read("ProductVersion");
  comments_ = read("Comments");
}

// ------------------------------------------------------------ the link label

void OpenUrl(const std::string& text) {
  const TCursor saved = Screen->Cursor;
  Screen->Cursor = crHourGlass;
  // Recorded before the opener runs, so the address is listed even when opening it fails.
  Opened().push_back(text);
  if (Opener()) {
    Opener()(text);
  } else {
    // Collected once it has ended (the main window's idle time).
    StartProcess("xdg-open", {text}, "");
  }
  (void)saved;
  Screen->Cursor = crDefault;
}

const std::vector<std::string>& OpenedUrls() { return Opened(); }
void SetUrlOpener(std::function<void(const std::string&)> opener) {
  Opener() = std::move(opener);
  // A new opener starts with an empty record, so a test does not see addresses opened before it.
  Opened().clear();
}

TCustomUrlLabel::TCustomUrlLabel(TComponent* owner)
    : TLabel(owner), active_font_(std::make_unique<TFont>()), saved_font_(std::make_unique<TFont>()) {
  ShowAccelChar = false;
  Cursor = crHandPoint;
  AutoSize = true;
  SetShowHint(true);
  active_font_->SetStyle(TFontStyles{fsUnderline});
  active_font_->SetColor(clActiveCaption);
}

TCustomUrlLabel::~TCustomUrlLabel() = default;

void TCustomUrlLabel::SetActiveFont(TFont* font) {
  // Assigning the label's own font to itself is skipped. Any other font is copied into the one the
  // label owns, so the caller keeps its object.
  if (font == active_font_.get()) return;
  if (font == nullptr) throw EUrlControls("Font property can not be Nil");
  active_font_->Assign(font);
}

void TCustomUrlLabel::SetURL(const std::string& url) {
  url_ = url;
  UpdateHint();
}

void TCustomUrlLabel::SetHintMode(THintMode mode) {
  if (mode == hint_mode_) return;
  // The event comes before the change, so a handler that reads HintMode still sees the old mode.
  if (OnHintModeChange) OnHintModeChange(this);
  hint_mode_ = mode;
  UpdateHint();
}

void TCustomUrlLabel::UpdateHint() {
  // With hmNone neither branch applies, and the hint stays as it was last set.
  if (hint_mode_ == hmUseURL)
    ApplyHint(url_);
  else if (hint_mode_ == hmUseCaption)
    ApplyHint(Caption());
}

void TCustomUrlLabel::ApplyHint(std::string text) {
  // The handler gets the text by reference and may change it; what it leaves there becomes the
  // hint.
  if (OnHintChange) OnHintChange(this, text);
  Hint = text;
}

void TCustomUrlLabel::TextChanged() {
  TLabel::TextChanged();
  // Needed for hmUseCaption, where the hint has to follow each new caption.
  UpdateHint();
}

void TCustomUrlLabel::MouseEnter() {
  // The normal font has to be saved before the active one is laid over it, or MouseLeave would
  // have nothing to restore.
  saved_font_->Assign(Font());
  Font()->Assign(active_font_.get());
  Invalidate();
}

void TCustomUrlLabel::MouseLeave() {
  Font()->Assign(saved_font_.get());
  Invalidate();
}

void TCustomUrlLabel::Click() {
  TLabel::Click();
  if (JumpMode == jmJumpOnClick) JumpToURL();
}

void TCustomUrlLabel::DblClick() {
  if (OnDblClick) OnDblClick(this);
  if (JumpMode == jmJumpOnDblClick) JumpToURL();
}

void TCustomUrlLabel::WndProc(TMessage& message) {
  switch (message.Msg) {
    case WM_LBUTTONDBLCLK:
      DblClick();
      // A double click ends here, without the inherited handling; the two mouse messages below go
      // on to TLabel as well.
      return;
    case CM_MOUSEENTER:
      MouseEnter();
      break;
    case CM_MOUSELEAVE:
      MouseLeave();
      break;
    default:
      break;
  }
  TLabel::WndProc(message);
}

void TCustomUrlLabel::JumpToURL() {
  if (OnBeforeJumpToURL) OnBeforeJumpToURL(this);
  try {
    // An empty address opens nothing, yet both events still fire. OnAfterJumpToURL also fires when
    // opening throws, and the exception then goes on to the caller.
    if (!url_.empty()) OpenUrl(url_);
  } catch (...) {
    if (OnAfterJumpToURL) OnAfterJumpToURL(this);
    throw;
  }
  if (OnAfterJumpToURL) OnAfterJumpToURL(this);
}

// ------------------------------------------------------------ the About box

TAboutForm::TAboutForm(TComponent* owner) : TForm(owner) { RegisterAboutForms(); }

void TAboutForm::Publish(TBinder<TAboutForm>& b) {
  b.Field("Panel1", &TAboutForm::Panel1)
      .Field("Image1", &TAboutForm::Image1)
      .Field("TextLbl1", &TAboutForm::TextLbl1)
      .Field("VersionLbl", &TAboutForm::VersionLbl)
      .Field("CRightLbl", &TAboutForm::CRightLbl)
      .Field("UrlLabel1", &TAboutForm::UrlLabel1)
      .Field("Bevel1", &TAboutForm::Bevel1)
      .Field("WinVerLbl", &TAboutForm::WinVerLbl)
      .Field("TotMemLbl", &TAboutForm::TotMemLbl)
      .Field("UserResLbl", &TAboutForm::UserResLbl)
      .Field("OkBtn", &TAboutForm::OkBtn)
      .Field("DvInfoExe1", &TAboutForm::DvInfoExe1)
      .Handler("FormShow", &TAboutForm::FormShow)
      .Handler("OkBtnClick", &TAboutForm::OkBtnClick);
}

void TAboutForm::FormShow(TObject*) {
  // The path is set before the read because it is the key of the block, and it also names the file
  // whose date is shown. If stat fails, the date is left out of the caption.
  DvInfoExe1->ExeName = RunningProgramPath();
  DvInfoExe1->ReadVersionBlock();
  std::string date;
  struct stat st {};
  if (::stat(DvInfoExe1->ExeName.c_str(), &st) == 0) {
    // The file's local date of last change.
    std::tm local{};
    const std::time_t t = st.st_mtime;
    if (::localtime_r(&t, &local) != nullptr)
      date = DateToStr(EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday));
  }
  VersionLbl->SetCaption("Version " + DvInfoExe1->FileVersion() + "  " + date);
  ProgramVersion = DvInfoExe1->FileVersion();
  CRightLbl->SetCaption(DvInfoExe1->LegalCopyright());
  WinVerLbl->SetCaption("");
  UserResLbl->Hide();
  TSystemFacts facts;
  try {
    facts = FactsReader() ? FactsReader()() : ReadSystemFacts();
  } catch (...) {
    // Drops anything half read. The defaults then show as "Windows NT 0.0 (Build 0)" with 0k of
    // memory.
    facts = TSystemFacts{};
  }
  std::string windows;
  switch (facts.Platform) {
    case TSystemFacts::Win32s:
      windows = "Win32S ";
      break;
    case TSystemFacts::Win95:
      // Both report major version 4, so the minor number tells them apart: 0 is 95, and anything
      // else, such as 10, is shown as 98.
      windows = facts.Minor == 0 ? "Windows 95 " : "Windows 98 ";
      break;
    case TSystemFacts::NT:
      windows = "Windows NT ";
      break;
    case TSystemFacts::Other:
      windows = facts.SystemName.substr(0, 64) + " ";
      break;
  }
  WinVerLbl->SetCaption(windows);
  TotMemLbl->SetCaption("Total Physical Memory " + std::to_string(facts.TotalMemory / 1024) + "k");
  // On these two platforms Windows keeps the version numbers in the high word of the build, so
  // only the low word is shown: 0x040A08AE gives 0x08AE = 2222.
  const unsigned build = facts.Platform == TSystemFacts::Win95 || facts.Platform == TSystemFacts::Win32s
                             ? (facts.Build & 0xFFFFu)
                             : facts.Build;
  WinVerLbl->SetCaption(WinVerLbl->Caption() + std::to_string(facts.Major) + "." + std::to_string(facts.Minor) +
                        " (Build " + std::to_string(build) + ")" + facts.ServicePack.substr(0, 128));
}

void TAboutForm::OkBtnClick(TObject*) { Close(); }

std::string ProgramWebAddress() {
  return GetPrivateProfileString("Settings", "ProgramURL", "http://www.morvane.invalid/", "morvane.ini");
}

void TAboutForm::Loaded() {
  TForm::Loaded();
  if (Image1 != nullptr) {
    // The picture has to be registered before it can be loaded by name.
    RegisterAboutImages();
    TBitmap picture;
    picture.LoadFromResourceName("ABOUTPICTURE");
    // The bitmap is local and ends with this block, so the image must hold its own copy.
    Image1->Picture()->SetGraphic(&picture);
  }
  if (UrlLabel1 != nullptr) UrlLabel1->SetURL(ProgramWebAddress());
}

void ShowSplash() {
  AboutForm = Create<TAboutForm>(Application);
  // Hidden before the form appears, so the button does not flash up on the splash.
  AboutForm->OkBtn->Hide();
  AboutForm->Show();
  // Paints at once instead of waiting for the message loop, which may not be running yet during
  // start-up.
  AboutForm->Repaint();
}

void SetSystemFactsReader(std::function<TSystemFacts()> reader) { FactsReader() = std::move(reader); }
