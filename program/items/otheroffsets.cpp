#include "program/items/otheroffsets.h"

#include "program/engine/fieldstore.h"
#include "program/items/fields.h"
#include "program/shell/childform.h"  // CurPageIndex

namespace {

// The page of the offset found at k = start + n (n counted from 1 at the
// start's bit), 10 when no chosen bit was found; 0 for a k that leads
// nowhere.
int OffsetPage(int k) {
  switch (k) {
    case 2:
      return 6001;
    case 3:
      return 6101;
    case 4:
      return 6112;
    case 5:
      return FieldChecked(2) ? 6201 : 6202;
    case 6:
      return 6301;
    case 7:
      return 6401;
    case 8:
      return 6402;
    case 9:
      return 6403;
    case 10:
      return 6501;
    default:
      return 0;
  }
}

}  // namespace

int NextOtherOffsetPage(int start) {
  if (start < 1 || start > 9) return CurPageIndex;
  long long bits = static_cast<long long>(GetFieldRounded(items::kChosenOffsetsField)) >> (start - 1);
  int n = 1;
  while (n < 10 && (bits & 1) == 0) {
    ++n;
    bits >>= 1;
  }
  const int page = OffsetPage(n == 10 ? 10 : start + n);
  if (page != 0) CurPageIndex = page;
  return CurPageIndex;
}
