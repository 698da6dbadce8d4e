// The claim form's print fields and schedule rows: before the claim is
// printed its data are spread into the fields that the claim form's layouts
// read (the claim record, the spouse and dependant rows, the family profile
// rows in their print form, the overflow list 1296), and each schedule
// builder fills the print schedule (worksheet kind 27) with one row per
// schedule page. The print dialog runs them through the frame's links.
#pragma once

#include <string>

namespace ftb {

// Given names, surname, tax file number and date of birth of the claimant as
// the schedules head them.
std::string ClaimantHeading();

// Writes every print field and the overflow list, and rebuilds the family
// profile rows (kind 26) in their print form.
void BuildFamilyProfileLines();
// Each clears kind 27 and adds its rows: the maintenance payers that do not
// fit on the form, the maintenance actions after a dependant's first, the
// periods overseas after the first two.
void BuildMaintenancePayerSchedule();
void BuildMaintenanceActionSchedule();
void BuildOverseasPeriodSchedule();

}  // namespace ftb
