/*
 * Stores the net income with a code chosen by age; both fields are cleared before the age check,
 * so a taxpayer of 18 or over keeps no earlier values.
 */
#include "program/items/underage.h"

#include <cmath>

#include "platform/rtl/sysutils.h"
#include "program/engine/fieldstore.h"
#include "program/engine/itemcalc.h"

int A1Age() { return static_cast<int>(std::trunc(AgeOnDate(EncodeDate(2001, 6, 30)))); }

void StoreA1NetIncome(long double net) {
  if (net < 0) net = 0;
  ClearField(kA1NetIncomeField);
  ClearField(kA1CodeField);
  const int age = A1Age();
  if (age >= 18) return;
  SetFieldVal(kA1NetIncomeField, net == 0 ? EnteredZero : net, true);
  SetFieldStr(kA1CodeField, age == 17 ? "N" : "M", true);
}
