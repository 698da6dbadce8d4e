// The spouse details block's leave check under different profiles, over the
// block's controls on the Medicare levy spouse page: which messages speak and
// in what order, where the focus goes, the going-back flag, the date-exit
// checks and the box's rule for field 267.
#include "program/items/spouseblock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/engine/fieldstore.h"
#include "program/items/items.h"
#include "program/shell/framewnd.h"
#include "program/shell/tests/pagetest.h"

namespace page_test::spouseblock_test {

namespace {

// A stop-at-first profile with every kind of test, checked also while going
// back, with the date-exit checks.
const TSpouseCheck kStopChecks[] = {
    {TSpouseTest::NoPeriod, "no period"},
    {TSpouseTest::FromNeedsTo, "from needs to"},
    {TSpouseTest::FromInYear, "from outside"},
    {TSpouseTest::ToNeedsFrom, "to needs from"},
    {TSpouseTest::ToInYear, "to outside"},
    {TSpouseTest::ToAfterFrom, "to before from"},
    {TSpouseTest::EntryEmpty, "income", spouse_fields::kSpouseTaxableIncome, TSpouseWhen::FullYear},
    {TSpouseTest::EntryEmpty, "first name", spouse_fields::kFirstName, TSpouseWhen::Named},
};
const TSpouseProfile kStopAtFirst{.Checks = kStopChecks,
                                  .StopAtFirst = true,
                                  .CheckWhileGoingBack = true,
                                  .UntickedSetsPartYear = true,
                                  .DateFromExitMessage = "from exit",
                                  .DateToExitMessage = "to exit"};
// The same tests, every fault speaking.
const TSpouseProfile kShowAll{.Checks = kStopChecks};

class SpouseBlock : public PageTest {
 protected:
  SpouseBlock() : PageTest({RegisterItemPages}) {}

  TTaxEdit* Edit(const char* name) { return vcltest::Find<TTaxEdit>(name, CurPage); }
  TCheckBox* Box() { return vcltest::Find<TCheckBox>("CheckBox1", CurPage); }
  TSpouseBlock Block(const TSpouseProfile& profile) { return TSpouseBlock(CurPage, Box(), profile); }
};

TEST_F(SpouseBlock, ProfilesDecideTheMessagesAndTheFocus) {
  struct {
    const char* name;
    const TSpouseProfile& profile;
    bool fullYear;
    const char *family, *first, *from, *to, *income;
    bool goingBack;
    std::vector<std::string> messages;
    const char* focus;  // the control of the last fault
  } const cases[] = {
      {"nothing entered", kStopAtFirst, false, "", "", "", "", "", false, {"no period"}, "CheckBox1"},
      {"the empty date text is no date",
       kStopAtFirst,
       false,
       "",
       "",
       "  /  /    ",
       "",
       "",
       false,
       {"no period"},
       "CheckBox1"},
      {"a from alone", kStopAtFirst, false, "", "", "01/08/2000", "", "", false, {"from needs to"}, "TaxEdit5"},
      {"both outside: the first only",
       kStopAtFirst,
       false,
       "",
       "",
       "30/06/2000",
       "01/07/2001",
       "",
       false,
       {"from outside"},
       "TaxEdit4"},
      {"both outside: every fault",
       kShowAll,
       false,
       "",
       "",
       "30/06/2000",
       "01/07/2001",
       "",
       false,
       {"from outside", "to outside"},
       "TaxEdit5"},
      {"a text that is no date is outside the year",
       kStopAtFirst,
       false,
       "",
       "",
       "31/02/2001",
       "30/06/2001",
       "",
       false,
       {"from outside"},
       "TaxEdit4"},
      {"a to alone", kShowAll, false, "", "", "", "30/06/2001", "", false, {"to needs from"}, "TaxEdit4"},
      {"from after to",
       kStopAtFirst,
       false,
       "",
       "",
       "01/08/2000",
       "01/07/2000",
       "",
       false,
       {"to before from"},
       "TaxEdit5"},
      {"the full year without income", kStopAtFirst, true, "", "", "", "", "", false, {"income"}, "TaxEdit6"},
      {"a name without a first name",
       kShowAll,
       true,
       "Citizen",
       "",
       "",
       "",
       "",
       false,
       {"income", "first name"},
       "TaxEdit2"},
      {"all there", kStopAtFirst, true, "Citizen", "Jane", "", "", "0", false, {}, nullptr},
      {"going back, checked", kStopAtFirst, false, "", "", "", "", "", true, {"no period"}, "CheckBox1"},
      {"going back, silent", kShowAll, false, "", "", "", "", "", true, {}, nullptr},
  };
  for (const auto& c : cases) {
    Run({.Name = c.name, .Start = ShowIndex(7203), .Path = {7203}});
    Box()->SetChecked(c.fullYear);
    Edit("TaxEdit1")->SetText(c.family);
    Edit("TaxEdit2")->SetText(c.first);
    if (!c.fullYear) {
      Edit("TaxEdit4")->SetText(c.from);
      Edit("TaxEdit5")->SetText(c.to);
    }
    Edit("TaxEdit6")->SetText(c.income);
    TDialogScript::Clear();
    for (std::size_t i = 0; i < c.messages.size(); ++i) vcltest::AnswerNextDialog(mrOk);
    frame->GoingBack = c.goingBack;
    const bool mayLeave = Block(c.profile).Check();
    frame->GoingBack = false;
    std::vector<std::string> shown;
    for (const TDialogSeen& d : Dialogs()) shown.push_back(d.Text);
    EXPECT_EQ(shown, c.messages) << c.name;
    EXPECT_EQ(mayLeave, c.messages.empty()) << c.name;
    EXPECT_EQ(MayLeavePage, c.messages.empty()) << c.name;
    if (c.focus != nullptr) {
      EXPECT_EQ(vcltest::Focused(), vcltest::FindByName(c.focus, CurPage)) << c.name;
    }
    MayLeavePage = true;
  }
}

TEST_F(SpouseBlock, DateExitChecksEmptyADateOutsideTheYear) {
  struct {
    const char* entry;
    const char* text;
    const char* message;  // null: none, the text kept
  } const cases[] = {
      {"TaxEdit4", "30/06/2000", "from exit"}, {"TaxEdit4", "01/07/2000", nullptr},
      {"TaxEdit5", "01/07/2001", "to exit"},   {"TaxEdit5", "30/06/2001", nullptr},
      {"TaxEdit5", "99/99/9999", nullptr},  // left to the entry's own date check
  };
  Run({.Name = "show", .Start = ShowIndex(7203), .Path = {7203}});
  for (const auto& c : cases) {
    TTaxEdit* edit = Edit(c.entry);
    edit->SetText(c.text);
    TDialogScript::Clear();
    if (c.message != nullptr) vcltest::AnswerNextDialog(mrOk);
    Block(kStopAtFirst).DateExit(edit);
    std::vector<std::string> shown;
    for (const TDialogSeen& d : Dialogs()) shown.push_back(d.Text);
    EXPECT_EQ(shown, c.message != nullptr ? std::vector<std::string>{c.message} : std::vector<std::string>{})
        << c.entry << " " << c.text;
    EXPECT_EQ(edit->Text(), c.message != nullptr ? "" : c.text) << c.entry << " " << c.text;
  }
  // A profile without date-exit checks leaves every date alone.
  Edit("TaxEdit4")->SetText("30/06/2000");
  TDialogScript::Clear();
  Block(kShowAll).DateExit(Edit("TaxEdit4"));
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_EQ(Edit("TaxEdit4")->Text(), "30/06/2000");
}

TEST_F(SpouseBlock, TheBoxRuleAndTheDerivedFields) {
  Run({.Name = "show", .Start = ShowIndex(7203), .Path = {7203}});
  Box()->SetChecked(false);
  Block(kStopAtFirst).ApplyFullYear();
  EXPECT_TRUE(FieldChecked(spouse_fields::kPartYear)) << "unticked sets 267 in this profile";
  Block(kShowAll).ApplyFullYear();
  EXPECT_FALSE(FieldChecked(spouse_fields::kPartYear));

  struct {
    const char *first, *others, *to;
    bool fullYear;
    const char* given;
    bool partYear;
  } const cases[] = {
      {" Jane ", "", "", true, "Jane", false},
      {"Jane", " Mary Ann ", "30/06/2001", false, "Jane Mary Ann", true},
      {"", "", "  /  /    ", false, "", false},
  };
  for (const auto& c : cases) {
    Box()->SetChecked(c.fullYear);
    Edit("TaxEdit2")->SetText(c.first);
    Edit("TaxEdit3")->SetText(c.others);
    Edit("TaxEdit5")->SetText(c.to);
    Block(kShowAll).StoreDerived();
    EXPECT_EQ(GetFieldStr(spouse_fields::kSpouseGivenNames), c.given) << c.first << "|" << c.others;
    EXPECT_EQ(FieldChecked(spouse_fields::kFullYear), c.fullYear) << c.given;
    EXPECT_EQ(FieldChecked(spouse_fields::kPartYear), c.partYear) << c.given;
  }
}

}  // namespace

}  // namespace page_test::spouseblock_test
