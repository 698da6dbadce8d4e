// Maintenance and the family income: the income test that decides whether
// maintenance matters on a day, the dependants for whom maintenance must be
// asked, the test for missing maintenance answers with the routing of the
// maintenance pages, and the spreading of maintenance amounts day by day into
// payer entries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TStrings;

namespace ftb {

// One stretch of maintenance from one payer to one recipient.
struct TPayerEntry {
  // While building: the payer's 1-based position in the payer names (0 when
  // not there). After the renumbering: its sequence number within the recipient.
  std::int32_t Payer = 0;
  std::int32_t Recipient = 0;  // 0 the claimant, n spouse number n (index + 1)
  int From = 0;
  int To = 0;
  long double Amount = 0;  // dollars
  bool operator==(const TPayerEntry&) const = default;
};
using TPayerArray = std::vector<TPayerEntry>;

long double ClaimantIncome();
// Shows a message when an income detail of the spouse is missing; within one
// computation (TIncomeMessageScope) at most once per spouse.
long double SpouseIncome(int index);
long double FamilyIncome(int day);
long double BaseRateThreshold(int day);
long double HigherIncomeThreshold(int day);
bool FamilyCircumstanceTest(int testKind, int day);

// The days on which the family's circumstances may change, in the order found, each once.
void ChangeDates(std::vector<int>& dates);

// One item per dependant for whom maintenance information is required: its
// index, "=" and its display name, in index order.
void MaintenanceDependants(TStrings* list);

// True when no maintenance answer is missing for the spouses (kind 19) or
// the dependants (kind 22); otherwise index names the first row that lacks
// one (-1 when none applies).
bool FindMissingMaintenance(int kind, int& index, bool checkPayers);

void RouteSpouseMaintenance();
void RouteNextDependantMaintenance();
void RouteMaintenancePayers();

// The payer entries of the whole year, renumbered per recipient.
void BuildPayerArray(TPayerArray& payers);
// The maintenance rows that apply on a day, added to the entries.
// `dependants` is the list of MaintenanceDependants.
void AddMaintenanceForDay(TPayerArray& payers, const TStrings* dependants, int day);
// A day of one payer's maintenance to one recipient: the entry that reaches
// the day before takes it, else a new entry.
void AddPayerDay(TPayerArray& payers, std::int32_t payer, std::int32_t recipient, long double amount, int day);
// The 1-based position of the name in the payer names (exact), 0 when absent.
std::int32_t FindPayer(const std::string& name);

// One outermost computation (a claim-period run, a page's call of
// MaintenanceDependants): while one lives, a spouse's missing-income
// message shows once. Scopes nest; the outermost decides.
class TIncomeMessageScope {
 public:
  TIncomeMessageScope();
  ~TIncomeMessageScope();
  TIncomeMessageScope(const TIncomeMessageScope&) = delete;
  TIncomeMessageScope& operator=(const TIncomeMessageScope&) = delete;
};

}  // namespace ftb
