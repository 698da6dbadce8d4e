#include "program/engine/offsetcalc.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "platform/win32/winclock.h"
#include "program/engine/estimate.h"
#include "program/engine/fieldstore.h"
#include "program/engine/listops.h"
#include "program/engine/recalc.h"
#include "program/engine/taxestimate.h"
#include "program/engine/tests/estimate_fixture.h"

namespace offsetcalc_test {

namespace {

using Values = std::initializer_list<std::pair<int, long double>>;
using Texts = std::initializer_list<std::pair<int, const char*>>;

class OffsetCalcTest : public EstimateFixture {
 protected:
  static void Fresh(Values values, Texts texts = {}) {
    ClearFieldStore();
    for (const auto& [id, value] : values) {
      SetFieldVal(id, value, false);
    }
    for (const auto& [id, text] : texts) {
      SetFieldStr(id, text, false);
    }
  }
  static void Grid(int id, const std::vector<std::string>& cells) {
    ClearField(id);
    TStringList* list = NewStringList();
    for (const std::string& cell : cells) {
      StringListAdd(list, cell);
    }
    SetFieldLst(id, list);
  }
};

TEST_F(OffsetCalcTest, ClampToIncomeYear) {
  EXPECT_EQ(ClampToIncomeYear(EncodeDate(2000, 6, 30)), EncodeDate(2000, 7, 1));
  EXPECT_EQ(ClampToIncomeYear(EncodeDate(2001, 7, 1)), EncodeDate(2001, 6, 30));
  EXPECT_EQ(ClampToIncomeYear(EncodeDate(2001, 1, 1)), EncodeDate(2001, 1, 1));
}

TEST_F(OffsetCalcTest, DaysWithADependentSpouse) {
  struct Case {
    const char* name;
    Texts dates;  // 467 became a dependant, 468 ceased, 268 spouse from, 269 spouse to
    int days;
  };
  const Case cases[] = {
      {"the whole year by default", {}, 365},
      {"dependant from 01/01/2001", {{467, "01/01/2001"}}, 181},
      {"the empty date mask", {{467, "  /  /    "}, {468, "  /  /    "}}, 365},
      {"a text that is no date", {{467, "soon"}}, 365},
      {"dates outside the year are moved into it", {{467, "01/01/1999"}, {269, "31/12/2005"}}, 365},
      {"periods that overlap", {{467, "01/10/2000"}, {269, "31/03/2001"}}, 182},
      {"periods that do not overlap share no day",
       {{467, "01/01/2001"}, {468, "31/03/2001"}, {268, "01/07/2000"}, {269, "30/09/2000"}},
       0},
      {"ceased and became a dependant again", {{467, "01/04/2001"}, {468, "31/12/2000"}}, 184 + 91},
      {"ceased before the spouse period", {{467, "01/04/2001"}, {468, "31/12/2000"}, {268, "01/01/2001"}}, 91},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh({}, c.dates);
    EXPECT_EQ(DependentSpouseDays(), c.days);
  }
}

TEST_F(OffsetCalcTest, SpouseChildHousekeeperAndHousekeeperOffsets) {
  struct Case {
    const char* name;
    Values values;
    Texts texts;
    int check;  // a check field to set, 0 for none
    double spouse, childHousekeeper, housekeeper;
  };
  const Case cases[] = {
      {"spouse all year, no income", {{819, 1}}, {}, 0, 1365, 0, 0},
      {"spouse income 1000", {{819, 1}, {464, 1000}}, {}, 0, 1186, 0, 0},
      {"spouse income 285 does not reduce", {{819, 1}, {464, 285}}, {}, 0, 1365, 0, 0},
      {"a dependant from 01/01/2001", {{819, 1}}, {{467, "01/01/2001"}}, 0, 677, 0, 0},
      {"days of family tax benefit part B", {{819, 1}, {465, 265}}, {}, 0, 374, 0, 0},
      {"income above the offset", {{819, 1}, {464, 6000}}, {}, 0, 0, 0, 0},
      {"child-housekeeper, plain rate", {{818, 1}, {472, 365}}, {}, 0, 0, 1365, 0},
      {"child-housekeeper with a child", {{818, 1}, {472, 400}, {816, 65}}, {}, 471, 0, 1347, 0},
      {"housekeeper with a child", {{817, 1}, {476, 100}}, {}, 475, 0, 0, 449},
      {"housekeeper, 100 days", {{817, 1}, {476, 100}}, {}, 0, 0, 0, 374},
      {"housekeeper, days less days elsewhere", {{817, 1}, {476, 300}, {829, 400}}, {}, 0, 0, 0, 0},
      {"switches other than 1 leave the amounts alone", {{819, 2}, {469, 50}, {818, 0}, {473, 60}}, {}, 0, 50, 60, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh(c.values, c.texts);
    if (c.check != 0) {
      SetFieldChecked(c.check);
    }
    CalcSpouseOffsets();
    EXPECT_NEAR(Raw(469), c.spouse, Cent);
    EXPECT_NEAR(Raw(473), c.childHousekeeper, Cent);
    EXPECT_NEAR(Raw(477), c.housekeeper, Cent);
    EXPECT_NEAR(Raw(99), c.spouse + c.childHousekeeper + c.housekeeper, Cent);
  }
}

TEST_F(OffsetCalcTest, SpouseIncomeFieldsFollowTheOffsets) {
  Fresh({{819, 1}, {464, 1000}, {273, 5}, {818, 1}, {472, 365}, {470, 700}});
  CalcSpouseOffsets();
  EXPECT_EQ(Raw(273), 1000);
  EXPECT_EQ(Raw(97), 700);
  Fresh({{819, 1}, {464, 9000}, {273, 5}, {818, 1}, {472, 0}, {97, 3}});
  CalcSpouseOffsets();
  EXPECT_TRUE(FieldEmpty(273));
  EXPECT_TRUE(FieldEmpty(97));
}

TEST_F(OffsetCalcTest, RelevantRebateAmount) {
  Fresh({{483, 10}, {478, 100}, {479, 60}});
  // Dependants: name, age, income, student, days, notional offset, maximum.
  Grid(492, {"Kim", "9", "", "", "365", "376", "376",    //
             "",    "4", "", "", "365", "500", "376",    // no name: left out
             "Lee", "3", "", "", "365", "x",   "376",    // unreadable
             "Max", "1", "", "", "365", "-5",  "376"});  // negative
  SetFieldChecked(888);                                  // spouse, child rate (855 >= 1)
  SetFieldVal(464, 1000, false);
  SetFieldChecked(889);  // child-housekeeper for 100 days
  SetFieldVal(472, 100, false);
  SetFieldChecked(890);  // housekeeper for 10 days, child rate
  SetFieldVal(476, 10, false);
  const long double r = RelevantRebateAmount();
  EXPECT_NEAR(Raw(855), 376, Cent);
  EXPECT_NEAR(Raw(854), 1637 - 179, Cent);
  EXPECT_NEAR(Raw(891), 374, Cent);
  EXPECT_NEAR(Raw(892), 45, Cent);
  EXPECT_NEAR(Raw(101), 1282, Cent);  // 52 weeks at most
  EXPECT_NEAR(static_cast<double>(r), 376 + 1458 + 374 + 45 + 1282 + 10, Cent);

  // Without the switches the notional amounts are the claimed offsets; a
  // child's income at the limit gives no sole parent amount.
  Fresh({{469, 100}, {473, 200}, {477, 300}, {478, 572}, {479, 10}});
  EXPECT_NEAR(static_cast<double>(RelevantRebateAmount()), 600, Cent);
  EXPECT_EQ(Raw(101), 0);
  // Housekeeper with no child but check 475: no maximum left.
  Fresh({{476, 100}});
  SetFieldChecked(890);
  SetFieldChecked(475);
  RelevantRebateAmount();
  EXPECT_EQ(Raw(892), 0);
}

TEST_F(OffsetCalcTest, ZoneAndOverseasForcesOffset) {
  struct Case {
    const char* name;
    Values values;
    double offset;
  };
  const Case cases[] = {
      {"zone A all year", {{488, 365}}, 338},
      {"special area with a rebate amount of 1000", {{490, 300}, {483, 1000}}, 1673},
      {"zone B all year", {{489, 200}}, 57},
      {"92 days in zone A", {{488, 92}}, 170},
      {"special area then zone A", {{490, 100}, {488, 200}}, 795},
      {"less the amount of field 491", {{488, 365}, {491, 100}}, 238},
      {"defence forces above zone B", {{489, 365}, {424, 365}}, 338},
      {"defence and UN forces capped at zone A", {{424, 100}, {430, 100}}, 338},
      {"nothing", {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh(c.values);
    CalcZoneOffset();
    EXPECT_NEAR(Raw(220), c.offset, Cent);
  }
  Fresh({{488, 92}, {424, 10}});
  CalcZoneOffset();
  EXPECT_NEAR(Raw(857), 338.0L * 92 / 183, Cent);
  EXPECT_NEAR(Raw(858), 338.0L * 10 / 183, Cent);
  EXPECT_EQ(Raw(859), 0);
}

TEST_F(OffsetCalcTest, SuperannuationContributionOffset) {
  struct Case {
    long double contributions, income;
    double offset;
  };
  const Case cases[] = {
      {2000, 20000, 100}, {2000, 29000, 50},  {2000, 31000, 0}, {2000, 32000, 0},
      {500, 20000, 50},   {2000, 27003, 100}, {0, 20000, 0},
  };
  for (const Case& c : cases) {
    Fresh({{460, c.contributions}, {42, c.income}});
    CalcSuperContributionOffset();
    EXPECT_NEAR(Raw(484), c.offset, Cent) << static_cast<double>(c.income);
    EXPECT_EQ(Raw(108), static_cast<double>(c.contributions));
  }
}

TEST_F(OffsetCalcTest, SeniorOffsetLimits) {
  struct Case {
    const char* name;
    Values values;
    Texts texts;
    bool check3, check463, withdrawn;
  };
  const Case cases[] = {
      {"single under the limit", {{96, 37840}}, {}, false, false, false},
      {"single over the limit", {{96, 37841}}, {}, false, false, true},
      {"a pension", {{96, 1000}, {67, 1}}, {}, false, false, true},
      {"allowances", {{96, 1000}, {65, 1}}, {}, false, false, true},
      {"check 3", {{96, 1000}}, {}, true, false, true},
      {"spouse apart, within", {{96, 40000}, {270, 18244}}, {{262, "Citizen"}}, false, false, false},
      {"spouse apart, over", {{96, 40000}, {270, 18000}, {809, 245}}, {{262, "Citizen"}}, false, false, true},
      {"spouse together, within", {{96, 40000}, {270, 30404}}, {{262, "Citizen"}}, false, true, false},
      {"spouse together, over", {{96, 40000}, {107, 30405}}, {{262, "Citizen"}}, false, true, true},
      {"a blank surname is no spouse", {{96, 40000}}, {{262, "   "}}, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh(c.values, c.texts);
    SetFieldVal(853, 500, false);
    SetFieldStr(103, "A", false);
    if (c.check3) {
      SetFieldChecked(3);
    }
    if (c.check463) {
      SetFieldChecked(463);
    }
    CheckSeniorOffsetLimits();
    EXPECT_EQ(Raw(853), c.withdrawn ? 0 : 500);
    EXPECT_EQ(GetFieldStr(103), c.withdrawn ? "" : "A");
    EXPECT_EQ(Raw(815), c.withdrawn ? 2 : 0);
  }
}

// --- The surcharge item ----------------------------------------------------------------------------

class SurchargeTest : public OffsetCalcTest {
 protected:
  static void Surcharge(Values values, Texts texts = {}) {
    Fresh(values, texts);
    SetFieldChecked(2);
    SetFieldChecked(860);
  }
  static void Run() {
    CalcSurchargeAmounts();
    CalcSurchargeItem();
  }
};

TEST_F(SurchargeTest, LiableDaysAndDaysNotLiable) {
  struct Case {
    const char* name;
    Values values;
    Texts texts;
    bool fullYearSpouse;
    double family, single, notLiable;
  };
  const Case cases[] = {
      {"spouse all year, one child, above the family threshold",
       {{96, 80000}, {270, 30000}, {118, 1}},
       {},
       true,
       365,
       0,
       0.0011},
      {"spouse all year, below the family threshold", {{96, 60000}, {270, 30000}, {118, 1}}, {}, true, 0, 0, 365},
      {"three children raise the threshold", {{96, 80000}, {270, 22000}, {118, 3}}, {}, true, 0, 0, 365},
      {"single above 50000", {{96, 50001}}, {}, false, 0, 365, 0.0011},
      {"single at 50000", {{96, 50000}}, {}, false, 0, 0, 365},
      {"single with a child", {{96, 90000}, {118, 1}}, {}, false, 0, 0, 365},
      {"spouse for half the year, high income",
       {{96, 120000}},
       {{268, "01/01/2001"}, {269, "30/06/2001"}},
       false,
       181,
       184,
       0.0011},
      {"spouse for half the year, single part only",
       {{96, 60000}},
       {{268, "01/01/2001"}, {269, "30/06/2001"}},
       false,
       0,
       184,
       181},
      {"full exemption for the year takes the single days",
       {{96, 60000}, {114, 365}},
       {{268, "01/01/2001"}, {269, "30/06/2001"}},
       false,
       0,
       0,
       365},
      {"spouse to a missing end date", {{96, 120000}}, {{268, "01/04/2001"}}, false, 91, 274, 0.0011},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Surcharge(c.values, c.texts);
    if (c.fullYearSpouse) {
      SetFieldChecked(266);
    }
    Run();
    EXPECT_EQ(Raw(811), c.family);
    EXPECT_EQ(Raw(812), c.single);
    EXPECT_EQ(Raw(814), c.family + c.single);
    EXPECT_NEAR(Raw(117), c.notLiable, 1e-12);
    EXPECT_TRUE(FieldChecked(119));
    EXPECT_FALSE(FieldChecked(120));
  }
}

TEST_F(SurchargeTest, LowIncomeLimitsLeaveNoLiableDay) {
  Surcharge({{96, 13808}, {107, 60000}});
  Run();
  EXPECT_EQ(Raw(814), 0);
  Surcharge({{96, 13809}, {107, 60000}});
  Run();
  EXPECT_EQ(Raw(812), 365);
}

TEST_F(SurchargeTest, CoverRowsComeOffTheLiableDays) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    double notLiable;
  };
  const Case cases[] = {
      {"the whole year", {"01/07/2000", "30/06/2001", "", "", "", ""}, 365},
      {"from before the year to its end", {"01/01/2000", "31/12/2001", "", "", "", ""}, 365},
      {"the spouse period only", {"01/01/2001", "30/06/2001", "", "", "", ""}, 181},
      {"the part before the spouse period", {"01/07/2000", "31/12/2000", "", "", "", ""}, 184},
      {"across the start of the spouse period", {"01/12/2000", "31/01/2001", "", "", "", ""}, 62},
      {"a row without an end date counts nothing", {"01/07/2000", "", "", "", "", ""}, 0.0011},
      {"two rows", {"01/07/2000", "31/08/2000", "", "", "", "", "01/03/2001", "31/03/2001", "", "", "", ""}, 62 + 31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Surcharge({{96, 120000}}, {{268, "01/01/2001"}, {269, "30/06/2001"}});
    Grid(972, c.rows);
    Run();
    EXPECT_NEAR(Raw(117), c.notLiable, 1e-12);
  }

  // A spouse for the whole year: every day of cover is a family day.
  Surcharge({{96, 80000}, {270, 30000}});
  SetFieldChecked(266);
  Grid(972, {"01/07/2000", "31/12/2000", "", "", "", ""});
  Run();
  EXPECT_EQ(Raw(117), 184);
  EXPECT_FALSE(FieldChecked(925));
  Grid(972, {"01/07/2000", "30/06/2001", "", "", "", ""});
  Run();
  EXPECT_EQ(Raw(117), 365);
  EXPECT_TRUE(FieldChecked(925));
  EXPECT_FALSE(FieldChecked(924));
}

TEST_F(SurchargeTest, SwitchesAndEstimate) {
  // Check 585 or no check 860: nothing is stored.
  Surcharge({{96, 120000}});
  SetFieldChecked(585);
  Run();
  EXPECT_TRUE(FieldEmpty(814));
  EXPECT_TRUE(FieldEmpty(117));
  // The estimate runs first: its zero-rate ETP amount (field 696) comes off
  // the surcharge income, and field 675 is written.
  Surcharge({{96, 50001}});
  SetFieldVal(696, 10, false);  // cleared by the estimate, which works out no ETP
  Run();
  EXPECT_EQ(Raw(812), 365);
  EXPECT_TRUE(FieldPresent(675));
}

// A damaged or hand-made return file can hold any number in a field that a
// page's edit holds to a few days or people. The calculations count with
// what a page could have entered: a number far outside is read as the
// nearest one a page takes, never rounded into an int and then overflowed.
TEST_F(SurchargeTest, CountsOfADamagedFileAreReadAsThePagesHoldThem) {
  struct Case {
    const char* name;
    Values base;
    int field;
    bool surchargeItem;  // the surcharge item works out its days (and field 117)
  };
  const Case cases[] = {
      {"days not liable for the surcharge", {{96, 80000}}, 117, false},
      {"days of full levy exemption", {{96, 80000}}, 114, false},
      {"days of half levy exemption", {{96, 80000}}, 116, false},
      {"dependants of the family reduction", {{96, 18000}}, 113, false},
      {"months of the tax-free threshold", {{96, 30000}}, 123, false},
      {"children of the surcharge threshold", {{96, 80000}, {270, 30000}}, 118, true},
      {"days of family tax benefit part B", {{96, 30000}, {819, 1}}, 465, false},
      {"child-housekeeper's days", {{96, 30000}, {818, 1}}, 472, false},
      {"child-housekeeper's days elsewhere", {{96, 30000}, {818, 1}, {472, 365}}, 816, false},
      {"housekeeper's days", {{96, 30000}, {817, 1}}, 476, false},
      {"housekeeper's days elsewhere", {{96, 30000}, {817, 1}, {476, 365}}, 829, false},
      {"zone A days", {{96, 30000}}, 488, false},
      {"special area days", {{96, 30000}, {488, 100}}, 490, false},
      {"overseas defence forces days", {{96, 30000}}, 424, false},
  };
  // What the store holds after the offsets, the surcharge item and the
  // estimate, the field read left out.
  auto workedOut = [](const Case& c, long double value) {
    Fresh(c.base);
    SetFieldChecked(2);
    SetFieldChecked(266);  // a spouse all year
    if (c.surchargeItem) SetFieldChecked(860);
    SetFieldVal(c.field, value, false);
    CalcSpouseOffsets();
    CalcZoneOffset();
    Run();
    CalculateEstimate();
    std::vector<std::string> image = StoreImage();
    image[static_cast<std::size_t>(c.field - 1)].clear();
    return image;
  };
  // The fields where two stores differ.
  auto differ = [](const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::string ids;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i] != b[i]) ids += std::to_string(i + 1) + " ";
    return ids;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto none = workedOut(c, 0);
    EXPECT_EQ(differ(workedOut(c, -1e12L), none), "");
    EXPECT_EQ(differ(workedOut(c, -2147483648.0L), none), "");
  }
  // Above the range: as many as the edit takes at most.
  const struct {
    int field;
    long double most;
  } highs[] = {{117, 366}, {114, 366}, {113, 99}, {123, 12}, {472, 366}, {490, 366}};
  for (const auto& h : highs) {
    SCOPED_TRACE(h.field);
    const Case c{"", {{96, 80000}, {818, 1}}, h.field, false};
    EXPECT_EQ(differ(workedOut(c, 1e12L), workedOut(c, h.most)), "");
  }
}

TEST_F(OffsetCalcTest, ClearOrphanCodes) {
  Fresh({{67, 100}, {81, 0.005L}, {99, 0}, {121, 0}},
        {{68, "S"}, {82, "A"}, {100, "S"}, {122, "M"}, {85, " "}, {115, "  "}});
  ClearOrphanCodes();
  EXPECT_EQ(GetFieldStr(68), "S");
  EXPECT_EQ(GetFieldStr(82), "");
  EXPECT_EQ(GetFieldStr(100), "");
  EXPECT_EQ(GetFieldStr(122), "");
  EXPECT_EQ(GetFieldStr(85), "");
  Fresh({{121, 50}, {84, 10}, {86, 10}}, {{122, "M"}, {85, "X"}, {87, " "}});
  ClearOrphanCodes();
  EXPECT_EQ(GetFieldStr(122), "M");
  EXPECT_EQ(GetFieldStr(85), "X");
  EXPECT_EQ(GetFieldStr(87), "");
}

}  // namespace

}  // namespace offsetcalc_test
