/*
 * Turns the text of a form resource into live components. Resources are kept by type and name;
 * InitComponent finds the one for a form's class and gives it to a TReader, whose parser walks the
 * text while ReadRoot creates objects and SetProperty applies each property at once. Setters come
 * from the class registry, which is searched from an object's class up through its parents and
 * fills itself with the standard classes on first use. Work queued in fixups_ runs after the last
 * object has been read, and then the components leave their loading state. TReader::Objects uses
 * the same parser to list a form without creating anything.
 */
#include "platform/vcl/streaming.h"

#include <cctype>
#include <cmath>
#include <memory>

#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/internal.h"
#include "platform/vcl/stdctrls.h"

// ---------------------------------------------------------------- resources

namespace {

// A resource's bytes: its own copy, or a view of bytes compiled into the
// program (which stay for the life of the process).
struct Resource {
  std::string copy;
  // What readers of the table get. It views either copy above or bytes outside the table, so a
  // Resource must stay where it is once filled: a copied or moved one could still view the old
  // string. The map's nodes do not move, which keeps this true.
  std::string_view data;
};

// Resource type first, then name. Both levels are ordered by TextLess, which therefore decides
// which spellings count as the same key.
struct ResourceTable {
  std::map<std::string, std::map<std::string, Resource, TextLess>, TextLess> by_type;
};

// A table local to the function is built on first use, so resources can be registered from
// initializers of global objects in whatever order those run.
ResourceTable& Resources() {
  static ResourceTable table;
  return table;
}

// The class name in the first line of a form resource ("object Name: TClass").
std::string RootClassOf(std::string_view text) {
  // Leading blank space is skipped first, so a text that begins with empty lines still gives its
  // header. "object Form1: TForm1" returns "TForm1".
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  const std::size_t eol = text.find_first_of("\r\n", i);
  std::string_view line = text.substr(i, eol == std::string_view::npos ? std::string_view::npos : eol - i);
  const std::size_t colon = line.find(':');
  // A header without a name, "object TForm1", has no colon and gives an empty string, so such a
  // resource is found by its own name but not by its class.
  if (colon == std::string_view::npos) return {};
  std::string cls(line.substr(colon + 1));
  return Trim(cls);
}

}  // namespace

// Keeps its own copy, so the caller's bytes may go away afterwards. Registering the same type and
// name again replaces the contents, and views handed out before by FindResource must no longer be
// used.
void RegisterResource(const std::string& type, const std::string& name, std::string_view data) {
  Resource& r = Resources().by_type[type][name];
  r.copy = std::string(data);
  // Set after the copy has been assigned, because the assignment can move the string's buffer.
  r.data = r.copy;
}

// Stores just the view, which saves a copy of large data; the bytes must stay valid for as long as
// the table is used.
void RegisterStaticResource(const std::string& type, const std::string& name, std::string_view data) {
  Resource& r = Resources().by_type[type][name];
  // The name may have been registered with a copy before. That memory is released, since data will
  // no longer refer to it.
  r.copy.clear();
  r.copy.shrink_to_fit();
  r.data = data;
}

// Looks up without adding entries, which operator[] would do. data may be null to ask just whether
// the resource exists, and is left untouched when the answer is false. The view stays valid until
// the same resource is registered again.
bool FindResource(const std::string& type, const std::string& name, std::string_view* data) {
  const auto& t = Resources().by_type;
  const auto it = t.find(type);
  if (it == t.end()) return false;
  const auto r = it->second.find(name);
  if (r == it->second.end()) return false;
  if (data != nullptr) *data = r->second.data;
  return true;
}

// The names come in the order of the map, that is by TextLess, and a type without resources gives
// an empty vector.
std::vector<std::string> ResourceNames(const std::string& type) {
  std::vector<std::string> names;
  const auto it = Resources().by_type.find(type);
  if (it == Resources().by_type.end()) return names;
  for (const auto& [name, data] : it->second) names.push_back(name);
  return names;
}

// A form's resource may be stored under its class name or under some other name. The direct lookup
// is tried first; failing that, the first line of the stored forms is compared, so a resource
// named "MAIN" that begins "object Form1: TMainForm" is found for TMainForm. If several match, the
// first in name order is used.
bool FindFormResource(const std::string& className, std::string_view* data) {
  if (FindResource("FORM", className, data)) return true;
  const auto it = Resources().by_type.find("FORM");
  if (it == Resources().by_type.end()) return false;
  for (const auto& [name, resource] : it->second) {
    if (SameText(RootClassOf(resource.data), className)) {
      if (data != nullptr) *data = resource.data;
      return true;
    }
  }
  return false;
}

// ------------------------------------------------------------------- parser

struct TReader::Parser {
  // How deep lists, collections and objects may nest: far beyond any form,
  // and far short of the stack's end.
  static constexpr int kMaxNesting = 64;

  // The text is viewed, not copied, and has to outlive the parser.
  std::string_view s;
  std::size_t pos = 0;
  // Counted from 1 for error messages. SkipSpace is the one place that counts a line break, so
  // other code must not step over '\n' itself.
  int line = 1;
  // Shared by objects, lists and collections: a list inside a collection inside the root object is
  // at level 3.
  int depth = 0;

  // Marked noreturn, so functions that return a value can end with a call to it.
  [[noreturn]] void Fail(const std::string& what) const {
    throw EReadError("Form resource, line " + std::to_string(line) + ": " + what);
  }

  // One level more of nesting for the life of the object.
  class Nesting {
   public:
    // Recursion in the parser follows the nesting of the text, so the limit bounds the use of the
    // stack. Level 64 is accepted and level 65 fails.
    explicit Nesting(Parser& p) : p_(p) {
      if (++p_.depth > kMaxNesting) p_.Fail("nested more than " + std::to_string(kMaxNesting) + " levels deep");
    }
    ~Nesting() { --p_.depth; }
    // A copy would lower the depth a second time when destroyed.
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

   private:
    Parser& p_;
  };

  // Skips blanks, line breaks and "//" comments. A comment is skipped up to its '\n', not past it,
  // so the next round of the loop counts that line.
  void SkipSpace() {
    while (pos < s.size()) {
      const char c = s[pos];
      if (c == '\n') {
        ++line;
        ++pos;
      } else if (c == ' ' || c == '\t' || c == '\r') {
        ++pos;
      } else if (c == '/' && pos + 1 < s.size() && s[pos + 1] == '/') {
        while (pos < s.size() && s[pos] != '\n') ++pos;
      } else {
        break;
      }
    }
  }

  bool AtEnd() {
    SkipSpace();
    return pos >= s.size();
  }

  // The casts matter: the character functions are undefined for negative values, and a char above
  // 127 may be negative.
  static bool IdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
  static bool IdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

  // An identifier, with dots for property paths when `dotted`.
  std::string Ident(bool dotted) {
    // Takes the identifier and moves past it. With dotted, "Font.Name" comes back as one string,
    // the form in which properties are registered; without it, reading stops at the dot.
    SkipSpace();
    if (pos >= s.size() || !IdentStart(s[pos])) Fail("identifier expected");
    const std::size_t b = pos;
    while (pos < s.size() && (IdentChar(s[pos]) || (dotted && s[pos] == '.'))) ++pos;
    return std::string(s.substr(b, pos - b));
  }

  // Tests for a word without taking it; callers take it with Ident(false). Blank space before it
  // is skipped for good.
  bool PeekWord(const char* word) {
    SkipSpace();
    const std::size_t n = std::strlen(word);
    if (pos + n > s.size()) return false;
    if (!SameText(std::string(s.substr(pos, n)), word)) return false;
    // The word must end here. Without this test the property "EndMargin" would pass for "end", and
    // "ItemHeight" for "item".
    return pos + n == s.size() || !IdentChar(s[pos + n]);
  }

  // At "object", "inherited" or "inline": an object written inside the one read.
  bool AtObject() { return PeekWord("object") || PeekWord("inherited") || PeekWord("inline"); }
  // "object Name: TClass" (or "object TClass"): the name (empty without one) and the class.
  void ObjectHeader(std::string& name, std::string& cls) {
    if (!AtObject()) Fail("'object' expected");
    Ident(false);
    // The first identifier is taken as the name until it is known whether a colon follows. "object
    // Panel1: TPanel" gives both parts; for "object TPanel" the identifier turns out to be the
    // class.
    name = Ident(false);
    SkipSpace();
    if (pos < s.size() && s[pos] == ':') {
      ++pos;
      cls = Ident(false);
    } else {
      cls = std::move(name);  // "object TClass" without a name
      // A string that has been moved from has no specified contents, and callers rely on an empty
      // name here.
      name.clear();
    }
  }
  // The "end" of the object read, taken; fails at the end of the text.
  bool AtObjectEnd() {
    // Checked first so that a text cut short is reported as a missing 'end' and not as a missing
    // identifier.
    if (AtEnd()) Fail("'end' expected");
    if (!PeekWord("end")) return false;
    Ident(false);
    return true;
  }

  void Expect(char c) {
    SkipSpace();
    if (pos >= s.size() || s[pos] != c) Fail(std::string("'") + c + "' expected");
    ++pos;
  }

  // One run of 'quoted' and #code pieces.
  std::string StringPieces() {
    // Pieces join when nothing stands between them: 'It''s'#13#10'ok' gives It's, a carriage
    // return, a line feed and ok.
    std::string out;
    while (pos < s.size()) {
      if (s[pos] == '\'') {
        ++pos;
        while (true) {
          // A string cannot run over a line break, which also keeps the line count right, since
          // quoted text does not pass through SkipSpace.
          if (pos >= s.size() || s[pos] == '\n') Fail("unterminated string");
          if (s[pos] == '\'') {
            // Two quotes in a row stand for one quote in the text; a single one ends the piece.
            if (pos + 1 < s.size() && s[pos + 1] == '\'') {
              out += '\'';
              pos += 2;
              continue;
            }
            ++pos;
            break;
          }
          out += s[pos++];
        }
      } else if (s[pos] == '#') {
        ++pos;
        int code = 0;
        bool any = false;
        while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) {
          code = code * 10 + (s[pos++] - '0');
          any = true;
          // Tested after each digit, so code cannot overflow however many digits follow: at most
          // it reaches 255 * 10 + 9 before failing.
          if (code > 255) Fail("character code above 255");
        }
        if (!any) Fail("character code expected");
        out += static_cast<char>(code);
      } else {
        break;
      }
    }
    return out;
  }

  // Reads one value and chooses its kind by the first character. Lists and collections call it
  // again for their contents, with a Nesting object guarding that recursion.
  TPropValue Value() {
    SkipSpace();
    if (pos >= s.size()) Fail("value expected");
    TPropValue v;
    v.Line = line;
    const char c = s[pos];
    if (c == '\'' || c == '#') {
      v.kind = TPropValue::vaString;
      v.Str = StringPieces();
      // 'abc' + 'def' across lines.
      while (true) {
        // Finding out whether a '+' follows means skipping space, possibly over line breaks.
        // Without a '+' both position and line go back; restoring just the position would count
        // those lines twice.
        const std::size_t save = pos;
        const int save_line = line;
        SkipSpace();
        if (pos < s.size() && s[pos] == '+') {
          ++pos;
          SkipSpace();
          if (pos < s.size() && (s[pos] == '\'' || s[pos] == '#')) {
            v.Str += StringPieces();
            continue;
          }
          Fail("string expected after '+'");
        }
        pos = save;
        line = save_line;
        break;
      }
      return v;
    }
    if (c == '-' || c == '+' || std::isdigit(static_cast<unsigned char>(c)) || c == '$') {
      // Start of the number with its sign, for the decimal branch below. The hexadecimal branch
      // takes the digits alone and applies the sign itself.
      std::size_t b = pos;
      if (c == '-' || c == '+') ++pos;
      if (pos < s.size() && s[pos] == '$') {
        ++pos;
        const std::size_t hb = pos;
        while (pos < s.size() && std::isxdigit(static_cast<unsigned char>(s[pos]))) ++pos;
        if (pos == hb) Fail("hexadecimal digits expected");
        // At most 64 bits, taken as they are ($FFFFFFFF is -1 for a 32-bit property).
        const std::string digits(s.substr(hb, pos - hb));
        // Leading zeros do not count towards the 16 digits, so $00000000000000000001 is still 1.
        // The check also keeps std::stoull from running out of range.
        if (digits.find_first_not_of('0') != std::string::npos && digits.size() - digits.find_first_not_of('0') > 16)
          Fail("invalid number $" + digits);
        v.kind = TPropValue::vaInt;
        v.Int = static_cast<long long>(std::stoull(digits, nullptr, 16));
        // The digits were read without their sign, so -$10 becomes -16 here.
        if (c == '-') v.Int = -v.Int;
        return v;
      }
      while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) ++pos;
      // A point or an exponent makes the number a float even when its value is whole: "2.0" and
      // "1E3" are vaFloat, which AsInt rejects, while "2" is vaInt, which AsFloat also accepts.
      bool real = false;
      if (pos < s.size() && s[pos] == '.') {
        real = true;
        ++pos;
        while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) ++pos;
      }
      if (pos < s.size() && (s[pos] == 'e' || s[pos] == 'E')) {
        real = true;
        ++pos;
        if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) ++pos;
        while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) ++pos;
      }
      const std::string text(s.substr(b, pos - b));
      if (real) {
        // Form resources use a point whatever the user's settings, while TextToFloat goes by the
        // global DecimalSeparator. It is switched for the one call and put back before the result
        // is tested, so a bad number does not leave it changed.
        const char save_sep = DecimalSeparator;
        DecimalSeparator = '.';
        long double f = 0;
        const bool ok = TextToFloat(text, f);
        DecimalSeparator = save_sep;
        if (!ok) Fail("invalid number " + text);
        v.kind = TPropValue::vaFloat;
        v.Float = f;
      } else {
        v.kind = TPropValue::vaInt;
        // std::stoll throws for a sign without digits and for numbers beyond 64 bits; both are
        // reported as a reading error with the line.
        try {
          v.Int = std::stoll(text);
        } catch (...) {
          Fail("invalid number " + text);
        }
      }
      return v;
    }
    if (c == '[') {
      ++pos;
      v.kind = TPropValue::vaSet;
      SkipSpace();
      // The empty set is handled apart because the loop below expects an identifier first. For the
      // same reason a comma before ']' is an error.
      if (pos < s.size() && s[pos] == ']') {
        ++pos;
        return v;
      }
      while (true) {
        v.Set.push_back(Ident(false));
        SkipSpace();
        if (pos < s.size() && s[pos] == ',') {
          ++pos;
          continue;
        }
        Expect(']');
        return v;
      }
    }
    if (c == '(') {
      const Nesting nesting(*this);
      ++pos;
      v.kind = TPropValue::vaList;
      // The items of a list are separated by blank space alone, as in (64 80 'a'), and may be of
      // different kinds; AsStrings or Ints checks them later.
      while (true) {
        SkipSpace();
        if (pos < s.size() && s[pos] == ')') {
          ++pos;
          return v;
        }
        v.List.push_back(Value());
      }
    }
    if (c == '{') {
      ++pos;
      v.kind = TPropValue::vaBinary;
      // Digits are collected first and paired afterwards, so a line break may fall between the two
      // digits of one byte. "424D" becomes the bytes 'B' and 'M' in v.Str.
      std::string hex;
      while (true) {
        SkipSpace();
        if (pos >= s.size()) Fail("'}' expected");
        if (s[pos] == '}') {
          ++pos;
          break;
        }
        if (!std::isxdigit(static_cast<unsigned char>(s[pos]))) Fail("hexadecimal digits expected");
        hex += s[pos++];
      }
      // Tested before the pairs are converted, as a last single digit would otherwise pass for a
      // whole byte.
      if (hex.size() % 2 != 0) Fail("odd number of hexadecimal digits");
      for (std::size_t i = 0; i < hex.size(); i += 2)
        v.Str += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
      return v;
    }
    if (c == '<') {
      const Nesting nesting(*this);
      ++pos;
      v.kind = TPropValue::vaCollection;
      while (true) {
        SkipSpace();
        if (pos < s.size() && s[pos] == '>') {
          ++pos;
          return v;
        }
        if (!PeekWord("item")) Fail("'item' expected");
        Ident(false);
        // The properties of one "item ... end" as pairs of name and value, in the order of the
        // text and with duplicates kept.
        TPropValue::Item item;
        while (!PeekWord("end")) {
          std::string name = Ident(true);
          Expect('=');
          item.emplace_back(std::move(name), Value());
        }
        Ident(false);
        v.Items.push_back(std::move(item));
      }
    }
    // Identifiers cover several uses: True and False, enum names, colours, handlers and other
    // components. Which one is meant is settled by the property's setter, not here.
    if (IdentStart(c)) {
      v.kind = TPropValue::vaIdent;
      v.Str = Ident(true);
      return v;
    }
    Fail(std::string("unexpected character '") + c + "'");
  }
};

// ------------------------------------------------------------------- reader

TReader::TReader(TComponent* root, const TFormBindings* bindings) : root_(root), bindings_(bindings) {}

// SetProperty leaves "Name.Property" in context_, so a setter needs to describe just the problem.
// These messages name the property, whereas those of Parser::Fail give the line.
void TReader::Error(const std::string& message) const {
  throw EReadError(context_.empty() ? message : "Error reading " + context_ + ": " + message);
}

// The root is compared first because it is not among its own components; this lets a property
// refer to the form itself.
TComponent* TReader::FindComponent(const std::string& name) const {
  if (SameText(name, root_->Name())) return root_;
  return root_->FindComponent(name);
}

long long TReader::AsInt(const TPropValue& v) const {
  if (v.kind != TPropValue::vaInt) Error("Invalid property value");
  return v.Int;
}

bool TReader::AsBool(const TPropValue& v) const {
  if (v.kind == TPropValue::vaIdent) {
    if (SameText(v.Str, "True")) return true;
    if (SameText(v.Str, "False")) return false;
  }
  Error("Invalid property value");
}

// Accepts whole numbers too, since a float property may be written "3" in the text.
long double TReader::AsFloat(const TPropValue& v) const {
  if (v.kind == TPropValue::vaFloat) return v.Float;
  if (v.kind == TPropValue::vaInt) return static_cast<long double>(v.Int);
  Error("Invalid property value");
}

std::string TReader::AsString(const TPropValue& v) const {
  if (v.kind != TPropValue::vaString) Error("Invalid property value");
  return v.Str;
}

// Returns a reference into v, which stays valid as long as the value does.
const std::string& TReader::AsIdent(const TPropValue& v) const {
  if (v.kind != TPropValue::vaIdent) Error("Invalid property value");
  return v.Str;
}

// Returns the position of the identifier in names, compared with SameText: "tarightjustify" in
// kAlignment gives 1. The result indexes the table given, so that table's order has to match the
// enum.
int TReader::AsEnum(const TPropValue& v, const std::vector<std::string>& names) const {
  const std::string& id = AsIdent(v);
  for (std::size_t i = 0; i < names.size(); ++i)
    if (SameText(names[i], id)) return static_cast<int>(i);
  Error("Invalid property value '" + id + "'");
}

std::vector<std::string> TReader::AsStrings(const TPropValue& v) const {
  if (v.kind != TPropValue::vaList) Error("Invalid property value");
  std::vector<std::string> out;
  for (const auto& item : v.List) out.push_back(AsString(item));
  return out;
}

namespace {

void SetProperty(TReader& reader, TComponent* target, const std::string& prop, const TPropValue& value) {
  // A component without a name is reported by its class, for instance "TLabel.Caption".
  reader.context_ = (target->Name().empty() ? target->ClassName() : target->Name()) + "." + prop;
  // The lookup goes by the object's real type. A form class that is not registered is matched to
  // its nearest registered ancestor, so its text can use the properties of TForm.
  const TClassInfo* info = TClassRegistry::Instance().ForObject(target);
  const TPropSetter* setter = info == nullptr ? nullptr : info->FindProperty(prop);
  if (setter == nullptr) reader.Error("Property " + prop + " does not exist");
  (*setter)(target, value, reader);
  // Cleared after a successful setter, so that later errors, such as those of the fixups, do not
  // name a property that was read long before.
  reader.context_.clear();
}

}  // namespace

void TReader::ReadRoot(std::string_view text) {
  Parser p{text};
  // The root followed by the created components in the order of the text, a container before its
  // contents. The two loops at the end go through it in this order.
  std::vector<TComponent*> loaded;

  // Reads "object Name: TClass ... end" into `self` (the root when self is given).
  std::function<void(TComponent*, TWinControl*, TComponent*)> read_object = [&](TComponent* self, TWinControl* parent,
                                                                                TComponent* enclosing) {
    const Parser::Nesting nesting(p);
    std::string name;
    std::string cls;
    p.ObjectHeader(name, cls);
    TComponent* component = self;
    // For the root, self is the object that the caller has built, so nothing is created and the
    // class name in its header is not compared with it. Nested objects come with a null self.
    if (component == nullptr) {
      const TClassInfo* info = TClassRegistry::Instance().Find(cls);
      // A class may be registered for its properties alone, without Create; such a class cannot be
      // placed on a form either.
      if (info == nullptr || !info->Create) p.Fail("Class " + cls + " not found");
      // The root owns the nested components at whatever depth they stand. Containers are their
      // parents, not their owners, which is why FindComponent on the root finds them.
      component = info->Create(root_);
      // Set before the first property, so setters can tell that the rest of the object is still to
      // come.
      component->SetLoading(true);
      loaded.push_back(component);
      try {
        // Done before the properties are read, so that errors in them can name the component. A
        // name that SetName refuses is reported with its line in the text.
        component->SetName(name);
      } catch (const EComponentError& e) {
        p.Fail(e.Message());
      }
      // Controls get a window as parent. Other components, such as an item inside a menu, are
      // attached to the object they are written in, except directly under the root, which already
      // owns them.
      if (auto* control = dynamic_cast<TControl*>(component); control != nullptr && parent != nullptr) {
        control->SetParent(parent);
      } else if (control == nullptr && enclosing != nullptr && enclosing != root_) {
        component->SetParentComponent(enclosing);
      }
      if (bindings_ != nullptr) {
        const auto f = bindings_->Fields.find(name);
        // The binding receives the component under its name before its properties are read, so the
        // form's field is set while setters of this object and of nested ones run.
        if (f != bindings_->Fields.end()) f->second(root_, component);
      }
    } else if (!name.empty() && root_->Name().empty()) {
      // A second form of a class whose first its owner still holds takes
      // the resource's name with "_1", "_2" ... after it.
      std::string unique = name;
      // With "Form1" taken, the loop tries "Form1_1", then "Form1_2", until the owner has no such
      // component. A root without an owner keeps the name of the resource.
      for (int n = 1; root_->Owner() != nullptr && root_->Owner()->FindComponent(unique) != nullptr; ++n)
        unique = name + "_" + std::to_string(n);
      root_->SetName(unique);
    }
    while (!p.AtObjectEnd()) {
      if (p.AtObject()) {
        // A window becomes the parent of the objects inside it. Inside anything else the parent
        // passes through unchanged, so a control written there goes to the nearest window around
        // it.
        read_object(nullptr,
                    dynamic_cast<TWinControl*>(component) != nullptr ? dynamic_cast<TWinControl*>(component) : parent,
                    component);
        continue;
      }
      const std::string prop = p.Ident(true);
      p.Expect('=');
      const TPropValue value = p.Value();
      // Applied before the next property is read, so the order of the text is the order of the
      // setter calls; the grid's ColWidths depends on ColCount in this way.
      SetProperty(*this, component, prop, value);
    }
  };

  root_->SetLoading(true);
  loaded.push_back(root_);
  read_object(root_, nullptr, nullptr);
  if (!p.AtEnd()) p.Fail("text after the root object's 'end'");
  // The whole form exists by now, so a step queued while reading can find an object that is
  // written later in the text.
  for (auto& fix : fixups_) fix();
  fixups_.clear();
  // Two separate loops: the loading state ends for the entire form before the first Loaded runs,
  // so a Loaded that touches another component finds it complete.
  for (TComponent* c : loaded) c->SetLoading(false);
  for (TComponent* c : loaded) c->Loaded();
}

// The search uses SameText, and the first match wins if a property is written twice. The pointer
// refers into Properties and is good until that list changes; null means the property is not in
// the text.
const TPropValue* TFormObjectText::Property(const std::string& name) const {
  for (const auto& [prop, value] : Properties)
    if (SameText(prop, name)) return &value;
  return nullptr;
}

// Lists the objects in the order of the text with their depth, and creates no components, so
// unknown classes and properties are fine here. A form holding a panel with a button, followed by
// a label, gives the depths 0, 1, 2, 1.
std::vector<TFormObjectText> TReader::Objects(std::string_view text) {
  Parser p{text};
  std::vector<TFormObjectText> objects;
  std::function<void(int)> read_object = [&](int depth) {
    const Parser::Nesting nesting(p);
    TFormObjectText object;
    object.Depth = depth;
    p.ObjectHeader(object.Name, object.ClassName);
    // An index and not a reference, because the nested calls append to objects and may move its
    // elements.
    const std::size_t at = objects.size();
    objects.push_back(std::move(object));
    while (!p.AtObjectEnd()) {
      if (p.AtObject()) {
        read_object(depth + 1);
        continue;
      }
      std::string prop = p.Ident(true);
      p.Expect('=');
      objects[at].Properties.emplace_back(std::move(prop), p.Value());
    }
  };
  read_object(0);
  if (!p.AtEnd()) p.Fail("text after the root object's 'end'");
  return objects;
}

std::vector<TFormObjectText> ReadFormObjects(std::string_view text) { return TReader::Objects(text); }

// ------------------------------------------------------------ class registry

const TPropSetter* TClassInfo::FindProperty(const std::string& name) const {
  // The nearest class wins, so a class can override what a parent registers. For "Left" on a
  // TButton the search passes TButtonControl and TWinControl and ends at TControl, before the
  // ignored entry of TComponent.
  for (const TClassInfo* c = this; c != nullptr; c = c->Parent) {
    const auto it = c->Properties.find(name);
    if (it != c->Properties.end()) return &it->second;
  }
  return nullptr;
}

TClassInfo& TClassRegistry::Add(const std::string& name, const std::string& parent) {
  // Cached answers may be out of date once a class is added: a new one can fit an object better
  // than the ancestor found before, or fit one that had no match.
  by_type_.clear();
  // The entries sit behind unique_ptr and an existing one is reused, so the Parent pointers of
  // other classes stay valid and a second registration adds to the properties instead of starting
  // afresh.
  auto& slot = classes_[name];
  if (!slot) slot = std::make_unique<TClassInfo>();
  slot->Name = name;
  slot->Parent = parent.empty() ? nullptr : Find(parent);
  if (!parent.empty() && slot->Parent == nullptr) throw EComponentError("Class " + parent + " not registered");
  // Computed once from the parent's present depth. Classes below do not follow a later change, so
  // a class has to be given its final parent before its children are registered.
  slot->Depth = slot->Parent == nullptr ? 0 : slot->Parent->Depth + 1;
  return *slot;
}

const TClassInfo* TClassRegistry::Find(const std::string& name) const {
  const auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : it->second.get();
}

const TClassInfo* TClassRegistry::ForObject(const TObject* object) const {
  if (object == nullptr) return nullptr;
  // Objects of one dynamic type have one answer: a page class, which is not
  // registered by name, is looked up through the registry once.
  const std::type_index type(typeid(*object));
  if (const auto known = by_type_.find(type); known != by_type_.end()) return known->second;
  // First the entry with the object's own class name, confirmed by IsInstance so that another
  // class of the same name does not pass. Otherwise the deepest entry the object is an instance
  // of: a form class of a program fits TComponent at 0, TControl at 1 and on to TForm at 5, and
  // TForm is chosen.
  const TClassInfo* best = nullptr;
  if (const TClassInfo* exact = Find(object->ClassName());
      exact != nullptr && exact->IsInstance && exact->IsInstance(object)) {
    best = exact;
  } else {
    for (const auto& [name, info] : classes_) {
      if (info->IsInstance && info->IsInstance(object) && (best == nullptr || info->Depth > best->Depth))
        best = info.get();
    }
  }
  // A type with no match is stored as well, as null, so the scan is not repeated for it.
  by_type_.emplace(type, best);
  return best;
}

// The names behind the b.Enum and b.Set properties below. TAlignment has a second table,
// kAlignment in stdreg.cpp, for the controls registered there; the two have to list the same names
// in the same order.
VCL_ENUM_NAMES(TAlign, "alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient")
VCL_ENUM_NAMES(TAlignment, "taLeftJustify", "taRightJustify", "taCenter")
VCL_ENUM_NAMES(TBorderStyleItem, "bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin")
VCL_ENUM_NAMES(TBorderIcon, "biSystemMenu", "biMinimize", "biMaximize", "biHelp")
VCL_ENUM_NAMES(TPosition, "poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly", "poScreenCenter",
               "poDesktopCenter", "poMainFormCenter", "poOwnerFormCenter")
VCL_ENUM_NAMES(TFormStyle, "fsNormal", "fsMDIChild", "fsMDIForm", "fsStayOnTop")
VCL_ENUM_NAMES(TWindowState, "wsNormal", "wsMinimized", "wsMaximized")
VCL_ENUM_NAMES(TFontStyle, "fsBold", "fsItalic", "fsUnderline", "fsStrikeOut")
VCL_ENUM_NAMES(TFontPitch, "fpDefault", "fpVariable", "fpFixed")
VCL_ENUM_NAMES(TTextLayout, "tlTop", "tlCenter", "tlBottom")

namespace {

int ColorValue(const TPropValue& v, TReader& r) {
  if (v.kind == TPropValue::vaInt) return static_cast<int>(v.Int);
  TColor c = 0;
  if (!IdentToColor(r.AsIdent(v), c)) r.Error("Invalid property value '" + v.Str + "'");
  return c;
}

// A charset may be written as a number, which is passed on as it is, or as one of the four names;
// others, such as 204, have to be given as numbers.
int CharsetValue(const TPropValue& v, TReader& r) {
  if (v.kind == TPropValue::vaInt) return static_cast<int>(v.Int);
  static const std::pair<const char*, int> names[] = {
      {"ANSI_CHARSET", 0}, {"DEFAULT_CHARSET", 1}, {"SYMBOL_CHARSET", 2}, {"OEM_CHARSET", 255}};
  for (const auto& [n, c] : names)
    if (SameText(r.AsIdent(v), n)) return c;
  r.Error("Invalid property value '" + v.Str + "'");
}

// Registers one set of properties for either scroll bar. The member function pointer says which
// bar to fetch from the object when a setter runs, and the prefix gives keys such as
// "HorzScrollBar.Range".
void ScrollBarProps(TClassBuilder<TScrollingWinControl>& b, const std::string& prefix,
                    TControlScrollBar* (TScrollingWinControl::*bar)() const) {
  b.Int(prefix + ".Range", [bar](TScrollingWinControl* o, int v) { (o->*bar)()->SetRange(v); });
  b.Int(prefix + ".Position", [bar](TScrollingWinControl* o, int v) { (o->*bar)()->SetPosition(v); });
  b.Int(prefix + ".Increment", [bar](TScrollingWinControl* o, int v) { (o->*bar)()->SetIncrement(v); });
  b.Int(prefix + ".Margin", [bar](TScrollingWinControl* o, int v) { (o->*bar)()->SetMargin(v); });
  b.Bool(prefix + ".Visible", [bar](TScrollingWinControl* o, bool v) { (o->*bar)()->SetVisible(v); });
  b.Bool(prefix + ".Tracking", [bar](TScrollingWinControl* o, bool v) { (o->*bar)()->Tracking = v; });
}

}  // namespace

namespace vcl_internal {
// The standard controls (their own source registers them).
void RegisterControlClasses();
}  // namespace vcl_internal

namespace {

// Parents come before children, as Add requires. The names are the ones written in form resources,
// so renaming one here makes existing forms fail to load.
void RegisterStandardClasses() {
  RegisterComponentClass<TComponent>(
      "TComponent", "", [](TClassBuilder<TComponent>& b) { b.Int("Tag", [](TComponent* o, int v) { o->Tag = v; }); });
  RegisterComponentClass<TControl>("TControl", "TComponent", [](TClassBuilder<TControl>& b) {
    b.Int("Left", [](TControl* o, int v) { o->SetLeft(v); });
    b.Int("Top", [](TControl* o, int v) { o->SetTop(v); });
    b.Int("Width", [](TControl* o, int v) { o->SetWidth(v); });
    b.Int("Height", [](TControl* o, int v) { o->SetHeight(v); });
    b.Int("ClientWidth", [](TControl* o, int v) { o->SetClientWidth(v); });
    b.Int("ClientHeight", [](TControl* o, int v) { o->SetClientHeight(v); });
    b.Enum<TAlign>("Align", [](TControl* o, TAlign v) { o->SetAlign(v); });
    b.Bool("Visible", [](TControl* o, bool v) { o->SetVisible(v); });
    b.Bool("Enabled", [](TControl* o, bool v) { o->SetEnabled(v); });
    b.Custom("Color", [](TControl* o, const TPropValue& v, TReader& r) { o->SetColor(ColorValue(v, r)); });
    b.Bool("ParentColor", [](TControl* o, bool v) { o->SetParentColor(v); });
    b.String("Font.Name", [](TControl* o, const std::string& v) { o->Font()->SetName(v); });
    b.Int("Font.Height", [](TControl* o, int v) { o->Font()->SetHeight(v); });
    b.Int("Font.Size", [](TControl* o, int v) { o->Font()->SetSize(v); });
    b.Custom("Font.Color", [](TControl* o, const TPropValue& v, TReader& r) { o->Font()->SetColor(ColorValue(v, r)); });
    b.Set<TFontStyle>("Font.Style", [](TControl* o, TFontStyles v) { o->Font()->SetStyle(v); });
    b.Custom("Font.Charset", [](TControl* o, const TPropValue& v, TReader& r) {
      o->Font()->SetCharset(static_cast<TFontCharset>(CharsetValue(v, r)));
    });
    b.Enum<TFontPitch>("Font.Pitch", [](TControl* o, TFontPitch v) { o->Font()->SetPitch(v); });
    b.Bool("ParentFont", [](TControl* o, bool v) { o->SetParentFont(v); });
    b.String("Hint", [](TControl* o, const std::string& v) { o->Hint = v; });
    b.Bool("ShowHint", [](TControl* o, bool v) { o->SetShowHint(v); });
    b.Bool("ParentShowHint", [](TControl* o, bool v) { o->SetParentShowHint(v); });
    b.String("Caption", [](TControl* o, const std::string& v) { o->SetCaption(v); });
    b.String("Text", [](TControl* o, const std::string& v) { o->SetText(v); });
    // A number is stored directly, while a name goes through IdentToCursor; a local variable takes
    // its result so that an unknown name leaves the control's cursor unchanged.
    b.Custom("Cursor", [](TControl* o, const TPropValue& v, TReader& r) {
      if (v.kind == TPropValue::vaInt) {
        o->Cursor = static_cast<TCursor>(v.Int);
        return;
      }
      TCursor c = 0;
      if (!IdentToCursor(r.AsIdent(v), c)) r.Error("Invalid property value '" + v.Str + "'");
      o->Cursor = c;
    });
    b.Int("HelpContext", [](TControl* o, int v) { o->HelpContext = v; });
    b.Event("OnClick", &TControl::OnClick);
    b.Event("OnDblClick", &TControl::OnDblClick);
    b.Event("OnResize", &TControl::OnResize);
    b.Event("OnCanResize", &TControl::OnCanResize);
    b.Event("OnMouseDown", &TControl::OnMouseDown);
    b.Event("OnMouseUp", &TControl::OnMouseUp);
    b.Event("OnMouseMove", &TControl::OnMouseMove);
    // Read and dropped, so that forms which contain these properties still load.
    b.Ignore("ParentCtl3D");
    b.Ignore("Ctl3D");
    b.Ignore("ParentBiDiMode");
  });
  RegisterComponentClass<TGraphicControl>("TGraphicControl", "TControl");
  RegisterComponentClass<TWinControl>("TWinControl", "TControl", [](TClassBuilder<TWinControl>& b) {
    b.Int("TabOrder", [](TWinControl* o, int v) { o->SetTabOrder(v); });
    b.Bool("TabStop", [](TWinControl* o, bool v) { o->TabStop = v; });
    b.Event("OnEnter", &TWinControl::OnEnter);
    b.Event("OnExit", &TWinControl::OnExit);
    b.Event("OnKeyDown", &TWinControl::OnKeyDown);
    b.Event("OnKeyUp", &TWinControl::OnKeyUp);
    b.Event("OnKeyPress", &TWinControl::OnKeyPress);
  });
  RegisterComponentClass<TCustomControl>("TCustomControl", "TWinControl");
  RegisterComponentClass<TScrollingWinControl>(
      "TScrollingWinControl", "TWinControl", [](TClassBuilder<TScrollingWinControl>& b) {
        b.Bool("AutoScroll", [](TScrollingWinControl* o, bool v) { o->AutoScroll = v; });
        ScrollBarProps(b, "HorzScrollBar", &TScrollingWinControl::HorzScrollBar);
        ScrollBarProps(b, "VertScrollBar", &TScrollingWinControl::VertScrollBar);
      });
  RegisterComponentClass<TScrollBox>("TScrollBox", "TScrollingWinControl");
  RegisterComponentClass<TCustomForm>("TCustomForm", "TScrollingWinControl", [](TClassBuilder<TCustomForm>& b) {
    b.Enum<TBorderStyleItem>("BorderStyle", [](TCustomForm* o, TBorderStyleItem v) { o->SetBorderStyle(v); });
    b.Set<TBorderIcon>("BorderIcons", [](TCustomForm* o, TBorderIcons v) { o->BorderIcons = v; });
    b.Enum<TPosition>("Position", [](TCustomForm* o, TPosition v) { o->Position = v; });
    b.Enum<TFormStyle>("FormStyle", [](TCustomForm* o, TFormStyle v) { o->FormStyle = v; });
    b.Enum<TWindowState>("WindowState", [](TCustomForm* o, TWindowState v) { o->WindowState = v; });
    b.Bool("KeyPreview", [](TCustomForm* o, bool v) { o->KeyPreview = v; });
    b.Bool("Scaled", [](TCustomForm* o, bool v) { o->Scaled = v; });
    b.Int("PixelsPerInch", [](TCustomForm* o, int v) { o->PixelsPerInch = v; });
    b.Int("TextHeight", [](TCustomForm* o, int v) { o->TextHeight = v; });
    b.Bool("OldCreateOrder", [](TCustomForm* o, bool v) { o->OldCreateOrder = v; });
    b.String("HelpFile", [](TCustomForm* o, const std::string& v) { o->HelpFile = v; });
    // The control is named in the form's own properties, normally ahead of the objects inside it,
    // so the name can refer to one that does not exist yet when it is read.
    b.Reference<TWinControl>("ActiveControl", [](TCustomForm* o, TWinControl* c) { o->SetActiveControl(c); });
    b.Event("OnCreate", &TCustomForm::OnCreate);
    b.Event("OnDestroy", &TCustomForm::OnDestroy);
    b.Event("OnShow", &TCustomForm::OnShow);
    b.Event("OnHide", &TCustomForm::OnHide);
    b.Event("OnActivate", &TCustomForm::OnActivate);
    b.Event("OnDeactivate", &TCustomForm::OnDeactivate);
    b.Event("OnPaint", &TCustomForm::OnPaint);
    b.Event("OnClose", &TCustomForm::OnClose);
    b.Event("OnCloseQuery", &TCustomForm::OnCloseQuery);
  });
  RegisterComponentClass<TForm>("TForm", "TCustomForm");
  RegisterComponentClass<TCustomEdit>("TCustomEdit", "TWinControl", [](TClassBuilder<TCustomEdit>& b) {
    b.Bool("AutoSelect", [](TCustomEdit* o, bool v) { o->AutoSelect = v; });
    b.Bool("AutoSize", [](TCustomEdit* o, bool v) { o->AutoSize = v; });
    b.Enum<TBorderStyleItem>("BorderStyle", [](TCustomEdit* o, TBorderStyleItem v) { o->BorderStyle = v; });
    b.Int("MaxLength", [](TCustomEdit* o, int v) { o->MaxLength = v; });
    b.Bool("ReadOnly", [](TCustomEdit* o, bool v) { o->ReadOnly = v; });
    // The resource holds a string, of which the first character counts: '*' gives '*'. An empty
    // string and #0 both give '\0'.
    b.Custom("PasswordChar", [](TCustomEdit* o, const TPropValue& v, TReader& r) {
      const std::string s = r.AsString(v);
      o->PasswordChar = s.empty() ? '\0' : s[0];
    });
    b.Event("OnChange", &TCustomEdit::OnChange);
  });
  RegisterComponentClass<TEdit>("TEdit", "TCustomEdit");
  // TWinControl is the parent for the time being; RegisterControlClasses registers TButton again
  // under TButtonControl and keeps these three properties.
  RegisterComponentClass<TButton>("TButton", "TWinControl", [](TClassBuilder<TButton>& b) {
    b.Bool("Default", [](TButton* o, bool v) { o->Default = v; });
    b.Bool("Cancel", [](TButton* o, bool v) { o->Cancel = v; });
    b.Int("ModalResult", [](TButton* o, int v) { o->ModalResult = v; });
  });
  RegisterComponentClass<TLabel>("TLabel", "TGraphicControl", [](TClassBuilder<TLabel>& b) {
    b.Enum<TAlignment>("Alignment", [](TLabel* o, TAlignment v) { o->Alignment = v; });
    b.Bool("AutoSize", [](TLabel* o, bool v) { o->AutoSize = v; });
    b.Bool("WordWrap", [](TLabel* o, bool v) { o->WordWrap = v; });
    b.Bool("Transparent", [](TLabel* o, bool v) { o->Transparent = v; });
    b.Bool("ShowAccelChar", [](TLabel* o, bool v) { o->ShowAccelChar = v; });
    b.Enum<TTextLayout>("Layout", [](TLabel* o, TTextLayout v) { o->Layout = v; });
    b.Reference<TWinControl>("FocusControl", [](TLabel* o, TWinControl* c) {
      o->FocusControl = c;
      // Asks the control to notify the label when it is freed, so that the label can let go of the
      // pointer stored above.
      c->FreeNotification(o);
    });
  });
  RegisterComponentClass<TTimer>("TTimer", "TComponent", [](TClassBuilder<TTimer>& b) {
    b.Bool("Enabled", [](TTimer* o, bool v) { o->SetEnabled(v); });
    b.Int("Interval", [](TTimer* o, int v) { o->SetInterval(static_cast<unsigned>(v)); });
    // Custom and not Event, because the handler is passed to SetOnTimer instead of being stored in
    // a member directly.
    b.Custom("OnTimer", [](TTimer* o, const TPropValue& v, TReader& r) {
      o->SetOnTimer(r.Handler<void(TObject*)>(r.AsIdent(v)));
    });
  });
  // Last, because the classes registered there name TWinControl, TCustomControl, TGraphicControl
  // and others from above as parents and extend some of them.
  vcl_internal::RegisterControlClasses();
}

}  // namespace

TClassRegistry::TClassRegistry() = default;

// The standard classes are registered on the first call, so whoever registers a class of their own
// through the registry can already name them as parents.
TClassRegistry& TClassRegistry::Instance() {
  static TClassRegistry registry;
  // A flag apart from the registry's construction: the registrations call Instance again, and
  // entering a static's initializer a second time while it runs is undefined.
  static bool standard_registered = false;
  if (!standard_registered) {
    standard_registered = true;  // the registrations below come back here
    RegisterStandardClasses();
  }
  return registry;
}

namespace vcl_internal {

// A null component gives false, as dynamic_cast of a null pointer is null.
bool IsFormType(const TComponent* component) { return dynamic_cast<const TCustomForm*>(component) != nullptr; }

// Compares exact types, so a class derived from TForm is not a plain one.
bool IsPlainFormClass(const std::type_info& type) { return type == typeid(TForm) || type == typeid(TCustomForm); }

std::string ClassNameOf(const std::type_info& type) { return Demangle(type.name()); }

// Connects a new component to its class: message handlers first, then the form resource if one is
// needed. The handlers are thus in place when reading the resource sets properties and creates the
// nested controls.
void InitComponent(TComponent* component, const std::string& className, bool needsResource,
                   const TFormBindings& bindings) {
  if (auto* control = dynamic_cast<TControl*>(component)) {
    for (const auto& [msg, handler] : bindings.Messages) {
      // A named copy because a lambda cannot portably capture a structured binding. The control
      // then holds its own handler and does not depend on the life of bindings.
      auto h = handler;
      control->SetMessageHandler(msg, [h, component](TMessage& m) { h(component, m); });
    }
  }
  if (!needsResource) return;
  std::string_view text;
  // The class name is tried as the resource's name and then as the class in its header. Finding
  // neither is an error, because the form was said to need a resource.
  if (!FindFormResource(className, &text)) throw EResNotFound("Resource " + className + " not found");
  TReader reader(component, &bindings);
  reader.ReadRoot(text);
}

}  // namespace vcl_internal
