// Reading form resources: the tokens of tricky values, the tree of a form
// whose values hold the words object, end and item, and malformed resources
// with their lines.
#include "tools/pagegen/formparser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using pagegen::FormError;
using pagegen::FormObject;
using pagegen::Lexer;
using pagegen::ParseForm;
using pagegen::Token;
using pagegen::Value;

namespace formparser_test {

namespace {

// "kind:text@line" for every token of a text.
std::vector<std::string> Tokens(const std::string& text) {
  // Indexed by Token::Kind, so the entries must stand in the order of that enum.
  static const char* kinds[] = {"id", "str", "num", "bin", "sym", "eot"};
  std::vector<std::string> out;
  Lexer lexer(text);
  // Stops at the EndOfText token, which is not put in the list, so an empty text gives an empty
  // list. A FormError thrown by Next() passes through to the caller; the test of broken values
  // depends on that.
  for (Token t = lexer.Next(); t.kind != Token::EndOfText; t = lexer.Next())
    out.push_back(std::string(kinds[t.kind]) + ":" + t.text + "@" + std::to_string(t.line));
  return out;
}

TEST(Lexer, SplitsTrickyValues) {
  struct Case {
    std::string text;
    std::vector<std::string> tokens;
  };
  const Case cases[] = {
      {"'It''s the end'", {"str:It's the end@1"}},
      {"'object A: TB'#13#10'end'", {"str:object A: TB\r\nend@1"}},
      {"#39'x'#39", {"str:'x'@1"}},
      {"'one ' +\n  'end'", {"str:one @1", "sym:+@1", "str:end@2"}},
      {"Font.Style = [fsBold, fsItalic]",
       {"id:Font.Style@1", "sym:=@1", "sym:[@1", "id:fsBold@1", "sym:,@1", "id:fsItalic@1", "sym:]@1"}},
      {"$7F -12 1.5e3 +2", {"num:$7F@1", "sym:-@1", "num:12@1", "num:1.5e3@1", "sym:+@1", "num:2@1"}},
      {"{ 0A1b\n  2C3d }\nend", {"bin:0A1b2C3d@1", "id:end@3"}},
      {"( 'end'\n  'item' )", {"sym:(@1", "str:end@1", "str:item@2", "sym:)@2"}},
      {"<\n  item\n    Caption = 'end'\n  end>",
       {"sym:<@1", "id:item@2", "id:Caption@3", "sym:=@3", "str:end@3", "id:end@4", "sym:>@4"}},
      {"// object X: TY\nLeft // end", {"id:Left@2"}},
      {"'// not a comment'", {"str:// not a comment@1"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Tokens(c.text), c.tokens) << c.text;
}

TEST(Lexer, RejectsBrokenValuesAtTheirLine) {
  struct Case {
    std::string text;
    int line;
    std::string message;
  };
  const Case cases[] = {
      {"A = 1\nB = 'open\n'", 2, "unterminated string"},
      {"'a'#300", 1, "character code above 255"},
      {"'a'#", 1, "character code expected after '#'"},
      {"$", 1, "hexadecimal digits expected after '$'"},
      {"\n{ 0A\n 0G }", 3, "hexadecimal digits expected in a binary value"},
      {"{ 0A1 }", 1, "odd number of hexadecimal digits in a binary value"},
      {"{ 0A\n1B", 1, "'}' expected to close the binary value"},
      {"\n\n  ?", 3, "unexpected character '?'"},
  };
  for (const Case& c : cases) {
    try {
      Tokens(c.text);
      // Reached only when the whole text was split without an error; the streamed text tells which
      // case it was.
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const FormError& e) {
      EXPECT_EQ(e.Line(), c.line) << c.text;
      EXPECT_EQ(std::string(e.what()), c.message) << c.text;
    }
  }
}

// Values that hold the structure's own words, then the components that
// follow them: each must land where it stands.
const char kTrickyForm[] = R"(object Tricky: TTricky
  Caption = 'object Fake: TFake'#13 +
    ' end'
  Tag = -$10
  Ratio = -1.25
  Anchors = [akLeft, akTop]
  Empty = []
  Lines.Strings = (
    'end'
    'object'
    ''' item ''')
  Picture.Data = {
    0A0B
    0C0D}
  Columns = <
    item
      Title.Caption = 'end'
      Widths = (
        1
        2)
    end
    item
    end>
  OnShow = FormShow
  object Panel1: TPanel
    inline Edit1: TEdit
      Text = 'end'
    end
    object TLabel
      Caption = 'object'
    end
  end
  inherited Button1: TButton
  end
end
)";

TEST(FormParser, ReadsTheTreeAroundTrickyValues) {
  const FormObject root = ParseForm(kTrickyForm);
  EXPECT_EQ(root.name, "Tricky");
  EXPECT_EQ(root.className, "TTricky");
  EXPECT_EQ(root.line, 1);
  // An ASSERT, because the indexing below needs all nine. Properties inside the collection's items
  // and the child objects must not be counted here.
  ASSERT_EQ(root.properties.size(), 9u);

  const auto& caption = root.properties[0];
  EXPECT_EQ(caption.name, "Caption");
  EXPECT_EQ(caption.line, 2);
  EXPECT_EQ(caption.value.kind, Value::String);
  // The piece #13 becomes \r, and the + joins the string on the next line to it, so two source
  // lines give one value.
  EXPECT_EQ(caption.value.text, "object Fake: TFake\r end");

  EXPECT_EQ(root.properties[1].value.kind, Value::Integer);
  // The lexer gives the sign and the number apart; the value holds them joined and as written,
  // with $10 not converted to 16.
  EXPECT_EQ(root.properties[1].value.text, "-$10");
  EXPECT_EQ(root.properties[2].value.kind, Value::Real);
  EXPECT_EQ(root.properties[2].value.text, "-1.25");

  const Value& anchors = root.properties[3].value;
  EXPECT_EQ(anchors.kind, Value::Set);
  ASSERT_EQ(anchors.elements.size(), 2u);
  EXPECT_EQ(anchors.elements[1].text, "akTop");
  // Empty brackets still make a set, not a missing value.
  EXPECT_EQ(root.properties[4].value.kind, Value::Set);
  EXPECT_TRUE(root.properties[4].value.elements.empty());

  const Value& lines = root.properties[5].value;
  EXPECT_EQ(lines.kind, Value::List);
  ASSERT_EQ(lines.elements.size(), 3u);
  EXPECT_EQ(lines.elements[0].text, "end");
  // Of the three quotes at each end of ''' item ''', the outer one delimits the string and the
  // doubled pair stands for one quote.
  EXPECT_EQ(lines.elements[2].text, "' item '");

  EXPECT_EQ(root.properties[6].value.kind, Value::Binary);
  // The digits of both lines are joined, without the white space or the braces.
  EXPECT_EQ(root.properties[6].value.text, "0A0B0C0D");

  const Value& columns = root.properties[7].value;
  EXPECT_EQ(columns.kind, Value::Collection);
  // The second item has no properties but still counts as an item.
  ASSERT_EQ(columns.items.size(), 2u);
  ASSERT_EQ(columns.items[0].size(), 2u);
  EXPECT_EQ(columns.items[0][0].name, "Title.Caption");
  EXPECT_EQ(columns.items[0][0].value.text, "end");
  // A list nested in an item: its closing parenthesis ends the list only, and the item's own "end"
  // follows.
  EXPECT_EQ(columns.items[0][1].value.elements.size(), 2u);
  EXPECT_TRUE(columns.items[1].empty());

  EXPECT_EQ(root.properties[8].name, "OnShow");
  // Right only if the line breaks inside the string, list, binary and collection values above were
  // all counted.
  EXPECT_EQ(root.properties[8].line, 24);
  EXPECT_EQ(root.properties[8].value.kind, Value::Identifier);
  EXPECT_EQ(root.properties[8].value.text, "FormShow");

  // Only direct children: Panel1 and Button1. Objects opened with "inline" and "inherited" land in
  // the tree just as those opened with "object".
  ASSERT_EQ(root.children.size(), 2u);
  const FormObject& panel = root.children[0];
  EXPECT_EQ(panel.name, "Panel1");
  EXPECT_EQ(panel.line, 25);
  ASSERT_EQ(panel.children.size(), 2u);
  EXPECT_EQ(panel.children[0].name, "Edit1");
  EXPECT_EQ(panel.children[0].className, "TEdit");
  // With no colon after it, the single word of "object TLabel" is the class, and the name stays
  // empty.
  EXPECT_EQ(panel.children[1].name, "");
  EXPECT_EQ(panel.children[1].className, "TLabel");
  EXPECT_EQ(panel.children[1].line, 29);
  EXPECT_EQ(root.children[1].name, "Button1");
  EXPECT_EQ(root.children[1].line, 33);
}

// Covers "object" and "end" in capitals and in mixed case, for the root as well as for a child.
TEST(FormParser, KeywordsIgnoreLetterCase) {
  const FormObject root = ParseForm("OBJECT A: TA\n  Object B: TB\n  END\nEnd");
  ASSERT_EQ(root.children.size(), 1u);
  EXPECT_EQ(root.children[0].name, "B");
}

TEST(FormParser, RejectsMalformedResourcesAtTheirLine) {
  struct Case {
    std::string text;
    int line;
    std::string message;
  };
  const Case cases[] = {
      {"Left = 1", 1, "'object' expected"},
      {"object A: TA\n  Left = 1\n", 3, "'end' expected for the object of line 1"},
      {"object A: TA\n  object B: TB\n  Left = 1\nend", 4, "'end' expected for the object of line 1"},
      {"object A: TA\nend\nobject B: TB\nend", 3, "text after the root object's 'end'"},
      {"object A.B: TA\nend", 1, "component name expected"},
      {"object A: 'TA'\nend", 1, "class name expected"},
      {"object A: TA\n  Left 1\nend", 2, "'=' expected"},
      {"object A: TA\n  = 1\nend", 2, "property name expected"},
      {"object A: TA\n  Caption = 'a' +\n  Left = 1\nend", 3, "string expected after '+'"},
      {"object A: TA\n  Left = -\n  x\nend", 3, "number expected after '-'"},
      {"object A: TA\n  Left =\nend", 3, "'end' expected for the object of line 1"},
      {"object A: TA\n  Left = )\nend", 2, "value expected"},
      {"object A: TA\n  S = [a b]\nend", 2, "',' expected"},
      {"object A: TA\n  S = [a, 'b']\nend", 2, "set member expected"},
      {"object A: TA\n  L = (\n    'a'\n", 4, "')' expected to close the list"},
      {"object A: TA\n  C = <\n    Caption = 'x'\n  >\nend", 3, "'item' expected"},
      {"object A: TA\n  C = <\n    item\n      X = 1\n", 5, "'end' expected to close the item"},
  };
  for (const Case& c : cases) {
    try {
      ParseForm(c.text);
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const FormError& e) {
      // Line and message are checked apart, so that a failure shows which of the two differs.
      EXPECT_EQ(e.Line(), c.line) << c.text;
      EXPECT_EQ(std::string(e.what()), c.message) << c.text;
    }
  }
}

}  // namespace

}  // namespace formparser_test
