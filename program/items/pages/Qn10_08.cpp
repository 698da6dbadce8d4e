// Item 12: the trusts that need a schedule of additional information, one a
// row (list 410, sent to the Corvath). A share or a credit needs both the
// trust's name and the user's situation; a named row must be complete before
// the page is left.

#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"
#include "program/items/pages/forms/TQ10_08.h"
#include "program/shell/pagepattern.h"

class TQ10_08 final : public TQ10_08Form {
 public:
  using TQ10_08Form::TQ10_08Form;

  void FormShow(TObject*) override { PageLeaveCheck = TPageLeaveCheckEvent(this, &TQ10_08::LeaveCheck); }
  void XGrid1Click(TObject*) override { SelectColumnHelp(HelpLbl, XGrid1->Col(), 0); }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override {
    DescriptionRuleTwoNames(XGrid1, col, row, kNameCol, kSituationCol);
  }

 private:
  static constexpr int kNameCol = 0;
  static constexpr int kSituationCol = 1;
  static constexpr int kColumns = 4;
  // With its trailing blank, as the message has always been shown.
  static constexpr const char* kIncomplete = "All columns must be completed ";

  // Rows without a name are not tested.
  void LeaveCheck(TObject*, bool&) {
    TLeaveCheck check;
    for (int row = 1; check.Active() && row < XGrid1->RowCount(); ++row) {
      if (Trim(XGrid1->Cells(kNameCol, row)).empty()) continue;
      for (int col = 1; col < kColumns; ++col) {
        if (!Trim(XGrid1->Cells(col, row)).empty()) continue;
        check.FaultBox(kIncomplete, mtError, XGrid1);
        break;
      }
    }
  }
};

MORVANE_PAGE(TQ10_08)
