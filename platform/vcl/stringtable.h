// The string table: texts compiled into the program under a number, read by
// their number (hints, messages). A number without a text reads empty.
#pragma once

#include <string>

// Registers (or replaces) the text of a number.
void RegisterStringResource(int id, const std::string& text);
// The text of a number; empty when the table holds none.
std::string LoadStr(int id);
