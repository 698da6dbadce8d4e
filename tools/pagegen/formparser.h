// Reading a form resource (.dfm text) into its tree of objects and
// properties, as far as the page generator needs it. The syntax is the one
// the library's reader takes (platform/vcl/streaming.h).
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pagegen {

// A malformed resource: what is wrong and on which line.
class FormError : public std::runtime_error {
 public:
  FormError(int line, const std::string& what) : std::runtime_error(what), line_(line) {}
  int Line() const { return line_; }

 private:
  int line_;
};

struct Token {
  enum Kind { Identifier, String, Number, Binary, Symbol, EndOfText };
  Kind kind = EndOfText;
  // Identifier: as written, dots included ("Font.Style"). String: the text of
  // one run of 'quoted' and #code pieces, decoded. Number: as written
  // ("12", "$FF", "1.5"), without a sign. Binary: the hex digits between the
  // braces. Symbol: the character.
  std::string text;
  int line = 0;
};

// Splits a resource into tokens; // comments and white space between them
// are skipped.
class Lexer {
 public:
  explicit Lexer(std::string_view text) : text_(text) {}
  Token Next();

 private:
  void SkipSpace();
  std::string StringPieces();
  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

struct Property;

struct Value {
  enum Kind { Integer, Real, String, Identifier, Set, List, Binary, Collection };
  Kind kind = Integer;
  std::string text;                          // number with its sign, string, identifier, hex digits
  std::vector<Value> elements;               // members of a set (identifiers), items of a list
  std::vector<std::vector<Property>> items;  // items of a collection
};

struct Property {
  std::string name;
  Value value;
  int line = 0;
};

struct FormObject {
  std::string name;  // empty for "object TClass"
  std::string className;
  int line = 0;
  std::vector<Property> properties;
  std::vector<FormObject> children;
};

// The root object of a resource; throws FormError.
FormObject ParseForm(std::string_view text);

}  // namespace pagegen
