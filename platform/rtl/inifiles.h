// The ini-file class over the private-profile functions.
#pragma once

#include <string>

#include "platform/rtl/classes.h"

VCL_EXCEPTION(EIniFileException, Exception)

class TIniFile : public TObject {
 public:
  // A name without a folder stands for a file in the Windows folder.
  explicit TIniFile(const std::string& fileName) : file_name_(fileName) {}
  const std::string& FileName() const { return file_name_; }

  std::string ReadString(const std::string& section, const std::string& ident, const std::string& def) const;
  void WriteString(const std::string& section, const std::string& ident, const std::string& value);
  // Decimal, or hexadecimal written "$1F" or "0x1F"; `def` when missing or not a number.
  int ReadInteger(const std::string& section, const std::string& ident, int def) const;
  void WriteInteger(const std::string& section, const std::string& ident, int value);
  bool ReadBool(const std::string& section, const std::string& ident, bool def) const;
  void WriteBool(const std::string& section, const std::string& ident, bool value);  // "1" / "0"
  void ReadSection(const std::string& section, TStrings* keys) const;
  void ReadSections(TStrings* sections) const;
  void ReadSectionValues(const std::string& section, TStrings* lines) const;
  void EraseSection(const std::string& section);
  void DeleteKey(const std::string& section, const std::string& ident);
  // A section counts as present when it holds a key.
  bool SectionExists(const std::string& section) const;
  bool ValueExists(const std::string& section, const std::string& ident) const;
  void UpdateFile() {}

 private:
  std::string file_name_;
};
