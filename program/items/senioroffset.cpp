#include "program/items/senioroffset.h"

#include "program/engine/fieldstore.h"

namespace senior {

namespace {

constexpr int kSpouseSeniorYes = 1;
constexpr int kSpouseSeniorNo = 2;

struct TCodeRule {
  int Button;
  const char* Letter;
  long double Below;  // the combined income must be below it
  int SpouseSenior;
  bool NeedsPensions;  // the spouse's government pensions at least 1
};

constexpr TCodeRule kRulesWithA[] = {
    {kCodeB, "B", 16883, kSpouseSeniorYes, false},
    {kCodeC, "C", 13536, kSpouseSeniorNo, true},
    {kCodeD, "D", 11730, kSpouseSeniorYes, false},
    {kCodeE, "E", 9100, kSpouseSeniorNo, true},
};

}  // namespace

void MarkNotEligible() {
  ClearField(kCodeButtonsField);
  ClearField(kCodeLetterField);
  SetFieldInt(kDecisionField, 2, false);
}

void MarkEligibleSoFar() { SetFieldInt(kDecisionField, 1, false); }

std::string CodeLetter(int buttons, long double combined, int spouseSenior, long double spousePensions) {
  if ((buttons & kCodeA) != 0) {
    for (const TCodeRule& rule : kRulesWithA) {
      if ((buttons & rule.Button) == 0 || combined >= rule.Below || spouseSenior != rule.SpouseSenior) continue;
      if (rule.NeedsPensions && spousePensions < 1) continue;
      return rule.Letter;
    }
    return "A";
  }
  for (const TCodeRule& rule : kRulesWithA)
    if ((buttons & rule.Button) != 0) return rule.Letter;
  return "";
}

}  // namespace senior
