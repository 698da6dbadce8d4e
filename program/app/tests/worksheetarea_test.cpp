// A worksheet instance shown in the frame keeps what it holds while a check
// or calculation over the whole return loads every instance of the set
// through the current-record area.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/testing/vcl_testing.h"
#include "platform/vcl/vcl.h"
#include "program/capitalgains/capitalgains.h"
#include "program/engine/fieldstore.h"
#include "program/engine/worksheets.h"
#include "program/familybenefit/familybenefit.h"
#include "program/items/depreciation.h"
#include "program/items/items.h"
#include "program/shell/mainform.h"
#include "program/shell/pages/pages.h"
#include "program/shell/preview.h"
#include "program/shell/printdialog.h"
#include "program/shell/tests/pagetest.h"
#include "program/validation/lodgment.h"
#include "program/validation/pages/pages.h"
#include "program/validation/review.h"
#include "program/validation/validate.h"

namespace worksheetarea_test {

namespace {

using page_test::Answer;
using page_test::Next;
using page_test::Number;
using page_test::Seed;
using page_test::ShowIndex;
using page_test::Type;
using page_test::TypeCell;
using page_test::Yes;

class WorksheetArea : public page_test::PageTest {
 protected:
  WorksheetArea()
      : PageTest({RegisterWelcomePages, RegisterValidationPages, RegisterItemPages, RegisterFamilyBenefitPages,
                  RegisterCapitalGainsPages}) {}
};

// Two termination payment worksheets, the second shown with a date edit left
// holding no date (which writes nothing); the return checked while it
// shows, which leaves the first instance's texts in the area; then a jump
// elsewhere, which stores the instance shown. The second instance is stored
// with no date - never with the first one's - and no text of the store has
// two owners: New freed the first instance's date twice.
TEST_F(WorksheetArea, AnInstanceShownKeepsItsOwnTextsAcrossACheckOfTheReturn) {
  Run({.Name = "two worksheets, the second with no date",
       .Start = ShowIndex(701),
       .Steps = {Yes(), Type("TaxEdit710", "First payer"), Type("TaxEdit713", "14/03/2001"), Type("TaxEdit714", "1000"),
                 Type("TaxEdit727", "500"), Next(), Yes(), Type("TaxEdit710", "Second payer"),
                 Type("TaxEdit714", "300"), Type("TaxEdit713", "99/99/9999")},
       .Path = {701, 702, 703, 702}});
  ValidateReturn(false);
  ASSERT_EQ(Do(ShowIndex(2633)), "");

  EXPECT_EQ(StoreOwnershipFaults(), std::vector<std::string>{});
  const TWorksheetSet* set = WorksheetSet(2);
  ASSERT_EQ(WorksheetInstanceCount(set), 2);
  ASSERT_NE(InstanceCell(set, 1, 713), nullptr);
  EXPECT_EQ(CellText(*InstanceCell(set, 1, 713)), "14/03/2001");
  EXPECT_EQ(InstanceCell(set, 2, 713), nullptr);
  ASSERT_NE(InstanceCell(set, 2, 710), nullptr);
  EXPECT_EQ(CellText(*InstanceCell(set, 2, 710)), "Second payer");

  ASSERT_EQ(Do(Answer(mrNo)), "");   // not saved
  vcltest::Click(MainForm->NewBtn);  // frees every record's text once
  EXPECT_EQ(WorksheetSet(2), nullptr);
}

// A new termination payment worksheet, not stored yet, while the print
// dialog's recalculation stores and reloads it around the return's roll-up
// (code may start it, though the toolbar's Print is greyed while a
// worksheet is open): the instance stays the frame's, so what is typed
// after the preview is stored with it.
TEST_F(WorksheetArea, ANewInstanceStaysTheFramesAcrossThePrintDialogsRecalculation) {
  auto text = [](int id) {
    const TFieldCell* c = InstanceCell(WorksheetSet(2), 1, id);
    if (c == nullptr) return std::string("(none)");
    if (c->Kind == fkLongText || c->Kind == fkShortText) return CellText(*c);
    return std::to_string(static_cast<long long>(CellNumber(*c)));
  };
  for (const bool preview : {false, true}) {
    SCOPED_TRACE(preview ? "with a preview" : "without a preview");
    Run({.Name = "a new termination payment worksheet",
         .Start = ShowIndex(701),
         .Steps = {Yes(), Type("TaxEdit710", "First payer"), Type("TaxEdit713", "14/03/2001"),
                   Type("TaxEdit714", "1000")},
         .Path = {701, 702}});
    ASSERT_FALSE(HasFatalFailure());
    if (preview) {
      MainForm->PrintBtn->Click();
      Application->ProcessMessages();
      ASSERT_NE(FormPrint, nullptr);
      FormPrint->OkBtn->Click();
      Application->ProcessMessages();
      ASSERT_NE(PreviewForm, nullptr);
      PreviewForm->Free();
      Application->ProcessMessages();
      EXPECT_EQ(OpenWorksheetKind, 2);
      EXPECT_EQ(FrameWnd->CurrentWorksheetNo, 1);
    }
    ASSERT_EQ(Do(Type("TaxEdit727", "500")), "");
    ASSERT_EQ(Do(Next()), "");
    EXPECT_EQ(WorksheetInstanceCount(WorksheetSet(2)), 1);
    EXPECT_EQ(text(710), "First payer");
    EXPECT_EQ(text(714), "1000");
    EXPECT_EQ(text(727), "500");
    EXPECT_EQ(StoreOwnershipFaults(), std::vector<std::string>{});
  }
}

// The low-value pool worksheet's summary page shown (its instance open in the
// frame, its name lent by its record), and a check over the whole return run
// meanwhile - the lodgment file written, the validation, the review checks:
// the instance keeps its name as a loan, and the next new return frees every
// text once (the lodgment file left the name with two owners).
TEST_F(WorksheetArea, ChecksOverTheReturnWhileAPoolWorksheetShowsLeaveItsTextsOneOwner) {
  const struct {
    const char* name;
    std::function<void(const std::string& folder)> check;
  } checks[] = {
      {"lodgment file", [](const std::string& folder) { WriteLodgmentFile(folder); }},
      {"validation", [](const std::string&) { ValidateReturn(false); }},
      {"review checks", [](const std::string&) { AuditReturn(); }},
  };
  for (const auto& c : checks) {
    SCOPED_TRACE(c.name);
    Run({.Name = c.name, .Start = ShowIndex(401), .Path = {401}});
    CurrentDepreciationKind = 181;
    for (const page_test::TPageStep& s :
         {Seed(Number(804, 1)), ShowIndex(1708), TypeCell("XGrid1", 0, 1, "Drill"), TypeCell("XGrid1", 1, 1, "LVP"),
          TypeCell("XGrid1", 2, 1, "500"), TypeCell("XGrid1", 0, 2, ""), Next()})
      ASSERT_EQ(Do(s), "") << s.Describe();
    ASSERT_EQ(Shown(), 1709);
    ASSERT_EQ(OpenWorksheetKind, 181);
    ASSERT_TRUE(AreaCellLent(710));
    const std::string name = GetFieldText(710);
    ASSERT_EQ(StoreOwnershipFaults(), std::vector<std::string>{});

    c.check(root_);
    EXPECT_EQ(StoreOwnershipFaults(), std::vector<std::string>{});
    EXPECT_TRUE(AreaCellLent(710));
    EXPECT_EQ(GetFieldText(710), name);
    CurrentDepreciationKind = 0;
    ClearFieldStore();  // frees the name once
  }
}

}  // namespace

}  // namespace worksheetarea_test
