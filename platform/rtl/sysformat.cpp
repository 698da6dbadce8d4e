// Numbers as text and back (FloatToStrF, FormatFloat, StrToFloat), and Format.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/rtl/internal.h"
#include "platform/rtl/sysutils.h"

using rtl_internal::AsciiUp;

// ------------------------------------------------------------------ numbers

void FloatToDecimal(TFloatRec& r, long double value, int precision, int decimals) {
  // The result reads as 0.DIGITS times ten to the Exponent: 123.45 is "12345" with Exponent 3.
  // Trailing zeros are not stored, so readers supply them, and empty Digits mean zero.
  r = TFloatRec{};
  if (std::isnan(value)) {
    // The two extreme exponents mark NaN and infinity; FloatToStrF tests for them before it lays
    // out any digits.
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
    // Negative zero loses its sign here.
    r.Negative = false;
    return;
  }
  // The exact value to 18 significant digits, then decimal rounding.
  char buf[64];
  // One digit before the point and 17 after it make the 18 digits to which precision is limited.
  // fabs keeps a minus out of the text.
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 17);
  *res.ptr = '\0';
  std::string digits;
  const char* p = buf;
  for (; *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') digits += *p;
  // The e-notation has one digit before the point and this record has none, hence the + 1.
  int exponent = std::atoi(p + 1) + 1;
  // The tighter of two limits: significant digits, or places after the point. 123.456 with two
  // decimals keeps min(precision, 3 + 2) = 5 digits, "12345", and the following 6 rounds them up
  // to "12346".
  const long long keep = std::min<long long>(precision, static_cast<long long>(exponent) + decimals);
  // The cut lies more than one place to the left of the first digit, so nothing can round up:
  // 0.001 to one decimal has exponent -2 and keep -1.
  if (keep < 0) {
    digits.clear();
  } else {
    // The first dropped digit alone decides, so halves go away from zero: 2.5 becomes 3 and -2.5
    // becomes -3. It must be read before resize removes it.
    const bool up = static_cast<std::size_t>(keep) < digits.size() && digits[static_cast<std::size_t>(keep)] >= '5';
    digits.resize(static_cast<std::size_t>(keep));
    if (up) {
      int i = static_cast<int>(keep) - 1;
      while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
      if (i >= 0) {
        ++digits[static_cast<std::size_t>(i)];
      } else {
        // The carry ran past the first digit: 9.99 to one decimal turns "99" into "100", and the
        // exponent grows to give 10. This also serves keep = 0: 0.06 to one decimal has no digits
        // left and becomes "1" with exponent 0, which is 0.1.
        digits.insert(digits.begin(), '1');
        ++exponent;
      }
    }
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
  }
  if (digits.empty()) {
    // Everything was rounded away, so the sign goes too: -0.001 to two decimals is 0.00, not
    // -0.00.
    r.Negative = false;
    r.Exponent = 0;
    return;
  }
  if (digits.size() > 20) digits.resize(20);
  std::memcpy(r.Digits, digits.c_str(), digits.size() + 1);
  r.Exponent = static_cast<short>(exponent);
}

namespace {

// Expects digits only, without a sign. A separator follows each digit that has a multiple of three
// digits to its right: in "1234567" these are the 1 (six left) and the 4 (three left).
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

// minDigits pads but does not cut: -5 with 3 gives "E-005". A positive exponent shows its sign
// only when plus is set.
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
  // Plain notation is used from 0.0001 (Exponent -3) up to as many whole digits as precision;
  // outside that range the exponent form takes over, so 0.00001 becomes "1E-5". The exponent shown
  // is one less than the stored one because a digit moves before the point.
  if (r.Exponent > precision || r.Exponent < -3) {
    s = d.substr(0, 1);
    if (d.size() > 1) s += DecimalSeparator + d.substr(1);
    s += ExponentText(r.Exponent - 1, false, std::min(std::max(minExponentDigits, 0), 4));
  } else if (r.Exponent <= 0) {
    s = std::string("0") + DecimalSeparator + std::string(static_cast<std::size_t>(-r.Exponent), '0') + d;
  } else {
    const std::size_t e = static_cast<std::size_t>(r.Exponent);
    // The stored digits may end before the units place; 1200 is "12" with Exponent 4 and needs two
    // zeros added.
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
    // Index of the digit at decimal place i. It is negative for zeros right after the point and
    // past the end for trailing ones, both written as '0': 0.05 is "5" with Exponent -1, so two
    // decimals read indexes -1 and 0 and give "05".
    const int at = r.Exponent + i;
    fraction += at >= 0 && static_cast<std::size_t>(at) < d.size() ? d[static_cast<std::size_t>(at)] : '0';
  }
}

// number comes without a sign; for negative amounts the layout chosen by NegCurrFormat supplies
// the minus or the parentheses.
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
      // Also the layout for CurrencyFormat 0: symbol directly before the number.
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
    // Also the layout for NegCurrFormat 1, and for values outside the list.
    default:
      return "-" + c + number;
  }
}

}  // namespace

// Rounds once in FloatToDecimal, then only arranges the digits. In the fixed formats digits is the
// number of decimals; in the general and exponent formats it is the least number of exponent
// digits.
std::string FloatToStrF(long double value, TFloatFormat format, int precision, int digits) {
  if (precision < 2) precision = 2;
  if (precision > 18) precision = 18;
  TFloatRec r;
  const bool general = format == ffGeneral || format == ffExponent;
  if (digits < 0) digits = 0;
  // 9999 decimals switches that limit off, so general and exponent formats are bounded by
  // precision alone.
  FloatToDecimal(r, value, precision, general ? 9999 : std::min(digits, 18));
  // These marks stand in the exponent field, so they must be caught before the switch treats them
  // as a size.
  if (r.Exponent == 0x7FFF) return r.Negative ? "-INF" : "INF";
  if (r.Exponent == -0x8000) return "NAN";
  switch (format) {
    case ffGeneral:
      return GeneralText(r, precision, digits);
    case ffExponent: {
      std::string d = r.Digits;
      if (d.empty()) d = "0";
      // FloatToDecimal gives at most precision digits, so this only puts back the zeros it
      // stripped: 1234.5 with precision 6 and digits 3 is "1.23450E+003".
      d.resize(static_cast<std::size_t>(precision), '0');
      std::string s = d.substr(0, 1) + DecimalSeparator + d.substr(1);
      // Zero is stored with Exponent 0, which would show as E-1; it is given exponent 0 instead.
      s += ExponentText(r.Digits[0] == '\0' ? 0 : r.Exponent - 1, true, std::min(digits, 4));
      return r.Negative ? "-" + s : s;
    }
    case ffFixed:
    case ffNumber:
    case ffCurrency: {
      // With more whole digits than precision, the fixed layout would fill up with zeros that are
      // not known digits. 12345 at precision 3 with no decimals gives "1.23E4".
      if (r.Exponent > precision) return GeneralText(r, precision, digits);
      if (digits > 18) digits = 18;
      std::string whole;
      std::string fraction;
      FixedParts(r, digits, whole, fraction);
      // The formats other than ffFixed differ from it in the grouped whole part; currency then
      // adds its symbol and sign.
      if (format != ffFixed) whole = GroupThousands(whole);
      std::string s = fraction.empty() ? whole : whole + DecimalSeparator + fraction;
      if (format == ffCurrency) return CurrencyText(s, r.Negative);
      return r.Negative ? "-" + s : s;
    }
  }
  return {};
}

// 15 significant digits hide the binary remainder of a double, so 0.1 prints as "0.1".
std::string FloatToStr(long double value) { return FloatToStrF(value, ffGeneral, 15, 0); }

std::string CurrToStrF(long double value, TFloatFormat format, int digits) {
  return FloatToStrF(value, format, 18, digits);
}

namespace {

// A stretch of the format text from begin up to, but not including, end.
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
      // An unclosed quote protects the rest of the text; the loop's own step then ends it.
      i = close == std::string::npos ? f.size() - 1 : close;
    } else if (c == ';') {
      out.push_back({start, i});
      start = i + 1;
    }
  }
  // The last section has no ';' after it. This push also ensures that the list is never empty,
  // which lets FormatFloat fall back on sections[0].
  out.push_back({start, f.size()});
  return out;
}

// Counts from one section. Placeholders are numbered from 0 across the point: "#,##0.0#" has
// digit_count 6, decimal_index 4, first_zero 3 and last_zero 4.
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
      // The first point fixes the split; later ones are ignored.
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
  // Without a point every placeholder belongs to the whole part.
  if (p.decimal_index < 0) p.decimal_index = p.digit_count;
  return p;
}

}  // namespace

// Picks a section by sign, rounds to its number of places, then walks the section and swaps
// placeholders for digits. An empty format, NaN and infinity go to FloatToStr.
std::string FormatFloat(const std::string& format, long double value) {
  if (format.empty()) return FloatToStr(value);
  if (std::isnan(value) || std::isinf(value)) return FloatToStr(value);
  const std::vector<Section> sections = SplitSections(format);
  // A missing or empty section falls back on the first one.
  auto pick = [&](int index) {
    if (index < static_cast<int>(sections.size())) {
      const Section s = sections[static_cast<std::size_t>(index)];
      if (s.end > s.begin) return s;
    }
    return sections[0];
  };
  int which = value > 0 ? 0 : (value < 0 ? 1 : 2);
  Section sec = pick(which);
  // A section written for negative values shows the sign its own way, so no minus is added: -5
  // with "0;(0)" gives "(5)". When the first section stands in, the minus is added below.
  bool own_sign = which != 0 && sec.begin != sections[0].begin;
  Picture pic = Scan(format, sec);
  if (pic.digit_count > 18) pic.digit_count = 18;
  TFloatRec r;
  // An exponent picture limits the significant digits to its placeholders; a plain one limits only
  // the decimals. It reads pic at the time of the call, so it must run again whenever the section
  // changes.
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
    // With "0.00;(0.00);none", 0.001 rounds to zero and prints "none". Without a zero section the
    // first one is chosen, so -0.001 with "0.00;(0.00)" gives "0.00" and no parentheses. The new
    // section may have more decimals, hence the second conversion.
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
  // Whole digits required by zeros: from the first '0' to the point each place is filled.
  // "#,##0.0#" gives 4 - 3 = 1 here and 4 - 4 + 1 = 1 for the decimals below.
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
    // The picture takes int_places digits before the point, so the exponent shrinks by as many.
    // 1234.5 with "0.00E+00" has digits "123" and Exponent 4: whole "1", frac "23", exponent 3,
    // giving "1.23E+03".
    exponent_value = d.empty() ? 0 : r.Exponent - int_places;
    while (!whole.empty() && whole[0] == '0' && static_cast<int>(whole.size()) > mandatory_int) whole.erase(0, 1);
  } else {
    // Below 1 the whole part stays empty, so "#.##" shows 0.5 as ".5"; a '0' placeholder brings
    // the zero back through mandatory_int.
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
    // Counts the digits still to come in the number, not in the picture, so grouping does not
    // depend on where the comma stands.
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
          // The first placeholder takes all the digits the others have no room for: 12345 with
          // "00-00" writes "12" here, then "3", the dash and "45".
          for (int k = 0; k < n - (int_places - 1); ++k) put_whole_digit(k);
        } else {
          // Aligns the number to the right over the placeholders. A negative index means the
          // number is too short for this place, which then stays blank.
          const int at = n - (int_places - placeholder);
          if (at >= 0) put_whole_digit(at);
        }
      } else {
        const int k = placeholder - int_places;
        if (k < static_cast<int>(frac.size())) {
          // The point waits for a digit to follow it, so 5 with "0.##" prints "5" and not "5.".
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
      // ExponentText writes a capital E; the picture's own letter replaces it.
      e[0] = c;
      out += e;
      // The loop's step then moves on to the first character after the exponent zeros.
      i = j - 1;
    } else {
      out += c;
    }
  }
  return out;
}

// Checks the text by hand and copies it to norm in the fixed form from_chars expects. Blanks are
// allowed around the number but thousand separators are not. value is written on success only.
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
    // DecimalSeparator may be another character, but from_chars reads only a point.
    norm += '.';
    ++i;
    while (i < n && text[i] >= '0' && text[i] <= '9') {
      norm += text[i++];
      digits = true;
    }
  }
  // A digit on either side of the point is enough: ".5" and "5." pass, a lone point or sign does
  // not.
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
    // An e must be followed by digits; "1e" is refused as a whole, not read as 1.
    if (!exp_digits) return false;
    norm += exp;
    i = j;
  }
  while (i < n && text[i] == ' ') ++i;
  if (i != n) return false;
  const char* b = norm.c_str();
  const char* e = b + norm.size();
  bool neg = false;
  // from_chars refuses a leading plus, so the sign is taken off here and put back at the end.
  if (*b == '+' || *b == '-') neg = *b++ == '-';
  long double v = 0;
  const auto res = std::from_chars(b, e, v, std::chars_format::general);
  // A number out of range reports an error here and counts as invalid text.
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
  // Bad specifiers, missing arguments and arguments of the wrong kind all end here, so no partly
  // built text is returned.
  auto fail = [&]() -> void { throw EConvertError("Format '" + format + "' invalid or incompatible with argument"); };
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') {
      out += format[i];
      continue;
    }
    // A lone % at the end of the format is an error, not a literal.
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
      // No colon followed, so the digits were the width: for "%10d" reading starts over at the 1.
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
    // An index also moves the running position, so later specifiers continue behind it: "%1:s %s"
    // uses arguments 1 and 2.
    if (index >= 0) next = index;
    if (next >= count) fail();
    const TVarRec& a = list[next++];
    const char type = static_cast<char>(AsciiUp(static_cast<unsigned char>(format[i])));
    std::string s;
    switch (type) {
      case 'D': {
        if (a.kind() != TVarRec::Kind::Integer) fail();
        const long long n = a.AsInteger();
        // Zeros go on before the sign, so the precision counts digits only: -5 with "%.3d" gives
        // "-005".
        s = std::to_string(n < 0 ? -n : n);
        while (prec > 0 && static_cast<int>(s.size()) < prec) s.insert(s.begin(), '0');
        if (n < 0) s.insert(s.begin(), '-');
        break;
      }
      case 'U': {
        if (a.kind() != TVarRec::Kind::Integer) fail();
        // The conversion keeps the low 32 bits: -1 prints as 4294967295.
        s = std::to_string(static_cast<unsigned>(a.AsInteger()));
        while (prec > 0 && static_cast<int>(s.size()) < prec) s.insert(s.begin(), '0');
        break;
      }
      case 'X': {
        if (a.kind() != TVarRec::Kind::Integer) fail();
        // The mask keeps a negative number to its 32-bit pattern instead of widening it to 64
        // bits.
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
        // For s the precision is the greatest length in bytes; c ignores it.
        if (type == 'S' && prec >= 0 && static_cast<int>(s.size()) > prec) s.resize(static_cast<std::size_t>(prec));
        break;
      }
      case 'E':
      case 'F':
      case 'G':
      case 'N':
      case 'M': {
        long double f = 0;
        // Integers are not converted: "%f" with an integer argument fails.
        if (a.kind() == TVarRec::Kind::Float)
          f = a.AsFloat();
        else
          fail();
        switch (type) {
          case 'E':
            // For e and g the precision means significant digits and the final 3 the least
            // exponent digits, so 1e20 with "%g" is "1E020". For f, n and m it means decimals.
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
    // Width is a minimum: longer text is kept whole.
    if (width > static_cast<int>(s.size())) {
      const std::string pad(static_cast<std::size_t>(width) - s.size(), ' ');
      s = left ? s + pad : pad + s;
    }
    out += s;
  }
  return out;
}
