// Item 4: one eligible termination payment on a worksheet of its own (kind
// 2). The frame stores the worksheet when the page is left and rolls the
// worksheets up into the item's fields.

#include <initializer_list>

#include "program/items/pages/forms/TQ03_08a.h"
#include "program/shell/framewnd.h"

class TQ03_08a final : public TQ03_08aForm {
 public:
  using TQ03_08aForm::TQ03_08aForm;

  void FormCreate(TObject*) override {
    FrameWnd->OpenWorksheetList(2);
    TaxEdit720->SetMaxVal(kPostJune83MaxDays);
  }
  void FormShow(TObject*) override {
    ScrollBox1->VertScrollBar()->SetPosition(0);
    TaxEdit720->SetMaxVal(kPostJune83MaxDays);
    FrameWnd->ActionPanel->Show();
    CheckBox712->SetEnabled(CheckBox711->Checked());
  }
  // A dependant's benefit exists only for a death benefit.
  void CheckBox711Click(TObject*) override {
    if (!CheckBox711->Checked()) CheckBox712->SetChecked(false);
    CheckBox712->SetEnabled(CheckBox711->Checked());
  }
  void EtpTypeClick(TObject* Sender) override {
    TickOnly(Sender, {CheckBox715, CheckBox716, CheckBox717, CheckBox718});
  }
  void PayerTypeClick(TObject* Sender) override { TickOnly(Sender, {CheckBox730, CheckBox731}); }

 private:
  // The eligible service after 30 June 1983 is at most this many days.
  static constexpr long double kPostJune83MaxDays = 6576;

  // Of a group of check boxes at most one is ticked: ticking one clears the others.
  static void TickOnly(TObject* sender, std::initializer_list<TCheckBox*> group) {
    auto* ticked = dynamic_cast<TCheckBox*>(sender);
    if (ticked == nullptr || !ticked->Checked()) return;
    for (TCheckBox* box : group)
      if (box != ticked) box->SetChecked(false);
  }
};

MORVANE_PAGE(TQ03_08a)
