// Item 9: the reportable fringe benefits amounts, one row per payment
// summary (list 403). Next writes the total and goes on to the income hub; a
// total below the reporting threshold is questioned first.

#include "platform/vcl/dialogs.h"
#include "program/engine/fieldstore.h"
#include "program/items/pages/forms/TQ08_02.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQ08_02 final : public TQ08_02Form {
 public:
  using TQ08_02Form::TQ08_02Form;

  void FormShow(TObject*) override {
    PageNextHook = TChildFormEvent(this, &TQ08_02::NextClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQ08_02::LeaveCheck);
  }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override { DescriptionRule(XGrid1, col, row); }

 private:
  // Grossed-up values below this are not reported; the test is on the total
  // over all employers.
  static constexpr long double kReportingThreshold = 1943;

  static constexpr const char* kBelowThreshold =
      "Please check the amounts you have entered as reportable. Grossed-up taxable values of fringe benefits less than "
      "$1943 from a particular employer are not required to be reported. If the amounts entered are correct press Yes "
      "to continue or else press No to make a correction";

  static constexpr TColumnTotal kTotals[] = {{1, 126}};

  void StoreOwnFields() override { StoreColumnTotals(XGrid1, kTotals, false); }
  void NextClick(TObject*) {
    StoreOwnFields();
    MoveToPage(1001);
  }
  void LeaveCheck(TObject*, bool&) {
    if (FrameWnd->GoingBack) return;
    const long double total = XGrid1->ColumnTotal(1);
    if (total <= EnteredZero || total >= kReportingThreshold) return;
    if (MessageDlg(kBelowThreshold, mtInformation, TMsgDlgButtons{mbYes, mbNo}, 0) == mrYes) return;
    MayLeavePage = false;
    if (XGrid1->CanFocus()) XGrid1->SetFocus();
  }
};

MORVANE_PAGE(TQ08_02)
