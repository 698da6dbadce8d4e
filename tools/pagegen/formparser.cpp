/*
 * Turns the text of a form description into a tree of objects, each with its properties and child
 * objects. The lexer cuts the text into tokens on demand, and a recursive-descent parser looks at
 * one token at a time to choose what to read next. Values stay as text with a kind beside them; no
 * number is converted here. Both halves report bad input by throwing FormError with a line number,
 * so the first error ends the parse and no partial tree comes back.
 */
#include "tools/pagegen/formparser.h"

#include <cctype>
#include <string>

namespace pagegen {

namespace {

// The casts matter: the cctype functions are undefined for negative values, which a plain char
// above 127 can be.
bool IdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool Digit(char c) { return std::isdigit(static_cast<unsigned char>(c)); }
bool HexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)); }

// Compares without regard to case, so "End" matches "end". Both words must run out together: "en"
// or "ends" does not match.
bool SameWord(const std::string& a, const char* b) {
  std::size_t i = 0;
  for (; i < a.size() && b[i] != '\0'; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return i == a.size() && b[i] == '\0';
}

}  // namespace

// ------------------------------------------------------------------- lexer

void Lexer::SkipSpace() {
  while (pos_ < text_.size()) {
    const char c = text_[pos_];
    // Newlines are counted here, for the error messages. A // comment stops before its newline, so
    // that the next pass counts it.
    if (c == '\n') {
      ++line_;
      ++pos_;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      ++pos_;
    } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '/') {
      while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
    } else {
      break;
    }
  }
}

// 'It''s'#13'two' : quoted pieces ('' stands for a quote) and #codes, side by side.
std::string Lexer::StringPieces() {
  std::string out;
  while (pos_ < text_.size()) {
    if (text_[pos_] == '\'') {
      ++pos_;
      while (true) {
        // A quoted piece must close on its own line; a longer string is continued with '+', which
        // the parser joins.
        if (pos_ >= text_.size() || text_[pos_] == '\n') throw FormError(line_, "unterminated string");
        if (text_[pos_] == '\'') {
          ++pos_;
          if (pos_ < text_.size() && text_[pos_] == '\'') {
            out += '\'';
            ++pos_;
            continue;
          }
          break;
        }
        out += text_[pos_++];
      }
    } else if (text_[pos_] == '#') {
      ++pos_;
      int code = 0;
      const std::size_t digits = pos_;
      while (pos_ < text_.size() && Digit(text_[pos_])) {
        code = code * 10 + (text_[pos_++] - '0');
        // Checked after each digit, so code cannot overflow however many digits follow: #256 stops
        // at its third digit.
        if (code > 255) throw FormError(line_, "character code above 255");
      }
      if (pos_ == digits) throw FormError(line_, "character code expected after '#'");
      out += static_cast<char>(code);
    } else {
      // Anything else ends the string, a space included: 'a''b' is one token with a quote inside,
      // 'a' 'b' is two tokens.
      break;
    }
  }
  return out;
}

Token Lexer::Next() {
  SkipSpace();
  Token t;
  // Taken after the space is skipped, so it is the line where the token itself starts.
  t.line = line_;
  if (pos_ >= text_.size()) return t;
  const std::size_t start = pos_;
  const char c = text_[pos_];
  if (c == '\'' || c == '#') {
    t.kind = Token::String;
    t.text = StringPieces();
  } else if (c == '$') {
    // The '$' stays in the token's text; ParseValue tells hexadecimal from decimal by it.
    t.kind = Token::Number;
    ++pos_;
    while (pos_ < text_.size() && HexDigit(text_[pos_])) ++pos_;
    if (pos_ == start + 1) throw FormError(line_, "hexadecimal digits expected after '$'");
    t.text = text_.substr(start, pos_ - start);
  } else if (Digit(c)) {
    t.kind = Token::Number;
    while (pos_ < text_.size() && Digit(text_[pos_])) ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '.') {
      ++pos_;
      while (pos_ < text_.size() && Digit(text_[pos_])) ++pos_;
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
      ++pos_;
      if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
      while (pos_ < text_.size() && Digit(text_[pos_])) ++pos_;
    }
    t.text = text_.substr(start, pos_ - start);
  } else if (IdentStart(c)) {
    // Dots are taken into the word, so Font.Name arrives as one token. Name() turns such words
    // away where a plain name is needed.
    t.kind = Token::Identifier;
    while (pos_ < text_.size() && (IdentChar(text_[pos_]) || text_[pos_] == '.')) ++pos_;
    t.text = text_.substr(start, pos_ - start);
  } else if (c == '{') {
    t.kind = Token::Binary;
    ++pos_;
    // The digits may spread over many lines, since space is skipped before each one. They are
    // gathered without the gaps: {0A 1B} gives 0A1B.
    while (true) {
      SkipSpace();
      if (pos_ >= text_.size()) throw FormError(t.line, "'}' expected to close the binary value");
      if (text_[pos_] == '}') break;
      if (!HexDigit(text_[pos_])) throw FormError(line_, "hexadecimal digits expected in a binary value");
      t.text += text_[pos_++];
    }
    ++pos_;
    // Two digits make a byte, so an odd count means that one was lost. The error names the line of
    // the opening brace.
    if (t.text.size() % 2 != 0) throw FormError(t.line, "odd number of hexadecimal digits in a binary value");
  } else if (std::string_view("=:[](),<>+-").find(c) != std::string_view::npos) {
    // Signs are symbols of their own, never part of a number token; ParseValue puts them back in
    // front of the number.
    t.kind = Token::Symbol;
    t.text = std::string(1, c);
    ++pos_;
  } else {
    throw FormError(line_, std::string("unexpected character '") + c + "'");
  }
  return t;
}

// ------------------------------------------------------------------ parser

namespace {

// Holds one token of lookahead: tok_ is the next token not yet used, and each method leaves it
// just past what it read.
class Parser {
 public:
  explicit Parser(std::string_view text) : lexer_(text) { Advance(); }

  FormObject Root() {
    FormObject root = Object();
    // The text holds exactly one root object; a second one after it is an error.
    if (tok_.kind != Token::EndOfText) Fail("text after the root object's 'end'");
    return root;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const { throw FormError(tok_.line, what); }
  void Advance() { tok_ = lexer_.Next(); }
  bool AtWord(const char* word) const { return tok_.kind == Token::Identifier && SameWord(tok_.text, word); }
  bool AtSymbol(char c) const { return tok_.kind == Token::Symbol && tok_.text[0] == c; }
  // The three opening words are read alike, and the tree does not record which one was used.
  bool AtObject() const { return AtWord("object") || AtWord("inherited") || AtWord("inline"); }
  void Expect(char c) {
    if (!AtSymbol(c)) Fail(std::string("'") + c + "' expected");
    Advance();
  }
  // A name without dots: a component's name or class.
  std::string Name(const char* what) {
    if (tok_.kind != Token::Identifier || tok_.text.find('.') != std::string::npos)
      Fail(std::string(what) + " expected");
    std::string name = tok_.text;
    Advance();
    return name;
  }

  // object Name: TClass (or object TClass) ... end
  FormObject Object() {
    if (!AtObject()) Fail("'object' expected");
    FormObject object;
    object.line = tok_.line;
    Advance();
    const std::string first = Name("component name");
    if (AtSymbol(':')) {
      Advance();
      // A name was given only if a colon follows; otherwise the first word was the class and the
      // name is left unset.
      object.name = first;
      object.className = Name("class name");
    } else {
      object.className = first;
    }
    while (!AtWord("end")) {
      if (tok_.kind == Token::EndOfText) Fail("'end' expected for the object of line " + std::to_string(object.line));
      // Tested before a property is tried, because these words are identifiers too. Properties and
      // children may be mixed in the text, but each kind goes to its own list in the order read.
      if (AtObject())
        object.children.push_back(Object());
      else
        object.properties.push_back(PropertyLine());
    }
    Advance();
    return object;
  }

  Property PropertyLine() {
    if (tok_.kind != Token::Identifier) Fail("property name expected");
    Property p;
    p.name = tok_.text;
    p.line = tok_.line;
    Advance();
    Expect('=');
    p.value = ParseValue();
    return p;
  }

  Value ParseValue() {
    Value v;
    if (tok_.kind == Token::String) {
      v.kind = Value::String;
      v.text = tok_.text;
      Advance();
      while (AtSymbol('+')) {  // 'abc' + 'def', across lines
        Advance();
        if (tok_.kind != Token::String) Fail("string expected after '+'");
        v.text += tok_.text;
        Advance();
      }
    } else if (tok_.kind == Token::Number || AtSymbol('-') || AtSymbol('+')) {
      if (tok_.kind == Token::Symbol) {
        v.text = tok_.text;
        Advance();
        if (tok_.kind != Token::Number) Fail("number expected after '" + v.text + "'");
      }
      v.text += tok_.text;
      // Looks at the number token, not at v.text, which may begin with a sign. Without this test
      // $1E would count as Real for its 'E'; so -$1E is an Integer and -1.5 a Real.
      const bool hex = tok_.text[0] == '$';
      v.kind = !hex && tok_.text.find_first_of(".eE") != std::string::npos ? Value::Real : Value::Integer;
      Advance();
    } else if (tok_.kind == Token::Identifier) {
      v.kind = Value::Identifier;
      v.text = tok_.text;
      Advance();
    } else if (tok_.kind == Token::Binary) {
      v.kind = Value::Binary;
      v.text = tok_.text;
      Advance();
    } else if (AtSymbol('[')) {
      v.kind = Value::Set;
      Advance();
      while (!AtSymbol(']')) {
        // A comma is required before every member but the first, so [a,] fails for want of a
        // member while [] is an empty set.
        if (!v.elements.empty()) Expect(',');
        if (tok_.kind != Token::Identifier) Fail("set member expected");
        v.elements.push_back(Value{Value::Identifier, tok_.text, {}, {}});
        Advance();
      }
      Advance();
    } else if (AtSymbol('(')) {
      v.kind = Value::List;
      Advance();
      while (!AtSymbol(')')) {
        // List elements stand side by side without commas, and may be lists themselves. This check
        // gives a missing ')' its own message instead of "value expected".
        if (tok_.kind == Token::EndOfText) Fail("')' expected to close the list");
        v.elements.push_back(ParseValue());
      }
      Advance();
    } else if (AtSymbol('<')) {
      v.kind = Value::Collection;
      Advance();
      while (!AtSymbol('>')) {
        if (!AtWord("item")) Fail("'item' expected");
        Advance();
        std::vector<Property> item;
        // Each item runs from 'item' to its own 'end' and holds properties only; a property's
        // value may be another collection.
        while (!AtWord("end")) {
          if (tok_.kind == Token::EndOfText) Fail("'end' expected to close the item");
          item.push_back(PropertyLine());
        }
        Advance();
        v.items.push_back(std::move(item));
      }
      Advance();
    } else {
      Fail("value expected");
    }
    return v;
  }

  Lexer lexer_;
  Token tok_;
};

}  // namespace

FormObject ParseForm(std::string_view text) { return Parser(text).Root(); }

}  // namespace pagegen
