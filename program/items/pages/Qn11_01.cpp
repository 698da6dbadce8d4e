// Item 14, business income: whether there is any. No clears the whole item
// (asked, moving on regardless), rolls the business depreciation sets up
// again and goes on to item 15.

#include <array>

#include "program/engine/recalc.h"
#include "program/engine/worksheets.h"
#include "program/items/depreciation.h"
#include "program/items/pages/forms/TQ11_01.h"
#include "program/shell/pagepattern.h"

class TQ11_01 final : public TQ11_01Form {
 public:
  using TQ11_01Form::TQ11_01Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override;

 private:
  // The item's fields as runs of ids, first and last.
  static constexpr std::array<std::array<int, 2>, 16> kItem14Runs = {{{163, 166},
                                                                      {168, 168},
                                                                      {245, 248},
                                                                      {274, 274},
                                                                      {276, 283},
                                                                      {285, 371},
                                                                      {373, 377},
                                                                      {381, 382},
                                                                      {393, 393},
                                                                      {425, 426},
                                                                      {497, 498},
                                                                      {529, 530},
                                                                      {592, 595},
                                                                      {762, 764},
                                                                      {805, 805},
                                                                      {952, 953}}};
  static constexpr std::size_t kItem14FieldCount = [] {
    std::size_t count = 0;
    for (const auto& run : kItem14Runs) count += run[1] - run[0] + 1;
    return count;
  }();
  static constexpr std::array<int, kItem14FieldCount> kItem14Fields = [] {
    std::array<int, kItem14FieldCount> ids{};
    std::size_t n = 0;
    for (const auto& run : kItem14Runs)
      for (int id = run[0]; id <= run[1]; ++id) ids[n++] = id;
    return ids;
  }();
  static_assert(kItem14Fields.size() == 129);

  static constexpr int kItem15Page = 2701;
};

void TQ11_01::UserYesNo(TObject* Sender) {
  if (AnsweredYes(Sender)) {
    MoveByAnswer(Sender, 1, 0);
    return;
  }
  DeleteItemMoveOn(kItem14Fields, kItem15Page);
  RollUpWorksheets(depreciation::kPrimaryKind);
  RollUpWorksheets(depreciation::kNonPrimaryKind);
  RecalculateTotals();
}

MORVANE_PAGE(TQ11_01)
