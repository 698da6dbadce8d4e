// Step 32 of the claim: the current dependant's changes of circumstance over
// the year after the claim's start. The table stays consistent while it is
// typed: it offers only the events that change the state in force on a row's
// date, deletes rows that repeat a state or that repeat or undo an event of
// the same day, carries the care percentage forward in date order, warns of
// events after a death and keeps the rows in date order.

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"
#include "program/engine/fieldstore.h"
#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/daymodel.h"
#include "program/familybenefit/pages/forms/TQFTB_13_Alternative.h"
#include "program/familybenefit/tables.h"
#include "program/shell/framewnd.h"
#include "program/shell/taxedit.h"
#include "program/shell/xgrid.h"

namespace {

constexpr int kBirthDateField = 713;
constexpr int kWholeYearStudyField = 734;
constexpr int kDateCol = 0;
constexpr int kEventCol = 1;
constexpr int kCareCol = 2;
constexpr int kEligibilityTest = 3;
constexpr int kMultipleBirthAge = 5;

const std::string kCareChange = "Change of shared care %";
const std::string kDeceased = "Deceased";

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

// The other event of a pair; any other text is its own opposite.
std::string OppositeEvent(const std::string& text) {
  for (const TEventPair& p : kEventPairs) {
    if (text == p.whileYes) return p.whileNo;
    if (text == p.whileNo) return p.whileYes;
  }
  return text;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

bool IsNumber(const std::string& text) {
  const std::string t = Trim(text);
  return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

class TQFTB_13_Alternative final : public TQFTB_13_AlternativeForm {
 public:
  using TQFTB_13_AlternativeForm::TQFTB_13_AlternativeForm;

  void FormCreate(TObject*) override { ftb::OpenCurrentDependantRow(); }
  void FormShow(TObject*) override {
    if (ftb::PassOverWithoutDependant(redirected_)) return;
    PageNextHook = TChildFormEvent(this, &TQFTB_13_Alternative::ChildFormYesNoClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQFTB_13_Alternative::ValCheck);
    ftb::SubstituteDependantName(Label1);
    keptCare_ = TaxEditAgreedPer->Text();
    std::string message =
        "<s0><T1;L10;X0>Use the table to indicate any changes in status that occurred between\r\nDayzero and "
        "30/06/2001. If there have been no changes in status\r\nleave this table blank.<.><L12>\r\n<L10><T0>You have "
        "entered the initial circumstances for this dependant as follows: DStatus<.>";
    ReplaceAll(message, "Dayzero", ftb::DayText(ClaimStart() + 1));
    // The bullet lines start below the sentence that introduces them.
    ReplaceAll(message, "DStatus", "\r\n" + InitialStatusText());
    MsgLbl->Text()->SetText(message);
    MsgLbl->SetCurrentSection(0);
    FillHint();
    const bool ready = !TaxEditFTEd->Text().empty() && !TaxEditSS->Text().empty() && !TaxEditAWOL->Text().empty() &&
                       !TaxEditAussie->Text().empty() && !TaxEditAgreedPer->Text().empty();
    XGrid1->SetEnabled(ready);
    if (ready) PropagateCarePercent(false);
    for (int row = 1; row < XGrid1->RowCount(); ++row) ProcessEventRow(row);
  }
  void ChildFormMouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) override {
    if (XGrid1->Enabled()) return;
    if (X >= XGrid1->Left() && X < XGrid1->Left() + XGrid1->Width() && Y >= XGrid1->Top() &&
        Y < XGrid1->Top() + XGrid1->Height())
      ShowMessage("Fill out all the initial circumstance fields first.");
  }
  void TaxEditAgreedPerEnter(TObject*) override { keptCare_ = TaxEditAgreedPer->Text(); }

  void XGrid1PicklistDropdown(TObject*, int Col, int Row, TStringList& Picklist) override {
    if (Col != kEventCol) return;
    Picklist.Clear();
    if (!HasDate(Row) && !Event(Row).empty()) {
      ShowMessage("You can not enter a value unless a date is entered in the left column");
      XGrid1->SetCells(kEventCol, Row, "");
      return;
    }
    for (const std::string& e : EventChoices(Row)) Picklist.Add(e);
  }
  void XGrid1EnterCell(TObject*, int Col, int Row) override {
    lastCellText_ = XGrid1->Cells(Col, Row);
    FillHint();
    HelpLbl->SetCurrentSection(Col != kCareCol ? Col : Event(Row) == kCareChange ? 2 : 3);
  }
  void XGrid1ExitCell(TObject*, int Col, int Row, int& ACol, int& ARow, bool& EnterExitCell) override {
    int day = 0;
    if (Col == kDateCol && !XGrid1->Cells(Col, Row).empty() &&
        (!ftb::ClaimDay(XGrid1->Cells(Col, Row), day) || day <= ClaimStart() || day > ftb::kYearEnd)) {
      EnterExitCell = false;
      ftb::ShowError("Please enter a date between " + ftb::DayText(ClaimStart() + 1) + " and 30/06/2001.");
      return;
    }
    ProcessEventRow(Row);
    // Rows may have gone: the move ends inside the grid.
    ARow = std::min(ARow, XGrid1->RowCount() - 1);
    ACol = std::min(ACol, XGrid1->ColCount() - 1);
  }

 private:
  // The claim's start for this dependant: the day of birth when it is after
  // 1 July 2000, else 1 July 2000.
  int ClaimStart() const {
    int birth = 0;
    return ftb::ClaimDay(GetFieldStr(kBirthDateField), birth) && birth > ftb::kYearStart ? birth : ftb::kYearStart;
  }
  bool WholeYearStudy() const { return !FieldEmpty(kWholeYearStudyField); }
  bool HasDate(int row) const {
    int day = 0;
    return ftb::ClaimDay(XGrid1->Cells(kDateCol, row), day);
  }
  int Day(int row) const {
    int day = 0;
    ftb::ClaimDay(XGrid1->Cells(kDateCol, row), day);
    return day;
  }
  std::string Event(int row) const { return XGrid1->Cells(kEventCol, row); }

  static std::string StatusEventText(const TTaxEdit* edit, const TEventPair& pair) {
    return edit->Text() == "2" ? pair.whileYes : pair.whileNo;
  }
  static std::string StatusText(const TTaxEdit* edit, const TStatusText& text) {
    return edit->Text() == "2" ? text.yes : text.no;
  }
  std::string InitialStatusText() const {
    const std::string care = TaxEditAgreedPer->Text();
    std::vector<std::string> lines;
    lines.push_back(care == "100" ? "Fully in your care (shared care % = 100)"
                    : care == "0" ? "Not in your care (shared care % = 0)"
                                  : "In shared care (shared care % = " + care + ")");
    lines.push_back(WholeYearStudy() ? "Enrolled and remained enrolled in full time education for whole income year"
                                     : StatusText(TaxEditFTEd, kStudyText));
    lines.push_back(StatusText(TaxEditSS, kPensionText));
    lines.push_back(StatusText(TaxEditPE, kSchemeText));
    lines.push_back(StatusText(TaxEditAWOL, kAbsenceText));
    lines.push_back(StatusText(TaxEditAussie, kResidenceText));
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
      text += (i > 0 ? "\r\n" : "") + std::string("<X0>\x95<X10>") + lines[i];
    return text;
  }
  void FillHint() {
    std::string hint =
        "<s0>Enter date of change of circumstance (between DayZero and Date2).\r\n<s1>Select the change of "
        "circumstance from the drop down list.\r\n<s2>Enter the new \"Shared care %\" from 0 (no care) to 100 (full "
        "care).\r\n<s3>Change only permitted if \"New Circumstance\" is CCare.";
    ReplaceAll(hint, "DayZero", ftb::DayText(ClaimStart() + 1));
    ReplaceAll(hint, "Date2", "30/06/2001");
    ReplaceAll(hint, "CCare", "\"" + kCareChange + "\"");
    const int section = HelpLbl->CurrentSection();
    HelpLbl->Text()->SetText(hint);
    HelpLbl->SetCurrentSection(section);
  }

  std::vector<std::string> BaseEventChoices() const {
    std::vector<std::string> choices;
    if (!WholeYearStudy()) choices.push_back(StatusEventText(TaxEditFTEd, kStudyEvents));
    choices.push_back(StatusEventText(TaxEditSS, kPensionEvents));
    choices.push_back(StatusEventText(TaxEditPE, kSchemeEvents));
    choices.push_back(StatusEventText(TaxEditAWOL, kAbsenceEvents));
    choices.push_back(StatusEventText(TaxEditAussie, kResidenceEvents));
    choices.push_back(kCareChange);
    choices.push_back(kDeceased);
    return choices;
  }
  // The events that change the state in force on the row's date: each event
  // of an earlier (or same-day) row turns its entry into the opposite one.
  std::vector<std::string> EventChoices(int row) const {
    std::vector<std::string> choices = BaseEventChoices();
    if (!HasDate(row)) return choices;
    const int day = Day(row);
    std::set<int> taken;
    for (;;) {
      int next = -1;
      for (int r = 1; r < XGrid1->RowCount(); ++r) {
        if (r == row || taken.count(r) != 0 || !HasDate(r) || Day(r) > day) continue;
        if (next == -1 || Day(r) <= Day(next)) next = r;
      }
      if (next == -1) break;
      taken.insert(next);
      ReplaceEventChoice(choices, Event(next));
    }
    return choices;
  }
  static void ReplaceEventChoice(std::vector<std::string>& choices, const std::string& event) {
    const auto at = std::find(choices.begin(), choices.end(), event);
    if (at != choices.end()) *at = OppositeEvent(event);
  }

  void ProcessEventRow(int row) {
    if (row < 1 || row >= XGrid1->RowCount() || !HasDate(row) || Event(row).empty()) return;
    const bool otherEvent = Event(row) != kCareChange;
    CheckRedundantEvents();
    RemoveSameDayDuplicates();
    PropagateCarePercent(otherEvent);
    CheckEventsAfterDeath();
    SortGridRows(XGrid1, "0");
  }
  void CheckRedundantEvents() {
    if (!XGrid1->Enabled()) return;
    ApplyStatusEvents(TaxEditFTEd, kStudyEvents.whileNo, kStudyEvents.whileYes);
    ApplyStatusEvents(TaxEditSS, kPensionEvents.whileNo, kPensionEvents.whileYes);
    ApplyStatusEvents(TaxEditAWOL, kAbsenceEvents.whileNo, kAbsenceEvents.whileYes);
    ApplyStatusEvents(TaxEditAussie, kResidenceEvents.whileNo, kResidenceEvents.whileYes);
    ApplyStatusEvents(TaxEditPE, kSchemeEvents.whileNo, kSchemeEvents.whileYes);
  }
  // Walks the rows in date order from the initial state: an event that
  // repeats the state in force is redundant and its row goes. The events
  // taken into account start empty at each call.
  void ApplyStatusEvents(const TTaxEdit* edit, std::string onEvent, std::string offEvent) {
    std::string redundant;
    std::string expected;
    if (edit->Text() == "1") {
      redundant = offEvent;
      expected = onEvent;
    } else if (edit->Text() == "2") {
      redundant = onEvent;
      expected = offEvent;
    } else {
      return;
    }
    std::set<std::pair<std::string, std::string>> events;
    for (;;) {
      int next = -1;
      for (int r = 1; r < XGrid1->RowCount(); ++r) {
        if (!HasDate(r) || events.count({XGrid1->Cells(kDateCol, r), Event(r)}) != 0) continue;
        if (next == -1 || Day(r) < Day(next)) next = r;
      }
      if (next == -1) return;
      events.insert({XGrid1->Cells(kDateCol, next), Event(next)});
      if (Event(next) == redundant) {
        ftb::ShowInfo(
            "The changes you have made have caused some changes in circumstance to become redundant.\rThat is " +
            redundant + " has been entered twice without a " + expected +
            " event being entered in between them. The redundant row will now be deleted.");
        DeleteRow(next);
      } else if (Event(next) == expected) {
        std::swap(redundant, expected);
      }
    }
  }
  void RemoveSameDayDuplicates() {
    for (bool deleted = true; deleted;) {
      deleted = false;
      for (int i = 1; i < XGrid1->RowCount(); ++i) {
        const std::string date = XGrid1->Cells(kDateCol, i);
        const std::string event = Event(i);
        if (date.empty()) continue;
        const std::string opposite = OppositeEvent(event);
        for (int j = 1; j < XGrid1->RowCount(); ++j) {
          if (j == i || XGrid1->Cells(kDateCol, j) != date) continue;
          if (Event(j) == event) {
            ftb::ShowInfo("There are two identical events (" + event + ") occurring on the same day (" + date +
                          "). One of these events will now be deleted.");
          } else if (Event(j) == opposite) {
            ftb::ShowInfo(
                "Opposite change of circumstance events are not permitted to be entered for the same day.As you have "
                "recorded opposite events (" +
                event + "," + opposite + ") occurring on the same day (" + date + ").\"" + opposite +
                "\" will now be deleted.You should update the change of circumstance table to ensure the event you "
                "record for " +
                date + " is the latest event that occurred on that day.");
          } else {
            continue;
          }
          DeleteRow(j);
          deleted = true;
          break;
        }
        if (deleted) break;
      }
    }
  }
  // The care percentage in force carried down the rows in date order; a
  // care change sets it for its day and after.
  void PropagateCarePercent(bool otherEvent) {
    std::string current = TaxEditAgreedPer->Text();
    std::string kept = keptCare_;
    std::set<int> taken;
    for (;;) {
      int next = -1;
      for (int r = 1; r < XGrid1->RowCount(); ++r) {
        if (taken.count(r) != 0 || !HasDate(r)) continue;
        if (next == -1 || Day(r) < Day(next) || (Day(r) == Day(next) && Event(r) == kCareChange)) next = r;
      }
      if (next == -1) return;
      taken.insert(next);
      const std::string cell = XGrid1->Cells(kCareCol, next);
      if (Event(next) != kCareChange) {
        if (otherEvent && IsNumber(cell) && StrToIntDef(Trim(cell), -1) != StrToIntDef(kept, -2))
          ftb::ShowError(
              "You can only change this value when the event you have just entered is Change of shared care %. This "
              "value has been changed back to " +
              lastCellText_);
        XGrid1->SetCells(kCareCol, next, current);
      } else if (IsNumber(cell)) {
        current = kept = Trim(cell);
        for (int r = 1; r < XGrid1->RowCount(); ++r)
          if (XGrid1->Cells(kDateCol, r) == XGrid1->Cells(kDateCol, next)) XGrid1->SetCells(kCareCol, r, current);
      }
    }
  }
  void CheckEventsAfterDeath() {
    int latest = 0;
    int death = 0;
    for (int r = 1; r < XGrid1->RowCount(); ++r) {
      if (!HasDate(r)) continue;
      latest = std::max(latest, Day(r));
      if (Event(r) == kDeceased && (death == 0 || Day(r) < death)) death = Day(r);
      if (death != 0 && death < latest) {
        ftb::ShowError(
            "You have recorded dependant change of circumstances after \t\rthe date of the dependant's death.\t\rThese "
            "changes will be ignored by Morvane.");
        return;
      }
    }
  }
  // A row goes; the last one left is emptied instead (a grid keeps one).
  void DeleteRow(int row) {
    if (XGrid1->RowCount() > 2) {
      XGrid1->DeleteRow(row);
    } else {
      for (int c = 0; c < XGrid1->ColCount(); ++c) XGrid1->SetCells(c, row, "");
    }
    XGrid1->Modified = true;
  }

  bool DependantQualifiesSomeDay() const {
    for (int day = ftb::kYearStart; day <= ftb::kYearEnd; ++day)
      if (ftb::DependantEligibleOn(ftb::CurrentDependant(), kEligibilityTest, day)) return true;
    return false;
  }

  void ValCheck(TObject*, bool&) { MayLeavePage = ftb::CheckRequiredColumns(XGrid1, "", true); }
  void ChildFormYesNoClick(TObject*) {
    if (ftb::ClaimGoingBack()) return;
    FrameWnd->StoreCurrentWorksheet();
    if (DependantQualifiesSomeDay()) {
      CurStep = ftb::DependantAgeAtStart(ftb::CurrentDependant()) > kMultipleBirthAge ? 35 : 34;
      return;
    }
    ftb::SetStep30Marker(3);
    CurStep = 30;
  }

  std::string lastCellText_;
  std::string keptCare_;
  bool redirected_ = false;
};

MORVANE_PAGE(TQFTB_13_Alternative)
