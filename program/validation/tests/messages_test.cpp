/*
 * Checks that the message texts built into the program agree with the text file they come from,
 * and that the parser of that file is strict. Source reads the file, ParseMessageCatalogue turns
 * it into ids with texts, and ValidationMessageText looks up a built-in text by id. Two tests go
 * through the parsed file, two ask the lookup for fixed ids, and two feed small handwritten
 * catalogues to the parser. The tests share no state, so their order does not matter.
 */
#include "program/validation/messages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/rtl/sysutils.h"

namespace messages_test {

namespace {

std::string Source() {
  // Binary mode stops Windows from turning CR LF into LF, so the parser gets the bytes as stored.
  std::ifstream in(std::string(VALIDATION_TEST_DATA_DIR) + "/../../data/messages.txt", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The compiled catalogue holds every message of its source, byte for byte.
TEST(MessageCatalogue, CompiledTextsAreTheSourceTexts) {
  const std::vector<TValidationMessage> messages = ParseMessageCatalogue(Source());
  // The exact count catches a source that was read short; adding a message to the file means
  // raising it.
  ASSERT_EQ(messages.size(), 525u);
  for (const TValidationMessage& m : messages) {
    const char* text = ValidationMessageText(m.Id);
    // Stops on null, because a std::string must not be built from a null pointer.
    ASSERT_NE(text, nullptr) << m.Id;
    EXPECT_EQ(std::string(text), m.Text) << m.Id;
  }
}

TEST(MessageCatalogue, KeepsTrailingBlanksAndInnerQuotes) {
  EXPECT_STREQ(ValidationMessageText(15383), "V15    - Invalid restricted name text field in Family Name ");
  EXPECT_STREQ(ValidationMessageText(15384), "V15    - Invalid restricted name text field in First Name ");
  EXPECT_STREQ(ValidationMessageText(5329),
               "V184   - Other travel expenses compulsory narrative explaining \"other\" evidence or \"other\" "
               "calculation required");
  EXPECT_STREQ(ValidationMessageText(5391),
               "V249   - Car expenses compulsory narrative explaining \"other\" evidence or \"other\" calculation "
               "required");
  EXPECT_STREQ(ValidationMessageText(6884), "W629 - Please select an appropriate occupation code.");
  EXPECT_STREQ(ValidationMessageText(5002),
               "Your work deductions exceed $300. Do you have the receipts to substantiate this?");
}

TEST(MessageCatalogue, IdsWithoutTextHaveNone) {
  for (const int id : {5009, 15291, 9999, 0, -1, 5001, 99999}) {
    EXPECT_EQ(ValidationMessageText(id), nullptr) << id;
  }
}

// The agency's messages and the program's variants start with their code
// left-justified in 7 characters and "- "; the warnings with the code and " - ".
TEST(MessageCatalogue, CodedMessagesHaveTheirCodeField) {
  for (const TValidationMessage& m : ParseMessageCatalogue(Source())) {
    const std::string& t = m.Text;
    if ((m.Id >= 5101 && m.Id <= 6530) || m.Id >= 15103) {
      // For V7 the first blank is at 2, so positions 2 to 6 must hold five blanks and position 7
      // the dash.
      const std::size_t code = t.find(' ');
      ASSERT_TRUE(t[0] == 'V' || t[0] == 'W') << m.Id;
      EXPECT_LE(code, 7u) << m.Id;
      EXPECT_EQ(t.substr(code, 7 - code), std::string(7 - code, ' ')) << m.Id;
      EXPECT_EQ(t.substr(7, 2), "- ") << m.Id;
    } else if (m.Id >= 6801 && m.Id <= 6963) {
      EXPECT_EQ(t[0], 'W') << m.Id;
      EXPECT_NE(t.find(" - "), std::string::npos) << m.Id;
    } else {
      EXPECT_TRUE(m.Id >= 5001 && m.Id <= 5014) << m.Id;
    }
  }
}

TEST(MessageCatalogue, RefusesAnIdGivenTwice) {
  try {
    ParseMessageCatalogue("# texts\n5107 \"V7     - one\"\n\n5107 \"V7     - two\"\n");
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_NE(e.Message().find("line 4"), std::string::npos) << e.Message();
    EXPECT_NE(e.Message().find("5107"), std::string::npos) << e.Message();
  }
}

TEST(MessageCatalogue, RefusesLinesThatAreNoMessage) {
  for (const char* line : {"5107 V7 - no quotes", "5107  \"two blanks\"", "x5107 \"text\"", " 5107 \"text\"",
                           "5107 \"text\" trailing", "5107 \"unclosed", "0 \"id zero\""}) {
    EXPECT_THROW(ParseMessageCatalogue(std::string(line) + "\n"), EConvertError) << line;
  }
  // The text runs from the first quote to the last, so inner quotes need no escape, and the
  // carriage return is dropped.
  const auto parsed = ParseMessageCatalogue("5107 \"\"quoted\" and \"\r\n");
  ASSERT_EQ(parsed.size(), 1u);
  EXPECT_EQ(parsed[0].Text, "\"quoted\" and ");
}

}  // namespace

}  // namespace messages_test
