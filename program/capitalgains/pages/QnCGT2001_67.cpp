// The capital gains schedule at the end of the capital gains interview, shown
// as it prints. The amounts are the schedule's (kind 469, instance 1), which
// the choice table built; only the 15-year exemption's event code and the
// scrip-for-scrip answer may be changed here. Next goes on to section 24.

#include "platform/vcl/forms.h"
#include "program/capitalgains/cgtrecords.h"
#include "program/capitalgains/fields.h"
#include "program/capitalgains/pages/forms/TQCGT_67.h"
#include "program/shell/framewnd.h"

class TQCGT_67 final : public TQCGT_67Form {
 public:
  using TQCGT_67Form::TQCGT_67Form;

  // The frame loads the schedule into the page's controls.
  void ChildFormCreate(TObject*) override { FrameWnd->OpenWorksheetAt(CgtScheduleKind, 1); }
  void FormShow(TObject*) override {
    // One schedule, opened here: the side panel is the navigator, not the
    // worksheet panel the opening shows (whose "create new" would make a second).
    FrameWnd->ActionPanel->Hide();
    FrameWnd->CGTNavigatorPanel->Show();
    FrameWnd->CGTItemsListBox->SetItemIndex(cgt::kApplicationOfChoicesEntry);
    ScrollBox1->VertScrollBar()->SetPosition(0);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQCGT_67::LeaveCheck);
    PageNextHook = TChildFormEvent(this, &TQCGT_67::NextClick);
  }

 private:
  // The page may always be left.
  void LeaveCheck(TObject*, bool&) {}
  void NextClick(TObject*) {
    ++CurSection;
    CurStep = 1;
  }
};

MORVANE_PAGE(TQCGT_67)
