/*
 * Checks the rules of the business section by validating small returns and comparing the report
 * lines. A return is text with one field per line: number, kind (text, dollars, integer or check)
 * and value. A row for CheckEdges holds the rule number, a return that the rule accepts, one that
 * it reports, and the expected line as screen, message number and text. Where the whole report
 * matters, a test calls Validate and compares Added, whose lines begin with the rule number, or
 * Fired, which gives rule numbers alone. Both speak of the latest Validate.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/validation/tests/sectionrules.h"

namespace businessitemrules_test {

namespace {

// "[nnn]" is literal: the expected lines carry it unfilled. The rows wrap the label in std::string
// because two character arrays cannot be joined with +.
constexpr char TooLong[] = "V7     - Maximum field length [nnn] exceeded";
constexpr char ValueNotIn[] = "V35    - Value (s) must be [x, x, ..]";

class BusinessItemRulesTest : public SectionRulesTest {
 protected:
  BusinessItemRulesTest() : SectionRulesTest("business") {}
};

// The empty return shows that rules asking for a missing answer or amount stay silent until other
// data calls for it; the complete one, that fitting data raises nothing.
TEST_F(BusinessItemRulesTest, AnEmptyReturnAndACompleteOnePass) {
  Validate("");
  EXPECT_EQ(Added(), Lines{});
  ValidateFile("business.txt");
  EXPECT_EQ(Added(), Lines{});
}

// Amounts here may have eight digits, and 99999999.5 is already too long although its whole
// dollars have eight. Rules 13 and 14 ask for something missing: check 172 alone lacks an answer
// such as 177. Rules 15 and 16 report what the answers make needless, such as an amount in 131
// beside checks 176 and 826.
TEST_F(BusinessItemRulesTest, PersonalServicesIncome) {
  CheckEdges({
      {1, "131 dollars 99999999\n", "131 dollars 99999999.5\n",
       RuleLine(1601, 647, TooLong + std::string(" (P1 - FZZ)"))},
      {6, "372 dollars 99999999\n", "372 dollars 100000000\n",
       RuleLine(1601, 647, TooLong + std::string(" (P1 - GAK)"))},
      {12, "372 dollars 5\n", "372 dollars -5\n", "1601|305|V23    - Invalid $ value"},
      {13, "172 check\n177 check\n", "172 check\n",
       "1601|1005|V1386  - 80% or more of your PSI from one source answer required"},
      {14, "176 check\n828 check\n", "176 check\n284 dollars 10\n",
       "1601|1006|V1387  - Personal Services Income Part B required"},
      {15, "177 check\n", "177 check\n372 dollars 1\n", "1601|1114|V1532A - PSI details not required"},
      {15, "173 check\n", "173 check\n827 check\n", "1601|1114|V1532A - PSI details not required"},
      {16, "176 check\n826 check\n", "176 check\n826 check\n131 dollars 5\n",
       "1601|1115|V1532B - PSI amounts not required"},
  });
}

// Compares the whole report, so a value must raise the lines listed and no other. Counts from 1 to
// 99 pass; 100 breaks the length rule 21 and the range rule 22, and -5 breaks 22 and the integer
// rule 23.
TEST_F(BusinessItemRulesTest, NumberOfActivitiesAndStatus) {
  // The count is the value rounded: an entered zero counts 0. (The
  // prepayments question is answered, as P3 is business data.)
  constexpr char Activities[] = "22|1701|323|V35    - Value (s) must be [x, x, ..] (P3 - Business Activities)";
  struct Case {
    const char* Return;
    Lines Added;
  };
  // The word zero enters a 0, which differs from leaving the field out: the count 0 is refused,
  // while the return with status 2 and no count passes. Status 3 gives a second line that status 4
  // does not.
  const Case cases[] = {
      {"381 integer 1\n", {}},
      {"381 integer 99\n", {}},
      {"381 integer zero\n", {Activities}},
      {"381 integer 100\n", {"21|1701|647|" + std::string(TooLong) + " (P3 - B)", Activities}},
      {"381 integer -5\n", {Activities, "23|1701|332|V44    - Invalid integer field"}},
      {"393 integer 2\n", {}},
      {"393 integer 3\n",
       {"25|1701|323|V35    - Status of business must be one of [1, 2] (P4 - Status)",
        "25|1701|1301|Res ID: 9999  ScreenID: 1701"}},
      {"393 integer 4\n", {"25|1701|323|V35    - Status of business must be one of [1, 2] (P4 - Status)"}},
  };
  // Check 245 goes in front of each case to keep rule 169, the unanswered prepayments question,
  // out of the report.
  for (const Case& c : cases) {
    Validate(std::string("245 check\n") + c.Return);
    EXPECT_EQ(Added(), c.Added) << c.Return;
  }
}

// In the size rows the accepted value fills the field and the other is one character longer, as 54
// and 55 for field 274. Rule 19 allows a comma and "&" but not "+"; rule 20 takes the blank in
// "423 10" and refuses the letter O in "4231O".
TEST_F(BusinessItemRulesTest, MainBusinessDetails) {
  // Rule 27 counts 11 digits in "12 345 678 901" and 12 in "123 456 789 012"; hyphens in place of
  // the blanks fail rule 29. In rule 30 an income of -5 still calls for the address, so a negative
  // income counts as entered. Rule 32 objects to the blanks around a hyphen, not to the hyphen.
  CheckEdges({
      {17, "274 text " + std::string(54, 'a') + "\n", "274 text " + std::string(55, 'a') + "\n",
       RuleLine(1701, 647, TooLong + std::string(" (P2 - ADQ)"))},
      {18, "984 text 12345\n", "984 text 123456\n", RuleLine(1701, 647, TooLong + std::string(" (P2 - AIC)"))},
      {19, "274 text Lawns, hedges & trees\n", "274 text Lawns + hedges\n", "1701|26|V9     - Invalid Text field"},
      {20, "984 text 423 10\n", "984 text 4231O\n", "1701|332|V44    - Invalid integer field"},
      {24, "285 dollars 1\n381 integer 1\n", "285 dollars 1\n",
       "1701|38|V104C  - Number of business activities required"},
      {26, "278 text " + std::string(38, 'n') + "\n", "278 text " + std::string(39, 'n') + "\n",
       RuleLine(1701, 647, TooLong + std::string(" (P5 - Name)"))},
      // Blanks do not count in the business number.
      {27, "382 text 12 345 678 901\n", "382 text 123 456 789 012\n",
       RuleLine(1701, 647, TooLong + std::string(" (P5 - ABN)"))},
      {28, "278 text Smith & Co (WA) Pty. Ltd.\n", "278 text Smith + Co\n",
       "1701|330|V42    - Invalid name text character/s"},
      {29, "382 text 12 345 678 901\n", "382 text 12-345-678-901\n", "1701|332|V44    - Invalid integer field"},
      {30, "296 dollars -5\n278 text Acme\n279 text 1 Main St\n", "296 dollars -5\n278 text Acme\n",
       "1701|436|V109A  - Incomplete main business name and address details"},
      {31, "279 text 1 Main St\n297 dollars 5\n", "279 text 1 Main St\n",
       "1701|437|V109B  - Total business income amount required"},
      {32, "278 text Smith-Jones\n", "278 text Smith - Jones\n",
       "1701|487|V139   - Name field must not have space hyphen space combinations"},
  });
}

// Several accepted values come close to the error. "Wagga Wagga" begins with the letters of WA,
// but only "Perth WA" has the code as a word of its own; "Cottage Rd" begins with C like "C/- Post
// Office". Postcode 0700 is refused although it lies between 0200 and 9999, so the range alone
// does not decide.
TEST_F(BusinessItemRulesTest, BusinessAddress) {
  // Rule 47 accepts this address and reports it when the state, field 282, is left out.
  constexpr char Full[] = "279 text 1 Main St\n281 text Perth\n282 text WA\n283 text 6000\n";
  CheckEdges({
      {35, "281 text " + std::string(27, 's') + "\n", "281 text " + std::string(28, 's') + "\n",
       RuleLine(1701, 647, TooLong + std::string(" (P6 - Suburb or Town)"))},
      {37, "283 text 6000\n", "283 text 60000\n", RuleLine(1701, 647, TooLong + std::string(" (P6 - Postcode)"))},
      {38, "282 text NSW\n", "282 text XX\n",
       "1701|323|V35    - State must be one of ACT, NSW, VIC, TAS, QLD, SA, NT or WA (P6 - Business Address State)"},
      {39, "283 text 0800\n", "283 text 0700\n",
       "1701|323|V35    - Postcode must be between 0200 and 9999 (P6 - Business Address Postcode)"},
      {40, "283 text 6000\n", "283 text 60O0\n", "1701|332|V44    - Invalid integer field"},
      {43, "281 text St Kilda\n", "281 text St. Kilda\n", "1701|18|V71    - Invalid address text character/s"},
      {44, "282 text WA\n", "282 text W.A\n", "1701|18|V71    - Invalid address text character/s"},
      {45, "281 text Perth\n", "281 text Perth 6000\n", "1701|457|V210A  - Suburb/town contains numerics"},
      {46, "281 text Wagga Wagga\n", "281 text Perth WA\n", "1701|458|V210B  - Suburb/town has State code present"},
      {47, Full, "279 text 1 Main St\n281 text Perth\n283 text 6000\n",
       "1701|512|V210J  - Address details must be present"},
      {48, "279 text Cottage Rd\n", "279 text C/- Post Office\n",
       "1701|433|V1213  - Address field contains incorrect care of reference"},
  });
}

// Rules 49 to 83: a representative row of each size test, with its label.
TEST_F(BusinessItemRulesTest, AmountLabelSizes) {
  // The limit of field 296 depends on the sign: ten digits pass when positive, but only eight when
  // negative, so -99999999 passes and -100000000 fails. Field 376 has the same negative edge. The
  // code fields 292 and 311 take one character.
  CheckEdges({
      {49, "285 dollars 99999999\n", "285 dollars 100000000\n",
       RuleLine(1701, 647, TooLong + std::string(" (P8 - C)"))},
      {57, "292 text D\n", "292 text DD\n", RuleLine(1701, 647, TooLong + std::string(" (P8 - G Code)"))},
      {59, "296 dollars 9999999999\n", "296 dollars 10000000000\n",
       RuleLine(1701, 647, TooLong + std::string(" (P8 - I)"))},
      {59, "296 dollars -99999999\n", "296 dollars -100000000\n",
       RuleLine(1701, 647, TooLong + std::string(" (P8 - I)"))},
      {64, "311 text M\n", "311 text MR\n", RuleLine(1701, 647, TooLong + std::string(" (P8 - M Code)"))},
      {73, "341 dollars 99999999\n", "341 dollars 100000000\n",
       RuleLine(1701, 647, TooLong + std::string(" (P8 - N)"))},
      {83, "376 dollars -99999999\n", "376 dollars -100000000\n",
       RuleLine(1701, 647, TooLong + std::string(" (P8 - H)"))},
  });
}

// Action codes are compared with their letter case: D passes rule 113 and d does not, and so with
// N and n in rule 116. A minus sign is allowed in fields 296 and 376, while rules 88 and 112
// refuse it in 285 and 360.
TEST_F(BusinessItemRulesTest, AmountLabelFormatsAndCodes) {
  CheckEdges({
      {87, "342 text S\n", "342 text `\n", "1701|26|V9     - Invalid Text field"},
      {88, "285 dollars 5\n", "285 dollars -5\n", "1701|305|V23    - Invalid $ value"},
      {112, "360 dollars 5\n", "360 dollars -5\n", "1701|305|V23    - Invalid $ value"},
      {113, "292 text D\n", "292 text d\n",
       "1701|323|V35    - Assessable government industry payments action code must be one of [D] or blank (P8 - "
       "Label G - Code)"},
      {115, "311 text R\n", "311 text X\n",
       "1701|323|V35    - Closing stock action code must be one of [C, M, R] (P8 - Label M - Code)"},
      {116, "342 text N\n", "342 text n\n",
       "1701|323|V35    - Motor vehicle expenses action code must be one of [S, T, O, B, 'N'] (P8 - Label N - Code)"},
      {117, "296 text -5\n", "296 text 5.5\n", "1701|327|V40    - Invalid $/L value"},
      {122, "376 text -5\n", "376 text 5 5\n", "1701|327|V40    - Invalid $/L value"},
  });
}

// Some rules look at one pair of fields from both sides: 124 wants an amount when code S is given,
// 125 a code when there is an amount. An entered zero counts as no amount in 124, 125, 128 and
// 129. In rule 123 equal totals of 2000 pass, and 1999 against 2000 fails.
TEST_F(BusinessItemRulesTest, AmountsAgainstCodesAndTotals) {
  // Rule 130 in numbers: 700 - 100 + 400 is 1000, which 600 + 400 meets; with 399 the totals give
  // 999, and one dollar of difference is reported.
  CheckEdges({
      {123, "314 dollars 1\n367 dollars 2000\n351 dollars 2000\n",
       "314 dollars 1\n367 dollars 2000\n351 dollars 1999\n",
       "1701|504|V152   - Check total salary and wage expenses and total business expenses"},
      {124, "342 text S\n341 dollars 1\n", "342 text S\n341 dollars zero\n",
       "1701|562|V256A  - Check main business motor vehicle expenses"},
      {125, "341 dollars zero\n", "341 dollars 1\n", "1701|563|V256B  - Check motor vehicle expenses action code"},
      {126, "311 text C\n310 dollars 1\n", "311 text C\n310 dollars -1\n",
       "1701|587|V257A  - Check closing stock amount"},
      {127, "310 dollars 1\n311 text C\n", "310 dollars 1\n",
       "1701|588|V257B  - Closing stock action code must be present"},
      {128, "292 text D\n291 dollars 1\n", "292 text D\n291 dollars zero\n",
       "1701|572|V285   - Assessable PP government industry payments amount must be present with the action code"},
      {129, "294 text D\n293 dollars 1\n", "294 text D\n293 dollars zero\n",
       "1701|573|V286   - Assessable non-PP government industry payments amount must be present"},
      // Expenses of 1000, closing stock taken off, against the two totals.
      {130, "304 dollars 700\n310 dollars 100\n311 text C\n317 dollars 400\n349 dollars 600\n350 dollars 400\n",
       "304 dollars 700\n310 dollars 100\n311 text C\n317 dollars 400\n349 dollars 600\n350 dollars 399\n",
       "1701|582|V370   - Check business expenses PP and non PP"},
  });
}

// The three activities use fields 227 to 230, 233 to 236 and 239 to 242: name, P or S, type of
// loss, amount. A started activity must be complete: the name alone breaks rule 161, the amount
// alone 163.
TEST_F(BusinessItemRulesTest, LossActivities) {
  // Complete in itself but out of sequence without activity 1: it passes rule 162 in the rows and
  // still raises 164 further down. The accepted return of a row thus answers for that row's rule,
  // not for the whole report.
  constexpr char ActivityTwo[] = "233 text Horses\n234 text P\n235 text 3\n236 dollars 100\n";
  constexpr char ActivityOne[] = "227 text Vines\n228 text S\n229 text 2\n230 dollars 100\n";
  CheckEdges({
      {135, ActivityTwo, "233 text " + std::string(37, 'h') + "\n", RuleLine(1801, 647, TooLong)},
      {145, "233 text Horses\n", "233 text Horses + ponies\n", "1801|26|V9     - Invalid Text field"},
      {150, "236 dollars 5\n", "236 dollars -5\n", "1801|305|V23    - Invalid $ value"},
      {152, "228 text P\n", "228 text p\n",
       "1801|323|V35    - Loss source must be one of [P, S] (P9 - Partnership/Soletrader Code)"},
      {153, "229 text 8\n", "229 text 9\n", "1801|323|V35    - Type of loss must be one of [1..8] (P9 - Type of Loss)"},
      {153, "229 text 1\n", "229 text 0\n", "1801|323|V35    - Type of loss must be one of [1..8] (P9 - Type of Loss)"},
      // Activities 2 and 3 are reported with the plain message.
      {155, "235 text 8\n", "235 text 9\n", RuleLine(1801, 323, ValueNotIn + std::string(" (P9 - Type of Loss)"))},
      {156, "240 text S\n", "240 text X\n",
       RuleLine(1801, 323, ValueNotIn + std::string(" (P9 - Partnership/Soletrader Code)"))},
      {160, "241 text 8\n", "241 text 8x\n", "1801|332|V44    - Invalid integer field"},
      {161, ActivityOne, "227 text Vines\n", "1801|593|V1580A - Business loss activity 1 details not completed"},
      {162, ActivityTwo, "234 text P\n", "1801|594|V1580B - Business loss activity 2 details not completed"},
      {163, "", "242 dollars 5\n", "1801|595|V1580C - Business loss activity 3 details not completed"},
  });
  // Activity 2 filled in while activity 1 is empty: out of sequence, and
  // activity 1 is not incomplete.
  Validate(ActivityTwo);
  EXPECT_EQ(Added(), Lines{"164|1801|1117|V1539  - Business loss activity details out of sequence"});
  Validate(std::string(ActivityTwo) + "239 text Cattle\n");
  EXPECT_EQ(Fired(), (std::vector<int>{163, 164}));
  // Activity 3 alone raises both rules: its missing fields give 163, the gap before it 164.
  Validate("239 text Cattle\n");
  EXPECT_EQ(Fired(), (std::vector<int>{163, 164}));
}

// Checks 245 and 246 are the two answers to the prepayments question, and rule 169 wants one of
// them once there is an amount in 285 or check 530. With 246, an amount in 247 calls for one in
// 248, and -50 does not count as one; with 245, an amount in 248 raises rule 171.
TEST_F(BusinessItemRulesTest, Prepayments) {
  CheckEdges({
      {165, "247 dollars 99999999999\n", "247 dollars 100000000000\n", RuleLine(1701, 647, TooLong)},
      {168, "248 dollars 5\n", "248 dollars -5\n", "1701|305|V23    - Invalid $ value"},
      {169, "285 dollars 100\n245 check\n", "285 dollars 100\n",
       "1701|1038|V104F  - Answer required to 13 month prepayments question"},
      {169, "530 check\n246 check\n", "530 check\n",
       "1701|1038|V104F  - Answer required to 13 month prepayments question"},
      {170, "246 check\n247 dollars 100\n248 dollars 50\n", "246 check\n247 dollars 100\n",
       "1701|1118|V1540A - 13 month prepayment expenses required"},
      {170, "246 check\n247 dollars 100\n248 dollars 50\n", "246 check\n247 dollars 100\n248 dollars -50\n",
       "1701|1118|V1540A - 13 month prepayment expenses required"},
      {171, "245 check\n", "245 check\n248 dollars 100\n",
       "1701|1119|V1540B - 13 month prepayment expenses not required"},
  });
}

// Rule 181 reports an amount in 367 without a code, and 182 a code with an entered zero. Hours run
// from 1 to 999: an entered zero is refused, yet leaving the hours out is accepted, as the empty
// return shows.
TEST_F(BusinessItemRulesTest, SalaryAndWageExpensesAndHours) {
  CheckEdges({
      {172, "365 dollars 99999999\n", "365 dollars 100000000\n", RuleLine(1701, 647, TooLong)},
      {175, "366 dollars 5\n", "366 dollars -5\n", "1701|305|V23    - Invalid $ value"},
      {177, "368 text O\n", "368 text OA\n", RuleLine(1701, 647, TooLong)},
      {180, "368 text O\n", "368 text o\n",
       "1701|323|V35    - Total salary and wage expenses action code must be one of [C, A, B, O] (P13 - Code)"},
      {181, "367 dollars 5\n368 text A\n", "367 dollars 5\n",
       "1701|560|V255A  - Total salary and wage expenses action code required."},
      {182, "368 text A\n", "368 text A\n367 dollars zero\n",
       "1701|561|V255B  - Check total salary and wage expenses amount"},
      {187, "371 dollars 99999999\n", "371 dollars 99999999.5\n", RuleLine(1701, 647, TooLong)},
      {189, "377 integer 999\n", "377 integer 1000\n", RuleLine(1701, 647, TooLong)},
      {190, "377 integer 1\n", "377 integer zero\n",
       "1701|323|V35    - If hours taken to complete business item exists it must be between 1 and 999 inclusive "
       "(Business - Hours Taken)"},
      {191, "377 text 12\n", "377 text 1.5\n", "1701|332|V44    - Invalid integer field"},
  });
}

// These rules report on screen 104. Names may hold an apostrophe or a hyphen, but no dot or
// exclamation mark. Rule 200 accepts an empty return, while a single entry such as check 250 calls
// for the rest.
TEST_F(BusinessItemRulesTest, Consenter) {
  // Enough for rule 200, so field 254, the other names, may stay empty. The rows leave out check
  // 251 and then the date in 256, and each gap raises the rule.
  constexpr char Complete[] = "249 text Mrs\n251 check\n252 text Citizen\n256 text 01/01/1960\n";
  constexpr char Required[] = "104|1113|V1528  - Consenter's details required";
  CheckEdges({
      {192, "249 text " + std::string(10, 't') + "\n", "249 text " + std::string(11, 't') + "\n",
       RuleLine(104, 647, TooLong + std::string(" (GFB)"))},
      {195, "254 text " + std::string(15, 'o') + "\n", "254 text " + std::string(16, 'o') + "\n",
       RuleLine(104, 647, TooLong + std::string(" (Partners FTB Debt - Other Names)"))},
      {197, "252 text O'Neil-Smith\n", "252 text O'Neil.Smith\n",
       "104|130|V15    - Invalid restricted name text character/s (GFC)"},
      {199, "254 text Rex\n", "254 text Rex!\n", "104|130|V15    - Invalid restricted name text character/s (GFE)"},
      {200, Complete, "249 text Mrs\n252 text Citizen\n256 text 01/01/1960\n", Required},
      {200, "", "250 check\n", Required},
      {200, Complete, "249 text Mrs\n251 check\n252 text Citizen\n", Required},
  });
}

}  // namespace

}  // namespace businessitemrules_test
