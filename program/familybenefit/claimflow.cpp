// The claim pages' moves.

#include "program/familybenefit/claimflow.h"

#include "program/familybenefit/navigator.h"
#include "program/familybenefit/tables.h"
#include "program/shell/framewnd.h"

namespace ftb {

void PostClaimStep(std::int32_t step) { PostShowPage(PageIndexOf(kClaimSection, step)); }

void PostSameStep() { PostShowPage(PageIndexOf(CurSection, CurStep)); }

void LeaveClaim() { PostShowPage(PageIndexOf(kAfterClaimSection, 1)); }

void DeleteAllAndLeave() {
  if (DeleteAllFtbData())
    LeaveClaim();
  else
    PostSameStep();
}

void OpenCurrentDependantRow() {
  if (CurrentDependant() == -1) return;
  FrameWnd->OpenWorksheetAt(kDependantKind, CurrentDependant() + 1);
  FrameWnd->ActionPanel->Hide();
}

bool PassOverWithoutDependant(bool& posted) {
  if (CurrentDependant() != -1) return false;
  if (!posted) PostClaimStep(26);
  posted = true;
  CurStep = 26;
  return true;
}

}  // namespace ftb
