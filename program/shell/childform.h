// The page base form and the navigation state that pages, the frame and the
// main window share. Pages never call the frame to move: they set the
// position (CurSection, CurStep) and either let the frame continue (Next) or
// post WM_SHOWPAGE to it (Yes, No, screen jumps).
#pragma once

#include <array>
#include <cstdint>

#include "platform/vcl/forms.h"
#include "program/engine/navstate.h"  // CurSection, CurStep, PageHistory, ClearPageHistory

// A page's own event: takes the sender.
using TChildFormEvent = TEvent<void(TObject* Sender)>;
// The shape of a close-query handler: the sender and a Boolean by reference.
using TPageLeaveCheckEvent = TEvent<void(TObject* Sender, bool& CanLeave)>;

// The base form of every interview page. The fields below are published
// properties carried by each page's form resource.
class TChildForm : public TForm {
 public:
  explicit TChildForm(TComponent* owner);

  std::int32_t ContextStop = 0;
  std::int32_t ContextCaution = 0;
  std::int32_t ContextNeedToKnow = 0;
  bool ShowDeleteButton = false;
  bool ShowNextButton = true;
  bool ShowPrevButton = true;
  bool ShowYesButton = false;
  bool ShowNoButton = false;
  TChildFormEvent OnUserRemove;
  TChildFormEvent OnYesNoClick;
  bool HideNavigator = false;

  // After the resource is read: the page becomes a borderless child at (0, 0).
  void Loaded() override;
  // Window style WS_CHILD | WS_CLIPSIBLINGS at x = y = 0.
  void CreateParams(TCreateParams& params) override;
  // The create handler, then the page becomes visible: its show handler runs
  // here, before the frame hosts it. A page is a child window: it never
  // becomes the active top-level window.
  void AfterConstruction() override;

  // Whether the frame has placed the page in its client panel. The show
  // handler first runs while the page is created, before the frame loads the
  // store into the page's controls, and again once the loaded page is placed.
  // Work that the second run does over again from the store, and whose
  // results the load replaces, waits for the placed page.
  bool PlacedInFrame() const { return Parent() != nullptr; }

  // What the page writes into the store itself when it is left (on Next or
  // when it is freed), beside the bound controls that the frame stores. The
  // main window runs it too before it saves or asks whether to save, so that
  // the file holds what the page shows: it stores and never moves.
  virtual void StoreOwnFields() {}

  // Whether the frame loads a bound control from the store when it shows the
  // page. A page that fills a control itself once it is placed, from what the
  // control's field holds only a copy of, has the frame leave it alone until
  // then.
  virtual bool LoadedFromStore(const TComponent* control) const {
    (void)control;
    return true;
  }
};

// Window style bits of a page.
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;

// Private window messages (wParam and lParam are 0 and not read).
constexpr UINT WM_EXITPROGRAM = WM_USER + 1;  // to the main window: File/Exit
constexpr UINT WM_SHOWPAGE = WM_USER + 3;     // to the frame: show the page of CurSection/CurStep
constexpr UINT WM_CLEARCOMBO = WM_USER + 5;   // to the frame: clear the active combo box
constexpr UINT WM_OPENRETURN = WM_USER + 6;   // to the main window: the Open flow
constexpr UINT WM_REMAKEPAGE = WM_USER + 7;   // to the frame: the page made anew at its scale
constexpr UINT WM_PAGEREMADE = WM_USER + 8;   // to the frame: the page made anew stands, what it posted handled

// ------------------------------------------------------------ navigation state

// Page index of the page last shown (CurSection * 100 + CurStep, or the index
// the page table gave instead, or the history entry Prev went back to).
extern std::int32_t CurPageIndex;
// The shown page's handler for Next, Yes and No.
extern TChildFormEvent PageNextHook;
// The shown page's leave check; it sets MayLeavePage to False to refuse.
extern TPageLeaveCheckEvent PageLeaveCheck;
// True except while a leave check has just refused.
extern bool MayLeavePage;
// The shown page's handler for a click in the frame's side list.
extern TChildFormEvent FreeFormSelectHook;
// The shown page's handler for the buttons of the frame's print panel; takes
// the button pressed.
extern TChildFormEvent PrintPanelHook;
// The page shown; valid while PageShown is set.
extern TChildForm* CurPage;
// A page exists and must be left through the leave check and saved before it is freed.
extern bool PageShown;

// Number of steps of each section; a step beyond it moves to the next section.
extern const std::array<std::uint8_t, 80> SectionSteps;
// The step count of a section; 0 for a section outside the table.
int SectionStepCount(std::int32_t section);

constexpr std::int32_t PageIndexOf(std::int32_t section, std::int32_t step) { return section * 100 + step; }
constexpr std::int32_t SectionOfPageIndex(std::int32_t pageIndex) { return pageIndex / 100; }
constexpr std::int32_t StepOfPageIndex(std::int32_t pageIndex) { return pageIndex % 100; }

// The start state: section 0, step 0, empty history, no hooks, no page.
void ResetNavigationState();
