// The interview frame: one page at a time in its client panel, the title bar
// above it, the navigator column on its left and the row of buttons below.
// Every way of moving (Next, Prev, Yes, No, WM_SHOWPAGE, the navigator, the
// main window's Open, Save and New) ends in TFrameWnd::ShowPage.
//
// The main window is the frame's owner; the frame reaches the main window's
// toolbar buttons by their names (NewBtn, OpenBtn, SaveBtn, PrintBtn,
// InterviewBtn, CalculBtn, NotesBtn, Infobtn) and creates every page with the
// main window as owner.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/vcl/buttons.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "program/shell/childform.h"
#include "program/shell/resizer.h"

class TTextLbl;
class TPopupMenu;
class TKeptPage;

class TFrameWnd : public TForm {
 public:
  explicit TFrameWnd(TComponent* owner);
  ~TFrameWnd() override;

  // Components of the form resource.
  TPanel* BasePanel = nullptr;
  TPanel* TitlePanel = nullptr;
  TLabel* TitleLabel = nullptr;
  TPanel* BtnPanel = nullptr;
  TShape* Shape1 = nullptr;
  TBitBtn* BtnIntHelp = nullptr;
  TBitBtn* OldActionBtn = nullptr;
  TBitBtn* BtnYes = nullptr;
  TBitBtn* BtnNo = nullptr;
  TBitBtn* BtnPrev = nullptr;
  TBitBtn* BtnNext = nullptr;
  TBitBtn* BtnCancel = nullptr;
  TPanel* ImagePanel = nullptr;
  TImage* Image1 = nullptr;
  TImage* QImage = nullptr;
  TImage* FImage = nullptr;
  TImage* IImage = nullptr;
  TLabel* Label1 = nullptr;
  TPanel* CGTNavigatorPanel = nullptr;
  TListBox* CGTItemsListBox = nullptr;
  TPanel* CGTPrintPanel = nullptr;
  TBitBtn* BitBtn3 = nullptr;
  TBitBtn* BitBtn1 = nullptr;
  TBitBtn* BitBtn4 = nullptr;
  TPanel* PanelFreeFormSelect = nullptr;
  TListBox* ListBoxFFS = nullptr;
  TBitBtn* BitBtn2 = nullptr;
  TPanel* ActionPanel = nullptr;
  TPanel* ClientPanel = nullptr;
  TFormResizer* FormResizer1 = nullptr;

  // Position of the page shown; -1 before the first page.
  std::int32_t ShownSection = -1;
  std::int32_t ShownStep = -1;
  // Set by Prev and by a rescale before they show a page: no history is
  // recorded, and pages skip their checks.
  bool GoingBack = false;
  // Whether the page now being created is pushed on PageHistory; set whenever
  // a page is left, a page may clear it in its show handler.
  bool RecordHistory = false;
  // The next ShowPage skips the leave check (rescale).
  bool Reshowing = false;
  // True while the page shown is made anew at a new scale: a page may keep
  // what the user chose on it that no field holds (a view).
  bool Rescaling = false;
  // Tab order of the control to focus on the next page.
  std::int32_t FocusTabOrder = 0;
  bool PageScaled = false;
  bool FirstShow = true;
  std::int32_t DesignWidth = 0;
  std::int32_t DesignHeight = 0;
  std::int32_t ScaleNum = 1;
  std::int32_t ScaleDen = 1;
  // Navigator and side panel state.
  std::int32_t NavImageType = -1;
  std::string SidePanelName;
  std::string FreeFormText;
  std::string DeleteRefusalText;

  // The worksheet panel inside ActionPanel, the side panels' headers and the
  // navigator's popup menus; made by CreateSidePanelParts when the frame is
  // created.
  TTextLbl* WsheetHdrLbl = nullptr;
  TListBox* lstPickList = nullptr;
  TBitBtn* btnRemove = nullptr;
  TTextLbl* TextLbl2 = nullptr;
  TTextLbl* TextLbl3 = nullptr;
  TPopupMenu* mnuWelcome = nullptr;
  TPopupMenu* mnuGStarted = nullptr;
  TPopupMenu* MnuNeedtolodge = nullptr;
  TPopupMenu* mnuIncome = nullptr;
  TPopupMenu* mnuDeductions = nullptr;
  TPopupMenu* mnuRebates = nullptr;
  TPopupMenu* mnuOther = nullptr;
  // The worksheet kind open: its current instance (0 when none), the names of
  // its instances as the pick list shows them (null when the kind is not
  // open), and the pick-list entry last selected.
  std::int32_t CurrentWorksheetNo = 0;
  std::unique_ptr<TStringList> WorksheetNames;
  std::int32_t PickListSelection = -1;

  // Shows the page of the position in CurSection/CurStep.
  void ShowPage();
  // The shown page's leave check; true when the page may be left.
  bool CanLeavePage();
  // Page binding: the page's bound controls to and from the field store.
  void SavePageToStore();
  void LoadPageFromStore();
  // Stores everything the page shown would store on leaving, without leaving
  // it: its bound controls, what the page stores itself and the worksheet
  // instance open.
  void StoreShownPage();
  // Frees the page shown without its leave check and without storing it
  // (Open and New); PageShown, the leave check and the hooks are cleared.
  void DropPage();
  // The help jump of every mark-up label of a page: opens the topic JumpID.
  void TextLblJumpClick(TObject* Sender, int JumpID);
  // Closes the worksheet kind open in the frame: stores the page shown as the
  // current instance and rolls the kind up into the return.
  void CloseWorksheet();
  // The worksheet operations on the open kind's set (field 751 + kind) and
  // the current-record area (fields 710 to 749 and 1100 to 1199).
  void LoadWorksheetInstance(int kind, int n);
  void SaveWorksheetInstance(int kind, int n);
  void OpenWorksheetList(int kind);
  void OpenWorksheetAt(int kind, int n);
  // Stores the instance shown into its set; false when there was none to
  // store, or the page shown was empty and its instance was dropped.
  bool StoreCurrentWorksheet();
  void ShowWorksheetInstance(int n);
  void NewWorksheetInstance();
  bool DeleteWorksheetInstance(int n);
  void FillWorksheetNames();
  void RefreshPickList();
  // Scales the page shown by ScaleNum / ScaleDen, and keeps it within the
  // client panel.
  void ScalePage();
  // Shows QImage for kind 1, FImage for 2, nothing for 99, IImage otherwise.
  void SetPageKindIcon(int kind);
  void ShowSidePanel(const std::string& name);
  void SetNavigatorImage(int type);

  // Handlers of the form resource.
  void BtnNextClick(TObject* Sender);
  void BtnPrevClick(TObject* Sender);
  void BtnYesClick(TObject* Sender);
  void BtnCancelClick(TObject* Sender);
  void BtnIntHelpClick(TObject* Sender);
  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormResize(TObject* Sender);
  void ClientPanelResize(TObject* Sender);
  void BtnPanelResize(TObject* Sender);
  void WMShowPage(TMessage& Message);
  void WMClearCombo(TMessage& Message);
  // The page scaled where it stood while a box showed is made anew at its scale.
  void WMRemakePage(TMessage& Message);
  // The page made anew has handled what it posted itself as it was shown
  // (the focus it gives a button once it stands): it is the page it was again.
  void WMPageRemade(TMessage& Message);
  // The frame's size changed: its own controls take their proportions
  // (FormResize) before the panels are aligned again, so that the page's
  // panel changes size once.
  void WMSize(TMessage& Message);
  // The worksheet panel.
  void lstPickListClick(TObject* Sender);
  void btnRemoveClick(TObject* Sender);
  // The navigator and the side panels.
  void Image1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void PopupMenuClick(TObject* Sender);
  void WhatsNewthisYear1Click(TObject* Sender);
  void CGTItemsListBoxClick(TObject* Sender);
  void BitBtn1Click(TObject* Sender);
  void BitBtn3Click(TObject* Sender);
  void BitBtn4Click(TObject* Sender);
  void ListBoxFFSClick(TObject* Sender);
  void BitBtn2Click(TObject* Sender);
  // Makes the worksheet panel's controls, the side panels' headers and the
  // popup menus, and hooks the panels' handlers; run by FormCreate.
  void CreateSidePanelParts();

  void BeforeDestruction() override;

  static void Publish(TBinder<TFrameWnd>& b);

 private:
  void ShowPageOnce();
  // The step rule when CurStep runs past its section; `lessFrom` is the first
  // of the two sections whose step loses 99 (22 for Next, 23 for ShowPage).
  static void ApplyStepOverflow(std::int32_t lessFrom);
  void LeaveShownPage();
  // The side panels that a page shows go with it (the worksheet panel, the
  // capital gains navigator and print panel), and the navigator's choice.
  void HidePagePanels();
  // Runs the page's Next, Yes or No handler, which may store what the page
  // shows: what it stores itself is judged as a save would judge it, against
  // the return as it was while it counted as unmodified.
  void RunPageNextHook(TObject* sender);
  void FreePage(TChildForm* page);
  // No page is shown any more, and the page's hooks and leave check are
  // cleared; `page` (nil: none) is freed.
  void LetGoOfPage(TChildForm* page);
  // Opens the kind in the worksheet panel, its names listed afresh, with
  // instance n shown; without n the list's last entry, a new instance.
  void OpenWorksheets(int kind, std::optional<int> n);
  // The worksheet kind and the instance number that the last deletion left
  // new (the number after the last instance): an instance of that number
  // with no records is stored only once the page gives it something. Kept
  // until such an instance is stored: all it ever does is keep an instance
  // that holds nothing out of the set.
  int deletion_left_kind_ = 0;
  int deletion_left_no_ = 0;
  void ApplySectionColours();
  void FocusFirstControl();
  // The title's font takes the height of the resource, less where the caption
  // would not fit the band otherwise.
  void FitTitle();
  // A control of the main window by name; null when there is none.
  TControl* MainControl(const char* name) const;
  void ShowMainControl(const char* name, bool visible) const;
  void EnableMainControl(const char* name, bool enabled) const;

  int title_font_height_ = 0;  // the title's font before fitting: the resource's, scaled with the frame
  bool in_show_page_ = false;
  bool show_page_pending_ = false;
  std::int32_t pending_section_ = 0;
  std::int32_t pending_step_ = 0;
  bool leave_refused_ = false;
  int rescaled_page_ = -1;       // the page index being made anew at a new scale
  bool remake_pending_ = false;  // scaled where it stood while a box showed: made anew once answered
  // Makes the page shown anew at the scale, the user where they were.
  void RemakePage();
  // The page shown scaled where it stands, to the frame's scale: a page not
  // scaled yet from its design, a scaled one by m/d; its scroll positions
  // before and after are kept.
  void ScalePageWhereItStands(int m, int d);
  std::uint64_t page_serial_ = 0;  // counts the pages made
  // The page made anew, until WM_PAGEREMADE puts it back once more.
  std::unique_ptr<TKeptPage> remade_;
  std::uint64_t remade_serial_ = 0;
  // The scroll positions of the page shown before it was first, and after it
  // was last, scaled where it stands.
  std::unique_ptr<TKeptPage> before_scaling_;
  std::unique_ptr<TKeptPage> after_scaling_;
  std::uint64_t scaled_serial_ = 0;
  // The page shown ends at the panel's edges (ScalePage).
  void FitPageToPanel();
  // The digest of the unmodified return before the page's move handler ran.
  std::optional<std::array<unsigned char, 32>> unmodified_before_leaving_;
  // The last ShowPage found no page class for its index.
  bool page_missing_ = false;
  // The navigator pictures, each decoded once, by picture type.
  std::map<int, std::unique_ptr<TBitmap>> navigator_pictures_;
  // The captions of the frame's buttons and labels scale with them: each
  // font's height as designed, scaled by the smaller of the frame's ratios
  // (FormResizer1's OnPostResize).
  // The side panels' lists and their headers scale with their panels too:
  // a list's font and its item height, a header's lines. A list shows at
  // every size at least the rows it shows whole as designed.
  void ScaleCaption(TObject* Sender, TControl* Comp, double HeightRatio, double WidthRatio);
  // The font height `height` (scaled from `exact`), or as much smaller, up
  // to a tenth, as the list's widest entry needs to fit its row.
  static int ListFontHeight(TCustomListBox* list, int height, double exact);
  struct TDesignRows {
    int ItemHeight;
    int Rows;  // the rows the list shows whole
  };
  std::map<const TControl*, int> design_font_heights_;
  std::map<const TControl*, TDesignRows> design_item_heights_;
};

// The one interview frame of the program.
extern TFrameWnd* FrameWnd;

// The last entry of the worksheet list, which makes a new worksheet.
inline constexpr const char* kCreateNewWorksheetEntry = "** Create new worksheet **";

// Services of the frame for pages, so that no page posts window messages of
// its own. PostShowPage moves the position to a page index (section * 100 +
// step) and asks the frame to show that page once the current handler has
// returned; PostOpenReturn asks the main window for its Open flow.
void PostShowPage(std::int32_t pageIndex);
void PostOpenReturn();
