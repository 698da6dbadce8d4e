#include "program/items/foreignincome.h"

#include "program/engine/fieldstore.h"
#include "program/items/fields.h"

namespace {

long double V(int field) { return GetFieldVal(field, false); }

// A net amount, 0 when it comes out below 0.
long double Pos(long double x) { return x >= 0 ? x : 0; }

}  // namespace

void ForeignIncomeTotals() {
  const long double pensions = Pos(V(434) - V(436));
  const long double purchasedPensions = Pos(V(835) - V(837));
  const long double employment = Pos(V(437) - V(964));
  const long double other =
      Pos(V(861) - V(965)) + Pos(V(863) - V(966)) + Pos(V(865)) + Pos(V(494) - V(967)) + Pos(V(867) - V(968));
  SetFieldVal(items::kPurchasedPensions, purchasedPensions, false);
  SetFieldVal(190, other, false);

  // The foreign tax on other income than employment, and its gross income.
  const long double otherTax = V(435) + V(836) + V(862) + V(495) + V(864) + V(866) + V(868);
  const long double otherGross = V(434) + V(835) + V(861) + V(863) + V(494) + V(865) + V(867);
  const bool pensionsOnly = pensions > 0;
  if (FieldChecked(438)) {
    // The employment income is exempt after 90 days of foreign service.
    SetFieldVal(187, pensions, false);
    SetFieldStr(188, pensionsOnly ? "P" : "", false);
    SetFieldVal(191, V(417) + employment, false);
    SetFieldVal(192, otherTax, false);
    SetFieldVal(970, otherGross, false);
  } else {
    SetFieldVal(187, pensions + employment, false);
    SetFieldStr(188, employment > 0 || !pensionsOnly ? "" : "P", false);
    SetFieldVal(191, V(417), false);
    SetFieldVal(192, V(439) + otherTax, false);
    SetFieldVal(970, otherGross + V(437), false);
  }
  SetFieldVal(440, V(192), false);
}
