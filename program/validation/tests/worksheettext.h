// Worksheet instances for return texts: a standard instance that passes its
// section's rules, with some of its lines replaced by the lines a test gives.
#pragma once

#include <initializer_list>
#include <string>

// "worksheet <kind> <instance>", the standard lines except those of a field
// that `extra` gives a line for, the lines of `extra`, then "end".
inline std::string WorksheetText(int kind, int instance, std::initializer_list<const char*> standard,
                                 const std::string& extra) {
  std::string text = "worksheet " + std::to_string(kind) + " " + std::to_string(instance) + "\n";
  for (const std::string line : standard) {
    const std::string field = line.substr(0, line.find(' ') + 1);
    if (("\n" + extra).find("\n" + field) == std::string::npos) {
      text += line + "\n";
    }
  }
  return text + extra + "end\n";
}
