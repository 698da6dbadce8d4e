#include "program/items/bonuses.h"

#include <cmath>

#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "program/engine/fieldstore.h"
#include "program/engine/listops.h"

namespace bonuses {

namespace {

constexpr long double kSummaryThreshold = 0.01L;

// A whole number; an amount that is not a finite number gives "0".
std::string Whole(long double amount) {
  if (!std::isfinite(amount)) return "0";
  return FloatToStrF(amount, ffFixed, 18, 0);
}

}  // namespace

std::string BonusIndicator(long double life, long double friendly, long double above) {
  const bool lifeBonus = life > above;
  const bool friendlyBonus = friendly > above;
  if (lifeBonus && friendlyBonus) return "C";
  if (lifeBonus) return "A";
  if (friendlyBonus) return "F";
  return "";
}

void BuildBonusSummary(long double life, long double friendly) {
  ClearField(kSummaryField);
  TStringList* rows = NewStringList();
  if (life > kSummaryThreshold) {
    rows->Add("Bonus received from life assurance policy");
    rows->Add(Whole(life));
    rows->Add("A");
  }
  if (friendly > kSummaryThreshold) {
    rows->Add("Bonus received from friendly societies bonds");
    rows->Add(Whole(friendly));
    rows->Add("F");
  }
  SetFieldLst(kSummaryField, rows);
}

}  // namespace bonuses
