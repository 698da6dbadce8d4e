// The non-assessable payments worksheet of an asset worksheet: the asset's
// history replayed in date order, payment by payment, into the adjusted cost
// bases after the last payment and the capital gains the payments made.
//
// Two page classes show it, one over the receipts of Section 4 (field 738:
// shares, intellectual rights, leases), one over the trust payments of
// Section 4d (field 1193: units in a unit trust). Payments that share a date
// of CGT event are one payment in both.
#pragma once

class TChildForm;
class TPanel;
class TRadioGroup;
class TTaxEdit;
class TXGrid;

enum class TPaymentSource { kReceipts, kTrustPayments };

// The controls of a payments worksheet page.
struct TPaymentsPage {
  TPaymentSource Source;
  TXGrid* Grid;
  TRadioGroup* ActiveGroup;  // RadioGroup1
  TRadioGroup* TypeGroup;    // RadioGroup2
  TRadioGroup* ViewGroup;    // RadioGroup3
  TPanel* TaxpayerPanel;
  TPanel* EventPanel;
  TTaxEdit* BaseDate;
  TTaxEdit* CostBaseDate;  // 1151
  TTaxEdit* NonIndexed;    // 1152
  TTaxEdit* Indexed;       // 1153
  TTaxEdit* Reduced;       // 1154
  TTaxEdit* DiscountGain;  // 1155, 1156
  TTaxEdit* PriorDiscountGain;
  TTaxEdit* IndexedGain;  // 1157, 1158
  TTaxEdit* PriorIndexedGain;
  TTaxEdit* OtherGain;  // 1159, 1160
  TTaxEdit* PriorOtherGain;
};

// The grid's column definitions are the form's; this gives it both scroll bars.
void CreatePaymentsWorksheet(const TPaymentsPage& page);
// The taxpayer view, the grid built from the open asset worksheet and the
// replay, each run from scratch.
void ShowPaymentsWorksheet(const TPaymentsPage& page);
// 0 the taxpayer view (adjusted cost bases and gains); 1 the event data and the grid.
void ShowPaymentsView(const TPaymentsPage& page, int view);

// The controls of a page whose form names them as both twins do.
template <class Form>
TPaymentsPage PaymentsPageOf(Form* f, TPaymentSource source) {
  return TPaymentsPage{source,
                       f->XGrid1,
                       f->RadioGroup1,
                       f->RadioGroup2,
                       f->RadioGroup3,
                       f->TaxpayerPanel,
                       f->EventPanel,
                       f->BaseDateEdit,
                       f->DateCostBaseEdt,
                       f->DisCostBaseEdt,
                       f->IndCostBaseEdt,
                       f->RedCostBaseEdt,
                       f->DisCapGainEdt,
                       f->PYDisCapGainEdt,
                       f->IndCapGainEdt,
                       f->PYIndCapGainEdt,
                       f->OthCapGainEdt,
                       f->PYOthCapGainEdt};
}
