// The non-assessable payments worksheet over the trust payments of Section
// 4d (units in a unit trust): the page at 2231.

#include "program/capitalgains/cgtpayments.h"
#include "program/capitalgains/cgtrecords.h"
#include "program/capitalgains/pages/forms/TQCGT_59b.h"
#include "program/shell/framewnd.h"

class TQCGT_59b final : public TQCGT_59bForm {
 public:
  using TQCGT_59bForm::TQCGT_59bForm;

  void FormCreate(TObject*) override {
    OpenAssetWorksheet(TCgtWorksheetOpen::kFirstInstance);
    CreatePaymentsWorksheet(Page());
  }
  void FormShow(TObject*) override {
    ShowAssetWorksheet(this);
    PageNextHook = TChildFormEvent(this, &TQCGT_59b::NextClick);
    ShowPaymentsWorksheet(Page());
  }
  void RadioGroup3Click(TObject*) override { ShowPaymentsView(Page(), RadioGroup3->ItemIndex()); }

 private:
  TPaymentsPage Page() { return PaymentsPageOf(this, TPaymentSource::kTrustPayments); }
  void NextClick(TObject*) { ++CurStep; }
};

MORVANE_PAGE(TQCGT_59b)
