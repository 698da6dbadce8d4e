// A dependant's change-of-circumstance table (step 32 of the claim): the
// events it offers and the rules that keep it consistent while it is typed,
// as functions over its rows. The page moves its grid's rows through
// TChangeRows and calls these after each entry: rows that repeat a state or
// that repeat or undo an event of the same day go, the care percentage in
// force is carried down the rows in date order, and events after a death
// are warned of.
#pragma once

#include <string>
#include <vector>

namespace ftb {

// The table's rows, counted from 0: a date (as typed), an event and a shared
// care percentage.
class TChangeRows {
 public:
  virtual int Count() const = 0;
  virtual std::string Date(int row) const = 0;
  virtual std::string Event(int row) const = 0;
  virtual std::string Care(int row) const = 0;
  virtual void SetCare(int row, const std::string& text) = 0;
  // The row goes, the rows below move up; the last row left is emptied
  // instead (the table always keeps one).
  virtual void DeleteRow(int row) = 0;

 protected:
  ~TChangeRows() = default;
};

// The dependant's circumstances at the start of the claim, as the page's
// edits hold them: each status "2" yes, "1" no, anything else unanswered.
struct TInitialCircumstances {
  std::string Study;            // enrolled in full time education
  std::string Pension;          // receiving a pension, benefit or labour market payment
  std::string Scheme;           // receiving payments under a prescribed education scheme
  std::string Absence;          // absent without the claimant's consent
  std::string Residence;        // an Australian resident, or living with the claimant
  std::string Care;             // the shared care percentage
  bool WholeYearStudy = false;  // enrolled for the whole income year
};

inline constexpr const char* kCareChangeEvent = "Change of shared care %";
inline constexpr const char* kDeceasedEvent = "Deceased";

// The other event of a status's pair of events; any other text is its own
// opposite.
std::string OppositeChangeEvent(const std::string& event);

// The initial circumstances as bullet lines of the page's message (mark-up
// of its label, lines joined by CR LF): the care, then each status.
std::string InitialCircumstancesText(const TInitialCircumstances& initial);

// The events offered for a row: for each status the event that changes the
// state in force on the row's date (each event of another row dated that day
// or earlier, in date order, turns its entry into the opposite one), then
// the care change and the death. A row without a date is offered the events
// of the initial state.
std::vector<std::string> ChangeEventChoices(const TChangeRows& rows, int row, const TInitialCircumstances& initial);

// For each answered status, the rows walked in date order from the initial
// state: an event that repeats the state in force is redundant, and its row
// goes after an information box.
void DeleteRedundantChanges(TChangeRows& rows, const TInitialCircumstances& initial);

// Two rows of one day with the same event, or with the two events of a
// pair: the lower of them in the table goes after an information box, until
// no such two are left.
void DeleteSameDayRepeats(TChangeRows& rows);

// The care percentage in force carried down the dated rows in date order,
// from `initialCare`: a care change that holds a number (taken first on its
// day) sets it for every row of its day and after; every other row takes it.
// When `otherEvent` (the entry was not a care change), such a row that held
// a number other than the one last set (`keptCare` at first) is put back
// with an error box that names `lastCellText`, the text of the cell the user
// entered last.
void CarryCarePercent(TChangeRows& rows, const std::string& initialCare, const std::string& keptCare, bool otherEvent,
                      const std::string& lastCellText);

// An error box when a row is dated after the earliest death recorded.
void WarnOfChangesAfterDeath(const TChangeRows& rows);

}  // namespace ftb
