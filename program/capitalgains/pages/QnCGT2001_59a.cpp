// The non-assessable payments worksheet over the receipts of Section 4
// (shares, intellectual rights, leases): the page at 2213, 2272 and 2284.

#include "program/capitalgains/cgtpayments.h"
#include "program/capitalgains/cgtrecords.h"
#include "program/capitalgains/pages/forms/TQCGT_59a.h"
#include "program/shell/framewnd.h"

class TQCGT_59a final : public TQCGT_59aForm {
 public:
  using TQCGT_59aForm::TQCGT_59aForm;

  void FormCreate(TObject*) override {
    OpenAssetWorksheet(TCgtWorksheetOpen::kFirstInstance);
    CreatePaymentsWorksheet(Page());
  }
  void FormShow(TObject*) override {
    ShowAssetWorksheet(this);
    PageNextHook = TChildFormEvent(this, &TQCGT_59a::NextClick);
    ShowPaymentsWorksheet(Page());
  }
  void RadioGroup3Click(TObject*) override { ShowPaymentsView(Page(), RadioGroup3->ItemIndex()); }

 private:
  TPaymentsPage Page() { return PaymentsPageOf(this, TPaymentSource::kReceipts); }
  void NextClick(TObject*) { ++CurStep; }
};

MORVANE_PAGE(TQCGT_59a)
