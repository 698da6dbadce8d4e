// The items' pages of the print dialog, added through the frame's links: the
// eligible termination payment summary that opens the Attachments box, the
// items' attachments after the other libraries' (the rental and depreciation
// schedules, the payment summaries and the item attachments), and the item
// worksheets of the Worksheets box. Each page is a layout of the items'
// (layouts/), filled from the store.
#pragma once

class TXReport;

namespace itemprint {

// The eligible termination payment summary (ETP): the payments (worksheet
// kind 2) three to a page, in three passes (neither box 711 nor 712 checked,
// 711 only, both), each page with its totals; the page fields (601 to 660)
// and the current-record area are left empty.
void AddTerminationPaymentPages(TXReport* report);
// The item attachments in their order: the rental properties (RENT, two
// pages each), the depreciation schedules (SCHEDDEPN), the payment summaries
// (SCHEDPS), then each item attachment that its mark or list calls for.
void AddAttachmentPages(TXReport* report);
// The temporary lists 710 and 711 of the other-income attachment (ITEM18A):
// the income rows of lists 447 and 448, and the other amounts.
void BuildOtherIncomeLists();
// The item worksheets: one layout per item list that holds a list (rule L),
// in their order; the pension layouts ITEMD8 and ITEMR5 only when a row of
// list 408 has text in the column they print.
void AddWorksheetPages(TXReport* report);

}  // namespace itemprint
