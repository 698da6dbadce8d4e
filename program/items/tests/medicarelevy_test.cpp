// The Medicare levy reduction or exemption item through the main window's
// frame: the spouse details page, the exemption question, the category page
// and the routes over the day pages, the day tests and the family agreement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/engine/fieldstore.h"
#include "program/items/items.h"
#include "program/shell/tests/pagetest.h"

namespace page_test::medicarelevy_test {

namespace {

const std::string kAppTitle = "morvane2001";

TDialogSeen Message(const std::string& text) { return {"ShowMessage", kAppTitle, text}; }
const TDialogSeen kBeep{"Beep", "", ""};

const std::string kFromOutside =
    "If Date From is entered then Date From must\r                 be within the current year";
const std::string kToOutside = "If Date To is entered then Date To must\r             be within the current year     ";
const std::string kIncomeMissing = "Please Enter Spouses Taxable Income. If zero then enter 0";
const std::string kOverYear = "Total Days are greater than 365. Please correct before continuing";
const std::string kOverOneTwo =
    "Days entered are greater than days entered for Category\r1 and 2. Please correct days entered before continuing";
const std::string kOverFiveSix =
    "Days entered are greater than days entered for Category\r5 or 6. Please correct days entered before continuing";

class MedicareLevy : public PageTest {
 protected:
  MedicareLevy() : PageTest({RegisterItemPages}) {}

  TTaxEdit* Edit(const std::string& name) { return dynamic_cast<TTaxEdit*>(vcltest::FindByName(name, CurPage)); }
};

TEST_F(MedicareLevy, SpousePageOpensTickedWithTheDatesEmptyAndDisabled) {
  Run({.Name = "opened ticked",
       .Seeds = {Checked(266), Checked(267), Text(268, "01/08/2000"), Text(269, "01/09/2000")},
       .Start = ShowIndex(7203),
       .Path = {7203},
       .Fields = {Checked(266), Checked(267, false), Empty(268), Empty(269)}});
  ASSERT_EQ(ClassShown(), "TQ48_02a");
  EXPECT_EQ(CurPage->Caption(), "M1 - Other Items - Medicare Levy Reduction or Exemption");
  for (const char* name : {"TaxEdit4", "TaxEdit5"}) {
    ASSERT_NE(Edit(name), nullptr) << name;
    EXPECT_EQ(Edit(name)->Text(), "") << name;
    EXPECT_FALSE(Edit(name)->Enabled()) << name;
  }
  // Clearing the box enables the dates and clears both checks at once.
  vcltest::Click(vcltest::Find<TCheckBox>("CheckBox1", CurPage));
  EXPECT_TRUE(Edit("TaxEdit4")->Enabled());
  EXPECT_FALSE(FieldChecked(266));
  EXPECT_FALSE(FieldChecked(267));
}

TEST_F(MedicareLevy, SpousePageChecksEveryFaultAndStoresTheDerivedFields) {
  const TPageCase rows[] = {
      {.Name = "both dates outside the year and no income: three messages, the page stays",
       .Start = ShowIndex(7203),
       .Steps = {Type("TaxEdit4", "30/06/2000"), Type("TaxEdit5", "15/07/2001"), Answer(mrOk), Answer(mrOk),
                 Answer(mrOk), Next()},
       .Path = {7203},
       .Messages = {Message(kFromOutside), Message(kToOutside), Message(kIncomeMissing)}},
      {.Name = "a date to without a date from",
       .Start = ShowIndex(7203),
       .Steps = {Type("TaxEdit5", "30/06/2001"), Type("TaxEdit6", "0"), Answer(mrOk), Next()},
       .Path = {7203},
       .Messages = {Message("If Date To is entered then Date From must also be entered.\r\r      If Date From is "
                            "the start of the year enter 01/07/2000")}},
      {.Name = "the year's bounds with income 0 pass; the names make 263",
       .Start = ShowIndex(7203),
       .Steps = {Type("TaxEdit1", "Citizen"), Type("TaxEdit2", "John"), Type("TaxEdit3", " Paul "),
                 Type("TaxEdit4", "01/07/2000"), Type("TaxEdit5", "30/06/2001"), Type("TaxEdit6", "0"), Next()},
       .Path = {7203, 7204},
       .Fields = {Text(262, "Citizen"), Text(263, "John Paul"), Checked(266, false), Checked(267),
                  Text(268, "01/07/2000"), Text(269, "30/06/2001"), Number(270, EnteredZero)}},
      {.Name = "the full year needs the income",
       .Start = ShowIndex(7203),
       .Steps = {Click("CheckBox1"), Answer(mrOk), Next()},
       .Path = {7203},
       .Messages = {Message(kIncomeMissing)}},
      {.Name = "no spouse: nothing asked, 263 and 267 empty",
       .Seeds = {Text(263, "Old Name"), Checked(267)},
       .Start = ShowIndex(7203),
       .Steps = {Next()},
       .Path = {7203, 7204},
       .Fields = {Empty(263), Checked(266, false), Checked(267, false)}},
      {.Name = "going back is not checked",
       .Start = ShowIndex(7202),
       .Steps = {Next(), Type("TaxEdit4", "30/06/2000"), Prev()},
       .Path = {7202, 7203, 7202}},
  };
  for (const TPageCase& row : rows) Run(row);
}

TEST_F(MedicareLevy, IntroductionAndQuestion) {
  const TPageCase rows[] = {
      {.Name = "introduction and dependants",
       .Start = ShowIndex(7201),
       .Steps = {Next(), Next()},
       .Path = {7201, 7202, 7203}},
      {.Name = "Yes", .Start = ShowIndex(7204), .Steps = {Yes()}, .Path = {7204, 7205}},
      {.Name = "No without data",
       .Seeds = {Text(262, "Citizen")},
       .Start = ShowIndex(7204),
       .Steps = {No()},
       .Path = {7204, 7301},
       .Fields = {Text(262, "Citizen")}},
      {.Name = "No with data, kept",
       .Seeds = {Number(517, 100), Text(406, "A Name")},
       .Start = ShowIndex(7204),
       .Steps = {Answer(mrNo), No()},
       .Path = {7204, 7301},
       .Fields = {Number(517, 100), Text(406, "A Name")},
       .Messages = {{"MessageDlg", "Warning",
                     "Data exists for this item\r\rAre you sure you want to delete it?\r\r"
                     "If you select 'Yes' all data for this item will be lost"}}},
      {.Name = "No with data, deleted",
       .Seeds = {Number(517, 100), Number(880, 5), Text(406, "A Name")},
       .Start = ShowIndex(7204),
       .Steps = {Answer(mrYes), No()},
       .Path = {7204, 7301},
       .Fields = {Empty(517), Empty(880), Empty(406)},
       .Messages = {{"MessageDlg", "Warning",
                     "Data exists for this item\r\rAre you sure you want to delete it?\r\r"
                     "If you select 'Yes' all data for this item will be lost"}}},
  };
  for (const TPageCase& row : rows) Run(row);
}

// The routes from the category page over the day pages, with what each
// step stores.
TEST_F(MedicareLevy, DayRoutes) {
  const TFieldValue spouseAllYear[] = {Text(262, "Citizen"), Checked(266)};
  const TPageCase rows[] = {
      {.Name = "category 1, no spouse: 7208, 873 to 875 cleared",
       .Seeds = {Number(873, 5), Number(874, 5), Number(875, 5)},
       .Start = ShowIndex(7205),
       .Steps = {Type("TaxEdit1", "100"), Next()},
       .Path = {7205, 7208},
       .Fields = {Number(517, 100), Empty(873), Empty(874), Empty(875)}},
      {.Name = "category 1, full-year spouse, 120 of 200 days: a half-levy page",
       .Seeds = {spouseAllYear[0], spouseAllYear[1]},
       .Start = ShowIndex(7205),
       .Steps = {Type("TaxEdit1", "200"), Next(), Type("TaxEdit1", "120"), Next()},
       .Path = {7205, 7206, 7209},
       .Fields = {Number(871, 0), Number(872, 120), Number(531, 120), Number(114, 120), Number(927, 200),
                  Number(928, 80)}},
      {.Name = "category 1, full-year spouse, all 200 days: out of the item",
       .Seeds = {spouseAllYear[0], spouseAllYear[1], Number(406, 1), Number(880, 3)},
       .Start = ShowIndex(7205),
       .Steps = {Type("TaxEdit1", "200"), Next(), Type("TaxEdit1", "200"), Next()},
       .Path = {7205, 7206, 7301},
       .Fields = {Number(531, 200), Number(114, 200), Empty(406), Empty(880)}},
      {.Name = "full-year spouse with a family agreement: 7210, then the agreement",
       .Seeds = {spouseAllYear[0], spouseAllYear[1], Number(878, 9)},
       .Start = ShowIndex(7205),
       .Steps = {Type("TaxEdit2", "100"), Next(), Type("TaxEdit4", "30"), Next(), Type("TaxEdit1", "70"), Next(),
                 Next()},
       .Path = {7205, 7206, 7210, 7214, 7301},
       .Fields = {Number(518, 100), Number(531, 30), Number(875, 30), Empty(878), Number(116, 70), Number(114, 30)}},
      {.Name = "part-year spouse: 7207, then 7211",
       .Seeds = {Text(262, "Citizen")},
       .Start = ShowIndex(7205),
       .Steps = {Type("TaxEdit1", "100"), Next(), Type("TaxEdit1", "40"), Next(), Type("TaxEdit2", "60"), Next()},
       .Path = {7205, 7207, 7211, 7301},
       .Fields = {Number(871, 40), Number(531, 40), Number(114, 40), Number(877, 60), Number(116, 60)}},
      {.Name = "part-year spouse with a family agreement: 7212",
       .Seeds = {Text(262, "Citizen")},
       .Start = ShowIndex(7205),
       .Steps = {Type("TaxEdit1", "100"), Next(), Type("TaxEdit5", "10"), Next()},
       .Path = {7205, 7207, 7212}},
      {.Name = "no spouse, some days without exemption: 7213",
       .Seeds = {Number(877, 4), Number(878, 4)},
       .Start = ShowIndex(7205),
       .Steps = {Type("TaxEdit1", "100"), Next(), Type("TaxEdit1", "60"), Next(), Type("TaxEdit1", "40"), Next()},
       .Path = {7205, 7208, 7213, 7301},
       .Fields = {Empty(877), Empty(878), Number(876, 40), Number(116, 40)}},
      {.Name = "categories 1 and 3: on to 7215 after the full exemption",
       .Start = ShowIndex(7205),
       .Steps = {Type("TaxEdit1", "100"), Type("TaxEdit3", "50"), Next(), Type("TaxEdit1", "100"), Next(), Next()},
       .Path = {7205, 7208, 7215, 7301},
       .Fields = {Number(531, 100), Number(532, 0), Number(114, 150), Text(115, ""), Number(927, 50)}},
      {.Name = "categories 1, 3 and 5: on to 7217",
       .Start = ShowIndex(7205),
       .Steps = {Type("TaxEdit1", "100"), Type("TaxEdit3", "20"), Type("TaxEdit5", "30"), Next(),
                 Type("TaxEdit1", "100"), Next(), Type("TaxEdit1", "30"), Next()},
       .Path = {7205, 7208, 7217, 7301},
       .Fields = {Number(532, 30), Number(114, 150), Empty(115), Number(927, 20), Number(928, 30)}},
      {.Name = "category 3 only: 7215",
       .Seeds = {Number(871, 1), Number(531, 5), Number(406, 1), Number(879, 2), Number(880, 2)},
       .Start = ShowIndex(7205),
       .Steps = {Type("TaxEdit3", "100"), Next(), Next()},
       .Path = {7205, 7215, 7301},
       .Fields = {Number(114, 100), Empty(115), Number(532, 0), Empty(871), Empty(531), Empty(406), Empty(879),
                  Empty(880)}},
      {.Name = "category 4, and category 6 on 7215: the action code",
       .Start = ShowIndex(7205),
       .Steps = {Type("TaxEdit4", "10"), Type("TaxEdit6", "0"), Next(), Next()},
       .Path = {7205, 7215, 7301},
       .Fields = {Number(114, 10), Empty(115)}},
      {.Name = "category 6 only: 7216, 50 days without dependants",
       .Start = ShowIndex(7205),
       .Steps = {Type("TaxEdit6", "50"), Next(), Type("TaxEdit1", "50"), Next()},
       .Path = {7205, 7216, 7301},
       .Fields = {Number(880, 50), Number(532, 50), Number(114, 50), Text(115, "C"), Number(927, 50)}},
      {.Name = "category 5 only, no conditions met: 115 empty",
       .Start = ShowIndex(7205),
       .Steps = {Type("TaxEdit5", "50"), Next(), Next()},
       .Path = {7205, 7216, 7301},
       .Fields = {Number(532, 0), Number(114, 0), Empty(115)}},
      {.Name = "category 3 both: 3 and 5 go to 7217",
       .Start = ShowIndex(7205),
       .Steps = {Type("TaxEdit3", "10"), Type("TaxEdit5", "10"), Next()},
       .Path = {7205, 7217}},
      {.Name = "a typed 0 in category 3 alone shows the page again",
       .Start = ShowIndex(7205),
       .Steps = {Type("TaxEdit3", "0"), Next()},
       .Path = {7205, 7205}},
      {.Name = "no days: out of the item, the item's fields cleared",
       .Seeds = {Number(871, 1), Number(880, 1), Number(531, 1), Number(532, 1), Text(407, "X")},
       .Start = ShowIndex(7205),
       .Steps = {Next()},
       .Path = {7205, 7301},
       .Fields = {Empty(871), Empty(880), Empty(531), Empty(532), Empty(407)}},
  };
  for (const TPageCase& row : rows) Run(row);
}

TEST_F(MedicareLevy, DayTestsResetTheEntries) {
  struct {
    TPageCase row;
    std::vector<const char*> zeroed;
  } const cases[] = {
      {{.Name = "366 days on the category page",
        .Start = ShowIndex(7205),
        .Steps = {Type("TaxEdit1", "300"), Answer(mrOk), Type("TaxEdit4", "66")},
        .Path = {7205},
        .Messages = {kBeep, Message(kOverYear)}},
       {"TaxEdit1", "TaxEdit2", "TaxEdit3", "TaxEdit4", "TaxEdit5", "TaxEdit6"}},
      {{.Name = "more full-exemption days than category 1 and 2 days",
        .Seeds = {Number(517, 60), Number(518, 40)},
        .Start = ShowIndex(7208),
        .Steps = {Type("TaxEdit1", "50"), Answer(mrOk), Type("TaxEdit2", "51")},
        .Path = {7208},
        .Messages = {kBeep, Message(kOverOneTwo)}},
       {"TaxEdit1", "TaxEdit2"}},
      {{.Name = "more half-levy days than days left without exemption",
        .Seeds = {Number(517, 100), Number(531, 70)},
        .Start = ShowIndex(7213),
        .Steps = {Answer(mrOk), Type("TaxEdit1", "31")},
        .Path = {7213},
        .Messages = {kBeep, Message(kOverOneTwo)}},
       {"TaxEdit1"}},
      {{.Name = "60 of 50 category 6 days",
        .Seeds = {Number(522, 50)},
        .Start = ShowIndex(7216),
        .Steps = {Answer(mrOk), Type("TaxEdit1", "60")},
        .Path = {7216},
        .Messages = {kBeep, Message(kOverFiveSix)}},
       {"TaxEdit1", "TaxEdit2"}},
      {{.Name = "a page opened over its days resets at once",
        .Seeds = {Number(521, 10), Number(879, 20)},
        .Start = ShowIndex(7205),
        .Steps = {Answer(mrOk), ShowIndex(7216)},
        .Path = {7205, 7216},
        .Messages = {kBeep, Message(kOverFiveSix)}},
       {"TaxEdit1", "TaxEdit2"}},
  };
  for (const auto& c : cases) {
    Run(c.row);
    for (const char* name : c.zeroed) {
      ASSERT_NE(Edit(name), nullptr) << c.row.Name << " " << name;
      EXPECT_EQ(Edit(name)->Text(), "0") << c.row.Name << " " << name;
    }
  }
}

// Next on pages 7216 and 7217 tests the days again and keeps the page.
TEST_F(MedicareLevy, CategoryFiveSixNextKeepsThePageOverItsDays) {
  for (const int page : {7216, 7217}) {
    Run({.Name = "show " + std::to_string(page), .Seeds = {Number(522, 50)}, .Start = ShowIndex(page), .Path = {page}});
    Edit("TaxEdit2")->SetText("60");
    vcltest::AnswerNextDialog(mrOk);
    ASSERT_EQ(Do(Next()), "");
    EXPECT_EQ(Shown(), page);
    EXPECT_EQ(Dialogs(), (std::vector<TDialogSeen>{kBeep, Message(kOverFiveSix)}));
    EXPECT_EQ(Edit("TaxEdit1")->Text(), "0");
    EXPECT_EQ(Edit("TaxEdit2")->Text(), "0");
    EXPECT_TRUE(FieldEmpty(532));
  }
}

TEST_F(MedicareLevy, FamilyAgreementNames) {
  const TFieldValue names[] = {Text(7, "Brown"), Text(8, "Tom"), Text(262, "Citizen"), Text(263, "Jane Mary")};
  const TPageCase rows[] = {
      {.Name = "the spouse pays the half levy",
       .Seeds = {names[0], names[1], names[2], names[3], Number(875, 10), Text(406, "Old"), Text(407, "Old")},
       .Start = ShowIndex(7214),
       .Steps = {Next()},
       .Path = {7214, 7301},
       .Fields = {Text(397, "Tom Brown"), Text(406, "Citizen Jane Mary"), Text(407, "Citizen Jane Mary")}},
      {.Name = "the taxpayer pays the half levy",
       .Seeds = {names[0], names[1], names[2], names[3], Number(878, 10)},
       .Start = ShowIndex(7214),
       .Steps = {Next()},
       .Path = {7214, 7301},
       .Fields = {Text(406, "Citizen Jane Mary"), Text(407, "Tom Brown")}},
      {.Name = "no agreement days: no claimant; the names typed are kept",
       .Seeds = {names[0], names[1], names[2], names[3]},
       .Start = ShowIndex(7214),
       .Steps = {Type("TaxEdit2", "Someone"), Next()},
       .Path = {7214, 7301},
       .Fields = {Text(406, "Citizen Jane Mary"), Text(407, "Someone")}},
  };
  for (const TPageCase& row : rows) Run(row);
}

}  // namespace

}  // namespace page_test::medicarelevy_test
