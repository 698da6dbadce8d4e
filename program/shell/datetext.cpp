#include "program/shell/datetext.h"

bool ReadTypedDate(const std::string& text, TDateTime& date) {
  const std::string t = Trim(text);
  int parts[3] = {0, 0, 0};
  int part = 0;
  int digits = 0;
  for (const char c : t) {
    if (c == '/') {
      if (digits == 0 || part == 2) return false;
      ++part;
      digits = 0;
    } else if (c >= '0' && c <= '9') {
      if (++digits > 4) return false;
      parts[part] = parts[part] * 10 + (c - '0');
    } else {
      return false;
    }
  }
  // Day and month of one or two digits, the year of four.
  if (part != 2 || digits != 4) return false;
  return TryEncodeDate(parts[2], parts[1], parts[0], date);
}
