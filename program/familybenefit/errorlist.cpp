#include "program/familybenefit/errorlist.h"

#include <memory>

#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "program/familybenefit/integrity.h"

namespace ftb {

bool WarningsKept = false;

std::vector<Warning>& Warnings() {
  static std::vector<Warning> warnings;
  return warnings;
}

void RebuildWarnings() {
  std::vector<Warning>& warnings = Warnings();
  warnings.clear();
  auto list = std::make_unique<TStringList>();
  BuildCompletenessList(list.get());
  for (int i = 0; i + 2 < list->Count(); i += 3)
    warnings.push_back({StrToIntDef(list->Strings(i), 0), StrToIntDef(list->Strings(i + 1), -1), list->Strings(i + 2)});
}

void ForgetWarnings() {
  Warnings().clear();
  WarningsKept = false;
}

}  // namespace ftb
