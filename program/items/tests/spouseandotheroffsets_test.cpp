// The spouse superannuation contributions offset (item T5), the landcare and
// water facility offset (item T9) and the other tax offsets (item T10): their
// amounts as plain functions, and their pages through the main window's
// frame, with the way from one chosen offset to the next.
#include <gtest/gtest.h>

#include <string>

#include "program/engine/extended.h"
#include "program/engine/fieldstore.h"
#include "program/items/items.h"
#include "program/items/offsetamounts.h"
#include "program/items/tests/itemwarnings.h"
#include "program/shell/tests/pagetest.h"

namespace page_test::spouseandotheroffsets_test {

namespace {

TEST(SpouseAndOtherOffsets, SpouseContributions) {
  const struct {
    long double income, contributions, amount, offset;
  } cases[] = {
      {8000, 2000, 360.49L, 360},    {10800, 3000, 540.49L, 540},
      {5000, 4000, 540.49L, 540},    {12000, 3000, 324.49L, 324},
      {12000, 1000, 180.49L, 180},   {13800, 1000, 0.49L, 0},
      {13800.01L, 1000, 0, 0},       {0, 0, 0.49L, 0},
      {9000, 1999.6L, 360.49L, 360},
  };
  for (const auto& c : cases) {
    const long double amount = SpouseContributionsAmount(c.income, c.contributions);
    EXPECT_NEAR(static_cast<double>(amount), static_cast<double>(c.amount), 1e-9) << c.income << " " << c.contributions;
    EXPECT_EQ(RoundWhole(amount), c.offset) << c.income << " " << c.contributions;
  }
}

TEST(SpouseAndOtherOffsets, LandcareAndOtherOffsets) {
  const struct {
    long double a, b, total;
    const char* code;
  } claims[] = {{1000, 0, 1000, "C"}, {0, 500, 500, "W"}, {100, 200, 300, "B"}, {0, 0, 0, ""}};
  for (const auto& c : claims) {
    const TLandcareClaim claim = LandcareClaim(c.a, c.b);
    EXPECT_EQ(claim.Total, c.total) << c.a << " " << c.b;
    EXPECT_EQ(claim.Code, c.code) << c.a << " " << c.b;
  }

  const struct {
    long double (*offset)(long double);
    long double amount, expected;
  } offsets[] = {
      {HeritageConservationOffset, 4999, 0},     {HeritageConservationOffset, 5000, 1000},
      {HeritageConservationOffset, 12345, 2469}, {HeritageConservationOffset, 5002.5L, 1000},
      {SecuritiesInterestOffset, 125, 12},       {SecuritiesInterestOffset, 135, 14},
      {SecuritiesInterestOffset, 0, 0},          {InfrastructureInterestOffset, 1000, 340},
      {InfrastructureInterestOffset, 25, 8},
  };
  for (const auto& c : offsets) EXPECT_EQ(c.offset(c.amount), c.expected) << c.amount;
}

class SpouseAndOtherOffsetPages : public PageTest {
 protected:
  SpouseAndOtherOffsetPages() : PageTest({RegisterItemPages}) {}

  static TDialogSeen Shown(const std::string& text) { return {"ShowMessage", Application->Title, text}; }
  std::string CaptionOf(const char* label) { return vcltest::Find<TLabel>(label, CurPage)->Caption(); }
};

TEST_F(SpouseAndOtherOffsetPages, SpouseContributionsQuestions) {
  const TPageCase rows[] = {
      {.Name = "Yes and Yes lead to the spouse's details; the first page marks T5",
       .Start = ShowIndex(6001),
       .Steps = {Yes(), Yes()},
       .Path = {6001, 6002, 6003},
       .Fields = {Number(485, 1)}},
      {.Name = "No to the contributions clears the item when asked, and goes on",
       .Seeds = {Number(218, 2000), Number(219, 360), Number(856, 8000), Number(485, 1 + 16)},
       .Start = ShowIndex(6001),
       .Steps = {Answer(mrYes), No()},
       .Path = {6001, 6301},
       .Fields = {Empty(218), Empty(219), Empty(856)},
       .Messages = {kDeleteWarning}},
      {.Name = "No to the conditions clears the item without asking",
       .Seeds = {Number(218, 2000), Number(219, 360), Number(856, 8000), Number(485, 1)},
       .Start = ShowIndex(6002),
       .Steps = {No()},
       .Path = {6002, 6501},
       .Fields = {Empty(218), Empty(219), Empty(856)}},
  };
  for (const TPageCase& row : rows) Run(row);
}

TEST_F(SpouseAndOtherOffsetPages, SpouseDetails) {
  const TPageCase rows[] = {
      {.Name = "income above 13800: not eligible, the offset's fields cleared",
       .Seeds = {Number(218, 2000), Number(219, 360)},
       .Start = ShowIndex(6003),
       .Steps = {Click("CheckBox1"), Type("TaxEdit6", "20000"), Type("TaxEdit7", "13000"), Type("TaxEdit8", "900"),
                 Next(), Next()},
       .Path = {6003, 6006, 6501},
       .Fields = {Empty(218), Empty(219), Number(856, 13000), Number(808, 900), Checked(266)}},
      {.Name = "13800 exactly: the contributions, and an offset of 0",
       .Start = ShowIndex(6003),
       .Steps = {Click("CheckBox1"), Type("TaxEdit6", "20000"), Type("TaxEdit7", "13000"), Type("TaxEdit8", "800"),
                 Next(), Type("TaxEdit1", "1000"), Next()},
       .Path = {6003, 6004, 6005},
       .Fields = {Number(856, 13000), Number(218, 1000), Number(219, 0)}},
      {.Name = "the box ticked and every income empty: only the first message",
       .Start = ShowIndex(6003),
       .Steps = {Click("CheckBox1"), Answer(mrOk), Next()},
       .Path = {6003},
       .Messages = {Shown("Please Enter Spouses Taxable Income. If zero then enter 0")}},
      {.Name = "the incomes in their order",
       .Start = ShowIndex(6003),
       .Steps = {Click("CheckBox1"), Type("TaxEdit6", "0"), Answer(mrOk), Next(), Type("TaxEdit8", "0"), Answer(mrOk),
                 Next()},
       .Path = {6003},
       .Messages = {Shown("Please Enter your Spouses total reportable fringe benefits amounts. If zero then enter 0"),
                    Shown("Please Enter Spouses Assessable Income. If zero then enter 0")}},
      {.Name = "a date to alone: its message, and no other",
       .Start = ShowIndex(6003),
       .Steps = {Type("TaxEdit5", "30/06/2001"), Answer(mrOk), Next()},
       .Path = {6003},
       .Messages = {Shown("If Date To is entered then Date From must also be entered.\r\r      If Date From is the "
                          "start of the year enter 01/07/2000")}},
      {.Name = "a part-year spouse with a small income",
       .Start = ShowIndex(6003),
       .Steps = {Type("TaxEdit4", "01/10/2000"), Type("TaxEdit5", "30/06/2001"), Type("TaxEdit6", "7000"),
                 Type("TaxEdit7", "8000"), Type("TaxEdit8", "0"), Next(), Type("TaxEdit1", "2000"), Next()},
       .Path = {6003, 6004, 6005},
       .Fields = {Number(856, 8000), Number(219, 360), Checked(267), Checked(266, false)}},
  };
  for (const TPageCase& row : rows) Run(row);
}

TEST_F(SpouseAndOtherOffsetPages, SpouseContributionsOffset) {
  Run({.Name = "worked out as the page opens",
       .Seeds = {Number(856, 11000), Number(808, 1000), Number(218, 3000)},
       .Start = ShowIndex(6005),
       .Path = {6005},
       .Fields = {Number(219, 324)}});
  EXPECT_EQ(CaptionOf("OffsetLbl"), "$324");
  EXPECT_EQ(CurPage->Caption(), "T5 - Tax Offsets - Superannuation Contributions for Spouse");
}

TEST_F(SpouseAndOtherOffsetPages, LandcareAndOtherOffsetPages) {
  Run({.Name = "heritage 12345",
       .Start = ShowIndex(6401),
       .Steps = {Type("TaxEdit1", "12345")},
       .Path = {6401},
       .Fields = {Number(502, 2469), Number(485, 32)}});
  EXPECT_EQ(CaptionOf("OffsetLbl"), FloatToStrF(2469, ffCurrency, 8, 0));
  const TPageCase rows[] = {
      {.Name = "heritage below 5000",
       .Start = ShowIndex(6401),
       .Steps = {Type("TaxEdit1", "4999")},
       .Path = {6401},
       .Fields = {Number(502, 0)}},
      {.Name = "securities interest 135",
       .Start = ShowIndex(6402),
       .Steps = {Type("TaxEdit1", "135")},
       .Path = {6402},
       .Fields = {Number(504, 14), Number(485, 64)}},
      {.Name = "securities interest 125 worked out from the stored amount",
       .Seeds = {Number(503, 125)},
       .Start = ShowIndex(6402),
       .Path = {6402},
       .Fields = {Number(504, 12)}},
      {.Name = "infrastructure interest 1000",
       .Start = ShowIndex(6403),
       .Steps = {Type("TaxEdit1", "1000"), Next()},
       .Path = {6403, 6501},
       .Fields = {Number(506, 340), Number(485, 128)}},
      {.Name = "landcare parts A and C",
       .Start = ShowIndex(6302),
       .Steps = {Type("TaxEdit881", "1000"), Type("TaxEdit955", "500")},
       .Path = {6302},
       .Fields = {Number(887, 1000), Text(884, "C"), Number(485, 16)}},
      {.Name = "landcare parts A and B",
       .Start = ShowIndex(6302),
       .Steps = {Type("TaxEdit881", "1000"), Type("TaxEdit882", "200")},
       .Path = {6302},
       .Fields = {Number(887, 1200), Text(884, "B")}},
      {.Name = "No to landcare clears the item when asked",
       .Seeds = {Number(881, 1000), Number(887, 1000), Text(884, "C")},
       .Start = ShowIndex(6301),
       .Steps = {Answer(mrYes), No()},
       .Path = {6301, 6501},
       .Fields = {Empty(881), Empty(884), Empty(887), Number(485, 16)},
       .Messages = {kDeleteWarning}},
      {.Name = "a page reached from the hub's menu marks its offset",
       .Start = ShowIndex(6501),
       .Steps = {Choose("TextLbl5", 5, 5, "MenuItemT10b")},
       .Path = {6501, 6402},
       .Fields = {Number(485, 64)}},
  };
  for (const TPageCase& row : rows) Run(row);
}

TEST_F(SpouseAndOtherOffsetPages, FromOneChosenOffsetToTheNext) {
  Run({.Name = "T5, T9 and heritage chosen",
       .Seeds = {Number(485, 49), Number(856, 8000), Number(218, 2000)},
       .Start = ShowIndex(6005),
       .Steps = {Next(), Yes(), Type("TaxEdit881", "1000"), Type("TaxEdit955", "500"), Next(), Next()},
       .Path = {6005, 6301, 6302, 6401, 6501},
       .Fields = {Number(219, 360), Number(887, 1000), Text(884, "C"), Number(485, 49)}});
}

}  // namespace

}  // namespace page_test::spouseandotheroffsets_test
