// The medical expenses pages through the main window's frame: the table of
// expenses with its nets and the offset (6201), the non-resident's page
// (6202), and where they lead.
#include <gtest/gtest.h>

#include <string>

#include "program/engine/fieldstore.h"
#include "program/items/items.h"
#include "program/shell/tests/pagetest.h"
#include "program/shell/textlbl.h"
#include "program/shell/xgrid.h"

namespace page_test::medicalexpenses_test {

namespace {

class MedicalExpenses : public PageTest {
 protected:
  MedicalExpenses() : PageTest({RegisterItemPages}) {}

  TXGrid* Grid() { return OnPage<TXGrid>("XGrid1"); }
};

TEST_F(MedicalExpenses, Offset) {
  const TPageCase rows[] = {
      {.Name = "3000 less 1000: net 2000, offset 150",
       .Seeds = {Checked(2)},
       .Start = ShowIndex(6201),
       .Steps = {TypeCell("XGrid1", 0, 1, "Doctor"), TypeCell("XGrid1", 1, 1, "3000"),
                 TypeCell("XGrid1", 2, 1, "1000")},
       .Path = {6201},
       .Fields = {Number(221, 150), Number(485, 8)}},
      {.Name = "net 1250: 0",
       .Seeds = {Checked(2), Number(221, 99)},
       .Start = ShowIndex(6201),
       .Steps = {TypeCell("XGrid1", 0, 1, "Doctor"), TypeCell("XGrid1", 1, 1, "1250")},
       .Path = {6201},
       .Fields = {Number(221, 0)}},
      {.Name = "net 1252: 0.4 gives 0",
       .Seeds = {Checked(2)},
       .Start = ShowIndex(6201),
       .Steps = {TypeCell("XGrid1", 0, 1, "Doctor"), TypeCell("XGrid1", 1, 1, "1252")},
       .Path = {6201},
       .Fields = {Number(221, 0)}},
      {.Name = "net 1253: 0.6 gives 1",
       .Seeds = {Checked(2)},
       .Start = ShowIndex(6201),
       .Steps = {TypeCell("XGrid1", 0, 1, "Doctor"), TypeCell("XGrid1", 1, 1, "1253")},
       .Path = {6201},
       .Fields = {Number(221, 1)}},
      {.Name = "refunds above expenses lower the total",
       .Seeds = {Checked(2)},
       .Start = ShowIndex(6201),
       .Steps = {TypeCell("XGrid1", 0, 1, "Hospital"), TypeCell("XGrid1", 1, 1, "2000"),
                 TypeCell("XGrid1", 0, 2, "Dentist"), TypeCell("XGrid1", 1, 2, "100"), TypeCell("XGrid1", 2, 2, "600")},
       .Path = {6201},
       .Fields = {Number(221, 50)}},
      {.Name = "a row deleted by Ctrl+Delete leaves the offset at once: 2000 net, 150",
       .Seeds = {Checked(2)},
       .Start = ShowIndex(6201),
       .Steps = {TypeCell("XGrid1", 0, 1, "Doctor"), TypeCell("XGrid1", 1, 1, "3000"),
                 TypeCell("XGrid1", 0, 2, "Chemist"), TypeCell("XGrid1", 1, 2, "2000"), TypeCell("XGrid1", 1, 1, ""),
                 Answer(mrOk), Press(VK_DELETE, TShiftState{ssCtrl})},
       .Path = {6201},
       .Fields = {Number(221, 150)},
       .Messages = {{"Beep", "", ""}, {"MessageDlg", "Confirm", "Are you sure you want to delete this row?"}}},
      {.Name = "a row deleted by Ctrl+Delete leaves the offset: 2000 net, 150",
       .Seeds = {Checked(2)},
       .Start = ShowIndex(6201),
       .Steps = {TypeCell("XGrid1", 0, 1, "Doctor"), TypeCell("XGrid1", 1, 1, "3000"),
                 TypeCell("XGrid1", 0, 2, "Chemist"), TypeCell("XGrid1", 1, 2, "2000"), TypeCell("XGrid1", 1, 1, ""),
                 Answer(mrOk), Press(VK_DELETE, TShiftState{ssCtrl}), Next()},
       .Path = {6201, 6501},
       .Fields = {Number(221, 150), List(500, {"Chemist", "2000", "", "    2000"})},
       .Messages = {{"Beep", "", ""}, {"MessageDlg", "Confirm", "Are you sure you want to delete this row?"}}},
      {.Name = "worked out when shown from the stored table",
       .Seeds = {Checked(2), List(500, {"Doctor", "3000", "500", ""})},
       .Start = ShowIndex(6201),
       .Path = {6201},
       .Fields = {Number(221, 250)}},
  };
  for (const TPageCase& row : rows) Run(row);
}

TEST_F(MedicalExpenses, Table) {
  Run({.Name = "two rows, one with refunds above the expense",
       .Seeds = {Checked(2)},
       .Start = ShowIndex(6201),
       .Steps = {TypeCell("XGrid1", 0, 1, "Doctor"), TypeCell("XGrid1", 1, 1, "3000"), TypeCell("XGrid1", 2, 1, "1000"),
                 TypeCell("XGrid1", 0, 2, "Chemist"), TypeCell("XGrid1", 1, 2, "100"), TypeCell("XGrid1", 2, 2, "600")},
       .Path = {6201},
       .Fields = {Number(221, 50)}});
  ASSERT_NE(Grid(), nullptr);
  EXPECT_EQ(CurPage->Caption(), "T7 - Tax Offsets - Medical Expenses over $1,250");
  EXPECT_EQ(Grid()->Cells(3, 1), "    2000");
  EXPECT_EQ(Grid()->Cells(3, 2), "    -500");
  EXPECT_EQ(Grid()->ColumnTotal(3), 1500);

  // A value typed in a row without a description goes, with the row's net.
  Grid()->SetCells(3, 3, "    9999");
  ASSERT_TRUE(Do(TypeCell("XGrid1", 1, 3, "400")).empty());
  EXPECT_EQ(Grid()->Cells(1, 3), "");
  EXPECT_EQ(Grid()->Cells(3, 3), "");
  EXPECT_EQ(GetFieldRounded(221), 50);

  // The help text follows the clicked column.
  const char* help[] = {"TextCol0", "TextCol1", "TextCol2"};
  auto shown = [&](int which) {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(OnPage<TTextLbl>(help[i])->Visible(), i == which) << help[i];
  };
  for (int col : {1, 2, 0}) {
    ASSERT_TRUE(Do(TypeCell("XGrid1", col, 1, "")).empty());
    shown(col);
  }
}

TEST_F(MedicalExpenses, Ways) {
  const TPageCase rows[] = {
      {.Name = "a whole-dollar table opens empty with no offset",
       .Seeds = {Checked(2), Number(500, 500), Number(221, 99)},
       .Start = ShowIndex(6201),
       .Steps = {Next()},
       .Path = {6201, 6501},
       .Fields = {Number(221, 0), Number(485, 8)}},
      {.Name = "Next goes on to landcare when it is chosen",
       .Seeds = {Checked(2), Number(485, 16 + 1)},
       .Start = ShowIndex(6201),
       .Steps = {Next()},
       .Path = {6201, 6301},
       .Fields = {Number(485, 25)}},
      {.Name = "the non-resident's page clears the offset and goes on",
       .Seeds = {Checked(3), Number(221, 150), Number(485, 64)},
       .Start = ShowIndex(6201),
       .Steps = {Next()},
       .Path = {6202, 6402},
       .Fields = {Empty(221), Number(485, 72)}},
      {.Name = "reached from the hub's menu",
       .Seeds = {Checked(2)},
       .Start = ShowIndex(6501),
       .Steps = {Choose("TextLbl5", 5, 5, "T7   - Medical expenses"), Next()},
       .Path = {6501, 6201, 6501},
       .Fields = {Number(485, 8)}},
  };
  for (const TPageCase& row : rows) Run(row);
  Run({.Name = "the whole-dollar table again, staying",
       .Seeds = {Checked(2), Number(500, 500)},
       .Start = ShowIndex(6201),
       .Path = {6201}});
  EXPECT_EQ(FieldKind(500), fkList);
  ASSERT_NE(Grid(), nullptr);
  EXPECT_EQ(Grid()->Cells(0, 1), "");
}

}  // namespace

}  // namespace page_test::medicalexpenses_test
