// The frame's links to the capital gains pages: the shell reaches this
// library only through them.
#include <iterator>
#include <utility>

#include "program/capitalgains/capitalgains.h"
#include "program/shell/framelinks.h"

namespace {

// The capital gains list of the frame's navigator: the section and step of
// each entry, in the list's order (the twelve categories, then the losses,
// the summary and the application of choices).
constexpr std::pair<int, int> kListPage[] = {
    {22, 4},  {22, 16}, {22, 17}, {22, 34}, {22, 42}, {22, 53}, {22, 63}, {22, 75},
    {22, 87}, {22, 96}, {23, 1},  {23, 4},  {23, 13}, {23, 16}, {23, 17},
};

bool ListPage(int index, int& section, int& step) {
  if (index < 0 || index >= static_cast<int>(std::size(kListPage))) return false;
  section = kListPage[index].first;
  step = kListPage[index].second;
  return true;
}

}  // namespace

void LinkCapitalGainsToFrame() { FrameLinks.CapitalGainsListPage = ListPage; }
