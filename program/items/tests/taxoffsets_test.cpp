// The tax offsets hub through the main window's frame: its body section at
// each of its page indexes, its boxes and their menus, and Next.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/items/items.h"
#include "program/shell/tests/pagetest.h"

namespace {

using namespace page_test;

class TaxOffsetsHub : public PageTest {
 protected:
  TaxOffsetsHub() : PageTest({RegisterItemPages}) {}

  template <class T>
  T* OnPage(const std::string& name) {
    return dynamic_cast<T*>(vcltest::FindByName(name, CurPage));
  }
};

TEST_F(TaxOffsetsHub, EachIndexShowsItsBodySection) {
  const int indexes[] = {5201, 5501, 6501};
  for (int section = 1; section <= 3; ++section) {
    const int index = indexes[section - 1];
    Run({.Name = "show " + std::to_string(index), .Start = ShowIndex(index), .Path = {index}});
    ASSERT_EQ(ClassShown(), "TQ34_02") << index;
    EXPECT_EQ(CurPage->Caption(), "Tax Offsets");
    auto* body = OnPage<TTextLbl>("BodLbl");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->CurrentSection(), section) << index;
  }
}

TEST_F(TaxOffsetsHub, NextBoxesAndMenusLeadToTheirPages) {
  const TPageCase rows[] = {
      {.Name = "5201 Next", .Start = ShowIndex(5201), .Steps = {Next()}, .Path = {5201, 5301}},
      {.Name = "5501 Next", .Start = ShowIndex(5501), .Steps = {Next()}, .Path = {5501, 5601}},
      {.Name = "6501 Next goes on to the other items",
       .Start = ShowIndex(6501),
       .Steps = {Next()},
       .Path = {6501, 6601}},
      {.Name = "a click on Dependant Tax Offsets",
       .Start = ShowIndex(6501),
       .Steps = {Click("TextLbl3")},
       .Path = {6501, 5301}},
      {.Name = "a click on Income Tax Offsets",
       .Start = ShowIndex(5201),
       .Steps = {Click("TextLbl4")},
       .Path = {5201, 5601}},
      {.Name = "a click on Other Tax Offsets",
       .Start = ShowIndex(5501),
       .Steps = {Click("TextLbl5")},
       .Path = {5501, 5901}},
      {.Name = "the zone at once",
       .Start = ShowIndex(5201),
       .Steps = {Choose("TextLbl5", 40, 12, "T6   - Zone")},
       .Path = {5201, 6101}},
      {.Name = "annuity or pension",
       .Start = ShowIndex(5201),
       .Steps = {Choose("TextLbl4", 5, 5, "        - Annuity or Pension")},
       .Path = {5201, 5706}},
      {.Name = "parents",
       .Start = ShowIndex(6501),
       .Steps = {Choose("TextLbl3", 5, 5, "T8   - Parent, parent-in-law and invalid relative")},
       .Path = {6501, 5401}},
  };
  for (const TPageCase& row : rows) Run(row);
}

// Every box: its Tag, and its menu's items as shown and their Tags.
TEST_F(TaxOffsetsHub, BoxesCarryTheirPagesAndItems) {
  struct {
    const char* box;
    int tag;
    std::vector<std::string> items;
    std::vector<int> tags;
  } const boxes[] = {
      {"TextLbl3",
       5301,
       {"T1   - Spouse / Child-housekeeper / Housekeeper", "T8   - Parent, parent-in-law and invalid relative"},
       {5301, 5401}},
      {"TextLbl4",
       5601,
       {"T2   - Low income aged person", "T3   - Superannuation Contributions", "        - Annuity or Pension",
        "T4   - 30% private health insurance rebate"},
       {5601, 5701, 5706, 5801}},
      {"TextLbl5",
       5901,
       {"T5   - Superannuation contributions on behalf of spouse", "T6   - Zone", "        - Overseas forces",
        "T7   - Medical expenses", "T9   - Landcare and/or water facility", "T10 - Heritage conservation",
        "       - Interest from Government securities",
        "       - Interest from the land transport facilities tax rebate scheme or infrastructure borrowings"},
       {6001, 6101, 6112, 6201, 6301, 6401, 6402, 6403}},
  };
  Run({.Name = "the hub", .Start = ShowIndex(5201), .Path = {5201}});
  for (const auto& b : boxes) {
    auto* box = OnPage<TTextLbl>(b.box);
    ASSERT_NE(box, nullptr) << b.box;
    EXPECT_EQ(box->Tag, b.tag) << b.box;
    TPopupMenu* menu = GetPopupMenu(box);
    ASSERT_NE(menu, nullptr) << b.box;
    TDialogScript::Clear();
    vcltest::ChooseNoPopupItem();
    vcltest::RightClickAt(box, 50, 17);
    const auto shown = TDialogScript::Shown("Popup");
    ASSERT_EQ(shown.size(), 1u) << b.box;
    EXPECT_EQ(shown[0].Buttons, b.items) << b.box;
    std::vector<int> tags;
    for (int i = 0; i < menu->Items()->Count(); ++i) tags.push_back(menu->Items()->Items(i)->Tag);
    EXPECT_EQ(tags, b.tags) << b.box;
    EXPECT_EQ(Shown(), 5201);
  }
}

}  // namespace
