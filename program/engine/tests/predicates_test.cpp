#include "program/engine/predicates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/engine/fieldstore.h"
#include "program/engine/listops.h"

namespace predicates_test {

namespace {

struct TextCase {
  std::string Text;
  bool Expected;
};

void ExpectTable(bool (*test)(const std::string&), const std::vector<TextCase>& cases) {
  for (const TextCase& c : cases) {
    EXPECT_EQ(test(c.Text), c.Expected) << '"' << c.Text << '"';
  }
}

TEST(Predicates, WholeNumbersAreDecimalOnly) {
  int value = 0;
  EXPECT_TRUE(ReadsAsWholeNumber("  -2147483648", value));
  EXPECT_EQ(value, -2147483648LL);
  EXPECT_TRUE(ReadsAsWholeNumber("+2147483647", value));
  EXPECT_EQ(value, 2147483647);
  for (const char* text :
       {"2147483648", "-2147483649", "", " ", "-", "12 ", "1a", "$320", "$FF", "x10", "0x10", "\t12", "1.0"}) {
    EXPECT_FALSE(ReadsAsWholeNumber(text, value)) << text;
  }
}

TEST(Predicates, Postcodes) {
  ExpectTable(IsValidPostcode, {{"200", true},
                                {"299", true},
                                {"800", true},
                                {"7499", true},
                                {"7800", true},
                                {"9799", true},
                                {" 200", true},
                                {"0200", true},
                                {"199", false},
                                {"300", false},
                                {"799", false},
                                {"7500", false},
                                {"7799", false},
                                {"9800", false},
                                {"200 ", false},
                                {"$320", false},
                                {"", false},
                                {"200A", false},
                                {"0x320", false}});
}

TEST(Predicates, AmountTexts) {
  ExpectTable(InvalidDollarText, {{"", false},
                                  {"1234", false},
                                  {" 1234", false},
                                  {"-5", true},
                                  {"+5", true},
                                  {"12a", true},
                                  {"2147483648", true},
                                  {"$FF", true},
                                  {" ", true}});
  ExpectTable(InvalidProfitLossText, {{"-5", false}, {"5.5", true}, {"", false}, {"$FF", true}, {"12 ", true}});
  ExpectTable(InvalidCentsText, {{"abc", false},
                                 {"", false},
                                 {"-0.01", true},
                                 {"100000000", true},
                                 {"99999999.99", false},
                                 {"1.995", true},
                                 {"1.234", false},
                                 {"0.99", false},
                                 {"12", false}});
}

TEST(Predicates, DigitTests) {
  EXPECT_FALSE(InvalidIntegerField(9999, "123 456"));
  EXPECT_TRUE(InvalidIntegerField(9999, "12-34"));
  EXPECT_FALSE(InvalidIntegerField(9999, ""));
  ExpectTable(IsDigitsOnly, {{"12 34", true}, {"0012", true}, {"", false}, {"   ", false}, {"12a", false}});
  ExpectTable(IsAllNumeric, {{"12 34", true}, {" 1", true}, {"   ", false}, {"", false}, {"12a", false}});
}

TEST(Predicates, AgentNumbers) {
  ExpectTable(InvalidAgentNumber, {{"", true},
                                   {"abc", true},
                                   {"0", true},
                                   {"00000000", true},
                                   {"11110047", false},
                                   {"1111-0047", false},
                                   {"111100479", false},  // digits after the eighth are not weighed
                                   {"11110048", true},
                                   {"1000002", false},  // weighed as 01000002
                                   {"1234567", true}});
}

TEST(Predicates, TestNumbersAndCodes) {
  ExpectTable(IsTestTfn, {{"999 999 507", true},
                          {"999999507", true},
                          {"70091946", true},
                          {"99999983", true},
                          {"999999508", false},
                          {"", false}});
  ExpectTable(IsTestAgentNumber, {{"00013000", true}, {"0001 3294", true}, {"13000", false}});
  ExpectTable(IsTestAbn, {{"84 111 122 223", true}, {"55222288889", true}, {"84111122224", false}});
  ExpectTable(IsHealthFundCode, {{"ACA", true}, {"YMH", true}, {"aca", false}, {" ACA", false}, {"ACA ", false}});
  ExpectTable(AbnIsValid, {{"84111122223", true}, {"84111122224", false}});
}

TEST(Predicates, NameWords) {
  ExpectTable(NameHasTitle, {{"mr smith", true},
                             {"Smith Mr", true},
                             {"John MS Smith", true},
                             {"MRS.SMITH", false},
                             {"MRSmith", false},
                             {"Mr. Smith", false}});
  ExpectTable(NameHasSuffix, {{"Smith Jnr", true}, {"smith iii", true}, {"Smithjnr", false}});
  ExpectTable(NameHasExecFor, {{"Exec for Smith", true}, {"Smith rep for", true}, {"Executor Smith", false}});
  ExpectTable(NameHasTrusteeWords, {{"The Tte Smith", true}, {"Smith Exec", true}, {"Trustee", false}});
}

TEST(Predicates, NameShapes) {
  ExpectTable(HasSpaceHyphenSpace, {{"Smith - Jones", true},
                                    {"A-B - C", true},
                                    {"Smith-Jones", false},
                                    {"Smith -Jones", false},
                                    {"Smith- Jones", false}});
  ExpectTable(HasRepeatedSeparator, {{"O''Brien", true},
                                     {"Smith  Jones", true},
                                     {"Smith--Jones", true},
                                     {"Smith Jones", false},
                                     {"  Smith  ", false},
                                     {"Smitth", false}});
  ExpectTable(HasTripleLetter, {{"Smmmith", true}, {"Sss", true}, {"Smmith", false}, {"111", false}});
  for (const char c : std::string("_!@$%[]?=:;\",")) {
    EXPECT_TRUE(HasInvalidCharacter(std::string("ab") + c)) << c;
  }
  EXPECT_FALSE(HasInvalidCharacter("A-B/C'D (E) & F.#"));
}

TEST(Predicates, Endings) {
  EXPECT_TRUE(EndsWithText("ship", "PARTNERSHIP"));
  EXPECT_FALSE(EndsWithText("long ending", "ending"));
  EXPECT_TRUE(EndsWithText("", "x"));
  ExpectTable(
      NameEndsWithTradingAs,
      {{"Smith t/a", true}, {"Smith T/A Partnership ", true}, {"Smith T/A P/ship", true}, {"Smith T/Ax", false}});
  ExpectTable(NameEndsWithPship, {{"Smith P'ship", true}, {"Smith p/ship", true}, {"Smith Partnership", false}});
}

// Each set: what it allows, one refused printable character, and the
// controls and codes above 126 that every set refuses.
TEST(Predicates, CharacterSets) {
  struct SetCase {
    bool (*Test)(const std::string&);
    std::string Allowed;
    std::string Refused;
  };
  const SetCase sets[] = {
      {InvalidNameChars, "O'Brien-Smith 2z", ".,&"},
      {InvalidAddressChars, "Unit 1/2 (rear) & Co's-", ",.<>!"},
      {InvalidTextChars, "Hello, world! 100% \"ok\" (a) *=?@[]", "#+<>\\^_`{|}~"},
      {InvalidNonIndividualNameChars, "A & B Pty. Ltd (Trustee) #1 _x_ {y}", "*+,<>^~"},
  };
  for (const SetCase& s : sets) {
    SCOPED_TRACE(s.Allowed);
    EXPECT_FALSE(s.Test(""));
    EXPECT_FALSE(s.Test(s.Allowed));
    for (const char c : s.Refused) {
      EXPECT_TRUE(s.Test("A" + std::string(1, c))) << c;
    }
    for (const int code : {1, 9, 31, 127, 128, 0xE9, 0xFF}) {
      EXPECT_TRUE(s.Test("A" + std::string(1, static_cast<char>(code)))) << code;
    }
  }
}

class FieldPredicates : public ::testing::Test {
 protected:
  void SetUp() override { NewFieldStore(); }
  void TearDown() override { FreeFieldStore(); }
  static void Set(int field, const std::string& text) { SetFieldStr(field, text, false); }
};

TEST_F(FieldPredicates, CareOfAndAsAbove) {
  const std::vector<TextCase> careOf = {{"CO", true},        {"COOK", false},         {"C/- 12 Smith St", true},
                                        {"c/o Jones", true}, {"Care of Box 1", true}, {"C/", true},
                                        {"  CO  ", true},    {"COCO", false},         {"", false}};
  for (const TextCase& c : careOf) {
    Set(11, c.Text);
    EXPECT_EQ(HasCareOf(11), c.Expected) << c.Text;
  }
  Set(21, "as above");
  EXPECT_TRUE(IsAsAbove(21));
  Set(21, "AS ABOVE.");
  EXPECT_FALSE(IsAsAbove(21));
}

TEST_F(FieldPredicates, TextLength) {
  Set(576, "Sixteen chars xx");
  EXPECT_TRUE(FieldTextTooLong(576, 15, false));
  EXPECT_FALSE(FieldTextTooLong(576, 16, false));
  EXPECT_FALSE(FieldTextTooLong(576, 14, true));  // two blanks dropped
  EXPECT_FALSE(FieldTextTooLong(0, 1, false));
  EXPECT_FALSE(FieldTextTooLong(1300, 1, false));
  Set(38, "12 34");
  EXPECT_FALSE(InvalidIntegerField(38, "ignored"));
  Set(38, "12x");
  EXPECT_TRUE(InvalidIntegerField(38, "123"));
}

// FieldTextEmpty tells from the cell what GetFieldText would show.
TEST_F(FieldPredicates, TextEmptyAgreesWithTheDisplayText) {
  SetFieldVal(3, 0, false);
  SetFieldVal(4, 0.0005L, false);
  SetFieldVal(5, EnteredZero, false);
  SetFieldVal(6, -5, false);
  SetFieldKind(7, fkCents);
  SetFieldVal(7, 0.01L, false);
  SetFieldKind(8, fkInteger);
  SetFieldVal(8, 0.4L, false);  // shows "0"
  Set(11, "A long text of many characters");
  Set(12, "");
  Set(13, "  ");  // blanks show, though the field counts as empty
  SetFieldChecked(14);
  SetFieldUnchecked(15);
  TStringList* firstBlank = NewStringList();
  StringListAdd(firstBlank, "");
  StringListAdd(firstBlank, "x");
  SetFieldLst(16, firstBlank);
  TStringList* filled = NewStringList();
  StringListAdd(filled, "a");
  SetFieldLst(21, filled);
  SetFieldLst(22, NewStringList());
  SetFieldWorksheets(23, new TWorksheetSet);
  const struct {
    int Field;
    bool Empty;
  } cases[] = {{1, true},  {3, true},   {4, true},  {5, false},  {6, false},  {7, false},
               {8, false}, {11, false}, {12, true}, {13, false}, {14, false}, {15, true},
               {16, true}, {21, false}, {22, true}, {23, true},  {0, true},   {1300, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(FieldTextEmpty(c.Field), c.Empty) << c.Field;
    EXPECT_EQ(GetFieldText(c.Field).empty(), c.Empty) << c.Field;
  }
}

TEST_F(FieldPredicates, StatePostcodeCountry) {
  Set(14, "nsw ");
  Set(15, "0200");
  Set(16, "australia");
  EXPECT_FALSE(InvalidStateField(14));
  EXPECT_FALSE(InvalidPostcodeField(15));
  EXPECT_TRUE(CountryIsAustralia(16));
  Set(14, "NSWX");
  Set(15, "$320");
  Set(16, " Australia");
  EXPECT_TRUE(InvalidStateField(14));
  EXPECT_TRUE(InvalidPostcodeField(15));
  EXPECT_FALSE(CountryIsAustralia(16));
  EXPECT_FALSE(InvalidStateField(24));
  EXPECT_FALSE(InvalidPostcodeField(25));
}

TEST_F(FieldPredicates, Suburbs) {
  Set(13, "Area 51");
  EXPECT_TRUE(FieldHasDigit(13));
  EXPECT_TRUE(SuburbHasDigits(16, 13));
  Set(16, "New Zealand");
  EXPECT_FALSE(SuburbHasDigits(16, 13));
  EXPECT_TRUE(SuburbHasDigits(99999, 13));  // the suburb alone, whatever the country
  Set(13, "Perth WA");
  EXPECT_FALSE(FieldHasDigit(13));
  EXPECT_FALSE(SuburbHasStateCode(16, 13));
  EXPECT_TRUE(SuburbHasStateCode(99999, 13));
  Set(16, "");
  EXPECT_TRUE(SuburbHasStateCode(16, 13));
  Set(13, "Wagga");
  EXPECT_FALSE(SuburbHasStateCode(16, 13));
}

// Address fields 11 to 15 filled as the mask says (bit 0: field 11 ...).
TEST_F(FieldPredicates, AddressCompleteness) {
  struct Case {
    unsigned Filled;
    bool AustralianIncomplete, OverseasIncomplete, HasStateOrPostcode, LacksStatePostcodeCountry, PartlyPresent,
        AllThreeEmpty;
  };
  const Case cases[] = {
      {0b00000, false, false, false, false, false, true}, {0b11111, false, false, true, false, false, false},
      {0b00001, true, true, false, true, true, false},    {0b00011, true, true, false, true, true, false},
      {0b01111, false, false, true, false, false, false}, {0b00110, true, false, false, false, true, false},
      {0b10100, false, false, false, false, true, false}, {0b00111, true, false, false, false, true, false},
      {0b01100, false, false, true, false, true, false},
  };
  for (const Case& c : cases) {
    ClearFieldStore();
    for (int f = 1; f <= 5; ++f) {
      if (c.Filled & (1u << (f - 1))) {
        Set(10 + f, "x");
      }
    }
    SCOPED_TRACE(c.Filled);
    EXPECT_EQ(AustralianAddressIncomplete(11, 12, 13, 14), c.AustralianIncomplete);
    EXPECT_EQ(OverseasAddressIncomplete(11, 12, 13), c.OverseasIncomplete);
    EXPECT_EQ(OverseasAddressHasStateOrPostcode(12, 13, 14), c.HasStateOrPostcode);
    EXPECT_EQ(AddressLacksStatePostcodeCountry(11, 12, 13, 14, 15), c.LacksStatePostcodeCountry);
    EXPECT_EQ(AddressPartlyPresent(11, 12, 13, 14), c.PartlyPresent);
    EXPECT_EQ(StatePostcodeCountryEmpty(11, 12, 13), c.AllThreeEmpty);
    EXPECT_EQ(PostcodeMissing(11, 12), (c.Filled & 0b11) == 0b01);
    EXPECT_EQ(StateMissing(11, 12), (c.Filled & 0b11) == 0b01);
  }
}

}  // namespace

}  // namespace predicates_test
