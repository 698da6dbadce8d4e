// The roll-over questions of an asset worksheet's Section 6: whether the
// gain or loss may be rolled over, whether the roll-over is automatic and,
// for shares and units, whether it is a scrip-for-scrip roll-over; and the
// small business 15-year active asset exemption. Each page of the Section
// hands its boxes to these routines.
#pragma once

class TCheckBox;
class TLeaveCheck;

struct TCgtRollOverBoxes {
  TCheckBox* EligibleYes;         // 720
  TCheckBox* EligibleNo;          // 721
  TCheckBox* AutomaticYes;        // 722
  TCheckBox* AutomaticNo;         // 723
  TCheckBox* ScripYes = nullptr;  // 724, on the shares' and units' page only
  TCheckBox* ScripNo = nullptr;   // 725
};

// FormShow: the pairs that depend on the roll-over (automatic, scrip) are
// open exactly while eligible Yes is ticked.
void ShowRollOverBoxes(const TCgtRollOverBoxes& boxes);
// Eligible Yes ticked: No unticked, the answer stored, the dependent pairs
// opened.
void EligibleYesClick(const TCgtRollOverBoxes& boxes);
// Eligible No ticked: Yes unticked, the answer stored, the dependent pairs
// unticked (their fields cleared) and closed.
void EligibleNoClick(const TCgtRollOverBoxes& boxes);

// FormShow: the exemption box is open for an active asset's type (field
// 714), else closed and unticked.
void ShowExemptionBox(TCheckBox* exemption);
// The exemption box clicked: field 746 follows it.
void ExemptionBoxClick(TCheckBox* exemption);

// The Section's checks of the answers, in order: the roll-over unanswered
// once the event is dated (field 739), the automatic question, the scrip
// question where the page asks it, an exemption for an asset that is not
// active.
void CheckRollOver(TLeaveCheck& check, const TCgtRollOverBoxes& boxes, TCheckBox* exemption);

// Whether the open asset worksheet has a description (field 710): the
// Section's checks run only then.
bool AssetDescribed();

// The steps from Section 6 on: the calculation follows for real estate,
// personal use and collectables, other assets and ceasing residency; the
// other categories pass through the non-assessable payments worksheet first
// when receipts were entered (fields 738, 1193).
int SectionSixSteps(int kind);
