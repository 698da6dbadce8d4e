// Section 6 of an asset worksheet (personal use and collectables,
// intellectual rights, leases, other assets): whether the gain or loss may
// be rolled over, whether automatically, and the small business 15-year
// exemption, which collectables and personal use assets do not ask. Next
// goes to the non-assessable payments worksheet when receipts were entered,
// else to the calculation.

#include "program/capitalgains/pages/forms/TQCGT_20.h"
#include "program/capitalgains/pages/rolloverpage.h"
#include "program/shell/textlbl.h"

class TQCGT_20 final : public TRollOverPage<TQCGT_20Form> {
 public:
  using TRollOverPage::TRollOverPage;

  void FormCreate(TObject* Sender) override {
    TRollOverPage::FormCreate(Sender);
    const bool personalUse = kind_ == kPersonalUseKind;
    QuestionLbl->SetCurrentSection(personalUse ? 2 : 1);
    Q1CheckBox->SetVisible(!personalUse);
    ExemptionLbl->SetVisible(!personalUse);
  }

 private:
  static constexpr int kPersonalUseKind = 455;
};

MORVANE_PAGE(TQCGT_20)
