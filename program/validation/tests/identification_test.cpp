// The identification rules, each at its edge on a complete return.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/winclock.h"
#include "program/validation/tests/sectionrules.h"

namespace identification_test {

namespace {

// A return that fills what a new return lacks: the section adds nothing.
constexpr char Complete[] =
    "2 check\n4 check\n7 text Smith\n11 text 1 Main St\n13 text Perth\n14 text WA\n15 text 6000\n"
    "27 text 01/01/1970\n";

// The tests of this fixture start from a return that already satisfies the section, so a line that
// appears comes from the change under test. A test's own lines win over the lines of Complete: "4
// uncheck" undoes "4 check", and "13 text" with nothing after it empties the town that Complete
// filled.
class IdentificationRulesTest : public SectionRulesTest {
 protected:
  // Complete has to silence the seven rules that a new return breaks. Field 2 answers rule 13,
  // field 4 rules 16 and 17, field 7 rule 23, fields 11 and 13 rule 59, fields 14 and 15 rule 70,
  // and field 27 rule 87. If a line is dropped from Complete, its rule joins the results of tests
  // that compare the whole list of added lines.
  IdentificationRulesTest() : SectionRulesTest("identification", Complete) {}
  // GoogleTest calls this after each test, also when an assertion has failed, so a clock that a
  // test has replaced does not outlast that test.
  void TearDown() override {
    // The override replaces the base class's clean-up, so that has to be called by name.
    SectionRulesTest::TearDown();
    // DateOfBirthAgainstToday leaves its virtual clock of 1 July 2001 running and relies on this
    // line to end it. The clock belongs to no object, so a later test in the same process would
    // otherwise still get that day as today.
    win32clock::UseRealClock();
  }
};

// The counterpart without Complete: the base class gets only the section's name, so validation
// sees a return in which nothing has been filled in.
class NewReturnIdentificationTest : public SectionRulesTest {
 protected:
  NewReturnIdentificationTest() : SectionRulesTest("identification") {}
};

// An added line reads rule number, page, message number and message text, with bars between them.
// The rule numbers rise from 13 to 87, which is the order in which the rules add their lines. One
// unanswered question can break two rules: with no sex chosen, both 16 and 17 report it, with
// different messages.
TEST_F(NewReturnIdentificationTest, AddsSevenRulesInOrder) {
  // An empty text changes nothing, so the rules see the new return as it stands.
  Validate("");
  // The whole list is compared, so an eighth line, a lost line or a changed order fails the test
  // as much as a wrong text does. A new rule that an empty return breaks needs its line here, at
  // the place its number gives it, and probably a field in Complete as well.
  EXPECT_EQ(Added(), (Lines{
                         "13|101|238|V17    - You must answer the residency question (Resident)",
                         "16|101|238|V17    - Mandatory field not present or complete (Sex)",
                         "17|101|323|V35    - Sex must be selected as either Male or Female (Taxpayer Sex Code)",
                         "23|101|238|V17    - Family name must be present",
                         "59|102|238|V17    - Mandatory field missing - Current Postal Address",
                         "70|102|507|V210I  - State, postcode, or country requires checking (Postal Address)",
                         "87|101|238|V17    - Date of Birth is mandatory",
                     }));
}

// This is the ground the other tests of the fixture stand on. If it fails, look here first: a line
// that Complete itself causes also turns up in the tests that compare everything added, and says
// nothing about the rules those tests are for.
TEST_F(IdentificationRulesTest, CompleteReturnAddsNothing) {
  Validate("");
  // The same empty change gives seven lines under NewReturnIdentificationTest; the difference is
  // made by the fields of Complete alone.
  EXPECT_EQ(Added(), Lines{});
}

// The failing side of rules 58, 62, 74, 77, 109 and 142 has several faulty
// fields in some cases: they still add one line.
TEST_F(IdentificationRulesTest, EachRuleAtItsEdge) {
  // An entry holds the rule, changes that keep it quiet, changes that break it, and its line
  // without the rule number. The two sides lie as close together as the rule permits. Rule 89
  // accepts a birth on 30/06/1983, which makes 18 years on 30/06/2001, and reports 01/07/1983. For
  // rule 112 the amounts 1943 + 11863 = 13806 pass, while 1943 + 11864 and 1943 + 11000 + 432 +
  // 432 both make 13807 and fail. A rule may have several entries, one for each way to break it.
  CheckEdges({
      {1, "997 text 11110047", "997 text 111100470",
       "101|647|V7     - Maximum field length [nnn] exceeded (AAE - Tax Agent No)"},
      {2, "997 text 11110047", "997 text",
       "101|238|V17    - Mandatory field not present or complete (AAE - Tax Agent No)"},
      {3, "997 text 11110047", "997 text 11110048", "101|941|V21    - Invalid tax agent number (AAE - Tax Agent No)"},
      {4, "997 text 11110047", "997 text 1111004A", "101|332|V44    - Invalid integer field (AAE - Tax Agent No)"},
      {5, "997 text 11110047", "997 text 11110010",
       "101|994|V85    - Form Type is not valid for this lodger of VBN forms (AAE - Tax Agent No)"},
      {5, "997 text 11110047", "997 text 11110052",
       "101|994|V85    - Form Type is not valid for this lodger of VBN forms (AAE - Tax Agent No)"},
      {5, "997 text 11110047", "997 text 11110706",
       "101|994|V85    - Form Type is not valid for this lodger of VBN forms (AAE - Tax Agent No)"},
      {6, "997 text 00013000\n870 check", "997 text 00013000",
       "101|1276|V1211  - Production returns cannot have test tax agent numbers (AAE - Tax Agent No)"},
      {7, "1 text 123 456 782", "1 text 1234567890",
       "101|647|V7     - Maximum field length [nnn] exceeded (AAD - Tax File Number)"},
      {8, "161 check\n1 text 123456782", "161 check",
       "101|238|V17    - Mandatory field not present or complete (AAD - Tax File Number)"},
      {9, "1 text 123 456 782", "1 text 1234567890", "101|905|V20    - Invalid TFN (AAD - Tax File Number)"},
      {10, "1 text 123 456 782", "1 text 12345678A", "101|332|V44    - Invalid integer field (AAD - Tax File Number)"},
      {11, "1 text 999999507\n870 check", "1 text 999999507",
       "101|1275|V1203  - Production returns cannot have test tax file numbers (AAD - Tax File Number)"},
      {12, "1 text 999999507\n870 check", "1 text 123456782\n870 check",
       "101|1275|V1203  - Production returns cannot have test tax file numbers (Test returns should have test tax file "
       "numbers)"},
      {13, "3 check\n2 uncheck", "2 uncheck", "101|238|V17    - You must answer the residency question (Resident)"},
      {14, "103 text A", "103 text A\n3 check",
       "4401|301|V254   - A non-resident cannot claim a low income aged person tax offset (Resident)"},
      {15, "6 text Mr", "6 text Dr.", "101|130|V15    - Invalid restricted name text field in Title field (Title)"},
      {16, "4 uncheck\n5 check", "4 uncheck", "101|238|V17    - Mandatory field not present or complete (Sex)"},
      {17, "4 uncheck\n5 check", "4 uncheck",
       "101|323|V35    - Sex must be selected as either Male or Female (Taxpayer Sex Code)"},
      {18, "6 text Mr", "4 uncheck\n6 text Mr", "101|328|V41A   - Title does not match sex code (Title/Sex)"},
      {18, "4 uncheck\n6 text Mrs", "4 uncheck\n5 check\n6 text mR",
       "101|328|V41A   - Title does not match sex code (Title/Sex)"},
      {19, "4 uncheck\n5 check\n6 text Ms", "6 text MS", "101|329|V41B   - Title does not match sex code (Title/Sex)"},
      {19, "6 text Mr", "6 text Miss", "101|329|V41B   - Title does not match sex code (Title/Sex)"},
      {19, "6 text Mr", "6 text mrs", "101|329|V41B   - Title does not match sex code (Title/Sex)"},
      {20, "31 text 01/01/2001\n6 text EF", "31 text 01/01/2001",
       "101|1094|V143   - Check deceased taxpayer's title (Death/Title)"},
      {20, "31 text 01/01/2001\n6 text tf", "31 text 01/01/2001\n6 text EFX",
       "101|1094|V143   - Check deceased taxpayer's title (Death/Title)"},
      {20, "31 text   /  /    ", "31 text 01/01/2001\n6 text Mr",
       "101|1094|V143   - Check deceased taxpayer's title (Death/Title)"},
      {21, "7 text Abcdefghijklmnopqrstuvwxyzabcd", "7 text Abcdefghijklmnopqrstuvwxyzabcde",
       "101|647|V7     - Maximum field length [nnn] exceeded"},
      {22, "7 text O'Brien-Smith", "7 text Sm1th.",
       "101|130|V15    - Invalid restricted name text field in Family Name "},
      {23, "7 text S", "7 text  ", "101|238|V17    - Family name must be present"},
      {30, "576 text Abcdefghijklmno", "576 text Abcdefghijklmnop",
       "101|647|V7     - Maximum field length [nnn] exceeded"},
      {31, "576 text Ann", "576 text J.", "101|130|V15    - Invalid restricted name text field in First Name "},
      {38, "577 text Lee\n576 text Ann", "577 text Lee", "101|578|V301D  - First name must be present"},
      {39, "576 text Ann\n577 text Abcdefghijklmnopqrstuvwxyzabcd",
       "576 text Ann\n577 text Abcdefghijklmnopqrstuvwxyzabcde",
       "101|647|V7     - Maximum field length [nnn] exceeded"},
      {40, "576 text Ann\n577 text Lee", "576 text Ann\n577 text L.",
       "101|130|V15    - Invalid restricted name text field in Other Given Names"},
      {47, "10 check\n384 text Jones", "9 uncheck", "101|238|V17    - Mandatory field not present or complete"},
      {48, "10 check\n384 text Jones", "10 check", "101|366|V471A  - Taxpayer previous surname required"},
      {49, "9 check", "384 text Jones", "101|370|V471B  - Previous surname not required"},
      {50, "384 text Abcdefghijklmnopqrstuvwxyzabcde", "10 check\n384 text Abcdefghijklmnopqrstuvwxyzabcde",
       "101|647|V7     - Maximum field length [nnn] exceeded"},
      {51, "384 text Jones!", "10 check\n384 text Jones!",
       "101|130|V15    - Invalid restricted name text field in Previous Name fields"},
      {58, "14 text WAX", "14 text WAXX", "102|647|V7     - Maximum field length [nnn] exceeded"},
      {58, "11 text 1 Main St\n12 text Abcdefghijklmnopqrstuvwxyzabcdefghijkl\n16 text Abcdefghijklmnopqrst",
       "11 text 1234567890123456789012345678901234567890\n13 text Abcdefghijklmnopqrstuvwxyzab\n15 text 60000",
       "102|647|V7     - Maximum field length [nnn] exceeded"},
      {59, "11 text 1\n13 text P", "13 text", "102|238|V17    - Mandatory field missing - Current Postal Address"},
      {59, "11 text 1\n13 text P", "11 text", "102|238|V17    - Mandatory field missing - Current Postal Address"},
      {60, "14 text WA", "14 text XX",
       "102|323|V35    - State must be one of ACT, NSW, VIC, TAS, QLD, SA, NT or WA (Postal Address State)"},
      {61, "15 text 0299", "15 text 0300",
       "102|323|V35    - Postcode must be between 0200 and 9999 (Postal Address Postcode)"},
      {62, "11 text Unit 1/2 (rear) & 'B'-3", "11 text #1 Main St\n12 text Unit 1!\n16 text France?",
       "102|18|V71    - Invalid restricted address text field in Current Postal Address"},
      {62, "15 text 6000.", "13 text Perth.",
       "102|18|V71    - Invalid restricted address text field in Current Postal Address"},
      {63, "11 text 12 Main", "11 text 12 34",
       "102|485|V138B  - Field cannot contain all numeric characters including any spaces"},
      {64, "12 text Main 12", "12 text 12",
       "102|485|V138B  - Field cannot contain all numeric characters including any spaces"},
      {65, "13 text Perth 2\n16 text France", "13 text Perth 2", "102|457|V210A  - Suburb/town contains numerics"},
      {66, "13 text Perth WA\n16 text France", "13 text Perth WA",
       "102|458|V210B  - Suburb/town has State code present"},
      {67, "16 text France\n14 text\n15 text", "16 text France",
       "102|461|V210E  - State, postcode, or country requires checking"},
      {68, "14 text\n15 text", "15 text", "102|463|V210G  - Postcode must be present"},
      {69, "14 text\n15 text", "14 text", "102|471|V210H  - State must be present"},
      {70, "14 text\n15 text\n16 text France", "14 text\n15 text",
       "102|507|V210I  - State, postcode, or country requires checking (Postal Address)"},
      {71, "16 text Austria", "16 text australia", "102|526|V210K  - Country cannot be Australia"},
      {72, "11 text Coral St", "11 text C/- Smith",
       "102|433|V1213  - Address field contains incorrect care of reference"},
      {72, "11 text 1 Main St", "11 text Co", "102|433|V1213  - Address field contains incorrect care of reference"},
      {73, "12 text Cobb St", "12 text Care of Smith",
       "102|459|V1214  - Address line 2 field contains care of reference"},
      {74, "23 text Abcdefghijklmnopqrstuvwxyza", "23 text Abcdefghijklmnopqrstuvwxyzab",
       "102|647|V7     - Maximum field length [nnn] exceeded"},
      {74, "21 text 1 Main St",
       "21 text 1234567890123456789012345678901234567890\n24 text NSWX\n26 text Abcdefghijklmnopqrstuvwxyz",
       "102|647|V7     - Maximum field length [nnn] exceeded"},
      {75, "24 text NSW", "24 text NZ",
       "102|323|V35    - State must be one of ACT, NSW, VIC, TAS, QLD, SA, NT or WA (Home Address State)"},
      {76, "25 text 7800", "25 text 7500",
       "102|323|V35    - Postcode must be between 0200 and 9999 (Home Address Postcode)"},
      {77, "22 text Unit 1/2 Main St", "22 text Unit 1; 2 Main St",
       "102|18|V71    - Invalid restricted address text field in Home Address"},
      {77, "21 text 1", "21 text 1 Main St.\n22 text !\n26 text ?",
       "102|18|V71    - Invalid restricted address text field in Home Address"},
      {78, "23 text 2nd Town\n26 text Japan", "23 text 2nd Town", "102|457|V210A  - Suburb/town contains numerics"},
      {79, "23 text Sydney NSW\n26 text Japan", "23 text Sydney NSW",
       "102|458|V210B  - Suburb/town has State code present"},
      {80, "26 text Japan", "25 text 6000\n26 text Japan",
       "102|461|V210E  - State, postcode, or country requires checking"},
      {81, "24 text WA\n25 text 6000", "24 text WA", "102|463|V210G  - Postcode must be present"},
      {82, "24 text WA\n25 text 6000", "25 text 6000", "102|471|V210H  - State must be present"},
      {83, "21 text 1 Main St\n26 text Japan", "21 text 1 Main St",
       "102|507|V210I  - State, postcode, or country requires checking (Home Address)"},
      {83, "23 text Perth", "22 text Unit 2",
       "102|507|V210I  - State, postcode, or country requires checking (Home Address)"},
      {84, "26 text AUSTRALIAN", "26 text AUSTRALIA", "102|526|V210K  - Country cannot be Australia"},
      {85, "21 text Above", "21 text as above", "102|108|V1212  - 'AS ABOVE' is invalid"},
      {86, "22 text As Above.", "22 text As Above", "102|108|V1212  - 'AS ABOVE' is invalid"},
      {87, "27 text 31/02/1970", "27 text   /  /    ", "101|238|V17    - Date of Birth is mandatory"},
      {88, "27 text 01/07/1966\n214 dollars 11388", "27 text 01/07/1966\n214 dollars 11389",
       "4001|521|V154   - The deduction claimed for non-employer sponsored superannuation contributions is greater "
       "than the taxpayer's deduction limit - refer Section 82AAT(2A)"},
      {88, "27 text 30/06/1966\n214 dollars 31631", "27 text 30/06/1966\n214 dollars 31632",
       "4001|521|V154   - The deduction claimed for non-employer sponsored superannuation contributions is greater "
       "than the taxpayer's deduction limit - refer Section 82AAT(2A)"},
      {88, "27 text 30/06/1951\n214 dollars 78445", "27 text 30/06/1951\n214 dollars 78446",
       "4001|521|V154   - The deduction claimed for non-employer sponsored superannuation contributions is greater "
       "than the taxpayer's deduction limit - refer Section 82AAT(2A)"},
      {88, "27 text 31/02/1970\n214 dollars 99999", "27 text 01/01/1920\n214 dollars 99999",
       "4001|521|V154   - The deduction claimed for non-employer sponsored superannuation contributions is greater "
       "than the taxpayer's deduction limit - refer Section 82AAT(2A)"},
      {89, "27 text 30/06/1983", "27 text 01/07/1983",
       "5501|598|V180   - Excepted net income of taxpayer under 18 years missing"},
      {89, "27 text 01/07/1983\n121 dollars zero", "27 text 1/7/1983",
       "5501|598|V180   - Excepted net income of taxpayer under 18 years missing"},
      {91, "28 text 1234\n29 text 1", "28 text 12345\n29 text 1",
       "101|647|V7     - Maximum field length [nnn] exceeded"},
      {92, "28 text 08\n29 text 123456789012345", "28 text 08\n29 text 1234567890123456",
       "101|647|V7     - Maximum field length [nnn] exceeded"},
      {93, "28 text 0 8\n29 text 1", "28 text 0B\n29 text 1", "101|332|V44    - Invalid integer field"},
      {94, "28 text 08\n29 text 555 1234", "28 text 08\n29 text 555-1234", "101|332|V44    - Invalid integer field"},
      {95, "28 text 08\n29 text 5551234", "28 text 08", "101|645|V173A  - Daytime phone number required"},
      {96, "28 text 08\n29 text 5551234", "29 text 5551234", "101|646|V173B  - Daytime phone area code required"},
      {97, "28 text 08\n29 text 5551234", "28 text 8\n29 text 5551234",
       "101|1282|V1577  - Phone area code should contain 2 numeric characters"},
      {98, "262 text Abcdefghijklmnopqrstuvwxyzabcd", "262 text Abcdefghijklmnopqrstuvwxyzabcde",
       "103|647|V7     - Maximum field length [nnn] exceeded"},
      {99, "262 text O'Brien", "262 text J0nes_", "103|130|V15    - Invalid restricted name text field in Spouse Name"},
      {100, "99 dollars 1365.9\n100 text H", "99 dollars 1365.9", "103|309|V26B   - Spouse name absent"},
      {100, "99 dollars 1364.9", "99 dollars 1365", "103|309|V26B   - Spouse name absent"},
      {100, "272 dollars 1\n262 text Jones", "270 dollars 1", "103|309|V26B   - Spouse name absent"},
      {100, "262 text Jones\n270 dollars 1", "272 dollars 1", "103|309|V26B   - Spouse name absent"},
      {101, "580 text Ann\n262 text Jones", "580 text Ann",
       "103|897|V126   - Spouse or de facto spouse's family name and first name must be present"},
      {101, "580 text Ann\n262 text Jones", "581 text Lee\n262 text Jones",
       "103|897|V126   - Spouse or de facto spouse's family name and first name must be present"},
      {102, "262 text Jones\n113 integer 1\n270 dollars 100", "262 text Jones\n113 integer 1",
       "103|473|V131   - Spouses taxable income must be present"},
      {102, "262 text Jones\n113 dollars 0.5", "262 text Jones\n113 dollars 0.51",
       "103|473|V131   - Spouses taxable income must be present"},
      {109, "262 text Jones\n266 check", "262 text Jones",
       "103|505|V153A  - Spouse details provided for taxpayer without spouse"},
      {109, "262 text Jones\n268 text 01/07/2000", "265 text 01/01/1970\n270 dollars 5\n262 text Jones\n580 text Ann",
       "103|505|V153A  - Spouse details provided for taxpayer without spouse"},
      {110, "266 check\n262 text Jones", "266 check", "103|570|V281   - Spouse's name is absent"},
      {110, "268 text   /  /    ", "269 text 01/01/2001", "103|570|V281   - Spouse's name is absent"},
      {111, "219 dollars 0.005", "219 dollars 0.006",
       "103|571|V282   - Check spouse's name or 2000-2001 taxable income of spouse"},
      {111, "219 dollars 1\n262 text Jones\n270 dollars 1", "219 dollars 1\n262 text Jones",
       "103|571|V282   - Check spouse's name or 2000-2001 taxable income of spouse"},
      {112, "262 text Jones\n268 text 01/07/2000\n119 check\n126 dollars 1943\n96 dollars 11863",
       "262 text Jones\n268 text 01/07/2000\n119 check\n126 dollars 1943\n96 dollars 11864",
       "103|581|V408A  - Number of days not liable for surcharge or spouse income details missing"},
      {112, "262 text Jones\n268 text 01/07/2000\n119 check\n126 dollars 1942\n96 dollars 20000",
       "266 check\n262 text Jones\n119 check\n126 dollars 1943\n96 dollars 11000\n107 dollars 432\n191 dollars "
       "432\n117 integer 10",
       "103|581|V408A  - Number of days not liable for surcharge or spouse income details missing"},
      {112, "266 check\n262 text Jones\n119 check\n126 dollars 1943\n96 dollars 11864\n117 integer 10\n809 dollars 5",
       "266 check\n119 check\n126 dollars 1943\n96 dollars 11864\n117 integer 10",
       "103|581|V408A  - Number of days not liable for surcharge or spouse income details missing"},
      {113, "262 text Jones\n580 text Abcdefghijklmno", "262 text Jones\n580 text Abcdefghijklmnop",
       "103|647|V7     - Maximum field length [nnn] exceeded"},
      {114, "262 text Jones\n580 text Ann", "262 text Jones\n580 text Ann.",
       "103|130|V15    - Invalid restricted name text field in Spouse Name"},
      {121, "262 text Jones\n580 text Ann", "262 text Jones\n580 text 'Ann", "103|146|V1217  - Check individual name"},
      {121, "262 text Jones\n580 text zed", "262 text Jones\n580 text  Ann", "103|146|V1217  - Check individual name"},
      {122, "262 text Jones\n581 text Abcdefghijklmnopqrstuvwxyzabcd",
       "262 text Jones\n581 text Abcdefghijklmnopqrstuvwxyzabcde",
       "103|647|V7     - Maximum field length [nnn] exceeded"},
      {123, "262 text Jones\n581 text Lee", "262 text Jones\n581 text Lee?",
       "103|130|V15    - Invalid restricted name text field in Spouse Name"},
      {130, "31 text 30/06/2001", "31 text 01/07/2001", "101|999|Res ID: 5009  ScreenID: 101"},
      {130, "31 text 32/07/2001", "31 text 1/7/01", "101|999|Res ID: 5009  ScreenID: 101"},
      {131, "35 text 012001", "35 text 0120001", "201|647|V7     - Maximum field length [nnn] exceeded"},
      {132, "36 text 123456789", "36 text 1234567890", "201|647|V7     - Maximum field length [nnn] exceeded"},
      {133, "37 text Abcdefghijklmnopqrstuvwxyzabcdef", "37 text Abcdefghijklmnopqrstuvwxyzabcdefg",
       "201|647|V7     - Maximum field length [nnn] exceeded"},
      {134, "37 text J & M Smith (Trust) Pty. Ltd", "37 text J {Smith}", "201|26|V9     - Invalid Text field"},
      {135, "36 text 1234-56", "36 text 12.34",
       "201|130|V15    - Invalid restricted name text field in EFT Account Number"},
      {136, "34 check", "33 uncheck", "201|238|V17    - Mandatory field not present or complete"},
      {137, "35 text 012 345", "35 text 01200A", "201|332|V44    - Invalid integer field"},
      {138, "35 text 012001", "35 text 012000", "201|544|V176   - Bank/State/Branch number invalid"},
      {138, "35 text 012001", "35 text 12345", "201|544|V176   - Bank/State/Branch number invalid"},
      {138, "35 text 999999", "35 text 0119999", "201|544|V176   - Bank/State/Branch number invalid"},
      {139, "34 check\n35 text 012345\n36 text 123\n37 text J Smith", "35 text 1",
       "201|546|V178A  - No EFT information is required if EFT is not being used this year"},
      {140, "34 check", "34 check\n36 text 123",
       "201|547|V178B  - BSB Number, Account Number and Account Name must be present"},
      {140, "34 check\n35 text 012345\n36 text 123\n37 text J Smith", "34 check\n35 text 012345\n37 text J Smith",
       "201|547|V178B  - BSB Number, Account Number and Account Name must be present"},
      {141, "37 text J & M Smith", "37 text J, Smith", "201|558|V197   - Invalid characters in account name"},
      {142, "36 text 1234", "36 text 1 2 3'4'5",
       "201|559|V199   - Account number cannot contain apostrophe character or embedded spaces"},
  });
}

// Seven name fields have the same six tests, under six consecutive rule numbers for each field.
// EachRuleAtItsEdge leaves these numbers out of its table, so this test is where they are covered.
// The expected rule is worked out as the field's first number plus the position of the test:
// "1234" in field 576 must break rule 32 + 1 = 33.
TEST_F(IdentificationRulesTest, NameTestsRunOnEveryNameField) {
  struct Name {
    const char* Text;
    int Test;  // 0 to 5: N1 to N6
  };
  // A text must break its own test and none of the other five, or the comparison below fails. That
  // is why the third and fourth differ only in the spaces: "Smith--Jones" has the doubled hyphen
  // without spaces, "Smith - Jones" the single hyphen between spaces.
  const Name names[] = {{"Exec for Smith", 0}, {"1234", 1},     {"Smith--Jones", 2},
                        {"Smith - Jones", 3},  {"Mr Smith", 4}, {"Smith Jnr", 5}};
  struct Field {
    int Id;
    // The number of the field's first name test; the other five follow without a gap. Field 7 thus
    // owns rules 24 to 29 and field 581 rules 124 to 129. If a rule is put in between, the sum
    // used below no longer points at the right one.
    int FirstRule;
    const char* Needs;  // what keeps the field's other rules quiet
  };
  // The lines in the third column meet demands that the edge table shows. A second given name
  // without a first one breaks rule 38, a previous name without the check in field 10 breaks rule
  // 49 and is not tested as a name, and spouse's given names without a family name break rule 101.
  // Fields 7, 576 and 262 can be filled on their own.
  const Field fields[] = {{7, 24, ""},
                          {576, 32, ""},
                          {577, 41, "576 text Ann\n"},
                          {384, 52, "10 check\n"},
                          {262, 103, ""},
                          {580, 115, "262 text Jones\n"},
                          {581, 124, "262 text Jones\n"}};
  // Seven fields with six names make 42 validations, so a test that is wired to the wrong field or
  // left out for one field shows up under that field's number.
  for (const Field& f : fields) {
    for (const Name& n : names) {
      // The needed lines come first, then the name itself. For field 577 and the last name the
      // text is "576 text Ann", a line break, and "577 text Smith Jnr".
      Validate(std::string(f.Needs) + std::to_string(f.Id) + " text " + n.Text + "\n");
      std::vector<int> nameRules;
      // Fired() gives the numbers of the rules that added lines. They are filtered because these
      // returns break rules outside the name tests as well.
      for (const int r : Fired()) {
        // The window takes in the first number and stops before the seventh. For field 262 it
        // covers 103 to 108 and so keeps out rule 109, which a spouse's name breaks here because
        // the return says nothing else about a spouse.
        if (r >= f.FirstRule && r < f.FirstRule + 6) {
          nameRules.push_back(r);
        }
      }
      // Comparing lists and not just looking for the number means that a second name test
      // reporting the same text, or one rule reporting it twice, is a failure. Field 581 with
      // "Smith - Jones" must give 124 + 3 = 127 and nothing else in the window. The field and the
      // name are printed, since the loops give no other hint which pair failed.
      EXPECT_EQ(nameRules, std::vector<int>{f.FirstRule + n.Test}) << f.Id << ' ' << n.Text;
    }
  }
  // The loop compares numbers only, so the wording is checked on two samples. This one is the
  // title test of field 7, rule 24 + 4 = 28.
  Validate("7 text Mr Smith\n");
  EXPECT_EQ(Rule(28), Lines{"101|488|V140   - Individual name field cannot contain title MR, MRS, MISS, MS"});
  Validate("262 text Jones Jnr\n");
  // The suffix test is the last of the six, so for the spouse's family name it is rule 103 + 5 =
  // 108. Its line leads to page 103, while that of the taxpayer's name leads to page 101.
  EXPECT_EQ(Rule(108), Lines{"103|489|V141   - Individual name field contains suffix abbreviation"});
  // A previous name is tested only when one is given.
  Validate("384 text Mr Jones\n");
  // "Mr Jones" holds a title, yet rule 52 + 4 = 56 stays quiet because field 10 is not checked;
  // only rule 49 says that the name is not required. The full list also shows that nothing is left
  // of the two names entered just before, which would have added rules 28 and 108.
  EXPECT_EQ(Fired(), std::vector<int>{49});
}

// Rule 130 has a message number but no text for it, so the line shows a resource number and the
// page in place of words. The test fixes that form as the expected result.
TEST_F(IdentificationRulesTest, DateOfDeathAfterTheYearHasNoMessageText) {
  // The title EF keeps rule 20 quiet. A date of death with another title, or with none, would add
  // that rule's line and spoil the comparison of everything added.
  Validate("31 text 01/07/2001\n6 text EF\n");
  EXPECT_EQ(Added(), Lines{"130|101|999|Res ID: 5009  ScreenID: 101"});
  // A text that is no date: only the line that names it.
  for (const char* unreadable : {"31/06/2001", "01-07-2001", "soon"}) {
    // The three texts fail in different ways: 31 June has the right form but does not exist, the
    // second uses hyphens where slashes are expected, and the last is a word.
    Validate(std::string("6 text EF\n31 text ") + unreadable + "\n");
    // Rule 130 must stay out of the list, since a text that gives no date cannot be later than the
    // end of the year. Rule 144 quotes the text as it was typed, which makes the expected line
    // different for each of the three.
    EXPECT_EQ(Added(),
              Lines{std::string("144|101|28|V11    - Invalid Date8 format (Date of death: ") + unreadable + ")"})
        << unreadable;
  }
}

// Every date field of the return that holds a text that is no date has its
// line, which leads to the field's page and names it with what it holds; a
// text without a year is no full date, whatever the clock's year; a date,
// an empty date and a blank date mask add nothing.
TEST_F(IdentificationRulesTest, TextsThatAreNoDatesAreNamed) {
  // The strings in the second column stop after the opening of the bracket; the loop adds the
  // typed text and the closing bracket. The rule number is kept at the front of the same string,
  // so number and message stay together. Rule 144, for the date of death, is not listed because
  // DateOfDeathAfterTheYearHasNoMessageText covers it.
  const struct {
    int field;
    const char* line;
  } cases[] = {
      {27, "143|101|28|V11    - Invalid Date8 format (Date of birth: "},
      {265, "145|103|28|V11    - Invalid Date8 format (Spouse's date of birth: "},
      {268, "146|103|28|V11    - Invalid Date8 format (Dates you had a spouse, from: "},
      {269, "147|103|28|V11    - Invalid Date8 format (Dates you had a spouse, to: "},
      {256, "148|304|28|V11    - Invalid Date8 format (Spouse's date of birth: "},
      {124, "149|6901|28|V11    - Invalid Date8 format (Date of the change of residency: "},
  };
  // A date reader that fills in a missing year from the clock would turn "14/3" into a full date.
  // Running the cases in two different years shows that the outcome does not hang on the year the
  // tests are run in.
  for (const int year : {2001, 2026}) {
    win32clock::UseVirtualClock(year, 7, 1);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(c.field) + " in " + std::to_string(year));
      const std::string field = std::to_string(c.field) + " text ";
      // The first text is digits without separators. The others lack the year, and "14/03/" even
      // has the separator that should come before it.
      for (const char* unreadable : {"862492", "14/3", "14/03/", "1/7"}) {
        Validate(field + unreadable + "\n");
        // stoi stops at the first bar, so "143|101|28|..." gives rule 143, and substr(4) cuts off
        // those three digits and the bar, because Rule() returns lines without the number. For
        // field 27 and "14/3" the expected line ends in "(Date of birth: 14/3)". The fixed 4 fits
        // only rule numbers of three digits.
        EXPECT_EQ(Rule(std::stoi(c.line)), Lines{std::string(c.line).substr(4) + unreadable + ")"}) << unreadable;
      }
      // Single digits for day and month and two digits for the year still make a date. The last
      // text is what an untouched date mask holds, and it counts as empty.
      for (const char* fine : {"01/01/2001", "1/1/01", "", "  /  /    "}) {
        Validate(field + fine + "\n");
        // Only the field's own rule is asked for, because good values can break others: a blank
        // mask in field 27 adds rule 87, and a birth on 01/01/2001 adds rule 89 for a taxpayer
        // under 18.
        EXPECT_EQ(Rule(std::stoi(c.line)), Lines{}) << '"' << fine << '"';
      }
    }
  }
  win32clock::UseRealClock();
}

// The comparison is with the day the clock gives, not with the end of the return's year, so the
// test has to hold the clock still. The edge is one day wide: 2 July 2001 is reported on 1 July
// 2001, and 1 July itself is accepted.
TEST_F(IdentificationRulesTest, DateOfBirthAgainstToday) {
  // On the real clock a birth in July 2001 lies in the past, and rule 90 would have nothing to
  // report.
  win32clock::UseVirtualClock(2001, 7, 1);
  // The amount in field 121 keeps rule 89 quiet; without it this birth date would also add the
  // line about a taxpayer under 18 years.
  Validate("27 text 02/07/2001\n121 dollars 5\n");
  EXPECT_EQ(Added(), Lines{"90|101|295|V222   - Date of birth must be less than or equal to today's date "
                           "(DOB = 02/07/2001  Date: 01/07/2001)"});
  // The short form is read as the same date, and the message shows it written out as 02/07/2001.
  // Rules 143 to 149 differ here: they quote what was typed, as there is no date to write out.
  Validate("27 text 2/7/01\n121 dollars 5\n");
  EXPECT_EQ(Rule(90), Lines{"101|295|V222   - Date of birth must be less than or equal to today's date "
                            "(DOB = 02/07/2001  Date: 01/07/2001)"});
  Validate("27 text 01/07/2001\n121 dollars 5\n");
  // A birth dated today is not later than today, so the list stays empty.
  EXPECT_EQ(Added(), Lines{});
  // Filled but unreadable: neither rule 87 nor rules 88 to 90, only the line
  // that names the field.
  Validate("27 text 31/02/1970\n214 dollars 99999\n");
  // The 99999 in field 214 would break rule 88 for a birth in 1920, so its absence here shows that
  // the rule gives up when the date cannot be read. Rule 87 is quiet because it asks only whether
  // the field is filled.
  EXPECT_EQ(Added(), Lines{"143|101|28|V11    - Invalid Date8 format (Date of birth: 31/02/1970)"});
}

}  // namespace

}  // namespace identification_test
