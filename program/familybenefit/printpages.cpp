// The claim's pages as the print dialog's FTB box prints them: the claim
// record, the form's spouse, dependant and family profile pages, the
// declaration, the schedules (maintenance payers, maintenance actions,
// periods overseas, and the spouses, dependants and profiles that the form
// has no room for) and the dependant register, 50 items to a page.
#include <algorithm>
#include <memory>

#include "platform/rtl/classes.h"
#include "program/engine/fields.h"
#include "program/engine/fieldstore.h"
#include "program/engine/listops.h"
#include "program/familybenefit/claimperiods.h"
#include "program/familybenefit/fields.h"
#include "program/familybenefit/printfields.h"
#include "program/familybenefit/tables.h"
#include "program/shell/neighbours.h"
#include "program/shell/printfill.h"
#include "program/shell/xreport.h"

namespace ftb {

namespace {

// The dependant register's items on one page.
constexpr int kRegisterItemsPerPage = 50;

void RunBuilder(const std::function<void()>& builder) {
  if (builder) builder();
}

// The register's items, each page's own standing in for the list while its
// page is filled; the whole list is put back whatever happens.
void AddRegisterPages(TXReport* report) {
  TStringList* full = FieldKind(kOverflowField) == fkList ? GetFieldLst(kOverflowField) : nullptr;
  if (full == nullptr) return;
  SetFieldStr(kRegisterHeadingField,
              GetFieldText(7) + " " + GetFieldText(8) + " (TFN:" + GetFieldText(1) +
                  ") (DOB:" + GetFieldText(kTaxpayerBirthDateField) + ")",
              false);
  struct TPutBack {
    TStringList* full;
    ~TPutBack() { SetFieldLst(kOverflowField, full); }
  } putBack{full};
  const int count = full->Count();
  int first = 0;
  do {
    std::unique_ptr<TStringList, void (*)(TStringList*)> part(NewStringList(), FreeStringList);
    for (int i = first; i < std::min(first + kRegisterItemsPerPage, count); ++i) part->Add(full->Strings(i));
    SetFieldLst(kOverflowField, part.get());
    AddFilledPage(report, "FTBDRsc");
    SetFieldLst(kOverflowField, full);
    first += kRegisterItemsPerPage;
  } while (first < count);
}

}  // namespace

TClaimPrintBuilders ClaimPrintBuilders() {
  return {.ClaimPeriods = [] { BuildFtbClaimPeriods(); },
          .ProfileLines = BuildFamilyProfileLines,
          .PayerSchedule = BuildMaintenancePayerSchedule,
          .ActionSchedule = BuildMaintenanceActionSchedule,
          .OverseasSchedule = BuildOverseasPeriodSchedule};
}

void AddFtbPages(TXReport* report, const TClaimPrintBuilders& builders) {
  RunBuilder(builders.ClaimPeriods);
  RunBuilder(builders.ProfileLines);
  AddWorksheetPages(report, kClaimRecordKind, "FTB1");
  // The form's pages of spouses, dependants and family profiles, each with
  // the instance that fills it; a page that no instance fills is left out,
  // so that no page prints without content.
  const int spouses = LastWorksheetNo(kSpouseKind);
  if (spouses >= 1) AddInstancePage(report, "FTB2", kSpouseKind, 1);
  if (spouses >= 2) AddInstancePage(report, "FTB3", kSpouseKind, 2);
  const int dependants = LastWorksheetNo(kDependantKind);
  if (dependants >= 1) AddInstancePage(report, "FTB4", kDependantKind, dependants >= 2 ? 2 : 1);
  if (dependants >= 3) AddInstancePage(report, "FTB5", kDependantKind, dependants >= 4 ? 4 : 3);
  const int profiles = LastWorksheetNo(kProfileKind);
  if (profiles >= 1) AddInstancePage(report, "FTB6", kProfileKind, 1);
  if (profiles >= 2) AddInstancePage(report, "FTB7", kProfileKind, 2);
  report->AddScriptPages("FTB9", 1, 1);
  RunBuilder(builders.PayerSchedule);
  if (LastWorksheetNo(kScheduleKind) > 0) AddWorksheetPages(report, kScheduleKind, "FTB8scMP");
  RunBuilder(builders.ActionSchedule);
  for (int n = 1; n <= LastWorksheetNo(kScheduleKind); ++n) AddInstancePage(report, "FTBMATsc", kScheduleKind, n);
  RunBuilder(builders.OverseasSchedule);
  for (int n = 1; n <= LastWorksheetNo(kScheduleKind); ++n) AddInstancePage(report, "FTBPOSsc", kScheduleKind, n);
  for (int n = 3; n <= spouses; ++n) AddInstancePage(report, "FTBSpsc", kSpouseKind, n);
  for (int n = 5; n <= dependants; ++n)
    if (n % 2 == 0 || n == dependants) AddInstancePage(report, "FTBDsc", kDependantKind, n);
  for (int n = 3; n <= profiles; ++n) AddInstancePage(report, "FTBprsc", kProfileKind, n);
  AddRegisterPages(report);
}

}  // namespace ftb
