/*
 * Reads and writes the entries of one ini file: path() gives the section and m_fileName the file
 * of each profile call. Numbers are stored as text, so a numeric read fetches the entry through
 * readString and hands it to ParseNumber, while a numeric write formats the value and passes it to
 * writeString. The methods ending in Ex run their plain counterpart and pass its result to
 * checkedEntry with the entry name.
 */
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/win32/winprofile.h"
#include "security/system/configfile.h"
#include "security/system/qoexception.h"

namespace {

constexpr unsigned int kIniPathCapacity = 256;
// The text buffer of a number entry.
constexpr unsigned int kNumberTextSize = 24;

// Both letter cases count, and a digit too large for the base is none: 'a' is 10, valid in base 16
// but -1 in base 10.
int DigitValue(char c, unsigned int base) {
  int digit = -1;
  if (c >= '0' && c <= '9') digit = c - '0';
  if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
  return digit < static_cast<int>(base) ? digit : -1;
}

// The number that the text begins with, after blanks (hexadecimal numbers
// may carry a 0x prefix); false when it begins with no digit or the number
// does not fit 32 bits.
bool ParseNumber(const char* text, unsigned int base, unsigned int* value) {
  while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r' || *text == '\v' || *text == '\f') ++text;
  // The prefix is skipped only when a hex digit follows; "0x" alone is read as 0 from its leading
  // zero.
  if (base == 16 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X') && DigitValue(text[2], base) >= 0) text += 2;
  if (DigitValue(*text, base) < 0) return false;
  unsigned long long n = 0;
  for (; DigitValue(*text, base) >= 0; ++text) {
    n = n * base + static_cast<unsigned int>(DigitValue(*text, base));
    // Checked after each digit, so n cannot outgrow 64 bits however long the text is. For
    // "4294967296" n is 429496729 before the last digit and 4294967296 after it, one too many.
    if (n > 0xFFFFFFFFull) return false;
  }
  *value = static_cast<unsigned int>(n);
  // Whatever follows the digits is ignored: "12abc" in base 10 gives 12.
  return true;
}

}  // namespace

CIniFileConfig::CIniFileConfig(const char* fileName, const char* initialPath)
    : CConfigFile(initialPath, kIniPathCapacity) {
  const std::size_t length = fileName == nullptr ? 0 : std::strlen(fileName);
  // The terminator needs a place too, so a name of exactly kFileNameSize characters is already too
  // long.
  if (length >= kFileNameSize) {
    const std::string text = "Ini file name too long : " + std::string(fileName);
    raise(__FILE_NAME__, __LINE__, text.c_str(), fileName);
  }
  if (length != 0) std::memcpy(m_fileName, fileName, length + 1);
}

CIniFileConfig::CIniFileConfig(const CIniFileConfig& other) : CConfigFile(other) {
  std::memcpy(m_fileName, other.m_fileName, sizeof m_fileName);
}

CIniFileConfig& CIniFileConfig::operator=(const CIniFileConfig& other) {
  // memcpy must not get overlapping ranges, as self-assignment would give it.
  if (this == &other) return *this;
  CConfigFile::operator=(other);
  std::memcpy(m_fileName, other.m_fileName, sizeof m_fileName);
  return *this;
}

unsigned int CIniFileConfig::readString(const char* name, char* buffer, unsigned int size, const char* defaultValue) {
  if (buffer == nullptr || size == 0) return 0;
  const std::string text =
      GetPrivateProfileString(path(), name, defaultValue == nullptr ? "" : defaultValue, m_fileName);
  // One byte is kept for the terminator: "modules" read into 5 bytes leaves "modu" and returns 4.
  const std::size_t copied = std::min<std::size_t>(text.size(), size - 1);
  std::memcpy(buffer, text.data(), copied);
  buffer[copied] = '\0';
  return static_cast<unsigned int>(copied);
}

unsigned int CIniFileConfig::readStringEx(const char* name, char* buffer, unsigned int size, const char* defaultValue) {
  return checkedEntry(readString(name, buffer, size, defaultValue), name);
}

int CIniFileConfig::readParsed(const char* name, unsigned int& value, unsigned int defaultValue, unsigned int base) {
  // Set first because ParseNumber leaves value alone when it fails, so the default survives a
  // missing, malformed or too large entry.
  value = defaultValue;
  char text[kNumberTextSize];
  if (CIniFileConfig::readString(name, text, sizeof text, "") == 0) return 0;
  return ParseNumber(text, base, &value) ? 1 : 0;
}

int CIniFileConfig::readNumber(const char* name, unsigned int& value, unsigned int defaultValue) {
  return readParsed(name, value, defaultValue, 10);
}

int CIniFileConfig::readNumberEx(const char* name, unsigned int& value, unsigned int defaultValue) {
  return checkedEntry(readNumber(name, value, defaultValue), name);
}

int CIniFileConfig::readHex(const char* name, unsigned int& value, unsigned int defaultValue) {
  return readParsed(name, value, defaultValue, 16);
}

int CIniFileConfig::readHexEx(const char* name, unsigned int& value, unsigned int defaultValue) {
  return checkedEntry(readHex(name, value, defaultValue), name);
}

int CIniFileConfig::writeString(const char* name, const char* value) {
  return WritePrivateProfileString(path(), name, value, m_fileName);
}

int CIniFileConfig::writeStringEx(const char* name, const char* value) {
  return checkedEntry(writeString(name, value), name);
}

int CIniFileConfig::writeNumber(const char* name, unsigned int value) {
  char text[kNumberTextSize];
  std::snprintf(text, sizeof text, "%u", value);
  return writeString(name, text) != 0 ? 1 : 0;
}

int CIniFileConfig::writeNumberEx(const char* name, unsigned int value) {
  return checkedEntry(writeNumber(name, value), name);
}

int CIniFileConfig::writeHex(const char* name, unsigned int value) {
  char text[kNumberTextSize];
  // Written without a prefix, 255 as "ff", which readHex takes back.
  std::snprintf(text, sizeof text, "%x", value);
  return writeString(name, text) != 0 ? 1 : 0;
}

int CIniFileConfig::writeHexEx(const char* name, unsigned int value) {
  return checkedEntry(writeHex(name, value), name);
}

int CIniFileConfig::findSubKeys(unsigned int& count, char**& names) {
  // No sub keys are reported; clearing the outputs keeps stale values from the caller.
  count = 0;
  names = nullptr;
  return 0;
}
