// The claim's error list: the open points of the completeness list as
// records, kept while the program runs so that the hop from the completion
// step to the error list shows the list built on the completion step.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ftb {

// One entry of the error list: the step of section 75 where it is mended,
// the spouse or dependant index it is about (-1 for none), its message.
struct Warning {
  std::int32_t Screen = 0;
  std::int32_t Row = -1;
  std::string Text;
  bool operator==(const Warning&) const = default;
};

// The entries, in the order of the completeness list.
std::vector<Warning>& Warnings();
// Set while the error list page is left with the error list still the
// step: the next error list or completion page shows the entries as they are
// instead of building them again.
extern bool WarningsKept;

// Builds the entries again from the completeness list of the current data.
void RebuildWarnings();
// Forgets the entries and the mark: another return was opened or started.
void ForgetWarnings();

}  // namespace ftb
