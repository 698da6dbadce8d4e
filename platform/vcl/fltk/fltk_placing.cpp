/*
 * Requests pile up in one list that reports are judged against; a report matching the newest, or
 * foreign to the list, empties it.
 */
#include "platform/vcl/fltk/fltk_placing.h"

#include <algorithm>
#include <cstddef>

namespace vclfltk_internal {

void TPlacing::Ask(const TPlace& from, const TPlace& to) {
  if (seen_.empty()) seen_.push_back(from);
  if (seen_.size() >= static_cast<std::size_t>(kMostSeen)) seen_.erase(seen_.begin());
  seen_.push_back(to);
}

TPlacing::TReport TPlacing::Judge(const TPlace& report) {
  if (seen_.empty()) return TReport::Unasked;
  // Tested first, since the newest place would also pass the part-by-part test below.
  if (report == seen_.back()) {
    seen_.clear();
    return TReport::Answered;
  }
  const auto had = [&](auto part) {
    return std::any_of(seen_.begin(), seen_.end(), [&](const TPlace& p) { return part(p) == part(report); });
  };
  // Parts may come from different entries: after (0,0,100,100) then (50,60,200,200), a report of
  // (50,0,200,100) is on the way.
  if (had([](const TPlace& p) { return p.x; }) && had([](const TPlace& p) { return p.y; }) &&
      had([](const TPlace& p) { return p.w; }) && had([](const TPlace& p) { return p.h; }))
    return TReport::OnTheWay;
  seen_.clear();
  return TReport::Elsewhere;
}

}  // namespace vclfltk_internal
