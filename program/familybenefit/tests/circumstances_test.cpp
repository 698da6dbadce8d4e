// The dependant's initial circumstances (step 31) and the shared care
// calculator (step 33).
#include "program/familybenefit/tests/ftb_fixture.h"
#include "program/shell/taxedit.h"
#include "program/shell/textlbl.h"

namespace ftb_test::circumstances_test {

namespace {

const std::string kIneligible =
    "This dependant will be ineligible for FTB unless this circumstance changes at some time during the income year.";
const std::string kPairs = "Please make a selection for all Yes / No answers before moving on.";

// A dependant row born on `birth` with the values given.
std::vector<TFieldValue> DependantRow(const std::string& birth, std::vector<TFieldValue> more = {}) {
  std::vector<TFieldValue> row = {Text(710, "Kim  Lee (" + birth + ")"), Text(741, "Lee"), Text(711, "Kim"),
                                  Text(713, birth)};
  row.insert(row.end(), more.begin(), more.end());
  return row;
}
// Every status answered No, in full care.
std::vector<TFieldValue> Answered() {
  return {Text(728, "1"), Text(730, "1"), Text(731, "1"), Text(715, "2"), Text(1104, "1"), Number(727, 100)};
}

class FtbCircumstances : public FtbTest {
 protected:
  void StartWith(const std::vector<TFieldValue>& row) {
    Run({.Name = "start", .Start = ShowIndex(7501), .Path = {7501}});
    PutRow(ftb::kDependantKind, 0, row);
    ftb::SetCurrentDependant(0);
    TDialogScript::Clear();
  }
  template <class T>
  T* Page(const std::string& name) const {
    return dynamic_cast<T*>(CurPage->FindComponent(name));
  }
  std::string RowField(int field) const { return ftb::GetWorksheetField(ftb::kDependantKind, 0, field).AsText(); }
};

TEST_F(FtbCircumstances, Caption) {
  const struct {
    std::string birth;
    int section;
    std::string day;
  } rows[] = {{"15/03/2001", 1, "15/03/2001"}, {"01/07/2000", 0, "01/07/2000"}, {"01/01/1990", 0, "01/07/2000"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.birth);
    StartWith(DependantRow(r.birth));
    ASSERT_EQ(Do(ShowIndex(7531)), "");
    EXPECT_EQ(ClassShown(), "TQFTB_49");
    EXPECT_FALSE(frame->ActionPanel->Visible());
    EXPECT_EQ(Page<TLabel>("LabelName")->Caption(),
              "Initial Circumstance (" + r.day + ") for\r\nKim  Lee (" + r.birth + ")");
    EXPECT_EQ(Page<TTextLbl>("TextLbl1")->CurrentSection(), r.section);
  }
  // Without a current dependant the details page comes instead.
  Run({.Name = "no dependant", .Start = ShowIndex(7531), .Path = {7526}});
}

TEST_F(FtbCircumstances, StatusesAndCare) {
  // Study for the whole year: no study question, and study stored as yes.
  StartWith(DependantRow("01/01/1990", {Checked(734)}));
  ASSERT_EQ(Do(ShowIndex(7531)), "");
  EXPECT_FALSE(Page<TPanel>("PanelFullTimeEd")->Visible());
  EXPECT_TRUE(Page<TLabel>("LabelFullTimeEd")->Visible());
  for (const char* click : {"RadioButton2", "RadioButton4", "RadioButton7", "RadioButton10", "RBFullCareYes"})
    ASSERT_EQ(Do(Click(click)), "") << click;
  ASSERT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 7532);
  EXPECT_EQ(Dialogs(), std::vector<TDialogSeen>{});
  for (const auto& [field, value] : std::vector<std::pair<int, std::string>>{
           {728, "2"}, {730, "1"}, {731, "1"}, {715, "2"}, {1104, "1"}, {727, "100"}})
    EXPECT_EQ(RowField(field), value) << field;

  // The statuses shown from the row; the pension and the residence answers
  // that make the child ineligible say so.
  StartWith(DependantRow("01/01/1990", Answered()));
  ASSERT_EQ(Do(ShowIndex(7531)), "");
  EXPECT_TRUE(Page<TPanel>("PanelFullTimeEd")->Visible());
  EXPECT_TRUE(Page<TRadioButton>("RadioButton6")->Checked());
  EXPECT_TRUE(Page<TRadioButton>("RadioButton7")->Checked());
  EXPECT_TRUE(Page<TRadioButton>("RBFullCareYes")->Checked());
  EXPECT_EQ(Dialogs(), std::vector<TDialogSeen>{});
  ASSERT_EQ(Do(Click("RadioButton9")), "");
  ASSERT_EQ(Do(Click("RadioButton3")), "");
  EXPECT_EQ(Dialogs(), (std::vector<TDialogSeen>{Info(kIneligible), Info(kIneligible)}));
  EXPECT_EQ(Page<TTaxEdit>("TaxEditAussie")->Text(), "1");
  EXPECT_EQ(Page<TTaxEdit>("TaxEditSS")->Text(), "2");

  // Shared care while in full care empties the percentage and asks for one.
  StartWith(DependantRow("01/01/1990", Answered()));
  ASSERT_EQ(Do(ShowIndex(7531)), "");
  ASSERT_EQ(Do(Click("RadioButton8")), "");
  EXPECT_EQ(Page<TTaxEdit>("TaxEditAgreedPer")->Text(), "");
  ASSERT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 7531);
  EXPECT_EQ(Dialogs(),
            (std::vector<TDialogSeen>{
                Info("You have indicated that this dependant is in shared care.\r\nPlease enter your shared care % "
                     "(between 1 and 99) for this dependant in the \"shared care %\" field.\r\nYou can also use the "
                     "calculator provided by clicking the \"Calculate Shared Care\" button."),
                Error("Please enter a \"Care status\" before moving on")}));
  // Typing the percentage chooses the care.
  ASSERT_EQ(Do(Type("TaxEditAgreedPer", "0")), "");
  EXPECT_TRUE(Page<TRadioButton>("RBFullCareNo")->Checked());
  ASSERT_EQ(Do(Type("TaxEditAgreedPer", "4")), "");
  EXPECT_TRUE(Page<TRadioButton>("RadioButton8")->Checked());

  // A pair unanswered.
  StartWith(
      DependantRow("01/01/1990", {Text(728, "1"), Text(730, "1"), Text(715, "2"), Text(1104, "1"), Number(727, 100)}));
  ASSERT_EQ(Do(ShowIndex(7531)), "");
  ASSERT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 7531);
  EXPECT_EQ(Dialogs(), std::vector<TDialogSeen>{Error(kPairs)});
}

TEST_F(FtbCircumstances, SchemeAge) {
  const struct {
    std::string birth;
    std::vector<TDialogSeen> messages;
  } rows[] = {
      {"01/01/1985",
       {Info("After this dependant's sixteenth birthday, this dependant will be ineligible for FTB unless this "
             "circumstance changes at some time during the income year.")}},
      {"01/01/1984", {Info(kIneligible)}},
      {"01/01/1990", {}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.birth);
    StartWith(DependantRow(r.birth, Answered()));
    ASSERT_EQ(Do(ShowIndex(7531)), "");
    ASSERT_EQ(Do(Click("RadioButton11")), "");
    EXPECT_EQ(Dialogs(), r.messages);
    EXPECT_EQ(Page<TTaxEdit>("TaxEditPE")->Text(), "2");
  }
}

TEST_F(FtbCircumstances, Calculator) {
  const struct {
    const char* period;
    const char* nights;
    std::string result;  // the label, or the error shown
    bool error;
  } rows[] = {
      {"365", "183", "50", false},
      {"365", "365", "100", false},
      {"8", "1", "12", false},
      {"8", "3", "38", false},
      {"366", "10", "The maximum number of nights in an assessment period is 365", true},
      {"365", "0", "You must fill in both fields prior to calculating.", true},
      {"", "10", "You must fill in both fields prior to calculating.", true},
      {"100", "200",
       "The number of nights you cared for this dependant must be less than or equal to the number of nights in the "
       "assessment period.",
       true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.nights) + " / " + r.period);
    StartWith(DependantRow("01/01/1990", Answered()));
    ASSERT_EQ(Do(ShowIndex(7533)), "");
    ASSERT_EQ(Do(Type("TaxEditPeriod", r.period)), "");
    ASSERT_EQ(Do(Type("TaxEditNights", r.nights)), "");
    ASSERT_EQ(Do(Click("ButtonCalculate")), "");
    EXPECT_EQ(Page<TLabel>("LabelResult")->Caption(), r.error ? "??" : r.result);
    EXPECT_EQ(Dialogs(), r.error ? std::vector<TDialogSeen>{Error(r.result)} : std::vector<TDialogSeen>{});
  }
}

// The calculator from the initial circumstances and back: the result is
// offered as the initial percentage.
TEST_F(FtbCircumstances, CalculatorRoundTrip) {
  const TDialogSeen question{"MessageBox", "Question",
                             "You have calculated a shared care percentage of 50. Do you wish to make this value the "
                             "initial shared care percentage for Kim  Lee (01/01/1990)?"};
  for (const int answer : {mrYes, mrNo}) {
    SCOPED_TRACE(answer == mrYes ? "Yes" : "No");
    StartWith(DependantRow("01/01/1990", Answered()));
    ASSERT_EQ(Do(ShowIndex(7531)), "");
    ASSERT_EQ(Do(Click("ButtonCalculate")), "");
    EXPECT_EQ(Shown(), 7533);
    EXPECT_EQ(CurPage->Caption(), "Shared Care and Shared Care Percentage");
    EXPECT_EQ(PageHistory.back(), 7531);  // the calculator is not recorded
    ASSERT_EQ(Do(Type("TaxEditPeriod", "365")), "");
    ASSERT_EQ(Do(Type("TaxEditNights", "183")), "");
    ASSERT_EQ(Do(Click("ButtonCalculate")), "");
    ASSERT_EQ(Do(Answer(answer)), "");
    ASSERT_EQ(Do(Next()), "");
    EXPECT_EQ(Shown(), 7531);
    EXPECT_EQ(RowField(727), answer == mrYes ? "50" : "100");
    EXPECT_EQ(Dialogs(), std::vector<TDialogSeen>{question});
    EXPECT_EQ(Page<TTaxEdit>("TaxEditAgreedPer")->Text(), answer == mrYes ? "50" : "100");
  }
}

}  // namespace

}  // namespace ftb_test::circumstances_test
