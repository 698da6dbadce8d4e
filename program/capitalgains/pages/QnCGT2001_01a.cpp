// Whether the capital gains interview is used. Yes goes to the first
// category; No clears every capital gains record (the twelve categories'
// worksheets, the choice table, the unapplied losses and the schedule) and
// goes to the summary page, where the totals are entered directly. The
// interview moves on whatever the answer to the deletion question.

#include "platform/win32/win32.h"
#include "program/capitalgains/pages/forms/TQCGT_01a.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQCGT_01a final : public TQCGT_01aForm {
 public:
  using TQCGT_01aForm::TQCGT_01aForm;

  void FormShow(TObject*) override {
    ShowYesNoQuestion(this);
    FrameWnd->BtnIntHelp->Hide();
    // The frame gives the focus to the page's first control, else to Yes,
    // once the page is in place; No takes it after that.
    if (Parent() != nullptr) PostMessage(Handle(), kFocusNoMessage, 0, 0);
  }
  void WndProc(TMessage& message) override {
    if (message.Msg != kFocusNoMessage) {
      TQCGT_01aForm::WndProc(message);
      return;
    }
    if (FrameWnd->BtnNo->CanFocus()) FrameWnd->BtnNo->SetFocus();
  }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(PageIndexOf(CurSection, CurStep + 1));
      return;
    }
    DeleteItemMoveOn(kCapitalGainsRecords, PageIndexOf(CurSection + 1, kCapitalGainsSummaryStep));
  }

 private:
  static constexpr int kCapitalGainsRecords[] = {801,  802,  803,  919,  920,  921,  1202, 1203, 1204, 1205,
                                                 1206, 1207, 1208, 1209, 1210, 1211, 1212, 1213, 1220};
  // The summary page of section 23.
  static constexpr int kCapitalGainsSummaryStep = 23;
  // Posted to the page once it is shown: No takes the focus.
  static constexpr UINT kFocusNoMessage = WM_USER + 0x61;
};

MORVANE_PAGE(TQCGT_01a)
