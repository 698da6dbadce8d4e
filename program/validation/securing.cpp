#include "program/validation/securing.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform/rtl/sysutils.h"
#include "platform/win32/winfiles.h"
#include "platform/win32/winprocess.h"
#include "platform/win32/winprofile.h"
#include "program/engine/fields.h"
#include "program/engine/fieldstore.h"

const char SecureIniName[] = "morvane.ini";
const char SecureSection[] = "SECURE";
const char SecuredFileName[] = "lodge.p7m";
const char SealRunDefaultName[] = "SEALRUN.EXE";
const char ValidDobMismatch[] = "111";
const char ValidStop[] = "112";
const std::vector<std::string> SealRunLeftovers = {"keys.db", "pkey.bin", "users.db", "keyusage.txt"};

SecureIniWriter SecureIniWrite = [](const char* section, const char* key, const char* value, const char* file) {
  return WritePrivateProfileString(section, key, value, file);
};

namespace {

constexpr int GivenNameField = 576;
constexpr int SurnameField = 7;
constexpr int TaxFileNumberField = 1;
constexpr int HomePostcodeField = 25;
constexpr int PostalPostcodeField = 15;

void WriteSecure(const char* key, const std::string& value) {
  SecureIniWrite(SecureSection, key, value.c_str(), SecureIniName);
}

std::string WithoutTrailingSlash(std::string folder) {
  while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  return folder;
}

bool IsExecutableFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The folder of the running program; empty when it cannot be read.
std::string RunningProgramFolder() {
  char buffer[4096];
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return {};
  const std::string path(buffer, static_cast<std::size_t>(n));
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

std::string NormalizeBirthDate() {
  const std::string stored = GetFieldText(kTaxpayerBirthDateField);
  std::string date;
  for (const char c : stored)
    if (c != ' ') date += c;
  if (date.size() < 6) return stored;
  if (date[1] == '/') date.insert(0, 1, '0');
  if (date.size() >= 5 && date[4] == '/') date.insert(3, 1, '0');
  if (date.size() == 8) date.insert(6, "19");
  SetFieldStr(kTaxpayerBirthDateField, date, false);
  return date;
}

std::string LodgmentPostcode() {
  for (const int field : {HomePostcodeField, PostalPostcodeField})
    if (FieldPresent(field)) return GetFieldText(field).substr(0, 4);
  return "5999";
}

std::string LodgmentDateTime(const SYSTEMTIME& time) {
  static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const int month = time.wMonth >= 1 && time.wMonth <= 12 ? time.wMonth : 1;
  const int hour12 = time.wHour % 12 == 0 ? 12 : time.wHour % 12;
  char text[64];
  std::snprintf(text, sizeof text, "%d %s, %04d %02d:%02d %s", time.wDay, months[month - 1], time.wYear, hour12,
                time.wMinute, time.wHour < 12 ? "AM" : "PM");
  return std::string(text).substr(0, 20);
}

std::string BuildDataLine(const std::string& birthDate, const std::string& postcode, const std::string& version,
                          const SYSTEMTIME& time) {
  return GetFieldText(GivenNameField) + "&" + LodgmentDateTime(time) + "&" + GetFieldText(SurnameField) + "&" +
         GetFieldText(TaxFileNumberField) + "&" + SecuredFileName + "&" + birthDate + "&" + postcode + "&" + version;
}

std::string SealRunParameters() {
  return (GetFieldText(GivenNameField) + " " + GetFieldText(SurnameField)).substr(0, 80);
}

void ProtectSecureIni() {
  const std::string folder = GetWindowsDirectory();
  ::chmod(folder.c_str(), 0700);
  const std::string ini = ProfilePath(SecureIniName);
  struct stat st {};
  if (::stat(ini.c_str(), &st) == 0 && (st.st_mode & 0777) != 0600) ::chmod(ini.c_str(), 0600);
}

void WriteSecureSection(const std::string& pic, const std::string& file, const std::string& folder,
                        const std::string& birthDate) {
  const std::string dir = WithoutTrailingSlash(folder);
  WriteSecure("PIC", pic);
  WriteSecure("FILE", file);
  WriteSecure("DIR", dir);
  WriteSecure("CERTDB", dir);
  WriteSecure("VALID", "0");
  WriteSecure("szKeySerialNo", "");
  WriteSecure("DOB", birthDate);
}

void ClearSecureSection() {
  WriteSecure("PIC", "");
  WriteSecure("FILE", "");
  WriteSecure("szKeySerialNo", "");
  WriteSecure("DOB", "");
  WriteSecure("VALID", "0");
}

std::string ReadSecureValid() {
  return GetPrivateProfileString(SecureSection, "VALID", "0", SecureIniName).substr(0, 10);
}

void WriteSecureFlag(const std::string& key, bool value) {
  ProtectSecureIni();
  SecureIniWrite("Secure", key.c_str(), value ? "1" : "0", SecureIniName);
}

std::int64_t FileSizeOf(const std::string& fileName) {
  struct stat st {};
  if (::stat(ResolvePath(fileName).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  if (::access(ResolvePath(fileName).c_str(), R_OK) != 0) return 0;
  return static_cast<std::int64_t>(st.st_size);
}

void DeleteSealRunLeftovers(const std::string& folder) {
  const std::string dir = IncludeTrailingBackslash(folder);
  for (const std::string& name : SealRunLeftovers)
    while (FileExists(dir + name)) {
      if (!DeleteFile(dir + name)) break;
    }
}

void DeleteTemporaryFiles(const std::string& folder) {
  const std::string dir = IncludeTrailingBackslash(folder);
  std::vector<std::string> names;
  WIN32_FIND_DATA found;
  HANDLE search = FindFirstFile((dir + "*.tmp").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) names.push_back(found.cFileName);
  } while (FindNextFile(search, &found));
  FindClose(search);
  for (const std::string& name : names) DeleteFile((dir + name).c_str());
}

std::string SealRunProgram(const std::string& programFolder) {
  const std::string setting = GetPrivateProfileString("Settings", "SealRunProgram", "", SecureIniName);
  if (!setting.empty()) return ResolvePath(setting);
  const std::string inFolder = ResolvePath(IncludeTrailingBackslash(programFolder) + SealRunDefaultName);
  if (FileExists(inFolder)) return inFolder;
  const std::string beside = RunningProgramFolder();
  if (!beside.empty() && IsExecutableFile(beside + "/sealrun")) return beside + "/sealrun";
  if (const char* path = std::getenv("PATH")) {
    std::stringstream folders(path);
    for (std::string folder; std::getline(folders, folder, ':');)
      if (!folder.empty() && IsExecutableFile(folder + "/sealrun")) return folder + "/sealrun";
  }
  return inFolder;
}

bool RunSealRun(const std::string& programFolder, const std::string& parameters) {
  return RunProcessAndWait(SealRunProgram(programFolder), {parameters}, IncludeTrailingBackslash(programFolder));
}

TInProgramFolder::TInProgramFolder(const std::string& folder, bool required) {
  const std::string current = GetCurrentDir();
  if (SetCurrentDir(folder)) {
    previous_ = current;
    return;
  }
  if (required) throw EInOutError("Cannot change to folder \"" + folder + "\"", 3);
}

TInProgramFolder::~TInProgramFolder() {
  if (!previous_.empty()) SetCurrentDir(previous_);
}
