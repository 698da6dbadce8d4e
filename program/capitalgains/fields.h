// The capital gains fields: the return's fields that the capital gains code
// reads and writes, and the cells of an asset worksheet (kinds 451 to 462)
// that more than one unit reads. Each has one name here.
#pragma once

namespace cgt {

// --- Fields of the return -----------------------------------------------------------

constexpr int kNetCapitalGainField = 174;  // item 17: the net capital gain

// --- Cells of an asset worksheet ----------------------------------------------------

constexpr int kDescriptionField = 710;         // the asset's or event's description
constexpr int kAssetTypeIndexField = 713;      // the chosen entry of the asset-type list
constexpr int kAssetTypeField = 714;           // the asset type code
constexpr int kSelfDiscountField = 716;        // self-calculated discount gain
constexpr int kSelfOtherField = 717;           // self-calculated other gain (special events: net gain)
constexpr int kSelfLossField = 718;            // self-calculated capital loss (special events: net loss)
constexpr int kRollOverAutomaticField = 722;   // the roll-over is automatic: Yes
constexpr int kAcquiredField = 726;            // date of acquisition
constexpr int kPreCgtAnswerField = 727;        // an acquisition on 21 September 1999 was after 11.45am: Yes
constexpr int kCostBaseDateField = 729;        // date of the cost base calculation
constexpr int kRolledOverAcquiredField = 730;  // date the original asset of a roll-over was acquired
constexpr int kRolledOverAnswerField = 732;    // the transaction of 730 on 21 September 1999 was after 11.45am: Yes
constexpr int kElementsField = 737;            // the cost elements (kElementCells cells a row)
constexpr int kElementCells = 8;
constexpr int kReceiptsField = 738;  // the non-assessable receipts (kReceiptCells cells a row)
constexpr int kReceiptCells = 6;
constexpr int kEventDateField = 739;               // date of the CGT event
constexpr int kEventAnswerField = 741;             // a CGT event on 21 September 1999 was after 11.45am: No
constexpr int kExemptField = 746;                  // a check: the 15-year active asset exemption applies
constexpr int kReceiptIndexField = 747;            // -1, written with the receipts' event code
constexpr int kReceiptEventField = 748;            // the CGT event code of the receipts ("G1", "K1", "F4", "E4")
constexpr int kEventIndexField = 749;              // the chosen entry of the CGT-event list
constexpr int kEventCodeField = 1100;              // the CGT event code ("A1" to "K6")
constexpr int kWorksheetDiscountGainField = 1135;  // the calculation worksheet's discount gain
constexpr int kWorksheetOtherGainField = 1138;     // the calculation worksheet's other gain
constexpr int kWorksheetLossField = 1141;          // the calculation worksheet's capital loss
constexpr int kReceiptTypeIndexField = 1149;       // the receipts pages' asset-type index (forced to 1)
constexpr int kReceiptTypeCodeField = 1150;        // the receipts pages' asset-type code (forced to "ON")
constexpr int kPaymentsYesField = 1167;            // non-assessable payments received: Yes
constexpr int kTrustGainField = 1170;              // a check: the trust distribution includes a net capital gain
constexpr int kTrustColumnTotalsField = 1173;      // 1173 to 1182: the totals of the trust breakdown's columns 1 to 10
constexpr int kTrustNetGainTotalField = 1182;      // the total of the trust breakdown's net capital gain (column 10)
constexpr int kTrustChoiceTotalsField = 1183;      // 1183 to 1191: columns 1 to 9 again, the choice table's copy
constexpr int kHasProceedsField = 1196;            // the calculation worksheet has capital proceeds
constexpr int kSelfCalculatedField = 1197;         // a check: the self-calculated amounts were entered
constexpr int kPaymentGainField = 1198;            // the payments worksheet's gain of this year

// --- Cells of the capital gains schedule (kind 469) ---------------------------------

// Part G: the first of the three cells (index, disc., other) of each
// concession row: the active asset reduction, the retirement exemption and
// the roll-over.
constexpr int kSchedulePartGRows[] = {1116, 1119, 1122};

// --- The frame's list of capital gains pages ---------------------------------------

constexpr int kApplicationOfChoicesEntry = 14;  // "Application of choices"

}  // namespace cgt
