// The taxpayer's declaration (7903). Yes writes the lodgment file into the
// program folder and goes on to the signature password (which then does not
// write the same file again), once the return has been saved under a name.
// The page is not recorded in the page history. The folder the user works
// in stays the current folder: the return is saved, opened and printed
// there whatever the lodgment does.

#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"
#include "platform/win32/winfiles.h"
#include "program/engine/returnfile.h"
#include "program/shell/framewnd.h"
#include "program/validation/lodgment.h"
#include "program/validation/pages/forms/TLodgeScr.h"
#include "program/validation/pages/lodgmenthandover.h"

class TLodgeScr final : public TLodgeScrForm {
 public:
  using TLodgeScrForm::TLodgeScrForm;

  void FormShow(TObject* Sender) override;

 private:
  void LodgeYes(TObject* Sender);
};

void TLodgeScr::FormShow(TObject*) {
  FrameWnd->BtnNext->Hide();
  FrameWnd->BtnNo->Hide();
  FrameWnd->BtnYes->Show();
  FrameWnd->RecordHistory = false;
  lodgment_handover::FileWritten = false;
  PageNextHook = TChildFormEvent(this, &TLodgeScr::LodgeYes);
}

void TLodgeScr::LodgeYes(TObject*) {
  if (Trim(ReturnFileName).empty()) {
    ShowMessage(
        "Your tax return must be saved before it can be lodged.\r"
        "You can do this by clicking on the third button of the toolbar at the top");
  } else {
    {
      const THourGlass hourGlass;
      WriteLodgmentFile(GetProgramDirectory());
    }
    // The signature page, shown next, finds the file written.
    lodgment_handover::FileWritten = true;
    ++CurStep;
  }
  PostMessage(FrameWnd->Handle(), WM_SHOWPAGE, 0, 0);
}

MORVANE_PAGE(TLodgeScr)
