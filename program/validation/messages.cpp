/*
 * Turns the catalogue text into messages in one pass, stopping at the first bad line, so a caller
 * gets the whole list or an exception.
 */
#include "program/validation/messages.h"

#include <set>
#include <sstream>

#include "platform/rtl/sysutils.h"

namespace {

[[noreturn]] void BadLine(int line, const std::string& why) {
  throw EConvertError("message catalogue, line " + std::to_string(line) + ": " + why);
}

}  // namespace

std::vector<TValidationMessage> ParseMessageCatalogue(const std::string& text) {
  std::vector<TValidationMessage> messages;
  std::set<int> seen;
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // getline leaves the CR of a CR LF ending, which would otherwise count as text after the
    // closing quote.
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    if (Trim(line).empty() || line[0] == '#') {
      continue;
    }
    const std::size_t blank = line.find(' ');
    const std::size_t open = line.find('"');
    const std::size_t close = line.rfind('"');
    int id = 0;
    // For 5001 "Text", blank is 4 and open is 5; a lone quote gives close == open.
    if (blank == std::string::npos || open != blank + 1 || close == open ||
        line.find_first_not_of("0123456789") != blank || !TryStrToInt(line.substr(0, blank), id) || id <= 0) {
      BadLine(number, "a message is an id, one blank and its text in double quotes");
    }
    if (close + 1 != line.size()) {
      BadLine(number, "nothing may follow the closing double quote");
    }
    if (!seen.insert(id).second) {
      BadLine(number, "the id " + std::to_string(id) + " is given twice");
    }
    // Since close is the last quote, quotes inside the text are kept as they stand.
    messages.push_back({id, line.substr(open + 1, close - open - 1)});
  }
  return messages;
}
