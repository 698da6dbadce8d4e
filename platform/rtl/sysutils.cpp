#include "platform/rtl/sysutils.h"

#include <cxxabi.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <typeinfo>

#include "platform/rtl/internal.h"
#include "platform/win32/win32.h"

// ---------------------------------------------------------------- exceptions

Exception::Exception(std::string message, int helpContext) : message_(std::move(message)), help_context_(helpContext) {}
Exception::~Exception() = default;

std::string Exception::ClassName() const { return rtl_internal::Demangle(typeid(*this).name()); }

void Abort() { throw EAbort("Operation aborted"); }

// ---------------------------------------------------------- format settings

char DecimalSeparator;
char ThousandSeparator;
char DateSeparator;
char TimeSeparator;
std::string ShortDateFormat;
std::string LongDateFormat;
std::string ShortTimeFormat;
std::string LongTimeFormat;
std::string TimeAMString;
std::string TimePMString;
std::string CurrencyString;
unsigned char CurrencyFormat;
unsigned char NegCurrFormat;
unsigned char CurrencyDecimals;
int TwoDigitYearCenturyWindow;
std::string ShortMonthNames[12];
std::string LongMonthNames[12];
std::string ShortDayNames[7];
std::string LongDayNames[7];

void RestoreDefaultFormatSettings() {
  // The settings of an English (Australia) desktop, fixed whatever the
  // machine's locale.
  DecimalSeparator = '.';
  ThousandSeparator = ',';
  DateSeparator = '/';
  TimeSeparator = ':';
  ShortDateFormat = "d/MM/yyyy";
  LongDateFormat = "dddd, d MMMM yyyy";
  ShortTimeFormat = "h:mm AMPM";
  LongTimeFormat = "h:mm:ss AMPM";
  TimeAMString = "AM";
  TimePMString = "PM";
  CurrencyString = "$";
  CurrencyFormat = 0;
  NegCurrFormat = 1;
  CurrencyDecimals = 2;
  TwoDigitYearCenturyWindow = 0;
  static const char* const shortMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  static const char* const longMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};
  static const char* const shortDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const longDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  for (int i = 0; i < 12; ++i) {
    ShortMonthNames[i] = shortMonths[i];
    LongMonthNames[i] = longMonths[i];
  }
  for (int i = 0; i < 7; ++i) {
    ShortDayNames[i] = shortDays[i];
    LongDayNames[i] = longDays[i];
  }
}

namespace {
const bool settings_ready = (RestoreDefaultFormatSettings(), true);
}  // namespace

// --------------------------------------------------------------------- text

namespace {

unsigned char AnsiUp(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
  if (c == 0x9A || c == 0x9C || c == 0x9E) return static_cast<unsigned char>(c - 16);
  if (c == 0xFF) return 0x9F;
  return c;
}

unsigned char AnsiDown(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<unsigned char>(c + 16);
  if (c == 0x9F) return 0xFF;
  return c;
}

unsigned char AsciiUp(unsigned char c) { return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 32) : c; }

template <class F>
int CompareBy(const std::string& a, const std::string& b, F fold) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const int x = fold(static_cast<unsigned char>(a[i]));
    const int y = fold(static_cast<unsigned char>(b[i]));
    if (x != y) return x - y;
  }
  return static_cast<int>(a.size()) - static_cast<int>(b.size());
}

}  // namespace

std::string IntToStr(long long value) { return std::to_string(value); }

std::string IntToHex(long long value, int digits) {
  static const char hex[] = "0123456789ABCDEF";
  unsigned long long v = static_cast<unsigned long long>(value);
  std::string s;
  do {
    s.insert(s.begin(), hex[v & 15]);
    v >>= 4;
  } while (v != 0);
  while (static_cast<int>(s.size()) < digits) s.insert(s.begin(), '0');
  return s;
}

bool TryStrToInt(const std::string& text, int& value) {
  const std::string t = Trim(text);
  std::size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) negative = t[i++] == '-';
  int base = 10;
  if (i < t.size() && t[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < t.size() && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i >= t.size()) return false;
  long long n = 0;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    if (d < 0) return false;
    n = n * base + d;
    if (n > 0xFFFFFFFFLL) return false;
  }
  if (base == 10 && n > (negative ? 2147483648LL : 2147483647LL)) return false;
  value = static_cast<int>(negative ? -n : n);
  return true;
}

int StrToInt(const std::string& text) {
  int v = 0;
  if (!TryStrToInt(text, v)) throw EConvertError("'" + text + "' is not a valid integer value");
  return v;
}

int StrToIntDef(const std::string& text, int defaultValue) {
  int v = 0;
  return TryStrToInt(text, v) ? v : defaultValue;
}

std::string Trim(const std::string& s) { return TrimRight(TrimLeft(s)); }

std::string TrimLeft(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size() && static_cast<unsigned char>(s[i]) <= ' ') ++i;
  return s.substr(i);
}

std::string TrimRight(const std::string& s) {
  std::size_t e = s.size();
  while (e > 0 && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  return s.substr(0, e);
}

std::string UpperCase(const std::string& s) {
  std::string r = s;
  for (char& c : r) c = static_cast<char>(AsciiUp(static_cast<unsigned char>(c)));
  return r;
}

std::string LowerCase(const std::string& s) {
  std::string r = s;
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return r;
}

std::string AnsiUpperCase(const std::string& s) {
  std::string r = s;
  for (char& c : r) c = static_cast<char>(AnsiUp(static_cast<unsigned char>(c)));
  return r;
}

std::string AnsiLowerCase(const std::string& s) {
  std::string r = s;
  for (char& c : r) c = static_cast<char>(AnsiDown(static_cast<unsigned char>(c)));
  return r;
}

int CompareStr(const std::string& a, const std::string& b) {
  return CompareBy(a, b, [](unsigned char c) { return c; });
}
int CompareText(const std::string& a, const std::string& b) { return CompareBy(a, b, AsciiUp); }
int AnsiCompareText(const std::string& a, const std::string& b) { return CompareBy(a, b, AnsiUp); }
bool SameText(const std::string& a, const std::string& b) { return CompareText(a, b) == 0; }

std::string StringOfChar(char c, int count) { return count > 0 ? std::string(static_cast<std::size_t>(count), c) : ""; }

int Pos(const std::string& sub, const std::string& s) {
  if (sub.empty()) return 0;
  const std::size_t p = s.find(sub);
  return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
}

std::string Copy(const std::string& s, int index, int count) {
  if (index < 1) index = 1;
  if (count <= 0 || index > static_cast<int>(s.size())) return "";
  return s.substr(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(count));
}

std::string QuotedStr(const std::string& s) {
  std::string r = "'";
  for (char c : s) {
    r += c;
    if (c == '\'') r += '\'';
  }
  return r + "'";
}

namespace {
std::size_t LastSeparator(const std::string& f) {
  const std::size_t p = f.find_last_of("/\\");
  return p;
}
}  // namespace

std::string ExtractFilePath(const std::string& fileName) {
  const std::size_t p = LastSeparator(fileName);
  return p == std::string::npos ? "" : fileName.substr(0, p + 1);
}

std::string ExtractFileDir(const std::string& fileName) {
  const std::size_t p = LastSeparator(fileName);
  if (p == std::string::npos) return "";
  return p == 0 ? fileName.substr(0, 1) : fileName.substr(0, p);
}

std::string ExtractFileName(const std::string& fileName) {
  const std::size_t p = LastSeparator(fileName);
  return p == std::string::npos ? fileName : fileName.substr(p + 1);
}

std::string ExtractFileExt(const std::string& fileName) {
  const std::string name = ExtractFileName(fileName);
  const std::size_t p = name.rfind('.');
  return p == std::string::npos ? "" : name.substr(p);
}

std::string ChangeFileExt(const std::string& fileName, const std::string& extension) {
  const std::string name = ExtractFileName(fileName);
  const std::size_t p = name.rfind('.');
  const std::string base = p == std::string::npos ? fileName : fileName.substr(0, fileName.size() - (name.size() - p));
  return base + extension;
}

std::string IncludeTrailingBackslash(const std::string& path) {
  if (!path.empty() && (path.back() == '/' || path.back() == '\\')) return path;
  return path + "/";
}

bool FileExists(const std::string& fileName) {
  const DWORD a = GetFileAttributes(fileName.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool DeleteFile(const std::string& fileName) { return ::DeleteFile(fileName.c_str()) != 0; }

bool RenameFile(const std::string& oldName, const std::string& newName) {
  return ::MoveFile(oldName.c_str(), newName.c_str()) != 0;
}

bool DirectoryExists(const std::string& dir) {
  const DWORD a = GetFileAttributes(dir.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::string GetCurrentDir() { return ::GetCurrentDirectory(); }
bool SetCurrentDir(const std::string& dir) { return ::SetCurrentDirectory(dir.c_str()) != 0; }

namespace {

bool FillSearchRec(TSearchRec& rec, const WIN32_FIND_DATA& d) {
  int attr = 0;
  if (d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) attr |= faDirectory;
  if (d.dwFileAttributes & FILE_ATTRIBUTE_READONLY) attr |= faReadOnly;
  if (d.dwFileAttributes & FILE_ATTRIBUTE_ARCHIVE) attr |= faArchive;
  if ((attr & rec.ExcludeAttr) != 0) return false;
  rec.Attr = attr;
  rec.Name = d.cFileName;
  rec.Size = static_cast<std::int64_t>(d.nFileSize);
  rec.Time = static_cast<int>(d.ftLastWriteTime);
  return true;
}

int FindMatching(TSearchRec& rec, WIN32_FIND_DATA& d) {
  do {
    if (FillSearchRec(rec, d)) return 0;
  } while (::FindNextFile(rec.FindHandle, &d));
  return 18;  // ERROR_NO_MORE_FILES
}

}  // namespace

int FindFirst(const std::string& path, int attr, TSearchRec& rec) {
  // As the library does: folders, hidden and system entries only when asked for.
  rec.ExcludeAttr = ~attr & (faHidden | faSysFile | faVolumeID | faDirectory);
  WIN32_FIND_DATA d;
  rec.FindHandle = ::FindFirstFile(path.c_str(), &d);
  if (rec.FindHandle == INVALID_HANDLE_VALUE) {
    rec.FindHandle = nullptr;
    return 2;  // ERROR_FILE_NOT_FOUND
  }
  const int r = FindMatching(rec, d);
  if (r != 0) FindClose(rec);
  return r;
}

int FindNext(TSearchRec& rec) {
  if (rec.FindHandle == nullptr) return 18;
  WIN32_FIND_DATA d;
  if (!::FindNextFile(rec.FindHandle, &d)) return 18;
  return FindMatching(rec, d);
}

void FindClose(TSearchRec& rec) {
  if (rec.FindHandle != nullptr) ::FindClose(rec.FindHandle);
  rec.FindHandle = nullptr;
}

namespace {
TBeepHook beep_hook = nullptr;
}  // namespace

void SetBeepHook(TBeepHook hook) { beep_hook = hook; }

void Beep() {
  ::MessageBeep(0);
  if (beep_hook != nullptr) beep_hook();
}

// ------------------------------------------------------------------ numbers

void FloatToDecimal(TFloatRec& r, long double value, int precision, int decimals) {
  r = TFloatRec{};
  if (std::isnan(value)) {
    r.Exponent = -0x8000;
    return;
  }
  r.Negative = std::signbit(value);
  if (std::isinf(value)) {
    r.Exponent = 0x7FFF;
    return;
  }
  if (precision > 18) precision = 18;
  if (value == 0) {
    r.Negative = false;
    return;
  }
  // The exact value to 18 significant digits, then decimal rounding.
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 17);
  *res.ptr = '\0';
  std::string digits;
  const char* p = buf;
  for (; *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') digits += *p;
  int exponent = std::atoi(p + 1) + 1;
  const long long keep = std::min<long long>(precision, static_cast<long long>(exponent) + decimals);
  if (keep < 0) {
    digits.clear();
  } else {
    const bool up = static_cast<std::size_t>(keep) < digits.size() && digits[static_cast<std::size_t>(keep)] >= '5';
    digits.resize(static_cast<std::size_t>(keep));
    if (up) {
      int i = static_cast<int>(keep) - 1;
      while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
      if (i >= 0) {
        ++digits[static_cast<std::size_t>(i)];
      } else {
        digits.insert(digits.begin(), '1');
        ++exponent;
      }
    }
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
  }
  if (digits.empty()) {
    r.Negative = false;
    r.Exponent = 0;
    return;
  }
  if (digits.size() > 20) digits.resize(20);
  std::memcpy(r.Digits, digits.c_str(), digits.size() + 1);
  r.Exponent = static_cast<short>(exponent);
}

namespace {

std::string GroupThousands(const std::string& whole) {
  std::string r;
  const int n = static_cast<int>(whole.size());
  for (int i = 0; i < n; ++i) {
    r += whole[static_cast<std::size_t>(i)];
    const int left = n - 1 - i;
    if (left > 0 && left % 3 == 0) r += ThousandSeparator;
  }
  return r;
}

std::string ExponentText(int e, bool plus, int minDigits) {
  std::string d = std::to_string(e < 0 ? -e : e);
  while (static_cast<int>(d.size()) < minDigits) d.insert(d.begin(), '0');
  std::string r = "E";
  if (e < 0)
    r += '-';
  else if (plus)
    r += '+';
  return r + d;
}

// Plain or exponent notation with the digits as they are (general format).
std::string GeneralText(const TFloatRec& r, int precision, int minExponentDigits) {
  const std::string d = r.Digits;
  std::string s;
  if (d.empty()) return "0";
  if (r.Exponent > precision || r.Exponent < -3) {
    s = d.substr(0, 1);
    if (d.size() > 1) s += DecimalSeparator + d.substr(1);
    s += ExponentText(r.Exponent - 1, false, std::min(std::max(minExponentDigits, 0), 4));
  } else if (r.Exponent <= 0) {
    s = std::string("0") + DecimalSeparator + std::string(static_cast<std::size_t>(-r.Exponent), '0') + d;
  } else {
    const std::size_t e = static_cast<std::size_t>(r.Exponent);
    if (d.size() <= e) {
      s = d + std::string(e - d.size(), '0');
    } else {
      s = d.substr(0, e) + DecimalSeparator + d.substr(e);
    }
  }
  return r.Negative ? "-" + s : s;
}

// Whole part and `decimals` digits after the point of a rounded value.
void FixedParts(const TFloatRec& r, int decimals, std::string& whole, std::string& fraction) {
  const std::string d = r.Digits;
  whole.clear();
  fraction.clear();
  if (r.Exponent > 0) {
    for (int i = 0; i < r.Exponent; ++i)
      whole += static_cast<std::size_t>(i) < d.size() ? d[static_cast<std::size_t>(i)] : '0';
  } else {
    whole = "0";
  }
  for (int i = 0; i < decimals; ++i) {
    const int at = r.Exponent + i;
    fraction += at >= 0 && static_cast<std::size_t>(at) < d.size() ? d[static_cast<std::size_t>(at)] : '0';
  }
}

std::string CurrencyText(const std::string& number, bool negative) {
  const std::string& c = CurrencyString;
  if (!negative) {
    switch (CurrencyFormat) {
      case 1:
        return number + c;
      case 2:
        return c + " " + number;
      case 3:
        return number + " " + c;
      default:
        return c + number;
    }
  }
  switch (NegCurrFormat) {
    case 0:
      return "(" + c + number + ")";
    case 2:
      return c + "-" + number;
    case 3:
      return c + number + "-";
    case 4:
      return "(" + number + c + ")";
    case 5:
      return "-" + number + c;
    case 6:
      return number + "-" + c;
    case 7:
      return number + c + "-";
    case 8:
      return "-" + number + " " + c;
    case 9:
      return "-" + c + " " + number;
    case 10:
      return number + " " + c + "-";
    case 11:
      return c + " " + number + "-";
    case 12:
      return c + " -" + number;
    case 13:
      return number + "- " + c;
    case 14:
      return "(" + c + " " + number + ")";
    case 15:
      return "(" + number + " " + c + ")";
    default:
      return "-" + c + number;
  }
}

}  // namespace

std::string FloatToStrF(long double value, TFloatFormat format, int precision, int digits) {
  if (precision < 2) precision = 2;
  if (precision > 18) precision = 18;
  TFloatRec r;
  const bool general = format == ffGeneral || format == ffExponent;
  if (digits < 0) digits = 0;
  FloatToDecimal(r, value, precision, general ? 9999 : std::min(digits, 18));
  if (r.Exponent == 0x7FFF) return r.Negative ? "-INF" : "INF";
  if (r.Exponent == -0x8000) return "NAN";
  switch (format) {
    case ffGeneral:
      return GeneralText(r, precision, digits);
    case ffExponent: {
      std::string d = r.Digits;
      if (d.empty()) d = "0";
      d.resize(static_cast<std::size_t>(precision), '0');
      std::string s = d.substr(0, 1) + DecimalSeparator + d.substr(1);
      s += ExponentText(r.Digits[0] == '\0' ? 0 : r.Exponent - 1, true, std::min(digits, 4));
      return r.Negative ? "-" + s : s;
    }
    case ffFixed:
    case ffNumber:
    case ffCurrency: {
      if (r.Exponent > precision) return GeneralText(r, precision, digits);
      if (digits > 18) digits = 18;
      std::string whole;
      std::string fraction;
      FixedParts(r, digits, whole, fraction);
      if (format != ffFixed) whole = GroupThousands(whole);
      std::string s = fraction.empty() ? whole : whole + DecimalSeparator + fraction;
      if (format == ffCurrency) return CurrencyText(s, r.Negative);
      return r.Negative ? "-" + s : s;
    }
  }
  return {};
}

std::string FloatToStr(long double value) { return FloatToStrF(value, ffGeneral, 15, 0); }

std::string CurrToStrF(long double value, TFloatFormat format, int digits) {
  return FloatToStrF(value, format, 18, digits);
}

namespace {

struct Section {
  std::size_t begin = 0;
  std::size_t end = 0;
};

// The sections of a picture: positive;negative;zero. Quotes protect ';'.
std::vector<Section> SplitSections(const std::string& f) {
  std::vector<Section> out;
  std::size_t start = 0;
  for (std::size_t i = 0; i < f.size(); ++i) {
    const char c = f[i];
    if (c == '"' || c == '\'') {
      const std::size_t close = f.find(c, i + 1);
      i = close == std::string::npos ? f.size() - 1 : close;
    } else if (c == ';') {
      out.push_back({start, i});
      start = i + 1;
    }
  }
  out.push_back({start, f.size()});
  return out;
}

struct Picture {
  int digit_count = 0;
  int decimal_index = -1;
  bool thousands = false;
  bool scientific = false;
  int first_zero = -1;  // placeholder index of the first '0'
  int last_zero = -1;   // placeholder index of the last '0'
};

Picture Scan(const std::string& f, Section s) {
  Picture p;
  for (std::size_t i = s.begin; i < s.end; ++i) {
    const char c = f[i];
    if (c == '"' || c == '\'') {
      const std::size_t close = f.find(c, i + 1);
      i = close == std::string::npos || close > s.end ? s.end : close;
    } else if (c == ',') {
      p.thousands = true;
    } else if (c == '.') {
      if (p.decimal_index < 0) p.decimal_index = p.digit_count;
    } else if ((c == 'E' || c == 'e') && i + 1 < s.end && (f[i + 1] == '+' || f[i + 1] == '-')) {
      p.scientific = true;
      i += 2;
      while (i < s.end && f[i] == '0') ++i;
      --i;
    } else if (c == '#') {
      ++p.digit_count;
    } else if (c == '0') {
      if (p.first_zero < 0) p.first_zero = p.digit_count;
      p.last_zero = p.digit_count;
      ++p.digit_count;
    }
  }
  if (p.decimal_index < 0) p.decimal_index = p.digit_count;
  return p;
}

}  // namespace

std::string FormatFloat(const std::string& format, long double value) {
  if (format.empty()) return FloatToStr(value);
  if (std::isnan(value) || std::isinf(value)) return FloatToStr(value);
  const std::vector<Section> sections = SplitSections(format);
  auto pick = [&](int index) {
    if (index < static_cast<int>(sections.size())) {
      const Section s = sections[static_cast<std::size_t>(index)];
      if (s.end > s.begin) return s;
    }
    return sections[0];
  };
  int which = value > 0 ? 0 : (value < 0 ? 1 : 2);
  Section sec = pick(which);
  bool own_sign = which != 0 && sec.begin != sections[0].begin;
  Picture pic = Scan(format, sec);
  if (pic.digit_count > 18) pic.digit_count = 18;
  TFloatRec r;
  auto convert = [&]() {
    if (pic.scientific)
      FloatToDecimal(r, value, std::max(pic.digit_count, 1), 9999);
    else
      FloatToDecimal(r, value, 18, pic.digit_count - pic.decimal_index);
  };
  convert();
  if (r.Digits[0] == '\0' && which != 2) {
    // Rounded to zero: the zero section when there is one.
    which = 2;
    const Section z = pick(2);
    if (z.begin != sec.begin) {
      sec = z;
      own_sign = true;
      pic = Scan(format, sec);
      convert();
    }
  }
  const bool negative = r.Negative && !own_sign && r.Digits[0] != '\0';

  // Digits for the placeholders.
  const int int_places = pic.decimal_index;
  const int dec_places = pic.digit_count - pic.decimal_index;
  const int mandatory_int = pic.first_zero >= 0 && pic.first_zero < int_places ? int_places - pic.first_zero : 0;
  const int mandatory_dec = pic.last_zero >= int_places ? pic.last_zero - int_places + 1 : 0;
  std::string whole;
  std::string frac;
  int exponent_value = 0;
  const std::string d = r.Digits;
  if (pic.scientific) {
    for (int i = 0; i < int_places; ++i)
      whole += static_cast<std::size_t>(i) < d.size() ? d[static_cast<std::size_t>(i)] : '0';
    if (static_cast<int>(d.size()) > int_places) frac = d.substr(static_cast<std::size_t>(int_places));
    exponent_value = d.empty() ? 0 : r.Exponent - int_places;
    while (!whole.empty() && whole[0] == '0' && static_cast<int>(whole.size()) > mandatory_int) whole.erase(0, 1);
  } else {
    if (r.Exponent > 0) {
      for (int i = 0; i < r.Exponent; ++i)
        whole += static_cast<std::size_t>(i) < d.size() ? d[static_cast<std::size_t>(i)] : '0';
    }
    for (int i = 0; i < dec_places; ++i) {
      const int at = r.Exponent + i;
      frac += at >= 0 && static_cast<std::size_t>(at) < d.size() ? d[static_cast<std::size_t>(at)] : '0';
    }
  }
  while (static_cast<int>(whole.size()) < mandatory_int) whole.insert(whole.begin(), '0');
  while (static_cast<int>(frac.size()) > mandatory_dec && !frac.empty() && frac.back() == '0') frac.pop_back();

  // Walk the section, placing digits and literals.
  std::string out;
  if (negative) out += '-';
  const int n = static_cast<int>(whole.size());
  int placeholder = 0;
  bool point_written = false;
  auto put_whole_digit = [&](int i) {
    out += whole[static_cast<std::size_t>(i)];
    const int left = n - 1 - i;
    if (pic.thousands && left > 0 && left % 3 == 0) out += ThousandSeparator;
  };
  for (std::size_t i = sec.begin; i < sec.end; ++i) {
    const char c = format[i];
    if (c == '"' || c == '\'') {
      const std::size_t close = format.find(c, i + 1);
      const std::size_t stop = close == std::string::npos || close > sec.end ? sec.end : close;
      out += format.substr(i + 1, stop - i - 1);
      i = stop;
    } else if (c == '#' || c == '0') {
      if (placeholder < int_places) {
        if (placeholder == 0) {
          for (int k = 0; k < n - (int_places - 1); ++k) put_whole_digit(k);
        } else {
          const int at = n - (int_places - placeholder);
          if (at >= 0) put_whole_digit(at);
        }
      } else {
        const int k = placeholder - int_places;
        if (k < static_cast<int>(frac.size())) {
          if (!point_written) {
            out += DecimalSeparator;
            point_written = true;
          }
          out += frac[static_cast<std::size_t>(k)];
        }
      }
      ++placeholder;
    } else if (c == '.') {
      // Written with the first decimal digit.
    } else if (c == ',') {
      // Thousands flag only.
    } else if ((c == 'E' || c == 'e') && pic.scientific && i + 1 < sec.end &&
               (format[i + 1] == '+' || format[i + 1] == '-')) {
      const bool plus = format[i + 1] == '+';
      std::size_t j = i + 2;
      int zeros = 0;
      while (j < sec.end && format[j] == '0') {
        ++zeros;
        ++j;
      }
      std::string e = ExponentText(exponent_value, plus, zeros);
      e[0] = c;
      out += e;
      i = j - 1;
    } else {
      out += c;
    }
  }
  return out;
}

bool TextToFloat(const std::string& text, long double& value) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  std::string norm;
  if (i < n && (text[i] == '-' || text[i] == '+')) norm += text[i++];
  bool digits = false;
  while (i < n && text[i] >= '0' && text[i] <= '9') {
    norm += text[i++];
    digits = true;
  }
  if (i < n && text[i] == DecimalSeparator) {
    norm += '.';
    ++i;
    while (i < n && text[i] >= '0' && text[i] <= '9') {
      norm += text[i++];
      digits = true;
    }
  }
  if (!digits) return false;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    std::string exp = "e";
    std::size_t j = i + 1;
    if (j < n && (text[j] == '-' || text[j] == '+')) exp += text[j++];
    bool exp_digits = false;
    while (j < n && text[j] >= '0' && text[j] <= '9') {
      exp += text[j++];
      exp_digits = true;
    }
    if (!exp_digits) return false;
    norm += exp;
    i = j;
  }
  while (i < n && text[i] == ' ') ++i;
  if (i != n) return false;
  const char* b = norm.c_str();
  const char* e = b + norm.size();
  bool neg = false;
  if (*b == '+' || *b == '-') neg = *b++ == '-';
  long double v = 0;
  const auto res = std::from_chars(b, e, v, std::chars_format::general);
  if (res.ec != std::errc() || res.ptr != e) return false;
  if (std::isinf(v)) return false;
  value = neg ? -v : v;
  return true;
}

bool TryStrToFloat(const std::string& text, long double& value) { return TextToFloat(text, value); }

long double StrToFloat(const std::string& text) {
  long double v = 0;
  if (!TextToFloat(text, v)) throw EConvertError("'" + text + "' is not a valid floating point value");
  return v;
}

long double StrToFloatDef(const std::string& text, long double defaultValue) {
  long double v = 0;
  return TextToFloat(text, v) ? v : defaultValue;
}

// ------------------------------------------------------------------- Format

std::string Format(const std::string& format, std::initializer_list<TVarRec> args) {
  const TVarRec* list = args.begin();
  const int count = static_cast<int>(args.size());
  int next = 0;
  std::string out;
  auto fail = [&]() -> void { throw EConvertError("Format '" + format + "' invalid or incompatible with argument"); };
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') {
      out += format[i];
      continue;
    }
    if (++i >= format.size()) fail();
    if (format[i] == '%') {
      out += '%';
      continue;
    }
    // [index:][-][width][.prec]type
    auto number = [&](int& v) {
      bool any = false;
      if (format[i] == '*') {
        if (next >= count || list[next].kind() != TVarRec::Kind::Integer) fail();
        v = static_cast<int>(list[next++].AsInteger());
        ++i;
        return true;
      }
      v = 0;
      while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
        v = v * 10 + (format[i++] - '0');
        any = true;
      }
      return any;
    };
    int index = -1;
    int width = -1;
    int prec = -1;
    bool left = false;
    int v = 0;
    const std::size_t save = i;
    if (number(v) && i < format.size() && format[i] == ':') {
      index = v;
      ++i;
    } else {
      i = save;
    }
    if (i < format.size() && format[i] == '-') {
      left = true;
      ++i;
    }
    if (number(v)) width = v;
    if (i < format.size() && format[i] == '.') {
      ++i;
      if (number(v))
        prec = v;
      else
        prec = 0;
    }
    if (i >= format.size()) fail();
    if (index >= 0) next = index;
    if (next >= count) fail();
    const TVarRec& a = list[next++];
    const char type = static_cast<char>(AsciiUp(static_cast<unsigned char>(format[i])));
    std::string s;
    switch (type) {
      case 'D': {
        if (a.kind() != TVarRec::Kind::Integer) fail();
        const long long n = a.AsInteger();
        s = std::to_string(n < 0 ? -n : n);
        while (prec > 0 && static_cast<int>(s.size()) < prec) s.insert(s.begin(), '0');
        if (n < 0) s.insert(s.begin(), '-');
        break;
      }
      case 'U': {
        if (a.kind() != TVarRec::Kind::Integer) fail();
        s = std::to_string(static_cast<unsigned>(a.AsInteger()));
        while (prec > 0 && static_cast<int>(s.size()) < prec) s.insert(s.begin(), '0');
        break;
      }
      case 'X': {
        if (a.kind() != TVarRec::Kind::Integer) fail();
        s = IntToHex(a.AsInteger() & 0xFFFFFFFFLL, prec > 0 ? prec : 0);
        break;
      }
      case 'P': {
        if (a.kind() != TVarRec::Kind::Pointer && a.kind() != TVarRec::Kind::Integer) fail();
        s = IntToHex(a.AsInteger(), 8);
        break;
      }
      case 'S':
      case 'C': {
        if (a.kind() != TVarRec::Kind::String && a.kind() != TVarRec::Kind::Char) fail();
        s = a.AsString();
        if (type == 'S' && prec >= 0 && static_cast<int>(s.size()) > prec) s.resize(static_cast<std::size_t>(prec));
        break;
      }
      case 'E':
      case 'F':
      case 'G':
      case 'N':
      case 'M': {
        long double f = 0;
        if (a.kind() == TVarRec::Kind::Float)
          f = a.AsFloat();
        else
          fail();
        switch (type) {
          case 'E':
            s = FloatToStrF(f, ffExponent, prec < 0 ? 15 : prec, 3);
            break;
          case 'F':
            s = FloatToStrF(f, ffFixed, 18, prec < 0 ? 2 : prec);
            break;
          case 'G':
            s = FloatToStrF(f, ffGeneral, prec < 0 ? 15 : prec, 3);
            break;
          case 'N':
            s = FloatToStrF(f, ffNumber, 18, prec < 0 ? 2 : prec);
            break;
          default:
            s = FloatToStrF(f, ffCurrency, 18, prec < 0 ? CurrencyDecimals : prec);
            break;
        }
        break;
      }
      default:
        fail();
    }
    if (width > static_cast<int>(s.size())) {
      const std::string pad(static_cast<std::size_t>(width) - s.size(), ' ');
      s = left ? s + pad : pad + s;
    }
    out += s;
  }
  return out;
}

// -------------------------------------------------------------------- dates

namespace {
constexpr long long kDateDelta = 693594;  // days from 01/01/0001 to 30/12/1899

long long DaysBefore(int year, int month, int day) {
  // Days from 01/01/0001 to the date (that day not counted).
  long long y = year - 1;
  long long days = y * 365 + y / 4 - y / 100 + y / 400;
  for (int m = 1; m < month; ++m) days += DaysInMonth(year, m);
  return days + day - 1;
}
}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0) && (year % 100 != 0 || year % 400 == 0); }

int DaysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool TryEncodeDate(int year, int month, int day, TDateTime& date) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return false;
  date = static_cast<TDateTime>(DaysBefore(year, month, day) + 1 - kDateDelta);
  return true;
}

TDateTime EncodeDate(int year, int month, int day) {
  TDateTime d = 0;
  if (!TryEncodeDate(year, month, day, d)) throw EConvertError("Invalid argument to date encode");
  return d;
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999)
    throw EConvertError("Invalid argument to time encode");
  return (hour * 3600000.0 + minute * 60000.0 + second * 1000.0 + millisecond) / 86400000.0;
}

void DecodeDate(TDateTime date, int& year, int& month, int& day) {
  long long n = static_cast<long long>(std::trunc(date)) + kDateDelta - 1;  // days since 01/01/0001
  if (n < 0) {
    year = month = day = 0;
    return;
  }
  long long y400 = n / 146097;
  n %= 146097;
  long long y100 = n / 36524;
  if (y100 == 4) y100 = 3;
  n -= y100 * 36524;
  long long y4 = n / 1461;
  n %= 1461;
  long long y1 = n / 365;
  if (y1 == 4) y1 = 3;
  n -= y1 * 365;
  year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
  month = 1;
  while (n >= DaysInMonth(year, month)) n -= DaysInMonth(year, month++);
  day = static_cast<int>(n) + 1;
}

void DecodeTime(TDateTime time, int& hour, int& minute, int& second, int& millisecond) {
  double f = std::fabs(time - std::trunc(time));
  long long ms = std::llround(f * 86400000.0);
  if (ms >= 86400000) ms = 86399999;
  hour = static_cast<int>(ms / 3600000);
  minute = static_cast<int>(ms / 60000 % 60);
  second = static_cast<int>(ms / 1000 % 60);
  millisecond = static_cast<int>(ms % 1000);
}

int DayOfWeek(TDateTime date) {
  const long long n = static_cast<long long>(std::trunc(date)) + kDateDelta;
  return static_cast<int>(n % 7) + 1;
}

int CurrentYear() {
  SYSTEMTIME t;
  GetLocalTime(&t);
  return t.wYear;
}

TDateTime Date() {
  SYSTEMTIME t;
  GetLocalTime(&t);
  return EncodeDate(t.wYear, t.wMonth, t.wDay);
}

TDateTime Time() {
  SYSTEMTIME t;
  GetLocalTime(&t);
  return EncodeTime(t.wHour, t.wMinute, t.wSecond, t.wMilliseconds);
}

TDateTime Now() {
  SYSTEMTIME t;
  GetLocalTime(&t);
  return EncodeDate(t.wYear, t.wMonth, t.wDay) + EncodeTime(t.wHour, t.wMinute, t.wSecond, t.wMilliseconds);
}

namespace {

std::string Pad(int v, int width) {
  std::string s = std::to_string(v);
  while (static_cast<int>(s.size()) < width) s.insert(s.begin(), '0');
  return s;
}

void AppendDateTime(std::string& out, const std::string& f, TDateTime value, int depth) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;
  DecodeDate(value, year, month, day);
  DecodeTime(value, hour, minute, second, ms);
  bool after_hour = false;
  // Whether an am/pm marker follows makes the hours 12-hour.
  const std::string upper = UpperCase(f);
  const bool twelve = upper.find("AMPM") != std::string::npos || upper.find("AM/PM") != std::string::npos ||
                      upper.find("A/P") != std::string::npos;
  std::size_t i = 0;
  while (i < f.size()) {
    const char c = f[i];
    const char u = static_cast<char>(AsciiUp(static_cast<unsigned char>(c)));
    auto run = [&](char ch) {
      std::size_t j = i;
      while (j < f.size() && AsciiUp(static_cast<unsigned char>(f[j])) == static_cast<unsigned char>(ch)) ++j;
      return static_cast<int>(j - i);
    };
    if (c == '"' || c == '\'') {
      const std::size_t close = f.find(c, i + 1);
      const std::size_t stop = close == std::string::npos ? f.size() : close;
      out += f.substr(i + 1, stop - i - 1);
      i = stop + 1;
      continue;
    }
    if (c == '/') {
      out += DateSeparator;
      ++i;
      continue;
    }
    if (c == ':') {
      out += TimeSeparator;
      ++i;
      continue;
    }
    switch (u) {
      case 'Y': {
        const int n = run('Y');
        out += n <= 2 ? Pad(year % 100, 2) : Pad(year, 4);
        i += static_cast<std::size_t>(n);
        after_hour = false;
        continue;
      }
      case 'M': {
        const int n = run('M');
        if (after_hour && n <= 2) {
          out += n == 1 ? std::to_string(minute) : Pad(minute, 2);
        } else if (n == 1) {
          out += std::to_string(month);
        } else if (n == 2) {
          out += Pad(month, 2);
        } else if (n == 3) {
          out += ShortMonthNames[month - 1];
        } else {
          out += LongMonthNames[month - 1];
        }
        i += static_cast<std::size_t>(n);
        after_hour = false;
        continue;
      }
      case 'D': {
        const int n = run('D');
        const int dow = DayOfWeek(value) - 1;
        if (n == 1)
          out += std::to_string(day);
        else if (n == 2)
          out += Pad(day, 2);
        else if (n == 3)
          out += ShortDayNames[dow];
        else if (n == 4)
          out += LongDayNames[dow];
        else if (n == 5 && depth < 2)
          AppendDateTime(out, ShortDateFormat, value, depth + 1);
        else if (depth < 2)
          AppendDateTime(out, LongDateFormat, value, depth + 1);
        i += static_cast<std::size_t>(n);
        after_hour = false;
        continue;
      }
      case 'H': {
        const int n = run('H');
        int h = hour;
        if (twelve) {
          h = hour % 12;
          if (h == 0) h = 12;
        }
        out += n == 1 ? std::to_string(h) : Pad(h, 2);
        i += static_cast<std::size_t>(n);
        after_hour = true;
        continue;
      }
      case 'N': {
        const int n = run('N');
        out += n == 1 ? std::to_string(minute) : Pad(minute, 2);
        i += static_cast<std::size_t>(n);
        after_hour = false;
        continue;
      }
      case 'S': {
        const int n = run('S');
        out += n == 1 ? std::to_string(second) : Pad(second, 2);
        i += static_cast<std::size_t>(n);
        after_hour = false;
        continue;
      }
      case 'Z': {
        const int n = run('Z');
        out += n == 1 ? std::to_string(ms) : Pad(ms, 3);
        i += static_cast<std::size_t>(n);
        continue;
      }
      case 'T': {
        const int n = run('T');
        if (depth < 2) AppendDateTime(out, n == 1 ? ShortTimeFormat : LongTimeFormat, value, depth + 1);
        i += static_cast<std::size_t>(n);
        continue;
      }
      case 'C': {
        if (depth < 2) {
          AppendDateTime(out, ShortDateFormat, value, depth + 1);
          if (hour != 0 || minute != 0 || second != 0) {
            out += ' ';
            AppendDateTime(out, LongTimeFormat, value, depth + 1);
          }
        }
        ++i;
        continue;
      }
      case 'A': {
        if (UpperCase(f.substr(i, 4)) == "AMPM") {
          out += hour < 12 ? TimeAMString : TimePMString;
          i += 4;
        } else if (UpperCase(f.substr(i, 5)) == "AM/PM") {
          const std::string am = f.substr(i, 2);
          const std::string pm = f.substr(i + 3, 2);
          out += hour < 12 ? am : pm;
          i += 5;
        } else if (UpperCase(f.substr(i, 3)) == "A/P") {
          out += hour < 12 ? f.substr(i, 1) : f.substr(i + 2, 1);
          i += 3;
        } else {
          out += c;
          ++i;
        }
        continue;
      }
      default:
        out += c;
        ++i;
    }
  }
}

bool ScanBlanks(const std::string& s, std::size_t& pos) {
  while (pos < s.size() && s[pos] == ' ') ++pos;
  return true;
}

bool ScanNumber(const std::string& s, std::size_t& pos, int& number, int& length) {
  ScanBlanks(s, pos);
  std::size_t i = pos;
  int n = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9' && n < 1000) {
    n = n * 10 + (s[i] - '0');
    ++i;
  }
  if (i == pos) return false;
  length = static_cast<int>(i - pos);
  pos = i;
  number = n;
  return true;
}

bool ScanChar(const std::string& s, std::size_t& pos, char c) {
  ScanBlanks(s, pos);
  if (pos < s.size() && s[pos] == c) {
    ++pos;
    return true;
  }
  return false;
}

enum class DateOrder { MDY, DMY, YMD };

DateOrder GetDateOrder(const std::string& f) {
  for (char c : f) {
    switch (AsciiUp(static_cast<unsigned char>(c))) {
      case 'E':
      case 'Y':
        return DateOrder::YMD;
      case 'M':
        return DateOrder::MDY;
      case 'D':
        return DateOrder::DMY;
      default:
        break;
    }
  }
  return DateOrder::MDY;
}

}  // namespace

std::string FormatDateTime(const std::string& format, TDateTime value) {
  std::string out;
  AppendDateTime(out, format.empty() ? "c" : format, value, 0);
  return out;
}

std::string DateToStr(TDateTime date) { return FormatDateTime("ddddd", date); }
std::string TimeToStr(TDateTime time) { return FormatDateTime("tt", time); }
std::string DateTimeToStr(TDateTime value) { return FormatDateTime("c", value); }

bool TryStrToDate(const std::string& text, TDateTime& date) {
  std::size_t pos = 0;
  int n1 = 0, n2 = 0, n3 = 0, l1 = 0, l2 = 0, l3 = 0;
  int y = 0, m = 0, d = 0;
  const DateOrder order = GetDateOrder(ShortDateFormat);
  if (!(ScanNumber(text, pos, n1, l1) && ScanChar(text, pos, DateSeparator) && ScanNumber(text, pos, n2, l2)))
    return false;
  if (ScanChar(text, pos, DateSeparator)) {
    if (!ScanNumber(text, pos, n3, l3)) return false;
    int year_length = l3;
    switch (order) {
      case DateOrder::MDY:
        y = n3;
        m = n1;
        d = n2;
        break;
      case DateOrder::DMY:
        y = n3;
        m = n2;
        d = n1;
        break;
      case DateOrder::YMD:
        y = n1;
        m = n2;
        d = n3;
        year_length = l1;
        break;
    }
    if (year_length <= 2) {
      const int base = CurrentYear() - TwoDigitYearCenturyWindow;
      y += base / 100 * 100;
      if (TwoDigitYearCenturyWindow > 0 && y < base) y += 100;
    }
  } else {
    y = CurrentYear();
    if (order == DateOrder::MDY) {
      m = n1;
      d = n2;
    } else {
      m = n2;
      d = n1;
    }
  }
  ScanChar(text, pos, DateSeparator);
  ScanBlanks(text, pos);
  if (pos < text.size()) return false;
  return TryEncodeDate(y, m, d, date);
}

TDateTime StrToDate(const std::string& text) {
  TDateTime d = 0;
  if (!TryStrToDate(text, d)) throw EConvertError("'" + text + "' is not a valid date");
  return d;
}
