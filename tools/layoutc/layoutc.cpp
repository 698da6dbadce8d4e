/*
 * Compiles a layout written as text lines into binary pages of 11-byte records. CompileLayout cuts
 * the source into lines, Tokenize splits a line into Words, and ParseRecord or ParseCopies turns
 * these into a tree of items per page. PageWriter then walks the tree, writes a copies block out
 * as often as its count says, checks the final values and appends the bytes. An error at any stage
 * is thrown as a Fault by Fail and caught in CompileLayout, so the caller's bytes change only when
 * the whole layout compiled.
 */
#include "tools/layoutc/layoutc.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "platform/vcl/graphics.h"

namespace {

constexpr long long kMaxStoredText = 32767;  // a text's length with its closing zero stays below 32768
constexpr long long kMaxRecords = 65535;     // the header's record count is 16 bits
constexpr long long kMaxCopies = 65535;
constexpr long long kMaxShift = 65535;  // the move and field step of one copy

// The one error type of the compiler: the source line to report and the message for it.
struct Fault {
  int line;
  std::string message;
};

// Does not return, so code after a failed check can rely on what was checked.
[[noreturn]] void Fail(int line, std::string message) { throw Fault{line, std::move(message)}; }

// Changes ASCII letters only, so the result does not depend on the locale and bytes of UTF-8
// characters stay as they are.
std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// ------------------------------------------------------------------- names

using TNames = std::map<std::string, long long>;

// The largest number here is also the upper bound that ParseRecord gives each colour value; a new
// colour above 27 needs those bounds raised too, or the writer refuses it.
const TNames kColours{{"black", 1},   {"maroon", 2},     {"green", 3}, {"olive", 4},  {"navy", 5},    {"purple", 6},
                      {"teal", 7},    {"grey", 8},       {"gray", 8},  {"silver", 9}, {"red", 10},    {"lime", 11},
                      {"blue", 12},   {"fuchsia", 13},   {"aqua", 14}, {"white", 15}, {"yellow", 16}, {"btnface", 17},
                      {"window", 18}, {"cream", 19},     {"rose", 20}, {"tan", 21},   {"blush", 22},  {"lavender", 23},
                      {"orange", 24}, {"dustyrose", 25}, {"mint", 26}, {"pink", 27}};
const TNames kFaces{{"arial", 0}, {"arialnarrow", 1}, {"courier", 2}, {"times", 3}};
// The numbers jump from 6 to 23. A mode in between has no name but can be given as a number, since
// ParseRecord allows 0 to 255.
const TNames kModes{{"line", 0},         {"lineright", 1}, {"centred", 2}, {"block", 3},      {"blockright", 4},
                    {"blockcentred", 5}, {"offset", 6},    {"wrap", 23},   {"wrapright", 24}, {"wrapcentred", 25}};
const TNames kSlotTypes{{"text", 0}, {"dollars", 1}, {"cents", 2}, {"integer", 3}, {"date", 4},
                        {"code", 5}, {"check", 6},   {"loss", 7},  {"list", 8},    {"column", 9}};
const TNames kBoxFlags{{"nobox", 1}, {"cents", 2}, {"insetleft", 4}, {"insettop", 8}};
const TNames kFontStyles{{"bold", 1}, {"italic", 2}, {"underline", 4}};
const TNames kBrushStyles{{"solid", 0},     {"clear", 1},     {"horizontal", 2}, {"vertical", 3},
                          {"fdiagonal", 4}, {"bdiagonal", 5}, {"cross", 6},      {"diagcross", 7}};
const TNames kPenStyles{{"solid", 0},      {"dash", 1},  {"dot", 2},        {"dashdot", 3},
                        {"dashdotdot", 4}, {"clear", 5}, {"insideframe", 6}};

// Takes an optional sign and 1 to 12 decimal digits. The limit keeps the sum far inside long long,
// so no overflow check is needed. An empty string or a lone sign is refused, and *value is then
// left untouched.
bool ParseNumber(const std::string& s, long long* value) {
  std::size_t i = (s.size() > 1 && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
  if (i == s.size() || s.size() - i > 12) return false;
  long long v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
  }
  *value = s[0] == '-' ? -v : v;
  return true;
}

long long Number(int line, const std::string& what, const std::string& s) {
  long long v = 0;
  if (!ParseNumber(s, &v)) Fail(line, what + " \"" + s + "\" is not a number");
  return v;
}

// A name of the table or a number (whose range the record checks).
long long Named(int line, const std::string& what, const std::string& s, const TNames& names) {
  long long v = 0;
  if (ParseNumber(s, &v)) return v;
  const auto it = names.find(Lower(s));
  if (it == names.end()) Fail(line, "unknown " + what + " \"" + s + "\"");
  return it->second;
}

// ------------------------------------------------------------------- texts

// UTF-8 to Windows-1252; refuses broken UTF-8 and characters the code page lacks.
std::string ToWindows1252(int line, const std::string& utf8) {
  // The reverse of AnsiCharToUnicode, built once on first use. Byte 0 is left out, so a zero
  // character in the source is refused like any other without a code, and bytes that map to U+FFFD
  // stand for no character.
  static const std::map<char32_t, char> table = [] {
    std::map<char32_t, char> t;
    for (int b = 1; b < 256; ++b) {
      const char32_t u = AnsiCharToUnicode(static_cast<unsigned char>(b));
      if (u != 0xFFFD) t[u] = static_cast<char>(b);
    }
    return t;
  }();
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int extra = lead < 0x80             ? 0
                      : (lead & 0xE0) == 0xC0 ? 1
                      : (lead & 0xF0) == 0xE0 ? 2
                      : (lead & 0xF8) == 0xF0 ? 3
                                              : -1;
    // The sequence must end inside the string before its later bytes are read. A continuation byte
    // in lead position gives -1 and is refused here as well.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= utf8.size()) Fail(line, "the text is not valid UTF-8");
    // The shifted mask keeps the payload bits of the lead: 5, 4 or 3 bits for 1, 2 or 3 further
    // bytes. For C3 A9 the lead leaves 3, and (3 << 6) | 0x29 gives U+00E9.
    char32_t u = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(utf8[i + k]);
      if ((c & 0xC0) != 0x80) Fail(line, "the text is not valid UTF-8");
      u = (u << 6) | (c & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};  // shorter forms are not UTF-8
    if (u < kSmallest[extra]) Fail(line, "the text is not valid UTF-8");
    i += static_cast<std::size_t>(extra) + 1;
    const auto it = table.find(u);
    if (it == table.end()) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(u));
      Fail(line, std::string("the character ") + code + " has no Windows-1252 code");
    }
    out += it->second;
  }
  return out;
}

// ----------------------------------------------------------------- records

// What the copies of a repeat move a value by.
enum class Moves { Nothing, Across, Down, Field };

// One value of a record: its bytes (1, or 2 little-endian), its range, and its name in messages.
struct Value {
  int at = 0;
  int width = 1;
  long long value = 0;
  long long min = 0;
  long long max = 255;
  Moves moves = Moves::Nothing;
  std::string name;
};

struct Record {
  int line = 0;
  char op = 0;
  std::vector<Value> values;
  std::optional<std::string> text;  // Windows-1252, without its closing zero
};

struct Copies;
// A record, or copies of a run of items.
struct Item {
  Record record;
  std::unique_ptr<Copies> copies;
};
struct Copies {
  int line = 0;
  long long count = 0;
  long long dx = 0;
  long long dy = 0;
  long long step = 0;
  std::vector<Item> body;
};

struct PageSource {
  int line = 0;
  std::vector<Item> items;
};

// The words of a line after its op: numbers in order, key=value pairs, texts joined.
struct Words {
  int line = 0;
  std::string op;
  std::vector<std::string> positional;
  std::map<std::string, std::string> named;
  std::optional<std::string> text;  // UTF-8

  // The value of a key (`fallback` when absent); the key is then used.
  std::optional<std::string> Take(const std::string& key) {
    const auto it = named.find(key);
    if (it == named.end()) return std::nullopt;
    std::string v = it->second;
    named.erase(it);
    return v;
  }
  // Call it after the last Take: Take removes the keys an op knows, so whatever is left is a key
  // the op does not have.
  void Finish() const {
    if (!named.empty()) Fail(line, op + " takes no \"" + named.begin()->first + "\"");
  }
  void Positional(std::size_t n, const char* what) const {
    if (positional.size() != n) Fail(line, op + " needs " + what);
  }
  void NoText() const {
    if (text) Fail(line, op + " takes no text");
  }
};

// Reads the words of one line; false for a line with none.
bool Tokenize(int line, std::string_view s, Words* w) {
  w->line = line;
  std::size_t i = 0;
  bool first = true;
  while (i < s.size()) {
    const char c = s[i];
    // The carriage return counts as a blank, so lines that end in CR LF read the same.
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    // Starts a comment only outside quotes; inside a text it is an ordinary character.
    if (c == '#') break;
    if (c == '"') {
      std::string text;
      for (++i;; ++i) {
        if (i >= s.size()) Fail(line, "the text has no closing quote");
        if (s[i] == '"') break;
        if (s[i] != '\\') {
          text += s[i];
          continue;
        }
        if (++i >= s.size()) Fail(line, "the text has no closing quote");
        switch (s[i]) {
          case '\\':
          case '"':
            text += s[i];
            break;
          case 'n':
            // A line break is stored as two bytes, which count towards the length limit of the
            // text.
            text += "\r\n";
            break;
          case 't':
            text += '\t';
            break;
          default:
            Fail(line, std::string("unknown escape \\") + s[i]);
        }
      }
      ++i;
      if (first) Fail(line, "a line begins with its op, not a text");
      // Several quoted parts join with nothing between them: "ab" "cd" gives abcd. An empty pair
      // of quotes still sets the text, so an empty text differs from none.
      w->text = w->text.value_or("") + text;
      continue;
    }
    std::size_t end = i;
    while (end < s.size() && s[end] != ' ' && s[end] != '\t' && s[end] != '\r' && s[end] != '"' && s[end] != '#') ++end;
    const std::string word(s.substr(i, end - i));
    i = end;
    if (first) {
      w->op = Lower(word);
      first = false;
      continue;
    }
    const std::size_t eq = word.find('=');
    if (eq == std::string::npos) {
      w->positional.push_back(word);
      continue;
    }
    const std::string key = Lower(word.substr(0, eq));
    if (w->named.count(key) != 0) Fail(line, "\"" + key + "\" is given twice");
    w->named[key] = word.substr(eq + 1);
  }
  return !first;
}

void Add(Record& r, int at, int width, long long value, long long min, long long max, Moves moves,
         const std::string& name) {
  r.values.push_back(Value{at, width, value, min, max, moves, name});
}

// Accepts any number here; one outside the signed 16-bit range is reported when the record is
// written.
void AddCoordinate(Record& r, int at, const std::string& text, Moves moves, const std::string& name, int line) {
  Add(r, at, 2, Number(line, name, text), -32768, 32767, moves, name);
}

void AddNamed(Record& r, Words& w, const std::string& key, const std::string& what, const TNames& names, int at,
              long long fallback, long long min, long long max) {
  const auto v = w.Take(key);
  Add(r, at, 1, v ? Named(w.line, what, *v, names) : fallback, min, max, Moves::Nothing, what);
}

// A list of names or numbers joined by ",", each a flag of `names`.
long long FlagList(int line, const std::string& what, const std::string& s, const TNames& names) {
  long long bits = 0;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = s.find(',', start);
    const std::string part = s.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    const long long v = part == "none" ? 0 : Named(line, what, part, names);
    std::set<long long> bitsOf;
    for (const auto& [name, bit] : names) bitsOf.insert(bit);
    if (v != 0 && bitsOf.count(v) == 0) {
      std::string allowed;
      for (long long bit : bitsOf) allowed += (allowed.empty() ? "" : ", ") + std::to_string(bit);
      Fail(line, what + " " + std::to_string(v) + " is not one of " + allowed);
    }
    bits |= v;
    if (comma == std::string::npos) return bits;
    start = comma + 1;
  }
}

// Picks the op's character and gives each value its byte offset in the record. Each branch takes
// the keys it knows, so the Finish after the branches can refuse the rest. Bytes that no value is
// added for stay zero in the output.
Record ParseRecord(Words& w) {
  static const std::map<std::string, char> kRectOps{{"rect", '#'},    {"line", 'L'},     {"box", 'R'},
                                                    {"ellipse", 'C'}, {"roundbox", 'D'}, {"caution", '1'}};
  Record r;
  r.line = w.line;
  const int line = w.line;
  if (const auto rect = kRectOps.find(w.op); rect != kRectOps.end()) {
    r.op = rect->second;
    w.Positional(4, "x1 y1 x2 y2");
    const char* names[] = {"x1", "y1", "x2", "y2"};
    // The four corners lie at bytes 2, 4, 6 and 8. Even k is an x, moved by the dx of the copies,
    // odd k a y, moved by their dy.
    for (int k = 0; k < 4; ++k)
      AddCoordinate(r, 2 + 2 * k, w.positional[k], k % 2 == 0 ? Moves::Across : Moves::Down, names[k], line);
    w.NoText();
  } else if (w.op == "attr") {
    r.op = 'A';
    w.Positional(0, "no numbers");
    AddNamed(r, w, "brush", "colour", kColours, 2, 15, 1, 27);
    AddNamed(r, w, "brushstyle", "brush style", kBrushStyles, 3, 0, 0, 7);
    AddNamed(r, w, "pen", "colour", kColours, 4, 1, 1, 27);
    AddNamed(r, w, "width", "pen width", {}, 5, 0, 0, 255);
    AddNamed(r, w, "penstyle", "pen style", kPenStyles, 6, 0, 0, 6);
    w.NoText();
  } else if (w.op == "font") {
    r.op = 'F';
    w.Positional(0, "no numbers");
    AddNamed(r, w, "back", "colour", kColours, 2, 15, 1, 27);
    AddNamed(r, w, "face", "face", kFaces, 3, 0, 0, 3);
    AddNamed(r, w, "size", "size", {}, 4, 8, 1, 255);
    const auto style = w.Take("style");
    Add(r, 5, 1, style ? FlagList(line, "font style", *style, kFontStyles) : 0, 0, 7, Moves::Nothing, "font style");
    AddNamed(r, w, "color", "colour", kColours, 6, 1, 1, 27);
    AddNamed(r, w, "mode", "text mode", kModes, 7, 0, 0, 255);
    const auto spacing = w.Take("spacing");
    Add(r, 8, 2, spacing ? Number(line, "spacing", *spacing) : 0, -32768, 32767, Moves::Nothing, "spacing");
    w.NoText();
  } else if (w.op == "text") {
    r.op = 'T';
    w.Positional(0, "a text and no numbers");
    if (!w.text) Fail(line, "text needs a text in quotes");
    const auto jump = w.Take("jump");
    const auto dx = w.Take("dx");
    const auto dy = w.Take("dy");
    // Both would be stored at bytes 2 and 3, and the later one would overwrite the other.
    if (jump && dx) Fail(line, "jump and dx share their bytes: give one");
    if (jump) Add(r, 2, 2, Number(line, "jump", *jump), -32768, 32767, Moves::Nothing, "jump");
    if (dx) Add(r, 2, 2, Number(line, "dx", *dx), -32768, 32767, Moves::Nothing, "dx");
    if (dy) Add(r, 4, 2, Number(line, "dy", *dy), -32768, 32767, Moves::Nothing, "dy");
  } else if (w.op == "repeat") {
    r.op = '@';
    w.Positional(2, "dx dy");
    // These are distances, not positions, so enclosing copies leave them alone. A text is not
    // refused here: whether one is needed depends on the record drawn before, which is known only
    // in PageWriter::Write.
    AddCoordinate(r, 2, w.positional[0], Moves::Nothing, "dx", line);
    AddCoordinate(r, 4, w.positional[1], Moves::Nothing, "dy", line);
  } else if (w.op == "triangle") {
    r.op = 'P';
    w.Positional(4, "dx2 dy2 dx3 dy3");
    const char* names[] = {"dx2", "dy2", "dx3", "dy3"};
    // Offsets rather than positions, so the copies' dx and dy must not be added to them.
    for (int k = 0; k < 4; ++k) AddCoordinate(r, 2 + 2 * k, w.positional[k], Moves::Nothing, names[k], line);
    w.NoText();
  } else if (w.op == "jump") {
    r.op = 'J';
    w.Positional(1, "a jump id");
    AddCoordinate(r, 2, w.positional[0], Moves::Nothing, "jump", line);
    w.NoText();
  } else if (w.op == "slot" || w.op == "edit") {
    const bool edit = w.op == "edit";
    r.op = edit ? 'E' : 'S';
    w.Positional(0, "no numbers");
    const auto field = w.Take("field");
    if (!field) Fail(line, w.op + " needs field=");
    // The one kind of value that the step of the copies moves: field=10 in copies with step=2
    // gives 10, 12, 14 and so on, each checked against 1..1299.
    Add(r, 3, 2, Number(line, "field", *field), 1, 1299, Moves::Field, "field");
    AddNamed(r, w, "type", "slot type", kSlotTypes, 7, 0, 0, 9);
    const auto flags = w.Take("flags");
    Add(r, 8, 1, flags ? FlagList(line, "box flag", *flags, kBoxFlags) : 0, 0, 15, Moves::Nothing, "box flags");
    // slot and edit share one byte layout and differ in the op and in the key names for byte 2 and
    // for bytes 5 and 6.
    AddNamed(r, w, edit ? "maxlen" : "columns", edit ? "maxlen" : "columns", {}, 2, 0, 0, 255);
    const auto column = w.Take(edit ? "page" : "column");
    Add(r, 5, 2, column ? Number(line, edit ? "page" : "column", *column) : 0, -32768, 32767, Moves::Nothing,
        edit ? "page" : "column");
    w.NoText();
  } else if (w.op == "rowend") {
    r.op = '^';
    w.Positional(0, "no numbers");
    w.NoText();
  } else {
    Fail(line, "unknown op \"" + w.op + "\"");
  }
  w.Finish();
  if (w.text) {
    r.text = ToWindows1252(line, *w.text);
    // The length is measured after the conversion, since a character of several UTF-8 bytes
    // becomes one byte. With the closing zero counted, 32766 bytes is the longest text.
    if (static_cast<long long>(r.text->size()) + 1 > kMaxStoredText)
      Fail(line, "the text has " + std::to_string(r.text->size()) + " bytes; a text holds at most " +
                     std::to_string(kMaxStoredText - 1));
    if (r.text->find('\0') != std::string::npos) Fail(line, "a text holds no zero byte");
  }
  return r;
}

// ------------------------------------------------------------------ output

struct Shift {
  long long dx = 0;
  long long dy = 0;
  long long field = 0;
};

// Builds one page. Emit fills the body and counts the records, then Finish puts the header before
// it, because the count is not known earlier. A new page needs a new writer, as the count and the
// last drawn op start afresh.
class PageWriter {
 public:
  explicit PageWriter(int line) : line_(line) {}

  // Calls itself for nested copies and adds their shifts. The first copy is not moved: a y of 10
  // in copies of 3 with dy=20 comes out as 10, 30 and 50. The whole body is written for one copy
  // before the next begins.
  void Emit(const std::vector<Item>& items, const Shift& shift) {
    for (const Item& item : items) {
      if (!item.copies) {
        Write(item.record, shift);
        continue;
      }
      const Copies& c = *item.copies;
      for (long long i = 0; i < c.count; ++i)
        Emit(c.body, Shift{shift.dx + i * c.dx, shift.dy + i * c.dy, shift.field + i * c.step});
    }
  }

  void Finish(int number, std::string* out) const {
    std::array<unsigned char, 11> header{};
    header[0] = '!';
    header[2] = static_cast<unsigned char>(number & 0xFF);
    header[3] = static_cast<unsigned char>(count_ & 0xFF);
    // The low byte comes first: 300 records give 2C 01. The count is of written records, so copies
    // count as often as they are repeated.
    header[4] = static_cast<unsigned char>((count_ >> 8) & 0xFF);
    out->append(reinterpret_cast<const char*>(header.data()), header.size());
    out->append(body_);
  }

 private:
  void Write(const Record& r, const Shift& shift) {
    // Counted as the copies unfold, so oversized nested copies stop here instead of filling
    // memory. The error names the page's line, since no single record is at fault.
    if (++count_ > kMaxRecords) Fail(line_, "the page has more than " + std::to_string(kMaxRecords) + " records");
    std::array<unsigned char, 11> bytes{};
    bytes[0] = static_cast<unsigned char>(r.op);
    for (const Value& v : r.values) {
      const long long value = v.value + (v.moves == Moves::Across  ? shift.dx
                                         : v.moves == Moves::Down  ? shift.dy
                                         : v.moves == Moves::Field ? shift.field
                                                                   : 0);
      if (value < v.min || value > v.max)
        Fail(r.line, v.name + " " + std::to_string(value) + " is outside " + std::to_string(v.min) + ".." +
                         std::to_string(v.max));
      // The conversion to unsigned gives the two's complement bytes of a negative value: -2 is
      // stored as FE FF.
      const auto u = static_cast<unsigned long long>(value);
      bytes[v.at] = static_cast<unsigned char>(u & 0xFF);
      if (v.width == 2) bytes[v.at + 1] = static_cast<unsigned char>((u >> 8) & 0xFF);
    }
    // A repeat carries a text of its own exactly when it repeats a text.
    if (r.op == '@' && r.text.has_value() != (last_drawn_ == 'T'))
      Fail(r.line, last_drawn_ == 'T' ? "a repeat after a text needs a text of its own"
                                      : "only a repeat after a text carries a text");
    // These four ops leave the last drawn op as it was, so a font or attr line between a text and
    // its repeat does not change what the repeat needs.
    if (r.op != '#' && r.op != '@' && r.op != 'A' && r.op != 'F') last_drawn_ = r.op;
    body_.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!r.text) return;
    // The stored length includes the closing zero: "Hi" becomes 03 00, the two letters and 00.
    const std::size_t n = r.text->size() + 1;
    body_ += static_cast<char>(n & 0xFF);
    body_ += static_cast<char>((n >> 8) & 0xFF);
    body_ += *r.text;
    body_ += '\0';
  }

  int line_;
  long long count_ = 0;
  char last_drawn_ = ' ';
  std::string body_;
};

// Reads only the opening line; the body stays empty and is filled by CompileLayout up to the
// matching end.
Copies ParseCopies(Words& w) {
  Copies c;
  c.line = w.line;
  w.Positional(1, "a count");
  c.count = Number(w.line, "count", w.positional[0]);
  if (c.count < 1 || c.count > kMaxCopies)
    Fail(w.line, "count " + std::to_string(c.count) + " is outside 1.." + std::to_string(kMaxCopies));
  for (auto [key, target] : {std::pair<const char*, long long*>{"dx", &c.dx}, {"dy", &c.dy}, {"step", &c.step}}) {
    if (const auto v = w.Take(key)) *target = Number(w.line, key, *v);
    // With count and step both at most 65535, one level moves a value by less than 65535 * 65535,
    // about 4.3 thousand million. That is too much for 32 bits but fits long long.
    if (*target < -kMaxShift || *target > kMaxShift)
      Fail(w.line, std::string(key) + " " + std::to_string(*target) + " is outside " + std::to_string(-kMaxShift) +
                       ".." + std::to_string(kMaxShift));
  }
  w.NoText();
  w.Finish();
  return c;
}

}  // namespace

// `bytes` must not be null, `error` may be. Only a Fault turns into a false result; other
// exceptions, such as a failed allocation, pass to the caller.
bool CompileLayout(std::string_view source, std::string* bytes, TLayoutError* error) {
  try {
    std::vector<PageSource> pages;
    std::vector<std::vector<Item>*> open;  // the item lists being filled: the page's, then each open copies'
    std::vector<int> open_lines;
    int line = 0;
    std::size_t start = 0;
    // The test includes the end position, so an empty source still counts as one blank line and
    // then fails for having no page. After the last line, start is set one past the size to end
    // the loop.
    while (start <= source.size()) {
      const std::size_t eol = source.find('\n', start);
      const std::string_view text =
          source.substr(start, eol == std::string_view::npos ? std::string_view::npos : eol - start);
      start = eol == std::string_view::npos ? source.size() + 1 : eol + 1;
      ++line;
      Words w;
      if (!Tokenize(line, text, &w)) continue;
      if (w.op == "page") {
        if (open.size() > 1) Fail(line, "a page cannot begin inside copies");
        w.Positional(0, "no numbers");
        w.NoText();
        w.Finish();
        pages.push_back(PageSource{line, {}});
        // Adding a page may move the earlier ones in memory, so the old pointers are dropped here
        // and only the new page's list is kept.
        open = {&pages.back().items};
        continue;
      }
      if (open.empty()) Fail(line, "records before the first page");
      if (w.op == "end") {
        // The first entry is the page's own list, which an end must not close.
        if (open.size() < 2) Fail(line, "end without copies");
        w.Positional(0, "no numbers");
        w.NoText();
        w.Finish();
        open.pop_back();
        open_lines.pop_back();
        continue;
      }
      if (w.op == "copies") {
        Item item;
        item.copies = std::make_unique<Copies>(ParseCopies(w));
        open.back()->push_back(std::move(item));
        // The pointer is taken after the item is in its list. It stays valid while these copies
        // are open, since records are added only to the innermost list until an end removes it.
        open.push_back(&open.back()->back().copies->body);
        open_lines.push_back(line);
        continue;
      }
      Item item;
      item.record = ParseRecord(w);
      open.back()->push_back(std::move(item));
    }
    // Reports the innermost copies still open. open_lines has one entry for each open copies block
    // and none for the page.
    if (!open_lines.empty()) Fail(open_lines.back(), "copies without end");
    if (pages.empty()) Fail(1, "the layout has no page");
    std::string out;
    int number = 0;
    for (const PageSource& p : pages) {
      PageWriter writer(p.line);
      writer.Emit(p.items, Shift{});
      // Pages are numbered from 1 in source order.
      writer.Finish(++number, &out);
    }
    *bytes = std::move(out);
    return true;
  } catch (const Fault& f) {
    if (error != nullptr) *error = TLayoutError{f.line, f.message};
    return false;
  }
}
