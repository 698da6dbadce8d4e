// The spousal maintenance pages of the claim: the question for everybody,
// the person by person questions and tables, and where each answer leads.
#include <memory>

#include "platform/vcl/comctrls.h"
#include "program/familybenefit/tables.h"
#include "program/familybenefit/tests/ftb_fixture.h"

namespace ftb_test::spousal_maintenance_test {

namespace {

const TDialogSeen kClaimantDeletion{
    "MessageBox", "Deleting your maintenance information",
    "Maintenance information has been entered for you. Are you sure you want to continue with this deletion?"};
TDialogSeen SpouseDeletion(const std::string& name) {
  return {"MessageBox", "Deleting maintenance information for " + name,
          "Maintenance information has been entered for " + name +
              " are you sure you want to continue with this deletion?"};
}
const TDialogSeen kDateOrder{
    "MessageDlg", "Error",
    "You have at least one instance where dates on a table in this screen are in an incorrect order (i.e. from or "
    "start date is later than to or end date) please edit the table to correct this error before moving on."};

const std::vector<std::string> kCapitalRow = {"Bob", "01/07/2000", "30/06/2001", "5000", "50"};

std::vector<std::string> SpouseList(int index, int field) {
  TStringList* list = nullptr;
  ftb::GetWorksheetList(ftb::kSpouseKind, index, field, list);
  std::unique_ptr<TStringList> owned(list);
  return Items(list);
}

class FtbSpousalMaintenance : public FtbTest {
 protected:
  void Begin(const std::vector<TFieldValue>& fields, const std::vector<std::vector<TFieldValue>>& spouses) {
    Run({.Name = "start", .Start = ShowIndex(7501), .Path = {7501}});
    Put(fields);
    for (std::size_t i = 0; i < spouses.size(); ++i) PutRow(ftb::kSpouseKind, static_cast<int>(i), spouses[i]);
    TDialogScript::Clear();
  }
  void Play(const std::string& name, int index, const std::vector<TPageStep>& steps, int shown,
            const std::vector<TDialogSeen>& messages = {}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(Do(ShowIndex(index)), "");
    for (const TPageStep& step : steps) ASSERT_EQ(Do(step), "") << step.Describe();
    EXPECT_EQ(Shown(), shown);
    EXPECT_EQ(Dialogs(), messages);
  }
  std::string Heading() const {
    auto* label = dynamic_cast<TLabel*>(CurPage->FindComponent("Label1"));
    return label == nullptr ? "(no label)" : label->Caption();
  }
};

TEST_F(FtbSpousalMaintenance, ClaimantWithoutSpouses) {
  Begin({}, {});
  Play("42 Yes", 7542, {Yes()}, 7543);
  EXPECT_EQ(ftb::CurrentSpouse(), -1);
  EXPECT_EQ(Heading(), "Receipt of spousal maintenance for\r\nYou");
  Play("46 Next", 7546, {Next()}, 7547);
  EXPECT_EQ(GetFieldText(1257), "1");
}

TEST_F(FtbSpousalMaintenance, Step42No) {
  const std::vector<TFieldValue> claimant = {List(1260, kCapitalRow)};
  const std::vector<std::vector<TFieldValue>> spouses = {{Text(710, "Ann"), List(728, kCapitalRow)}};
  Begin(claimant, spouses);
  Play("the claimant's deletion declined", 7542, {Answer(mrNo), Answer(mrYes), No()}, 7543,
       {kClaimantDeletion, SpouseDeletion("Ann")});
  EXPECT_EQ(FieldItems(1260), kCapitalRow);
  EXPECT_TRUE(SpouseList(0, 728).empty());
  EXPECT_EQ(GetFieldText(1257), "1");
  EXPECT_EQ(ftb::GetWorksheetField(ftb::kSpouseKind, 0, 1106).AsText(), "1");

  Begin(claimant, spouses);
  Play("both confirmed", 7542, {Answer(mrYes), Answer(mrYes), No()}, 7548, {kClaimantDeletion, SpouseDeletion("Ann")});
  EXPECT_TRUE(FieldItems(1260).empty());
}

TEST_F(FtbSpousalMaintenance, Step44ClearsTheCurrentSpousesTableOnly) {
  Begin({}, {{Text(710, "Ann"), List(728, kCapitalRow)}, {Text(710, "Bea"), List(728, kCapitalRow)}});
  ftb::SetCurrentSpouse(1);
  Play("No for spouse 2", 7544, {Answer(mrYes), No()}, 7546,
       {{"MessageBox", "Deleting capitalised maintenance information for Bea",
         "Capitalised maintenance information has been entered for Bea you. Are you sure you want to continue with "
         "this deletion?"}});
  EXPECT_EQ(SpouseList(0, 728), kCapitalRow);
  EXPECT_TRUE(SpouseList(1, 728).empty());

  Begin({List(1260, kCapitalRow)}, {});
  Play("No for the claimant, declined", 7544, {Answer(mrNo), No()}, 7545,
       {{"MessageBox", "Deleting capitalised maintenance information for you",
         "Capitalised maintenance information has been entered for you . Are you sure you want to continue with "
         "this deletion?"}});
  EXPECT_EQ(FieldItems(1260), kCapitalRow);
}

TEST_F(FtbSpousalMaintenance, TablesAreThePersons) {
  Begin({List(1260, {"Bob", "30/06/2001", "01/07/2000", "5000", "50"})}, {});
  Play("45 reversed dates", 7545, {Next()}, 7545, {kDateOrder});

  Begin({List(1264, {"Bob"})}, {{Text(710, "Ann"), Text(1106, "2")}});
  ftb::SetCurrentSpouse(0);
  Play("46 for a spouse", 7546, {TypeCell("XGrid1", 0, 1, "Bob")}, 7546);
  EXPECT_EQ(Heading(), "Non-capitalised Maintenance Received by\r\nAnn");
  auto* grid = dynamic_cast<TXGrid*>(CurPage->FindComponent("XGrid1"));
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->Tag, 729);
  for (const auto& [col, text] : {std::pair{1, "01/07/2000"}, std::pair{2, "30/06/2001"}, std::pair{3, "100"}})
    ASSERT_EQ(Do(TypeCell("XGrid1", col, 1, text)), "");
  ASSERT_EQ(Do(Next()), "");
  EXPECT_EQ(ftb::GetWorksheetField(ftb::kSpouseKind, 0, 1106).AsText(), "1");
  EXPECT_EQ(SpouseList(0, 729), (std::vector<std::string>{"Bob", "01/07/2000", "30/06/2001", "100.00"}));
}

TEST_F(FtbSpousalMaintenance, Step43Chooser) {
  Begin({Text(1257, "1")}, {{Text(710, "Ann"), Text(1106, "1")}, {Text(710, "Bea"), Text(1106, "1")}});
  ftb::SetCurrentSpouse(-1);
  Play("shown", 7543, {}, 7543);
  ASSERT_TRUE(frame->PanelFreeFormSelect->Visible());
  EXPECT_EQ(Items(frame->ListBoxFFS->Items()),
            (std::vector<std::string>{"You", "Ann", "Bea", "** Create new worksheet **"}));
  EXPECT_EQ(frame->ListBoxFFS->ItemIndex(), 0);
  frame->ListBoxFFS->SetItemIndex(3);
  frame->ListBoxFFSClick(frame->ListBoxFFS);
  EXPECT_EQ(frame->ListBoxFFS->ItemIndex(), 0);
  EXPECT_EQ(LastWorksheetNo(ftb::kSpouseKind), 2);
  EXPECT_EQ(DialogTexts(),
            (std::vector<std::string>{"Worksheets cannot be added from this screen. Edit existing worksheets only."}));
  frame->ListBoxFFS->SetItemIndex(2);
  frame->ListBoxFFSClick(frame->ListBoxFFS);
  EXPECT_EQ(ftb::CurrentSpouse(), 1);
  EXPECT_EQ(frame->ListBoxFFS->ItemIndex(), 2);
  EXPECT_EQ(Heading(), "Receipt of spousal maintenance for\r\nBea");
  EXPECT_EQ(GetFieldText(710), "Bea");
  ASSERT_EQ(Do(Yes()), "");
  EXPECT_EQ(Shown(), 7544);
  EXPECT_FALSE(frame->PanelFreeFormSelect->Visible());
}

TEST_F(FtbSpousalMaintenance, Step47) {
  Begin({}, {});
  Play("Yes", 7547, {Yes()}, 7548);
  Begin({}, {{Text(710, "Ann")}});
  ftb::SetCurrentSpouse(0);
  Play("No", 7547, {No()}, 7543);
  EXPECT_EQ(ftb::CurrentSpouse(), -1);
}

}  // namespace

}  // namespace ftb_test::spousal_maintenance_test
