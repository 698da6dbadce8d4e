// The claim's periods: the year cut into family profile periods (the same
// spouse situation and agreed percentage), each with the dependants in care
// and their own sub-periods, and the claim record with the claimant's part of
// the claim. The frame rebuilds them on every page of the lodgment section.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ftb {

struct TDependantPeriod {
  std::int32_t DependantNo = 0;  // index + 1
  std::string Name;
  int From = 0;
  int To = 0;
  std::string Codes;  // "S" in full-time education, then "A" absent or "B" the day of death
  std::int32_t Care = 0;
  bool operator==(const TDependantPeriod&) const = default;
};

struct TFamilyProfile {
  std::int32_t SpouseNo = 0;  // index + 1, 0 for no spouse
  std::string SpouseName;     // "No Spouse" for none
  int From = 0;
  int To = 0;
  std::int32_t AgreedPercentage = 100;
  std::vector<TDependantPeriod> DependantPeriods;
  bool operator==(const TFamilyProfile&) const = default;
};
using TAllFamilyProfiles = std::vector<TFamilyProfile>;

// Rebuilds the claim record (worksheet kind 20), the profile periods (kind
// 26) and the claim fields of the spouse and dependant rows. Always true.
bool BuildFtbClaimPeriods();
// The profile periods without dependants.
void BuildFamilyProfile(TAllFamilyProfiles& profiles);
void AddDependantsForDay(TFamilyProfile& period, int day);
// Whether a dependant period of codes `old` may take a day of codes `now`:
// equal, or `now` is the day of death after days of `old` (then old := now).
bool MergeCodes(std::string& old, const std::string& now);
// The complete profile periods; periods without a dependant are dropped.
void BuildFamilyProfileWithDependants(TAllFamilyProfiles& profiles);
// Worksheet kind 26 rebuilt from the complete profile periods.
void WriteFamilyProfile();

}  // namespace ftb
