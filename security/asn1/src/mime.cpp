#include "security/asn1/mime.h"

#include <cstring>
#include <fstream>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/qoutil/base64.h"

namespace {

// The content types by index.
const char* const kContentTypes[] = {
    "application/octet-stream", "application/x-pkcs7-mime",
    "application/x-pkcs10",     "application/x_private_key_transport_file",
    "application/pkcs7-mime",
};
constexpr int kContentTypeCount = 5;

// A header line with its continuations holds at most this many characters.
constexpr std::size_t kMaxLine = 1023;

bool isWhite(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool sameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

std::string_view trimmed(std::string_view v) {
  while (!v.empty() && isWhite(static_cast<unsigned char>(v.front()))) v.remove_prefix(1);
  while (!v.empty() && isWhite(static_cast<unsigned char>(v.back()))) v.remove_suffix(1);
  return v;
}

std::string_view cutAt(std::string_view v, char c) {
  std::size_t at = v.find(c);
  return at == std::string_view::npos ? v : v.substr(0, at);
}

// A value's first word: cut before the first ";" and then the first space.
std::string_view firstWord(std::string_view v) { return cutAt(cutAt(v, ';'), ' '); }

// One header line, its continuation lines joined to it without their CR LF.
// False for no line: the empty line that ends the block (consumed), a line
// of more than kMaxLine characters, or an input that ends or fails first.
bool readHeaderLine(std::istream& in, std::string& line) {
  line.clear();
  for (;;) {
    for (;;) {
      if (line.size() > kMaxLine) return false;
      int c = in.peek();
      if (!in.good() || c == '\r') break;
      line.push_back(static_cast<char>(in.get()));
    }
    if (line.size() > kMaxLine || !in.good()) return false;
    in.get();  // the CR
    in.get();  // the character after it, taken as the LF
    int next = in.peek();
    if (in.good() && next != '\r' && isWhite(next) && !line.empty()) continue;
    return !line.empty();
  }
}

// Appends text to the zero-terminated name in a buffer of kMimeFileNameRoom
// characters, as far as the room allows.
void appendName(char* buffer, std::string_view text) {
  std::size_t held = strnlen(buffer, kMimeFileNameRoom - 1);
  std::size_t take = std::min(text.size(), static_cast<std::size_t>(kMimeFileNameRoom - 1) - held);
  std::memcpy(buffer + held, text.data(), take);
  buffer[held + take] = '\0';
}

}  // namespace

extern "C" {

MimeStatus MimeEncode(std::istream& in, std::ostream& out, int contentType, const char* fileName) {
  if (!out.good() || !in.good()) return MIME_STREAM;
  if (contentType < 0 || contentType >= kContentTypeCount) return MIME_BAD_CONTENT_TYPE;
  std::string header = "MIME-Version: 1.0\r\nContent-Type: ";
  header += kContentTypes[contentType];
  header += "\r\nContent-Transfer-Encoding: base64\r\n";
  if (fileName) {
    header += "X-Content-Filename: ";
    header += fileName;
    header += "\r\n";
  }
  header += "\r\n";
  out.write(header.data(), static_cast<std::streamsize>(header.size()));
  if (Base64Encode(in, out) != 0) return MIME_ENCODE_FAILED;
  // What still sits in the stream's buffer must reach its file too.
  return out.flush().good() ? MIME_OK : MIME_ENCODE_FAILED;
}

MimeStatus MimeDecode(std::istream& in, std::ostream& out, int* contentType, char* fileName) {
  if (!in.good()) return MIME_STREAM;
  std::vector<std::string> lines;
  for (std::string line; readHeaderLine(in, line);) lines.push_back(line);

  int counted = 0;
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
    const std::string_view line(*it);
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;  // no name: an unknown header
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = trimmed(line.substr(colon + 1));
    if (sameText(name, "Content-Type")) {
      const std::string_view type = firstWord(value);
      int found = -1;
      for (int i = 0; i < kContentTypeCount && found < 0; ++i)
        if (sameText(type, kContentTypes[i])) found = i;
      if (found < 0) return MIME_BAD_CONTENT_TYPE;
      if (contentType) *contentType = found;
    } else if (sameText(name, "Content-Transfer-Encoding")) {
      if (!sameText(firstWord(value), "base64")) return MIME_BAD_ENCODING;
    } else if (sameText(name, "X-Content-Filename")) {
      if (fileName) appendName(fileName, cutAt(value, ';'));
    } else if (sameText(name, "MIME-Version")) {
      if (firstWord(value) != "1.0") return MIME_BAD_VERSION;
    } else {
      continue;
    }
    ++counted;
  }
  if (!counted) return MIME_NO_HEADERS;
  if (!out.good()) return MIME_STREAM;
  const short decoded = Base64Decode(in, out);
  if (decoded != 0) return static_cast<MimeStatus>(decoded);
  return out.flush().good() ? MIME_OK : MIME_STREAM;
}

MimeStatus MimeEncodeFile(const char* inPath, const char* outPath, int contentType, const char* fileName) {
  std::ofstream out;
  if (outPath) out.open(outPath, std::ios::binary | std::ios::trunc);
  std::ifstream in;
  if (inPath) in.open(inPath, std::ios::binary);
  if (!outPath) out.setstate(std::ios::failbit);
  if (!inPath) in.setstate(std::ios::failbit);
  return MimeEncode(in, out, contentType, fileName);
}

MimeStatus MimeDecodeFile(const char* inPath, const char* outPath, int* contentType, char* fileName) {
  std::ifstream in;
  if (inPath) in.open(inPath, std::ios::binary);
  if (!inPath || !in.is_open()) return MIME_STREAM;
  std::ofstream out;
  if (outPath) out.open(outPath, std::ios::binary | std::ios::trunc);
  if (!outPath) out.setstate(std::ios::failbit);
  return MimeDecode(in, out, contentType, fileName);
}
}
