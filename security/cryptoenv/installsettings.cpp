// The installation settings file and its secrets.
#include "security/cryptoenv/installsettings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/win32/winfiles.h"
#include "platform/win32/winprofile.h"
#include "security/cryptoenv/internal.h"

// The default of an installation that sets no key of its own.
const unsigned char CInstallSettings::kDefaultPasswordDerivationKey[16] = {
    0x5A, 0x3C, 0x96, 0xE1, 0x0F, 0x7B, 0x2D, 0x48, 0xC3, 0xA5, 0x19, 0x6E, 0xF0, 0x84, 0x27, 0xBD};

const unsigned char CInstallSettings::kDefaultRootHashKey[16] = {0xB4, 0x61, 0x2E, 0xD9, 0x57, 0x0A, 0xC8, 0x93,
                                                                 0x3F, 0xE6, 0x15, 0x7C, 0xA2, 0x4B, 0xD0, 0x68};

const unsigned char CInstallSettings::kDefaultIntegrityConstant[8] = {0x6D, 0xE2, 0x19, 0xA7, 0x4C, 0x85, 0x3B, 0xF0};

namespace {

constexpr const char* kTemplate =
    "; Installation settings of the security libraries. Values are bytes in\r\n"
    "; hexadecimal; an entry left out takes the built-in default. Every program\r\n"
    "; that reads the same user and key stores must use the same values.\r\n"
    ";\r\n"
    "; [Installation]\r\n"
    "; PasswordDerivationKey=<16 bytes>\r\n"
    "; RootHashKey=<16 bytes>\r\n"
    "; IntegrityConstant=<8 bytes>\r\n"
    ";\r\n"
    "; The hardware security processor (qohsp32) reads its own two entries here:\r\n"
    "; ProcessorConstant=<16 bytes>\r\n"
    "; ProcessorStateFile=<path of the file that keeps its loaded SMK>\r\n"
    ";\r\n"
    "; The processor's users: the two constants of their SMKEK and the names of\r\n"
    "; the internal user (126 characters in 0x01 to 0x7F each):\r\n"
    "; HspSmkek1=<16 bytes>\r\n"
    "; HspSmkek2=<16 bytes>\r\n"
    "; HspUserName=<126 bytes>\r\n"
    "; HspOrgName=<126 bytes>\r\n";

// Makes the file with mode 0600 unless it exists (whatever the spelling).
void createIfMissing(const std::string& file) {
  if (GetFileAttributes(file.c_str()) != INVALID_FILE_ATTRIBUTES) return;
  const std::string::size_type slash = file.find_last_of('/');
  if (slash != std::string::npos && slash > 0) CreateFolders(file.substr(0, slash));
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return;
  const std::size_t n = std::strlen(kTemplate);
  [[maybe_unused]] const ssize_t written = ::write(fd, kTemplate, n);
  ::close(fd);
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The value as exactly size bytes into out; false when it is anything else.
bool parseHex(const std::string& text, unsigned int size, CDataBlock& out) {
  out.setSpace(size);
  out.clear();
  int high = -1;
  for (char c : text) {
    if (c == ' ' || c == '\t') continue;
    const int d = hexDigit(c);
    if (d < 0 || out.length() == size) return false;
    if (high < 0) {
      high = d;
      continue;
    }
    const unsigned char byte = static_cast<unsigned char>(high * 16 + d);
    out.set(&byte, 1, out.length());
    high = -1;
  }
  return high < 0 && out.length() == size;
}

}  // namespace

std::string CInstallSettings::path() {
  const char* given = std::getenv(kPathVariable);
  std::string file = given && *given ? ResolvePath(NativePath(given)) : GetWindowsDirectory() + "/" + kFileName;
  createIfMissing(file);
  return ResolvePath(file);
}

CInstallSettings::Source CInstallSettings::secret(const char* name, unsigned int size, const unsigned char* fallback,
                                                  CDataBlock& out) {
  const std::string file = path();
  std::string value = GetPrivateProfileString(kSection, name, "", file.c_str());
  Source source = DEFAULTED;
  if (!value.empty()) {
    CDataBlock parsed;
    if (parseHex(value, size, parsed)) {
      out.set(parsed.data(), size);
      source = FROM_FILE;
    } else {
      source = MALFORMED;
    }
    qocry_detail::wipe(parsed);
    qocry_detail::wipe(value.data(), value.size());
  }
  if (source != FROM_FILE) out.set(fallback, size);
  return source;
}

CInstallSettings::Source CInstallSettings::passwordDerivationKey(CDataBlock& out) {
  return secret(kPasswordDerivationKey, kPasswordDerivationKeySize, kDefaultPasswordDerivationKey, out);
}

CInstallSettings::Source CInstallSettings::rootHashKey(CDataBlock& out) {
  return secret(kRootHashKey, kRootHashKeySize, kDefaultRootHashKey, out);
}

CInstallSettings::Source CInstallSettings::integrityConstant(CDataBlock& out) {
  return secret(kIntegrityConstant, kIntegrityConstantSize, kDefaultIntegrityConstant, out);
}

std::string CInstallSettings::folder() {
  const std::string file = path();
  const std::string::size_type slash = file.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? std::string("/") : file.substr(0, slash);
}
