// The layout compiler: the bytes of the records it writes, copies, texts in
// Windows-1252, and the sources it refuses with their line.
#include "tools/layoutc/layoutc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace layoutc_test {

namespace {

std::string Compile(const std::string& source) {
  std::string bytes;
  TLayoutError error;
  EXPECT_TRUE(CompileLayout(source, &bytes, &error)) << error.Line << ": " << error.Message;
  return bytes;
}

// An 11-byte record written out: op, then bytes 1 to 10.
std::string Rec(char op, std::vector<int> b) {
  std::string r(11, '\0');
  r[0] = op;
  for (std::size_t i = 0; i < b.size(); ++i) r[i + 1] = static_cast<char>(b[i]);
  return r;
}

TEST(LayoutCompiler, WritesRecordsWithComputedCountsAndTexts) {
  const std::string source =
      "# a comment line\n"
      "page\n"
      "attr brush=silver brushstyle=clear pen=navy width=5 penstyle=insideframe\n"
      "font face=times size=12 style=bold,underline color=white back=cream mode=wrap spacing=-3  # trailing\n"
      "box -10 20 300 400\n"
      "text \"Caf\xC3\xA9 \xE2\x82\xAC\" \" \\\"a\\\"\\n\" jump=7\n"
      "repeat 0 50 \"next\"\n"
      "slot field=1299 type=column flags=nobox,insettop columns=3 column=2\n"
      "repeat 5 -5\n"
      "\n"
      "page\r\n"
      "edit field=12 type=Dollars flags=cents maxlen=9 page=101\r\n"
      "triangle 1 2 3 4\n"
      "jump -2\n"
      "rowend\n"
      "text \"x\" dx=4 dy=-4\n";
  std::string expected;
  expected += Rec('!', {0, 1, 7, 0});
  expected += Rec('A', {0, 9, 1, 5, 5, 6});
  expected += Rec('F', {0, 19, 3, 12, 5, 15, 23, 0xFD, 0xFF});
  expected += Rec('R', {0, 0xF6, 0xFF, 20, 0, 44, 1, 0x90, 1});
  expected += Rec('T', {0, 7, 0});
  expected += std::string("\x0D\x00", 2) + "Caf\xE9 \x80 \"a\"\r\n" + std::string(1, '\0');
  expected += Rec('@', {0, 0, 0, 50, 0});
  expected += std::string("\x05\x00", 2) + "next" + std::string(1, '\0');
  expected += Rec('S', {0, 3, 0x13, 0x05, 2, 0, 9, 9});
  expected += Rec('@', {0, 5, 0, 0xFB, 0xFF});
  expected += Rec('!', {0, 2, 5, 0});
  expected += Rec('E', {0, 9, 12, 0, 101, 0, 1, 2});
  expected += Rec('P', {0, 1, 0, 2, 0, 3, 0, 4, 0});
  expected += Rec('J', {0, 0xFE, 0xFF});
  expected += Rec('^', {});
  expected += Rec('T', {0, 4, 0, 0xFC, 0xFF});
  expected += std::string("\x02\x00", 2) + "x" + std::string(1, '\0');
  EXPECT_EQ(Compile(source), expected);
}

TEST(LayoutCompiler, CopiesMoveRectanglesAndStepFieldIds) {
  const std::string source =
      "page\n"
      "copies 2 dx=100 step=10\n"
      "  copies 3 dy=50 step=1\n"
      "    rect 10 20 30 40\n"
      "    slot field=100\n"
      "    triangle 5 5 6 6\n"
      "  end\n"
      "end\n";
  std::string expected = Rec('!', {0, 1, 18, 0});
  for (int col = 0; col < 2; ++col) {
    for (int row = 0; row < 3; ++row) {
      const int x = 100 * col, y = 50 * row, field = 100 + 10 * col + row;
      expected += Rec('#', {0, 10 + x, 0, 20 + y, 0, 30 + x, 0, 40 + y, 0});
      expected += Rec('S', {0, 0, field, 0});
      expected += Rec('P', {0, 5, 0, 5, 0, 6, 0, 6, 0});
    }
  }
  EXPECT_EQ(Compile(source), expected);
}

TEST(LayoutCompiler, RefusesWhatTheFormatCannotHoldAtItsLine) {
  const std::string big(32767, 'a');
  struct Case {
    std::string source;
    int line;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"page\nbox 0 0 1 1\ncircle 0 0 1 1\n", 3, "unknown op \"circle\""},
      {"page\nline 0 32768 1 1\n", 2, "y1 32768 is outside -32768..32767"},
      {"page\nrect -32769 0 1 1\n", 2, "x1 -32769 is outside"},
      {"page\ncopies 2 dx=40000\nrect 0 0 1 1\nend\n", 3, "x1 40000 is outside"},
      {"page\nattr brush=28\n", 2, "colour 28 is outside 1..27"},
      {"page\nfont color=0\n", 2, "colour 0 is outside 1..27"},
      {"page\nfont back=mauve\n", 2, "unknown colour \"mauve\""},
      {"page\nfont face=4\n", 2, "face 4 is outside 0..3"},
      {"page\nslot field=5 type=10\n", 2, "slot type 10 is outside 0..9"},
      {"page\nslot field=0\n", 2, "field 0 is outside 1..1299"},
      {"page\nedit field=1300 type=text\n", 2, "field 1300 is outside 1..1299"},
      {"page\n\ncopies 3 step=1\nslot field=1298\nend\n", 4, "field 1300 is outside 1..1299"},
      {"page\nslot field=5 flags=16\n", 2, "box flag 16 is not one of"},
      {"page\nslot field=5 flags=nobox,3\n", 2, "box flag 3 is not one of"},
      {"page\nrect 0 0 1 1\ntext \"" + big + "\"\n", 3, "a text holds at most 32766"},
      {"page\ntext \"\xE4\xB8\xAD\"\n", 2, "U+4E2D has no Windows-1252 code"},
      {"page\ntext \"\xC3\"\n", 2, "not valid UTF-8"},
      {"page\ntext \"open\n", 2, "no closing quote"},
      {"page\ntext \"a\\q\"\n", 2, "unknown escape"},
      {"page\ntext jump=3\n", 2, "text needs a text"},
      {"page\nline 0 0 1\n", 2, "line needs x1 y1 x2 y2"},
      {"page\nslot type=date\n", 2, "slot needs field="},
      {"page\nslot field=3 column=1 column=2\n", 2, "\"column\" is given twice"},
      {"page\nattr colour=red\n", 2, "attr takes no \"colour\""},
      {"page\nfont size=300\n", 2, "size 300 is outside 1..255"},
      {"page\nfont size=big\n", 2, "unknown size \"big\""},
      {"page\nrect 0 0 1 1\ntext \"a\"\nrepeat 0 10\n", 4, "a repeat after a text needs a text"},
      {"page\nbox 0 0 1 1\nrepeat 0 10 \"b\"\n", 3, "only a repeat after a text carries a text"},
      {"box 0 0 1 1\npage\n", 1, "records before the first page"},
      {"# nothing\n", 1, "the layout has no page"},
      {"page\ncopies 2\nrect 0 0 1 1\n", 2, "copies without end"},
      {"page\nend\n", 2, "end without copies"},
      {"page\ncopies 2\npage\nend\n", 3, "a page cannot begin inside copies"},
      {"page\ncopies 0\nend\n", 2, "count 0 is outside 1..65535"},
      {"page\ncopies 300 dy=1\ncopies 300 dx=1\nrowend\nend\nend\n", 1, "more than 65535 records"},
  };
  for (const Case& c : cases) {
    std::string bytes;
    TLayoutError error;
    EXPECT_FALSE(CompileLayout(c.source, &bytes, &error)) << c.message;
    EXPECT_EQ(error.Line, c.line) << c.message << " / " << error.Message;
    EXPECT_NE(error.Message.find(c.message), std::string::npos)
        << "expected \"" << c.message << "\", got \"" << error.Message << "\"";
  }
}

}  // namespace

}  // namespace layoutc_test
