// The texts of the validation messages: the program's own notes (5001 to
// 5014), the agency's validation messages (5101 to 6530, each beginning with
// its V code left-justified in 7 characters and "- "), the agency's warnings
// (6801 to 6963, the W code and " - ") and the program's own variants passed
// as alternative texts (15103 to 15417). Their text source is
// data/messages.txt; the build compiles it into the program.
#pragma once

#include <string>
#include <vector>

struct TValidationMessage {
  int Id = 0;
  std::string Text;
};

// The messages of the text source, in the order given. A line that is no
// message, or an id given twice, raises EConvertError naming the line.
std::vector<TValidationMessage> ParseMessageCatalogue(const std::string& text);

// The text of a message compiled into the program; nullptr when the id has none.
const char* ValidationMessageText(int id);
