// The table of personal titles with the codes under which the return stores
// and lodges them, and the Australian state and territory codes that address
// lines are checked against.
#pragma once

#include <string>

class TStrings;

struct TTitleEntry {
  const char* Title;  // as shown in the title list
  const char* Code;   // as stored and lodged
};

// 116 titles in alphabetical order; the entry number is the list index.
inline constexpr int TitleCount = 116;
extern const TTitleEntry Titles[TitleCount];

// Empties the list and adds the titles (which = 1) or the codes (which = 0)
// in table order.
void LoadTitles(TStrings& list, int which);
// The entry number whose code equals the text exactly (letter case counts), or -1.
int TitleIndex(const std::string& code);
// The index of the first item that begins with the prefix, letter case
// ignored; -1 for an empty prefix or when none does.
int FindItemPrefix(const TStrings& items, const std::string& prefix);

// True when the text, trimmed and in upper case, is one of the eight state codes.
bool IsStateCode(const std::string& text);
// True when an address line holds a state code as a word or in a spaced form
// such as "N S W".
bool ContainsStateCode(const std::string& text);
