/*
 * Answers yes-or-no questions about texts and form fields: whether numbers, codes, names and
 * addresses are well formed, complete or known test values. The functions change no field; those
 * that take field numbers read the field store, and the rest work on the text passed in. Mind the
 * direction of each answer, since some are true for good input and others for bad. An empty text
 * mostly passes the tests for bad input, because presence is asked about separately, but
 * InvalidAgentNumber reports it.
 */
#include "program/engine/predicates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string_view>

#include "platform/rtl/sysutils.h"
#include "program/engine/extended.h"
#include "program/engine/fieldstore.h"
#include "program/engine/itemcalc.h"
#include "program/engine/textutil.h"
#include "program/engine/titles.h"

namespace {

// Matching is exact, in capitals and without trimming. The search is linear, so the order is free,
// but the count asserted below must change with the table.
constexpr std::string_view HealthFundCodes[] = {
    "ACA", "AHB", "AHM", "AMA", "AUF", "CBH", "CDH", "CPS", "CUA", "FAI", "GMF", "GMH", "GUC", "GUF",
    "HBA", "HBF", "HCF", "HCI", "HHB", "HIF", "IOF", "ION", "IOQ", "IOR", "IOS", "LHM", "LHS", "MBF",
    "MBP", "MCL", "MDH", "MIM", "MUI", "NHB", "NIB", "NMH", "NTF", "OTH", "PWA", "QTU", "RBH", "RTE",
    "SGI", "SLM", "SPE", "SPS", "TBF", "TFS", "TML", "UAD", "UAF", "WDH", "YMH"};
static_assert(std::size(HealthFundCodes) == 53);

// Entries hold digits only, because the lookup first strips everything else from the text; an
// entry with blanks in it could never match.
constexpr std::string_view TestTaxFileNumbers[] = {
    // nine digits
    "100000001", "200000002", "300000003", "400000004", "500000005", "600000006", "700000007", "800000008", "900000009",
    "999999507", "999999515", "999999523", "999999531", "999999558", "999999566", "999999574", "999999582", "999999590",
    "999999602", "999999610", "999999629", "999999637", "999999645", "999999653", "999999661", "999999688", "999999696",
    "999999708", "999999716", "999999724", "999999732", "999999740", "999999759", "999999767", "999999775", "999999783",
    "999999791", "999999803", "999999811", "999999838", "999999846", "999999854", "999999862", "999999870", "999999889",
    "999999897", "999999909", "999999917", "999999925", "999999933", "999999941", "999999968", "999999976", "999999984",
    "999999992",
    // eight digits
    "70091946", "70091951", "70091967", "70091972", "70091988", "70091993", "70092003", "70092019", "70092024",
    "70092045", "70092050", "70092066", "70092071", "70092087", "70092092", "70092100", "70092116", "70092121",
    "70092137", "70092142", "70092158", "70092163", "70092179", "70092184", "70092208", "70092213", "70092229",
    "80317634", "80317655", "80317660", "80317676", "80317697", "80317705", "80317710", "80317726", "80317731",
    "80317747", "80317752", "80317768", "80317773", "80317789", "80317794", "80317802", "80317818", "80317823",
    "80317839", "80317844", "80317865", "80317870", "80317886", "80317891", "80317915", "80317920", "94999707",
    "94999712", "94999728", "94999733", "94999749", "94999804", "94999825", "94999830", "94999846", "94999867",
    "94999872", "94999888", "94999893", "94999901", "94999917", "94999922", "94999938", "94999943", "94999951",
    "94999954", "94999959", "94999964", "94999975", "94999980", "94999985", "94999990", "94999996", "99999697",
    "99999705", "99999710", "99999726", "99999731", "99999747", "99999752", "99999768", "99999773", "99999789",
    "99999794", "99999802", "99999818", "99999823", "99999839", "99999844", "99999865", "99999870", "99999886",
    "99999891", "99999915", "99999920", "99999936", "99999941", "99999957", "99999962", "99999978", "99999983"};
static_assert(std::size(TestTaxFileNumbers) == 163);

// The leading zeros are part of each entry and the lookup adds none, so a text must carry all
// eight digits to match.
constexpr std::string_view TestAgentNumbers[] = {"00013000", "00013016", "00013021", "00013037", "00013042", "00013058",
                                                 "00013063", "00013079", "00013084", "00013108", "00013113", "00013129",
                                                 "00013134", "00013155", "00013160", "00013176", "00013181", "00013197",
                                                 "00013205", "00013210", "00013226", "00013231", "00013247", "00013252",
                                                 "00013268", "00013273", "00013289", "00013294"};
static_assert(std::size(TestAgentNumbers) == 28);

constexpr std::string_view TestBusinessNumbers[] = {
    "84111122223", "98111133334", "23111144445", "37111155556", "51111166667", "65111177778", "79111188889",
    "16111199990", "74222233334", "88222244445", "13222255556", "27222266667", "41222277778", "55222288889"};
static_assert(std::size(TestBusinessNumbers) == 14);

// Taking the array by reference lets the compiler deduce its length, so one function serves tables
// of different sizes.
template <std::size_t N>
bool Listed(const std::string_view (&list)[N], std::string_view text) {
  return std::find(std::begin(list), std::end(list), text) != std::end(list);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsUpperLetter(char c) { return c >= 'A' && c <= 'Z'; }

// True for an empty text as well, so callers that need a digit must test for emptiness themselves.
bool AllDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), IsDigit); }

std::string Digits(const std::string& text) { return FilterChars(text, DigitChars()); }

// True when " " + subject + " " holds one of the words with a blank on each side.
bool HasWord(const std::string& subject, std::initializer_list<std::string_view> words) {
  // The added blanks let the first and last word match too: "MR SMITH" holds " MR " once padded,
  // while "MR. SMITH" and "MRSMITH" do not match.
  const std::string padded = " " + subject + " ";
  return std::any_of(words.begin(), words.end(), [&](std::string_view word) {
    std::string key(1, ' ');
    key += word;
    key += ' ';
    return padded.find(key) != std::string::npos;
  });
}

bool HasTextWord(const std::string& text, std::initializer_list<std::string_view> words) {
  // The text is put in capitals here, so the word lists must be written in capitals.
  return HasWord(Trim(UpperCase(text)), words);
}

bool HasFieldWord(int field, std::initializer_list<std::string_view> words) {
  return HasWord(GetFieldUpper(field), words);
}

// A character set over codes 32 to 126: the allowed characters, or every
// printable character but the refused ones.
class CharacterSet {
 public:
  static CharacterSet Allowing(std::string_view allowed) {
    CharacterSet set;
    for (const char c : allowed) {
      // The cast matters: where char is signed, a byte above 127 would otherwise index before the
      // array.
      set.in_[static_cast<unsigned char>(c)] = true;
    }
    return set;
  }
  static CharacterSet Refusing(std::string_view refused) {
    CharacterSet set;
    // Codes outside 32 to 126 stay refused, so a tab, a line break or a byte of an accented letter
    // is an outsider even though it is not in the list.
    for (int c = 32; c <= 126; ++c) {
      set.in_[static_cast<std::size_t>(c)] = refused.find(static_cast<char>(c)) == std::string_view::npos;
    }
    return set;
  }
  bool HoldsOutsider(const std::string& text) const {
    // An empty text has no outsider and passes.
    return std::any_of(text.begin(), text.end(), [this](char c) { return !in_[static_cast<unsigned char>(c)]; });
  }

 private:
  std::array<bool, 256> in_{};
};

constexpr std::string_view Alphanumerics = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

const CharacterSet& NameSet() {
  // The set is built on first use and kept, so later checks cost one lookup per character.
  static const CharacterSet set = CharacterSet::Allowing(std::string(" '-") + std::string(Alphanumerics));
  return set;
}
const CharacterSet& AddressSet() {
  static const CharacterSet set = CharacterSet::Allowing(std::string(" &'()-/") + std::string(Alphanumerics));
  return set;
}
const CharacterSet& TextSet() {
  static const CharacterSet set = CharacterSet::Refusing("#+<>\\^_`{|}~");
  return set;
}
const CharacterSet& NonIndividualNameSet() {
  static const CharacterSet set = CharacterSet::Refusing("*+,<>^~");
  return set;
}

// The number 99999 stands for an address without a country field and is tested first, so no field
// is looked up for it. An empty country counts as Australian.
bool IsAustralian(int country) { return country == 99999 || FieldEmpty(country); }

}  // namespace

// Accepts leading blanks, one sign and digits; a blank after the sign or behind the digits fails.
// `value` is written only on success.
bool ReadsAsWholeNumber(const std::string& text, int& value) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string::npos) {
    return false;
  }
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') {
    negative = text[i] == '-';
    ++i;
  }
  if (i == text.size()) {
    return false;
  }
  // The negative side reaches one further, to 2147483648, which does not fit in 32 bits; hence the
  // 64-bit type.
  const std::int64_t limit = negative ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                                      : std::numeric_limits<std::int32_t>::max();
  std::int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i])) {
      return false;
    }
    magnitude = magnitude * 10 + (text[i] - '0');
    // Testing after each digit stops a long text early, so the magnitude cannot overflow 64 bits
    // however many digits follow.
    if (magnitude > limit) {
      return false;
    }
  }
  value = static_cast<int>(negative ? -magnitude : magnitude);
  return true;
}

bool IsValidPostcode(const std::string& text) {
  int n = 0;
  if (!ReadsAsWholeNumber(text, n)) {
    return false;
  }
  // The test is on the number, so leading zeros do not matter: "0800" reads as 800 and passes,
  // while "0300" falls between the ranges and fails.
  return (n >= 200 && n <= 299) || (n >= 800 && n <= 7499) || (n >= 7800 && n <= 9799);
}

bool IsHealthFundCode(const std::string& text) { return Listed(HealthFundCodes, text); }

// Answers without building the field's text, except for a list. It has to agree with GetFieldText
// for each kind, so a change there needs the same change here.
bool FieldTextEmpty(int field) {
  // Both checks must come before the cell is reached, as field numbers start at 1 and index the
  // store directly.
  if (FieldStore == nullptr || !IsValidFieldId(field)) {
    return true;
  }
  // What GetFieldText shows of each kind: a number nothing below 0.001 and
  // its digits otherwise, a text what it holds, a tick "X", a list its first
  // item, every other kind nothing.
  const TFieldCell& cell = FieldStore[field - 1];
  switch (cell.Kind) {
    case fkInteger:
    case fkDollars:
    case fkCents:
      return std::fabs(CellNumber(cell)) < 0.001L;
    case fkLongText: {
      const unsigned char* block = CellTextBlock(cell);
      return block == nullptr || block[0] == 0;
    }
    case fkShortText:
    case fkCheck:
      return cell.Value[0] == 0;
    case fkList:
      return GetFieldText(field).empty();
    default:
      return true;
  }
}

bool FieldTextTooLong(int field, int maxLength, bool dropBlanks) {
  if (!IsValidFieldId(field)) {
    return false;
  }
  // An empty text cannot exceed a limit of 0 or more. A negative limit skips this shortcut, so
  // that even an empty text is too long for it.
  if (maxLength >= 0 && FieldTextEmpty(field)) {
    return false;
  }
  const std::string text = dropBlanks ? RemoveBlanks(GetFieldText(field)) : GetFieldText(field);
  // The size is made signed because, compared as unsigned, a negative limit would turn into a huge
  // number and nothing would be too long.
  return static_cast<long long>(text.size()) > maxLength;
}

bool InvalidDollarText(const std::string& text) {
  if (text.empty()) {
    return false;
  }
  // Two tests are needed: the first catches overflow and blanks among the digits, the second a
  // sign, so "-5" reads as a number but is still reported.
  int value = 0;
  // Digits only once the blanks are taken out.
  return !ReadsAsWholeNumber(text, value) ||
         !std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || IsDigit(c); });
}

bool InvalidCentsText(const std::string& text) {
  if (text.empty()) {
    return false;
  }
  // A text that is no number counts as 0 here and is therefore not reported.
  const long double x = StrToRealDef(text, 0);
  if (x < 0) {
    return true;
  }
  const long double whole = TruncateWhole(x);
  if (whole > 99999999) {
    return true;
  }
  // More than two decimals show up only above 99 hundredths: 12.34 leaves 34 and passes, 12.995
  // leaves 99.5 and is reported.
  return (x - whole) * 100 > 99;
}

// Unlike the dollar test this one lets a sign through, so a loss can be written as "-500".
bool InvalidProfitLossText(const std::string& text) {
  int value = 0;
  return !text.empty() && !ReadsAsWholeNumber(text, value);
}

bool InvalidIntegerField(int field, const std::string& text) {
  // Field number 9999 means that the text argument is to be tested; for any other number the
  // argument is ignored and the field is read.
  const std::string t = RemoveBlanks(field == 9999 ? text : GetFieldText(field));
  return !t.empty() && !AllDigits(t);
}

bool IsDigitsOnly(const std::string& text) {
  const std::string t = Trim(RemoveBlanks(text));
  return !t.empty() && AllDigits(t);
}

bool IsAllNumeric(const std::string& text) {
  return !Trim(text).empty() && std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || IsDigit(c); });
}

// A weighted check sum that must divide by 11. For 00013000 it is 1 * 4 + 3 * 6 = 22, so the
// number is valid.
bool InvalidAgentNumber(const std::string& text) {
  std::string digits = Digits(text);
  if (digits.empty()) {
    return true;
  }
  if (digits.size() < 8) {
    // Zeros go in front so that each digit meets its own weight and the loop below finds eight
    // digits to read.
    digits.insert(0, 8 - digits.size(), '0');
  }
  // Needs its own test, because eight zeros sum to 0, which divides by 11.
  if (digits == "00000000") {
    return true;
  }
  static constexpr int Weights[8] = {7, 9, 8, 4, 6, 3, 5, 1};
  int sum = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    sum += (digits[i] - '0') * Weights[i];
  }
  return sum % 11 != 0;
}

bool AbnIsValid(const std::string& text) { return IsValidAbn(text); }
bool IsTestTfn(const std::string& text) { return Listed(TestTaxFileNumbers, Digits(text)); }
bool IsTestAgentNumber(const std::string& text) { return Listed(TestAgentNumbers, Digits(text)); }
bool IsTestAbn(const std::string& text) { return Listed(TestBusinessNumbers, Digits(text)); }

bool SuburbHasDigits(int country, int suburb) { return IsAustralian(country) && FieldHasDigit(suburb); }

bool SuburbHasStateCode(int country, int suburb) {
  return IsAustralian(country) && ContainsStateCode(GetFieldStr(suburb));
}

// Either of the first two fields being filled makes all four required; a state or postcode alone
// does not trigger it.
bool AustralianAddressIncomplete(int a, int b, int c, int d) {
  return (FieldPresent(a) || FieldPresent(b)) && (FieldEmpty(a) || FieldEmpty(b) || FieldEmpty(c) || FieldEmpty(d));
}

bool OverseasAddressIncomplete(int a, int b, int c) { return FieldPresent(a) && (FieldEmpty(b) || FieldEmpty(c)); }

bool OverseasAddressHasStateOrPostcode(int state, int postcode, int country) {
  return (FieldPresent(state) || FieldPresent(postcode)) && FieldPresent(country);
}

// True only when all three of the last fields are empty; one of them filled is enough to pass.
bool AddressLacksStatePostcodeCountry(int a, int b, int c, int d, int e) {
  return (FieldPresent(a) || FieldPresent(b)) && FieldEmpty(c) && FieldEmpty(d) && FieldEmpty(e);
}

bool PostcodeMissing(int a, int b) { return FieldPresent(a) && FieldEmpty(b); }
bool StateMissing(int a, int b) { return FieldPresent(a) && FieldEmpty(b); }

bool StatePostcodeCountryEmpty(int a, int b, int c) { return FieldEmpty(a) && FieldEmpty(b) && FieldEmpty(c); }

// True for some but not all of the four: a wholly empty address and a complete one both give
// false.
bool AddressPartlyPresent(int a, int b, int c, int d) {
  const bool present[] = {FieldPresent(a), FieldPresent(b), FieldPresent(c), FieldPresent(d)};
  const bool any = std::find(std::begin(present), std::end(present), true) != std::end(present);
  const bool anyEmpty = std::find(std::begin(present), std::end(present), false) != std::end(present);
  return any && anyEmpty;
}

bool CountryIsAustralia(int field) { return GetFieldUpper(field) == "AUSTRALIA"; }
// An empty field is not an invalid one; PostcodeMissing and StateMissing ask about absence.
bool InvalidStateField(int field) { return FieldPresent(field) && !IsStateCode(GetFieldStr(field)); }
bool InvalidPostcodeField(int field) { return FieldPresent(field) && !IsValidPostcode(GetFieldStr(field)); }

bool FieldHasDigit(int field) {
  const std::string t = RemoveBlanks(GetFieldUpper(field));
  return !Trim(t).empty() && std::any_of(t.begin(), t.end(), IsDigit);
}

// The marks count only as separate words, so "C/- SMITH" is found and "C/-SMITH" is not.
bool HasCareOf(int field) { return HasFieldWord(field, {"C/-", "C/O", "C/", "CARE OF", "CO"}); }
bool IsAsAbove(int field) { return HasFieldWord(field, {"AS ABOVE"}); }

bool NameHasTitle(const std::string& text) { return HasTextWord(text, {"MR", "MRS", "MISS", "MS"}); }
bool NameHasExecFor(const std::string& text) { return HasTextWord(text, {"EXEC FOR", "REP FOR", "TRUSTEE FOR"}); }
bool NameHasTrusteeWords(const std::string& text) {
  return HasTextWord(text, {"THE TRUSTEE", "THE EXEC", "EXEC", "THE TTE"});
}
bool NameHasSuffix(const std::string& text) {
  return HasTextWord(text, {"ESQ", "II", "III", "IV", "JNR", "JP", "MHA", "MHR", "MLA", "MLC", "MP", "QC", "SNR"});
}

bool HasRepeatedSeparator(const std::string& text) {
  const std::string t = Trim(UpperCase(text));
  // Writing i + 1 < size, and not i < size - 1, keeps an empty text from wrapping round to a huge
  // bound. Only equal neighbours count: "--" is found, "- " is not.
  for (std::size_t i = 0; i + 1 < t.size(); ++i) {
    if (t[i] == t[i + 1] && (t[i] == ' ' || t[i] == '\'' || t[i] == '-')) {
      return true;
    }
  }
  return false;
}

bool HasSpaceHyphenSpace(const std::string& text) { return Trim(text).find(" - ") != std::string::npos; }

bool HasTripleLetter(const std::string& text) {
  const std::string t = Trim(UpperCase(text));
  for (std::size_t i = 0; i + 2 < t.size(); ++i) {
    // Limited to letters, so a run such as "222" is not reported.
    if (IsUpperLetter(t[i]) && t[i] == t[i + 1] && t[i] == t[i + 2]) {
      return true;
    }
  }
  return false;
}

bool HasInvalidCharacter(const std::string& text) { return text.find_first_of("_!@$%[]?=:;\",") != std::string::npos; }

bool EndsWithText(const std::string& ending, const std::string& text) {
  // The size test must come first, since the subtraction would wrap for a text shorter than the
  // ending and substr would throw. Case is ignored.
  return text.size() >= ending.size() && SameText(text.substr(text.size() - ending.size()), ending);
}

bool NameEndsWithTradingAs(const std::string& text) {
  const std::string t = Trim(UpperCase(text));
  // The endings in mixed case still match the capitalised text, because EndsWithText ignores case.
  for (const char* ending : {"T/A", "T/A P'ship", "T/A Pship", "T/A P/ship", "T/A Partnership"}) {
    if (EndsWithText(ending, t)) {
      return true;
    }
  }
  return false;
}

bool NameEndsWithPship(const std::string& text) {
  const std::string t = Trim(UpperCase(text));
  // These also end texts such as "T/A PSHIP", so one name can satisfy both this test and
  // NameEndsWithTradingAs.
  for (const char* ending : {"PSHIP", "P'SHIP", "P/SHIP"}) {
    if (EndsWithText(ending, t)) {
      return true;
    }
  }
  return false;
}

// The sets differ in strictness: "Smith & Co" is reported as a name because of the "&", but passes
// as an address.
bool InvalidNameChars(const std::string& text) { return NameSet().HoldsOutsider(text); }
bool InvalidAddressChars(const std::string& text) { return AddressSet().HoldsOutsider(text); }
bool InvalidTextChars(const std::string& text) { return TextSet().HoldsOutsider(text); }
bool InvalidNonIndividualNameChars(const std::string& text) { return NonIndividualNameSet().HoldsOutsider(text); }
