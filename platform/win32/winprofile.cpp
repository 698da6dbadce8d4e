#include "platform/win32/winprofile.h"

#include <cstdlib>

#include "platform/win32/wincase.h"
#include "platform/win32/winfiles.h"

namespace {

std::string Trim(const std::string& s) {
  std::size_t b = 0;
  std::size_t e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return s.substr(b, e - b);
}

struct Line {
  std::string text;
};

struct Profile {
  std::vector<std::string> lines;
};

std::vector<std::string> SplitLines(const std::string& data) {
  std::vector<std::string> lines;
  std::string cur;
  for (std::size_t i = 0; i < data.size(); ++i) {
    const char c = data[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(cur);
      cur.clear();
      if (c == '\r' && i + 1 < data.size() && data[i + 1] == '\n') ++i;
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) lines.push_back(cur);
  return lines;
}

// A section header line: "[name]" after leading blanks; gives the name.
bool IsSection(const std::string& line, std::string* name) {
  const std::string t = Trim(line);
  if (t.empty() || t[0] != '[') return false;
  const std::size_t close = t.find(']');
  if (name != nullptr) *name = Trim(close == std::string::npos ? t.substr(1) : t.substr(1, close - 1));
  return true;
}

bool KeyOf(const std::string& line, std::string* key, std::string* value) {
  const std::size_t eq = line.find('=');
  if (eq == std::string::npos) return false;
  if (key != nullptr) *key = Trim(line.substr(0, eq));
  if (value != nullptr) *value = Trim(line.substr(eq + 1));
  return true;
}

// Line range [begin, end) of the first section of that name (begin = header).
bool FindSection(const std::vector<std::string>& lines, const std::string& section, std::size_t* begin,
                 std::size_t* end) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string name;
    if (!IsSection(lines[i], &name) || !SameText(name, section)) continue;
    std::size_t j = i + 1;
    while (j < lines.size() && !IsSection(lines[j], nullptr)) ++j;
    *begin = i;
    *end = j;
    return true;
  }
  return false;
}

std::vector<std::string> Load(const std::string& path) {
  std::string data;
  if (!ReadWholeFile(path, &data)) return {};
  return SplitLines(data);
}

bool Store(const std::string& path, const std::vector<std::string>& lines) {
  std::string data;
  for (const auto& l : lines) data += l + "\r\n";
  return WriteFileAtomically(path, data, 0600);
}

std::string Unquote(const std::string& v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

}  // namespace

std::string ProfilePath(const char* fileName) {
  std::string name = NativePath(fileName == nullptr ? "" : fileName);
  if (name.find('/') == std::string::npos) name = GetWindowsDirectory() + "/" + name;
  return ResolvePath(name);
}

std::string GetPrivateProfileString(const char* section, const char* key, const char* defaultValue,
                                    const char* fileName) {
  const std::string fallback = defaultValue == nullptr ? "" : defaultValue;
  if (section == nullptr || key == nullptr) return fallback;
  const std::vector<std::string> lines = Load(ProfilePath(fileName));
  std::size_t b = 0;
  std::size_t e = 0;
  if (!FindSection(lines, section, &b, &e)) return fallback;
  for (std::size_t i = b + 1; i < e; ++i) {
    std::string k;
    std::string v;
    if (KeyOf(lines[i], &k, &v) && SameText(k, key)) return Unquote(v);
  }
  return fallback;
}

UINT GetPrivateProfileInt(const char* section, const char* key, int defaultValue, const char* fileName) {
  const std::string marker = "\x01missing";
  const std::string v = GetPrivateProfileString(section, key, marker.c_str(), fileName);
  if (v == marker) return static_cast<UINT>(defaultValue);
  std::size_t i = 0;
  bool negative = false;
  if (i < v.size() && (v[i] == '-' || v[i] == '+')) negative = v[i++] == '-';
  unsigned long long n = 0;
  while (i < v.size() && v[i] >= '0' && v[i] <= '9') {
    n = n * 10 + static_cast<unsigned>(v[i] - '0');
    if (n > 0xFFFFFFFFULL) n = 0xFFFFFFFFULL;
    ++i;
  }
  if (negative) return 0;
  return static_cast<UINT>(n);
}

BOOL WritePrivateProfileString(const char* section, const char* key, const char* value, const char* fileName) {
  if (section == nullptr) return 0;
  const std::string path = ProfilePath(fileName);
  std::vector<std::string> lines = Load(path);
  std::size_t b = 0;
  std::size_t e = 0;
  const bool has_section = FindSection(lines, section, &b, &e);
  if (key == nullptr) {
    if (!has_section) return 1;
    lines.erase(lines.begin() + static_cast<long>(b), lines.begin() + static_cast<long>(e));
    return Store(path, lines) ? 1 : 0;
  }
  if (!has_section) {
    if (value == nullptr) return 1;
    lines.push_back(std::string("[") + section + "]");
    lines.push_back(std::string(key) + "=" + value);
    return Store(path, lines) ? 1 : 0;
  }
  for (std::size_t i = b + 1; i < e; ++i) {
    std::string k;
    if (!KeyOf(lines[i], &k, nullptr) || !SameText(k, key)) continue;
    if (value == nullptr) {
      lines.erase(lines.begin() + static_cast<long>(i));
    } else {
      lines[i] = std::string(key) + "=" + value;
    }
    return Store(path, lines) ? 1 : 0;
  }
  if (value == nullptr) return 1;
  // New key: after the section's last non-blank line.
  std::size_t at = e;
  while (at > b + 1 && Trim(lines[at - 1]).empty()) --at;
  lines.insert(lines.begin() + static_cast<long>(at), std::string(key) + "=" + value);
  return Store(path, lines) ? 1 : 0;
}

std::vector<std::string> GetPrivateProfileSectionNames(const char* fileName) {
  std::vector<std::string> names;
  for (const auto& l : Load(ProfilePath(fileName))) {
    std::string name;
    if (IsSection(l, &name)) names.push_back(name);
  }
  return names;
}

std::vector<std::string> GetPrivateProfileSectionKeys(const char* section, const char* fileName) {
  std::vector<std::string> keys;
  if (section == nullptr) return keys;
  const std::vector<std::string> lines = Load(ProfilePath(fileName));
  std::size_t b = 0;
  std::size_t e = 0;
  if (!FindSection(lines, section, &b, &e)) return keys;
  for (std::size_t i = b + 1; i < e; ++i) {
    std::string k;
    if (KeyOf(lines[i], &k, nullptr)) keys.push_back(k);
  }
  return keys;
}

std::vector<std::string> GetPrivateProfileSection(const char* section, const char* fileName) {
  std::vector<std::string> out;
  if (section == nullptr) return out;
  const std::vector<std::string> lines = Load(ProfilePath(fileName));
  std::size_t b = 0;
  std::size_t e = 0;
  if (!FindSection(lines, section, &b, &e)) return out;
  for (std::size_t i = b + 1; i < e; ++i) {
    std::string k;
    std::string v;
    if (KeyOf(lines[i], &k, &v)) {
      out.push_back(k + "=" + v);
    } else if (!Trim(lines[i]).empty()) {
      out.push_back(Trim(lines[i]));
    }
  }
  return out;
}
