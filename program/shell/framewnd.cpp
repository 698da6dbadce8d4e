#include "program/shell/framewnd.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/vcl/dialogs.h"
#include "platform/win32/win32.h"
#include "program/engine/fieldstore.h"
#include "program/engine/recalc.h"
#include "program/engine/returnfile.h"
#include "program/engine/worksheets.h"
#include "program/shell/framelinks.h"
#include "program/shell/keptpage.h"
#include "program/shell/neighbours.h"
#include "program/shell/pagetable.h"
#include "program/shell/textlbl.h"
#include "program/shell/xgrid.h"

// The frame's form resource, compiled into the library.
void RegisterShellForms();
// The glyphs of the toolbar and of the Next button, compiled into the library.
void RegisterToolbarImages();
// The page-kind pictures, compiled into the library.
void RegisterPageKindImages();

TFrameWnd* FrameWnd = nullptr;

void PostShowPage(std::int32_t pageIndex) {
  CurSection = SectionOfPageIndex(pageIndex);
  CurStep = StepOfPageIndex(pageIndex);
  if (FrameWnd != nullptr) PostMessage(FrameWnd->Handle(), WM_SHOWPAGE, 0, 0);
}

void PostOpenReturn() {
  if (FrameWnd == nullptr) return;
  if (auto* main = dynamic_cast<TWinControl*>(FrameWnd->Owner())) PostMessage(main->Handle(), WM_OPENRETURN, 0, 0);
}

namespace {

constexpr const char* kToolbarButtons[] = {"NewBtn",       "OpenBtn",   "SaveBtn",  "PrintBtn",
                                           "InterviewBtn", "CalculBtn", "NotesBtn", "Infobtn"};

// Fits every auto-sized label below `root` to its caption again. Scaling
// sizes a label by the scale but its font only in whole pixels, so the
// caption may come out wider than the label; and when the scaled font height
// rounds to the old one the label is not refitted by the scaling at all.
void FitAutoSizeLabels(TWinControl* root) {
  for (int i = 0; i < root->ControlCount(); ++i) {
    TControl* c = root->Controls(i);
    if (auto* w = dynamic_cast<TWinControl*>(c)) {
      FitAutoSizeLabels(w);
      continue;
    }
    auto* label = dynamic_cast<TLabel*>(c);
    if (label == nullptr || !label->AutoSize || label->WordWrap) continue;
    TCanvas measure;
    measure.SetFont(label->Font());
    RECT r{0, 0, 0, 0};
    UINT format = DT_CALCRECT | DT_EXPANDTABS;
    if (!label->ShowAccelChar) format |= DT_NOPREFIX;
    measure.DrawText(label->Caption().empty() ? std::string(" ") : label->Caption(), r, format);
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    if (width == label->Width() && height == label->Height()) continue;
    const int left = label->Alignment == taRightJustify ? label->Left() + label->Width() - width : label->Left();
    label->SetBounds(left, label->Top(), width, height);
  }
}

// The mark-up labels below `root` draw their text at `scale` times the design.
void ScaleMarkupLabels(TWinControl* root, double scale) {
  for (int i = 0; i < root->ControlCount(); ++i) {
    TControl* c = root->Controls(i);
    if (auto* markup = dynamic_cast<TTextLbl*>(c)) markup->ScaleText(scale);
    if (auto* w = dynamic_cast<TWinControl*>(c)) ScaleMarkupLabels(w, scale);
  }
}

}  // namespace

TFrameWnd::TFrameWnd(TComponent* owner) : TForm(owner) { RegisterShellForms(); }

TFrameWnd::~TFrameWnd() {
  if (FrameWnd == this) FrameWnd = nullptr;
}

void TFrameWnd::BeforeDestruction() {
  // The page shown is a child of the client panel and goes with it: the
  // navigation state must not keep pointing at it.
  if (CurPage != nullptr && ContainsControl(CurPage)) LetGoOfPage(CurPage);
  TForm::BeforeDestruction();
}

void TFrameWnd::FreePage(TChildForm* page) {
  if (page == nullptr) return;
  // The focus leaves the page before it goes, so that the frame never keeps
  // a focused control that no longer exists.
  if (TCustomForm* form = page->GetParentForm(); form != nullptr && form != page) form->DefocusControl(page, true);
  page->Free();
}

void TFrameWnd::LetGoOfPage(TChildForm* page) {
  CurPage = nullptr;
  PageShown = false;
  PageNextHook.Clear();
  PageLeaveCheck.Clear();
  FreeFormSelectHook.Clear();
  PrintPanelHook.Clear();
  FreePage(page);
}

void TFrameWnd::DropPage() {
  LetGoOfPage(PageShown ? CurPage : nullptr);
  HidePagePanels();
}

void TFrameWnd::Publish(TBinder<TFrameWnd>& b) {
  b.Field("BasePanel", &TFrameWnd::BasePanel)
      .Field("TitlePanel", &TFrameWnd::TitlePanel)
      .Field("TitleLabel", &TFrameWnd::TitleLabel)
      .Field("BtnPanel", &TFrameWnd::BtnPanel)
      .Field("Shape1", &TFrameWnd::Shape1)
      .Field("BtnIntHelp", &TFrameWnd::BtnIntHelp)
      .Field("OldActionBtn", &TFrameWnd::OldActionBtn)
      .Field("BtnYes", &TFrameWnd::BtnYes)
      .Field("BtnNo", &TFrameWnd::BtnNo)
      .Field("BtnPrev", &TFrameWnd::BtnPrev)
      .Field("BtnNext", &TFrameWnd::BtnNext)
      .Field("BtnCancel", &TFrameWnd::BtnCancel)
      .Field("ImagePanel", &TFrameWnd::ImagePanel)
      .Field("Image1", &TFrameWnd::Image1)
      .Field("QImage", &TFrameWnd::QImage)
      .Field("FImage", &TFrameWnd::FImage)
      .Field("IImage", &TFrameWnd::IImage)
      .Field("Label1", &TFrameWnd::Label1)
      .Field("CGTNavigatorPanel", &TFrameWnd::CGTNavigatorPanel)
      .Field("CGTItemsListBox", &TFrameWnd::CGTItemsListBox)
      .Field("CGTPrintPanel", &TFrameWnd::CGTPrintPanel)
      .Field("BitBtn3", &TFrameWnd::BitBtn3)
      .Field("BitBtn1", &TFrameWnd::BitBtn1)
      .Field("BitBtn4", &TFrameWnd::BitBtn4)
      .Field("PanelFreeFormSelect", &TFrameWnd::PanelFreeFormSelect)
      .Field("ListBoxFFS", &TFrameWnd::ListBoxFFS)
      .Field("BitBtn2", &TFrameWnd::BitBtn2)
      .Field("ActionPanel", &TFrameWnd::ActionPanel)
      .Field("ClientPanel", &TFrameWnd::ClientPanel)
      .Field("FormResizer1", &TFrameWnd::FormResizer1)
      .Handler("BtnNextClick", &TFrameWnd::BtnNextClick)
      .Handler("BtnPrevClick", &TFrameWnd::BtnPrevClick)
      .Handler("BtnYesClick", &TFrameWnd::BtnYesClick)
      .Handler("BtnCancelClick", &TFrameWnd::BtnCancelClick)
      .Handler("BtnIntHelpClick", &TFrameWnd::BtnIntHelpClick)
      .Handler("FormCreate", &TFrameWnd::FormCreate)
      .Handler("FormShow", &TFrameWnd::FormShow)
      .Handler("FormClose", &TFrameWnd::FormClose)
      .Handler("FormResize", &TFrameWnd::FormResize)
      .Handler("ClientPanelResize", &TFrameWnd::ClientPanelResize)
      .Handler("BtnPanelResize", &TFrameWnd::BtnPanelResize)
      .Message(WM_SHOWPAGE, &TFrameWnd::WMShowPage)
      .Message(WM_CLEARCOMBO, &TFrameWnd::WMClearCombo)
      .Message(WM_REMAKEPAGE, &TFrameWnd::WMRemakePage)
      .Message(WM_PAGEREMADE, &TFrameWnd::WMPageRemade)
      .Message(WM_SIZE, &TFrameWnd::WMSize);
}

// ------------------------------------------------------------ main window

TControl* TFrameWnd::MainControl(const char* name) const {
  if (Owner() == nullptr) return nullptr;
  return dynamic_cast<TControl*>(Owner()->FindComponent(name));
}

void TFrameWnd::ShowMainControl(const char* name, bool visible) const {
  if (TControl* c = MainControl(name)) c->SetVisible(visible);
}

void TFrameWnd::EnableMainControl(const char* name, bool enabled) const {
  if (TControl* c = MainControl(name)) c->SetEnabled(enabled);
}

// ------------------------------------------------------------ the leave check

bool TFrameWnd::CanLeavePage() {
  // A cell being typed into is checked first, as leaving it checks it.
  if (PageShown && !FocusedGridLetsGo(CurPage)) return false;
  // The flag is read whether or not the page has a check: a move or answer
  // handler that cleared it keeps the page as a check would. It is set again
  // only here, once read, so that the next check starts with it set.
  if (PageLeaveCheck) {
    bool scratch = true;  // what the check writes here is not read
    const TPageLeaveCheckEvent check = PageLeaveCheck;
    check(nullptr, scratch);
  }
  const bool mayLeave = MayLeavePage;
  MayLeavePage = true;
  if (!mayLeave) return false;  // a check stays set and runs again at the next attempt
  PageLeaveCheck.Clear();
  return true;
}

// ------------------------------------------------------------ showing a page

void TFrameWnd::ApplyStepOverflow(std::int32_t lessFrom) {
  const int count = SectionStepCount(CurSection);
  if (CurStep <= count) return;
  if (CurSection >= 79) {
    CurStep = count;
  } else if (CurSection == lessFrom || CurSection == lessFrom + 1) {
    CurStep = std::max<std::int32_t>(1, CurStep - 99);
    ++CurSection;
  } else {
    CurStep = 1;
    ++CurSection;
  }
}

void TFrameWnd::ShowPage() {
  // A request made while a page is being left or built (a dialog of a leave
  // check or show handler handling a posted WM_SHOWPAGE, a show handler
  // calling ShowPage) runs once the page in hand stands.
  if (in_show_page_) {
    show_page_pending_ = true;
    pending_section_ = CurSection;
    pending_step_ = CurStep;
    return;
  }
  struct TGuard {
    bool& flag;
    ~TGuard() { flag = false; }
  } guard{in_show_page_};
  in_show_page_ = true;
  ShowPageOnce();
  while (show_page_pending_ && !leave_refused_) {
    show_page_pending_ = false;
    CurSection = pending_section_;
    CurStep = pending_step_;
    ShowPageOnce();
  }
  show_page_pending_ = false;
}

void TFrameWnd::RunPageNextHook(TObject* sender) {
  const TChildFormEvent hook = PageNextHook;
  const std::int32_t section = CurSection;
  const std::int32_t step = CurStep;
  unmodified_before_leaving_.reset();
  if (PageShown && !ReturnModified) unmodified_before_leaving_ = ReturnDigest();
  hook(sender);
  // Whether what the handler stored itself changed the return, told by what
  // a save would write at the position the page was shown at (the handler
  // moves it). A store of the shown page meanwhile (a save the handler asks
  // for) has judged it itself and dropped the digest.
  if (unmodified_before_leaving_ && !ReturnModified) {
    const std::int32_t movedSection = CurSection;
    const std::int32_t movedStep = CurStep;
    CurSection = section;
    CurStep = step;
    ReturnModified = ReturnDigest() != *unmodified_before_leaving_;
    CurSection = movedSection;
    CurStep = movedStep;
  }
  unmodified_before_leaving_.reset();
}

void TFrameWnd::LeaveShownPage() {
  SavePageToStore();
  if (OpenWorksheetKind != 0) CloseWorksheet();
  TChildForm* page = CurPage;
  CurPage = nullptr;
  // What the page stores itself as it is freed - the lines of a memo -
  // changes lists in place, which no setter marks: whether it changed the
  // return is told by what a save would write, as before a save.
  std::optional<std::array<unsigned char, 32>> before;
  if (!ReturnModified) before = ReturnDigest();
  FreePage(page);
  if (before && !ReturnModified) ReturnModified = ReturnDigest() != *before;
  PageLeaveCheck.Clear();
  PageShown = false;
  FreeFormSelectHook.Clear();
  PrintPanelHook.Clear();
  RecordHistory = true;
  HidePagePanels();
}

void TFrameWnd::HidePagePanels() {
  if (ActionPanel != nullptr) ActionPanel->Hide();
  if (CGTNavigatorPanel != nullptr) CGTNavigatorPanel->Hide();
  if (CGTPrintPanel != nullptr) CGTPrintPanel->Hide();
  if (CGTItemsListBox != nullptr) CGTItemsListBox->SetItemIndex(-1);
  if (WsheetHdrLbl != nullptr) WsheetHdrLbl->SetCurrentSection(1);
}

void TFrameWnd::ShowPageOnce() {
  leave_refused_ = false;
  // 1. The leave check (not for a rescale).
  if (Reshowing) {
    Reshowing = false;
  } else if (PageShown && !CanLeavePage()) {
    CurSection = ShownSection;
    CurStep = ShownStep;
    GoingBack = false;  // the page stays; the next move records as usual
    leave_refused_ = true;
    return;
  }
  // 2, 3. Leave the page shown.
  PageNextHook.Clear();
  if (PageShown) LeaveShownPage();
  // 4. A step past the section's last.
  ApplyStepOverflow(23);
  // 5. By section.
  if (CurSection == 75) {
    ShowMainControl("Infobtn", true);
  } else if (CurSection == 79) {
    ShowMainControl("Infobtn", false);
    RecalculateTotals();
    if (FrameLinks.IsTestTfn(GetFieldStr(1)))
      SetFieldChecked(870);
    else
      SetFieldUnchecked(870);
    THourGlass hourglass;
    FrameLinks.LodgmentPageComing();
    if (CurStep == 1 && FrameLinks.ValidateReturn(false)) CurStep = 2;
    if (CurStep == 2 && FrameLinks.AuditReturn()) CurStep = 3;
  } else if (CurPageIndex > 3) {
    ShowMainControl("Infobtn", true);
  }
  // 6. Leaving a section marks the return modified.
  if (ShownSection > 0 && ShownSection != CurSection) ReturnModified = true;
  // 7.
  BtnYes->Hide();
  BtnNo->Hide();
  BtnCancel->Show();
  BtnPrev->Show();
  // 8. The page index; page 0 only when return files exist.
  CurPageIndex = PageIndexOf(CurSection, CurStep);
  if (CurPageIndex == 0 && !SavedReturnsExist()) {
    CurPageIndex = 1;
    CurStep = 1;
  }
  // 9. The toolbar appears once the interview is under way.
  if (CurPageIndex > 3) {
    if (TControl* newBtn = MainControl("NewBtn"); newBtn != nullptr && !newBtn->Visible())
      for (const char* name : kToolbarButtons) ShowMainControl(name, true);
  }
  // 10, 11. Create the page; its show handler runs now.
  PageScaled = false;
  const std::int32_t section = CurSection;
  const std::int32_t step = CurStep;
  TChildForm* page = CreatePageOfIndex(CurPageIndex, Owner());
  // A move asked for by the show handler comes after this page is in place;
  // this page keeps the position it was built for.
  if (show_page_pending_) {
    CurSection = section;
    CurStep = step;
  }
  if (page == nullptr) {
    MessageDlg("Page Index " + IntToStr(CurPageIndex) + " out of range !", mtInformation, TMsgDlgButtons{mbYes}, 0);
    // No page: Next must stay usable (Yes and No are hidden by now).
    BtnNext->SetVisible(!BtnNo->Visible());
    page_missing_ = true;
    return;
  }
  page_missing_ = false;
  CurPage = page;
  PageShown = true;
  ++page_serial_;
  // 13, 14. History.
  if (!GoingBack && RecordHistory && (CurSection != ShownSection || CurStep != ShownStep))
    PageHistory.push_back(CurPageIndex);
  GoingBack = false;
  ShownSection = CurSection;
  ShownStep = CurStep;
  // 15, 16.
  Label1->SetCaption(IntToStr(CurPageIndex));
  BtnIntHelp->Show();
  BtnNext->SetVisible(!BtnNo->Visible());
  // 17. Bind the page to the store.
  LoadPageFromStore();
  // 18. Host, scale and show it (its show handler runs again here).
  page->SetParent(ClientPanel);
  ScalePage();
  page->Show();
  page->BringToFront();
  page->Repaint();
  // 19, 20.
  if (!page->Caption().empty()) TitleLabel->SetCaption(page->Caption());
  FitTitle();
  ApplySectionColours();
  // 21. Toolbar states.
  if (TControl* interview = MainControl("InterviewBtn")) EnableMainControl("PrintBtn", interview->Enabled());
  const bool canFile = BtnCancel->Visible() && page->VertScrollBar()->Increment() != 99;
  EnableMainControl("SaveBtn", canFile);
  EnableMainControl("OpenBtn", canFile);
  EnableMainControl("NewBtn", canFile);
  // 22. Help file by section.
  if (CurSection == 22 || CurSection == 23)
    Application->HelpFile = "CGT2001.HLP";
  else if (CurSection == 75)
    Application->HelpFile = "FTB2001.HLP";
  else
    Application->HelpFile = "MORVANE2001.HLP";
  // 23-25.
  SetPageKindIcon(page->VertScrollBar()->Margin());
  // A page made anew at a new scale gives the keyboard back where the user
  // was once it stands (ClientPanelResize); another page takes the focus now.
  if (!Rescaling || CurPageIndex != rescaled_page_) FocusFirstControl();
  FocusTabOrder = 0;
}

void TFrameWnd::FocusFirstControl() {
  TChildForm* page = CurPage;
  if (page == nullptr) return;
  // A page opens at its top: the control that takes the focus scrolls the
  // page only when its top edge would lie out of view.
  auto focus = [page](TWinControl* c) {
    if (!c->CanFocus()) return;
    TControlScrollBar* bar = page->VertScrollBar();
    const int before = bar->Position();
    c->SetFocus();
    if (bar->Position() == before) return;
    int top = 0;
    for (const TControl* p = c; p != nullptr && p != page; p = p->Parent()) top += p->Top();
    top += bar->Position() - before;  // where it lay before the scroll
    if (top >= 0 && top < page->ClientHeight()) bar->SetPosition(before);
  };
  auto fallback = [&]() {
    if (BtnYes->Visible())
      focus(BtnYes);
    else if (BtnNext->Visible())
      focus(BtnNext);
  };
  auto matches = [this](const TControl* c) -> TWinControl* {
    auto* w = dynamic_cast<TWinControl*>(const_cast<TControl*>(c));
    if (w == nullptr || !w->Visible() || !w->Enabled() || w->TabOrder() != FocusTabOrder) return nullptr;
    return w;
  };
  const int count = page->ControlCount();
  for (int i = 0; i < count && i < page->ControlCount(); ++i) {
    TWinControl* w = matches(page->Controls(i));
    if (w == nullptr) {
      fallback();
      continue;
    }
    if (Is<TScrollBox>(w) || Is<TGroupBox>(w)) {
      for (int j = 0; j < w->ControlCount(); ++j) {
        if (TWinControl* inner = matches(w->Controls(j))) {
          focus(inner);
          return;
        }
      }
      continue;  // nothing inside: the walk goes on, the focus stays
    }
    focus(w);
    return;
  }
}

void TFrameWnd::ApplySectionColours() {
  const std::int32_t s = CurSection;
  const std::int32_t step = CurStep;
  TControl* interview = MainControl("InterviewBtn");
  auto setInterview = [interview](bool enabled) {
    if (interview != nullptr) interview->SetEnabled(enabled);
  };
  auto byStep1 = [&](int type, TColor colour) {
    SetNavigatorImage(step == 1 ? type : 0);
    TitlePanel->SetColor(colour);
    setInterview(step == 1);
  };
  auto fixed = [&](int type, TColor colour, bool enabled) {
    SetNavigatorImage(type);
    TitlePanel->SetColor(colour);
    setInterview(enabled);
  };
  const TColor orange = RGB(255, 128, 0);
  const TColor teal = RGB(0, 128, 128);
  if (s == 0) {
    int type = 3;
    if (step == 0 || step == 5 || step == 6)
      type = 0;
    else if (step == 1 || step == 2)
      type = 2;
    else if (step == 3 || step == 4)
      type = 1;
    fixed(type, clRed, interview != nullptr && interview->Visible());
  } else if (s == 1 || s == 3) {
    fixed(4, clNavy, true);
  } else if (s == 2) {
    fixed(5, clNavy, true);
  } else if ((s >= 4 && s <= 22) || (s >= 24 && s <= 34)) {
    byStep1(6, orange);
  } else if (s == 23) {
    fixed(0, orange, false);
  } else if ((s >= 35 && s <= 49) || s == 51) {
    byStep1(7, RGB(0, 128, 0));
  } else if (s == 50) {
    byStep1(7, RGB(0, 128, 255));
  } else if (s >= 52 && s <= 65) {
    byStep1(8, RGB(0, 0, 255));
  } else if (s >= 66 && s <= 77) {
    byStep1(9, RGB(128, 0, 128));
  } else if (s == 78) {
    fixed(10, teal, true);
  } else if (s == 79) {
    fixed(11, teal, true);
  }
}

// ------------------------------------------------------------ scaling

namespace {

bool ScrollsDown(const TScrollingWinControl* control) { return control->VertScrollBar()->IsScrollBarVisible(); }

// The page, or a scroll box that fills it, scrolls up and down.
bool ScrollsDown(TChildForm* page) {
  if (ScrollsDown(static_cast<const TScrollingWinControl*>(page))) return true;
  for (int i = 0; i < page->ControlCount(); ++i) {
    const auto* box = dynamic_cast<const TScrollingWinControl*>(page->Controls(i));
    if (box != nullptr && box->Visible() && box->Align() == alClient && ScrollsDown(box)) return true;
  }
  return false;
}

}  // namespace

void TFrameWnd::ScalePage() {
  if (CurPage == nullptr) return;
  const bool scaled = ScaleNum != ScaleDen && ScaleNum > 0 && ScaleDen > 0;
  if (scaled) {
    CurPage->ScaleBy(ScaleNum, ScaleDen);
    FitAutoSizeLabels(CurPage);
    PageScaled = true;
  }
  FitPageToPanel();
}

void TFrameWnd::FitPageToPanel() {
  if (CurPage == nullptr) return;
  const bool scaled = ScaleNum != ScaleDen && ScaleNum > 0 && ScaleDen > 0;
  // A page whose resource gives its client size keeps the room of the
  // border it had while it was read (8 pixels across, 27 down), and that
  // room scales with it: the page ends at the panel's edges, so that its
  // own scroll bars show and nothing of it lies beyond the panel.
  const int width = std::min(CurPage->Width(), ClientPanel->ClientWidth() - CurPage->Left());
  int height = std::min(CurPage->Height(), ClientPanel->ClientHeight() - CurPage->Top());
  // Scaled to the panel's width, a page that scrolls up and down (itself,
  // or the scroll box that fills it) reaches the panel's bottom where the
  // panel is taller than the scaled page: its scrolling area shows all the
  // panel holds.
  if (scaled && ScrollsDown(CurPage)) height = ClientPanel->ClientHeight() - CurPage->Top();
  if (width > 0 && height > 0 && (width != CurPage->Width() || height != CurPage->Height()))
    CurPage->SetBounds(CurPage->Left(), CurPage->Top(), width, height);
}

void TFrameWnd::ClientPanelResize(TObject*) {
  const std::int32_t oldNum = ScaleNum;
  const std::int32_t oldDen = ScaleDen;
  ScaleNum = ClientPanel->Width();
  ScaleDen = DesignWidth;
  if (DesignWidth == 0) return;
  const int height = ClientPanel->Height();
  if (DesignHeight > 0 && static_cast<double>(ScaleNum) / DesignWidth > static_cast<double>(height) / DesignHeight) {
    ScaleNum = height;
    ScaleDen = DesignHeight;
  }
  if ((ScaleNum == oldNum && ScaleDen == oldDen) || !PageShown) return;
  if (!PageScaled) {
    ScalePageWhereItStands(ScaleNum, ScaleDen);
    return;
  }
  if (DialogShowing()) {
    // A box or a modal window that the page asked for shows: the page's own
    // code waits below it (a grid's check of the cell being left), so the
    // page cannot be made anew yet. It takes the new size where it stands,
    // and is made anew at the new scale once the box is answered.
    if (CurPage != nullptr && oldNum > 0 && oldDen > 0) ScalePageWhereItStands(ScaleNum * oldDen, ScaleDen * oldNum);
    remake_pending_ = true;
    PostWhenNoDialog(Handle(), WM_REMAKEPAGE);
    return;
  }
  RemakePage();
}

void TFrameWnd::ScalePageWhereItStands(int m, int d) {
  if (CurPage == nullptr) return;
  // A larger view may hold the page with less to scroll: the positions it
  // gives up come back when the page is made anew at a smaller scale.
  auto before = std::make_unique<TKeptPage>(TKeptPage::TakeScrolls(CurPage, CurPageIndex));
  if (!PageScaled) {
    ScalePage();
  } else {
    CurPage->ScaleBy(m, d);
    // A mark-up label takes a change of scale for its scale from the
    // design: it draws at the page's scale, as on a page built at it.
    ScaleMarkupLabels(CurPage, static_cast<double>(ScaleNum) / ScaleDen);
    FitAutoSizeLabels(CurPage);
    FitPageToPanel();
  }
  if (scaled_serial_ != page_serial_ || !before_scaling_) before_scaling_ = std::move(before);
  after_scaling_ = std::make_unique<TKeptPage>(TKeptPage::TakeScrolls(CurPage, CurPageIndex));
  scaled_serial_ = page_serial_;
}

void TFrameWnd::WMRemakePage(TMessage&) {
  if (!std::exchange(remake_pending_, false) || !PageShown || !PageScaled) return;
  if (DialogShowing()) {
    remake_pending_ = true;
    PostWhenNoDialog(Handle(), WM_REMAKEPAGE);
    return;
  }
  RemakePage();
}

void TFrameWnd::RemakePage() {
  remake_pending_ = false;
  const int kind = OpenWorksheetKind;
  const int instance = CurrentWorksheetNo;
  GoingBack = true;
  Reshowing = true;
  std::int32_t tabOrder = 0;
  if (TWinControl* active = ActiveControl()) tabOrder = FocusTabOrder = active->TabOrder();
  // What the page holds and where the user stands, for the page made anew,
  // its scroll positions those it had before a larger view took them.
  auto kept = std::make_unique<TKeptPage>(TKeptPage::Take(this, CurPage, CurPageIndex));
  if (scaled_serial_ == page_serial_ && before_scaling_ && after_scaling_)
    kept->ScrollAsBefore(*before_scaling_, *after_scaling_);
  before_scaling_.reset();
  after_scaling_.reset();
  rescaled_page_ = CurPageIndex;
  Rescaling = true;
  try {
    ShowPage();
  } catch (...) {
    Rescaling = false;
    throw;
  }
  Rescaling = false;
  // The page made anew shows the worksheet instance it showed (stored as
  // it was left), not the pick list's new entry it opens on.
  const bool sameKind = PageShown && kind != 0 && OpenWorksheetKind == kind;
  if (sameKind && instance > 0 && CurrentWorksheetNo != instance && WorksheetNames != nullptr &&
      instance <= WorksheetNames->Count()) {
    StoreCurrentWorksheet();
    // The pick list already marks the instance when the page's show
    // handler looks at it, as a choice from the list does.
    lstPickList->SetItemIndex(instance - 1);
    ShowWorksheetInstance(instance);
    RefreshPickList();
  }
  if (PageShown && CurPageIndex == rescaled_page_ && !kept->PutBack(this, CurPage, CurPageIndex)) {
    FocusTabOrder = tabOrder;
    FocusFirstControl();
    FocusTabOrder = 0;
  }
  rescaled_page_ = -1;
  // What the page posted itself as it was shown comes next; the page is put
  // back once more when it has.
  if (!PageShown) return;
  remade_ = std::move(kept);
  remade_serial_ = page_serial_;
  PostMessage(Handle(), WM_PAGEREMADE, 0, 0);
}

void TFrameWnd::WMPageRemade(TMessage&) {
  const std::unique_ptr<TKeptPage> kept = std::move(remade_);
  if (kept == nullptr || !PageShown || remade_serial_ != page_serial_ || DialogShowing()) return;
  kept->PutBack(this, CurPage, CurPageIndex);
}

void TFrameWnd::BtnPanelResize(TObject*) {
  if (Shape1 != nullptr) Shape1->SetWidth(BtnPanel->Width() - 20);
}

// ------------------------------------------------------------ buttons

void TFrameWnd::BtnNextClick(TObject*) {
  if (PageNextHook) {
    RunPageNextHook(BtnNext);
  } else {
    ++CurStep;
  }
  ApplyStepOverflow(22);
  ShowPage();
  BtnPrev->SetEnabled(true);
}

void TFrameWnd::BtnYesClick(TObject* Sender) {
  if (PageNextHook) {
    RunPageNextHook(Sender);
  }
  BtnNext->SetEnabled(true);
}

void TFrameWnd::BtnPrevClick(TObject*) {
  bool refused = false;
  if (CurSection == 75) {
    const std::int32_t noBack = FrameLinks.NoBackStep();
    if (noBack == CurStep) {
      ShowInfo(
          "For data integrity reasons the previous button has been disabled.\r\n\r\n"
          "Please work forward through the screens until you reach navigation screen.");
      refused = true;
    }
  }
  if (!refused && !PageShown && page_missing_ && ShownSection >= 0) {
    // The last move found no page: back to the page last shown, whose entry
    // (when it has one) stays last in the history.
    CurSection = ShownSection;
    CurStep = ShownStep;
    GoingBack = true;
    ShowPage();
    return;
  }
  if (!refused && PageHistory.size() >= 2) {
    const std::int32_t dropped = PageHistory.back();
    const std::int32_t shownIndex = CurPageIndex;
    PageHistory.pop_back();
    CurPageIndex = PageHistory.back();
    CurSection = SectionOfPageIndex(CurPageIndex);
    CurStep = StepOfPageIndex(CurPageIndex);
    GoingBack = true;
    ShowPage();
    if (leave_refused_) {
      // The page stayed: so does its history entry.
      PageHistory.push_back(dropped);
      CurPageIndex = shownIndex;
    }
    return;
  }
  if (CurSection == 0 && CurStep == 2) {
    CurSection = 0;
    CurStep = 0;
    GoingBack = true;
    ShowPage();
  }
}

void TFrameWnd::BtnCancelClick(TObject* Sender) {
  if (Sender != BtnCancel) return;
  if (auto* main = dynamic_cast<TWinControl*>(Owner())) PostMessage(main->Handle(), WM_EXITPROGRAM, 0, 0);
}

void TFrameWnd::BtnIntHelpClick(TObject* Sender) {
  if (Sender == BtnIntHelp) {
    if (PageShown && CurPage != nullptr) Application->HelpContext(CurPage->HelpContext);
    return;
  }
  if (auto* c = dynamic_cast<TControl*>(Sender)) Application->HelpContext(c->HelpContext);
}

// ------------------------------------------------------------ messages

void TFrameWnd::WMShowPage(TMessage&) {
  if (FrameWnd != nullptr)
    FrameWnd->ShowPage();
  else
    ShowPage();
}

void TFrameWnd::WMClearCombo(TMessage&) {
  if (auto* combo = dynamic_cast<TCustomComboBox*>(ActiveControl())) combo->SetItemIndex(-1);
}

// ------------------------------------------------------------ form events

void TFrameWnd::FormCreate(TObject*) {
  // The button row's tab order, set in rising order: the resource reader
  // places each control as it is read, before its later siblings exist.
  int order = 0;
  for (TBitBtn* b : {BtnNext, BtnYes, BtnNo, BtnPrev, BtnIntHelp, BtnCancel, OldActionBtn}) b->SetTabOrder(order++);
  PageShown = false;
  GoingBack = false;
  TBitmap empty;
  empty.SetSize(Image1->Width(), Image1->Height());
  Image1->Picture()->SetGraphic(&empty);
  NavImageType = -1;
  FreeFormSelectHook.Clear();
  PrintPanelHook.Clear();
  ShownSection = -1;
  ShownStep = -1;
  // The pages' scratch state, which their libraries keep.
  FrameLinks.FrameCreated();
  FirstShow = true;
  ScaleNum = 1;
  ScaleDen = 1;
  Reshowing = false;
  FocusTabOrder = 0;
  CreateSidePanelParts();
  RegisterToolbarImages();
  BtnNext->Glyph()->LoadFromResourceName("NEXT");
  RegisterPageKindImages();
  const std::pair<TImage*, const char*> kinds[] = {
      {QImage, "PAGEQUESTION"}, {FImage, "PAGEDATAENTRY"}, {IImage, "PAGEINFO"}};
  for (const auto& [image, name] : kinds) {
    TBitmap picture;
    picture.LoadFromResourceName(name);
    image->Picture()->SetGraphic(&picture);
  }
  // The frame's own controls keep their proportions whatever its size (the
  // button row follows the right edge), and the captions of its buttons and
  // labels grow and shrink with them.
  FormResizer1->CaptureLayout();
  for (int i = 0; i < FormResizer1->ResizerCount(); ++i) {
    const TControl* c = FormResizer1->Resizers(i).Control;
    if (Is<TButtonControl>(c) || Is<TLabel>(c) || Is<TCustomListBox>(c) || Is<TTextLbl>(c))
      design_font_heights_[c] = c->Font()->Height();
    if (const auto* list = dynamic_cast<const TCustomListBox*>(c))
      design_item_heights_[c] = {list->ItemHeight(), (list->ClientHeight() - 4) / std::max(1, list->ItemHeight())};
  }
  FormResizer1->OnPostResize = TPostResizeEvent(this, &TFrameWnd::ScaleCaption);
}

void TFrameWnd::ScaleCaption(TObject*, TControl* Comp, double HeightRatio, double WidthRatio) {
  const double ratio = std::min(HeightRatio, WidthRatio);
  // The side panels' headers place their tab stops at the scale (their
  // letters follow their font, below).
  if (auto* markup = dynamic_cast<TTextLbl*>(Comp); markup != nullptr && ratio > 0) markup->ScaleText(ratio);
  if (const auto item = design_item_heights_.find(Comp); item != design_item_heights_.end()) {
    // Rows rounded up would, added together, push the last row the list
    // showed as designed out of the box: the rows keep within it.
    auto* list = static_cast<TCustomListBox*>(Comp);
    int height = static_cast<int>(std::lround(item->second.ItemHeight * ratio));
    if (item->second.Rows > 0) height = std::min(height, (list->ClientHeight() - 4) / item->second.Rows);
    list->SetItemHeight(std::max(1, height));
  }
  const auto design = design_font_heights_.find(Comp);
  if (design == design_font_heights_.end()) return;
  int height = static_cast<int>(std::lround(design->second * ratio));
  if (height == 0) return;
  if (Comp == TitleLabel) {
    // The title fits its caption from the scaled size down.
    title_font_height_ = height;
    FitTitle();
    return;
  }
  if (auto* list = dynamic_cast<TCustomListBox*>(Comp)) height = ListFontHeight(list, height, design->second * ratio);
  if (Comp->Font()->Height() != height) Comp->Font()->SetHeight(height);
}

// A list's letters grow with its box, but its widest entry keeps within its
// row: the text of a larger font grows by more than the font's scale (and
// the font's height is rounded), the box only by the scale. Letters up to a
// tenth smaller than the scale then fit, as they do at the design size.
int TFrameWnd::ListFontHeight(TCustomListBox* list, int height, double exact) {
  const int least = static_cast<int>(exact * 0.9);  // (font heights are negative: toward zero is smaller)
  TFont font;
  font.Assign(list->Font());
  TCanvas measure;
  auto fits = [&](int h) {
    font.SetHeight(h);
    measure.SetFont(&font);
    for (int i = 0; i < list->Items()->Count(); ++i) {
      const RECT row = list->ItemRect(i);
      // The entry as the list draws it: 2 pixels in from its row, a pixel clear at the end.
      if (measure.TextWidth(list->Items()->Strings(i)) + 3 > row.right - row.left) return false;
    }
    return true;
  };
  const int step = height < 0 ? 1 : -1;
  while (height != least && !fits(height)) height += step;
  return height;
}

void TFrameWnd::FormShow(TObject*) {
  if (!FirstShow) return;
  DesignWidth = ClientPanel->Width();
  DesignHeight = ClientPanel->Height();
  ScaleNum = 1;
  ScaleDen = 1;
  Reshowing = false;
  FocusTabOrder = 0;
  FirstShow = false;
}

void TFrameWnd::WMSize(TMessage& Message) {
  if (BasePanel == nullptr) {
    DefaultHandler(Message);
    return;
  }
  BasePanel->DisableAlign();
  try {
    DefaultHandler(Message);
  } catch (...) {
    BasePanel->EnableAlign();
    throw;
  }
  BasePanel->EnableAlign();
}

void TFrameWnd::FormResize(TObject*) {
  if (FormResizer1 != nullptr) FormResizer1->ResizeControls();
  FitTitle();
}

void TFrameWnd::FitTitle() {
  TFont* font = TitleLabel->Font();
  if (title_font_height_ == 0) title_font_height_ = font->Height();
  font->SetHeight(title_font_height_);
  // A long caption (an item's full name) is drawn a pixel smaller at a time
  // until it fits the band, and no smaller than the program's small text.
  constexpr int kSmallest = 11;
  const int sign = title_font_height_ < 0 ? -1 : 1;
  TCanvas measure;
  for (int h = std::abs(title_font_height_); h > kSmallest; --h) {
    measure.SetFont(font);
    RECT r{0, 0, 0, 0};
    measure.DrawText(TitleLabel->Caption(), r, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    if (r.right - r.left <= TitleLabel->Width()) break;
    font->SetHeight(sign * (h - 1));
  }
}

void TFrameWnd::FormClose(TObject*, TCloseAction&) {
  if (OpenWorksheetKind != 0) CloseWorksheet();
  PageShown = false;
}

// ------------------------------------------------------------ icons and panels

void TFrameWnd::SetPageKindIcon(int kind) {
  IImage->Hide();
  QImage->Hide();
  FImage->Hide();
  if (kind == 1)
    QImage->Show();
  else if (kind == 2)
    FImage->Show();
  else if (kind != 99)
    IImage->Show();
}
