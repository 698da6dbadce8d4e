// What the pages of the Medicare levy reduction or exemption item share:
// their day entries and day counts, the day test that corrects the entries,
// the return's exemption fields, and the onward routing to the pages of the
// categories 3 to 6 or out of the item.
#pragma once

#include <string>
#include <vector>

class TForm;
class TTaxEdit;

namespace medicare {

// Days of a field: its value with the entered-zero marker unchanged.
long double Days(int field);
// A value has days when it is above the entered-zero marker.
bool HasDays(long double value);

// The page's day entries: its number entries in creation order.
std::vector<TTaxEdit*> DayEntries(TForm* page);
// The page's count: the sum of the entries' values, cut to a whole number.
int DayCount(const std::vector<TTaxEdit*>& entries);

// The day test: when the count is above the limit, a beep, the message, and
// every entry set to 0. True when the entries were reset.
bool ResetWhenOver(const std::vector<TTaxEdit*>& entries, long double limit, const std::string& message);

// Field 114: days(531) + days(532) + days(519) + days(520).
void StoreFullExemptionDays();

// Categories 3 or 4 (fields 519, 520) and 5 or 6 (521, 522) by days: the
// page of both (7217), of 3 or 4 only (7215, with 879 and 880 cleared), of 5
// or 6 only (7216); none: the page stays where it is, to be shown again.
void RouteByCategories(long double days3, long double days4, long double days5, long double days6);

// After the full-exemption and half-levy pages: out of the item (7301) when
// categories 3 to 6 have no days, else the categories' pages.
void OnwardRouting();

// The first page of the next item.
inline constexpr int kNextItemPage = 7301;

}  // namespace medicare
