// A row of a low-value pool deleted with Ctrl+Delete counts nowhere: not in
// the pool's totals, its summary, the block's summary or the owner's item,
// nor in the estimate or the lodgment file. The pool page is one class in
// four depreciation blocks; in each, the walk with an item typed and deleted
// ends as the walk with no item, and the walk that keeps the item shows
// that these places do count it, also when its last cell is still being
// typed into as the page is left.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/vcl/vcl.h"
#include "program/capitalgains/capitalgains.h"
#include "program/engine/fieldstore.h"
#include "program/familybenefit/familybenefit.h"
#include "program/items/depreciation.h"
#include "program/items/items.h"
#include "program/shell/pages/pages.h"
#include "program/shell/tests/pagetest.h"
#include "program/shell/xgrid.h"
#include "program/validation/lodgment.h"
#include "program/validation/pages/pages.h"

namespace page_test::pooldeletion_test {

namespace {

class PoolDeletion : public PageTest {
 protected:
  PoolDeletion()
      : PageTest({RegisterWelcomePages, RegisterValidationPages, RegisterItemPages, RegisterFamilyBenefitPages,
                  RegisterCapitalGainsPages}) {}
  void TearDown() override {
    CurrentDepreciationKind = 0;
    PageTest::TearDown();
  }

  // What the walk leaves where the pool counts.
  struct TOutcome {
    // The pool's totals as the page works them out, on the page before Next
    // (right after the deletion): its amounts and its totals row.
    std::map<int, std::string> page;
    std::map<int, std::string> pool;  // the pool summary's amounts
    std::string total;                // the block summary's depreciation
    long double owner = 0;            // the owner item's depreciation
    std::map<int, std::string> estimate;
    std::string lodgment;
    bool walked = false;  // every step was done
  };

  enum TItem { kNone, kKept, kDeleted, kTypedLast };

  // The block of `kind` entered at its pool page with the pool elected; an
  // LVP item of 400 typed (and the cell left, so that the page counts it),
  // then deleted from its row when asked; Next to the pool summary, Next to
  // the block's summary, No back to the owner and Next there; then the
  // estimate and the lodgment file.
  TOutcome Walk(int kind, int poolPage, int ownerPage, int ownerField, TItem item) {
    TOutcome out;
    const std::string name = std::to_string(poolPage) + (item == kNone        ? " no item"
                                                         : item == kKept      ? " kept"
                                                         : item == kTypedLast ? " typed last"
                                                                              : " deleted");
    SCOPED_TRACE(name);
    Run({.Name = name, .Start = ShowIndex(401), .Path = {401}});
    CurrentDepreciationKind = kind;
    std::vector<TPageStep> steps = {Seed(Number(804, 1)), ShowIndex(poolPage)};
    if (item != kNone)
      for (const TPageStep& s :
           {TypeCell("XGrid1", 0, 1, "Printer"), TypeCell("XGrid1", 1, 1, "LVP"), TypeCell("XGrid1", 2, 1, "400")})
        steps.push_back(s);
    if (item == kKept || item == kDeleted) steps.push_back(TypeCell("XGrid1", 0, 2, ""));
    if (item == kDeleted)
      for (const TPageStep& s : {TypeCell("XGrid1", 2, 1, ""), Answer(mrOk), Press(VK_DELETE, TShiftState{ssCtrl})})
        steps.push_back(s);
    for (const TPageStep& s : steps)
      if (const std::string fault = Do(s); !fault.empty()) {
        ADD_FAILURE() << s.Describe() << ": " << fault;
        return out;
      }
    for (int id : {1101, 1102, 1103, 1104}) out.page[id] = GetFieldText(id);
    if (auto* grid = OnPage<TXGrid>("XGrid1"))
      for (int col = 0; col < grid->ColCount(); ++col)
        if (grid->ColumnTotalled(col)) out.page[-col - 1] = grid->ColumnTotalText(col);
    EXPECT_EQ(Do(Next()), "");
    EXPECT_EQ(Shown(), poolPage + 1);
    for (int id : {1101, 1106, 1107, 1109, 1110}) out.pool[id] = GetFieldText(id);
    EXPECT_EQ(Do(Next()), "");
    EXPECT_EQ(Shown(), poolPage + 3);
    if (auto* total = OnPage<TLabel>("DepreciationValue")) out.total = total->Caption();
    EXPECT_EQ(Do(No()), "");
    EXPECT_EQ(Shown(), ownerPage);
    out.owner = GetFieldVal(ownerField, false);
    // The owner's page passes its depreciation on into the return when it is left.
    EXPECT_EQ(Do(Next()), "");
    EXPECT_NE(Shown(), ownerPage);
    EXPECT_EQ(Do(ShowIndex(7801)), "");
    for (int id : {91, 96, 192, 396, 397, 883}) out.estimate[id] = GetFieldText(id);
    for (int id = 661; id <= 699; ++id) out.estimate[id] = GetFieldText(id);
    WriteLodgmentFile(root_);
    const std::string file = root_ + "/" + LodgmentFileName;
    std::ifstream in(file, std::ios::binary);
    out.lodgment.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    out.walked = true;
    std::vector<TDialogSeen> asked;
    if (item == kDeleted)
      asked = {{"Beep", "", ""}, {"MessageDlg", "Confirm", "Are you sure you want to delete this row?"}};
    EXPECT_EQ(Dialogs(), asked) << "only the deletion asks";
    return out;
  }
};

TEST_F(PoolDeletion, ARowDeletedByCtrlDeleteCountsNowhere) {
  const struct {
    int kind;
    int poolPage;
    int ownerPage;
    int ownerField;
  } blocks[] = {
      {181, 1708, 1703, 725},  // a rental property
      {11, 2614, 2609, 336},   // primary production
      {12, 2622, 2609, 337},   // non-primary production
      {10, 4009, 4004, 951},   // work-related depreciation (item D5)
  };
  for (const auto& b : blocks) {
    SCOPED_TRACE(b.poolPage);
    const TOutcome none = Walk(b.kind, b.poolPage, b.ownerPage, b.ownerField, kNone);
    const TOutcome kept = Walk(b.kind, b.poolPage, b.ownerPage, b.ownerField, kKept);
    const TOutcome deleted = Walk(b.kind, b.poolPage, b.ownerPage, b.ownerField, kDeleted);
    const TOutcome typedLast = Walk(b.kind, b.poolPage, b.ownerPage, b.ownerField, kTypedLast);
    if (!none.walked || !kept.walked || !deleted.walked || !typedLast.walked) continue;
    // 400 at 37.5 %.
    EXPECT_EQ(kept.pool.at(1101), "400");
    EXPECT_EQ(kept.pool.at(1109), "150");
    EXPECT_EQ(kept.total, "$150");
    EXPECT_EQ(kept.owner, 150);
    EXPECT_NE(kept.page, none.page);
    EXPECT_NE(kept.estimate, none.estimate);
    EXPECT_NE(kept.lodgment, none.lodgment);

    EXPECT_EQ(deleted.page, none.page) << "the page counts the deleted item until it is left";
    EXPECT_EQ(deleted.pool, none.pool);
    EXPECT_EQ(deleted.total, none.total);
    EXPECT_EQ(deleted.owner, none.owner);
    EXPECT_EQ(deleted.estimate, none.estimate);
    EXPECT_TRUE(deleted.lodgment == none.lodgment) << "the lodgment file counts the deleted item";

    EXPECT_EQ(typedLast.pool, kept.pool);
    EXPECT_EQ(typedLast.total, kept.total);
    EXPECT_EQ(typedLast.owner, kept.owner);
    EXPECT_EQ(typedLast.estimate, kept.estimate);
    EXPECT_TRUE(typedLast.lodgment == kept.lodgment) << "the lodgment file misses the item typed last";
  }
}

}  // namespace

}  // namespace page_test::pooldeletion_test
