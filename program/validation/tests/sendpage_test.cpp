/*
 * Checks how a send page is put together from a template, a data line of items parted by & and the
 * secured file. The text helpers are tried alone first, then whole pages are built in a temporary
 * folder. The page tests put the template, and the secured file where they need it, into that
 * folder, call BuildSendPage and read the page back from there. Message boxes are caught by a hook
 * and collected in boxes_, so a test can tell a reported failure from a silent one.
 */
#include "program/validation/sendpage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "platform/win32/winprofile.h"
#include "program/validation/tests/tempfolder.h"

namespace fs = std::filesystem;

namespace sendpage_test {

namespace {

TEST(ReplaceToken, ReplacesOnlyWhereAQuoteOrABlankFollows) {
  struct Case {
    const char* line;
    const char* placeholder;
    const char* expected;
  };
  // The first occurrence not followed by a double quote or a blank ends the work on the line: in
  // "#1x #1 " the second one stays although a blank follows it. Replacements made before that
  // point are kept. The end of the line does not count as a blank.
  const Case cases[] = {
      {R"(value="#1">)", "#1", R"(value="Ann">)"},
      {R"(a="#10" b="#1")", "#1", R"(a="#10" b="#1")"},  // stops at "#10": the later one stays too
      {R"(a="#1" b="#10")", "#1", R"(a="Ann" b="#10")"},
      {"#1 and #1 ", "#1", "Ann and Ann "},
      {"#1x #1 ", "#1", "#1x #1 "},
      {"at the end #1", "#1", "at the end #1"},
      {R"(v="#10")", "#10", R"(v="Ann")"},
      {"none here", "#1", "none here"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReplaceToken(c.line, c.placeholder, "Ann"), c.expected) << c.line;
  // A value that holds its own placeholder is put in once.
  EXPECT_EQ(ReplaceToken("#1 ", "#1", "#1 #1 "), "#1 #1  ");
}

TEST(UrlEncode, CharactersAndBytes) {
  EXPECT_EQ(HexByte(0x00), "00");
  EXPECT_EQ(HexByte(0xAF), "AF");
  // Letters and the marks * - . @ _ pass unchanged and a blank becomes +. Digits are escaped too,
  // so '0', byte 0x30, gives "%30". The '\xFF' case needs the char read as an unsigned byte, since
  // a signed one would be negative.
  const std::pair<char, const char*> cases[] = {
      {'A', "A"},   {'z', "z"},    {'*', "*"},      {'-', "-"},   {'.', "."},    {'@', "@"},
      {'_', "_"},   {' ', "+"},    {'0', "%30"},    {'9', "%39"}, {'+', "%2B"},  {'%', "%25"},
      {'&', "%26"}, {'\0', "%00"}, {'\xFF', "%FF"}, {'~', "%7E"}, {'\r', "%0D"},
  };
  for (const auto& [ch, expected] : cases) EXPECT_EQ(UrlEncodeChar(ch), expected) << int(ch);
}

TEST(MyParser, SplitsAtTheSeparator) {
  TMyParser parser;
  EXPECT_EQ(parser.Separator, ' ');
  parser.Separator = '&';
  parser.Parse("a&b");
  EXPECT_EQ(parser.Count(), 2);
  // A separator at the very end opens no further item, so the count stays 2, whereas the empty
  // item between two separators below is counted.
  parser.Parse("a&b&");
  ASSERT_EQ(parser.Count(), 2);
  EXPECT_EQ(parser.Item(2), "b");
  parser.Parse("a&&c");
  ASSERT_EQ(parser.Count(), 3);
  EXPECT_EQ(parser.Item(1), "a");
  EXPECT_EQ(parser.Item(2), "");
  EXPECT_EQ(parser.Item(3), "c");
  // Items are numbered from 1. Number 0 gives the whole text, and a number past the last gives an
  // empty text instead of failing.
  EXPECT_EQ(parser.Item(0), "a&&c");
  EXPECT_EQ(parser.Item(4), "");
  parser.Parse("");
  EXPECT_EQ(parser.Count(), 0);
}

TEST(HtmlEscape, EveryMarkUpCharacter) {
  // The & of an inserted entity must not be escaped again: < has to give "&lt;" and not
  // "&amp;lt;".
  EXPECT_EQ(HtmlEscape(R"(O'Hara <b> & "x")"), "O&#39;Hara &lt;b&gt; &amp; &quot;x&quot;");
}

// A temporary program folder made current, holding morvane.ini as well.
class SendPage : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    fs::current_path(dir_);
    SetSendPageMessageHook(
        [this](const std::string& caption, const std::string& text) { boxes_.push_back(caption + "|" + text); });
  }
  void TearDown() override {
    // The hook holds a pointer to this fixture, so it is taken out before the fixture is
    // destroyed.
    SetSendPageMessageHook(nullptr);
    TempFolderTest::TearDown();
  }

  std::string Page() const { return Read(SendPageFileName); }
  bool PageExists() const { return fs::exists(dir_ / SendPageFileName); }

  // Nine items, which the placeholders do not follow in order: #7 takes the ninth item, #9 the
  // seventh and #10 the eighth, while #5 stands for the contents of the file named by the fifth.
  static std::string DataLine(const std::string& surname = "Smith", const std::string& tfn = "123 456 782") {
    return "Ann&15 Jul, 2001 10:30 A&" + surname + "&" + tfn + "&lodge.p7m&05/07/1965&2000&1.0.0.1&4";
  }

  std::vector<std::string> boxes_;
};

// #5 has a line to itself because the file's contents take the place of that line. The last line
// holds a valid placeholder and must still be missing from the page.
const char Template[] =
    "<form action=\"#0\">\r\n"
    "<i n=\"f\" v=\"#1\"><i n=\"d\" v=\"#2\"><i n=\"s\" v=\"#3\">\r\n"
    "<i n=\"t\" v=\"#4\"><i n=\"b\" v=\"#6\"><i n=\"z\" v=\"#7\">\r\n"
    "<i n=\"k\" v=\"#8\"><i n=\"p\" v=\"#9\"><i n=\"v\" v=\"#10\">\r\n"
    "<i n=\"r\" v=\"\r\n"
    "#5\r\n"
    "\"></form>\r\n"
    "the last line #1 \r\n";

TEST_F(SendPage, FillsThePlaceholdersAndWritesTheSecuredFile) {
  Write("send.htm", Template);
  // The name is in capitals while the data line says lodge.p7m, so the file must be found in any
  // letter case. Its four bytes become "A", "+", "%31" and "%0D" on the page.
  Write("LODGE.P7M", std::string("A 1\r", 4));
  BuildSendPage(DataLine());
  // The template's line ends are gone and the tax file number has lost its blanks. No key serial
  // number is set, so #8 becomes sixteen zeros.
  EXPECT_EQ(Page(),
            "<form action=\"https://lodgment.morvane.invalid/lodge\">"
            "<i n=\"f\" v=\"Ann\"><i n=\"d\" v=\"15 Jul, 2001 10:30 A\"><i n=\"s\" v=\"Smith\">"
            "<i n=\"t\" v=\"123456782\"><i n=\"b\" v=\"05/07/1965\"><i n=\"z\" v=\"4\">"
            "<i n=\"k\" v=\"0000000000000000\"><i n=\"p\" v=\"2000\"><i n=\"v\" v=\"1.0.0.1\">"
            "<i n=\"r\" v=\"A+%31%0D\"></form>");
  EXPECT_TRUE(boxes_.empty());
  struct stat st {};
  ASSERT_EQ(::stat((dir_ / SendPageFileName).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(SendPage, KeySerialNumberAddressAndEscapedValues) {
  Write("send.htm", "<a href=\"#0\">#3 #8 #4 </a>\r\nlast\r\n");
  Write("lodge.p7m", "x");
  struct Case {
    const char* serial;
    const char* expected8;
  };
  // The serial number is brought to 16 characters: "12345" gets eleven zeros in front, and the 20
  // letters are cut after P.
  const Case cases[] = {{"12345", "0000000000012345"}, {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP"}};
  ASSERT_TRUE(WritePrivateProfileString("Settings", "LodgmentURL", "https://x.invalid/?a=1&b=\"", "morvane.ini"));
  for (const Case& c : cases) {
    ASSERT_TRUE(WritePrivateProfileString("SECURE", "szKeySerialNo", c.serial, "morvane.ini"));
    // A tax file number longer than 16 characters keeps its first 16, blanks then removed.
    BuildSendPage(DataLine("O'Hara <b>", "123 456 789 012 345 678"));
    // The first 16 characters of the number are "123 456 789 012 ", which leaves 12 digits.
    // Removing the blanks before the cut would leave 16.
    EXPECT_EQ(Page(), std::string("<a href=\"https://x.invalid/?a=1&amp;b=&quot;\">O&#39;Hara &lt;b&gt; ") +
                          c.expected8 + " 123456789012 </a>");
  }
}

TEST_F(SendPage, MissingSecuredFileShowsTheBoxAndLeavesOutTheLine) {
  Write("send.htm", "a\r\n#5\r\nb\r\nlast\r\n");
  BuildSendPage(DataLine());
  EXPECT_EQ(boxes_, std::vector<std::string>{"ERROR|File error"});
  // The #5 line is left out, but the page is still written from the lines around it.
  EXPECT_EQ(Page(), "ab");
  // A data line without its ninth item shows no box and writes no file.
  boxes_.clear();
  // With the file present a new page would read "axb", so finding "ab" below means that the
  // earlier page was left as it was.
  Write("lodge.p7m", "x");
  BuildSendPage("Ann&d&Smith&1&lodge.p7m&dob&2000&1.0");
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(Page(), "ab");
}

TEST_F(SendPage, EmptyOrMissingTemplateWritesNothing) {
  Write("send.htm", "");
  BuildSendPage(DataLine());
  EXPECT_FALSE(PageExists());
  fs::remove(dir_ / "send.htm");
  // A missing template raises an exception, while an empty one ends quietly; neither leaves a page
  // behind.
  EXPECT_THROW(BuildSendPage(DataLine()), EInOutError);
  EXPECT_FALSE(PageExists());
}

TEST_F(SendPage, ReplacesAnOldPageOfAnotherSpellingAndMode) {
  Write("send.htm", "new\r\nlast\r\n");
  // Where letter case counts, this old page would remain beside the new one unless it is removed.
  Write("sendto.htm", "old");
  ::chmod((dir_ / "sendto.htm").c_str(), 0644);
  BuildSendPage(DataLine());
  EXPECT_FALSE(fs::exists(dir_ / "sendto.htm"));
  EXPECT_EQ(Page(), "new");
  EXPECT_EQ(fs::status(dir_ / SendPageFileName).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

// The program carries its template: written into a folder without one,
// byte for byte the delivered file; a template there (in any letter case) is
// kept as it is.
TEST_F(SendPage, TheProgramsOwnTemplateIsPlacedWhenMissing) {
  // Binary mode keeps the line ends as they are, which the byte for byte comparison needs.
  std::ifstream in(fs::path(VALIDATION_TEST_DATA_DIR) / "../../data/send.htm", std::ios::binary);
  const std::string delivered((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that could not be opened reads as empty and is caught here.
  ASSERT_FALSE(delivered.empty());
  EXPECT_EQ(BuiltInSendPageTemplate(), delivered);
  PlaceSendPageTemplate();
  EXPECT_EQ(Read("send.htm"), delivered);
  // Taken away so that Send.HTM is the sole template when the second placing runs.
  fs::remove(dir_ / "send.htm");
  Write("Send.HTM", "mine\r\nlast\r\n");
  PlaceSendPageTemplate();
  EXPECT_FALSE(fs::exists(dir_ / "send.htm"));
  EXPECT_EQ(Read("Send.HTM"), "mine\r\nlast\r\n");
}

// The template delivered with the program: every placeholder in a place
// where it is replaced, and its last line dropped.
TEST_F(SendPage, DeliveredTemplate) {
  fs::copy_file(fs::path(VALIDATION_TEST_DATA_DIR) / "../../data/send.htm", dir_ / "send.htm");
  // Letters pass the encoding unchanged, so the contents can be looked for as "AB".
  Write("lodge.p7m", "AB");
  BuildSendPage(DataLine());
  const std::string page = Page();
  // Looking for "#1" covers "#10" as well. The data must hold no apostrophe, because its escape
  // "&#39;" contains "#3" and would fail this check.
  for (const char* token : {"#0", "#1", "#2", "#3", "#4", "#5", "#6", "#7", "#8", "#9"})
    EXPECT_EQ(page.find(token), std::string::npos) << token;
  EXPECT_NE(page.find("action=\"https://lodgment.morvane.invalid/lodge\""), std::string::npos);
  EXPECT_NE(page.find("value=\"AB\""), std::string::npos);
  EXPECT_NE(page.find("value=\"1.0.0.1\""), std::string::npos);
  EXPECT_EQ(page.find("not copied"), std::string::npos);
  EXPECT_EQ(page.find('\n'), std::string::npos);
}

}  // namespace

}  // namespace sendpage_test
