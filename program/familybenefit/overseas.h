// The periods overseas of the claimant (field 1249) and of a dependant (the
// row's 747): rows of a departure date and a return date, an empty return
// meaning not yet returned. One check serves both table pages, each with its
// own texts.
#pragma once

#include <string>

class TCheckBox;
class TStrings;
class TTextLbl;
class TXGrid;

namespace ftb {

enum class TOverseasTexts { kClaimant, kDependant };

// The leave check of the period tables: the first period of 26 weeks or more
// since 1 July 1997, departures before returns, some period in the income
// year (not while the frame is going back) and no overlap. A failing test
// shows its message, selects its row and clears MayLeavePage.
void CheckOverseasPeriods(TXGrid* grid, TOverseasTexts texts);

// The departure text of the first row of a period list (two items a row) that
// has a departure and no return; empty when there is none.
std::string FirstOpenDeparture(const TStrings* periods);

// The permanent departure questions: the departure date stands in the
// question's lines in place of "00/00/0000".
void PutDepartureDate(TTextLbl* question, const std::string& departure);

// A permanent departure question answered: the answer ticks the page's
// hidden check box. True when the answer is Yes and the departure is on or
// before the first day of the income year.
bool AnswerPermanentDeparture(TCheckBox* permanent, bool yes, const std::string& departure);

}  // namespace ftb
