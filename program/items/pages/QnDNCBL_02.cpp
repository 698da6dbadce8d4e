// Item 15, deferred non-commercial business losses: whether a business
// activity, in partnership or as a sole trader, made a loss. Yes goes by the
// income shown at items 12 to 14; No clears the item (asked, moving on
// regardless) and goes on to item 16.

#include <iterator>

#include "program/engine/fieldstore.h"
#include "program/items/pages/forms/TQDNCBL_02.h"
#include "program/shell/pagepattern.h"

class TQDNCBL_02 final : public TQDNCBL_02Form {
 public:
  using TQDNCBL_02Form::TQDNCBL_02Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (!AnsweredYes(Sender)) {
      DeleteItemMoveOn(kItem15Fields, kItem16Page);
      return;
    }
    // Nothing shown at all: page 2702; nothing from partnerships or trusts:
    // page 2703; otherwise the partnership rules first (page 2704).
    const bool noDistributions = AllEmpty(kDistributionFields);
    const int steps = noDistributions && AllEmpty(kNonCommercialFields) ? 1 : noDistributions ? 2 : 3;
    MoveByAnswer(Sender, steps, 0);
  }

 private:
  static constexpr int kItem15Fields[] = {227, 228, 229, 230, 231, 232, 233, 234, 235, 236, 237, 238,
                                          239, 240, 241, 242, 243, 244, 383, 391, 392, 582, 756};
  static_assert(std::size(kItem15Fields) == 23);
  static constexpr int kItem16Page = 2801;

  // The distributions from partnerships and trusts (item 12).
  static constexpr int kDistributionFields[] = {146, 151, 147, 152};
  // Personal services income (item 13) and business income (item 14).
  static constexpr int kNonCommercialFields[] = {387, 163, 164};

  static bool AllEmpty(std::span<const int> fields) {
    for (int field : fields)
      if (!FieldEmpty(field)) return false;
    return true;
  }
};

MORVANE_PAGE(TQDNCBL_02)
