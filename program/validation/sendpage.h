// The send page "SENDTO.HTM": the template "send.htm" of the program folder
// with its placeholders filled from the lodgment data line, and the line that
// holds "#5" replaced by the URL form of the secured file. The browser opened
// on it sends the secured return to the agency's lodgment service.
//
// Every value put into the page is HTML-escaped, so that no text of the
// return can change the page. The page holds the tax file number and the date
// of birth: it is written readable by the user alone (mode 0600) and deleted
// when the program closes.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

extern const char SendPageFileName[];      // "SENDTO.HTM"
extern const char SendPageTemplateName[];  // "send.htm"

// Splits a text into items at a separator character.
class TMyParser {
 public:
  char Separator = ' ';
  // Remembers the text and splits it; a separator at the end is implied, two
  // in a row give an empty item.
  void Parse(const std::string& text);
  // Item n counted from 1; 0 gives the whole text; a number above the count
  // gives an empty text.
  std::string Item(int n) const;
  int Count() const { return static_cast<int>(items_.size()); }

 private:
  std::string text_;
  std::vector<std::string> items_;
};

// The two upper-case hexadecimal digits of b.
std::string HexByte(unsigned char b);
// The URL form of a character: * - . @ A-Z _ a-z stay, a blank becomes "+",
// every other byte (digits included) "%" and its two hexadecimal digits.
std::string UrlEncodeChar(char ch);
// Appends the URL form of every byte of the file to the stream: 0 when done,
// 1 without a stream, 2 when the file does not exist, 3 when it cannot be read.
int UrlEncodeFile(const std::string& fileName, std::ostream* stream);
// The line with every occurrence of the placeholder that a double quote or a
// blank follows replaced by the value, up to the first occurrence that
// neither follows (it and every later one stay).
std::string ReplaceToken(std::string line, const std::string& placeholder, const std::string& value);
// The text with & < > " ' written as HTML character references.
std::string HtmlEscape(const std::string& text);

// The address of the lodgment service that the page posts to: the setting
// LodgmentURL of the section Settings of morvane.ini; by default an address
// that reaches no host. It takes the template's placeholder "#0".
std::string LodgmentServiceAddress();

// The program's own template, as delivered in the program folder.
std::string BuiltInSendPageTemplate();
// Writes the program's own template "send.htm" into the current folder when
// the folder holds no template (in any letter case); a template there is
// kept. A template that cannot be written raises EInOutError.
void PlaceSendPageTemplate();

// Builds "SENDTO.HTM" in the current folder from the "&"-separated data line
// (first name, date and time, surname, tax file number, secured file, date of
// birth, postcode, version, size of the secured file). A template without
// lines creates nothing. A template that cannot be read raises EInOutError
// (nothing written); the caller shows it and does not open the browser.
void BuildSendPage(const std::string& dataLine);

// The message box that BuildSendPage shows (caption, text; one OK button).
// Without a hook nothing is shown.
using SendPageMessageHook = std::function<void(const std::string& caption, const std::string& text)>;
void SetSendPageMessageHook(SendPageMessageHook hook);
