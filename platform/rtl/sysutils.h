// Run-time support of the class library: exceptions, the process-wide
// format settings, text, number and date conversions. Texts are single-byte
// Windows-1252 strings. Conversions never look at the C library's locale.
#pragma once

#include <cstdint>
#include <exception>
#include <initializer_list>
#include <string>

// ---------------------------------------------------------------- exceptions

class Exception : public std::exception {
 public:
  explicit Exception(std::string message, int helpContext = 0);
  ~Exception() override;
  const std::string& Message() const { return message_; }
  void SetMessage(std::string message) { message_ = std::move(message); }
  int HelpContext() const { return help_context_; }
  const char* what() const noexcept override { return message_.c_str(); }
  // The class name of the exception ("EConvertError"), for error displays.
  std::string ClassName() const;

 private:
  std::string message_;
  int help_context_ = 0;
};

#define VCL_EXCEPTION(Name, Base) \
  class Name : public Base {      \
   public:                        \
    using Base::Base;             \
  };

VCL_EXCEPTION(EAbort, Exception)  // silent: the application shows nothing
VCL_EXCEPTION(EConvertError, Exception)
VCL_EXCEPTION(EInvalidCast, Exception)
VCL_EXCEPTION(EInvalidOperation, Exception)
VCL_EXCEPTION(EInvalidArgument, Exception)
VCL_EXCEPTION(EListError, Exception)
VCL_EXCEPTION(EStringListError, EListError)
VCL_EXCEPTION(EComponentError, Exception)
VCL_EXCEPTION(EReadError, Exception)
VCL_EXCEPTION(EResNotFound, Exception)
VCL_EXCEPTION(EOutOfResources, Exception)

// The run-time input/output error, with its error code: the system's error
// number, or one of the run-time library's own codes.
class EInOutError : public Exception {
 public:
  EInOutError(std::string message, int errorCode) : Exception(std::move(message)), ErrorCode(errorCode) {}
  int ErrorCode;
  // The run-time library's code of a write that found the disk full.
  static constexpr int DiskFull = 101;
};

// Raises EAbort.
[[noreturn]] void Abort();

// ---------------------------------------------------------- format settings

extern char DecimalSeparator;
extern char ThousandSeparator;
extern char DateSeparator;
extern char TimeSeparator;
extern std::string ShortDateFormat;
extern std::string LongDateFormat;
extern std::string ShortTimeFormat;
extern std::string LongTimeFormat;
extern std::string TimeAMString;
extern std::string TimePMString;
extern std::string CurrencyString;
extern unsigned char CurrencyFormat;  // 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $"
extern unsigned char NegCurrFormat;   // 0 "($1)", 1 "-$1", 2 "$-1", 3 "$1-", ... 15 "(1 $)"
extern unsigned char CurrencyDecimals;
// Two-digit years: 0 takes the current century; n > 0 takes the hundred
// years that begin n years before the current year.
extern int TwoDigitYearCenturyWindow;
extern std::string ShortMonthNames[12];
extern std::string LongMonthNames[12];
extern std::string ShortDayNames[7];  // Sunday first
extern std::string LongDayNames[7];

// Puts every setting above back to its start value.
void RestoreDefaultFormatSettings();

// --------------------------------------------------------------------- text

std::string IntToStr(long long value);
std::string IntToHex(long long value, int digits);
int StrToInt(const std::string& text);  // EConvertError "'x' is not a valid integer value"
int StrToIntDef(const std::string& text, int defaultValue);
bool TryStrToInt(const std::string& text, int& value);  // decimal, or hexadecimal after '$' or "0x"
std::string Trim(const std::string& s);                 // drops leading and trailing characters <= ' '
std::string TrimLeft(const std::string& s);
std::string TrimRight(const std::string& s);
std::string UpperCase(const std::string& s);  // ASCII letters only
std::string LowerCase(const std::string& s);
std::string AnsiUpperCase(const std::string& s);  // Windows-1252 letters too
std::string AnsiLowerCase(const std::string& s);
int CompareStr(const std::string& a, const std::string& b);
int CompareText(const std::string& a, const std::string& b);      // ASCII letter case ignored
int AnsiCompareText(const std::string& a, const std::string& b);  // Windows-1252 letter case ignored
bool SameText(const std::string& a, const std::string& b);
std::string StringOfChar(char c, int count);
// 1-based position of `sub` in `s`, 0 when absent (the library's Pos).
int Pos(const std::string& sub, const std::string& s);
// 1-based copy; out-of-range parts are cut, never an error.
std::string Copy(const std::string& s, int index, int count);
std::string QuotedStr(const std::string& s);

// File names: either slash separates folders.
std::string ExtractFilePath(const std::string& fileName);  // with the trailing separator
std::string ExtractFileDir(const std::string& fileName);   // without it
std::string ExtractFileName(const std::string& fileName);
std::string ExtractFileExt(const std::string& fileName);  // with the dot
std::string ChangeFileExt(const std::string& fileName, const std::string& extension);
std::string IncludeTrailingBackslash(const std::string& path);  // adds '/' when missing
bool FileExists(const std::string& fileName);                   // letter case ignored
bool DeleteFile(const std::string& fileName);
bool RenameFile(const std::string& oldName, const std::string& newName);
bool DirectoryExists(const std::string& dir);
std::string GetCurrentDir();
bool SetCurrentDir(const std::string& dir);

// File search (FindFirst / FindNext / FindClose).
constexpr int faReadOnly = 0x01;
constexpr int faHidden = 0x02;
constexpr int faSysFile = 0x04;
constexpr int faVolumeID = 0x08;
constexpr int faDirectory = 0x10;
constexpr int faArchive = 0x20;
constexpr int faAnyFile = 0x3F;
struct TSearchRec {
  int Time = 0;
  std::int64_t Size = 0;
  int Attr = 0;
  std::string Name;
  int ExcludeAttr = 0;
  void* FindHandle = nullptr;
};
int FindFirst(const std::string& path, int attr, TSearchRec& rec);  // 0 on success
int FindNext(TSearchRec& rec);
void FindClose(TSearchRec& rec);

// ---------------------------------------------------------- Format and beeps

// One argument of Format.
class TVarRec {
 public:
  enum class Kind { Integer, Float, String, Char, Pointer };
  TVarRec(int v) : kind_(Kind::Integer), i_(v) {}
  TVarRec(unsigned v) : kind_(Kind::Integer), i_(v) {}
  TVarRec(long v) : kind_(Kind::Integer), i_(v) {}
  TVarRec(long long v) : kind_(Kind::Integer), i_(v) {}
  TVarRec(unsigned long v) : kind_(Kind::Integer), i_(static_cast<long long>(v)) {}
  TVarRec(double v) : kind_(Kind::Float), f_(v) {}
  TVarRec(long double v) : kind_(Kind::Float), f_(v) {}
  TVarRec(const char* v) : kind_(Kind::String), s_(v == nullptr ? "" : v) {}
  TVarRec(std::string v) : kind_(Kind::String), s_(std::move(v)) {}
  TVarRec(char v) : kind_(Kind::Char), s_(1, v) {}
  TVarRec(const void* v) : kind_(Kind::Pointer), i_(static_cast<long long>(reinterpret_cast<std::uintptr_t>(v))) {}
  Kind kind() const { return kind_; }
  long long AsInteger() const { return i_; }
  long double AsFloat() const { return f_; }
  const std::string& AsString() const { return s_; }

 private:
  Kind kind_;
  long long i_ = 0;
  long double f_ = 0;
  std::string s_;
};

// The library's Format: %[index:][-][width][.precision]type with the types
// d u x s c p e f g n m and %%. A mismatch raises EConvertError.
std::string Format(const std::string& format, std::initializer_list<TVarRec> args);

// Sounds the default beep. The runtime has no user interface of its own:
// the GUI model hears the beep through the hook it installs (its dialog
// transcript records it).
void Beep();
using TBeepHook = void (*)();
void SetBeepHook(TBeepHook hook);

// ------------------------------------------------------------------ numbers

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

// Decimal form of a value: up to 18 significant digits, value = 0.d1d2... x 10^Exponent.
struct TFloatRec {
  short Exponent = 0;  // 0x7FFF for an infinity, -0x8000 for not-a-number
  bool Negative = false;
  char Digits[21] = {};  // '\0'-terminated; empty for zero
};
// Rounds to at most `precision` significant digits and at most `decimals`
// digits after the point, halves away from zero; trailing zeros removed.
void FloatToDecimal(TFloatRec& result, long double value, int precision, int decimals);

std::string FloatToStrF(long double value, TFloatFormat format, int precision, int digits);
std::string FloatToStr(long double value);  // ffGeneral, 15 significant digits
std::string FormatFloat(const std::string& format, long double value);
std::string CurrToStrF(long double value, TFloatFormat format, int digits);
// Reads a decimal number: blanks around it, a sign, digits with
// DecimalSeparator, an exponent. No thousands separators.
bool TextToFloat(const std::string& text, long double& value);
bool TryStrToFloat(const std::string& text, long double& value);
// EConvertError "'x' is not a valid floating point value".
long double StrToFloat(const std::string& text);
long double StrToFloatDef(const std::string& text, long double defaultValue);

// -------------------------------------------------------------------- dates

// Days since 30/12/1899; the fraction is the time of day.
using TDateTime = double;

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
bool TryEncodeDate(int year, int month, int day, TDateTime& date);
TDateTime EncodeDate(int year, int month, int day);  // EConvertError on an impossible date
TDateTime EncodeTime(int hour, int minute, int second, int millisecond);
void DecodeDate(TDateTime date, int& year, int& month, int& day);
void DecodeTime(TDateTime time, int& hour, int& minute, int& second, int& millisecond);
int DayOfWeek(TDateTime date);  // 1 = Sunday
int CurrentYear();
// Today and the time now, from the process clock.
TDateTime Date();
TDateTime Now();
TDateTime Time();

std::string FormatDateTime(const std::string& format, TDateTime value);
std::string DateToStr(TDateTime date);  // ShortDateFormat
std::string TimeToStr(TDateTime time);  // LongTimeFormat
std::string DateTimeToStr(TDateTime value);
// Day, month and year in the order of ShortDateFormat, separated by
// DateSeparator; blanks before numbers; two numbers give the current year;
// a year of one or two digits goes through TwoDigitYearCenturyWindow.
bool TryStrToDate(const std::string& text, TDateTime& date);
TDateTime StrToDate(const std::string& text);  // EConvertError "'x' is not a valid date"
