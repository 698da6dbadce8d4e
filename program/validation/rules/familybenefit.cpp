#include "program/validation/rules/familybenefit.h"

#include <algorithm>

#include "platform/rtl/classes.h"
#include "program/engine/fieldstore.h"
#include "program/engine/predicates.h"
#include "program/validation/rules.h"
#include "program/validation/rules/fieldtests.h"

namespace familybenefit {

TSectionState State;

TDateTime Date(int year, int month, int day) { return EncodeDate(year, month, day); }

TDateTime YearBase() { return Date(2000, 6, 30); }
TDateTime OverseasBase() { return Date(1997, 6, 30); }

int DayAfter(TDateTime date, TDateTime base) { return TRuleContext::DayNumber(date) - TRuleContext::DayNumber(base); }

std::string TagLabel(int kind, int field) {
  return "Worksheet No " + std::to_string(kind) + ", Tag No. " + std::to_string(field);
}

TRule FirstCharNotLetter(int no, int field) {
  return {no, 6082, 0, Screen, 146, "", [field](const TRuleContext&) {
            const std::string text = GetFieldStr(field);
            const char first = text.empty() ? ' ' : text[0];
            return FieldPresent(field) && !((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z'));
          }};
}

std::vector<TRule> NameWordTests(int firstNo, std::initializer_list<int> fields) {
  struct TWordTest {
    int MsgId;
    int Help;
    bool (*Test)(const std::string&);
  };
  static constexpr TWordTest Tests[] = {
      {5264, 480, NameHasExecFor},      {5270, 485, IsAllNumeric}, {5271, 486, HasRepeatedSeparator},
      {5272, 487, HasSpaceHyphenSpace}, {5273, 488, NameHasTitle}, {5274, 489, NameHasSuffix},
  };
  std::vector<TRule> rules;
  int no = firstNo;
  for (const TWordTest& t : Tests) {
    const std::vector<TRule> family = FieldTextTests(no, t.MsgId, t.Help, Screen, fields, t.Test);
    rules.insert(rules.end(), family.begin(), family.end());
    no += static_cast<int>(fields.size());
  }
  return rules;
}

void CheckOverseasPeriods(TRuleContext& c, int field, const TOverseasRules& rules) {
  enum { Departure, Return };
  const int no = rules.FirstNo;
  TStringList* list = GetFieldLst(field);
  if (list == nullptr) {
    return;
  }
  State.Overlap = false;
  if (list->Count() / 2 > 41) {
    c.Add(no, 5163, 0, Screen, 1304, "");
  }
  c.ForEachRow(field, 2, [&] {
    if (!c.Item(Return).empty() && c.Item(Departure).empty()) {
      c.Add(no + 1, rules.MissingMsg, 0, Screen, rules.MissingHelp, "");
    }
    if (Trim(c.Item(Return)).empty()) {
      list->Put(c.Row() * 2 + Return, "30/06/2001");
    }
    TDateTime departure = 0;
    TDateTime back = 0;
    if (!TRuleContext::ReadDate(c.Item(Departure), departure) || !TRuleContext::ReadDate(c.Item(Return), back)) {
      c.Add(no + 4, 5111, 0, Screen, 28, "");
      return;
    }
    if (back < departure) {
      c.Add(no + 2, rules.OrderMsg, 0, Screen, rules.OrderHelp, "");
    }
    if (departure < Date(1997, 7, 1) || departure > Date(2001, 6, 30)) {
      c.Add(no + 3, rules.RangeMsg, 0, Screen, rules.RangeHelp, "");
    }
    MarkDays(State.OverseasDays, DayAfter(departure, OverseasBase()), DayAfter(back, OverseasBase()), OverseasLimit,
             State.Overlap);
  });
  if (State.Overlap) {
    c.Add(no + 5, rules.OverlapMsg, 0, Screen, rules.OverlapHelp, "");
  }
}

}  // namespace familybenefit
