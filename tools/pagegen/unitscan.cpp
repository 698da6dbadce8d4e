/*
 * Finds the macro's uses in one pass over the text, without preprocessing it. Run looks at the
 * character at the current position and hands over to the method for that kind of token, which
 * moves the position past it. All of them share the position and the line count, so whatever may
 * cross a line break has to move through Skip. Text that ends inside a comment or literal is no
 * error: the scan just stops there.
 */
#include "tools/pagegen/unitscan.h"

#include <cctype>

namespace pagegen {

namespace {

// The cast is needed because isalpha is undefined for negative char values, such as bytes above
// 127 where char is signed.
bool IdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Walks a source token by token, far enough to tell code from comments and
// literals.
class Scanner {
 public:
  explicit Scanner(std::string_view s) : s_(s) {}

  std::vector<PageMacro> Run() {
    while (pos_ < s_.size()) {
      const char c = s_[pos_];
      if (IdentStart(c)) {
        Identifier();
      } else if (std::isdigit(static_cast<unsigned char>(c))) {
        Number();
      } else if (c == '"' || c == '\'') {
        Quoted(c);
      } else if (Starts("//")) {
        while (pos_ < s_.size() && s_[pos_] != '\n') ++pos_;
      } else if (Starts("/*")) {
        const std::size_t end = s_.find("*/", pos_ + 2);
        Skip(end == std::string_view::npos ? s_.size() : end + 2);
      } else {
        Skip(pos_ + 1);
      }
    }
    return found_;
  }

 private:
  bool Starts(std::string_view what) const { return s_.substr(pos_, what.size()) == what; }
  // Moves to `to`, counting the lines passed.
  void Skip(std::size_t to) {
    // The second bound matters when a backslash is the last character and Quoted asks for two
    // steps.
    for (; pos_ < to && pos_ < s_.size(); ++pos_)
      if (s_[pos_] == '\n') ++line_;
  }
  void SkipSpace() {
    while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) Skip(pos_ + 1);
  }
  std::string_view Word() {
    const std::size_t start = pos_;
    while (pos_ < s_.size() && IdentChar(s_[pos_])) ++pos_;
    return s_.substr(start, pos_ - start);
  }

  void Identifier() {
    // Taken before any white space is skipped, so a use spread over lines is reported where its
    // name stands.
    const int line = line_;
    const std::string_view word = Word();
    if (pos_ < s_.size() && s_[pos_] == '"' &&
        (word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR")) {
      RawString();
    } else if (word == "MORVANE_PAGE") {
      SkipSpace();
      // Giving up leaves the position at the character that did not fit, and Run goes on from
      // there: in MORVANE_PAGE("TA") the quote is then skipped as a literal.
      if (pos_ >= s_.size() || s_[pos_] != '(') return;
      ++pos_;
      SkipSpace();
      if (pos_ >= s_.size() || !IdentStart(s_[pos_])) return;
      const std::string_view name = Word();
      SkipSpace();
      if (pos_ < s_.size() && s_[pos_] == ')') found_.push_back(PageMacro{std::string(name), line});
    }
  }

  // A number, with its digit separators (1'000) and exponent signs.
  void Number() {
    while (pos_ < s_.size()) {
      const char c = s_[pos_];
      // Letters cover hex digits, suffixes and exponents, as in 0x1F or 1.5e3.
      if (IdentChar(c) || c == '.') {
        ++pos_;
      } else if ((c == '\'' && pos_ + 1 < s_.size() && IdentChar(s_[pos_ + 1])) ||
                 ((c == '+' || c == '-') && std::string_view("eEpP").find(s_[pos_ - 1]) != std::string_view::npos)) {
        ++pos_;
      } else {
        break;
      }
    }
  }

  // "..." or '...', with backslash escapes; a literal ends at the line's end at the latest.
  void Quoted(char quote) {
    // The line break that ends an unclosed literal is left for Run to count, while an escaped one
    // is stepped over and the literal goes on.
    ++pos_;
    while (pos_ < s_.size() && s_[pos_] != quote && s_[pos_] != '\n') Skip(pos_ + (s_[pos_] == '\\' ? 2 : 1));
    if (pos_ < s_.size() && s_[pos_] == quote) ++pos_;
  }

  // R"delim( ... )delim"
  void RawString() {
    const std::size_t open = s_.find('(', pos_);
    if (open == std::string_view::npos) {
      Skip(s_.size());
      return;
    }
    std::string close(1, ')');
    // For R"x( the delimiter is x, so the search is for )x" and a plain )" inside is passed over.
    close += s_.substr(pos_ + 1, open - pos_ - 1);
    close += '"';
    const std::size_t end = s_.find(close, open);
    Skip(end == std::string_view::npos ? s_.size() : end + close.size());
  }

  std::string_view s_;
  std::size_t pos_ = 0;
  int line_ = 1;
  std::vector<PageMacro> found_;
};

}  // namespace

std::vector<PageMacro> FindPageMacros(std::string_view source) { return Scanner(source).Run(); }

}  // namespace pagegen
