// Item C1 through the main window's frame: the question, the table of early
// payments with the interest it earns, the date reports of a click, which
// keep nobody, and the ways out.
#include <gtest/gtest.h>

#include <string>

#include "program/engine/fieldstore.h"
#include "program/items/items.h"
#include "program/shell/tests/pagetest.h"
#include "program/shell/textlbl.h"
#include "program/shell/xgrid.h"

namespace page_test::earlypayments_pages_test {

namespace {

// Drives pages 6701 and 6702 with seeded fields, prepared dialog answers and simulated clicks and
// typing, then compares the pages passed, the stored fields and the messages seen. The question
// leads either to the table or past it to 6801. The table works from list 509, a flat list with
// three cells to a row (paid, due, amount), and puts the interest in field 226. Several checks
// after a Run depend on the page that Run left open.
const TDialogSeen kWarning{"MessageDlg", "Warning",
                           "Data exists for this item\r\rAre you sure you want to delete it?\r\rIf you select "
                           "'Yes' all data for this item will be lost"};
const TDialogSeen kPaidOutside{"MessageDlg", "Error", "Date of payment (or issue) must have been during the tax year"};
const TDialogSeen kDueTooLate{"MessageDlg", "Error", "Due Date cannot be later than 30/09/2001"};

class EarlyPaymentPages : public PageTest {
 protected:
  EarlyPaymentPages() : PageTest({RegisterItemPages}) {}

  // Looks the grid up on the current page at each call, so the result follows a change of page. It
  // is null where that page has no TXGrid of this name, hence the assertions before it is used.
  TXGrid* Grid() { return dynamic_cast<TXGrid*>(vcltest::FindByName("XGrid1", CurPage)); }
  // What the interest text shows for its value tag.
  std::string Shown226() {
    // Calls the label's tag handler directly for 226 and returns the string it fills in, so the
    // shown text is checked apart from the stored number. It needs page 6702 to be the current
    // one.
    auto* text = dynamic_cast<TTextLbl*>(vcltest::FindByName("TextLbl2", CurPage));
    std::string tag;
    text->OnScreenTag(text, 226, tag);
    return tag;
  }
};

TEST_F(EarlyPaymentPages, Question) {
  // The answer to the warning stands before the click on No that raises it, since the dialog needs
  // its answer while that click is still running. Both answers lead to 6801; only mrYes empties
  // 226 and 509.
  const TPageCase rows[] = {
      {.Name = "Yes", .Start = ShowIndex(6701), .Steps = {Yes()}, .Path = {6701, 6702}},
      {.Name = "No without data", .Start = ShowIndex(6701), .Steps = {No()}, .Path = {6701, 6801}},
      {.Name = "No with data, No to the warning: kept, on to A1",
       .Seeds = {Number(226, 50.96L), List(509, {"01/08/2000", "31/08/2000", "10000.00"})},
       .Start = ShowIndex(6701),
       .Steps = {Answer(mrNo), No()},
       .Path = {6701, 6801},
       .Fields = {Number(226, 50.96L), List(509, {"01/08/2000", "31/08/2000", "10000.00"})},
       .Messages = {kWarning}},
      {.Name = "No with data, Yes to the warning",
       .Seeds = {Number(226, 50.96L), List(509, {"01/08/2000", "31/08/2000", "10000.00"})},
       .Start = ShowIndex(6701),
       .Steps = {Answer(mrYes), No()},
       .Path = {6701, 6801},
       .Fields = {Empty(226), Empty(509)},
       .Messages = {kWarning}},
  };
  for (const TPageCase& row : rows) Run(row);
}

TEST_F(EarlyPaymentPages, Table) {
  // No step follows the start, so the sum must come from showing the page: 50.96 for the 31 days
  // of the first row and 34.14 for the second give 85.10.
  Run({.Name = "worked out from the stored rows when shown",
       .Seeds = {List(509, {"01/08/2000", "31/08/2000", "10000.00", "20/09/2000", "10/10/2000", "10000.00"})},
       .Start = ShowIndex(6702),
       .Path = {6702},
       .Fields = {Number(226, 85.10L)}});
  ASSERT_NE(Grid(), nullptr);
  EXPECT_EQ(CurPage->Caption(), "C1 - Other Items - Credit for Interest on Tax Paid");
  EXPECT_EQ(Grid()->RowCount(), 8);
  EXPECT_EQ(FieldKind(226), fkCents);
  EXPECT_EQ(Shown226(), "85.10");

  // The last TypeCell enters no text; it is there for moving to another cell, which makes the page
  // work out the typed row while it is still shown.
  Run({.Name = "typed, then a click works it out; Next reaches A1",
       .Start = ShowIndex(6702),
       .Steps = {Click("XGrid1"), TypeCell("XGrid1", 0, 1, "01/08/2000"), TypeCell("XGrid1", 1, 1, "31/08/2000"),
                 TypeCell("XGrid1", 2, 1, "10000"), TypeCell("XGrid1", 0, 2, "")},
       .Path = {6702},
       .Fields = {Number(226, 50.96L)}});
  EXPECT_EQ(Shown226(), "50.96");
  EXPECT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 6801);
  EXPECT_NEAR(GetFieldVal(226, false), 50.96L, 0.0005L);

  // Eight backspaces remove the eight characters of "10000.00" before 20000 is typed. Twice the
  // amount gives twice the interest, 101.92.
  Run({.Name = "a change left without a click counts once the page goes",
       .Seeds = {List(509, {"01/08/2000", "31/08/2000", "10000.00"})},
       .Start = ShowIndex(6702),
       .Steps = {Click("XGrid1"), TypeCell("XGrid1", 2, 1, "\b\b\b\b\b\b\b\b20000"), ShowIndex(6601)},
       .Path = {6702, 6601},
       // (The cell is checked as the page goes, and written back as leaving it writes it.)
       .Fields = {Number(226, 101.92L), List(509, {"01/08/2000", "31/08/2000", "20000.00"})}});
}

TEST_F(EarlyPaymentPages, DateReportsKeepNobody) {
  // In both cases the second row holds the bad date and the first still earns its 50.96. Here col
  // is the column of that date: 0 for the payment, 1 for the due date.
  const struct {
    TPageCase page;
    int col;
  } rows[] = {
      {{.Name = "paid before the year",
        .Seeds = {List(509, {"01/08/2000", "31/08/2000", "10000.00", "15/06/2000", "31/08/2000", "10000.00"})},
        .Start = ShowIndex(6702),
        .Steps = {Answer(mrOk), TypeCell("XGrid1", 2, 2, "")},
        .Path = {6702},
        .Fields = {Number(226, 50.96L)},
        .Messages = {kPaidOutside}},
       0},
      {{.Name = "due after 30/09/2001, the other row still earns",
        .Seeds = {List(509, {"01/08/2000", "31/08/2000", "10000.00", "01/08/2000", "01/10/2001", "10000.00"})},
        .Start = ShowIndex(6702),
        .Steps = {Answer(mrOk), TypeCell("XGrid1", 2, 2, "")},
        .Path = {6702},
        .Fields = {Number(226, 50.96L)},
        .Messages = {kDueTooLate}},
       1},
  };
  for (const auto& r : rows) {
    Run(r.page);
    ASSERT_NE(Grid(), nullptr);
    // The typing step was in column 2, so finding the grid on the date's column shows that the
    // report moved the selection to the cell at fault.
    EXPECT_EQ(Grid()->Col(), r.col) << r.page.Name;
    EXPECT_EQ(Grid()->Row(), 2) << r.page.Name;
    // Next is given no prepared answer, and it must still reach 6801 with the bad date left in
    // place.
    EXPECT_EQ(Do(Next()), "") << r.page.Name;
    EXPECT_EQ(Shown(), 6801) << r.page.Name;
  }
}

}  // namespace

}  // namespace page_test::earlypayments_pages_test
