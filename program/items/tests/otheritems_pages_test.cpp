// The other items hub and items A1, A3 and A4 through the main window's
// frame: the hub's boxes and menus, the under-18 pages by age with the net
// excepted income and its code, and the trust taxes' amounts.
#include <gtest/gtest.h>

#include <string>

#include "program/engine/fieldstore.h"
#include "program/items/items.h"
#include "program/shell/tests/pagetest.h"

namespace page_test::otheritems_pages_test {

namespace {

const TDialogSeen kWarning{"MessageDlg", "Warning",
                           "Data exists for this item\r\rAre you sure you want to delete it?\r\rIf you select "
                           "'Yes' all data for this item will be lost"};

class OtherItemsPages : public PageTest {
 protected:
  OtherItemsPages() : PageTest({RegisterItemPages}) {}
};

TEST_F(OtherItemsPages, Hub) {
  const TPageCase rows[] = {
      {.Name = "Next goes on to C1", .Start = ShowIndex(6601), .Steps = {Next()}, .Path = {6601, 6701}},
      {.Name = "a click on Tax-free Thresholds",
       .Start = ShowIndex(6601),
       .Steps = {Click("A2Box")},
       .Path = {6601, 6901}},
      {.Name = "the second item of the Medicare menu",
       .Start = ShowIndex(6601),
       .Steps = {Choose("MedicareBox", 40, 12, "M2 - Medicare levy surcharge")},
       .Path = {6601, 7301}},
      {.Name = "the spouse details item",
       .Start = ShowIndex(6601),
       .Steps = {Choose("SpouseBox", 40, 12, "     - Spouse details")},
       .Path = {6601, 7601}},
  };
  for (const TPageCase& row : rows) Run(row);
  Run({.Name = "shown", .Start = ShowIndex(6601), .Path = {6601}});
  EXPECT_EQ(CurPage->Caption(), "Other Items");
}

TEST_F(OtherItemsPages, UnderEighteen) {
  // Ages at 30/06/2001.
  const auto seventeen = Text(27, "01/03/1984");
  const auto fifteen = Text(27, "01/03/1986");
  const TPageCase rows[] = {
      {.Name = "17: gross 2000, deductions 500",
       .Seeds = {seventeen},
       .Start = ShowIndex(6801),
       .Steps = {No(), Type("TaxEdit1", "2000"), Type("TaxEdit2", "500"), Next()},
       .Path = {6801, 6802, 6901},
       .Fields = {Number(121, 1500), Text(122, "N"), Number(511, 2000), Number(512, 500)}},
      {.Name = "15: M",
       .Seeds = {fifteen},
       .Start = ShowIndex(6801),
       .Steps = {No(), Type("TaxEdit1", "2000"), Type("TaxEdit2", "500"), Next()},
       .Path = {6801, 6802, 6901},
       .Fields = {Number(121, 1500), Text(122, "M")}},
      {.Name = "deductions above the income: the entered-zero marker",
       .Seeds = {fifteen},
       .Start = ShowIndex(6801),
       .Steps = {No(), Type("TaxEdit1", "300"), Type("TaxEdit2", "500"), Next()},
       .Path = {6801, 6802, 6901},
       .Fields = {Number(121, 0.0011L), Text(122, "M")}},
      {.Name = "an excepted person",
       .Seeds = {fifteen, Number(511, 100), Number(512, 50), Number(969, 10)},
       .Start = ShowIndex(6801),
       .Steps = {Yes()},
       .Path = {6801, 6901},
       .Fields = {Number(121, 0.0011L), Text(122, "A"), Empty(511), Empty(512), Empty(969)}},
      {.Name = "18: the item does not apply",
       .Seeds = {Text(27, "01/03/1983"), Number(121, 500), Text(122, "M")},
       .Start = ShowIndex(6801),
       .Steps = {Next()},
       .Path = {6803, 6901},
       .Fields = {Empty(122), Number(121, 0)}},
      {.Name = "turning 18 on 1 July 2001: still 17, the question",
       .Seeds = {Text(27, "01/07/1983")},
       .Start = ShowIndex(6801),
       .Path = {6801}},
  };
  for (const TPageCase& row : rows) Run(row);
  EXPECT_EQ(ClassShown(), "TQ46_01");
  EXPECT_EQ(CurPage->Caption(), "A1 - Other Items - Under 18 Excepted Net Income");
}

TEST_F(OtherItemsPages, TrustTaxes) {
  const TPageCase rows[] = {
      {.Name = "A3: 800 less 1000 gives 0",
       .Start = ShowIndex(7001),
       .Steps = {Yes(), Type("TaxEdit1", "800"), Type("TaxEdit2", "1000"), Next()},
       .Path = {7001, 7002, 7101},
       .Fields = {Number(107, 0), Number(129, 800), Number(130, 1000)}},
      {.Name = "A4: 1500 less 200",
       .Start = ShowIndex(7101),
       .Steps = {Yes(), Type("TaxEdit1", "1500"), Type("TaxEdit2", "200")},
       .Path = {7101, 7102},
       .Fields = {Number(128, 1300)}},
      {.Name = "A3 No with data, Yes to the warning",
       .Seeds = {Number(107, 300), Number(129, 300)},
       .Start = ShowIndex(7001),
       .Steps = {Answer(mrYes), No()},
       .Path = {7001, 7101},
       .Fields = {Empty(107), Empty(129)},
       .Messages = {kWarning}},
      {.Name = "A4 No without data", .Start = ShowIndex(7101), .Steps = {No()}, .Path = {7101, 7201}},
  };
  for (const TPageCase& row : rows) Run(row);
  Run({.Name = "A4 Next",
       .Seeds = {Number(144, 1500), Number(145, 200)},
       .Start = ShowIndex(7102),
       .Steps = {Next()},
       .Path = {7102, 7201},
       .Fields = {Number(128, 1300)}});
}

}  // namespace

}  // namespace page_test::otheritems_pages_test
