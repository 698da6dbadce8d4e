#include "program/engine/numbertext.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/rtl/sysutils.h"
#include "program/engine/extended.h"

// --- Reading -----------------------------------------------------------------

// The digits make a whole number below 2^64 and the power of ten that
// divides it is exact, so the one division rounds as the text's own value is
// rounded: the nearest extended value, as the library's reading gives it.
bool ReadPlainDecimal(const std::string& text, bool blanksAnywhere, long double& value) {
  static constexpr long double kPowersOfTen[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
                                                 1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L};
  unsigned long long n = 0;
  int digits = 0;
  int decimals = 0;
  bool negative = false;
  bool started = false;    // a sign, digit or separator seen
  bool ended = false;      // a blank after the number (blanks only before and after it)
  bool separator = false;  // the decimal separator seen
  for (char c : text) {
    if (c == ' ') {
      ended = started;
      continue;
    }
    if (ended && !blanksAnywhere) {
      return false;
    }
    if (c >= '0' && c <= '9') {
      if (++digits > 19) {
        return false;
      }
      n = n * 10 + static_cast<unsigned>(c - '0');
      decimals += separator ? 1 : 0;
    } else if ((c == '-' || c == '+') && !started) {
      negative = c == '-';
    } else if (c == DecimalSeparator && !separator) {
      separator = true;
    } else {
      return false;
    }
    started = true;
  }
  if (digits == 0) {
    return false;
  }
  const long double magnitude = static_cast<long double>(n) / kPowersOfTen[decimals];
  value = negative ? -magnitude : magnitude;
  return true;
}

bool ReadWholeDigits(const std::string& text, long double& value, bool& zeroText) {
  unsigned long long n = 0;
  int digits = 0;
  for (char c : text) {
    if (c == ' ') continue;
    if (c < '0' || c > '9' || ++digits > 18) return false;
    n = n * 10 + static_cast<unsigned>(c - '0');
  }
  if (digits == 0) return false;
  value = static_cast<long double>(n);
  zeroText = digits == 1 && n == 0;
  return true;
}

bool ReadDecimalUnits(const std::string& text, char separator, __int128& units) {
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) ++i;
  long long whole = 0;
  int digits = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    ++digits;
    whole = whole * 10 + (text[i] - '0');
    if (whole >= kDecimalUnitsWholeLimit) return false;
  }
  int decimals = 0;
  long long fraction = 0;
  if (i < text.size() && text[i] == separator) {
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      if (++decimals > kDecimalUnitPlaces) return false;
      fraction = fraction * 10 + (text[i] - '0');
    }
  }
  if (i != text.size() || digits + decimals == 0) return false;
  for (int d = decimals; d < kDecimalUnitPlaces; ++d) fraction *= 10;
  const __int128 value = static_cast<__int128>(whole) * kDecimalUnitsPerOne + fraction;
  units = negative ? -value : value;
  return true;
}

long double DecimalUnitsValue(__int128 units) {
  if (units % kDecimalUnitsPerCent == 0) {
    const __int128 cents = units / kDecimalUnitsPerCent;
    return static_cast<long double>(cents) / 100;
  }
  const __int128 whole = units / kDecimalUnitsPerOne;
  const __int128 rest = units % kDecimalUnitsPerOne;
  return static_cast<long double>(whole) +
         static_cast<long double>(rest) / static_cast<long double>(kDecimalUnitsPerOne);
}

// --- Writing -----------------------------------------------------------------

namespace {

// Displays a number as the form's fixed-point formatting does: `decimals`
// places, at most `precision` significant digits, and exponent notation when
// the whole part has more digits than the precision allows. Through the C
// library's formatting: what the whole-unit path below does not take.
std::string FormatFieldNumberByPrintf(long double value, int precision, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*Le", precision - 1, value);
  const char* e = std::strchr(buffer, 'e');
  const int exponent = e ? std::atoi(e + 1) : 0;
  const int wholeDigits = exponent + 1;
  if (wholeDigits > precision) {
    // Exponent notation: the significant digits without trailing zeros.
    std::string mantissa(static_cast<const char*>(buffer), e);
    if (mantissa.find('.') != std::string::npos) {
      while (mantissa.back() == '0') {
        mantissa.pop_back();
      }
      if (mantissa.back() == '.') {
        mantissa.pop_back();
      }
    }
    return mantissa + "E" + std::to_string(exponent);
  }
  const int places = std::max(0, std::min(decimals, precision - std::max(wholeDigits, 1)));
  std::snprintf(buffer, sizeof buffer, "%.*Lf", places, value);
  std::string text = buffer;
  if (places < decimals) {
    if (places == 0) {
      text += '.';
    }
    text.append(static_cast<std::size_t>(decimals - places), '0');
  }
  // A value that rounds to zero shows no sign.
  if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) {
    text.erase(0, 1);
  }
  return text;
}

constexpr std::uint64_t PowerOfTen(int n) {
  std::uint64_t p = 1;
  for (int i = 0; i < n; ++i) {
    p *= 10;
  }
  return p;
}

// |value| in units of 10^-decimals, rounded to the nearest, halves to even,
// worked out exactly from the value's significand and exponent, as the C
// library rounds the value it prints. False when the value is no finite
// number, or not below `limit` units.
bool WholeUnits(long double value, int decimals, std::uint64_t limit, std::uint64_t& units, bool& negative) {
  std::uint8_t bytes[10];
  EncodeExtendedTo(value, bytes);
  std::uint64_t significand;
  std::memcpy(&significand, bytes, sizeof significand);
  const int exponentField = (bytes[8] | (bytes[9] << 8)) & 0x7FFF;
  negative = (bytes[9] & 0x80) != 0;
  if (exponentField == 0x7FFF) {
    return false;  // an infinity or a NaN
  }
  if (exponentField == 0 || significand == 0) {
    units = 0;  // zero, or below 2^-16381
    return true;
  }
  if ((significand >> 63) == 0) {
    return false;  // an unnormal
  }
  // |value| = significand * 2^shift
  const int shift = exponentField - 16383 - 63;
  using Wide = unsigned __int128;
  const Wide scaled = static_cast<Wide>(significand) * PowerOfTen(decimals);  // below 2^(64 + 4 decimals)
  Wide whole;
  if (shift > 0) {
    return false;  // 2^64 or more, above every limit
  }
  if (shift == 0) {
    whole = scaled;
  } else if (shift <= -128) {
    whole = 0;  // below a half
  } else {
    const int drop = -shift;
    whole = scaled >> drop;
    const Wide rest = scaled - (whole << drop);
    const Wide half = static_cast<Wide>(1) << (drop - 1);
    if (rest > half || (rest == half && (whole & 1) != 0)) {
      ++whole;
    }
  }
  if (whole >= limit) {
    return false;
  }
  units = static_cast<std::uint64_t>(whole);
  return true;
}

}  // namespace

std::string FormatFieldNumber(long double value, int precision, int decimals) {
  if constexpr (extended_detail::NativeExtended) {
    std::uint64_t units = 0;
    bool negative = false;
    if (decimals >= 0 && decimals <= 4 && precision > decimals && precision <= 19 &&
        WholeUnits(value, decimals, PowerOfTen(precision), units, negative)) {
      const bool zero = units == 0;
      char buffer[24];
      char* end = buffer + sizeof buffer;
      char* p = end;
      for (int i = 0; i < decimals; ++i) {
        *--p = static_cast<char>('0' + units % 10);
        units /= 10;
      }
      if (decimals > 0) {
        *--p = '.';
      }
      do {
        *--p = static_cast<char>('0' + units % 10);
        units /= 10;
      } while (units != 0);
      if (negative && !zero) {
        *--p = '-';
      }
      return std::string(p, end);
    }
  }
  return FormatFieldNumberByPrintf(value, precision, decimals);
}

std::string WholeNumberText(int width, long long hundredths, bool cents) {
  char digits[32];
  char* end = digits + sizeof digits;
  char* p = end;
  const bool negative = hundredths < 0;
  unsigned long long n = negative ? 0ULL - static_cast<unsigned long long>(hundredths) : hundredths;
  if (cents) {
    for (int i = 0; i < 2; ++i, n /= 10) *--p = static_cast<char>('0' + n % 10);
    *--p = '.';
  }
  do {
    *--p = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  if (negative) *--p = '-';
  const int length = static_cast<int>(end - p);
  std::string text(static_cast<std::size_t>(std::max(width - length, 0)), ' ');
  text.append(p, end);
  return text;
}
