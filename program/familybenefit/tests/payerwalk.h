// The payer array as the day model gives it day by day, the walk that the
// array built from the rows' date ranges replaced: every maintenance row
// added on each day of the year through AddMaintenanceForDay, then the payers
// numbered within each recipient. The numbering is worked out here on its
// own (sort, then count), not by the program's, so that the array's tests and
// its benchmark hold the program's numbering against another.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/rtl/classes.h"
#include "program/familybenefit/maintenance.h"
#include "program/familybenefit/tables.h"

namespace ftb_test {

// The payers of each recipient numbered 1, 2, ... in the order of their first
// entries: the entries sorted by recipient, payer and place give each pair of
// recipient and payer its first entry; those sorted by recipient and place
// give each payer its number, counted within its recipient.
inline void NumberPayersByFirstEntry(ftb::TPayerArray& payers) {
  struct TPlace {
    std::int32_t Recipient, Payer;
    std::size_t Entry;
  };
  std::vector<TPlace> places;
  for (std::size_t i = 0; i < payers.size(); ++i) places.push_back({payers[i].Recipient, payers[i].Payer, i});
  std::sort(places.begin(), places.end(), [](const TPlace& a, const TPlace& b) {
    return std::tie(a.Recipient, a.Payer, a.Entry) < std::tie(b.Recipient, b.Payer, b.Entry);
  });
  std::vector<TPlace> firsts;
  for (std::size_t i = 0; i < places.size(); ++i)
    if (i == 0 || places[i].Recipient != places[i - 1].Recipient || places[i].Payer != places[i - 1].Payer)
      firsts.push_back(places[i]);
  std::sort(firsts.begin(), firsts.end(), [](const TPlace& a, const TPlace& b) {
    return std::tie(a.Recipient, a.Entry) < std::tie(b.Recipient, b.Entry);
  });
  std::vector<std::int32_t> numbers(payers.size());
  std::int32_t count = 0;
  for (std::size_t i = 0; i < firsts.size(); ++i) {
    count = i > 0 && firsts[i].Recipient == firsts[i - 1].Recipient ? count + 1 : 1;
    for (std::size_t e = 0; e < payers.size(); ++e)
      if (payers[e].Recipient == firsts[i].Recipient && payers[e].Payer == firsts[i].Payer) numbers[e] = count;
  }
  for (std::size_t e = 0; e < payers.size(); ++e) payers[e].Payer = numbers[e];
}

// The payer array of the return in the store, walked day by day.
inline void DayByDayPayerArray(ftb::TPayerArray& payers) {
  ftb::TIncomeMessageScope scope;
  const ftb::TTableReadScope rows;
  payers.clear();
  TStringList dependants;
  ftb::MaintenanceDependants(&dependants);
  for (int day = ftb::kYearStart; day <= ftb::kYearEnd; ++day) ftb::AddMaintenanceForDay(payers, &dependants, day);
  NumberPayersByFirstEntry(payers);
}

}  // namespace ftb_test
