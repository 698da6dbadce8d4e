// The hubs' tests (income, deductions, tax offsets): one fixture that shows
// a hub at each of its page indexes and checks its body section, and that
// right-clicks each of its boxes and checks the box's page and its menu.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/items/items.h"
#include "program/shell/tests/pagetest.h"

namespace hub_test {

// A hub: its class and caption at each of its page indexes, in the order of
// the sections its body label shows there (1, 2, ...).
struct THub {
  const char* ClassName;
  const char* Caption;
  const char* BodyLabel;
  std::vector<int> Indexes;
};

// A box of a hub: its Tag (the page a click shows), and its menu's items as
// a right click shows them, with their Tags.
struct THubBox {
  const char* Name;
  int Tag;
  std::vector<std::string> Items;
  std::vector<int> Tags;
};

class HubTest : public page_test::PageTest {
 protected:
  HubTest() : PageTest({RegisterItemPages}) {}

  // The hub at a page index, and nothing asked of it.
  void ShowHub(int pageIndex) {
    Run({.Name = "show " + std::to_string(pageIndex), .Start = page_test::ShowIndex(pageIndex), .Path = {pageIndex}});
  }

  void CheckSections(const THub& hub) {
    for (std::size_t i = 0; i < hub.Indexes.size(); ++i) {
      const int index = hub.Indexes[i];
      SCOPED_TRACE(index);
      ShowHub(index);
      ASSERT_EQ(ClassShown(), hub.ClassName);
      EXPECT_EQ(CurPage->Caption(), hub.Caption);
      auto* body = OnPage<TTextLbl>(hub.BodyLabel);
      ASSERT_NE(body, nullptr);
      EXPECT_EQ(body->CurrentSection(), static_cast<int>(i) + 1);
    }
  }

  // Each box on the hub at `pageIndex`: its Tag, its menu (no automatic
  // popup) with its items and their Tags, shown at the box's left edge + 30
  // and the mouse's height; the hub stays when no item is chosen.
  void CheckBoxes(int pageIndex, const std::vector<THubBox>& boxes) {
    ShowHub(pageIndex);
    for (const THubBox& b : boxes) {
      SCOPED_TRACE(b.Name);
      auto* box = OnPage<TTextLbl>(b.Name);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->Tag, b.Tag);
      TPopupMenu* menu = GetPopupMenu(box);
      ASSERT_NE(menu, nullptr);
      EXPECT_FALSE(menu->AutoPopup);
      TDialogScript::Clear();
      vcltest::ChooseNoPopupItem();
      vcltest::RightClickAt(box, 50, 17);
      const auto shown = TDialogScript::Shown("Popup");
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(shown[0].Buttons, b.Items);
      std::vector<int> tags;
      for (int i = 0; i < menu->Items()->Count(); ++i) tags.push_back(menu->Items()->Items(i)->Tag);
      EXPECT_EQ(tags, b.Tags);
      int left = 0, top = 0;
      for (const TControl* c = box; c != nullptr; c = c->Parent()) left += c->Left(), top += c->Top();
      EXPECT_EQ(menu->PopupPoint().x, left + 30);
      EXPECT_EQ(menu->PopupPoint().y, top + 17);
      EXPECT_EQ(Shown(), pageIndex);
    }
  }
};

}  // namespace hub_test
