// Item 12: the deductions that relate to each trust's income (list 895,
// columns 3 to 6). Every cell needs the name, and a trust beneficiary enters
// no landcare expenses: the landcare cells of a row are emptied whenever the
// row changes. The help opens on the reminder that the trust's own
// deductions cannot be claimed again. The totals are written when the page
// goes.

#include "program/items/pages/forms/TQ10_12.h"
#include "program/shell/pagepattern.h"

class TQ10_12 final : public TQ10_12Form {
 public:
  using TQ10_12Form::TQ10_12Form;

  // The grid opens scrolled to its editable block, the help on its reminder.
  void FormShow(TObject*) override {
    XGrid1->SetLeftCol(kFirstCol);
    HelpLbl->SetCurrentSection(kReminderSection);
    keep_reminder_ = true;
  }
  void FormDestroy(TObject*) override { StoreOwnFields(); }
  void StoreOwnFields() override { StoreColumnTotals(XGrid1, kTotals, false); }
  // The help follows the clicked column of the editable block. The grid's
  // own entry into its first editable column, as the page is shown, keeps
  // the reminder until another column is chosen.
  void XGrid1Click(TObject*) override {
    const int col = XGrid1->Col();
    if (keep_reminder_ && col == kFirstCol) return;
    keep_reminder_ = false;
    if (col <= kLastCol) SelectColumnHelp(HelpLbl, col, kFirstCol);
  }
  void XGrid1Enter(TObject*) override { EnterFirstEditableColumn(XGrid1, kFirstCol); }
  void XGrid1KeyDown(TObject*, WORD& Key, TShiftState Shift) override {
    RouteGridKey(XGrid1, Key, Shift, kFirstCol, kLastCol);
  }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override {
    DescriptionRuleEveryColumn(XGrid1, col, row);
    for (int landcare : {kPpLandcareCol, kNppLandcareCol})
      if (!XGrid1->Cells(landcare, row).empty()) XGrid1->SetCells(landcare, row, "");
  }

 private:
  static constexpr int kPpLandcareCol = 3;
  static constexpr int kNppLandcareCol = 5;
  static constexpr int kReminderSection = 5;

  static constexpr int kFirstCol = 3;
  static constexpr int kLastCol = 6;
  static constexpr TColumnTotal kTotals[] = {{3, 822}, {4, 421}, {5, 823}, {6, 422}};

  bool keep_reminder_ = false;
};

MORVANE_PAGE(TQ10_12)
