// The frame's left column: the navigator picture with its click bands and
// popup jump menus, the capital gains navigator and print panel, the side
// list (existing worksheets or the family tax benefit navigator) and the
// worksheet panel's controls.
#include <string>
#include <vector>

#include "platform/vcl/dialogs.h"
#include "platform/vcl/menus.h"
#include "program/engine/recalc.h"
#include "program/shell/framelinks.h"
#include "program/shell/framewnd.h"
#include "program/shell/textlbl.h"
#include "program/shell/xgrid.h"

// The navigator pictures, compiled into the library.
void RegisterNavigatorImages();

namespace {

// Rows of the navigator pictures: a heading of 32 rows, then nine bands of
// 32 rows, top to bottom Welcome, Getting started, Need to lodge?, Income,
// Deductions, Tax offsets, Other items, Assessment and Lodgment.
constexpr int kBandHeight = 32;
constexpr int kBandCount = 9;

// The section a left click on a band jumps to (the Welcome band goes to the
// welcome page, step 3 of section 0).
constexpr int kBandSection[kBandCount] = {0, 1, 2, 4, 35, 52, 66, 78, 79};

const char* NavigatorResourceOf(int type) {
  static const char* const kNames[] = {"MORVANEONLINE", "QUINBAR", "MORVANEONLINE", "WELCOME",
                                       "STARTED",       "TOLODGE", "INCOME",        "DEDUCTIONS",
                                       "REBATES",       "OTHER",   "ASSESSMENT",    "LODGEMENT"};
  if (type >= 0 && type <= 11) return kNames[type];
  return "MORVANEONLINE";
}

struct TMenuEntry {
  int tag;
  const char* caption;
};

// A popup item for every entry ("-" a separator, page index 0).
const std::vector<TMenuEntry> kWelcomeItems = {{3, "Commisioner's guarantee"}, {5, "Morvane'2001 Overview"}};

const std::vector<TMenuEntry> kGStartedItems = {
    {0, "-"},
    {102, "Personal details"},
    {103, "Change of name"},
    {104, "Current postal address"},
    {105, "Different home address"},
    {106, "Your Spouse's Name"},
    {107, "Residential status"},
    {301, "Electronic Funds Transfer"},
    {303, "Consent to repay FTB debt"},
};

const std::vector<TMenuEntry> kNeedToLodgeItems = {
    {202, "Do you have to lodge a tax return this year"},
    {214, "Will you need to lodge an Australian tax return in the future"},
};

const std::vector<TMenuEntry> kIncomeItems = {
    {501, "1   - Salary and wages"},
    {601, "2   - Allowances, earnings, tips, director's fees etc."},
    {501, "3   - Lump sum payments"},
    {701, "4   - Eligible termination payments"},
    {1101, "5   - Commonwealth government allowances && payments"},
    {1201, "6   - Commonwealth government pensions && allowances"},
    {1301, "7   - Other Australian pensions or annuities"},
    {801, "8   - Attributed personal services income"},
    {901, "9   - Total reportable fringe benefits amounts"},
    {1501, "10 - Gross interest"},
    {1601, "11 - Dividend"},
    {0, "-"},
    {2001, "12 - Partnerships and trusts"},
    {2501, "13 - Personal services income"},
    {2601, "14 - Net income or loss from business"},
    {2701, "15 - Deferred non-commercial business losses"},
    {2801, "16 - Net farm management deposits or withdrawals"},
    {2201, "17 - Capital gains"},
    {3001, "18 - Foreign entities"},
    {3101, "19 - Foreign source income && foreign assets"},
    {1701, "20 - Rent"},
    {1801, "21 - Bonuses from life insurance companies"},
    {3301, "22 - Special professional income"},
    {3303, "22 - Other income"},
};

const std::vector<TMenuEntry> kDeductionItems = {
    {3601, "D1   - Work related car expenses"},
    {3701, "D2   - Work related travel expenses"},
    {3801, "D3   - Work related uniform or clothing expenses"},
    {3901, "D4   - Work related self-education expenses"},
    {4001, "D5   - Other work related expenses"},
    {4201, "D6   - Interest and dividend deductions"},
    {4301, "D7   - Gifts or donations"},
    {4401, "D8   - Deductible amount of UPP of Australian pension or annuity"},
    {4501, "D9   - Cost of managing tax affairs"},
    {0, "-"},
    {4601, "D10 - Australian film industry incentives"},
    {4701, "D11 - Deductible amount of UPP of foreign pension or annuity"},
    {4801, "D12 - Non-employer sponsored superannuation contributions"},
    {4901, "D13 - Other deductions"},
    {0, "-"},
    {5001, "L1    - Total allowable earlier year losses"},
};

const std::vector<TMenuEntry> kRebateItems = {
    {5301, "T1   - Spouse / Child-housekeeper / Housekeeper"},
    {5601, "T2   - Senior Australians"},
    {5701, "T3   - Superannuation Contributions"},
    {5706, "        - Annuity or Pension"},
    {5801, "T4   - 30% private health insurance rebate"},
    {0, "-"},
    {6001, "T5   - Superannuation contributions on behalf of spouse"},
    {6101, "T6   - Zone"},
    {6112, "        - Overseas forces"},
    {6201, "T7   - Medical expenses"},
    {5401, "T8   - Parent, parent-in-law and invalid relative"},
    {6301, "T9   - Landcare and/or water facility"},
    {6401, "T10 - Heritage conservation"},
    {6402, "       - Interest from Government securities"},
    {6403, "       - Interest from the land transport facilities tax rebate scheme or infrastructure borrowings"},
};

const std::vector<TMenuEntry> kOtherItems = {
    {7201, "M1 - Medicare levy reduction or exemption"},
    {7301, "M2 - Medicare levy surcharge"},
    {0, "-"},
    {6801, "A1 - Under 18 excepted net income"},
    {6901, "A2 - Part-year tax-free threshold"},
    {7001, "A3 - Family Trust Distribution Tax"},
    {7101, "A4 - Amount on which ultimate beneficiary non-disclosure tax imposed"},
    {0, "-"},
    {6701, "C1 - Credit for interest on early payments"},
    {0, "-"},
    {7501, "     - Family tax benefit"},
    {0, "-"},
    {7601, "     - Spouse details"},
};

}  // namespace

// ------------------------------------------------------------ the parts

void TFrameWnd::CreateSidePanelParts() {
  auto place = [](TControl* c, TWinControl* parent, const char* name, int left, int top, int width, int height) {
    c->SetName(name);
    c->SetParent(parent);
    c->SetBounds(left, top, width, height);
  };

  // The worksheet panel: it begins where the navigator's "Getting started"
  // band ends, so that the bands above it show whole.
  WsheetHdrLbl = new TTextLbl(this);
  place(WsheetHdrLbl, ActionPanel, "WsheetHdrLbl", 0, 0, 146, 26);
  WsheetHdrLbl->SetText("<s1><AC><X70><T1>Worksheets<.>");
  lstPickList = new TListBox(this);
  place(lstPickList, ActionPanel, "lstPickList", 4, 30, 140, 160);
  lstPickList->Font()->SetName("Arial");
  lstPickList->OnClick = TNotifyEvent(this, &TFrameWnd::lstPickListClick);
  btnRemove = new TBitBtn(this);
  place(btnRemove, ActionPanel, "btnRemove", 4, 196, 140, 28);
  btnRemove->SetKind(bkAbort);
  btnRemove->SetCaption("Delete");
  btnRemove->OnClick = TNotifyEvent(this, &TFrameWnd::btnRemoveClick);

  // The side panels' headers.
  TextLbl2 = new TTextLbl(this);
  place(TextLbl2, CGTNavigatorPanel, "TextLbl2", 0, 0, 146, 26);
  TextLbl2->SetText("<AC><X75><T1>CGT Navigator<.>");
  TextLbl2->SetColor(RGB(255, 128, 64));
  TextLbl3 = new TTextLbl(this);
  place(TextLbl3, PanelFreeFormSelect, "TextLbl3", 0, 0, 146, 26);
  TextLbl3->SetText("<s1><AC><X70><T1>Existing worksheets<.>\n<s2><AC><X70><T1>FTB Navigator<.>");
  TextLbl3->SetColor(clBlack);
  TextLbl3->Font()->SetColor(RGB(255, 255, 144));

  // The panels' handlers.
  Image1->OnMouseDown = TMouseEvent(this, &TFrameWnd::Image1MouseDown);
  CGTItemsListBox->OnClick = TNotifyEvent(this, &TFrameWnd::CGTItemsListBoxClick);
  BitBtn1->OnClick = TNotifyEvent(this, &TFrameWnd::BitBtn1Click);
  BitBtn3->OnClick = TNotifyEvent(this, &TFrameWnd::BitBtn3Click);
  BitBtn4->OnClick = TNotifyEvent(this, &TFrameWnd::BitBtn4Click);
  ListBoxFFS->OnClick = TNotifyEvent(this, &TFrameWnd::ListBoxFFSClick);
  BitBtn2->OnClick = TNotifyEvent(this, &TFrameWnd::BitBtn2Click);

  // The navigator's popup menus.
  auto menu = [this](const char* name, const std::vector<TMenuEntry>& entries) {
    auto* m = new TPopupMenu(this);
    m->SetName(name);
    for (const TMenuEntry& e : entries) {
      auto* item = new TMenuItem(this);
      item->SetCaption(e.caption);
      item->Tag = e.tag;
      item->OnClick = TNotifyEvent(this, &TFrameWnd::PopupMenuClick);
      m->Items()->Add(item);
    }
    return m;
  };
  mnuWelcome = menu("mnuWelcome", kWelcomeItems);
  mnuGStarted = menu("mnuGStarted", kGStartedItems);
  auto* messages = new TMenuItem(this);
  messages->SetName("WhatsNewthisYear1");
  messages->SetCaption("Messages");
  messages->Tag = 8;
  messages->OnClick = TNotifyEvent(this, &TFrameWnd::WhatsNewthisYear1Click);
  mnuGStarted->Items()->Insert(0, messages);
  MnuNeedtolodge = menu("MnuNeedtolodge", kNeedToLodgeItems);
  mnuIncome = menu("mnuIncome", kIncomeItems);
  mnuDeductions = menu("mnuDeductions", kDeductionItems);
  mnuRebates = menu("mnuRebates", kRebateItems);
  mnuOther = menu("mnuOther", kOtherItems);
}

// ------------------------------------------------------------ the navigator

void TFrameWnd::SetNavigatorImage(int type) {
  if (type == NavImageType) return;
  NavImageType = type;
  TCanvas* canvas = Image1->ImageCanvas();
  canvas->FillRect(canvas->ClipRect());
  std::unique_ptr<TBitmap>& picture = navigator_pictures_[type];
  if (picture == nullptr) {
    RegisterNavigatorImages();
    auto decoded = std::make_unique<TBitmap>();
    decoded->LoadFromResourceName(NavigatorResourceOf(type));
    picture = std::move(decoded);
  }
  Image1->Picture()->SetGraphic(picture.get());
  Image1->Refresh();
  Image1->Cursor = type >= 3 && type <= 15 ? crHandPoint : crDefault;
}

void TFrameWnd::Image1MouseDown(TObject*, TMouseButton Button, TShiftState, int, int Y) {
  if (Image1->Cursor != crHandPoint) return;
  // The bands are measured in rows of the picture: a stretched picture is
  // hit-tested where it is drawn (the row under the pixel's centre).
  int row = Y;
  TGraphic* picture = Image1->Picture()->Graphic();
  if (Image1->Stretch && picture != nullptr && picture->Height() > 0 && Image1->Height() > 0)
    row = static_cast<int>((2LL * Y + 1) * picture->Height() / (2LL * Image1->Height()));
  if (row < kBandHeight || row >= kBandHeight * (kBandCount + 1)) return;
  const int band = row / kBandHeight - 1;
  const POINT at = Image1->ClientToScreen(POINT{30, Y});
  // A cell being typed into is checked before the page hears of the move.
  if (PageShown && !FocusedGridLetsGo(CurPage)) return;
  if (BtnNext->Visible() && PageNextHook) {
    // The page's Next work without moving on: the position a move handler
    // sets is the page's again, so that a menu closed without a choice, an
    // item that opens help or a band without a menu leave the interview on
    // the page it shows (a choice or a left click moves it themselves).
    const int section = CurSection;
    const int step = CurStep;
    const int index = CurPageIndex;
    const TChildFormEvent hook = PageNextHook;
    hook(Image1);
    CurSection = section;
    CurStep = step;
    CurPageIndex = index;
  }
  RecalculateTotals();
  if (Button == mbRight) {
    TPopupMenu* const menus[] = {mnuWelcome,    mnuGStarted, MnuNeedtolodge, mnuIncome,
                                 mnuDeductions, mnuRebates,  mnuOther};
    if (band < 7 && menus[band] != nullptr) {
      menus[band]->PopupComponent = Image1;
      menus[band]->Popup(at.x, at.y);
    }
    return;
  }
  CurStep = 1;
  CurSection = kBandSection[band];
  if (band == 0) CurStep = 3;
  BtnYes->Hide();
  BtnNo->Hide();
  BtnNext->SetEnabled(true);
  ShowPage();
}

void TFrameWnd::PopupMenuClick(TObject* Sender) {
  const auto* item = dynamic_cast<TMenuItem*>(Sender);
  if (item == nullptr || item->Tag == 0) return;
  CurSection = item->Tag / 100;
  CurStep = item->Tag % 100;
  BtnYes->Hide();
  BtnNo->Hide();
  BtnNext->SetEnabled(true);
  ShowPage();
}

void TFrameWnd::WhatsNewthisYear1Click(TObject* Sender) {
  if (const auto* item = dynamic_cast<TMenuItem*>(Sender)) Application->HelpContext(item->Tag);
}

// ------------------------------------------------------------ the navigator list and the print panel

void TFrameWnd::CGTItemsListBoxClick(TObject*) {
  const int i = CGTItemsListBox->ItemIndex();
  int section = 0, step = 0;
  if (i >= 0 && FrameLinks.NavigatorListPage(i, section, step)) {
    CurSection = section;
    CurStep = step;
  }
  ShowPage();
}

namespace {

// Hands a button of the print panel to the page shown; nothing on a page that
// set no hook.
void PressPrintPanel(TBitBtn* button) {
  if (!PrintPanelHook) return;
  const TChildFormEvent hook = PrintPanelHook;
  hook(button);
}

}  // namespace

void TFrameWnd::BitBtn1Click(TObject*) { PressPrintPanel(BitBtn1); }
void TFrameWnd::BitBtn3Click(TObject*) { PressPrintPanel(BitBtn3); }
void TFrameWnd::BitBtn4Click(TObject*) { PressPrintPanel(BitBtn4); }

// ------------------------------------------------------------ the side list

void TFrameWnd::ShowSidePanel(const std::string& name) {
  CGTNavigatorPanel->Hide();
  ActionPanel->Hide();
  DeleteRefusalText.clear();
  FreeFormText.clear();
  SidePanelName = name;
  if (name.empty()) {
    PanelFreeFormSelect->Hide();
    return;
  }
  TColor back;
  TColor text;
  TColor header;
  int section;
  if (name == "PanelFreeFormSelect") {
    back = RGB(255, 255, 144);
    text = clBlack;
    header = RGB(255, 255, 144);
    section = 1;
  } else if (name == "PanelFTBNavigator") {
    back = RGB(128, 0, 128);
    text = clWhite;
    header = clWhite;
    section = 2;
  } else {
    return;
  }
  PanelFreeFormSelect->SetColor(back);
  ListBoxFFS->SetColor(back);
  ListBoxFFS->Font()->SetColor(text);
  TextLbl3->Font()->SetColor(header);
  TextLbl3->SetCurrentSection(section);
  PanelFreeFormSelect->Show();
}

void TFrameWnd::ListBoxFFSClick(TObject*) {
  const int i = ListBoxFFS->ItemIndex();
  std::string text = i >= 0 && i < ListBoxFFS->Items()->Count() ? ListBoxFFS->Items()->Strings(i) : std::string();
  if (text == kCreateNewWorksheetEntry) text.clear();
  FreeFormText = text;
  if (FreeFormSelectHook) {
    const TChildFormEvent hook = FreeFormSelectHook;
    hook(ListBoxFFS);
  }
  if (ListBoxFFS->CanFocus()) ListBoxFFS->SetFocus();
}

void TFrameWnd::BitBtn2Click(TObject*) {
  ShowMessage(DeleteRefusalText.empty() ? "Worksheets cannot be deleted. Edit existing worksheets only."
                                        : DeleteRefusalText);
}
