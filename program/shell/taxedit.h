// The data-entry edit of the interview pages: amounts, counts, percentages,
// dates, names, addresses, tax file numbers and business numbers are typed
// into it. Its Tag is the field id that the page binding loads and saves.
//
// The edit kind (NumericType) and a character set filter the keys; the text
// reads as a number (NumValue) with the entered-zero marker for a typed "0";
// leaving the control checks it (mandatory entry, range, characters, dates,
// tax file and business numbers) and keeps the user in it with a message when
// a check fails, and otherwise rewrites the text in display form.
#pragma once

#include <bitset>
#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "platform/vcl/stdctrls.h"

enum TNumericType : unsigned char {
  ntNone,
  ntCurrency,
  ntCurrencyCnt,
  ntPercentage,
  ntDate,
  ntSpecial,
  ntNumeric,
  ntPhone,
  ntCPI,
  ntTFN,
  ntABN,
  ntPCode
};

enum TCorvathDataType : unsigned char {
  cvAddressText,
  cvDate,
  cvDate8,
  cvDollar,
  cvDollarCents,
  cvDollarNegative,
  cvInteger,
  cvNameText,
  cvNone,
  cvQuestion,
  cvRestrictedNameText,
  cvText
};

// A short string of at most 100 characters: items separated by commas, each
// one character or a range "A..Z".
using TCharString = std::string;
inline constexpr std::size_t MaxValidChars = 100;

// The entered date of a date edit that holds no date.
inline constexpr TDateTime NoEnteredDate = -9999.0;

// A character-set text with an item of neither one nor four characters.
VCL_EXCEPTION(EInvalidSet, Exception)

// A character-set text (the data-entry edit's ValidChars, a grid column's
// set): items separated by commas, one character or a range of four
// ("a..z"; the middle two are not looked at); a comma at the start of the
// rest is an item itself, or starts a range when two full stops follow.
// EInvalidSet "Bad character set !" for any other item.
std::bitset<256> ParseCharSet(const std::string& text);

class TCustomNumEdit : public TCustomEdit {
 public:
  explicit TCustomNumEdit(TComponent* owner);
  ~TCustomNumEdit() override;

  unsigned short Decimals() const { return decimals_; }
  // Re-displays the value when the number of decimals changes.
  void SetDecimals(unsigned short decimals);
  long double MaxVal() const { return max_val_; }
  void SetMaxVal(long double value) { max_val_ = value; }
  long double MinVal() const { return min_val_; }
  void SetMinVal(long double value) { min_val_ = value; }
  TDateTime MaxDate() const { return max_date_; }
  // Lowers DateValue to the new maximum when it is later.
  void SetMaxDate(TDateTime date);
  TDateTime MinDate() const { return min_date_; }
  // Raises DateValue to the new minimum when it is earlier.
  void SetMinDate(TDateTime date);

  TNumericType NumericType() const { return numeric_type_; }
  // Applies the kind's rule when the kind changes.
  void SetNumericType(TNumericType type);
  // Applies the kind's rule even when it is the current kind.
  void ForceNumericType(TNumericType type);
  TCorvathDataType CorvathDataType() const { return data_type_; }
  // Applies the data type's rule when the data type changes.
  void SetCorvathDataType(TCorvathDataType type);

  bool UseRounding() const { return use_rounding_; }
  void SetUseRounding(bool value) { use_rounding_ = value; }
  // Reading parses the text for the number kinds (currency, cents,
  // percentage, numeric, price index) and keeps the result; the other kinds
  // give the value last assigned.
  long double NumValue();
  // Stores the value and displays it.
  void SetNumValue(long double value);
  TDateTime DateValue() const { return date_value_; }
  void SetDateValue(TDateTime date) { date_value_ = date; }
  bool Validate() const { return validate_; }
  // Setting it re-displays a value that lies outside MinVal..MaxVal.
  void SetValidate(bool value);
  // Always false: a date range check is not made.
  bool ValidateDate() const { return false; }
  void SetValidateDate(bool) {}
  bool Mandatory() const { return mandatory_; }
  void SetMandatory(bool value) { mandatory_ = value; }
  bool ChangeFocusColor() const { return change_focus_color_; }
  void SetChangeFocusColor(bool value) { change_focus_color_ = value; }
  const TCharString& ValidChars() const { return valid_chars_; }
  // Keeps the first 100 characters and rebuilds the character set.
  void SetValidChars(const TCharString& chars);
  // The characters that ValidChars lets through (empty after a bad item).
  const std::bitset<256>& CharSet() const { return char_set_; }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);

  // Sets the text; a number kind then reads and displays its value.
  void SetTextValue(const std::string& text);
  // Rounds the value and writes the text in display form.
  void DisplayValue();
  // Reduces the text to the minus sign, the digits and the decimal separator.
  void StripText();
  // The exit checks of the number kinds and ntPhone: true when the control
  // may be left; otherwise the message has been shown.
  bool ValidateValue(long double value);

  void DoEnter() override;
  void DoExit() override;
  void Loaded() override;
  // A property read from a form resource: assigned at once, or, while the
  // edit is being read, once it is read, in published order.
  void StreamedProperty(const std::string& name, std::function<void()> assign);

 protected:
  void KeyPress(char& key) override;
  void PaintWindow(TCanvas* canvas) override;

 private:
  void ParseValidChars();
  void ApplyNumericTypeRule();
  void ApplyDataTypeRule();
  // The text read as a number; false (value untouched) when it does not read.
  bool ReadValue(long double& value);
  // Keeps the user in the control: the text selected, the focus given back.
  void HoldFocus();
  void CompleteExit();
  bool DateExit();

  unsigned short decimals_ = 0;
  long double max_val_ = 0;
  long double min_val_ = 0;
  TDateTime max_date_ = 0;
  TDateTime min_date_ = 0;
  TNumericType numeric_type_ = ntNone;
  bool use_rounding_ = true;
  long double num_value_ = 0;
  TDateTime date_value_ = 0;
  bool validate_ = false;
  bool mandatory_ = false;
  bool change_focus_color_ = true;
  std::bitset<256> char_set_;
  TCharString valid_chars_;
  TDateTime entered_date_ = NoEnteredDate;
  TCorvathDataType data_type_ = cvAddressText;
  TAlignment alignment_ = taLeftJustify;
  TAlignment saved_alignment_ = taLeftJustify;
  struct StreamedValue {
    int index;  // in TaxEditPublishedProperties
    std::function<void()> assign;
  };
  std::vector<StreamedValue> streamed_;
};

// The edit as pages place it: TCustomNumEdit with its properties published.
class TTaxEdit : public TCustomNumEdit {
 public:
  explicit TTaxEdit(TComponent* owner) : TCustomNumEdit(owner) {}
};

// The published properties of TTaxEdit in the order a form resource writes
// them (which decides which rule wins when a page is loaded).
const std::vector<std::string>& TaxEditPublishedProperties();

// The texts of the three long character sets.
extern const char* const GeneralValidChars;  // general set of ntNone
extern const char* const NameValidChars;     // cvNameText
extern const char* const TextValidChars;     // cvText
