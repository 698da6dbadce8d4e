#include "program/shell/mainform.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <utility>

#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"
#include "platform/win32/win32.h"
#include "program/engine/navstate.h"
#include "program/engine/recalc.h"
#include "program/engine/returnfile.h"
#include "program/engine/worksheets.h"
#include "program/shell/aboutbox.h"
#include "program/shell/components.h"
#include "program/shell/dispatch.h"
#include "program/shell/framelinks.h"
#include "program/shell/framewnd.h"
#include "program/shell/helpwindow.h"
#include "program/shell/notes.h"
#include "program/shell/preview.h"
#include "program/shell/printdialog.h"
#include "program/shell/savebox.h"
#include "program/shell/taxedit.h"
#include "program/shell/xgrid.h"

// The main window's form resource, compiled into the library.
void RegisterMainForms();
// The toolbar's glyphs, compiled into the library.
void RegisterToolbarImages();

TMainForm* MainForm = nullptr;
UINT ProgramActivateMessage = 0;

namespace {

constexpr const char* kCaption = "Morvane'2001";
constexpr const char* kSaveQuestion = "Do you wish to save your current Tax Return?";

// Routes the engine's form-view calls to the first edit whose Tag is the field id.
class TFormViewEditSink : public FormViewSink {
 public:
  explicit TFormViewEditSink(TMainForm* form) : form_(form) {}
  void SetNumValue(int id, long double value) override {
    if (TTaxEdit* e = Find(id)) e->SetNumValue(value);
  }
  void SetText(int id, const std::string& text) override {
    if (TTaxEdit* e = Find(id)) e->SetText(text);
  }
  void Clear(int id) override {
    if (TTaxEdit* e = Find(id)) e->Clear();
  }
  // The edits' tags have changed: the index is made again at the next look-up.
  void TagsChanged() { indexed_ = false; }

 private:
  // The first edit of the form view whose tag is the field id: every setter
  // of the store asks, so the edits are indexed by tag once per change of
  // the tags, which happens only when the form view is drawn.
  TTaxEdit* Find(int id) {
    if (!indexed_) {
      byField_.assign(FieldCount + 1, nullptr);
      for (TTaxEdit* e : form_->FormViewControls) {
        if (e->Tag >= 1 && e->Tag <= FieldCount && byField_[static_cast<std::size_t>(e->Tag)] == nullptr)
          byField_[static_cast<std::size_t>(e->Tag)] = e;
      }
      indexed_ = true;
    }
    return id >= 1 && id <= FieldCount ? byField_[static_cast<std::size_t>(id)] : nullptr;
  }
  TMainForm* form_;
  std::vector<TTaxEdit*> byField_;
  bool indexed_ = false;
};

std::unique_ptr<TFormViewEditSink>& Sink() {
  static std::unique_ptr<TFormViewEditSink> sink;
  return sink;
}

bool IsExecutable(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

void SetFormViewTag(TTaxEdit* edit, int id) {
  edit->Tag = id;
  if (Sink()) Sink()->TagsChanged();
}

// ------------------------------------------------------------ set-up

void InitialiseShellProgram() {
  RegisterShellComponentClasses();
  RegisterMainForms();
  SetHelpViewer(ShowHelpRequest);
  RegisterPageDispatchTable();
  RegisterProgramVersionBlock();
}

bool StartProgram() {
  InitialiseShellProgram();
  ShowSplash();
  Application->Title = "Morvane'2001";
  Application->HelpFile = "MORVANE2001.HLP";
  Application->CreateForm(MainForm);
  if (MainForm->LMDOneInstance1 != nullptr && !MainForm->LMDOneInstance1->Owned()) return false;
  Application->UpdateFormatSettings = false;
  return true;
}

TMainForm::TMainForm(TComponent* owner) : TForm(owner) { RegisterMainForms(); }

TMainForm::~TMainForm() {
  if (MainForm == this) MainForm = nullptr;
}

void TMainForm::BeforeDestruction() {
  if (AppMessageInstalled_) Application->OnMessage.Clear();
  if (AppIdleInstalled_) Application->OnIdle.Clear();
  SetFormViewSink(nullptr);
  SetFormViewRedrawHook(nullptr);
  SetAskYesNoHook(nullptr);
  SetReturnFileErrorHook(nullptr);
  SetReturnFileCaptionHook(nullptr);
  Sink().reset();
  // The frame goes first, with the page it hosts, while the navigation state
  // still points at a living page.
  if (FrameWnd != nullptr && FrameWnd->Owner() == this) FrameWnd->Free();
  TForm::BeforeDestruction();
}

void TMainForm::Publish(TBinder<TMainForm>& b) {
  b.Field("SpeedPanel", &TMainForm::SpeedPanel)
      .Field("NewBtn", &TMainForm::NewBtn)
      .Field("OpenBtn", &TMainForm::OpenBtn)
      .Field("SaveBtn", &TMainForm::SaveBtn)
      .Field("PrintBtn", &TMainForm::PrintBtn)
      .Field("InterviewBtn", &TMainForm::InterviewBtn)
      .Field("CalculBtn", &TMainForm::CalculBtn)
      .Field("NotesBtn", &TMainForm::NotesBtn)
      .Field("Infobtn", &TMainForm::Infobtn)
      .Field("AboutBtn", &TMainForm::AboutBtn)
      .Field("HelpBtn", &TMainForm::HelpBtn)
      .Field("MainPanel", &TMainForm::MainPanel)
      .Field("ScrollBox1", &TMainForm::ScrollBox1)
      .Field("Notebook1", &TMainForm::Notebook1)
      .Field("ActivePage", &TMainForm::ActivePage)
      .Field("HidingPage", &TMainForm::HidingPage)
      .Field("Image1", &TMainForm::Image1)
      .Field("StatusPanel", &TMainForm::StatusPanel)
      .Field("TabSet1", &TMainForm::TabSet1)
      .Field("Timer1", &TMainForm::Timer1)
      .Field("LMDOneInstance1", &TMainForm::LMDOneInstance1)
      .Handler("FormCreate", &TMainForm::FormCreate)
      .Handler("FormShow", &TMainForm::FormShow)
      .Handler("FormCloseQuery", &TMainForm::FormCloseQuery)
      .Handler("FormClose", &TMainForm::FormClose)
      .Handler("FormCanResize", &TMainForm::FormCanResize)
      .Handler("NewBtnClick", &TMainForm::NewBtnClick)
      .Handler("OpenBtnClick", &TMainForm::OpenBtnClick)
      .Handler("SaveBtnClick", &TMainForm::SaveBtnClick)
      .Handler("PrintBtnClick", &TMainForm::PrintBtnClick)
      .Handler("InterviewBtnClick", &TMainForm::InterviewBtnClick)
      .Handler("CalculBtnClick", &TMainForm::CalculBtnClick)
      .Handler("NotesClick", &TMainForm::NotesClick)
      .Handler("InfobtnClick", &TMainForm::InfobtnClick)
      .Handler("AboutBtnClick", &TMainForm::AboutBtnClick)
      .Handler("HelpBtnClick", &TMainForm::HelpBtnClick)
      .Handler("Timer1Timer", &TMainForm::Timer1Timer)
      .Handler("TabSetChange", &TMainForm::TabSetChange)
      .Message(WM_MOVE, &TMainForm::WMMove)
      .Message(WM_GETMINMAXINFO, &TMainForm::WMGetMinMaxInfo)
      .Message(WM_OPENRETURN, &TMainForm::WMOpenReturn)
      .Message(WM_EXITPROGRAM, &TMainForm::WMExitProgram);
}

// ------------------------------------------------------------ start-up

void TMainForm::FormCreate(TObject*) {
  MainForm = this;
  AboutBtnFromRight_ = SpeedPanel->Width() - AboutBtn->Left();
  HelpBtnFromRight_ = SpeedPanel->Width() - HelpBtn->Left();
  SpeedPanel->OnResize = TNotifyEvent(this, &TMainForm::SpeedPanelResize);
  SpeedPanelResize(SpeedPanel);
  // 1. Two-digit years fall in the hundred years that begin 89 years back.
  TwoDigitYearCenturyWindow = 89;
  // 2.
  Application->OnMessage = TMessageEvent(this, &TMainForm::AppMessage);
  AppMessageInstalled_ = true;
  Application->OnIdle = TNotifyEvent(this, &TMainForm::AppIdle);
  AppIdleInstalled_ = true;
  // 3-5.
  NewFieldStore();
  for (int n = 1; n <= FormViewEditCount; ++n) FormViewControls.push_back(CreateFormViewEdit(n));
  Sink() = std::make_unique<TFormViewEditSink>(this);
  SetFormViewSink(Sink().get());
  SetFormViewRedrawHook([this] { RenderFormView(); });
  SetAskYesNoHook([](const std::string& text, const std::string& caption) {
    (void)caption;
    return MessageDlg(text, mtWarning, TMsgDlgButtons{mbYes, mbNo}, 0) == mrYes;
  });
  SetReturnFileErrorHook([](const std::string& text) { MessageDlg(text, mtError, TMsgDlgButtons{mbOK}, 0); });
  SetReturnFileCaptionHook([this](const std::string& caption) { SetCaption(caption); });
  SetNewReturnDefaults();
  // 6.
  FrameTopOffset = 59;
  if (Screen->PixelsPerInch == 120) FrameTopOffset += 4;
  // 7.
  FrameWnd = Create<TFrameWnd>(this);
  // 8. Loading the layouts gives the fields of the form their kinds.
  FormViewReport = new TXReport(this);
  FormViewReport->UnitFactor = 0.1;
  FormViewReport->OnHideLastEdits = THideLastEditsEvent(this, &TMainForm::HideUnusedFormViewEdits);
  FormViewReport->OnAddTaxEdit = TAddTaxEditEvent(this, &TMainForm::PlaceFormViewEdit);
  FormViewReport->OnSetFieldType = TSetFieldTypeEvent(this, &TMainForm::SetFormFieldKind);
  FormViewReport->OnDrawField = TDrawFieldEvent(this, &TMainForm::DrawField);
  FormViewReport->AddScriptPages("MAINFORM", 1, 8);
  FormViewReport->AddScriptPages("SUPPLEMENT", 1, 4);
  FormViewReport->AddScriptPages("BUSINESS", 1, 4);
  // 9.
  PageShown = false;
  PreviewShown = false;
  // 10.
  TBitmap empty;
  Image1->Picture()->SetGraphic(&empty);
  Image1->SetTop(0);
  // 11.
  CurSection = 0;
  CurStep = 0;
  ScrollBox1->VertScrollBar()->SetPosition(0);
  // 12.
  DateSeparator = '/';
  DecimalSeparator = '.';
  // 13.
  ValidationList = std::make_unique<TStringList>();
  FrameLinks.UseValidationList(ValidationList.get());
  ClearPageHistory();
  // 14.
  CalculatorInstance = 0;
  CalculatorProcess = 0;
  AutoSaveCount = 0;
  ReturnModified = false;
  ReturnFileName.clear();
  // The toolbar's glyphs; the Interview button's follows the view.
  RegisterToolbarImages();
  const std::pair<TSpeedButton*, const char*> glyphs[] = {
      {NewBtn, "NEW"},           {OpenBtn, "OPEN"},   {SaveBtn, "SAVE"},   {PrintBtn, "PRINT"},
      {CalculBtn, "CALCULATOR"}, {NotesBtn, "NOTES"}, {AboutBtn, "ABOUT"}, {HelpBtn, "HELP"}};
  for (const auto& [button, name] : glyphs) button->Glyph()->LoadFromResourceName(name);
  SetInterviewGlyph("FORM");
}

void TMainForm::SetInterviewGlyph(const std::string& name) {
  InterviewGlyph = name;
  InterviewBtn->Glyph()->LoadFromResourceName(name);
}

void TMainForm::FormShow(TObject*) {
  if (AboutForm != nullptr) AboutForm->Repaint();
  Timer1->SetOnTimer(TNotifyEvent(this, &TMainForm::StartUpTimer));
  Timer1->SetInterval(2000);
  Timer1->SetEnabled(true);
}

void TMainForm::StartUpTimer(TObject*) {
  Timer1->SetOnTimer(TNotifyEvent(this, &TMainForm::Timer1Timer));
  Timer1->SetInterval(60000);
  OnResize = TNotifyEvent(this, &TMainForm::ArrangeViews);
  // The interview comes up over the form view, which is laid out and drawn
  // when it is first shown.
  if (FrameWnd != nullptr && !FrameWnd->Visible()) MainPanel->Hide();
  ArrangeViews(this);
  InterviewBtnClick(nullptr);
  if (AboutForm != nullptr) {
    AboutForm->Hide();
    TAboutForm* splash = AboutForm;
    AboutForm = nullptr;
    splash->Free();
  }
}

void TMainForm::ArrangeViews(TObject*) {
  if (FrameWnd != nullptr) FrameWnd->SetBounds(Left() + 4, Top() + FrameTopOffset, ClientWidth(), ClientHeight() - 36);
  SizeFormView();
}

void TMainForm::SpeedPanelResize(TObject*) {
  AboutBtn->SetLeft(SpeedPanel->Width() - AboutBtnFromRight_);
  HelpBtn->SetLeft(SpeedPanel->Width() - HelpBtnFromRight_);
}

void TMainForm::WMMove(TMessage&) {
  if (FrameWnd == nullptr) return;
  FrameWnd->SetBounds(Left() + 4, Top() + FrameTopOffset, FrameWnd->Width(), FrameWnd->Height());
}

void TMainForm::WMGetMinMaxInfo(TMessage& Message) {
  auto* info = reinterpret_cast<MINMAXINFO*>(Message.LParam);
  if (info == nullptr) return;
  info->ptMinTrackSize.x = 500;
  info->ptMinTrackSize.y = 400;
}

// The window keeps 4:3. It starts with a client area of 640 x 480 inside its
// frame, so a size whose client area is 4:3 (as a window manager asks for
// the start-up size again) is taken as it is; any other size keeps the
// window's own size 4:3 from the side that changed.
void TMainForm::FormCanResize(TObject*, int& NewWidth, int& NewHeight, bool&) {
  const int client_w = NewWidth - (Width() - BareClientWidth());
  const int client_h = NewHeight - (Height() - BareClientHeight());
  if (client_w > 0 && client_h > 0 && client_w % 4 == 0 && client_w / 4 * 3 == client_h) return;
  if (NewHeight != Height())
    NewWidth = (NewHeight / 3) * 4;
  else if (NewWidth != Width())
    NewHeight = (NewWidth / 4) * 3;
}

// ------------------------------------------------------------ the message hook

void TMainForm::AppMessage(MSG& Msg, bool& Handled) {
  // The program never sets its own activation number (a later start reaches
  // this instance through the one-instance component), so 0 never matches.
  if (ProgramActivateMessage != 0 && Msg.message == ProgramActivateMessage) {
    Application->Restore();
    SetFocus();
    Handled = true;
    return;
  }
  if (Msg.message != WM_KEYDOWN) return;
  if (PreviewShown) {
    if (PreviewForm != nullptr) {
      WORD key = static_cast<WORD>(Msg.wParam);
      PreviewForm->FormKeyDown(PreviewForm, key, TShiftState{});
      Msg.wParam = key;
    }
    return;
  }
  if (FrameWnd != nullptr && FrameWnd->Visible()) return;
  const int height = ScrollBox1->Height();
  switch (static_cast<WORD>(Msg.wParam)) {
    case VK_PRIOR:
      ScrollFormView(10 - height);
      break;
    case VK_NEXT:
      ScrollFormView(height - 10);
      break;
    case VK_UP:
      ScrollFormView(-10);
      break;
    case VK_DOWN:
      ScrollFormView(10);
      break;
    case VK_F1:
      HelpBtnClick(nullptr);
      break;
    default:
      break;
  }
}

// ------------------------------------------------------------ the views

void TMainForm::InterviewBtnClick(TObject* Sender) {
  if (FrameWnd == nullptr) return;
  if (!FrameWnd->Visible()) {
    SetInterviewGlyph("FORM");
    MayLeavePage = true;
    MainPanel->Hide();
    FrameWnd->Show();
    if (!PageShown) {
      FrameWnd->GoingBack = false;
      FrameWnd->ShowPage();
    }
    return;
  }
  if (PageShown) {
    const std::int32_t section = CurSection;
    const std::int32_t step = CurStep;
    if (FrameWnd->BtnNext->Visible() && PageNextHook) {
      const TChildFormEvent hook = PageNextHook;
      PageNextHook.Clear();
      hook(Sender);
    }
    FrameWnd->SavePageToStore();
    FrameWnd->CloseWorksheet();
    DropShownPage();
    CurSection = section;
    CurStep = step;
  }
  SetInterviewGlyph("INTERVIEW");
  RecalculateTotals();
  if (formViewStale_) LayOutFormView();
  RefreshFormView();
  MainPanel->Show();
  FrameWnd->Hide();
}

void TMainForm::DropShownPage() {
  if (!PageShown) return;
  FrameWnd->DropPage();
  PageNextHook.Clear();
  PageLeaveCheck.Clear();
  PageShown = false;
}

// ------------------------------------------------------------ autosave

void TMainForm::Timer1Timer(TObject*) {
  ++AutoSaveCount;
  if (ReturnModified && AutoSaveCount > 4) {
    Timer1->SetEnabled(false);
    AutoSave(ReturnFileName);
    Timer1->SetEnabled(true);
    AutoSaveCount = 0;
  }
}

void TMainForm::AutoSave(const std::string& name) {
  if (name.empty()) {
    SaveReturnDialog();
    return;
  }
  if (PageShown && PageLeaveCheck) return;
  // A save that fails has shown why; the return stays marked as modified.
  if (SaveReturnFile(name, ReturnKeyOfStore())) ReturnModified = false;
}

void TMainForm::SaveForLostDisplay() {
  if (!ReturnModified || ReturnFileName.empty()) return;
  AutoSave(ReturnFileName);
}

// ------------------------------------------------------------ save

bool TMainForm::SaveReturnDialog() {
  if (PageShown) {
    if (CurPage != nullptr && CurPage->VertScrollBar()->Increment() == 99) {
      MessageDlg("You must complete this section before saving.", mtWarning, TMsgDlgButtons{mbOK}, 0);
      return false;
    }
    if (!FrameWnd->CanLeavePage()) return false;
  }
  Application->CancelHint();
  FrameWnd->StoreShownPage();
  if (FieldEmpty(1)) {
    CurSection = 1;
    CurStep = 2;
    if (!FrameWnd->Visible()) {
      InterviewBtnClick(nullptr);  // shows the page of the position
      if (CurPageIndex == PageIndexOf(1, 2) && PageShown) return false;
    }
    FrameWnd->ShowPage();
    return false;
  }
  TfrmSaveBox* box = Create<TfrmSaveBox>(this);
  box->SetSaveMode();
  // A return that has a name is saved where it was opened or last saved,
  // whatever folder is current now.
  if (!ReturnFileName.empty() && DirectoryExists(ExtractFileDir(ReturnFileName)))
    box->SetFolder(ExtractFileDir(ReturnFileName));
  box->FileName = ExtractFileName(ReturnFileName);
  bool saved = false;
  try {
    if (box->ShowModal() == mrOk) {
      const std::string name = box->FileName;
      if (SaveReturnFile(name, ReturnKeyOfStore())) {
        ReturnFileName = name;
        ReturnModified = false;
        SetCaption(std::string(kCaption) + " - " + ReturnFileName);
        saved = true;
      }
      // A failed save has been shown by the return file; the name and the
      // modified mark stay as they were.
    }
  } catch (...) {
    box->Free();
    throw;
  }
  box->Free();
  return saved;
}

void TMainForm::SaveBtnClick(TObject*) { SaveReturnDialog(); }

// ------------------------------------------------------------ open

bool TMainForm::AskToSaveModified() {
  // What the page shown holds counts as entered, whether it has been stored yet or not.
  if (FrameWnd != nullptr) FrameWnd->StoreShownPage();
  if (!ReturnModified) return true;
  const int answer = MessageDlg(kSaveQuestion, mtConfirmation, TMsgDlgButtons{mbYes, mbNo, mbCancel}, 0);
  if (answer == mrCancel) return false;
  if (answer == mrYes) return SaveReturnDialog();
  return true;
}

void TMainForm::OpenBtnClick(TObject*) {
  if (!AskToSaveModified()) return;
  OpenReturn();
}

void TMainForm::WMOpenReturn(TMessage&) { OpenReturn(); }

void TMainForm::CloseNotesWindow() {
  if (NotesBtn->Tag == 1) {
    if (TForm* w = NotesWindow()) w->Close();
    NotesBtn->Tag = 0;
  }
}

void TMainForm::StartFreshReturn() {
  OpenedReturn.Close();
  ClearFieldStore();
  ClearPageHistory();
  ReturnFileName.clear();
  ClearFormViewEdits();
  SetNewReturnDefaults();
  FrameLinks.ReturnReplaced();
}

void TMainForm::OpenReturn() {
  TfrmSaveBox* box = Create<TfrmSaveBox>(this);
  box->SetOpenMode();
  box->FileName = ExtractFileName(ReturnFileName);
  bool chosen = false;
  try {
    chosen = box->ShowModal() == mrOk;
  } catch (...) {
    box->Free();
    throw;
  }
  const std::string name = box->FileName;
  box->Free();

  if (chosen) {
    CloseNotesWindow();
    std::string typed;
    const bool given = InputQuery("Tax File Number", "Enter the tax file number for this file:", typed);
    const TReturnKey typedKey(typed);
    WipeText(typed);
    if (!given) {
      CurSection = 0;
      CurStep = 0;
      // The page shown holds values of the return being discarded.
      DropShownPage();
      StartFreshReturn();
    } else {
      // The page shown is freed before the file is read, so that nothing of
      // it is written into the return read.
      DropShownPage();
      bool read = false;
      try {
        read = OpenedReturn.Open(name, typedKey);
      } catch (Exception& e) {
        Application->ShowException(e);
      }
      // A file that was read - under the number typed or, with nothing
      // typed, under the number of the return in memory, and also one that
      // holds no fields - has replaced the return: it is shown whole.
      if (read) {
        // A return saved while choices from pick lists were kept whole.
        CutWholePickListEntries();
        FrameLinks.ReturnReplaced();
        RecalculateTotals();
        ReturnModified = false;
        ReturnFileName = name;
        OpenWorksheetKind = 0;
        if (FrameWnd->ActionPanel != nullptr) FrameWnd->ActionPanel->Hide();
        CurStep = ResumeStep(CurSection, CurStep);
        FrameWnd->ShownSection = CurSection;
        if (!FrameWnd->Visible())
          InterviewBtnClick(nullptr);
        else
          RefreshFormView();
        ShowWorkingButtons(true);
        AutoSaveCount = 0;
        SetCaption(std::string(kCaption) + " - " + ReturnFileName);
      } else {
        // The file was not read: the return in memory, its name, the caption
        // and its position stay (the frame shows its page again), so a later
        // save never overwrites the file that failed.
        RecalculateTotals();
        RefreshFormView();
      }
    }
  }
  FrameWnd->ShowPage();
}

// ------------------------------------------------------------ new

void TMainForm::ShowWorkingButtons(bool visible) {
  for (TSpeedButton* b : {NewBtn, OpenBtn, SaveBtn, PrintBtn, InterviewBtn, CalculBtn, NotesBtn, Infobtn})
    b->SetVisible(visible);
}

void TMainForm::NewBtnClick(TObject*) {
  if (!AskToSaveModified()) return;
  CloseNotesWindow();
  DropShownPage();
  OpenedReturn.Close();
  ClearFieldStore();
  ClearFormViewEdits();
  SetNewReturnDefaults();
  FrameLinks.ReturnReplaced();
  ReturnFileName.clear();
  SetCaption(std::string(kCaption) + " - ");
  CurSection = 0;
  CurStep = 2;
  AutoSaveCount = 0;
  ShowWorkingButtons(false);
  if (FrameWnd->ActionPanel != nullptr) FrameWnd->ActionPanel->Hide();
  ClearPageHistory();
  if (FrameWnd->Visible()) {
    RefreshFormView();
    PostMessage(FrameWnd->Handle(), WM_SHOWPAGE, 0, 0);
  } else {
    InterviewBtnClick(nullptr);
  }
  ReturnModified = false;
}

// ------------------------------------------------------------ the other buttons

void TMainForm::PrintBtnClick(TObject*) {
  if (PageShown) FrameWnd->SavePageToStore();
  RecalculateAroundOpenWorksheet();
  // One dialog at a time: the button's Tag says that it exists.
  TFormPrint* dialog = PrintBtn->Tag == 1 ? FormPrint : nullptr;
  if (dialog == nullptr) {
    dialog = Create<TFormPrint>(this);
    PrintBtn->Tag = 1;
  }
  dialog->Show();
}

TDrawFieldEvent TMainForm::PrintFieldDrawing() { return TDrawFieldEvent(this, &TMainForm::DrawField); }

void TMainForm::PrintDialogClosed() {
  if (PrintBtn != nullptr) PrintBtn->Tag = 0;
}

TForm* TMainForm::NotesWindow() const { return dynamic_cast<TForm*>(FindComponent("Notes_Window")); }
TForm* TMainForm::InfoWindow() const { return dynamic_cast<TForm*>(FindComponent("Info_Window")); }

void TMainForm::NotesClick(TObject*) {
  TForm* w = NotesBtn->Tag == 1 ? NotesWindow() : nullptr;
  if (w == nullptr) {
    w = Create<TNotesForm>(this);
    w->SetName("Notes_Window");
    NotesBtn->Tag = 1;
  }
  w->Show();
}

void TMainForm::InfobtnClick(TObject*) {
  TForm* w = Infobtn->Tag == 1 ? InfoWindow() : nullptr;
  if (w == nullptr) {
    w = Create<TInfoForm>(this);
    w->SetName("Info_Window");
    Infobtn->Tag = 1;
  }
  w->Show();
}

void TMainForm::AboutBtnClick(TObject*) {
  TAboutForm* about = Create<TAboutForm>(Application);
  try {
    about->ShowModal();
  } catch (...) {
    about->Free();
    throw;
  }
  about->Free();
}

void TMainForm::HelpBtnClick(TObject*) { Application->HelpCommand(HELP_FINDER, 0); }

// ------------------------------------------------------------ the calculator

std::string FindCalculator() {
  std::string windows = GetWindowsDirectory();
  while (windows.size() > 1 && windows.back() == '/') windows.pop_back();
  for (const std::string& folder : {windows, windows + "/SYSTEM", windows + "/SYSTEM32"}) {
    const std::string name = folder + "/CALC.EXE";
    if (FileExists(name)) return ResolvePath(name);
  }
  const char* path = std::getenv("PATH");
  if (path == nullptr) return "";
  for (const char* program : {"gnome-calculator", "kcalc", "galculator", "xcalc"}) {
    std::stringstream folders(path);
    std::string folder;
    while (std::getline(folders, folder, ':')) {
      if (folder.empty()) continue;
      const std::string name = folder + "/" + program;
      if (IsExecutable(name)) return name;
    }
  }
  return "";
}

void TMainForm::CalculBtnClick(TObject*) {
  CollectEndedProcesses();
  CalculBtn->SetEnabled(false);
  const std::string found = FindCalculator();
  if (found.size() < 3) {
    MessageDlg("Can't find " + found + "...", mtInformation, TMsgDlgButtons{mbOK}, 0);
  } else {
    // Started with an argument vector in the folder where it was found; no shell.
    long pid = 0;
    const bool started = StartProcess(found, {}, ExtractFilePath(found), &pid);
    // As the shell reports it: above 32 when started, an error number otherwise.
    CalculatorInstance = started ? 33 : 2;
    CalculatorProcess = started ? pid : 0;
  }
  Application->ProcessMessages();
  CalculBtn->SetEnabled(true);
}

// Every program the window started (the calculator, the desktop's opener of
// a page) that has ended is collected, so that none stays behind defunct.
void TMainForm::AppIdle(TObject*) { CollectEndedProcesses(); }

// ------------------------------------------------------------ closing

void TMainForm::WMExitProgram(TMessage&) {
  if (FrameWnd != nullptr) FrameWnd->StoreShownPage();
  Close();
}

void TMainForm::FormCloseQuery(TObject*, bool& CanClose) {
  // A cell being typed into is checked first, as leaving it checks it.
  CanClose = !PageShown || FocusedGridLetsGo(CurPage);
  if (!CanClose) return;
  if (PageShown && CurPage != nullptr && CurPage->VertScrollBar()->Increment() == 99) {
    MessageDlg("You must complete this section before closing.", mtWarning, TMsgDlgButtons{mbOK}, 0);
    CanClose = false;
  }
  if (CanClose && FrameWnd != nullptr) FrameWnd->StoreShownPage();
  if (ReturnModified && !ReturnFileName.empty() && CanClose) {
    const int answer = MessageDlg(kSaveQuestion, mtConfirmation, TMsgDlgButtons{mbYes, mbNo, mbCancel}, 0);
    if (answer == mrCancel) {
      CanClose = false;
      if (FrameWnd != nullptr) FrameWnd->Repaint();
    } else if (answer == mrYes) {
      CanClose = SaveReturnDialog();
    }
  }
  if (!CanClose) return;
  // The lodgment file, the secured lodgment and the send page (which holds
  // the tax file number and the date of birth) never outlive the run; the
  // lodgment writes them in the program folder, whatever folder is current.
  const std::string programFolder = IncludeTrailingBackslash(GetProgramDirectory());
  for (const char* name : {"MORVANE2001.VBN", "lodge.p7m", "SENDTO.HTM"}) DeleteFile(programFolder + name);
  if (FrameWnd != nullptr) {
    FrameWnd->Close();
    FrameWnd->Free();
  }
}

void TMainForm::FormClose(TObject*, TCloseAction& Action) {
  Action = caFree;
  WinHelp(Handle(), "MORVANE2001.HLP", HELP_QUIT, 0);
  // A calculator the user started stays open for the user to close; one
  // that has ended is collected.
  CollectEndedProcesses();
  FrameLinks.UseValidationList(nullptr);
  ValidationList.reset();
  OpenedReturn.Close();
  ClearPageHistory();
  FreeFieldStore();
  ProgramVersion.clear();
}
