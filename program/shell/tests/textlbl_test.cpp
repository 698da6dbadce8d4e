// The mark-up label: the tag language, sections, hot spots, events,
// height, scaling, loading from a form resource and drawing.
#include "program/shell/textlbl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/vcl/tests/bitmap_compare.h"
#include "platform/vcl/vcl.h"
#include "platform/win32/winmsg.h"
#include "program/shell/components.h"

namespace textlbl_test {

namespace {

// Sizes of texts in Arial, measured the way the label measures them.
SIZE Extent(const std::string& text, int size = 10, TFontStyles style = {}, const std::string& face = "Arial") {
  // A new canvas for each call, so no font setting carries over from an earlier measurement. The
  // result depends on the fonts of the machine, which is why expected positions are worked out
  // from it instead of written as numbers.
  TCanvas c;
  c.Font()->SetName(face);
  c.Font()->SetSize(size);
  c.Font()->SetStyle(style);
  return c.TextExtent(text);
}
// The line height of the regular style. Tests multiply it to find the top of a later line, which
// holds only while the lines end in an unscaled regular font of this size.
int LineHeight(int size = 10) { return Extent("H", size).cy; }

// Fixture that owns one label without an owner or parent. Tests set its text, call Paint() and
// then read back the hot spots, bounds, height or events that the paint left behind.
class TextLblTest : public ::testing::Test {
 protected:
  // The component classes are registered here because one test creates the label by its class name
  // from a form resource. Fresh() comes last, so the label is made after the application and
  // dialog script are reset.
  void SetUp() override {
    RegisterShellComponentClasses();
    Application->Reset();
    TDialogScript::Clear();
    Fresh();
  }
  // A new label (alignment and section carry over from paint to paint).
  void Fresh() {
    // The pointer is null only on the first call, from SetUp. Later calls within a test free the
    // old label before replacing it, so exactly one is left for TearDown.
    if (lbl != nullptr) lbl->Free();
    lbl = new TTextLbl(nullptr);
    lbl->SetName("Label1");
    // Several expectations rest on these bounds: a Y of -10 is taken from the height of 200, and
    // the bevel test reads the last pixel at (299, 199).
    lbl->SetBounds(0, 0, 300, 200);
    lbl->SetColor(clWhite);
  }
  void TearDown() override {
    lbl->Free();
    Application->Reset();
    TDialogScript::Clear();
  }
  // One paint; returns the beeps it made.
  unsigned Paint() {
    // The beep counter is a running total, so the beeps of this paint are the difference between
    // the count after it and the count before.
    const unsigned before = win32msg::BeepCount();
    // The bitmap takes the size the label has before the paint. With CalculateHeight on, the paint
    // itself may change the height, so tests read Height() afterwards.
    TBitmap bmp(lbl->Width(), lbl->Height());
    lbl->PaintWindow(bmp.Canvas());
    return win32msg::BeepCount() - before;
  }
  // The list lives only until this returns, while the tests paint later, so they count on the
  // label keeping its own copy of the lines.
  void Lines(std::initializer_list<std::string> lines) {
    TStringList l;
    for (const auto& s : lines) l.Add(s);
    lbl->SetText(&l);
  }
  // Copies the edges unchanged, so they compare directly with At(), whose right and bottom are the
  // start plus the text extent. The mouse tests show that a click exactly on those edges still
  // counts.
  RECT Spot(const THotSpot& s) { return RECT{s.left, s.top, s.right, s.bottom}; }
  TTextLbl* lbl = nullptr;
};

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
std::string Show(const RECT& r) {
  return "{" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + "}";
}

// Each line ends with a jump hot spot whose rectangle shows where the pen
// stood and how large the probe text was drawn.
struct DirectiveCase {
  std::string line;
  // Held as a function, so the expected rectangle is measured only when its case runs, after the
  // paint.
  std::function<RECT()> probe;  // the first jump hot spot
  // Beeps for one reading of the line. A paint reads the text twice, so the check doubles this
  // number.
  unsigned beepsPerPass;
};

// The rectangle expected for a run whose top left corner is at x, y. For right-aligned or centred
// text the caller has to subtract the width, or half of it, from x first.
RECT At(int x, int y, const std::string& text, int size = 10, TFontStyles style = {}) {
  const SIZE s = Extent(text, size, style);
  return RECT{x, y, x + s.cx, y + s.cy};
}

// Same as At() for another typeface, fixed at size 10 and regular style.
RECT AtFace(int x, int y, const std::string& text, const std::string& face) {
  const SIZE s = Extent(text, 10, {}, face);
  return RECT{x, y, x + s.cx, y + s.cy};
}

TEST_F(TextLblTest, DirectivesMoveThePenAndSwitchTheFont) {
  // Needed for the alignment cases: with the pen at 100, right-aligned text starts at 100 - wM and
  // centred text at 100 - wM / 2, in whole pixels.
  const int wM = Extent("M").cx;
  // Capital X and Y set the pen and small x and y move it: "y20;x5;x5" ends at (10, 20) and
  // "Y5;y3" at 8. A negative Y counts from the bottom edge and leaves room for the line, hence 200
  // - 10 - LineHeight(). "x12345" moves by 1234, since the fifth digit is not read.
  const std::vector<DirectiveCase> cases{
      {"<X10;><J1>M", [] { return At(10, 0, "M"); }, 0},
      {"<X10><J1>M", [] { return At(10, 0, "M"); }, 0},
      // " X10" begins with a blank: ignored; T1 and S10 still apply.
      {"<T1; X10;S10><J1>M", [] { return At(0, 0, "M", 10, {fsBold}); }, 0},
      {"<S10;T1;A3><J1>M", [] { return At(0, 0, "M", 10, {fsBold}); }, 0},
      {"<Al;X0><J1>M", [] { return At(0, 0, "M"); }, 0},
      {"<AR;X100><J1>M", [wM] { return At(100 - wM, 0, "M"); }, 0},
      {"<AC;X100><J1>M", [wM] { return At(100 - wM / 2, 0, "M"); }, 0},
      {"<y20;x5;x5><J1>M", [] { return At(10, 20, "M"); }, 0},
      {"<Y5;y3><J1>M", [] { return At(0, 8, "M"); }, 0},
      {"<Y-10><J1>M", [] { return At(0, 200 - 10 - LineHeight(), "M"); }, 0},
      {"<x12345><J1>M", [] { return At(1234, 0, "M"); }, 0},  // four characters read
      {"<S12><J1>M", [] { return At(0, 0, "M", 12); }, 0},
      {"<T7><J1>M",
       [] {
         // The number of T is a set of style bits: 1 alone gives bold, and 7 turns on bold, italic
         // and underline together.
         return At(0, 0, "M", 10, {fsBold, fsItalic, fsUnderline});
       },
       0},
      {"<T1>M<.><J1>M", [] { return At(Extent("M", 10, {fsBold}).cx, 0, "M"); }, 0},
      {"<FCourier New><J1>M", [] { return AtFace(0, 0, "M", "Courier New"); }, 0},
      {"<F><J1>M", [] { return At(0, 0, "M"); }, 0},
      {"<Q5;Z;x4><J1>M", [] { return At(4, 0, "M"); }, 0},  // letters of no directive
      {"<.anything><J1>M", [] { return At(0, 0, "M"); }, 0},
      {"<L25;y2><J1>M", [] { return At(0, 2, "M"); }, 0},
      // Faults: bad required numbers and empty directives beep and are skipped.
      {"<Xab><J1>M", [] { return At(0, 0, "M"); }, 1},
      {"<S><J1>M", [] { return At(0, 0, "M"); }, 1},
      {"<><J1>M", [] { return At(0, 0, "M"); }, 1},
      {"<X10;;Y4><J1>M", [] { return At(10, 4, "M"); }, 1},
      {"<Tx;y2;Cq><J1>M", [] { return At(0, 2, "M"); }, 2},
      // An unclosed tag: the rest of the line is text, "<" included.
      {"<J1>ab<T1", [] { return At(0, 0, "ab<T1"); }, 0},
      {"<J1>a<b", [] { return At(0, 0, "a<b"); }, 0},
  };
  // Each case gets a new label, because an alignment left by "<AR;X100>" would otherwise shift the
  // texts of later cases.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    Fresh();
    lbl->SetText(c.line);
    EXPECT_EQ(Paint(), 2 * c.beepsPerPass);  // measuring and drawing pass
    // An assertion that stops the test, since the next lines read element 0 and would run past an
    // empty list.
    ASSERT_FALSE(lbl->JumpHotSpots().empty());
    const RECT expected = c.probe();
    EXPECT_TRUE(SameRect(Spot(lbl->JumpHotSpots()[0]), expected))
        << Show(Spot(lbl->JumpHotSpots()[0])) << " expected " << Show(expected);
  }
}

TEST_F(TextLblTest, AlignmentOnlyFromRAndC) {
  // Each line is painted after "<AR>", so a left result proves that the line itself changed the
  // alignment and did not just leave the default. A digit, a small "l", a capital "L" and no
  // letter at all give left.
  for (const char* line : {"<S10;T1;A3>x", "<Al;X0>x", "<A>x", "<AL>x"}) {
    lbl->SetText("<AR>x");
    Paint();
    ASSERT_EQ(lbl->TextAlignment(), tlaRight);
    lbl->SetText(line);
    Paint();
    EXPECT_EQ(lbl->TextAlignment(), tlaLeft) << line;
  }
  lbl->SetText("<AC>x");
  Paint();
  EXPECT_EQ(lbl->TextAlignment(), tlaCenter);
}

// The "c" directive hands the current text colour to OnColorTag: tag 9
// records it, tag 5 turns it blue.
TEST_F(TextLblTest, ColoursOfTheTableAndTheColourTag) {
  // Gathers one colour for each pass, so a paint of one "<c9>" leaves two entries: index 0 from
  // measuring and index 1 from drawing. The checks read index 1, the colour really drawn with.
  std::vector<TColor> seen;
  // The colour arrives by reference: id 5 overwrites it, and id 7 in the table matches neither
  // test, so the colour stays as it came.
  lbl->OnColorTag = TColorTagEvent([&seen](TObject*, int id, TColor& color) {
    if (id == 9) seen.push_back(color);
    if (id == 5) color = clBlue;
  });
  // Loaded() takes green as the base colour, and the font then turns purple. The two must differ
  // so that the results tell "<.>", which goes back to the font's present colour, from "c0", which
  // goes back to the base colour.
  lbl->Font()->SetColor(clGreen);
  lbl->Loaded();  // the base colour
  lbl->Font()->SetColor(clPurple);
  struct Case {
    std::string line;
    TColor expected;
  };
  // Colour numbers run from 1 to 16. The cases for 0, 17 and the unreadable "q" set colour 2
  // first, so that keeping the old colour can be seen as RGB(128, 0, 0).
  const std::vector<Case> cases{
      {"<C2><c9>", RGB(128, 0, 0)},     {"<C12><c9>", RGB(0, 0, 255)},
      {"<C16><c9>", RGB(255, 255, 0)},  {"<C1><c9>", RGB(0, 0, 0)},
      {"<C2;C0><c9>", RGB(128, 0, 0)},  // outside the table: kept
      {"<C2;C17><c9>", RGB(128, 0, 0)}, {"<C2;Cq><c9>", RGB(128, 0, 0)},
      {"<C2><.><c9>", clPurple},                                          // the control's Font again
      {"<C2><c5><c9>", clBlue},         {"<C2;c7><c9>", RGB(128, 0, 0)},  // no colour for 7
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    seen.clear();
    lbl->SetText(c.line);
    Paint();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], c.expected);
  }
  // c0: the control's Font returns to the base colour and the text follows.
  seen.clear();
  // Kept out of the table and run last because it changes the control's own font to green, after
  // which the purple expected for "<.>" would no longer hold.
  lbl->SetText("<C2;c0><c9>");
  Paint();
  EXPECT_EQ(seen.at(1), clGreen);
  EXPECT_EQ(lbl->Font()->Color(), clGreen);
}

TEST_F(TextLblTest, ResetReturnsToTheLabelFontAndClearsHotSpotIds) {
  // "<T1>important information<.>": bold, then the label's font again.
  Lines({"<J1;T1>important information<.><J2>x<.>", "<G3>a<.>b"});
  Paint();
  // The reset also ends the hot spot, so the text after it needs its own J tag to be marked.
  ASSERT_EQ(lbl->JumpHotSpots().size(), 2u);
  EXPECT_TRUE(SameRect(Spot(lbl->JumpHotSpots()[0]), At(0, 0, "important information", 10, {fsBold})));
  // The second run starts where the bold text ends, so its x is the bold width. Measured in the
  // regular style the offset would be wrong.
  const int boldWidth = Extent("important information", 10, {fsBold}).cx;
  EXPECT_TRUE(SameRect(Spot(lbl->JumpHotSpots()[1]), At(boldWidth, 0, "x")));
  ASSERT_EQ(lbl->ScreenHotSpots().size(), 1u);  // "b" after the reset is no hot spot
  EXPECT_TRUE(SameRect(Spot(lbl->ScreenHotSpots()[0]), At(0, LineHeight(), "a")));
}

TEST_F(TextLblTest, HotSpotIdsOpenAtTheEndDoNotMarkTheStartOfTheNextPass) {
  Lines({"plain", "<J4>open"});
  Paint();
  // One hot spot means the drawing pass began with no id set. Had id 4 survived from the measuring
  // pass, "plain" would be marked too.
  ASSERT_EQ(lbl->JumpHotSpots().size(), 1u);
  EXPECT_EQ(lbl->JumpHotSpots()[0].top, LineHeight());
  EXPECT_EQ(lbl->CurrentJumpID(), 4);  // kept after the paint
}

TEST_F(TextLblTest, LinesAdvanceByTheLetterHeightTimesTheSpacing) {
  // The spacing is given in tenths, so L15 means one and a half line heights. With h = 16 the tops
  // of a, b, c and d are 0, 16, 32 and 56, and e follows at 104 because the empty line between
  // takes 24 as well.
  const int h = LineHeight();
  Lines({"<J1>a", "; a comment takes no room", "<J2>b", "<L15><J3>c", "<J4>d", "", "<J5;S14>e", "<J6>f"});
  Paint();
  const auto& s = lbl->JumpHotSpots();
  ASSERT_EQ(s.size(), 6u);
  // nearbyint rounds an exact half to the even number: a height of 15 gives 22.5 and so 22, where
  // std::round would give 23. The expectation has to round the same way as the label.
  const int spaced = static_cast<int>(std::nearbyint(h * 1.5));
  EXPECT_EQ(s[0].top, 0);
  EXPECT_EQ(s[1].top, h);
  EXPECT_EQ(s[2].top, 2 * h);
  EXPECT_EQ(s[3].top, 2 * h + spaced);      // L stays for the rest of the text
  EXPECT_EQ(s[4].top, 2 * h + 3 * spaced);  // the empty line takes a line
  // The line of e ends in size 14, so the step to f uses that height, still times 1.5.
  const int big = static_cast<int>(std::nearbyint(LineHeight(14) * 1.5));
  EXPECT_EQ(s[5].top, 2 * h + 3 * spaced + big);  // measured in the font at the line end
}

TEST_F(TextLblTest, IndentHoldsForLaterLines) {
  // X sets the indent at which later lines start, while x moves the pen on its own line only: c
  // stands at 20 + 7 = 27, and d is back at 20.
  Lines({"<X20><J1>a", "<J2>b", "<x7><J3>c", "<J4>d"});
  Paint();
  const auto& s = lbl->JumpHotSpots();
  ASSERT_EQ(s.size(), 4u);
  EXPECT_EQ(s[1].left, 20);
  EXPECT_EQ(s[2].left, 27);
  EXPECT_EQ(s[3].left, 20);
}

TEST_F(TextLblTest, ScreenTagTextIsReadBeforeTheRestOfTheLine) {
  std::vector<int> asked;
  // The text put into tag is read as mark-up in place of the V tag. For id 7 the label goes on
  // reading "<X50>ab" followed by "tail", which gives one run "abtail" at 50.
  lbl->OnScreenTag = TScreenTagEvent([&asked](TObject*, int id, std::string& tag) {
    asked.push_back(id);
    if (id == 7) tag = "<X50>ab";
    if (id == 8) tag = "<V8>";  // names itself: must not loop forever
  });
  lbl->SetText("<J1;V7>tail");
  EXPECT_EQ(Paint(), 0u);
  ASSERT_EQ(lbl->JumpHotSpots().size(), 1u);
  EXPECT_TRUE(SameRect(Spot(lbl->JumpHotSpots()[0]), At(50, 0, "abtail")));
  EXPECT_EQ(asked, (std::vector<int>{7, 7}));  // once in each pass

  asked.clear();
  // A V without a number behaves like V0: the handler is not called for either, and x and y are
  // still drawn.
  lbl->SetText("<J1;V0>x<V>y");  // id 0 asks nothing
  Paint();
  EXPECT_TRUE(asked.empty());
  EXPECT_TRUE(SameRect(Spot(lbl->JumpHotSpots()[0]), At(0, 0, "x")));

  // The supplied text asks for tag 8 again each time. The label has to give up with a beep and
  // still read the rest of the line, which is why z is expected right after x.
  lbl->SetText("<V8>x<J1>z");
  EXPECT_GT(Paint(), 0u);
  ASSERT_EQ(lbl->JumpHotSpots().size(), 1u);
  EXPECT_EQ(lbl->JumpHotSpots()[0].left, Extent("x").cx);

  // With no handler a V tag adds no text, so the run is just "tail".
  lbl->OnScreenTag.Clear();
  lbl->SetText("<J1;V7>tail");
  Paint();
  EXPECT_TRUE(SameRect(Spot(lbl->JumpHotSpots()[0]), At(0, 0, "tail")));
}

TEST_F(TextLblTest, CheckTagHidesTheRestOfTheLine) {
  bool pass = false;
  std::vector<int> asked;
  // Captures pass by reference, so changing the variable below changes the answer at the next
  // paint without setting a new handler.
  lbl->OnCheckTag = TCheckTagEvent([&](TObject*, int id, bool& p) {
    asked.push_back(id);
    p = pass;
  });
  // The v tag stands in the middle of its line to show that it works from that point on: "shown"
  // is drawn, "hidden" is not.
  Lines({"<J1>a", "<J2>shown<v3;J4>hidden", "<J5>c"});
  Paint();
  const int h = LineHeight();
  auto ids = [this] {
    std::vector<int> v;
    for (const auto& s : lbl->JumpHotSpots()) v.push_back(s.id);
    return v;
  };
  EXPECT_EQ(ids(), (std::vector<int>{1, 2, 5}));  // text before the tag is drawn
  // As the cut line advances nothing, c is drawn at the same top as "shown", one line below a.
  EXPECT_EQ(lbl->JumpHotSpots()[2].top, h);       // the line took no room
  EXPECT_EQ(asked, (std::vector<int>{3, 3}));

  pass = true;
  Paint();
  EXPECT_EQ(ids(), (std::vector<int>{1, 2, 4, 5}));
  // With the tag passed, the second line takes its room again and c moves down to 2 * h.
  EXPECT_EQ(lbl->JumpHotSpots()[3].top, 2 * h);

  // Without a handler, and for id 0, the line passes.
  lbl->OnCheckTag.Clear();
  // Makes sure that a handler still in place would have refused, so the unchanged ids show that no
  // handler means the line passes.
  pass = false;
  Paint();
  EXPECT_EQ(ids(), (std::vector<int>{1, 2, 4, 5}));
}

TEST_F(TextLblTest, OnlyTheCurrentSectionIsShown) {
  // An s tag holds across line ends until the next one. The last line draws in section 2 but ends
  // in section 1, which separates the rule for drawing a run from the rule for giving a line its
  // room.
  Lines({"<J1>first", "<s2><J2>second a", "<J3>second b", "<s1><J4>first again", "<s2;J5>x<s1>"});
  const int h = LineHeight();
  auto ids = [this] {
    std::vector<std::pair<int, int>> v;
    for (const auto& s : lbl->JumpHotSpots()) v.emplace_back(s.id, s.top);
    return v;
  };
  Paint();
  EXPECT_EQ(ids(), (std::vector<std::pair<int, int>>{{1, 0}, {4, h}}));
  // Three lines end in section 1: the first, the fourth and the last, which draws nothing there.
  // That makes 3 * h, plus the default bottom margin of 3.
  lbl->SetCalculateHeight(true);
  Paint();
  // The last line ends in section 1, so it takes its room.
  EXPECT_EQ(lbl->Height(), 3 * h + 3);

  lbl->SetCurrentSection(2);
  // Section is the running value that s tags change, and CurrentSection is the one to show. The
  // text opens without an s tag, so Section must start at 1 for "first" to stay hidden.
  lbl->Section = 1;
  Paint();
  EXPECT_EQ(ids(), (std::vector<std::pair<int, int>>{{2, 0}, {3, h}, {5, 2 * h}}));
  // Only the two "second" lines end in section 2. The line with x is drawn at 2 * h but ends in
  // section 1, so it adds nothing to the height.
  EXPECT_EQ(lbl->Height(), 2 * h + 3);
  EXPECT_EQ(lbl->Section, 1);  // the last "s" of the text
}

TEST_F(TextLblTest, SectionIsNotResetBetweenPaints) {
  Lines({"<J1>a", "<s2>", "<J2>b"});
  Paint();
  EXPECT_EQ(lbl->Section, 2);
  // The drawing pass began where the measuring pass ended: in section 2.
  EXPECT_TRUE(lbl->JumpHotSpots().empty());
  lbl->Section = 1;
  // The leading "<s1>" makes both passes start in section 1 whatever the pass before left behind,
  // so a is found. The single string is split into lines at its line breaks.
  lbl->SetText("<s1><J1>a\n<s2>\n<J2>b");
  Paint();
  ASSERT_EQ(lbl->JumpHotSpots().size(), 1u);
  EXPECT_EQ(lbl->JumpHotSpots()[0].id, 1);
}

TEST_F(TextLblTest, CalculateHeightOfTwoLines) {
  lbl->SetCalculateHeight(true);
  Lines({"one", "two"});
  Paint();
  EXPECT_EQ(lbl->Height(), 2 * LineHeight() + 3);
  // The margin takes effect at the next paint, which works the height out again from the text and
  // does not add to the earlier result.
  lbl->SetBottomMargin(10);
  Paint();
  EXPECT_EQ(lbl->Height(), 2 * LineHeight() + 10);
}

TEST_F(TextLblTest, ParentBottomMargin) {
  TForm* form = CreateNew<TForm>(Application);
  // Together with the parent below, this gives the scaled case a client height to measure from.
  // The unscaled case ignores it and uses the label's reference height.
  form->SetClientHeight(500);
  lbl->SetParent(form);
  lbl->SetCalculateHeight(true);
  lbl->SetParentBottomMargin(7);
  Lines({"one", "two"});
  Paint();
  EXPECT_EQ(lbl->Top(), TTextLbl::ReferenceHeight - lbl->Height() - 7);  // unscaled: the reference height
  // Once the label is scaled, its top is measured from the real client height of the form, so the
  // expected value changes from the constant to 500-based.
  lbl->ChangeScale(2, 1);
  Paint();
  EXPECT_EQ(lbl->Top(), form->ClientHeight() - lbl->Height() - 7);
  // Detached before the form goes, because TearDown still frees this label and the form must not
  // take it along as a child.
  lbl->SetParent(nullptr);
  form->Free();
}

TEST_F(TextLblTest, ScaledPositionsAndFonts) {
  // The scale is given as a fraction, 3 / 2 = 1.5. It applies to positions and sizes alike: 10
  // becomes 15, 5 becomes 7.5 and size 10 becomes 15.
  lbl->ChangeScale(3, 2);
  EXPECT_DOUBLE_EQ(lbl->PositionScale(), 1.5);
  EXPECT_DOUBLE_EQ(lbl->FontScale(), 1.5);
  lbl->SetText("<X10;y5;S10><J1>M");
  Paint();
  EXPECT_TRUE(SameRect(Spot(lbl->JumpHotSpots()[0]), At(15, 8, "M", 15)));  // 7.5 rounds to 8

  // A second call replaces the scale and does not multiply it with the first: 12345 / 10000 is
  // 1.2345, kept as 1.23 for fonts, not 1.5 times that.
  lbl->ChangeScale(12345, 10000);
  EXPECT_DOUBLE_EQ(lbl->FontScale(), 1.23);
  lbl->SetText("<S10;x5><J1>M<.;J2>M");
  Paint();
  ASSERT_EQ(lbl->JumpHotSpots().size(), 2u);
  EXPECT_TRUE(SameRect(Spot(lbl->JumpHotSpots()[0]), At(6, 0, "M", 12)));  // 6.17 and 12.3
  // Only the bottom edge is checked, which shows the font size after the reset. The directive
  // after the full stop in the same tag still works, as the second hot spot proves.
  EXPECT_EQ(lbl->JumpHotSpots()[1].bottom, Extent("M", 12).cy);            // base size 10 x 1.23
}

// A label whose lines just fit at the design size, scaled to twice its size
// as a maximised page scales it: its letters grow by the scale in pixels, so
// that its lines fit as they did (sized in points, 10 points are 13 pixels
// and 20 points 27, and the line would run past the label), a line after
// the reset tag and a line of a size tag alike.
TEST_F(TextLblTest, ScaledUpTheLinesStayWithinTheLabel) {
  const std::string line = "Other income includes lump sum payments in arrears, reimbursed tax-related";
  for (const std::string first : {"<T1>Item<.>", "<S10>Item"}) {
    SCOPED_TRACE(first);
    Fresh();
    Lines({first, line});
    // Leaves three pixels to spare at the design size, so even a small excess growth of the text
    // would push it over the edge once scaled.
    lbl->SetBounds(0, 0, Extent(line, 10).cx + 3, 40);
    Paint();
    EXPECT_EQ(lbl->TextBounds().right, Extent(line, 10).cx);
    lbl->ChangeScale(2, 1);
    ASSERT_GT(Extent(line, 20).cx, lbl->Width());  // in points it would not fit
    Paint();
    EXPECT_LE(lbl->TextBounds().right, lbl->Width());
    // The lower limit keeps the test from passing with text that did not grow: it may fall at most
    // 20 pixels short of twice the original width.
    EXPECT_GE(lbl->TextBounds().right, 2 * Extent(line, 10).cx - 20);  // grown with the label
  }
}

TEST_F(TextLblTest, BevelsFrameTheLabelAndMoveThePen) {
  lbl->SetBevelOuter(bvLowered);
  lbl->SetBevelWidth(2);
  lbl->SetText("<J1>M");
  TBitmap bmp(lbl->Width(), lbl->Height());
  lbl->PaintWindow(bmp.Canvas());
  // The pen starts inside the bevel, so the outer frame of width 2 moves it to 2, and adding an
  // inner frame of the same width moves it to 4.
  EXPECT_EQ(lbl->JumpHotSpots()[0].left, 2);
  EXPECT_EQ(bmp.Canvas()->Pixel(0, 0), ColorToRGB(clBtnShadow));
  EXPECT_EQ(bmp.Canvas()->Pixel(1, 5), ColorToRGB(clBtnShadow));
  EXPECT_EQ(bmp.Canvas()->Pixel(299, 199), ColorToRGB(clBtnHighlight));
  // The inner frame lies directly within the outer one, so its first pixel is (2, 2) and its last
  // (297, 197), two in from the edges of a 300 by 200 label.
  lbl->SetBevelInner(bvRaised);
  lbl->PaintWindow(bmp.Canvas());
  EXPECT_EQ(lbl->JumpHotSpots()[0].left, 4);
  EXPECT_EQ(lbl->JumpHotSpots()[0].top, 4);
  EXPECT_EQ(bmp.Canvas()->Pixel(2, 2), ColorToRGB(clBtnHighlight));  // raised inside lowered
  EXPECT_EQ(bmp.Canvas()->Pixel(297, 197), ColorToRGB(clBtnShadow));
}

TEST_F(TextLblTest, TransparentLeavesTheBackground) {
  lbl->SetColor(clYellow);
  lbl->SetText("x");
  TBitmap bmp(lbl->Width(), lbl->Height());
  bmp.Canvas()->Brush()->SetColor(clAqua);
  bmp.Canvas()->FillRect(RECT{0, 0, 300, 200});
  // The transparent paint comes first, because the opaque one covers the aqua that it has to leave
  // alone. The pixel at (150, 150) is far from the x in the corner.
  lbl->SetTransparent(true);
  lbl->PaintWindow(bmp.Canvas());
  EXPECT_EQ(bmp.Canvas()->Pixel(150, 150), ColorToRGB(clAqua));
  lbl->SetTransparent(false);
  lbl->PaintWindow(bmp.Canvas());
  EXPECT_EQ(bmp.Canvas()->Pixel(150, 150), ColorToRGB(clYellow));
}

TEST_F(TextLblTest, EmptyTextDrawsTheComponentName) {
  TBitmap bmp(lbl->Width(), lbl->Height());
  lbl->PaintWindow(bmp.Canvas());
  // Counts the pixels in the top left corner that are not white. The limit is low on purpose: it
  // proves that the name was drawn without tying the test to exact letter shapes.
  long dark = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 60; ++x) dark += bmp.Canvas()->Pixel(x, y) != ColorToRGB(clWhite) ? 1 : 0;
  EXPECT_GT(dark, 20);
  EXPECT_TRUE(lbl->JumpHotSpots().empty());
}

// ------------------------------------------------------------------ mouse

TEST_F(TextLblTest, HotSpotsAnswerClicksAtTheirInclusiveEdges) {
  std::vector<std::string> clicks;
  lbl->OnJumpClick = TJumpEvent([&](TObject*, int id) { clicks.push_back("J" + std::to_string(id)); });
  lbl->OnScreenClick = TScreenEvent([&](TObject*, int id) { clicks.push_back("G" + std::to_string(id)); });
  // Set before Loaded(), which saves it, so that leaving a hot spot can be seen to bring back this
  // cursor and not the default one.
  lbl->Cursor = crIBeam;
  lbl->Loaded();  // the saved cursor
  // The y5 on the second line leaves a gap between the two hot spots, so a probe on the bottom
  // edge of the first cannot also hit the second.
  Lines({"<X10;J1064>help<.>", "<X10;y5;G7802>(Tax Offsets Available)<.>"});
  Paint();
  ASSERT_EQ(lbl->JumpHotSpots().size(), 1u);
  ASSERT_EQ(lbl->ScreenHotSpots().size(), 1u);
  const THotSpot j = lbl->JumpHotSpots()[0];
  const THotSpot g = lbl->ScreenHotSpots()[0];

  struct Probe {
    int x, y;
    std::string click;
  };
  // Probes on the corners must hit, and probes one pixel beyond an edge must miss. An empty click
  // means that no event is expected.
  const std::vector<Probe> probes{
      {j.left, j.top, "J1064"},    {j.right, j.bottom, "J1064"},
      {j.right + 1, j.top, ""},    {j.left - 1, j.top, ""},
      {g.left, g.bottom, "G7802"}, {g.right, g.top, "G7802"},
      {g.right, g.bottom + 1, ""}, {(g.left + g.right) / 2, (g.top + g.bottom) / 2, "G7802"},
  };
  for (const auto& p : probes) {
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
    clicks.clear();
    // The move comes before the press, as with a real mouse. It picks the cursor and the current
    // ids for the point.
    lbl->MouseMove(TShiftState(), p.x, p.y);
    EXPECT_EQ(lbl->Cursor, p.click.empty() ? crIBeam : crHandPoint);
    lbl->MouseDown(mbLeft, TShiftState({ssLeft}), p.x, p.y);
    lbl->MouseUp(mbLeft, TShiftState(), p.x, p.y);
    // Compares the whole list, so a press and release together must fire one event, not one each.
    EXPECT_EQ(clicks, p.click.empty() ? std::vector<std::string>{} : std::vector<std::string>{p.click});
  }
}

TEST_F(TextLblTest, ScreenHotSpotWinsOverAnOverlappingJumpHotSpot) {
  std::vector<std::string> clicks;
  lbl->OnJumpClick = TJumpEvent([&](TObject*, int id) { clicks.push_back("J" + std::to_string(id)); });
  lbl->OnScreenClick = TScreenEvent([&](TObject*, int id) { clicks.push_back("G" + std::to_string(id)); });
  // Both ids are open for the same run, so it is entered in both lists with one rectangle and the
  // label has to choose between them.
  lbl->SetText("<J5;G6>both<.>");
  Paint();
  const THotSpot s = lbl->JumpHotSpots().at(0);
  lbl->MouseMove(TShiftState(), s.left + 2, s.top + 2);
  EXPECT_EQ(lbl->CurrentScreenID(), 6);
  // The move sets the jump id to 0 when a screen hot spot is hit, so only one of the two ids can
  // be live at a time.
  EXPECT_EQ(lbl->CurrentJumpID(), 0);
  lbl->MouseDown(mbLeft, TShiftState({ssLeft}), s.left + 2, s.top + 2);
  // No MouseUp was sent: the click event fires on the press.
  EXPECT_EQ(clicks, (std::vector<std::string>{"G6"}));
}

// ------------------------------------------------------- form resources

class TLblForm : public TForm {
 public:
  using TForm::TForm;
  // Filled in when the form is loaded, from the object of the same name in the resource.
  TTextLbl* TextLbl1 = nullptr;
  std::vector<int> asked;
  // Notes each request and supplies plain text, so the test can see that the handler named in the
  // resource is really called.
  void TextLbl1ScreenTag(TObject*, int id, std::string& tag) {
    asked.push_back(id);
    tag = "7";
  }
  void TextLbl1ScreenClick(TObject*, int) {}
  void TextLbl1CheckTag(TObject*, int, bool& pass) { pass = true; }
  // The loader finds members by these strings, so they must match the object and handler names in
  // the resource text letter for letter.
  static void Publish(TBinder<TLblForm>& b) {
    b.Field("TextLbl1", &TLblForm::TextLbl1)
        .Handler("TextLbl1ScreenTag", &TLblForm::TextLbl1ScreenTag)
        .Handler("TextLbl1ScreenClick", &TLblForm::TextLbl1ScreenClick)
        .Handler("TextLbl1CheckTag", &TLblForm::TextLbl1CheckTag);
  }
};

TEST_F(TextLblTest, FormResourcesPlaceTheLabelWithItsProperties) {
  RegisterResource("FORM", "TLblForm",
                   "object LblForm: TLblForm\n"
                   "  ClientWidth = 470\n"
                   "  ClientHeight = 357\n"
                   "  object TextLbl1: TTextLbl\n"
                   "    Left = 10\n"
                   "    Top = 10\n"
                   "    Width = 455\n"
                   "    Height = 340\n"
                   "    Cursor = crHandPoint\n"
                   "    Font.Color = clNavy\n"
                   "    LineSpacing = 12\n"
                   "    Text.Strings = (\n"
                   "      '<S11;L0;AL;Y0;X0;T1>Taxable Income<AR;X450;C2;V695><.><C1>'\n"
                   "      'Tax withheld'#150'salary')\n"
                   "    Transparent = True\n"
                   "    OnScreenClick = TextLbl1ScreenClick\n"
                   "    BevelInner = bvLowered\n"
                   "    BevelOuter = bvRaised\n"
                   "    BevelWidth = 2\n"
                   "    OnScreenTag = TextLbl1ScreenTag\n"
                   "    Section = 3\n"
                   "    CurrentSection = 2\n"
                   "    CalculateHeight = True\n"
                   "    BottomMargin = 5\n"
                   "    ParentBottomMargin = 4\n"
                   "    OnCheckTag = TextLbl1CheckTag\n"
                   "  end\n"
                   "end\n");
  TLblForm* f = Create<TLblForm>(Application);
  TTextLbl* l = f->TextLbl1;
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->Left(), 10);
  EXPECT_EQ(l->Width(), 455);
  EXPECT_EQ(l->LineSpacing(), 12);
  ASSERT_EQ(l->Text()->Count(), 2);
  // The #150 in the resource is a character code in decimal and joins the quoted parts around it:
  // 150 is hexadecimal 96.
  EXPECT_EQ(l->Text()->Strings(1), "Tax withheld\x96salary");
  EXPECT_TRUE(l->Transparent());
  EXPECT_EQ(l->BevelInner(), bvLowered);
  EXPECT_EQ(l->BevelOuter(), bvRaised);
  EXPECT_EQ(l->BevelWidth(), 2);
  EXPECT_EQ(l->Section, 3);
  EXPECT_EQ(l->CurrentSection(), 2);
  EXPECT_TRUE(l->CalculateHeight());
  EXPECT_EQ(l->BottomMargin(), 5);
  EXPECT_EQ(l->ParentBottomMargin(), 4);
  EXPECT_TRUE(l->OnScreenClick.Assigned());
  EXPECT_TRUE(l->OnCheckTag.Assigned());
  EXPECT_FALSE(l->OnJumpClick.Assigned());
  // The saved cursor comes from the resource.
  l->MouseMove(TShiftState(), 400, 300);
  // Nothing has been painted yet, so no hot spot can be the source of the hand cursor.
  EXPECT_EQ(l->Cursor, crHandPoint);
  // The resource starts the text in section 3 but shows section 2, so the two are made equal
  // before painting.
  l->Section = 2;
  TBitmap bmp(l->Width(), l->Height());
  l->PaintWindow(bmp.Canvas());
  EXPECT_EQ(f->asked, (std::vector<int>{695, 695}));
  f->Free();
}

// The text bounds of a paint hold every run drawn, wherever the tags put
// it, and nothing of a section that is not shown.
TEST_F(TextLblTest, TextBoundsHoldEveryRunDrawn) {
  Lines({"<AL;X10>abc", "<AR;X200>de", "<s2>a text of another section, and a long one<s1>"});
  Paint();
  const int line = LineHeight();
  // Left comes from the run at 10, and right is 200 because right-aligned text ends at its X. The
  // third line ends in section 1, yet the bounds stop after two lines: they follow the runs drawn,
  // not the room taken.
  EXPECT_TRUE(SameRect(lbl->TextBounds(), RECT{10, 0, 200, 2 * line})) << Show(lbl->TextBounds());
  Lines({"<s2>nothing shown"});
  Paint();
  // With no run drawn the bounds have no width.
  EXPECT_EQ(lbl->TextBounds().right, lbl->TextBounds().left);
}

TEST_F(TextLblTest, DefaultsAtCreation) {
  // A separate label, because Fresh() has already changed the size, name and colour of the
  // fixture's one.
  TTextLbl* l = new TTextLbl(nullptr);
  EXPECT_EQ(l->Width(), 80);
  EXPECT_EQ(l->Height(), 40);
  EXPECT_EQ(l->LineSpacing(), 10);
  EXPECT_FALSE(l->Transparent());
  EXPECT_EQ(l->BevelInner(), bvNone);
  EXPECT_EQ(l->BevelOuter(), bvNone);
  EXPECT_EQ(l->BevelWidth(), 1);
  EXPECT_EQ(l->Section, 1);
  EXPECT_EQ(l->CurrentSection(), 1);
  EXPECT_FALSE(l->CalculateHeight());
  EXPECT_EQ(l->BottomMargin(), 3);
  EXPECT_EQ(l->ParentBottomMargin(), -1);
  EXPECT_EQ(l->Font()->Name(), "Arial");
  EXPECT_EQ(l->Font()->Size(), 10);
  EXPECT_EQ(l->TextAlignment(), tlaLeft);
  EXPECT_EQ(l->CurrentJumpID(), 0);
  EXPECT_EQ(l->CurrentScreenID(), 0);
  l->Free();
}

// --------------------------------------------------------------- drawing

// The first estimate page's label, its amounts supplied by OnScreenTag.
TEST_F(TextLblTest, EstimatePageLabelMatchesItsReferencePicture) {
  // The trailing blanks belong to the amounts: they count in the width of right-aligned text and
  // so shift the digits left of the X position.
  const std::map<int, std::string> values{
      {695, "34,512.00    "}, {661, "7,145.36    "},         {662, "517.68    "}, {664, "7,663.04    "},
      {665, "8,210.00    "},  {685, "120.50    "},           {692, "150.00"},     {670, "150.00    "},
      {671, "8,480.50    "},  {699, "ESTIMATED REFUND DUE"}, {675, "817.46    "}, {672, "1,234.50 /L"}};
  lbl->SetBounds(10, 10, 455, 340);
  // A negative font height is the letter height in pixels, so the size does not pass through a
  // conversion from points.
  lbl->Font()->SetHeight(-13);
  lbl->OnScreenTag = TScreenTagEvent([&values](TObject*, int id, std::string& tag) {
    const auto it = values.find(id);
    // Ids that are not in the table, such as 666, leave tag untouched, so those rows show their
    // caption without an amount.
    if (it != values.end()) tag = it->second;
  });
  // L0 in the first line gives the lines no height of their own, so the y of each row is its full
  // distance from the row above. A row sets its caption left at X10, moves to a right-aligned
  // column for the amount in colour 2, and ends with C1 for the next caption.
  Lines({
      "<S11;L0;AL;Y0;X0;T1>Taxable Income<AR;X450;C2;V695><.><C1>",
      "<S9;AL;y25;X0;T1>Tax Calculation<.>",
      "<AL;y20;X10>Tax on Taxable Income<AR;X390;C2;V661><C1>",
      "<AL;y15;X10>Medicare Levy<AR;X390;C2;V662><C1>",
      "<AL;y15;X10>Medicare Levy Surcharge<AR;X390;C2;V666><C1>",
      "<AR;y20;X300;T1>Sub-Total: Gross Tax Payable<AR;X425;C2;V664><.><C1>",
      "<AL;y20;X10>Tax withheld\x96salary and wages type income<AR;X390;C2;V665><C1>",
      "<AL;y15;X10>Tax withheld\x96voluntary agreement<AR;X390;C2;V668><C1>",
      "<AL;y15;X10>Tax withheld\x96where ABN not quoted<AR;X390;C2;V672><C1>",
      "<AL;y15;X10>Tax withheld\x96labour hire or other specified payments<AR;X390;C2;V677><C1>",
      "<AL;y15;X10>Tax withheld\x96where TFN not quoted<AR;X390;C2;V667><C1>",
      "<AL;y15;X10>Imputation Credits<AR;X390;C2;V685><C1>",
      "<AL;y15;X10>Share of credit for tax paid by trustee<AR;X390;C2;V669><C1>",
      "<AL;y15;X10>Tax Offsets used <G7802>(<C12>Tax Offsets Available <C2;V692><C1>)<.><AR;X390;C2;V670><C1>",
      "<AL;y15;X10>Early payment interest credit<AR;X390;C2;V673><C1>",
      "<AR;y20;X300;T1>Sub-Total: Total tax offsets & credits subtracted<AR;X425;C2;V671><.><C1>",
      "<S11;AL;y25;X0;T1;V699> for 2000-2001<AR;X450;C2;V675><C1>",
  });
  TBitmap bmp(lbl->Width(), lbl->Height());
  lbl->PaintWindow(bmp.Canvas());
  EXPECT_TRUE(MatchesReference(bmp, "estimate_label.png"));
  // The "Tax Offsets Available" hot spot leads to the offsets page.
  ASSERT_EQ(lbl->ScreenHotSpots().size(), 4u);  // "(", the words, the amount and ")"
  for (const auto& s : lbl->ScreenHotSpots()) EXPECT_EQ(s.id, 7802);
  EXPECT_TRUE(lbl->JumpHotSpots().empty());
}

}  // namespace

}  // namespace textlbl_test
