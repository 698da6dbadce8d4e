// The field predicates of the lodgment rules and of the item pages that check
// what is typed: stateless tests over a text or over fields of the field
// store. None writes or shows anything. Most answer whether the input is bad
// (true: the rule fires); IsValidPostcode, AbnIsValid, IsDigitsOnly,
// IsHealthFundCode and the test-number lists answer whether it is good.
//
// Throughout: "trimmed" drops leading and trailing characters up to code 32;
// "upper case" turns a-z into A-Z only; the text of a field is GetFieldStr,
// its display text GetFieldText; a field "holds a value" when FieldPresent.
#pragma once

#include <string>

// True when the text is optional leading blanks, an optional sign and decimal
// digits with nothing after them, and the value fits a signed 32-bit integer;
// the value is then stored. Decimal only: "$320" and "0x1F" are no numbers.
bool ReadsAsWholeNumber(const std::string& text, int& value);

// --- Numbers and codes -------------------------------------------------------------------

bool IsValidPostcode(const std::string& text);   // 200-299, 800-7499, 7800-9799
bool IsHealthFundCode(const std::string& text);  // one of the 53 codes, exactly
// Whether the display text of the field (GetFieldText) is empty, told from
// the field's cell without making the text: the rules ask it of every amount
// of every worksheet instance, most of which hold nothing.
bool FieldTextEmpty(int field);
// The display text of the field, blanks removed when `dropBlanks`, is longer
// than `maxLength`; false for an invalid field id.
bool FieldTextTooLong(int field, int maxLength, bool dropBlanks);
bool InvalidDollarText(const std::string& text);      // V23
bool InvalidCentsText(const std::string& text);       // V38
bool InvalidProfitLossText(const std::string& text);  // V40
// The display text of the field (the given text when the field is 9999),
// blanks removed, is not empty and holds a character other than 0-9 (V44).
bool InvalidIntegerField(int field, const std::string& text);
bool IsDigitsOnly(const std::string& text);
bool IsAllNumeric(const std::string& text);
bool InvalidAgentNumber(const std::string& text);  // V21
bool AbnIsValid(const std::string& text);
bool IsTestTfn(const std::string& text);
bool IsTestAgentNumber(const std::string& text);
bool IsTestAbn(const std::string& text);

// --- Addresses (field ids) -------------------------------------------------------------------

// An address is Australian when its country field is empty or the country
// argument is 99999.
bool SuburbHasDigits(int country, int suburb);     // V210A
bool SuburbHasStateCode(int country, int suburb);  // V210B
bool AustralianAddressIncomplete(int a, int b, int c, int d);
bool OverseasAddressIncomplete(int a, int b, int c);
bool OverseasAddressHasStateOrPostcode(int state, int postcode, int country);
bool AddressLacksStatePostcodeCountry(int a, int b, int c, int d, int e);
bool PostcodeMissing(int a, int b);  // called with (state, postcode)
bool StateMissing(int a, int b);     // called with (postcode, state)
bool StatePostcodeCountryEmpty(int a, int b, int c);
bool AddressPartlyPresent(int a, int b, int c, int d);
bool CountryIsAustralia(int field);
bool InvalidStateField(int field);
bool InvalidPostcodeField(int field);
bool FieldHasDigit(int field);
bool HasCareOf(int field);  // C/-, C/O, C/, CARE OF, CO as words
bool IsAsAbove(int field);  // AS ABOVE as words

// --- Names -------------------------------------------------------------------------------

bool NameHasTitle(const std::string& text);         // MR, MRS, MISS, MS
bool NameHasExecFor(const std::string& text);       // EXEC FOR, REP FOR, TRUSTEE FOR
bool NameHasTrusteeWords(const std::string& text);  // THE TRUSTEE, THE EXEC, EXEC, THE TTE
bool NameHasSuffix(const std::string& text);        // ESQ, II, ... SNR
bool HasRepeatedSeparator(const std::string& text);
bool HasSpaceHyphenSpace(const std::string& text);
bool HasTripleLetter(const std::string& text);
bool HasInvalidCharacter(const std::string& text);  // any of _ ! @ $ % [ ] ? = : ; " ,
// The text is at least as long as the ending and ends with it, letter case ignored.
bool EndsWithText(const std::string& ending, const std::string& text);
bool NameEndsWithTradingAs(const std::string& text);
bool NameEndsWithPship(const std::string& text);

// --- Character sets (true when the text holds a character outside the set) ---------------------

bool InvalidNameChars(const std::string& text);               // blank ' - 0-9 A-Z a-z
bool InvalidAddressChars(const std::string& text);            // blank & ' ( ) - / 0-9 A-Z a-z
bool InvalidTextChars(const std::string& text);               // 32-126 but # + < > \ ^ _ ` { | } ~
bool InvalidNonIndividualNameChars(const std::string& text);  // 32-126 but * + , < > ^ ~
