// Services of the item pages, the capital gains pages and the family tax
// benefit claim that the shell itself relies on: the globals they share with
// the frame and the print dialog, and the claim's routines that the frame,
// the worksheet panel and the print dialog call.
#pragma once

#include <cstdint>
#include <string>

// The worksheet kind that the depreciation pages edit: 180 to 199 for the
// depreciation of one rental property, 10, 11 or 12 otherwise. The item pages
// set it when they are created; the worksheet panel's Delete sets it to field
// 744 of the rental property being deleted.
extern std::int32_t CurrentDepreciationKind;

// The step of section 75 at which Prev is refused: -1 when field 1281 is
// empty or does not hold a whole number, else that number.
std::int32_t FtbNoBackStep();

// An information dialog with the text and one OK button; returns when it is closed.
void ShowInfo(const std::string& text);

// The highest instance number in the worksheet set of the kind (field 751 +
// kind); 0 when the field holds no set or the set is empty.
std::int32_t LastWorksheetNo(int kind);

// Asked by the worksheet panel's Delete before an instance goes: true when
// the instance may be deleted. A spouse (kind 19) or dependant (kind 22) that
// the claim's records refer to is deleted only when the user answers Yes to a
// warning that lists what the deletion affects; a spouse's references (marital
// status rows, blind periods, the dependants' maintenance rows) then go too.
// Every other kind is deleted without asking.
bool ConfirmFtbPersonDelete(int kind, int instance);

// Whether the page shown holds entered data: the first bound control
// (Tag 1 to 1299) that holds something answers true.
bool ScreenHasData();

// The claim's schedule builders, run by the frame before the validation and
// by the print dialog. The last four forward to the frame's links of the same
// names (FrameLinks), which the claim sets; without them they do nothing.
void BuildFtbClaimPeriods();
void BuildFamilyProfileLines();
void BuildMaintenancePayerSchedule();
void BuildMaintenanceActionSchedule();
void BuildOverseasPeriodSchedule();
