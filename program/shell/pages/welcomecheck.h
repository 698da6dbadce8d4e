// What the welcome and getting-started pages share: reading and testing the
// dates typed into their date edits, refusing to leave a page, and the check
// that creates a new return file (the two "Starting a new tax return" pages).
#pragma once

#include <string>

#include "platform/rtl/sysutils.h"
#include "program/shell/childform.h"
#include "program/shell/datetext.h"  // ReadTypedDate
#include "program/shell/taxedit.h"

// The income year of the return.
TDateTime IncomeYearStart();  // 01/07/2000
TDateTime IncomeYearEnd();    // 30/06/2001

// The text a date edit shows when nothing is entered in it.
inline constexpr const char* BlankDateText = "  /  /    ";

// A date counts as entered when the text is neither empty nor the blank date.
bool DateTextEntered(const std::string& text);
// True when the text reads as a date within the income year.
bool DateInIncomeYear(const std::string& text);

// A leave check's refusal: shows the message in a plain message box, keeps
// the user on the page and focuses the control (when one is named).
void RefuseLeave(const std::string& message, TWinControl* focus);

// The new-return check of pages 1 and 2. On success the return file has been
// written under the full name of the typed file name and read back, and the
// field store, the position and the history come from it.
//   pageOne: a bad name or a refused overwrite leaves MayLeavePage set (page
//   1 shows again, its Next hook keeps the step); on success CurStep moves
//   on by 2. On page 2 those cases refuse the leave.
void NewReturnCheck(TTaxEdit* fileNameEdit, TTaxEdit* tfnEdit, bool pageOne);
