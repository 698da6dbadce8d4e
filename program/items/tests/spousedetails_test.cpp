// The spouse details section through the main window's frame: the check of
// the dates (also while going back, the first fault alone), the fields that
// Next stores, and the amounts page.
#include <gtest/gtest.h>

#include <string>

#include "program/engine/fieldstore.h"
#include "program/items/items.h"
#include "program/shell/taxedit.h"
#include "program/shell/tests/pagetest.h"

namespace page_test::spousedetails_test {

namespace {

TDialogSeen Message(const std::string& text) { return {"ShowMessage", "morvane2001", text}; }

class SpouseDetails : public PageTest {
 protected:
  SpouseDetails() : PageTest({RegisterItemPages}) {}
};

TEST_F(SpouseDetails, DatesAreCheckedAndTheDerivedFieldsStored) {
  const TPageCase rows[] = {
      {.Name = "a date from without a date to: that message alone",
       .Start = ShowIndex(7601),
       .Steps = {Type("TaxEdit4", "01/07/2000"), Answer(mrOk), Next()},
       .Path = {7601},
       .Messages = {Message(
           "If date From is entered, then date To must also be entered.\r\r      If date To is the end "
           "of the year, enter 30/06/2001.")}},
      {.Name = "a date from outside the year",
       .Start = ShowIndex(7601),
       .Steps = {Type("TaxEdit4", "30/06/2000"), Type("TaxEdit5", "30/06/2001"), Answer(mrOk), Next()},
       .Path = {7601},
       .Messages = {Message("If date From is entered, then date From must\r                 be within the current "
                            "year.")}},
      {.Name = "a date to outside the year",
       .Start = ShowIndex(7601),
       .Steps = {Type("TaxEdit4", "01/07/2000"), Type("TaxEdit5", "01/07/2001"), Answer(mrOk), Next()},
       .Path = {7601},
       .Messages = {Message(
           "If date To is entered, then date To must\r             be within the current year.     ")}},
      {.Name = "Prev with a date to but no date from is refused",
       .Start = ShowIndex(7401),
       .Steps = {ShowIndex(7601), Type("TaxEdit5", "30/06/2001"), Answer(mrOk), Prev()},
       .Path = {7401, 7601},
       .Messages = {Message("If date To is entered, then date From must also be entered.\r\r      If date From is the "
                            "start of the year, enter 01/07/2000.")}},
      {.Name = "a part-year spouse: Next stores 263, 266 and 267, then the amounts, then on",
       .Seeds = {Checked(266), Checked(267, false)},
       .Start = ShowIndex(7601),
       .Steps = {Click("CheckBox1"), Type("TaxEdit1", "Citizen"), Type("TaxEdit2", "Jane"), Type("TaxEdit3", "Anne"),
                 Type("TaxEdit4", "01/10/2000"), Type("TaxEdit5", "30/06/2001"), Type("TaxEdit6", "02/03/1960"), Next(),
                 Type("TaxEdit1", "25000"), Type("TaxEdit7", "3000"), Next()},
       .Path = {7601, 7602, 7701},
       .Fields = {Text(262, "Citizen"), Text(263, "Jane Anne"), Checked(266, false), Checked(267),
                  Text(268, "01/10/2000"), Text(269, "30/06/2001"), Text(265, "02/03/1960"), Number(270, 25000),
                  Number(464, 3000)}},
      {.Name = "the full year ticked here empties the dates and stores them empty",
       .Seeds = {Text(268, "01/10/2000"), Text(269, "30/06/2001"), Checked(267)},
       .Start = ShowIndex(7601),
       .Steps = {Click("CheckBox1"), Next()},
       .Path = {7601, 7602},
       .Fields = {Checked(266), Checked(267, false), Text(268, ""), Text(269, "")}},
  };
  for (const TPageCase& row : rows) Run(row);
  EXPECT_EQ(CurPage->Caption(), "Spouse Details");
}

TEST_F(SpouseDetails, TheAmountsPageBindsItsSevenFields) {
  Run({.Name = "amounts",
       .Seeds = {Number(270, 1), Number(809, 2), Number(810, 3), Number(808, 4), Number(271, 5), Number(272, 6),
                 Number(464, 7)},
       .Start = ShowIndex(7602),
       .Path = {7602}});
  EXPECT_EQ(CurPage->Caption(), "Spouse Details");
  for (int i = 1; i <= 7; ++i) {
    auto* edit = dynamic_cast<TTaxEdit*>(vcltest::FindByName("TaxEdit" + std::to_string(i), CurPage));
    ASSERT_NE(edit, nullptr) << i;
    EXPECT_EQ(edit->NumValue(), i) << i;
    EXPECT_EQ(edit->MaxLength, 8) << i;
  }
}

}  // namespace

}  // namespace page_test::spousedetails_test
