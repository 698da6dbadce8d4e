// The change-of-circumstance table's events and rules.
#include "program/familybenefit/changetable.h"

#include <algorithm>
#include <set>
#include <utility>

#include "platform/rtl/sysutils.h"
#include "program/familybenefit/tables.h"

namespace ftb {

namespace {

// The events of a status: the one offered while the status is yes, and the
// one offered while it is no.
struct TEventPair {
  const char* whileYes;
  const char* whileNo;
};
constexpr TEventPair kStudyEvents{"Ceased full time education", "Commenced or resumed full time education"};
constexpr TEventPair kPensionEvents{"Ceased receiving pension / benefit / payment under labour market program",
                                    "Commenced receiving pension / benefit / payment under labour market program"};
constexpr TEventPair kAbsenceEvents{"End of period of absence without consent",
                                    "Went absent without claimant's consent"};
constexpr TEventPair kResidenceEvents{
    "Ceased being an Australian resident / ceased living with the claimant",
    "Gained Australian residency for social security purposes / began living with the claimant"};
constexpr TEventPair kSchemeEvents{"Ceased receiving payments under a prescribed education scheme",
                                   "Commenced receiving payments under a prescribed education scheme"};
// OppositeChangeEvent searches this table. An event of a pair left out here would count as its own
// opposite, so the choices would not flip after it and same-day opposites would go unnoticed.
constexpr TEventPair kEventPairs[] = {kStudyEvents, kPensionEvents, kAbsenceEvents, kResidenceEvents, kSchemeEvents};

// The lines of the initial state: while the status is no, while it is yes.
struct TStatusText {
  const char* no;
  const char* yes;
};
constexpr TStatusText kStudyText{"Not enrolled in full time education", "Enrolled in full time education"};
constexpr TStatusText kPensionText{"Not receiving a pension / benefit / payment under labour market program",
                                   "Receiving a pension / benefit / payment under labour market program"};
constexpr TStatusText kAbsenceText{"Not absent without consent", "Absent without your consent"};
constexpr TStatusText kResidenceText{"Not an Australian resident for social security purposes or living with claimant",
                                     "Australian resident for social security purposes or living with the claimant"};
constexpr TStatusText kSchemeText{"Not receiving payments under a prescribed education scheme",
                                  "Receiving payments under a prescribed education scheme"};

// Any value other than "2", the empty text included, reads as no here. DeleteRedundant is stricter
// and takes only "1" as no.
bool StatusYes(const std::string& status) { return status == "2"; }
std::string StatusEvent(const std::string& status, const TEventPair& pair) {
  return StatusYes(status) ? pair.whileYes : pair.whileNo;
}
std::string StatusLine(const std::string& status, const TStatusText& text) {
  return StatusYes(status) ? text.yes : text.no;
}

// Blanks around the digits are allowed, but a sign, a decimal point or an empty text is refused: "
// 50 " passes, "-5" and "12.5" do not.
bool IsWholeNumber(const std::string& text) {
  const std::string t = Trim(text);
  return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool HasDate(const TChangeRows& rows, int row) {
  int day = 0;
  return ClaimDay(rows.Date(row), day);
}
// Call only for a row that passed HasDate: the result of ClaimDay is ignored here, so a failed
// conversion would go unnoticed.
int Day(const TChangeRows& rows, int row) {
  int day = 0;
  ClaimDay(rows.Date(row), day);
  return day;
}

// Walks the rows of one status in date order from its initial state: an
// event that repeats the state in force is redundant and its row goes.
void DeleteRedundant(TChangeRows& rows, const std::string& status, const TEventPair& pair) {
  // `redundant` is the event that would repeat the state in force, `expected` the one that changes
  // it. With any status but "1" or "2" there is no state to start from and the rows stay as they
  // are.
  std::string redundant;
  std::string expected;
  if (status == "1") {
    redundant = pair.whileYes;
    expected = pair.whileNo;
  } else if (status == "2") {
    redundant = pair.whileNo;
    expected = pair.whileYes;
  } else {
    return;
  }
  // Keyed by date text and event, not by row number, because DeleteRow below changes the row
  // numbers. A second row with the same date and event therefore counts as handled together with
  // the first.
  std::set<std::pair<std::string, std::string>> events;  // those taken into account
  for (;;) {
    int next = -1;
    for (int r = 0; r < rows.Count(); ++r) {
      if (!HasDate(rows, r) || events.count({rows.Date(r), rows.Event(r)}) != 0) continue;
      // The strict comparison lets the upper row go first when two rows have the same day.
      if (next == -1 || Day(rows, r) < Day(rows, next)) next = r;
    }
    if (next == -1) return;
    // Recorded before the row can be deleted, while its date and event can still be read. Each
    // pass adds a new pair, which is what ends the loop.
    events.insert({rows.Date(next), rows.Event(next)});
    if (rows.Event(next) == redundant) {
      ShowInfo("The changes you have made have caused some changes in circumstance to become redundant.\rThat is " +
               redundant + " has been entered twice without a " + expected +
               " event being entered in between them. The redundant row will now be deleted.");
      // The state in force is unchanged by a redundant row, so there is no swap. From status "1",
      // the events commenced, commenced, ceased lose the second row and keep the other two.
      rows.DeleteRow(next);
    } else if (rows.Event(next) == expected) {
      std::swap(redundant, expected);
    }
  }
}

// The first two rows of one day with the same event or a pair's two events:
// the row that goes, after its information box; -1 when there are none.
int SameDayRepeat(const TChangeRows& rows) {
  // The row returned is the lower of the two: had a partner stood above row i, the search would
  // have stopped at that partner's own turn. Dates are compared as text.
  for (int i = 0; i < rows.Count(); ++i) {
    const std::string date = rows.Date(i);
    const std::string event = rows.Event(i);
    // Without this, two undated rows with the same event would count as a repeat.
    if (date.empty()) continue;
    const std::string opposite = OppositeChangeEvent(event);
    for (int j = 0; j < rows.Count(); ++j) {
      if (j == i || rows.Date(j) != date) continue;
      if (rows.Event(j) == event) {
        ShowInfo("There are two identical events (" + event + ") occurring on the same day (" + date +
                 "). One of these events will now be deleted.");
        return j;
      }
      if (rows.Event(j) == opposite) {
        ShowInfo(
            "Opposite change of circumstance events are not permitted to be entered for the same day.As you have "
            "recorded opposite events (" +
            event + "," + opposite + ") occurring on the same day (" + date + ").\"" + opposite +
            "\" will now be deleted.You should update the change of circumstance table to ensure the event you "
            "record for " +
            date + " is the latest event that occurred on that day.");
        return j;
      }
    }
  }
  return -1;
}

}  // namespace

std::string OppositeChangeEvent(const std::string& event) {
  for (const TEventPair& p : kEventPairs) {
    if (event == p.whileYes) return p.whileNo;
    if (event == p.whileNo) return p.whileYes;
  }
  // An event without a pair, such as the change of care or the death, comes back unchanged, so
  // ChangeEventChoices goes on offering it.
  return event;
}

std::string InitialCircumstancesText(const TInitialCircumstances& initial) {
  const std::string& care = initial.Care;
  std::vector<std::string> lines;
  // The care is compared as text: only exactly "100" and "0" get their own wording, and "50" gives
  // "In shared care (shared care % = 50)".
  lines.push_back(care == "100" ? "Fully in your care (shared care % = 100)"
                  : care == "0" ? "Not in your care (shared care % = 0)"
                                : "In shared care (shared care % = " + care + ")");
  lines.push_back(initial.WholeYearStudy ? "Enrolled and remained enrolled in full time education for whole income year"
                                         : StatusLine(initial.Study, kStudyText));
  lines.push_back(StatusLine(initial.Pension, kPensionText));
  lines.push_back(StatusLine(initial.Scheme, kSchemeText));
  lines.push_back(StatusLine(initial.Absence, kAbsenceText));
  lines.push_back(StatusLine(initial.Residence, kResidenceText));
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i)
    text += (i > 0 ? "\r\n" : "") + std::string("<X0>\x95<X10>") + lines[i];
  return text;
}

// Starts from the initial statuses and replays the other rows dated up to the row's own day,
// flipping a choice each time its event has occurred. With study status "1" and a commencement on
// 1 August, a row of 1 September is offered the ceasing event. An undated row gets the initial
// choices.
std::vector<std::string> ChangeEventChoices(const TChangeRows& rows, int row, const TInitialCircumstances& initial) {
  std::vector<std::string> choices;
  if (!initial.WholeYearStudy) choices.push_back(StatusEvent(initial.Study, kStudyEvents));
  choices.push_back(StatusEvent(initial.Pension, kPensionEvents));
  choices.push_back(StatusEvent(initial.Scheme, kSchemeEvents));
  choices.push_back(StatusEvent(initial.Absence, kAbsenceEvents));
  choices.push_back(StatusEvent(initial.Residence, kResidenceEvents));
  choices.push_back(kCareChangeEvent);
  choices.push_back(kDeceasedEvent);
  if (!HasDate(rows, row)) return choices;
  const int day = Day(rows, row);
  std::set<int> taken;
  for (;;) {
    int next = -1;
    for (int r = 0; r < rows.Count(); ++r) {
      // The row itself is left out, otherwise its own event would flip the choice and vanish from
      // its list. Rows of the same day do count.
      if (r == row || taken.count(r) != 0 || !HasDate(rows, r) || Day(rows, r) > day) continue;
      if (next == -1 || Day(rows, r) <= Day(rows, next)) next = r;
    }
    if (next == -1) return choices;
    taken.insert(next);
    const std::string event = rows.Event(next);
    const auto at = std::find(choices.begin(), choices.end(), event);
    // An event that is not among the current choices changes nothing.
    if (at != choices.end()) *at = OppositeChangeEvent(event);
  }
}

// Each pass acts only on its own pair's events, so the order of the calls affects only the order
// of the information boxes.
void DeleteRedundantChanges(TChangeRows& rows, const TInitialCircumstances& initial) {
  DeleteRedundant(rows, initial.Study, kStudyEvents);
  DeleteRedundant(rows, initial.Pension, kPensionEvents);
  DeleteRedundant(rows, initial.Absence, kAbsenceEvents);
  DeleteRedundant(rows, initial.Residence, kResidenceEvents);
  DeleteRedundant(rows, initial.Scheme, kSchemeEvents);
}

void DeleteSameDayRepeats(TChangeRows& rows) {
  // The search restarts from the top after each deletion, so three identical rows of one day come
  // down to one in two passes.
  for (int row = SameDayRepeat(rows); row >= 0; row = SameDayRepeat(rows)) rows.DeleteRow(row);
}

void CarryCarePercent(TChangeRows& rows, const std::string& initialCare, const std::string& keptCare, bool otherEvent,
                      const std::string& lastCellText) {
  // `current` is the percentage written into the rows. `kept` serves only to tell whether a cell
  // was altered, and both follow each valid change of care. From "100", with a change to 50 in
  // September, an August row gets 100 and an October row 50.
  std::string current = initialCare;
  std::string kept = keptCare;
  std::set<int> taken;
  for (;;) {
    int next = -1;
    for (int r = 0; r < rows.Count(); ++r) {
      if (taken.count(r) != 0 || !HasDate(rows, r)) continue;
      // On equal days a change of care goes first, so that the day's other rows already receive
      // the new percentage.
      if (next == -1 || Day(rows, r) < Day(rows, next) ||
          (Day(rows, r) == Day(rows, next) && rows.Event(r) == kCareChangeEvent))
        next = r;
    }
    if (next == -1) return;
    taken.insert(next);
    const std::string cell = rows.Care(next);
    if (rows.Event(next) != kCareChangeEvent) {
      // The differing defaults keep an unreadable `kept` from equalling the cell. The box is only
      // a notice: the cell is overwritten below whether or not it appears.
      if (otherEvent && IsWholeNumber(cell) && StrToIntDef(Trim(cell), -1) != StrToIntDef(kept, -2))
        ShowErrorBox(
            "You can only change this value when the event you have just entered is Change of shared care %. This "
            "value has been changed back to " +
            lastCellText);
      rows.SetCare(next, current);
    } else if (IsWholeNumber(cell)) {
      // A change of care whose cell is not a whole number skips this branch: the cell stays and
      // the earlier percentage carries on.
      current = kept = Trim(cell);
      // Filling the rows of the same date now makes their cells equal `kept` when their turn
      // comes, so the new percentage itself does not set off the error box.
      for (int r = 0; r < rows.Count(); ++r)
        if (rows.Date(r) == rows.Date(next)) rows.SetCare(r, current);
    }
  }
}

void WarnOfChangesAfterDeath(const TChangeRows& rows) {
  // In both variables 0 means that none has been found yet.
  int latest = 0;
  int death = 0;
  for (int r = 0; r < rows.Count(); ++r) {
    if (!HasDate(rows, r)) continue;
    latest = std::max(latest, Day(rows, r));
    if (rows.Event(r) == kDeceasedEvent && (death == 0 || Day(rows, r) < death)) death = Day(rows, r);
    // `latest` only rises and `death`, once set, only falls, so the test can run inside the loop
    // and stop at the first hit, whatever the row order. With death on day 200, a change on day
    // 250 warns and one on day 200 does not.
    if (death != 0 && death < latest) {
      ShowErrorBox(
          "You have recorded dependant change of circumstances after \t\rthe date of the dependant's death.\t\rThese "
          "changes will be ignored by Morvane.");
      return;
    }
  }
}

}  // namespace ftb
