#include "program/engine/navstate.h"

std::int32_t CurSection = 0;
std::int32_t CurStep = 0;
std::vector<std::int32_t> PageHistory;

void ClearPageHistory() { PageHistory.clear(); }

namespace {

// The parts of a section whose pages belong together: from their first step
// to their last.
struct StepRange {
  std::int32_t first;
  std::int32_t last;
};

// Section 22: the asset categories, each from its first page. Steps 1 to 3
// and 16 stand alone.
constexpr StepRange kSection22Parts[] = {{4, 15},  {17, 33}, {34, 41}, {42, 52}, {53, 62},
                                         {63, 74}, {75, 86}, {87, 95}, {96, 98}};

}  // namespace

std::int32_t ResumeStep(std::int32_t section, std::int32_t step) {
  switch (section) {
    case 0:
      return step < 3 ? 7 : step;
    case 22:
      for (const StepRange& part : kSection22Parts) {
        if (step >= part.first && step <= part.last) {
          return part.first;
        }
      }
      return step;
    case 23:
      if (step >= 1 && step <= 3) {
        return 1;
      }
      if (step >= 4 && step <= 12) {
        return 4;
      }
      if (step >= 13 && step <= 15) {
        return 13;
      }
      return step >= 16 ? 17 : step;
    case 79:
      return step == 3 || step == 4 ? 1 : step;
    default:
      return step;
  }
}
