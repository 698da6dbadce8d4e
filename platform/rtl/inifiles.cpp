/*
 * Reads and writes ini files through the private-profile functions. The object keeps only the file
 * name, and each access goes to those functions again. Integers and booleans are layered on
 * ReadString and WriteString, so they share the text form and the exception on a failed write. The
 * list readers need a non-null list and replace its contents within one update, so it reports a
 * single OnChange.
 */
#include "platform/rtl/inifiles.h"

#include "platform/win32/win32.h"

std::string TIniFile::ReadString(const std::string& section, const std::string& ident, const std::string& def) const {
  return GetPrivateProfileString(section.c_str(), ident.c_str(), def.c_str(), file_name_.c_str());
}

void TIniFile::WriteString(const std::string& section, const std::string& ident, const std::string& value) {
  if (!WritePrivateProfileString(section.c_str(), ident.c_str(), value.c_str(), file_name_.c_str()))
    throw EIniFileException("Unable to write to " + file_name_);
}

// A missing key reads as "", which is no number and so gives the default. "0x1F" becomes "$1F",
// the hexadecimal form StrToIntDef takes, and gives 31.
int TIniFile::ReadInteger(const std::string& section, const std::string& ident, int def) const {
  std::string s = ReadString(section, ident, "");
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) s = "$" + s.substr(2);
  return StrToIntDef(s, def);
}

void TIniFile::WriteInteger(const std::string& section, const std::string& ident, int value) {
  WriteString(section, ident, IntToStr(value));
}

// Any non-zero number is true; text such as "true" is no number and gives the default.
bool TIniFile::ReadBool(const std::string& section, const std::string& ident, bool def) const {
  return ReadInteger(section, ident, def ? 1 : 0) != 0;
}

void TIniFile::WriteBool(const std::string& section, const std::string& ident, bool value) {
  WriteString(section, ident, value ? "1" : "0");
}

void TIniFile::ReadSection(const std::string& section, TStrings* keys) const {
  keys->BeginUpdate();
  keys->Clear();
  for (const auto& k : GetPrivateProfileSectionKeys(section.c_str(), file_name_.c_str())) keys->Add(k);
  keys->EndUpdate();
}

void TIniFile::ReadSections(TStrings* sections) const {
  sections->BeginUpdate();
  sections->Clear();
  for (const auto& s : GetPrivateProfileSectionNames(file_name_.c_str())) sections->Add(s);
  sections->EndUpdate();
}

void TIniFile::ReadSectionValues(const std::string& section, TStrings* lines) const {
  lines->BeginUpdate();
  lines->Clear();
  for (const auto& l : GetPrivateProfileSection(section.c_str(), file_name_.c_str())) lines->Add(l);
  lines->EndUpdate();
}

void TIniFile::EraseSection(const std::string& section) {
  // A null key name removes the whole section.
  if (!WritePrivateProfileString(section.c_str(), nullptr, nullptr, file_name_.c_str()))
    throw EIniFileException("Unable to write to " + file_name_);
}

void TIniFile::DeleteKey(const std::string& section, const std::string& ident) {
  // A null value removes the key, where an empty string would keep it.
  WritePrivateProfileString(section.c_str(), ident.c_str(), nullptr, file_name_.c_str());
}

bool TIniFile::SectionExists(const std::string& section) const {
  return !GetPrivateProfileSectionKeys(section.c_str(), file_name_.c_str()).empty();
}

// Searches the key names, so a key with an empty value still counts as present.
bool TIniFile::ValueExists(const std::string& section, const std::string& ident) const {
  for (const auto& k : GetPrivateProfileSectionKeys(section.c_str(), file_name_.c_str()))
    if (SameText(k, ident)) return true;
  return false;
}
