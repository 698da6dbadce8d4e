// Section 1 of the asset worksheets (registration) and the categories'
// introductions through the main window's frame: the type lists and their
// defaults, the 11.45am pair, the move to the next Section with the answers
// it records, and the leave check.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/testing/vcl_testing.h"
#include "program/capitalgains/capitalgains.h"
#include "program/capitalgains/tests/cgt_fixture.h"
#include "program/engine/fieldstore.h"
#include "program/engine/worksheets.h"
#include "program/shell/taxedit.h"
#include "program/shell/tests/pagetest.h"

namespace page_test::registration_test {

namespace {

// Fills in Section 1 of an asset worksheet as a user would, and checks what the page chooses by
// itself, what it refuses and where Next leads. Most steps depend on focus: the page acts on a
// description or a date when its box is left, so the tests click another control before they look
// at the result. Run plays a list of steps from a start page and checks the pages passed through.
// The answers recorded on the way out are read through Instance, which opens the stored worksheet
// again.
class CgtRegistration : public cgt_test::CgtPageTest {
 protected:
  // The get functions read the open worksheet, so the instance is loaded around the check. It is
  // saved again afterwards, so a check should only read: a field it set would be stored.
  void Instance(int kind, int instance, const std::function<void()>& check) {
    frame->LoadWorksheetInstance(kind, instance);
    check();
    frame->SaveWorksheetInstance(kind, instance);
  }
  TDialogSeen Message(const std::string& text) { return {"ShowMessage", "morvane2001", text}; }
};

// The default type is set only when a typed description is left, and until then nothing is chosen.
// The index stored in 713 counts within the page's own list, while the code in 714 means the same
// on every page: "ON" goes with 2 on page 2266 but with 10 on page 2306.
TEST_F(CgtRegistration, TypeListsAndDefaults) {
  const struct {
    int page;
    std::vector<std::string> types;
    std::string chosen;  // on leaving a typed description
    int index;
    std::string code;
  } rows[] = {
      {2207, {"Active asset - Shares", "Non-active asset - Shares"}, "Non-active asset - Shares", 1, "SN"},
      {2246,
       {"Active asset - Real estate", "Non-active asset - Real estate"},
       "Non-active asset - Real estate",
       1,
       "RN"},
      {2256, {"Collectables", "Personal use assets"}, "", -1, ""},
      {2266,
       {"Goodwill on sale of business", "Active asset - Other asset or CGT event",
        "Non-active asset - Other asset or CGT event"},
       "Non-active asset - Other asset or CGT event",
       2,
       "ON"},
      {2306,
       {"Active asset - Units in a unit trust", "Non-active asset - Units in a unit trust", "Active asset - Shares",
        "Non-active asset - Shares", "Active asset - Real estate", "Non-active asset - Real estate", "Goodwill",
        "Collectables", "Personal-use assets", "Active asset - Other asset or CGT event",
        "Non-active asset - Other asset or CGT event"},
       "Non-active asset - Other asset or CGT event",
       10,
       "ON"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.page);
    Run({.Name = "types", .Start = ShowIndex(r.page), .Path = {r.page}});
    EXPECT_TRUE(frame->ActionPanel->Visible());
    auto* types = OnPage<TComboBox>("TypeTextComboBox");
    std::vector<std::string> offered;
    for (int i = 0; i < types->Items()->Count(); ++i) offered.push_back(types->Items()->Strings(i));
    EXPECT_EQ(offered, r.types);
    EXPECT_EQ(types->ItemIndex(), -1);
    ASSERT_EQ(Do(Type("DescEdit", "Asset")), "");
    // The click serves only to take the focus out of the description, which brings in the default
    // type.
    ASSERT_EQ(Do(Click("DateofAcqEdit")), "");
    EXPECT_EQ(types->Text(), r.chosen);
    // Page 2256 offers two types with neither as default, so the code field must stay empty until
    // the user chooses.
    if (r.index < 0) {
      EXPECT_TRUE(FieldEmpty(714));
    } else {
      EXPECT_EQ(GetFieldVal(713, false), r.index);
      EXPECT_EQ(GetFieldStr(714), r.code);
      EXPECT_EQ(OnPage<TComboBox>("TypeCodeComboBox")->Text(), r.code);
    }
  }
}

// Letters typed into the asset type box choose the first type they begin,
// with its list dropped down as with it closed; Enter keeps the choice.
TEST_F(CgtRegistration, TypedLettersChooseWithTheListOpen) {
  for (const bool open : {false, true}) {
    SCOPED_TRACE(open ? "open" : "closed");
    Run({.Name = "types", .Start = ShowIndex(2256), .Path = {2256}});
    auto* types = OnPage<TComboBox>("TypeTextComboBox");
    ASSERT_NE(types, nullptr);
    // The keys below go to the control in focus, so the box needs it first.
    types->SetFocus();
    if (open) {
      vcltest::Press(VK_DOWN, TShiftState{ssAlt});
      ASSERT_TRUE(types->DroppedDown());
    }
    vcltest::Type("p");
    EXPECT_EQ(types->ItemIndex(), 1);
    EXPECT_EQ(types->Text(), "Personal use assets");
    // "pc" begins neither type, so the search starts afresh with "c" and finds Collectables, entry
    // 0.
    vcltest::Type("c");  // no type goes on so: the letter starts again
    EXPECT_EQ(types->ItemIndex(), 0);
    vcltest::Press(VK_RETURN);
    // Lets messages still waiting after Enter run before the list's state is read.
    Application->ProcessMessages();
    EXPECT_FALSE(types->DroppedDown());
    EXPECT_EQ(types->ItemIndex(), 0);
    EXPECT_EQ(types->Text(), "Collectables");
  }
}

// The Yes and No boxes are open only for 21/09/1999, the day on which the time of purchase
// decides. They exclude each other, on the page and in fields 727 and 728.
TEST_F(CgtRegistration, CutOverPair) {
  Run({.Name = "21/09/1999",
       .Start = ShowIndex(2246),
       .Steps = {Type("DateofAcqEdit", "21/09/1999"), Click("DescEdit"), Click("PreLegalYesCheckBox")},
       .Path = {2246}});
  auto* yes = OnPage<TCheckBox>("PreLegalYesCheckBox");
  auto* no = OnPage<TCheckBox>("PreLegalNoCheckBox");
  EXPECT_TRUE(yes->Enabled() && no->Enabled());
  EXPECT_TRUE(yes->Checked());
  EXPECT_TRUE(FieldChecked(727));
  ASSERT_EQ(Do(Click("PreLegalNoCheckBox")), "");
  EXPECT_FALSE(yes->Checked());
  EXPECT_TRUE(FieldChecked(728));
  EXPECT_FALSE(FieldChecked(727));
  auto* date = OnPage<TTaxEdit>("DateofAcqEdit");
  // The date box needs the focus before its text changes, so that the click on the description
  // leaves it and the page takes the new date.
  date->SetFocus();
  date->SetText("22/09/1999");
  ASSERT_EQ(Do(Click("DescEdit")), "");
  // One day later the question no longer applies: both boxes are closed, and the No given before
  // is dropped as well.
  EXPECT_FALSE(yes->Enabled() || no->Enabled());
  EXPECT_FALSE(yes->Checked() || no->Checked());
}

// Next goes to Section 2 when the cost base has been worked out already,
// else to Section 3; the trust category goes to its Section 4a.
TEST_F(CgtRegistration, NextChoosesTheSection) {
  // Both runs share these steps and differ only in the cost base answer, so that answer alone
  // explains the different page.
  const std::vector<TPageStep> shares = {Type("DescEdit", "BHP"), Type("DateofAcqEdit", "01/07/1995"),
                                         Click("NonAssPayNoCheckBox")};
  std::vector<TPageStep> adjusted = shares;
  adjusted.push_back(Click("AdjCostbaseYesCheckBox"));
  adjusted.push_back(Next());
  Run({.Name = "cost base", .Start = ShowIndex(2207), .Steps = adjusted, .Path = {2207, 2208}});
  // Next leaves the carry set on this instance, which tells the following Section which worksheet
  // to edit.
  EXPECT_TRUE(CgtCarryFlag);
  EXPECT_EQ(CgtCarriedInstance, 1);
  std::vector<TPageStep> plain = shares;
  plain.push_back(Next());
  Run({.Name = "no cost base", .Start = ShowIndex(2207), .Steps = plain, .Path = {2207, 2209}});
  // Only the payments question was clicked, yet 712 and 1166 are ticked too: the page records
  // answers for questions left open.
  Instance(451, 1, [] {
    EXPECT_EQ(GetFieldStr(710), "BHP");
    EXPECT_TRUE(FieldChecked(712));
    EXPECT_FALSE(FieldChecked(711));
    EXPECT_TRUE(FieldChecked(1166));
    EXPECT_FALSE(FieldChecked(1165));
    EXPECT_TRUE(FieldChecked(1168));
  });

  // The trust page is given no date and still moves on. The click on the type box leaves the
  // description, which brings in the default type "ON" checked below.
  Run({.Name = "trust",
       .Start = ShowIndex(2236),
       .Steps = {Type("DescEdit", "Family trust"), Click("TypeTextComboBox"), Next()},
       .Path = {2236, 2237}});
  // The date box may be missing or merely hidden; either will do.
  EXPECT_FALSE(OnPage<TControl>("DateofAcqEdit") != nullptr && OnPage<TControl>("DateofAcqEdit")->Visible());
  // The trust category records 711 where the shares above recorded 712.
  Instance(453, 1, [] {
    for (int field : {1166, 1168, 711}) EXPECT_TRUE(FieldChecked(field)) << field;
    for (int field : {1165, 1167, 712}) EXPECT_FALSE(FieldChecked(field)) << field;
    EXPECT_EQ(GetFieldStr(714), "ON");
  });
}

// The leave check's tests in order, each with its focus; the move handler
// speaks first when the description is empty.
TEST_F(CgtRegistration, LeaveCheck) {
  const std::string noDescription = "You must select a curent worksheet or enter a description for this asset/event.";
  const struct {
    const char* name;
    int page;
    std::vector<TPageStep> steps;
    std::vector<TDialogSeen> messages;
    const char* focus;
  } rows[] = {
      {"blank", 2207, {Answer(mrOk)}, {Message(noDescription)}, "DescEdit"},
      {"no description",
       2207,
       {Type("DateofAcqEdit", "01/07/1995"), Answer(mrOk), Answer(mrOk)},
       {Message(noDescription), Message("You must enter a description for this asset/event.")},
       "DescEdit"},
      {"no type",
       2256,
       {Type("DescEdit", "Painting"), Type("DateofAcqEdit", "01/07/1995"), Answer(mrOk)},
       {Message("You must select the Asset/Event type from the drop down box.")},
       "TypeTextComboBox"},
      {"no date",
       2246,
       {Type("DescEdit", "House"), Click("AdjCostbaseYesCheckBox"), Answer(mrOk)},
       {Message("You must enter the acquisition date.")},
       "DateofAcqEdit"},
      {"11.45am unanswered",
       2246,
       {Type("DescEdit", "House"), Type("DateofAcqEdit", "21/09/1999"), Click("DescEdit"), Answer(mrOk)},
       {Message("If acquisition date was 21/09/1999, you must answer Yes or No.")},
       "PreLegalYesCheckBox"},
      {"payments unanswered",
       2207,
       {Type("DescEdit", "BHP"), Type("DateofAcqEdit", "01/07/1995"), Answer(mrOk)},
       {Message("You must select either 'Yes' or 'No'.")},
       "NonAssPayYesCheckBox"},
  };
  for (const auto& r : rows) {
    std::vector<TPageStep> steps = r.steps;
    // Next comes last, after the answers, because the messages appear while it runs.
    steps.push_back(Next());
    // The path holds the start page alone: a refused Next must not move.
    Run({.Name = r.name, .Start = ShowIndex(r.page), .Steps = steps, .Path = {r.page}, .Messages = r.messages});
    EXPECT_EQ(Screen->ActiveControl(), OnPage<TWinControl>(r.focus)) << r.name;
  }
}

// A blank Section 1 left by Prev passes and leaves no instance; Section 1
// follows its category's introduction.
TEST_F(CgtRegistration, BlankLeftByPrev) {
  // The same blank page that stops Next lets Prev through, and the empty field 1202 shows that no
  // worksheet was stored for it.
  Run({.Name = "prev",
       .Start = ShowIndex(2205),
       .Steps = {Yes(), Next(), Prev()},
       .Path = {2205, 2206, 2207, 2206},
       .Fields = {Empty(1202)}});
  // One page class serves as Section 1 for all these categories, each directly after its
  // introduction: 2218 leads to 2219, 2305 to 2306.
  for (int page : {2218, 2235, 2245, 2255, 2265, 2277, 2288, 2305}) {
    Run({.Name = "intro", .Start = ShowIndex(page), .Steps = {Next()}, .Path = {page, page + 1}});
    EXPECT_EQ(ClassShown(), "TQCGT_08") << page;
  }
}

}  // namespace

}  // namespace page_test::registration_test
