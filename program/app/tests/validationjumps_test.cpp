// The validation messages that a simple return raises on its way to
// lodgment, each a row: the salary-and-wages return of a single resident
// (as the display test enters it) with one thing the user left out or got
// wrong. The return is entered through its pages; the validation page lists
// the message, its line leads to a built page, and from there the user's
// correction clears it: the validation and the review find nothing more and
// the declaration shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/app/tests/returnsteps.h"
#include "program/capitalgains/capitalgains.h"
#include "program/familybenefit/familybenefit.h"
#include "program/items/items.h"
#include "program/shell/dispatch.h"
#include "program/shell/pages/pages.h"
#include "program/shell/tests/pagetest.h"
#include "program/validation/pages/pages.h"

namespace page_test::validationjumps_test {

namespace {

using return_steps::ResultLines;
using return_steps::SimpleReturn;
using return_steps::TPart;

// A return that raises messages: the simple return with one part entered
// otherwise. The lines of the validation page (or, when it finds nothing,
// of the review page), the page each line leads to, and the correction made
// from the first line's page.
struct TJumpCase {
  TPart Instead;
  std::vector<std::string> Lines;
  std::vector<int> Pages;
  std::vector<TPageStep> Correction;
};

const TPageStep kAnAccountant = Type("ComboBox2", "Accountant");

const TJumpCase kJumpCases[] = {
    // The validation's messages.
    {{"salary and wages",
      501,
      {Yes(), Next(), Next(), TypeCell("XGrid1", 0, 1, "51824753556"), TypeCell("XGrid1", 2, 1, "52000"),
       TypeCell("XGrid1", 5, 1, "11200"), Next()}},
     {"V45A   - Occupation code and description absent (ABP)"},
     {501},
     {Yes(), Next(), kAnAccountant, Next(), Next()}},
    {{"salary and wages", 501, {Yes(), Next(), kAnAccountant, Next(), Next()}},
     {"V45B   - Check salary and wage occupation description or code (ABP)"},
     {501},
     {Yes(), Next(), Next(), TypeCell("XGrid1", 0, 1, "51824753556"), TypeCell("XGrid1", 2, 1, "52000"),
      TypeCell("XGrid1", 5, 1, "11200"), Next()}},
    {{"postal address", 104, {Type("TaxEdit7", "03"), Type("TaxEdit8", "62001234"), Next()}},
     {"V17    - Mandatory field missing - Current Postal Address",
      "V210I  - State, postcode, or country requires checking (Postal Address)"},
     {104, 104},
     {Type("TaxEdit1", "12 Test Street"), Type("TaxEdit3", "Hobart"), Type("TaxEdit4", "t"), Type("TaxEdit5", "7000"),
      Next()}},
    {{"postal address",
      104,
      {Type("TaxEdit1", "12 Test Street"), Type("TaxEdit3", "Hobart"), Type("TaxEdit4", "t"), Type("TaxEdit7", "03"),
       Type("TaxEdit8", "62001234"), Next()}},
     {"V210G  - Postcode must be present"},
     {104},
     {Type("TaxEdit5", "7000"), Next()}},
    // (The phone's and the residency's lines lead to the personal details,
    // from which Next reaches their pages.)
    {{"postal address",
      104,
      {Type("TaxEdit1", "12 Test Street"), Type("TaxEdit3", "Hobart"), Type("TaxEdit4", "t"), Type("TaxEdit5", "7000"),
       Type("TaxEdit7", "03"), Next()}},
     {"V173A  - Daytime phone number required"},
     {102},
     {Next(), Next(), Type("TaxEdit8", "62001234"), Next()}},
    {{"residency", 101, {}},  // passed over with the navigator
     {"V17    - You must answer the residency question (Resident)"},
     {102},
     {Next(), Next(), Next(), Next(), Next(), Yes(), No()}},
    // The review's.
    {{"personal details",
      102,
      {Type("TitleComboBox1", "mr"), Type("TaxEdit1", "Taxpayer"), Type("TaxEdit3", "14/03/1968"),
       Type("TaxEdit4", "123456782"), Click("RadioButton1"), Next()}},
     {"First name field is blank"},
     {102},
     {Type("TaxEdit2", "Terry"), Next()}},
    {{"postal address",
      104,
      {Type("TaxEdit1", "12 Test Street"), Type("TaxEdit3", "Hobart"), Type("TaxEdit4", "t"), Type("TaxEdit5", "7000"),
       Next()}},
     {"W521 - Daytime contact phone number is not present on the return, please check and continue."},
     {104},
     {Type("TaxEdit7", "03"), Type("TaxEdit8", "62001234"), Next()}},
    {{"salary and wages", 501, {No()}},
     {"W510 - No income and deductions are present on the return.  Is this a nil return?"},
     {401},
     {Next(), Yes(), Next(), kAnAccountant, Next(), TypeCell("XGrid1", 0, 1, "51824753556"),
      TypeCell("XGrid1", 2, 1, "52000"), TypeCell("XGrid1", 5, 1, "11200"), Next()}},
};

class ValidationJumps : public PageTest {
 protected:
  ValidationJumps()
      : PageTest({RegisterWelcomePages, RegisterValidationPages, RegisterItemPages, RegisterFamilyBenefitPages,
                  RegisterCapitalGainsPages}) {}

  // The parts entered (the row's part in place of its namesake); then every
  // question from item 2 on answered No to the end of the interview.
  void Enter(const TPart* instead) {
    // (A row of no steps starts the return over.)
    ASSERT_TRUE(Check({"a new return", {}, ShowIndex(101), {}, {101}}).empty());
    for (const TPart& part : SimpleReturn()) {
      const TPart& p = instead != nullptr && instead->Name == part.Name ? *instead : part;
      ASSERT_EQ(Do(ShowIndex(p.Page)), "") << p.Name;
      for (const TPageStep& step : p.Steps) ASSERT_EQ(Do(step), "") << p.Name << ": " << step.Describe();
    }
    ASSERT_EQ(Do(ShowIndex(601)), "");
    for (int pages = 0; Shown() != 7701; ++pages) {
      ASSERT_LT(pages, 200);
      ASSERT_EQ(Do(frame->BtnYes->Visible() ? No() : Next()), "") << "on " << Shown();
    }
  }
};

TEST_F(ValidationJumps, TheSimpleReturnIsReadyToLodge) {
  Enter(nullptr);
  ASSERT_EQ(Do(ShowIndex(7901)), "");
  EXPECT_EQ(Shown(), 7903) << ::testing::PrintToString(ResultLines());
}

// Item M2 answered as a user answers it: private patient hospital cover for
// the whole year, one policy typed into the table (no offset claimed at
// T4); or no whole-year cover and the same policy typed on the part-year
// page. Either way the return is ready to lodge, and its lodgment file
// carries the policy.
TEST_F(ValidationJumps, HospitalCoverAtItemM2IsReadyToLodge) {
  const std::vector<TPageStep> policy = {TypeCell("XGrid1", 0, 1, "01/07/2000"), TypeCell("XGrid1", 1, 1, "30/06/2001"),
                                         TypeCell("XGrid1", 2, 1, "H"), TypeCell("XGrid1", 3, 1, "NIB"),
                                         TypeCell("XGrid1", 4, 1, "12345")};
  struct TCoverCase {
    const char* name;
    std::vector<TPageStep> before;  // from item M2's question to the policy table
    std::vector<TPageStep> after;   // from the table to the end of the item
  } const cases[] = {
      {"Yes: the whole year", {Yes()}, {Next()}},
      {"No: part of the year", {No(), Next(), No(), Next()}, {Next(), Next()}},
  };
  for (const TCoverCase& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(nullptr);
    if (HasFatalFailure()) return;
    ASSERT_EQ(Do(ShowIndex(7301)), "");
    for (const std::vector<TPageStep>* steps : {&c.before, &policy, &c.after})
      for (const TPageStep& step : *steps) ASSERT_EQ(Do(step), "") << "on " << Shown() << ": " << step.Describe();
    ASSERT_EQ(Shown(), 7401);
    ASSERT_EQ(Do(ShowIndex(7901)), "");
    EXPECT_EQ(Shown(), 7903) << ::testing::PrintToString(ResultLines());
    EXPECT_EQ(GetFieldText(910), "NIB");
    EXPECT_EQ(GetFieldText(911), "12345");
    EXPECT_EQ(GetFieldText(912), "H");
  }
}

TEST_F(ValidationJumps, EveryMessageLeadsToABuiltPageThatClearsIt) {
  for (const TJumpCase& row : kJumpCases) {
    const std::string name = row.Instead.Name + " otherwise (" + row.Lines.front() + ")";
    SCOPED_TRACE(name);
    Enter(&row.Instead);
    if (HasFatalFailure()) return;
    ASSERT_EQ(Do(ShowIndex(7901)), "");
    const int results = Shown();
    ASSERT_TRUE(results == 7901 || results == 7902) << results;
    ASSERT_EQ(ResultLines(), row.Lines);
    // Each line, chosen, and Next: a page of its own class.
    for (std::size_t i = 0; i < row.Lines.size(); ++i) {
      if (i > 0) {
        ASSERT_EQ(Do(ShowIndex(7901)), "");
      }
      vcltest::Find<TListBox>("ListBox1", CurPage)->SetItemIndex(static_cast<int>(i));
      ASSERT_EQ(Do(Next()), "");
      EXPECT_EQ(Shown(), row.Pages[i]) << row.Lines[i];
      EXPECT_TRUE(PageClassImplemented(ClassShown())) << ClassShown();
    }
    // From the first line's page the user puts it right: the validation
    // and the review find nothing, and the declaration shows.
    if (row.Lines.size() > 1) {
      ASSERT_EQ(Do(ShowIndex(7901)), "");
      ASSERT_EQ(Do(Next()), "");
    }
    for (const TPageStep& step : row.Correction) ASSERT_EQ(Do(step), "") << step.Describe();
    ASSERT_EQ(Do(ShowIndex(7901)), "");
    EXPECT_EQ(Shown(), 7903) << ::testing::PrintToString(ResultLines());
    EXPECT_TRUE(Dialogs().empty());
  }
}

}  // namespace

}  // namespace page_test::validationjumps_test
