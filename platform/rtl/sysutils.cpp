// The runtime's exceptions, its format settings and the beep. The rest of
// sysutils.h: texts in sysstrings.cpp, file names and files in sysfiles.cpp,
// numbers and Format in sysformat.cpp, dates in sysdates.cpp.
#include "platform/rtl/sysutils.h"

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

// ---------------------------------------------------------------------- beep

namespace {
TBeepHook beep_hook = nullptr;
}  // namespace

void SetBeepHook(TBeepHook hook) { beep_hook = hook; }

void Beep() {
  ::MessageBeep(0);
  if (beep_hook != nullptr) beep_hook();
}
