// Dependant tax offsets: do you have a dependant? No clears the spouse's
// part (asked); only when it was cleared, the child-housekeeper, housekeeper
// and item T8 data go too, without a question, and every part records that
// there is none. The tax offsets hub follows either way.

#include "program/engine/recalc.h"
#include "program/items/pages/dependantpages.h"
#include "program/items/pages/forms/TQ36_00.h"
#include "program/items/parentoffset.h"

class TQ36_00 final : public TQ36_00Form {
 public:
  using TQ36_00Form::TQ36_00Form;

  void FormShow(TObject*) override {
    if (PlacedInFrame()) RecalculateTotals();
    ShowYesNoQuestion(this);
  }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(5302);
      return;
    }
    if (!DeleteItemReadResult(kSpouseFields, dependants::kOffsetsHubPage)) return;
    DeleteItemData(kChildHousekeeperFields, false);
    DeleteItemData(kHousekeeperFields, false);
    DeleteItemData(kParentFields, false);
    dependants::SetStatus(dependants::kHousekeeperStatus, 4);
    dependants::SetStatus(dependants::kChildHousekeeperStatus, 4);
    dependants::SetStatus(dependants::kSpouseStatus, 6);
  }

 private:
  static constexpr int kSpouseFields[] = {97, 99, 100, 273, 464, 465, 467, 468, 469};
  static constexpr int kChildHousekeeperFields[] = {97, 99, 100, 470, 471, 472, 473, 816};
  static constexpr int kHousekeeperFields[] = {97, 99, 100, 475, 476, 477, 553, 829};
  static constexpr int kParentFields[] = {parent_offset::kReturnOffset, parent_offset::kDependants,
                                          parent_offset::kShares, parent_offset::kShared, parent_offset::kOffset};
};

MORVANE_PAGE(TQ36_00)
