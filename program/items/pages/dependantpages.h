// What the pages of the dependant tax offsets (item T1) share. Eight of their
// classes stand also in the zone and overseas forces offset (item T6, section
// 61), where they collect the same facts for the zone offset's base amount:
// such a page reads its section when it is created and takes that item's
// caption and moves.
#pragma once

#include <string>

#include "platform/rtl/sysutils.h"
#include "platform/vcl/stdctrls.h"
#include "program/engine/fieldstore.h"
#include "program/shell/childform.h"
#include "program/shell/pagepattern.h"
#include "program/shell/taxedit.h"

namespace dependants {

// The decision of each part, for the recalculation.
inline constexpr int kSpouseStatus = 819;            // 1 claim, 2 SNI over the limit, 3 FTB, 6 no spouse
inline constexpr int kChildHousekeeperStatus = 818;  // 1 claim, 2 and 3 SNI over the limits, 4 none or FTB
inline constexpr int kHousekeeperStatus = 817;       // 1 claim, 2 conditions not met, 3 FTB, 4 none

inline constexpr int kZoneSection = 61;
inline constexpr const char* kZoneCaption = "T6 - Tax Offsets - Zone or Overseas Forces";
inline constexpr const char* kSpouseCaption = "T1 - Tax Offsets  - Spouse";
inline constexpr const char* kChildHousekeeperCaption = "T1 - Tax Offsets - Child-Housekeeper";
inline constexpr const char* kHousekeeperCaption = "T1 - Tax Offsets - Housekeeper";

// The first page of the next item, after the housekeeper (item T8), and the
// tax offsets hub page that follows the dependant offsets.
inline constexpr int kParentOffsetPage = 5401;
inline constexpr int kOffsetsHubPage = 5501;

inline void SetStatus(int field, int value) { SetFieldInt(field, value, false); }

// A shared class's OnCreate: true when the page stands in the zone offset;
// the caption follows.
inline bool TakeSection(TChildForm* page, const char* dependantCaption) {
  const bool zone = CurSection == kZoneSection;
  page->SetCaption(zone ? kZoneCaption : dependantCaption);
  return zone;
}

// A result page's amount: the field in the currency format without cents.
inline void ShowWholeDollars(TLabel* label, int field) {
  label->SetCaption(FloatToStrF(GetFieldVal(field, true), ffCurrency, 8, 0));
}

// The typed days of a day entry, truncated (an empty entry reads 0).
inline int TypedDays(TTaxEdit* edit) { return static_cast<int>(edit->NumValue()); }

// The leave check of the pages that ask for the days with a child-housekeeper
// or a housekeeper (forwards only): above 365 the entry is reset to 365; an
// empty entry is refused with the page's own message; the entry takes the
// focus either way.
inline void CheckDaysEntry(TTaxEdit* edit, const std::string& emptyMessage) {
  TLeaveCheck check;
  if (!check.Active()) return;
  if (edit->NumValue() > 365) {
    check.Fault("You entered a number of days greater than 365\nThe value will be reset to 365.", edit);
    edit->SetNumValue(365);
    return;
  }
  if (Trim(edit->Text()).empty()) check.Fault(emptyMessage + "365.", edit);
}

}  // namespace dependants
