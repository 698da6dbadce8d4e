#include "program/items/occupations.h"

#include <iterator>
#include <sstream>

#include "platform/rtl/sysutils.h"

namespace {

[[noreturn]] void BadLine(int line, const std::string& why) {
  throw EConvertError("occupation list, line " + std::to_string(line) + ": " + why);
}

bool FourDigits(const std::string& code) {
  return code.size() == 4 && code.find_first_not_of("0123456789") == std::string::npos;
}

// The codes of each section of special tax information, as ranges (a single
// code is a range of one).
struct TSectionCodes {
  int First;
  int Last;
  int Section;
};

constexpr TSectionCodes kSectionCodes[] = {
    // 1 airline employees
    {3301, 3301, 1},
    {3303, 3303, 1},
    {6609, 6609, 1},
    // 2 Australian defence force members
    {9100, 9100, 2},
    // 3 building workers
    {3207, 3207, 3},
    {4205, 4205, 3},
    {4401, 4413, 3},
    {7201, 7201, 3},
    {7203, 7203, 3},
    {7207, 7207, 3},
    {7311, 7311, 3},
    {8401, 8401, 3},
    {8403, 8403, 3},
    {8405, 8405, 3},
    {8407, 8407, 3},
    {8409, 8409, 3},
    {8411, 8411, 3},
    {8499, 8499, 3},
    // 4 cleaners
    {8300, 8399, 4},
    // 5 lawyers
    {2605, 2605, 5},
    // 6 factory workers
    {7403, 7499, 6},
    {8103, 8103, 6},
    {8199, 8199, 6},
    // 7 hairdressers
    {4927, 4927, 7},
    // 8 hospitality industry employees
    {4703, 4703, 8},
    {4705, 4705, 8},
    {6503, 6503, 8},
    {6505, 6505, 8},
    // 9 journalists
    {2807, 2807, 9},
    // 10 nurses
    {3401, 3401, 10},
    // 11 performing artists
    {2813, 2813, 11},
    {2815, 2815, 11},
    {2817, 2817, 11},
    // 12 police officers
    {3501, 3501, 12},
    // 13 real estate employees
    {6105, 6105, 13},
    // 14 shop assistants
    {6201, 6201, 14},
    {6301, 6301, 14},
    {6319, 6319, 14},
    {6323, 6323, 14},
    // 15 teachers
    {2401, 2405, 15},
    // 16 truck drivers
    {7105, 7105, 16}};

}  // namespace

std::vector<TOccupation> ParseOccupationList(const std::string& text) {
  std::vector<TOccupation> list;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (Trim(line).empty() || line[0] == '#') continue;
    const std::size_t bar = line.find('|');
    if (bar == std::string::npos || line.find('|', bar + 1) != std::string::npos)
      BadLine(number, "an occupation is its description, '|' and its code");
    TOccupation occupation{line.substr(0, bar), line.substr(bar + 1)};
    if (occupation.Description.empty() || Trim(occupation.Description) != occupation.Description)
      BadLine(number, "the description is empty or begins or ends with a blank");
    if (!FourDigits(occupation.Code)) BadLine(number, "the code is not 4 digits");
    if (!list.empty()) {
      const int order = CompareText(list.back().Description, occupation.Description);
      if (order == 0) BadLine(number, "\"" + occupation.Description + "\" is given twice");
      if (order > 0) BadLine(number, "\"" + occupation.Description + "\" is out of alphabetical order");
    }
    list.push_back(std::move(occupation));
  }
  if (list.empty()) BadLine(number, "the list holds no occupation");
  return list;
}

int OccupationSection(int code) {
  for (const TSectionCodes& codes : kSectionCodes)
    if (code >= codes.First && code <= codes.Last) return codes.Section;
  return 0;
}
