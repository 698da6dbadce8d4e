/*
 * Builds the HTML page that carries a secured return to the lodgment service. BuildSendPage reads
 * the template, splits the data line with TMyParser, fills each line through HtmlEscape and
 * ReplaceToken, and puts the URL form of the secured file in place of the line that holds "#5".
 * Template and page names are relative, so the right folder must be current and must already hold
 * the template, which PlaceSendPageTemplate provides. The message hook is the one state kept
 * between calls.
 */
#include "program/validation/sendpage.h"

#include <cerrno>
#include <sstream>
#include <utility>

#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/win32/winfiles.h"
#include "platform/win32/winprofile.h"

const char SendPageFileName[] = "SENDTO.HTM";
const char SendPageTemplateName[] = "send.htm";

// The template data/send.htm, embedded at build time.
extern const char SendPageTemplate[];
extern const unsigned long SendPageTemplateSize;

namespace {

// A local static is built on first use, so another unit may set the hook during its own static
// initialisation.
SendPageMessageHook& MessageHook() {
  static SendPageMessageHook hook;
  return hook;
}

// The data line's items.
enum DataItem { FirstName = 1, DateTime, Surname, TaxFileNumber, SecuredFile, BirthDate, Postcode, Version, Size };
// Equals Size, the last DataItem; the items start at 1 because TMyParser::Item counts from 1.
constexpr int DataItemCount = 9;
constexpr std::size_t SerialLength = 16;

// "#4": the first 16 characters of the tax file number, blanks removed.
std::string TaxFileNumberValue(const std::string& tfn) {
  std::string value;
  // The cut comes before the blanks are dropped, so blanks use up some of the 16 characters. "123
  // 456 789" gives "123456789".
  for (const char c : tfn.substr(0, SerialLength))
    if (c != ' ') value += c;
  return value;
}

// "#8": the key serial number's first 16 characters, "0" in front up to 16.
std::string KeySerialValue(const std::string& serial) {
  const std::string cut = serial.substr(0, SerialLength);
  // The cut above keeps this subtraction from going below zero. "1A2B" gets twelve zeros in front,
  // an empty serial gives sixteen.
  return std::string(SerialLength - cut.size(), '0') + cut;
}

}  // namespace

void TMyParser::Parse(const std::string& text) {
  text_ = text;
  items_.clear();
  std::size_t start = 0;
  // "a&&b" gives "a", "" and "b"; "a&b&" gives two items, because start then equals the size and
  // the loop ends. An empty text gives none.
  while (start < text.size()) {
    const std::size_t end = text.find(Separator, start);
    if (end == std::string::npos) {
      items_.push_back(text.substr(start));
      break;
    }
    items_.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

std::string TMyParser::Item(int n) const {
  if (n == 0) return text_;
  if (n < 0 || n > Count()) return std::string();
  return items_[static_cast<std::size_t>(n - 1)];
}

std::string HexByte(unsigned char b) {
  static const char digits[] = "0123456789ABCDEF";
  return {digits[b >> 4], digits[b & 0x0F]};
}

std::string UrlEncodeChar(char ch) {
  const auto b = static_cast<unsigned char>(ch);
  if (b == '*' || b == '-' || b == '.' || b == '@' || b == '_' || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z'))
    return std::string(1, ch);
  if (b == ' ') return "+";
  std::string encoded(1, '%');
  encoded += HexByte(b);
  return encoded;
}

int UrlEncodeFile(const std::string& fileName, std::ostream* stream) {
  if (stream == nullptr) return 1;
  if (!FileExists(fileName)) return 2;
  std::string bytes;
  if (!ReadWholeFile(fileName, &bytes)) return 3;
  for (const char c : bytes) *stream << UrlEncodeChar(c);
  return 0;
}

std::string ReplaceToken(std::string line, const std::string& placeholder, const std::string& value) {
  // The search goes on after each value put in, so that a value holding the
  // placeholder is left as it is.
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = line.find(placeholder, from);
    if (at == std::string::npos) break;
    const std::size_t next = at + placeholder.size();
    // "#1" also begins "#10", and the next character tells them apart: at "#10" the pass for "#1"
    // meets the 0 and stops, leaving the token to its own pass.
    if (next >= line.size() || (line[next] != '"' && line[next] != ' ')) break;
    line.replace(at, placeholder.size(), value);
    from = at + value.size();
  }
  return line;
}

std::string HtmlEscape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  // One pass over the input, so the "&" of a reference just added is not escaped again.
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string LodgmentServiceAddress() {
  return GetPrivateProfileString("Settings", "LodgmentURL", "https://lodgment.morvane.invalid/lodge", "morvane.ini");
}

std::string BuiltInSendPageTemplate() { return std::string(SendPageTemplate, SendPageTemplateSize); }

void PlaceSendPageTemplate() {
  if (FileExists(SendPageTemplateName)) return;
  if (!WriteFileAtomically(SendPageTemplateName, BuiltInSendPageTemplate(), 0600))
    throw EInOutError(std::string("Cannot create file \"") + SendPageTemplateName + "\"", errno);
}

void SetSendPageMessageHook(SendPageMessageHook hook) { MessageHook() = std::move(hook); }

void BuildSendPage(const std::string& dataLine) {
  std::string source;
  if (!ReadWholeFile(SendPageTemplateName, &source))
    throw EInOutError(std::string("Cannot open file \"") + SendPageTemplateName + "\"", ENOENT);
  TStringList lines;
  lines.SetText(source);
  // Returns before the old page is deleted, so a page from an earlier run stays.
  if (lines.Count() == 0) return;
  const std::string serial = GetPrivateProfileString("SECURE", "szKeySerialNo", "", "morvane.ini");

  TMyParser parser;
  parser.Separator = '&';
  parser.Parse(dataLine);
  const std::string securedFile = parser.Item(SecuredFile);
  // A line with another number of items still gives a page, but without the secured file and
  // without the message.
  const bool complete = parser.Count() == DataItemCount;
  const bool securedPresent = complete && FileExists(securedFile);
  if (complete && !securedPresent && MessageHook()) MessageHook()("ERROR", "File error");

  const std::pair<const char*, std::string> values[] = {
      {"#0", LodgmentServiceAddress()},
      {"#1", parser.Item(FirstName)},
      {"#2", parser.Item(DateTime)},
      {"#3", parser.Item(Surname)},
      {"#4", TaxFileNumberValue(parser.Item(TaxFileNumber))},
      {"#6", parser.Item(BirthDate)},
      {"#7", parser.Item(Size)},
      {"#8", KeySerialValue(serial)},
      {"#9", parser.Item(Postcode)},
      {"#10", parser.Item(Version)},
  };
  std::ostringstream page;
  for (int i = 0; i + 1 < lines.Count(); ++i) {
    std::string line = lines.Strings(i);
    for (const auto& [placeholder, value] : values) line = ReplaceToken(line, placeholder, HtmlEscape(value));
    // "#5" is not in the table because its whole line is replaced. The URL form goes in without
    // HtmlEscape: it holds only letters, digits and * - . @ _ + %, none of which HTML treats
    // specially.
    if (line.find("#5") == std::string::npos) {
      page << line;
    } else if (securedPresent) {
      UrlEncodeFile(securedFile, &page);
    }
  }

  DeleteFile(std::string(SendPageFileName));  // a page of another spelling, or another mode
  if (!WriteFileAtomically(SendPageFileName, page.str(), 0600))
    throw EInOutError(std::string("Cannot create file \"") + SendPageFileName + "\"", errno);
}
