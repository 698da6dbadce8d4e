// Parent, spouse's parent or invalid relative offset: did you maintain one?
// No clears the item (asked) and goes on to the tax offsets hub regardless.

#include "program/items/pages/forms/TQ42_01.h"
#include "program/items/parentoffset.h"
#include "program/shell/pagepattern.h"

namespace {

using parent_offset::kDependants;
using parent_offset::kOffset;
using parent_offset::kReturnOffset;
using parent_offset::kShared;
using parent_offset::kShares;

}  // namespace

class TQ42_01 final : public TQ42_01Form {
 public:
  using TQ42_01Form::TQ42_01Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(5402);
      return;
    }
    DeleteItemMoveOn(kItemT8Fields, 5501);
  }

 private:
  static constexpr int kItemT8Fields[] = {kReturnOffset, kDependants, kShares, kShared, kOffset};
};

MORVANE_PAGE(TQ42_01)
