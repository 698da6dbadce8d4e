// The family tax benefit section, second part: the dependant schedules
// (worksheet kind 22) and the family profiles (kind 26). It runs right after
// the claim and spouse part and reads the spouse numbers and the current
// spouse found there; the profiles read the dependant numbers found here.
//
// Rules run in the order of their numbers. Nothing is written into the store
// but the "30/06/2001" that a blank return date of a period overseas becomes.
#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/rtl/classes.h"
#include "program/engine/fieldstore.h"
#include "program/engine/predicates.h"
#include "program/engine/worksheets.h"
#include "program/validation/rules.h"
#include "program/validation/rules/familybenefit.h"
#include "program/validation/rules/sections.h"

namespace {

using familybenefit::Screen;

constexpr int ProfileLimit = 20;

// The state of these two passes.
struct TPassState {
  std::array<bool, familybenefit::DependantCount> DependantSeen{};  // dependant n in entry n - 1
  int MultipleBirths = 0;
  std::array<bool, ProfileLimit> ProfileSeen{};
  std::array<familybenefit::TYearDays, ProfileLimit> ProfileDays;
  bool ProfileOverlap = false;  // never cleared between profiles
  // Of the profile under test.
  int ProfileFrom = 0;
  int ProfileTo = 0;
  std::array<familybenefit::TYearDays, familybenefit::DependantCount> DependantDays;
  std::array<TDateTime, familybenefit::DependantCount> LatestStart{};
  std::array<TDateTime, familybenefit::DependantCount> DeathDate{};
  bool DependantPeriod = false;
};

TPassState pass;

bool InRange(int number, int last) { return number >= 1 && number <= last; }

// Marks a number seen; true when it was seen before. Numbers outside 1 to
// the size of `seen` are never seen.
template <std::size_t N>
bool SeenBefore(std::array<bool, N>& seen, int number) {
  if (!InRange(number, static_cast<int>(N))) {
    return false;
  }
  const bool before = seen[number - 1];
  seen[number - 1] = true;
  return before;
}

// The field's display text read as a date; false when it is none.
bool ReadFieldDate(int field, TDateTime& date) { return TRuleContext::ReadDate(GetFieldText(field), date); }

// An item read as a whole number, 0 when it is none.
int WholeNumber(const std::string& text) {
  int value = 0;
  return ReadsAsWholeNumber(text, value) ? value : 0;
}

// --- Dependant schedules ----------------------------------------------------------------------

bool DependantHoldsData() {
  return familybenefit::AnyPresent({1107, 741, 711, 712, 735, 736, 713}) || GetFieldRounded(733) > 2 ||
         familybenefit::AnyPresent({747, 745});
}

bool DependantIncomplete() {
  return familybenefit::AnyEmpty({1107, 741, 711}) || (FieldEmpty(735) && FieldEmpty(736)) || FieldEmpty(713);
}

const TRuleTable& DependantRules() {
  static const TRuleTable Rules = RuleTable({
      TooLong(1, 1107, 2, Screen, familybenefit::TagLabel(familybenefit::DependantKind, 1107)),
      TooLong(2, 741, 30, Screen, familybenefit::TagLabel(familybenefit::DependantKind, 741)),
      TooLong(3, 711, 15, Screen, familybenefit::TagLabel(familybenefit::DependantKind, 711)),
      TooLong(4, 712, 30, Screen, familybenefit::TagLabel(familybenefit::DependantKind, 712)),
      FieldTextTests(5, 5114, 130, Screen, {741, 711, 712}, InvalidNameChars),
      {8, 5115, 15106, Screen, 238, "", [](const TRuleContext&) { return FieldEmpty(1107); }},
      {9, 5115, 15107, Screen, 238, "", [](const TRuleContext&) { return FieldEmpty(741); }},
      {10, 5115, 15108, Screen, 238, "", [](const TRuleContext&) { return FieldEmpty(711); }},
      {11, 5115, 15109, Screen, 238, "",
       [](const TRuleContext&) { return FieldNotChecked(735) && FieldNotChecked(736); }},
      {12, 5115, 15110, Screen, 238, "", [](const TRuleContext&) { return DateTextEmpty(GetFieldText(713)); }},
      {13, 5133, 15126, Screen, 323, "FTB - FC",
       [](const TRuleContext&) { return !InRange(GetFieldRounded(1107), familybenefit::DependantCount); }},
      {14, 6409, 0, Screen, 1224, "",
       [](const TRuleContext&) { return SeenBefore(pass.DependantSeen, GetFieldRounded(1107)); }},
      {15, 5141, 0, Screen, 332, "", [](const TRuleContext&) { return InvalidIntegerField(1107, ""); }},
      familybenefit::NameWordTests(16, {741, 711, 712}),
      familybenefit::FirstCharNotLetter(34, 711),
      {35, 6302, 0, Screen, 1188, "",
       [](const TRuleContext&) { return DependantHoldsData() && DependantIncomplete(); }},
  });
  return Rules;
}

const TRuleTable& BirthRules() {
  static const TRuleTable Rules = RuleTable({
      {36, 6310, 0, Screen, 1193, "", [](const TRuleContext&) { return FieldPresent(712) && FieldEmpty(711); }},
      {37, 6407, 0, Screen, 1222, "",
       [](const TRuleContext&) {
         TDateTime birth = 0;
         return GetFieldRounded(733) > 2 && ReadFieldDate(713, birth) && birth < familybenefit::Date(1994, 7, 1);
       }},
      {38, 6408, 0, Screen, 1223, "",
       [](const TRuleContext&) {
         TDateTime birth = 0;
         return ReadFieldDate(713, birth) && birth > familybenefit::Date(2001, 6, 30);
       }},
  });
  return Rules;
}

constexpr familybenefit::TOverseasRules DependantOverseas = {
    .FirstNo = 39,
    .MissingMsg = 6329,
    .MissingHelp = 1212,
    .OrderMsg = 6328,
    .OrderHelp = 1211,
    .RangeMsg = 6330,
    .RangeHelp = 1213,
    .OverlapMsg = 6422,
    .OverlapHelp = 1237,
};

// Child maintenance details, list 745: rows of four.
void CheckChildMaintenance(TRuleContext& c) {
  enum { Person, Entitled, FirstAction, Exemption };
  const TStringList* list = GetFieldLst(745);
  if (list != nullptr && list->Count() / 4 > 21) {
    c.Add(45, 5163, 0, Screen, 1304, "");
  }
  c.ForEachRow(745, 4, [&] {
    const std::string entitledText = c.Item(Entitled);
    const std::string actionText = c.Item(FirstAction);
    if ((!actionText.empty() || !c.Item(Exemption).empty()) && entitledText.empty()) {
      c.Add(46, 6410, 0, Screen, 1225, "");
    }
    TDateTime entitled = 0;
    TDateTime action = 0;
    const bool entitledRead = TRuleContext::ReadDate(entitledText, entitled);
    const bool actionRead = Trim(actionText).empty() || TRuleContext::ReadDate(actionText, action);
    if (entitledRead && actionRead && entitled > familybenefit::Date(2001, 6, 30)) {
      c.Add(47, 6432, 0, Screen, 1241, "");
    }
    if (!entitledRead || !actionRead) {
      c.Add(48, 5111, 0, Screen, 28,
            "Dependant entitled to apply " + entitledText + " Dependant action taken " + actionText);
    }
  });
}

void DependantPass(TRuleContext& c) {
  pass.DependantSeen = {};
  pass.MultipleBirths = 0;
  familybenefit::State.OverseasDays.reset();
  c.ForEachInstance(familybenefit::DependantKind, TRuleContext::TInstanceName::ClearDefaultName, [&] {
    c.Run(DependantRules());
    if (GetFieldRounded(733) > 2) {
      ++pass.MultipleBirths;
    }
    c.Run(BirthRules());
    familybenefit::CheckOverseasPeriods(c, 747, DependantOverseas);
    CheckChildMaintenance(c);
    familybenefit::State.OverseasDays.reset();
  });
  if (pass.MultipleBirths == 1 || pass.MultipleBirths == 2) {
    c.Add(49, 6307, 0, Screen, 1190, "");
  }
}

// --- Family profiles --------------------------------------------------------------------------

// A count of 1 to 99 (the agreed percentage) or 1 to 20 (spouse and profile numbers).
bool CountOutside(int field, int last) { return !InRange(GetFieldRounded(field), last); }

const TRuleTable& ProfileRules() {
  static const TRuleTable Rules = RuleTable({
      TooLong(51, 710, 2, Screen, familybenefit::TagLabel(familybenefit::ProfileKind, 710)),
      TooLong(52, 713, 2, Screen, familybenefit::TagLabel(familybenefit::ProfileKind, 713)),
      TooLong(53, 714, 2, Screen, familybenefit::TagLabel(familybenefit::ProfileKind, 714)),
      {54, 5115, 15112, Screen, 238, "", [](const TRuleContext&) { return FieldEmpty(710); }},
      {55, 5115, 15113, Screen, 238, "", [](const TRuleContext&) { return FieldEmpty(711); }},
      {56, 5115, 15114, Screen, 238, "", [](const TRuleContext&) { return DateTextEmpty(GetFieldText(712)); }},
      {57, 5133, 15127, Screen, 323, "FTB - FD",
       [](const TRuleContext&) { return FieldPresent(714) && CountOutside(714, 99); }},
      // The agreed percentage, not the spouse number, decides whether the
      // spouse number is tested.
      {58, 5133, 15125, Screen, 323, "FTB - FD",
       [](const TRuleContext&) { return FieldPresent(714) && CountOutside(713, familybenefit::SpouseCount); }},
      {59, 5133, 15125, Screen, 323, "FTB - FD", [](const TRuleContext&) { return CountOutside(710, ProfileLimit); }},
      {60, 6442, 0, Screen, 1242, "",
       [](const TRuleContext&) { return SeenBefore(pass.ProfileSeen, GetFieldRounded(710)); }},
      {61, 5141, 0, Screen, 332, "", [](const TRuleContext&) { return InvalidIntegerField(710, ""); }},
      {62, 5141, 0, Screen, 332, "", [](const TRuleContext&) { return InvalidIntegerField(713, ""); }},
      {63, 5141, 0, Screen, 332, "", [](const TRuleContext&) { return InvalidIntegerField(714, ""); }},
  });
  return Rules;
}

// Rules 64 to 68: the profile's dates, and the days of the profile marked in
// the day set of its number.
void CheckProfileDates(TRuleContext& c) {
  TDateTime from = 0;
  TDateTime to = 0;
  if (!ReadFieldDate(711, from) || !ReadFieldDate(712, to)) {
    pass.ProfileFrom = 0;
    pass.ProfileTo = 0;
    c.Add(68, 5111, 0, Screen, 28, "");
    return;
  }
  const TDateTime yearEnd = familybenefit::Date(2001, 6, 30);
  if (to < from) {
    c.Add(64, 6264, 0, Screen, 1185, "");
  }
  if (from < familybenefit::Date(2000, 7, 1) || to > yearEnd) {
    c.Add(65, 6265, 0, Screen, 1186, "");
  }
  // Rule 66 can hold only for a spouse number that rounds to 0: the current
  // spouse number is 0 when no current spouse was seen.
  if (to == yearEnd && FieldPresent(713) && GetFieldRounded(713) == familybenefit::State.CurrentSpouse &&
      !familybenefit::State.CurrentSpouseSeen) {
    c.Add(66, 6524, 0, Screen, 1332, "");
  }
  if (to == yearEnd && FieldEmpty(713) && familybenefit::State.CurrentSpouseSeen) {
    c.Add(67, 6525, 0, Screen, 1333, "");
  }
  pass.ProfileFrom = std::max(familybenefit::DayAfter(from, familybenefit::YearBase()), 1);
  pass.ProfileTo = std::min(familybenefit::DayAfter(to, familybenefit::YearBase()), familybenefit::YearLimit);
  const int number = GetFieldRounded(710);
  if (InRange(number, ProfileLimit)) {
    familybenefit::MarkDays(pass.ProfileDays[number - 1], pass.ProfileFrom, pass.ProfileTo, familybenefit::YearLimit,
                            pass.ProfileOverlap);
  }
}

const TRuleTable& ProfileTailRules() {
  static const TRuleTable Rules = RuleTable({
      {69, 6266, 0, Screen, 1187, "", [](const TRuleContext&) { return FieldPresent(714) && FieldEmpty(713); }},
      {70, 6411, 0, Screen, 1226, "",
       [](const TRuleContext&) {
         return familybenefit::AnyPresent({711, 712, 713, 714}) && familybenefit::AnyEmpty({711, 712});
       }},
  });
  return Rules;
}

bool IsStatusCode(const std::string& code) {
  static constexpr std::string_view Codes[] = {"S", "A", "B", "SA", "AS", "SB", "BS"};
  return std::find(std::begin(Codes), std::end(Codes), code) != std::end(Codes);
}

bool IsDeathCode(const std::string& code) { return code == "B" || code == "SB" || code == "BS"; }

// Dependant periods, list 715: rows of five.
void CheckDependantPeriods(TRuleContext& c) {
  enum { Number, From, To, Code, Share };
  constexpr char Grid[] = "Worksheet No 26, profile grid";
  pass.DependantPeriod = false;
  pass.DependantDays = {};
  pass.LatestStart = {};
  pass.DeathDate = {};
  const TStringList* list = GetFieldLst(715);
  if (list != nullptr && list->Count() / 5 > 201) {
    c.Add(71, 5163, 0, Screen, 1304, "");
  }
  c.ForEachRow(715, 5, [&] {
    const std::string numberText = c.Item(Number);
    const std::string fromText = c.Item(From);
    const std::string toText = c.Item(To);
    const std::string codeText = c.Item(Code);
    const std::string shareText = c.Item(Share);
    const int dependant = WholeNumber(numberText);
    const int share = WholeNumber(shareText);
    const std::string code = Trim(codeText);
    if (numberText.size() > 2) {
      c.Add(72, 5107, 0, Screen, 647, "Dependant number " + numberText);
    }
    if (codeText.size() > 2) {
      c.Add(73, 5107, 0, Screen, 647, "Dependant code " + codeText);
    }
    if (shareText.size() > 3) {
      c.Add(74, 5107, 0, Screen, 647, "Dependant shared care percentage " + shareText);
    }
    if (InvalidTextChars(codeText)) {
      c.Add(75, 5109, 0, Screen, 26, "");
    }
    TDateTime from = 0;
    TDateTime to = 0;
    const bool fromRead = TRuleContext::ReadDate(fromText, from);
    const bool toRead = TRuleContext::ReadDate(toText, to);
    if (!fromRead || !toRead) {
      c.Add(76, 5111, 0, Screen, 28, "Dependant to  " + toText + " Dependant from  " + fromText);
      from = 0;
      to = 0;
    }
    if (!InRange(dependant, familybenefit::DependantCount)) {
      c.Add(77, 5133, 15126, Screen, 323, Grid);
    }
    if (!code.empty() && !IsStatusCode(code)) {
      c.Add(78, 5133, 0, Screen, 323, Grid + code);
    }
    if (!shareText.empty() && (share < 10 || share > 100)) {
      c.Add(79, 5133, 0, Screen, 323, "");
    }
    if (InvalidIntegerField(9999, numberText)) {
      c.Add(80, 5141, 0, Screen, 332, "");
    }
    if (InvalidIntegerField(9999, shareText)) {
      c.Add(81, 5141, 0, Screen, 332, "");
    }
    if (to < from) {
      c.Add(82, 6347, 0, Screen, 1220, "");
    }
    const bool anyItem =
        !(numberText.empty() && fromText.empty() && toText.empty() && codeText.empty() && shareText.empty());
    if (anyItem && (numberText.empty() || fromText.empty() || (codeText != "A" && toText.empty()))) {
      c.Add(83, 6412, 0, Screen, 1227, "");
    }
    if (dependant != 0) {
      pass.DependantPeriod = true;
    }
    const bool scheduled = InRange(dependant, familybenefit::DependantCount) && pass.DependantSeen[dependant - 1];
    if (dependant != 0 && !scheduled) {
      c.Add(84, 6415, 0, Screen, 1230, "");
    }
    const int fromDay = familybenefit::DayAfter(from, familybenefit::YearBase());
    const int toDay = familybenefit::DayAfter(to, familybenefit::YearBase());
    if (fromDay < pass.ProfileFrom || fromDay > pass.ProfileTo) {
      c.Add(85, 6418, 0, Screen, 1230, "");
    }
    if (toDay < pass.ProfileFrom || toDay > pass.ProfileTo) {
      c.Add(86, 6419, 0, Screen, 1234, "");
    }
    if (!InRange(dependant, familybenefit::DependantCount)) {
      return;
    }
    const int d = dependant - 1;
    familybenefit::MarkDays(pass.DependantDays[d], fromDay, toDay, familybenefit::YearLimit, pass.ProfileOverlap);
    TDateTime date = 0;
    if (TRuleContext::ReadDate(fromText, date) && date > pass.LatestStart[d]) {
      pass.LatestStart[d] = date;
    }
    if (IsDeathCode(code) && TRuleContext::ReadDate(toText, date) && date > pass.DeathDate[d]) {
      pass.DeathDate[d] = date;
    }
  });
  if (!pass.DependantPeriod) {
    c.Add(87, 6413, 0, Screen, 1228, "");
  }
  const int spouse = GetFieldRounded(713);
  if (spouse != 0 && !(InRange(spouse, familybenefit::SpouseCount) && familybenefit::State.SpouseSeen[spouse - 1])) {
    c.Add(88, 6414, 0, Screen, 1229, "");
  }
  if (pass.ProfileOverlap) {
    c.Add(89, 6423, 0, Screen, 1238, "");
  }
  for (int d = 0; d < familybenefit::DependantCount; ++d) {
    if (pass.DeathDate[d] != 0 && pass.DeathDate[d] < pass.LatestStart[d]) {
      c.Add(90, 6425, 0, Screen, 1240, "");
    }
  }
}

void ProfilePass(TRuleContext& c) {
  pass.ProfileSeen = {};
  pass.ProfileDays = {};
  pass.ProfileOverlap = false;
  const TWorksheetSet* set = WorksheetSet(familybenefit::ProfileKind);
  if (set == nullptr || set->empty()) {
    return;
  }
  if (WorksheetInstanceCount(set) > ProfileLimit) {
    c.Add(50, 6420, 0, Screen, 1235, "");
  }
  c.ForEachInstance(familybenefit::ProfileKind, TRuleContext::TInstanceName::ClearDefaultName, [&] {
    c.Run(ProfileRules());
    CheckProfileDates(c);
    c.Run(ProfileTailRules());
    CheckDependantPeriods(c);
  });
}

}  // namespace

void FamilyBenefitDependantAndProfileRules(TRuleContext& c) {
  pass = TPassState{};
  DependantPass(c);
  ProfilePass(c);
  // The section ends: the next run starts from a fresh state.
  pass = TPassState{};
  familybenefit::State = familybenefit::TSectionState{};
}
