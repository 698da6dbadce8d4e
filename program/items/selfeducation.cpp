#include "program/items/selfeducation.h"

#include "program/engine/fieldstore.h"
#include "program/items/fields.h"

void SummariseSelfEducation() {
  const long double a = GetFieldVal(565, false);
  const long double b = GetFieldVal(567, false);
  const long double c = GetFieldVal(569, false);
  const long double d = GetFieldVal(571, false);
  const long double e = GetFieldVal(573, false);
  long double amount = b + c + d;
  if (SelfEducationCategories[0]) {
    const long double others = c + d + e;
    long double general = others >= kSelfEducationReduction ? a : a - (kSelfEducationReduction - others);
    if (general < 0) general = 0;
    amount += general;
  }
  SetFieldVal(items::kD4AmountField, amount, true);
}
