// Reading a date that the user typed into a date edit.
#pragma once

#include <string>

#include "platform/rtl/sysutils.h"

// A typed dd/mm/yyyy text (day and month of one or two digits, the year of
// four, blanks around it ignored) as a date; false for any other text or a
// day that does not exist.
bool ReadTypedDate(const std::string& text, TDateTime& date);
