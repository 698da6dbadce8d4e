#include "program/items/medicarelevy.h"

#include <cmath>
#include <initializer_list>

#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "program/engine/fieldstore.h"
#include "program/shell/pagepattern.h"
#include "program/shell/taxedit.h"

namespace medicare {

namespace {

void ClearFields(std::initializer_list<int> fields) {
  for (const int field : fields) ClearField(field);
}

}  // namespace

long double Days(int field) { return GetFieldVal(field, false); }

bool HasDays(long double value) { return value > EnteredZero; }

std::vector<TTaxEdit*> DayEntries(TForm* page) {
  std::vector<TTaxEdit*> entries;
  for (int i = 0; i < page->ComponentCount(); ++i) {
    auto* edit = dynamic_cast<TTaxEdit*>(page->Components(i));
    if (edit != nullptr && edit->NumericType() == ntNumeric) entries.push_back(edit);
  }
  return entries;
}

int DayCount(const std::vector<TTaxEdit*>& entries) {
  long double sum = 0;
  for (TTaxEdit* edit : entries) sum += edit->NumValue();
  return static_cast<int>(std::trunc(sum));
}

bool ResetWhenOver(const std::vector<TTaxEdit*>& entries, long double limit, const std::string& message) {
  if (DayCount(entries) <= limit) return false;
  Beep();
  ShowMessage(message);
  for (TTaxEdit* edit : entries) edit->SetTextValue("0");
  return true;
}

void StoreFullExemptionDays() { SetFieldVal(114, Days(531) + Days(532) + Days(519) + Days(520), true); }

void RouteByCategories(long double days3, long double days4, long double days5, long double days6) {
  const bool threeOrFour = HasDays(days3) || HasDays(days4);
  const bool fiveOrSix = HasDays(days5) || HasDays(days6);
  if (threeOrFour && fiveOrSix) {
    MoveToPage(7217);
  } else if (threeOrFour) {
    ClearFields({879, 880});
    MoveToPage(7215);
  } else if (fiveOrSix) {
    MoveToPage(7216);
  }
}

void OnwardRouting() {
  if (Days(519) + Days(520) + Days(521) + Days(522) <= EnteredZero) {
    ClearFields({406, 407, 879, 880, 532});
    MoveToPage(kNextItemPage);
    return;
  }
  ClearFields({406, 407});
  RouteByCategories(Days(519), Days(520), Days(521), Days(522));
}

}  // namespace medicare
