#include "program/shell/childform.h"

#include "platform/vcl/streaming.h"

std::int32_t CurPageIndex = 0;
TChildFormEvent PageNextHook;
TPageLeaveCheckEvent PageLeaveCheck;
bool MayLeavePage = true;
TChildFormEvent FreeFormSelectHook;
TChildFormEvent PrintPanelHook;
TChildForm* CurPage = nullptr;
bool PageShown = false;

const std::array<std::uint8_t, 80> SectionSteps = {
    7,  9,  14, 4,  1, 4,  2,  3,  2, 2,  // 0-9
    1,  3,  6,  2,  1, 2,  2,  12, 3, 1,  // 10-19
    11, 1,  98, 23, 1, 14, 34, 14, 3, 1,  // 20-29
    7,  19, 1,  9,  1, 1,  12, 2,  4, 8,  // 30-39
    13, 1,  3,  2,  4, 2,  2,  3,  5, 2,  // 40-49
    2,  1,  1,  31, 5, 1,  8,  8,  4, 1,  // 50-59
    6,  37, 2,  2,  3, 1,  1,  2,  3, 5,  // 60-69
    2,  2,  17, 10, 1, 60, 2,  1,  2, 6,  // 70-79
};

int SectionStepCount(std::int32_t section) {
  if (section < 0 || section >= static_cast<std::int32_t>(SectionSteps.size())) return 0;
  return SectionSteps[static_cast<std::size_t>(section)];
}

void ResetNavigationState() {
  CurSection = 0;
  CurStep = 0;
  CurPageIndex = 0;
  ClearPageHistory();
  PageNextHook.Clear();
  PageLeaveCheck.Clear();
  MayLeavePage = true;
  FreeFormSelectHook.Clear();
  PrintPanelHook.Clear();
  CurPage = nullptr;
  PageShown = false;
}

TChildForm::TChildForm(TComponent* owner) : TForm(owner) {}

void TChildForm::Loaded() {
  TForm::Loaded();
  Position = poDefault;
  BorderIcons = TBorderIcons{};
  SetBorderStyle(bsNone);
  SetBounds(0, 0, Width(), Height());
}

void TChildForm::CreateParams(TCreateParams& params) {
  TForm::CreateParams(params);
  params.Style = WS_CHILD | WS_CLIPSIBLINGS;
  params.X = 0;
  params.Y = 0;
}

void TChildForm::AfterConstruction() {
  // The form's own AfterConstruction would activate a visible top-level form;
  // a page runs its create handler and then becomes visible, as a form made
  // visible while it is read shows once it is created: the show handler runs
  // still inside the construction, after the create handler, and sees the
  // page as it will stand.
  TScrollingWinControl::AfterConstruction();
  if (OnCreate) OnCreate(this);
  SetVisible(true);
}
