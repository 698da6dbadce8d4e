#include "program/shell/mainform.h"

#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <utility>

#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"
#include "platform/win32/win32.h"
#include "program/engine/recalc.h"
#include "program/engine/returnfile.h"
#include "program/engine/textutil.h"
#include "program/engine/worksheets.h"
#include "program/shell/aboutbox.h"
#include "program/shell/components.h"
#include "program/shell/dispatch.h"
#include "program/shell/framelinks.h"
#include "program/shell/framewnd.h"
#include "program/shell/helpwindow.h"
#include "program/shell/notes.h"
#include "program/shell/pages/pages.h"
#include "program/shell/preview.h"
#include "program/shell/printdialog.h"
#include "program/shell/savebox.h"
#include "program/shell/taxedit.h"

extern char** environ;

// The main window's form resource, compiled into the library.
void RegisterMainForms();
// The toolbar's glyphs, compiled into the library.
void RegisterToolbarImages();

TMainForm* MainForm = nullptr;
UINT ProgramActivateMessage = 0;

namespace {

constexpr const char* kCaption = "Morvane'2001";
constexpr const char* kSaveQuestion = "Do you wish to save your current Tax Return?";

// Rounds to the nearest integer, halves to even.
int Rnd(double v) { return static_cast<int>(std::nearbyint(v)); }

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

// Gives an edit of the form view the field id it shows (0: none).
void SetFormViewTag(TTaxEdit* e, int id) {
  e->Tag = id;
  if (Sink()) Sink()->TagsChanged();
}

bool IsExecutable(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

// ------------------------------------------------------------ set-up

void InitialiseShellProgram() {
  RegisterShellComponentClasses();
  RegisterMainForms();
  SetHelpViewer(ShowHelpRequest);
  RegisterPageDispatchTable();
  RegisterWelcomePages();
  FrameLinks.RecalculateTotals = [] { RecalculateTotals(); };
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
  // 1. Two-digit years fall in the hundred years that begin 89 years back.
  TwoDigitYearCenturyWindow = 89;
  // 2.
  Application->OnMessage = TMessageEvent(this, &TMainForm::AppMessage);
  AppMessageInstalled_ = true;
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
  if (FrameLinks.UseValidationList) FrameLinks.UseValidationList(ValidationList.get());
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
  if (FormViewReport == nullptr) return;
  Notebook1->SetActivePage("HidingPage");
  const double w = (ClientWidth() + 5) / 640.0;
  const int width = Rnd(592 * w), height = Rnd(880 * w);
  Image1->Picture()->Bitmap()->SetSize(width, height);
  Image1->SetBounds(0, 0, width, height);
  FormViewLeft = Rnd(12 * w);
  Image1->SetLeft(FormViewLeft);
  ScrollBox1->VertScrollBar()->SetRange(height);
  FormViewScale = w * 0.32 * 25.4 / (Screen->PixelsPerInch * FormViewReport->UnitFactor);
  // The notebook holds the page and its edits; scrolling moves it up.
  Notebook1->SetBounds(0, 0, ScrollBox1->ClientWidth(), std::max(height, ScrollBox1->ClientHeight()));
  FollowFormViewScroll();
  DrawFormViewPage(TabSet1->TabIndex());
  Notebook1->SetActivePage("ActivePage");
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

void TMainForm::FormCanResize(TObject*, int& NewWidth, int& NewHeight, bool&) {
  if (NewHeight != Height())
    NewWidth = (NewHeight / 3) * 4;
  else if (NewWidth != Width())
    NewHeight = (NewWidth / 4) * 3;
}

// ------------------------------------------------------------ the message hook

void TMainForm::FollowFormViewScroll() { Notebook1->SetTop(-ScrollBox1->VertScrollBar()->Position()); }

void TMainForm::ScrollFormView(int amount) {
  TControlScrollBar* bar = ScrollBox1->VertScrollBar();
  const int height = ScrollBox1->Height();
  const int tab = TabSet1->TabIndex();
  if (amount > 0 && bar->Position() >= bar->Range() - height && tab >= 0 && tab + 1 < TabSet1->Tabs()->Count()) {
    TabSet1->SetTabIndex(tab + 1);
    bar->SetPosition(0);
    FollowFormViewScroll();
    return;
  }
  if (amount < 0 && bar->Position() == 0 && tab > 0) {
    TabSet1->SetTabIndex(tab - 1);
    bar->SetPosition(bar->Range());
    FollowFormViewScroll();
    return;
  }
  bar->SetPosition(bar->Position() + amount);
  FollowFormViewScroll();
}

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

TTaxEdit* TMainForm::CreateFormViewEdit(int n) {
  auto* e = new TTaxEdit(this);
  e->SetName("FormViewEdit" + std::to_string(n));
  e->SetParent(ActivePage);
  e->SetBounds(0, 0, 100, 19);
  e->SetColor(clWindow);
  e->AutoSize = false;
  e->Font()->SetName("Courier New");
  e->Font()->SetStyle(TFontStyles{fsBold});
  e->TabStop = false;
  e->Hide();
  e->ReadOnly = true;
  e->BorderStyle = bsNone;
  e->OnDblClick = TNotifyEvent(this, &TMainForm::FormViewEditDblClick);
  return e;
}

void TMainForm::ClearFormViewEdits() {
  for (TTaxEdit* e : FormViewControls) e->Clear();
}

TFieldKind FormFieldKindOf(int slotType) {
  switch (slotType) {
    case 1:
      return fkDollars;
    case 2:
      return fkCents;
    case 3:
      return fkInteger;
    case 6:
      return fkCheck;
    default:
      return fkShortText;
  }
}

void TMainForm::SetFormFieldKind(int ATag, std::uint8_t AType) { SetFieldKind(ATag, FormFieldKindOf(AType)); }

void TMainForm::ShowFieldValue(TTaxEdit* edit) {
  const int id = edit->Tag;
  switch (FieldKind(id)) {
    case fkInteger:
    case fkDollars:
    case fkCents:
      edit->SetNumValue(GetFieldVal(id, false));
      break;
    case fkCheck:
      if (FieldChecked(id))
        edit->SetText("X");
      else
        edit->Clear();
      break;
    default: {
      const std::string text = GetFieldStr(id);
      edit->SetTextValue(edit->MaxLength > 0 ? text.substr(0, static_cast<std::size_t>(edit->MaxLength)) : text);
    }
  }
}

namespace {

constexpr TColor kPaleYellow = RGB(255, 255, 217);

// Keeps a canvas's font, pen and brush while a slot is drawn, so that the
// layout's records after the slot draw with what the layout set.
class TCanvasState {
 public:
  explicit TCanvasState(TCanvas* canvas) : canvas_(canvas) {
    font_.Assign(canvas->Font());
    pen_.Assign(canvas->Pen());
    brush_.Assign(canvas->Brush());
  }
  ~TCanvasState() {
    canvas_->Font()->Assign(&font_);
    canvas_->Pen()->Assign(&pen_);
    canvas_->Brush()->Assign(&brush_);
  }
  TCanvasState(const TCanvasState&) = delete;
  TCanvasState& operator=(const TCanvasState&) = delete;

 private:
  TCanvas* canvas_;
  TFont font_;
  TPen pen_;
  TBrush brush_;
};
constexpr TColor kGreen = RGB(0, 255, 0);
constexpr TColor kGrey = RGB(128, 128, 128);

// The struck-out "00" cents mark right of a whole-dollar box whose right edge
// is R: a small ellipse, the hatched "00" and two lines crossing it.
void DrawCentsMark(TCanvas* c, int L, int T, int R, int B, double F, double X, double Y, int penWidth, TColor brush,
                   int ellipseX) {
  (void)L;
  c->Font()->SetName("Arial");
  c->Font()->SetStyle(TFontStyles{});
  c->Font()->SetColor(clBlack);
  c->Font()->SetSize(static_cast<int>(std::trunc(11 * F + 0.2)));
  c->Pen()->SetColor(clBlack);
  c->Pen()->SetWidth(penWidth);
  c->Brush()->SetColor(brush);
  c->Brush()->SetStyle(bsDiagCross);
  const int mid = T + (B - T) / 2;
  c->Ellipse(ellipseX, mid, ellipseX + Rnd(5 * X), mid + Rnd(5 * Y));
  const int x = R + Rnd(20 * X);
  const int y = T + (B - T - c->TextHeight("00")) / 2;
  c->TextOut(x, y, "00");
  const TEXTMETRIC m = c->TextMetrics();
  const int top = y + m.tmInternalLeading, base = y + m.tmAscent, right = x + c->TextWidth("00");
  c->MoveTo(x, top);
  c->LineTo(right, base);
  c->MoveTo(x, base);
  c->LineTo(right, top);
  c->Brush()->SetStyle(bsSolid);
}

}  // namespace

void TMainForm::PlaceFormViewEdit(int EdtIdx, TPageRec& APageRec, TCanvas* ACanvas, const RECT& AR, double AFontScl,
                                  double AXScl, double AYScl) {
  // The form view has 200 edits; a slot beyond them shows its value drawn.
  if (EdtIdx < 1 || EdtIdx > FormViewEditCount) {
    DrawField('S', APageRec, ACanvas, AR, AFontScl, AXScl, AYScl);
    return;
  }
  const double X = AXScl, Y = AYScl, F = AFontScl;
  const int flags = APageRec.BoxFlags(), type = APageRec.SlotType(), id = APageRec.FieldID();
  TCanvas* c = ACanvas;
  const TCanvasState kept(c);
  int L = AR.left, T = AR.top, R = AR.right, B = AR.bottom;
  // 1-3. The sunken frame.
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(clWindow);
  c->Pen()->SetWidth(1);
  c->Pen()->SetColor(kGrey);
  if (flags & 2) R -= Rnd(40 * X);
  if (!(flags & 1)) {
    c->Rectangle(L - 1, T - 1, R + 1, B + 1);
    c->Pen()->SetColor(clWhite);
    c->Rectangle(L, T, R + 2, B + 2);
    c->Pen()->SetColor(clBlack);
    c->Rectangle(L, T, R + 1, B + 1);
  }
  // 4-5.
  L += 1;
  T += 1;
  R -= 2;
  B -= 1;
  if (flags & 2) DrawCentsMark(c, L, T, R, B, F, X, Y, 1, id >= 81 && id <= 88 ? kGreen : kPaleYellow, R + Rnd(10 * X));
  // 6-7.
  if (flags & 4) L += static_cast<int>(std::trunc(35 * X));
  if (flags & 8) T += static_cast<int>(std::trunc(40 * Y));
  R -= 2;
  L += 2;
  // 8.
  TTaxEdit* e = FormViewControls[static_cast<std::size_t>(EdtIdx - 1)];
  e->SetBounds(FormViewLeft + L - ScrollBox1->HorzScrollBar()->Position(), T, R - L + 1, B - T + 1);
  e->Font()->SetSize(Rnd(11 * F));
  SetFormViewTag(e, id);
  e->HelpContext = APageRec.Column();
  e->TabStop = true;
  e->SetValidChars("");
  // 9.
  if (type == 6 || type == 7 || type == 12 || type == 14 || type == 15) e->SetAlignment(taCenter);
  if (id == 40 || id == 43 || id == 46 || id == 49 || id == 52) e->SetAlignment(taLeftJustify);
  // 10.
  switch (type) {
    case 1:
      e->SetNumericType(ntCurrency);
      break;
    case 2:
      e->SetNumericType(ntCurrencyCnt);
      break;
    case 3:
      e->SetNumericType(ntNumeric);
      break;
    case 4:
      e->SetNumericType(ntDate);
      break;
    case 5:
    case 6:
      e->SetNumericType(ntSpecial);
      break;
    default:
      e->SetNumericType(ntNone);
      e->SetValidChars("A..Z,a..z,0..9,!,@,$,%,&,*,(,),-,=,[,],;,:,',\",,,.,?, ,/");
  }
  e->MaxLength = APageRec.Columns();
  // 11-12.
  ShowFieldValue(e);
  e->SetCharCase(ecNormal);
  e->Modified = false;
  e->SetShowHint(false);
  e->Show();
}

void TMainForm::HideUnusedFormViewEdits(int LastEdt) {
  for (int n = std::max(LastEdt, 0) + 1; n <= FormViewEditCount; ++n) {
    TTaxEdit* e = FormViewControls[static_cast<std::size_t>(n - 1)];
    if (!e->Visible()) continue;
    SetFormViewTag(e, 0);
    e->TabStop = false;
    e->Hide();
    e->Hint.clear();
    e->Clear();
    e->SetShowHint(false);
  }
}

void TMainForm::DrawField(char AField, TPageRec& APageRec, TCanvas* ACanvas, const RECT& AR, double AFontScl,
                          double AXScl, double AYScl) {
  TCanvas* c = ACanvas;
  int L = AR.left, T = AR.top, R = AR.right, B = AR.bottom;
  const TCanvasState kept(c);
  if (AField == '1') {
    const int d = (R - L) / 2, p = Rnd(0.2 * d);
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(RGB(255, 255, 0));
    c->Polygon({POINT{L, T + d - p}, POINT{L, T + d + p}, POINT{L + d - p, B}, POINT{L + d + p, B}, POINT{R, T + d + p},
                POINT{R, T + d - p}, POINT{L + d + p, T}, POINT{L + d - p, T}});
    const SIZE size = c->TextExtent("CAUTION");
    c->TextOut(L + d - size.cx / 2 - 1, T + d - size.cy / 2 - 1, "CAUTION");
    return;
  }
  if (AField != 'S') return;
  const double X = AXScl, Y = AYScl, F = AFontScl;
  const int id = APageRec.FieldID(), type = APageRec.SlotType(), flags = APageRec.BoxFlags();
  const bool printing = Image1 == nullptr || c != Image1->Picture()->Bitmap()->Canvas();
  const bool editSlot = APageRec.Op() == 'E';
  // 1. Amounts without their sign; an entered zero shows as 0.
  std::string text;
  if (type == 7) {
    text = GetFieldVal(id, false) < 0 ? "L" : " ";
  } else {
    text = GetFieldText(id);
    const TFieldKind kind = FieldKind(id);
    if (text.empty() && (kind == fkInteger || kind == fkDollars || kind == fkCents) && GetFieldVal(id, false) != 0)
      text = kind == fkCents ? "0.00" : "0";
    if (text.empty()) text = " ";
    if (text[0] == '-') text.erase(0, 1);
  }
  // 2-3.
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(printing || editSlot ? clWhite : clWindow);
  if (flags != 1) {
    c->Pen()->SetColor(clBlack);
    c->Pen()->SetWidth(Rnd(0.5 * Y));
  }
  c->Pen()->SetStyle(psSolid);
  c->Font()->SetName("Courier New");
  c->Font()->SetStyle(TFontStyles{fsBold});
  c->Font()->SetColor(clBlack);
  c->Font()->SetSize(static_cast<int>(std::trunc(12 * F + 0.2)));
  // 4.
  if (flags & 2) R -= Rnd(40 * X);
  if (!(flags & 1)) c->Rectangle(L, T, R, B);
  if (flags & 4) L += static_cast<int>(std::trunc(35 * X));
  if (flags & 8) T += static_cast<int>(std::trunc(40 * Y));
  ++L;
  ++T;
  --R;
  --B;
  // 5.
  const int o = Rnd(10 * X);
  const int y = T + (B - T - c->TextHeight(text)) / 2;
  const RECT box{L, T, R, B};
  switch (type) {
    case 0:
    case 3:
    case 4:
    case 5:
      c->TextRect(box, L + o, y, text);
      break;
    case 1:
    case 2:
      c->TextRect(box, R - c->TextWidth(text) - o - 1, y, text);
      break;
    case 6:
    case 7:
      c->TextRect(box, L + 1, y, text);
      break;
    case 9: {
      TStringList* list = FieldKind(id) == fkList ? GetFieldLst(id) : nullptr;
      const int columns = APageRec.Columns();
      if (list == nullptr || list->Count() == 0 || columns == 0) break;
      std::string lines;
      for (int r = 0; r <= (list->Count() - 1) / columns; ++r) {
        const int index = APageRec.Column() + columns * r;
        if (r > 0) lines += "\r\n";
        if (index >= 0 && index < list->Count()) lines += list->Strings(index);
      }
      RECT moved{L + o, T, R + o, B};
      c->DrawText(lines, moved, DT_WORDBREAK | DT_NOPREFIX);
      break;
    }
    default:  // 8: the whole list is not drawn
      break;
  }
  // 6.
  if (flags & 2) DrawCentsMark(c, L, T, R, B, F, X, Y, Rnd(2 * Y), printing || editSlot ? clWhite : kPaleYellow, R + o);
}

void TMainForm::RefreshFormView() {
  for (TTaxEdit* e : FormViewControls) {
    if (e->Tag == 0) continue;
    ShowFieldValue(e);
  }
}

void TMainForm::DrawFormViewPage(int tab) {
  if (FormViewReport == nullptr || tab < 0) return;
  FormViewReport->DrawPage(tab + 1, Image1->Picture()->Bitmap()->Canvas(), false, FormViewScale);
  Image1->Invalidate();
}

void TMainForm::RenderFormView() {
  const int tab = TabSet1->TabIndex();
  if ((tab >= 1 && tab <= 5) || (tab >= 9 && tab <= 14)) DrawFormViewPage(tab);
}

void TMainForm::FormViewEditDblClick(TObject* Sender) {
  auto* e = dynamic_cast<TTaxEdit*>(Sender);
  if (e == nullptr || e->HelpContext <= 0) return;
  CurSection = e->HelpContext / 100;
  CurStep = e->HelpContext % 100;
  InterviewBtnClick(nullptr);
  FrameWnd->BtnYes->Hide();
  FrameWnd->BtnNo->Hide();
  FrameWnd->ShowPage();
}

void TMainForm::TabSetChange(TObject*, int NewTab, bool&) {
  Notebook1->SetActivePage("HidingPage");
  if (NewTab >= 0) ScrollBox1->VertScrollBar()->SetPosition(0);
  FollowFormViewScroll();
  DrawFormViewPage(NewTab);
  Notebook1->SetActivePage("ActivePage");
  if (Notebook1->CanFocus()) Notebook1->SetFocus();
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
  if (SaveReturnFile(name)) ReturnModified = false;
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
  if (PageShown) {
    FrameWnd->SavePageToStore();
    if (OpenWorksheetKind != 0) FrameWnd->StoreCurrentWorksheet();
  }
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
  box->FileName = ExtractFileName(ReturnFileName);
  bool saved = false;
  try {
    if (box->ShowModal() == mrOk) {
      const std::string name = box->FileName;
      if (SaveReturnFile(name)) {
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
  ClearFieldStore();
  ClearPageHistory();
  ReturnFileName.clear();
  ClearFormViewEdits();
  SetNewReturnDefaults();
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
    TypedTaxFileNumber.clear();
    std::string typed;
    if (!InputQuery("Tax File Number", "Enter the tax file number for this file:", typed)) {
      CurSection = 0;
      CurStep = 0;
      // The page shown holds values of the return being discarded.
      DropShownPage();
      StartFreshReturn();
    } else {
      TypedTaxFileNumber = FilterChars(typed, DigitChars());
      // The page shown is freed before the file is read, so that nothing of
      // it is written into the return read.
      DropShownPage();
      bool read = false;
      try {
        LoadReturnFile(name);
        read = true;
      } catch (Exception& e) {
        Application->ShowException(e);
      }
      // A file that was read - under the number typed or, with nothing
      // typed, under the number of the return in memory, and also one that
      // holds no fields - has replaced the return: it is shown whole.
      if (read && ReturnFileLoaded) {
        RecalculateTotals();
        ReturnModified = false;
        ReturnFileName = name;
        OpenWorksheetKind = 0;
        if (FrameWnd->ActionPanel != nullptr) FrameWnd->ActionPanel->Hide();
        if (CurSection == 0 && CurStep < 3) {
          CurStep = 7;
        } else if (CurSection == 22) {
          static constexpr int kFirst[][2] = {{4, 15},  {17, 33}, {34, 41}, {42, 52}, {53, 62},
                                              {63, 74}, {75, 86}, {87, 95}, {96, 98}};
          for (const auto& r : kFirst)
            if (CurStep >= r[0] && CurStep <= r[1]) CurStep = r[0];
        } else if (CurSection == 23) {
          if (CurStep >= 1 && CurStep <= 3)
            CurStep = 1;
          else if (CurStep >= 4 && CurStep <= 12)
            CurStep = 4;
          else if (CurStep >= 13 && CurStep <= 15)
            CurStep = 13;
          else if (CurStep >= 16)
            CurStep = 17;
        } else if (CurSection == 79 && (CurStep == 3 || CurStep == 4)) {
          CurStep = 1;
        }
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
  TypedTaxFileNumber.clear();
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
  ClearFieldStore();
  ClearFormViewEdits();
  SetNewReturnDefaults();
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
  CalculBtn->SetEnabled(false);
  const std::string found = FindCalculator();
  if (found.size() < 3) {
    MessageDlg("Can't find " + found + "...", mtInformation, TMsgDlgButtons{mbOK}, 0);
  } else {
    // Started with an argument vector in the folder where it was found; no shell.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string folder = ExtractFilePath(found);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    std::string arg0 = found;
    char* argv[] = {arg0.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, found.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // As the shell reports it: above 32 when started, an error number otherwise.
    CalculatorInstance = rc == 0 ? 33 : 2;
    CalculatorProcess = rc == 0 ? pid : 0;
  }
  Application->ProcessMessages();
  CalculBtn->SetEnabled(true);
}

// ------------------------------------------------------------ closing

void TMainForm::WMExitProgram(TMessage&) {
  if (PageShown) {
    FrameWnd->SavePageToStore();
    if (OpenWorksheetKind != 0) FrameWnd->StoreCurrentWorksheet();
  }
  Close();
}

void TMainForm::FormCloseQuery(TObject*, bool& CanClose) {
  CanClose = true;
  if (PageShown && CurPage != nullptr && CurPage->VertScrollBar()->Increment() == 99) {
    MessageDlg("You must complete this section before closing.", mtWarning, TMsgDlgButtons{mbOK}, 0);
    CanClose = false;
  }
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
  // the tax file number and the date of birth) never outlive the run.
  DeleteFile("MORVANE2001.VBN");
  DeleteFile("lodge.p7m");
  DeleteFile("SENDTO.HTM");
  if (FrameWnd != nullptr) {
    FrameWnd->Close();
    FrameWnd->Free();
  }
}

void TMainForm::FormClose(TObject*, TCloseAction& Action) {
  Action = caFree;
  WinHelp(Handle(), "MORVANE2001.HLP", HELP_QUIT, 0);
  // A calculator the user started stays open for the user to close.
  if (FrameLinks.UseValidationList) FrameLinks.UseValidationList(nullptr);
  ValidationList.reset();
  ClearPageHistory();
  FreeFieldStore();
  ProgramVersion.clear();
}
