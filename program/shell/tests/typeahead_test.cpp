// The type-ahead key handlers driven by typed keys: the title list picked by
// its first letters and the state edit completed from one letter.
#include "program/shell/typeahead.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/vcl/testing/vcl_testing.h"
#include "platform/vcl/vcl.h"

namespace typeahead_test {

namespace {

class TypeAheadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application->Reset();
    TDialogScript::Clear();
    form = CreateNew<TForm>(Application);
    form->SetBounds(0, 0, 400, 300);
    box = new TComboBox(form);
    box->SetParent(form);
    LoadTitles(*box->Items(), 1);
    box->OnKeyPress = TKeyPressEvent(
        std::function<void(TObject*, char&)>([this](TObject*, char& key) { ComboTypeAhead(box, key, prefix); }));
    box->OnChange = TNotifyEvent(std::function<void(TObject*)>([this](TObject*) { ++changes; }));
    box->OnEnter = TNotifyEvent(std::function<void(TObject*)>([this](TObject*) { prefix.clear(); }));
    state = new TEdit(form);
    state->SetParent(form);
    state->SetTop(40);
    state->OnKeyPress = TKeyPressEvent(std::function<void(TObject*, char&)>(&StateEditKeyPress));
    form->Show();
  }
  void TearDown() override {
    Application->Reset();
    TDialogScript::Clear();
  }
  void Pick(const std::string& keys) {
    state->SetFocus();
    box->SetFocus();
    vcltest::Type(keys);
  }
  void State(const std::string& keys) {
    box->SetFocus();
    state->SetText("");
    state->SetFocus();
    vcltest::Type(keys);
  }

  TForm* form = nullptr;
  TComboBox* box = nullptr;
  TEdit* state = nullptr;
  std::string prefix;
  int changes = 0;
};

TEST_F(TypeAheadTest, TitlesPickedByTheirFirstLetters) {
  Pick("M");
  EXPECT_EQ(box->ItemIndex(), 66);
  EXPECT_EQ(box->Text(), "Madam");
  EXPECT_EQ(box->SelStart(), 0);
  EXPECT_EQ(box->SelLength(), 1);
  vcltest::Type("r");  // letter case does not count
  EXPECT_EQ(box->ItemIndex(), 77);
  EXPECT_EQ(box->Text(), "Mr");
  EXPECT_EQ(box->SelLength(), 2);
  vcltest::Type("s");
  EXPECT_EQ(box->Text(), "Mrs");
  EXPECT_EQ(changes, 3);

  Pick("Lieutenant C");
  EXPECT_EQ(box->Text(), "Lieutenant Colonel");
  vcltest::Type("om");
  EXPECT_EQ(box->Text(), "Lieutenant Commander");
}

// A letter that no item begins with leaves the choice as it was, with the
// list closed or dropped down.
TEST_F(TypeAheadTest, NoMatchLeavesTheChoiceOrStartsAgain) {
  Pick("X");
  EXPECT_EQ(box->ItemIndex(), -1);
  EXPECT_EQ(box->Text(), "");
  EXPECT_EQ(prefix, "");

  // M then Z: no title begins with MZ, nor with Z: Madam stays.
  Pick("MZ");
  EXPECT_EQ(box->ItemIndex(), 66);
  EXPECT_EQ(box->Text(), "Madam");
  EXPECT_EQ(prefix, "");
  box->SetDroppedDown(true);
  changes = 0;
  vcltest::Type("X");
  EXPECT_EQ(box->ItemIndex(), 66);
  EXPECT_EQ(box->Text(), "Madam");
  EXPECT_TRUE(box->DroppedDown());
  EXPECT_EQ(changes, 0);
  vcltest::Press(VK_RETURN);
  EXPECT_EQ(box->Text(), "Madam");

  // M then D: MD matches nothing, D alone picks Dame.
  Pick("MD");
  EXPECT_EQ(box->Text(), "Dame");
  EXPECT_EQ(prefix, "D");
}

TEST_F(TypeAheadTest, BackspaceAndControlKeys) {
  Pick("Ca");
  ASSERT_EQ(box->Text(), "Cadet");
  box->SetDroppedDown(true);
  vcltest::Press(VK_BACK);
  EXPECT_EQ(box->ItemIndex(), -1);
  EXPECT_EQ(box->Text(), "");
  EXPECT_EQ(prefix, "");
  EXPECT_FALSE(box->DroppedDown());

  vcltest::Type("Sw");
  ASSERT_EQ(box->Text(), "Swami");
  box->SetDroppedDown(true);
  box->SetSelStart(0);
  box->SetSelLength(2);
  char enter = 13;
  ComboTypeAhead(box, enter, prefix);
  EXPECT_EQ(enter, 0);
  EXPECT_FALSE(box->DroppedDown());
  EXPECT_EQ(box->Text(), "Swami");
  EXPECT_EQ(box->ItemIndex(), 106);
}

struct StateCase {
  const char* keys;
  const char* text;
};

TEST_F(TypeAheadTest, StateCodesFromOneLetter) {
  const StateCase cases[] = {
      {"N", "NSW"}, {"NT", "NT"}, {"NS", "NSW"}, {"S", "SA"},  {"T", "TAS"}, {"t", "TAS"},  {"nt", "NT"},
      {"A", "ACT"}, {"W", "WA"},  {"q", "QLD"},  {"V", "VIC"}, {"X", ""},    {"V9", "VIC"}, {"ST", "TAS"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    State(c.keys);
    EXPECT_EQ(state->Text(), c.text);
  }
  State("N");
  EXPECT_EQ(state->SelStart(), 0);
  EXPECT_EQ(state->SelLength(), 1);
  // The caret after the N also counts.
  state->SetText("N");
  state->SetSelStart(1);
  vcltest::Type("T");
  EXPECT_EQ(state->Text(), "NT");

  vcltest::Press(VK_BACK);
  EXPECT_EQ(state->Text(), "");

  // A sender that is not an edit is left alone.
  char key = 'N';
  StateEditKeyPress(box, key);
  EXPECT_EQ(key, 'N');
}

// A code typed in full ends as that code, each letter choosing the code the
// letters typed so far begin; a letter that begins none starts again from
// itself, by the one-letter rules.
TEST_F(TypeAheadTest, StateCodesTypedInFullStayThemselves) {
  const StateCase cases[] = {
      {"TAS", "TAS"}, {"TA", "TAS"},  {"NSW", "NSW"}, {"NT", "NT"},    {"WA", "WA"},   {"SA", "SA"},    {"ACT", "ACT"},
      {"QLD", "QLD"}, {"VIC", "VIC"}, {"vic", "VIC"}, {"TASA", "ACT"}, {"WAT", "TAS"}, {"NSWN", "NSW"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    State(c.keys);
    EXPECT_EQ(state->Text(), c.text);
  }
  // The caret stands behind the letters typed.
  State("TA");
  EXPECT_EQ(state->SelStart(), 2);
  EXPECT_EQ(state->SelLength(), 0);
  // A code the edit holds, all of it selected as entering selects it, is
  // replaced by the one-letter rule.
  state->SetText("VIC");
  state->SetSelStart(0);
  state->SetSelLength(3);
  vcltest::Type("W");
  EXPECT_EQ(state->Text(), "WA");
}

}  // namespace

}  // namespace typeahead_test
