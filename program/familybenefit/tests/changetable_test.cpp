// The change-of-circumstance table's events and rules over rows alone, with
// no page: the events offered, the rows that go, the care percentage carried
// forward and the warning of events after a death.
#include "program/familybenefit/changetable.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/vcl/dialogs.h"

namespace changetable_test {

namespace {

const std::string kStartStudy = "Commenced or resumed full time education";
const std::string kEndStudy = "Ceased full time education";
const std::string kStartPension = "Commenced receiving pension / benefit / payment under labour market program";
const std::string kStartScheme = "Commenced receiving payments under a prescribed education scheme";
const std::string kAbsent = "Went absent without claimant's consent";
const std::string kBack = "End of period of absence without consent";
const std::string kLeft = "Ceased being an Australian resident / ceased living with the claimant";
const std::string kCare = ftb::kCareChangeEvent;
const std::string kDeceased = ftb::kDeceasedEvent;

using TRow = std::array<std::string, 3>;  // date, event, care

// The table as a list of rows, as the grid holds them.
class TRows final : public ftb::TChangeRows {
 public:
  explicit TRows(std::vector<TRow> rows) : rows_(std::move(rows)) {}
  int Count() const override { return static_cast<int>(rows_.size()); }
  std::string Date(int row) const override { return rows_.at(row)[0]; }
  std::string Event(int row) const override { return rows_.at(row)[1]; }
  std::string Care(int row) const override { return rows_.at(row)[2]; }
  void SetCare(int row, const std::string& text) override { rows_.at(row)[2] = text; }
  void DeleteRow(int row) override {
    if (rows_.size() > 1)
      rows_.erase(rows_.begin() + row);
    else
      rows_[0] = TRow{};
  }
  const std::vector<TRow>& Rows() const { return rows_; }

 private:
  std::vector<TRow> rows_;
};

// Not studying, no pension or scheme, not absent, resident, in full care.
ftb::TInitialCircumstances Initial() {
  return {.Study = "1", .Pension = "1", .Scheme = "1", .Absence = "1", .Residence = "2", .Care = "100"};
}

class ChangeTable : public ::testing::Test {
 protected:
  void SetUp() override {
    TDialogScript::Clear();
    // Every box here has one button: it is taken without a queued answer.
    TDialogScript::SetFailureHandler([](const std::string&) {});
  }
  void TearDown() override {
    TDialogScript::SetFailureHandler(nullptr);
    TDialogScript::Clear();
  }
  // The texts of the boxes shown, each after its icon.
  static std::vector<std::string> Boxes() {
    std::vector<std::string> boxes;
    for (const TDialogRecord& r : TDialogScript::Shown()) boxes.push_back(r.Icon + ": " + r.Text);
    return boxes;
  }
};

TEST_F(ChangeTable, EventsOfferedChangeTheStateInForceOnTheRowsDate) {
  const std::vector<std::string> initial{kStartStudy, kStartPension, kStartScheme, kAbsent, kLeft, kCare, kDeceased};
  struct TCase {
    const char* name;
    std::vector<TRow> rows;
    int row;
    ftb::TInitialCircumstances start;
    std::vector<std::string> offered;
  };
  ftb::TInitialCircumstances wholeYear = Initial();
  wholeYear.WholeYearStudy = true;
  ftb::TInitialCircumstances studying = Initial();
  studying.Study = "2";
  const TCase cases[] = {
      {"an undated row: the initial state's events", {{"", "", ""}}, 0, Initial(), initial},
      {"studying the whole year: no study event",
       {{"", "", ""}},
       0,
       wholeYear,
       {kStartPension, kStartScheme, kAbsent, kLeft, kCare, kDeceased}},
      {"studying at the start",
       {{"", "", ""}},
       0,
       studying,
       {kEndStudy, kStartPension, kStartScheme, kAbsent, kLeft, kCare, kDeceased}},
      {"an earlier row turns its event",
       {{"01/09/2000", kStartStudy, ""}, {"01/10/2000", "", ""}},
       1,
       Initial(),
       {kEndStudy, kStartPension, kStartScheme, kAbsent, kLeft, kCare, kDeceased}},
      {"a row of the same day counts too",
       {{"01/10/2000", kAbsent, ""}, {"01/10/2000", "", ""}},
       1,
       Initial(),
       {kStartStudy, kStartPension, kStartScheme, kBack, kLeft, kCare, kDeceased}},
      {"a later row does not", {{"01/12/2000", kStartStudy, ""}, {"01/10/2000", "", ""}}, 1, Initial(), initial},
      {"two earlier rows turn it back",
       {{"01/08/2000", kStartStudy, ""}, {"01/09/2000", kEndStudy, ""}, {"01/10/2000", "", ""}},
       2,
       Initial(),
       initial},
  };
  for (const TCase& c : cases) {
    const TRows rows(c.rows);
    EXPECT_EQ(ftb::ChangeEventChoices(rows, c.row, c.start), c.offered) << c.name;
  }
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(ChangeTable, RedundantEventsGoInDateOrder) {
  // Not studying: a "ceased" before any "commenced" repeats the state; after
  // one, a second "commenced" does.
  TRows rows({{"01/11/2000", kStartStudy, "100"},
              {"01/09/2000", kEndStudy, "100"},
              {"01/12/2000", kStartStudy, "100"},
              {"01/10/2000", kAbsent, "100"}});
  ftb::DeleteRedundantChanges(rows, Initial());
  EXPECT_EQ(rows.Rows(), (std::vector<TRow>{{"01/11/2000", kStartStudy, "100"}, {"01/10/2000", kAbsent, "100"}}));
  const std::string first =
      "information: The changes you have made have caused some changes in circumstance to "
      "become redundant.\rThat is ";
  EXPECT_EQ(Boxes(), (std::vector<std::string>{
                         first + kEndStudy + " has been entered twice without a " + kStartStudy +
                             " event being entered in between them. The redundant row will now be deleted.",
                         first + kStartStudy + " has been entered twice without a " + kEndStudy +
                             " event being entered in between them. The redundant row will now be deleted."}));

  // An unanswered status walks nothing.
  ftb::TInitialCircumstances unanswered = Initial();
  unanswered.Study.clear();
  TRows kept({{"01/09/2000", kEndStudy, ""}});
  ftb::DeleteRedundantChanges(kept, unanswered);
  EXPECT_EQ(kept.Count(), 1);
}

TEST_F(ChangeTable, SameDayRepeatsGoUntilNoneIsLeft) {
  TRows rows(
      {{"01/09/2000", kAbsent, ""}, {"01/09/2000", kAbsent, ""}, {"01/09/2000", kBack, ""}, {"02/09/2000", kBack, ""}});
  ftb::DeleteSameDayRepeats(rows);
  EXPECT_EQ(rows.Rows(), (std::vector<TRow>{{"01/09/2000", kAbsent, ""}, {"02/09/2000", kBack, ""}}));
  const std::vector<std::string> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], "information: There are two identical events (" + kAbsent +
                          ") occurring on the same day (01/09/2000). One of these events will now be deleted.");
  EXPECT_TRUE(boxes[1].starts_with("information: Opposite change of circumstance events are not permitted"));
  EXPECT_NE(boxes[1].find("(" + kAbsent + "," + kBack + ") occurring on the same day (01/09/2000).\"" + kBack +
                          "\" will now be deleted."),
            std::string::npos);

  // Rows without a date are never repeats; the last row left is emptied.
  TRows undated({{"", kAbsent, ""}, {"", kAbsent, ""}});
  ftb::DeleteSameDayRepeats(undated);
  EXPECT_EQ(undated.Count(), 2);
  TRows one({{"01/09/2000", kAbsent, ""}});
  one.DeleteRow(0);
  EXPECT_EQ(one.Rows(), (std::vector<TRow>{TRow{}}));
}

TEST_F(ChangeTable, CarePercentCarriesDownInDateOrder) {
  // A care change sets the percentage for its day and after, whatever the
  // order of the rows; an undated row is left alone.
  TRows rows({{"01/12/2000", kAbsent, ""},
              {"01/10/2000", kCare, "60"},
              {"01/10/2000", kStartStudy, ""},
              {"01/09/2000", kStartPension, ""},
              {"", kBack, "7"}});
  ftb::CarryCarePercent(rows, "100", "100", false, "");
  EXPECT_EQ(rows.Rows(), (std::vector<TRow>{{"01/12/2000", kAbsent, "60"},
                                            {"01/10/2000", kCare, "60"},
                                            {"01/10/2000", kStartStudy, "60"},
                                            {"01/09/2000", kStartPension, "100"},
                                            {"", kBack, "7"}}));
  EXPECT_TRUE(Boxes().empty());

  // After another event's entry, a number typed over a row that is no care
  // change is put back with an error that names the cell's earlier text.
  TRows typed({{"01/09/2000", kAbsent, "40"}, {"01/10/2000", kBack, "100"}});
  ftb::CarryCarePercent(typed, "100", "100", true, "100");
  EXPECT_EQ(typed.Rows(), (std::vector<TRow>{{"01/09/2000", kAbsent, "100"}, {"01/10/2000", kBack, "100"}}));
  EXPECT_EQ(Boxes(), (std::vector<std::string>{
                         "error: You can only change this value when the event you have just entered is Change of "
                         "shared care %. This value has been changed back to 100"}));
}

TEST_F(ChangeTable, EventsAfterADeathAreWarnedOf) {
  const std::string warning =
      "error: You have recorded dependant change of circumstances after \t\rthe date of the dependant's death.\t\r"
      "These changes will be ignored by Morvane.";
  struct TCase {
    const char* name;
    std::vector<TRow> rows;
    bool warned;
  };
  const TCase cases[] = {
      {"no death", {{"01/09/2000", kAbsent, ""}}, false},
      {"the death last", {{"01/09/2000", kAbsent, ""}, {"01/10/2000", kDeceased, ""}}, false},
      {"an event after it", {{"01/11/2000", kAbsent, ""}, {"01/10/2000", kDeceased, ""}}, true},
      {"an event on its day", {{"01/10/2000", kAbsent, ""}, {"01/10/2000", kDeceased, ""}}, false},
  };
  for (const TCase& c : cases) {
    TDialogScript::Clear();
    ftb::WarnOfChangesAfterDeath(TRows(c.rows));
    EXPECT_EQ(Boxes(), c.warned ? std::vector<std::string>{warning} : std::vector<std::string>{}) << c.name;
  }
}

TEST_F(ChangeTable, InitialCircumstancesAsBulletLines) {
  ftb::TInitialCircumstances shared = Initial();
  shared.Care = "40";
  shared.Pension = "2";
  const std::string bullet = "<X0>\x95<X10>";
  EXPECT_EQ(ftb::InitialCircumstancesText(shared),
            bullet + "In shared care (shared care % = 40)\r\n" + bullet + "Not enrolled in full time education\r\n" +
                bullet + "Receiving a pension / benefit / payment under labour market program\r\n" + bullet +
                "Not receiving payments under a prescribed education scheme\r\n" + bullet +
                "Not absent without consent\r\n" + bullet +
                "Australian resident for social security purposes or living with the claimant");
  ftb::TInitialCircumstances wholeYear = Initial();
  wholeYear.WholeYearStudy = true;
  wholeYear.Care = "0";
  const std::string text = ftb::InitialCircumstancesText(wholeYear);
  EXPECT_TRUE(text.starts_with(bullet + "Not in your care (shared care % = 0)\r\n" + bullet +
                               "Enrolled and remained enrolled in full time education for whole income year\r\n"));
}

}  // namespace

}  // namespace changetable_test
