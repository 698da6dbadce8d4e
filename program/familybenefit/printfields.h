// The claim form's print fields and schedule rows: before the claim is
// printed its data are spread into the fields that the claim form's layouts
// read (the claim record, the spouse and dependant rows, the family profile
// rows in their print form, the overflow list 1296), and each schedule
// builder fills the print schedule (worksheet kind 27) with one row per
// schedule page. The claim's pages run them before the pages that read them
// (AddFtbPages, which the print dialog reaches through the frame's links).
#pragma once

#include <functional>
#include <string>

class TXReport;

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

// What the claim's pages run before the pages that read what they build: the
// claim periods, the print fields, and each schedule's rows. An empty one is
// skipped, so that the pages can be printed over print fields and schedule
// rows as they stand.
struct TClaimPrintBuilders {
  std::function<void()> ClaimPeriods;
  std::function<void()> ProfileLines;
  std::function<void()> PayerSchedule;
  std::function<void()> ActionSchedule;
  std::function<void()> OverseasSchedule;
};
// The claim's own: BuildFtbClaimPeriods, BuildFamilyProfileLines and the
// three schedule builders above.
TClaimPrintBuilders ClaimPrintBuilders();

// The print dialog's FTB box: the claim form's pages, the schedules and the
// dependant register, added to the renderer and filled. The pages of the
// spouses, dependants and family profiles print with the instances that fill
// them (through the frame when there is one); a page that no instance fills
// is left out.
void AddFtbPages(TXReport* report, const TClaimPrintBuilders& builders = ClaimPrintBuilders());

}  // namespace ftb
