// Parent, spouse's parent or invalid relative offset: did you maintain one?
// No clears the item (asked) and goes on to the tax offsets hub regardless.

#include "program/items/pages/forms/TQ42_01.h"
#include "program/items/parentoffset.h"
#include "program/shell/pagepattern.h"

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
  static constexpr int kItemT8Fields[] = {parent_offset::kReturnOffset, parent_offset::kDependants,
                                          parent_offset::kShares, parent_offset::kShared, parent_offset::kOffset};
};

MORVANE_PAGE(TQ42_01)
