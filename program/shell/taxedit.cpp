#include "program/shell/taxedit.h"

#include <algorithm>
#include <cmath>

#include "platform/vcl/dialogs.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/streaming.h"
#include "program/engine/fieldstore.h"
#include "program/engine/textutil.h"

const char* const GeneralValidChars = "A..Z,a..z,0..9,`,!,@,#,$,%,&,(,),_,-,=,{,},[,],|,\\,;,:,',\",.,?, ,/";
const char* const NameValidChars = "A..Z,a..z,0..9,`,!,@,#,$,%,&,(,),_,-,=,{,},[,],\\,;,:,',\",.,?, ,/";
const char* const TextValidChars = "A..Z,a..z,0..9,!,@,$,%,&,*,(,),-,=,[,],;,:,',\",,,.,?, ,/";

namespace {

constexpr TColor kFocusColor = 0x0000FF;  // pure red
constexpr TColor kNormalColor = clWindow;

const char* const kMandatoryMessage = "This field is mandatory and MUST be completed";
const char* const kInvalidCharsMessage = "Result contains invalid characters";

void ErrorBox(const std::string& text) { MessageDlg(text, mtError, TMsgDlgButtons{mbOK}, 0); }

// The kinds whose text is read as a number.
bool IsParsedKind(TNumericType t) {
  return t == ntCurrency || t == ntCurrencyCnt || t == ntPercentage || t == ntNumeric || t == ntCPI;
}

// The kinds whose keys obey the minus, full stop and whole-part rules.
bool IsFilteredNumberKind(TNumericType t) {
  return t == ntCurrency || t == ntCurrencyCnt || t == ntNumeric || t == ntCPI;
}

std::string WithDecimalSeparator(const char* items) { return std::string(items) + DecimalSeparator; }

}  // namespace

// ------------------------------------------------------------------ creation

TCustomNumEdit::TCustomNumEdit(TComponent* owner) : TCustomEdit(owner) {
  AutoSize = false;
  Font()->SetName("Arial");
  Font()->SetSize(10);
  Font()->SetStyle(TFontStyles());
  SetColor(kNormalColor);
  NegCurrFormat = 1;  // "-$1": a leading minus before the currency symbol
}

namespace {

// The amount edit without decimals in which the decimal separator was
// refused: the digits typed after it are refused too, so that "523.75" stays
// 523 instead of running on to 52375. Only the edit being typed into can hold
// it; entering or leaving the edit, or Backspace, ends it.
const TCustomNumEdit* separatorRefusedEdit = nullptr;

bool IsWholeAmountKind(TNumericType t) { return t == ntCurrency || t == ntNumeric; }

}  // namespace

TCustomNumEdit::~TCustomNumEdit() {
  if (separatorRefusedEdit == this) separatorRefusedEdit = nullptr;
}

// ------------------------------------------------------------------ properties

void TCustomNumEdit::SetDecimals(unsigned short decimals) {
  if (decimals == decimals_) return;
  decimals_ = decimals;
  DisplayValue();
}

void TCustomNumEdit::SetMaxDate(TDateTime date) {
  max_date_ = date;
  if (date_value_ > max_date_) date_value_ = max_date_;
}

void TCustomNumEdit::SetMinDate(TDateTime date) {
  min_date_ = date;
  if (date_value_ < min_date_) date_value_ = min_date_;
}

void TCustomNumEdit::SetNumericType(TNumericType type) {
  if (type == numeric_type_) return;
  numeric_type_ = type;
  ApplyNumericTypeRule();
}

void TCustomNumEdit::ForceNumericType(TNumericType type) {
  numeric_type_ = ntCPI;
  SetNumericType(type);
}

void TCustomNumEdit::SetCorvathDataType(TCorvathDataType type) {
  if (type == data_type_) return;
  data_type_ = type;
  ApplyDataTypeRule();
}

void TCustomNumEdit::SetValidate(bool value) {
  validate_ = value;
  if (!value) return;
  const long double v = NumValue();
  if (v < min_val_ || v > max_val_) DisplayValue();
}

void TCustomNumEdit::SetValidChars(const TCharString& chars) {
  valid_chars_ = chars.substr(0, MaxValidChars);
  ParseValidChars();
}

void TCustomNumEdit::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  Invalidate();
}

// Decimals and Alignment are written directly: a rule does not repaint or
// re-display.
void TCustomNumEdit::ApplyNumericTypeRule() {
  switch (numeric_type_) {
    case ntNone:
      decimals_ = 0;
      alignment_ = taLeftJustify;
      SetValidChars(GeneralValidChars);
      break;
    case ntCurrency:
      decimals_ = 0;
      MaxLength = 8;
      alignment_ = taRightJustify;
      SetValidChars("-,0..9");
      break;
    case ntCurrencyCnt:
      decimals_ = 2;
      MaxLength = 9;
      alignment_ = taRightJustify;
      SetValidChars(WithDecimalSeparator("-,0..9,"));
      break;
    case ntPercentage:
      alignment_ = taRightJustify;
      SetValidChars(WithDecimalSeparator("-,0..9,"));
      break;
    case ntDate:
      MaxLength = 10;
      alignment_ = taLeftJustify;
      SetValidChars(std::string("0..9,") + DateSeparator);
      break;
    case ntSpecial:
      decimals_ = 0;
      break;
    case ntNumeric:
      decimals_ = 0;
      SetValidChars("0..9");
      break;
    case ntPhone:
      alignment_ = taLeftJustify;
      SetValidChars("0..9");
      break;
    case ntCPI:
      alignment_ = taRightJustify;
      SetValidChars(WithDecimalSeparator("0..9,"));
      break;
    case ntTFN:
    case ntABN:
    case ntPCode:
      decimals_ = 0;
      alignment_ = taLeftJustify;
      SetValidChars("0..9");
      break;
  }
}

void TCustomNumEdit::ApplyDataTypeRule() {
  if (data_type_ == cvNone) return;
  decimals_ = 0;
  alignment_ = taLeftJustify;
  switch (data_type_) {
    case cvAddressText:
      SetValidChars("A..Z,a..z,0..9,&,',/,-,(, ,)");
      break;
    case cvDate:
      MaxLength = 8;
      SetValidChars("0..9");
      break;
    case cvDate8:
      MaxLength = 10;
      SetValidChars(std::string("0..9,") + DateSeparator);
      break;
    case cvDollar:
      alignment_ = taRightJustify;
      SetValidChars("0..9");
      break;
    case cvDollarCents:
      decimals_ = 2;
      alignment_ = taRightJustify;
      SetValidChars(".,0..9");
      break;
    case cvDollarNegative:
      alignment_ = taRightJustify;
      SetValidChars("-,0..9");
      break;
    case cvInteger:
      SetValidChars("0..9");
      break;
    case cvNameText:
      SetValidChars(NameValidChars);
      break;
    case cvQuestion:
      MaxLength = 1;
      SetValidChars("Y, ,N");
      break;
    case cvRestrictedNameText:
      SetValidChars("A..Z,a..z,0..9,-, ,'");
      break;
    case cvText:
      SetValidChars(TextValidChars);
      break;
    case cvNone:
      break;
  }
}

std::bitset<256> ParseCharSet(const std::string& text) {
  std::bitset<256> set;
  std::string rest = text;
  while (!rest.empty()) {
    std::size_t n = rest.find(',') + 1;  // 1-based; 0 when there is none
    if (n == 1) n = rest.size() >= 3 && rest[1] == '.' && rest[2] == '.' ? 5 : 2;
    std::string item;
    if (n != 0) {
      item = rest.substr(0, n - 1);
      rest = n < rest.size() ? rest.substr(n) : std::string();
    } else {
      item.swap(rest);
    }
    if (item.size() == 1) {
      set.set(static_cast<unsigned char>(item[0]));
    } else if (item.size() == 4) {
      for (int c = static_cast<unsigned char>(item[0]); c <= static_cast<unsigned char>(item[3]); ++c) set.set(c);
    } else {
      throw EInvalidSet("Bad character set !");
    }
  }
  return set;
}

void TCustomNumEdit::ParseValidChars() {
  try {
    char_set_ = ParseCharSet(valid_chars_);
  } catch (const EInvalidSet&) {
    ErrorBox("Bad ValidChars property " + valid_chars_ + " !");
    char_set_.reset();
  }
}

// ------------------------------------------------------------------ the value

bool TCustomNumEdit::ReadValue(long double& value) {
  const std::string& text = Text();
  const std::size_t minus = text.find('-');
  if (minus != std::string::npos && minus != 0) {
    std::string negative(1, '-');
    negative += FilterChars(text, MakeCharSet(std::string("0123456789") + DecimalSeparator));
    SetText(negative);
  }
  const std::string s = FilterChars(Text(), AmountChars());
  if (s == "0") {
    value = EnteredZero;
    return true;
  }
  if (s.empty() || s == "-") {
    value = 0;
    return true;
  }
  // A text such as "1.2.5" does not read; the value stays as it was.
  long double v = 0;
  if (!TextToFloat(s, v)) return false;
  value = v;
  return true;
}

long double TCustomNumEdit::NumValue() {
  if (IsParsedKind(numeric_type_)) ReadValue(num_value_);
  return num_value_;
}

void TCustomNumEdit::SetNumValue(long double value) {
  num_value_ = value;
  DisplayValue();
}

void TCustomNumEdit::SetTextValue(const std::string& text) {
  SetText(text);
  if (!IsParsedKind(numeric_type_)) return;
  NumValue();
  DisplayValue();
}

void TCustomNumEdit::DisplayValue() {
  const TNumericType t = numeric_type_;
  if ((t == ntCurrency || t == ntCurrencyCnt || t == ntPercentage || t == ntCPI) && decimals_ > 0) {
    const long double whole = std::trunc(num_value_);
    long double fraction = num_value_ - whole;
    if (use_rounding_) {
      const long double scale = std::pow(10.0L, static_cast<long double>(decimals_));
      fraction = std::nearbyint(fraction * scale) / scale;  // to the nearest, halves to even
    } else {
      fraction = 0;
    }
    const long double v = whole + fraction;
    if (std::isfinite(v)) num_value_ = v;
  }
  switch (t) {
    case ntCurrency:
    case ntCurrencyCnt:
    case ntNumeric:
    case ntCPI:
    case ntPercentage: {
      if (std::fabs(num_value_) <= 0.001L) {
        SetText("");
        break;
      }
      // The text is read back as a plain number, so every whole digit is
      // written: a whole part longer than the precision widens it rather
      // than going to exponent notation (365 would read back as 3.72).
      int precision = std::clamp(MaxLength, 2, 18);
      const long double magnitude = std::fabs(num_value_);
      if (magnitude >= 1) precision = std::max(precision, std::min(18, static_cast<int>(std::log10(magnitude)) + 1));
      std::string text = FloatToStrF(num_value_, ffFixed, precision, decimals_);
      if (t == ntPercentage) text += "%";
      SetText(text);
      break;
    }
    case ntDate:
      SetText(entered_date_ > NoEnteredDate ? DateToStr(entered_date_) : std::string());
      break;
    case ntTFN:
      SetText(FormatTfn(Text()));
      break;
    case ntABN:
      SetText(FormatAbn(Text()));
      break;
    case ntNone:
    case ntSpecial:
    case ntPhone:
    case ntPCode:
      break;
  }
}

void TCustomNumEdit::StripText() { SetText(FilterChars(Text(), AmountChars())); }

bool TCustomNumEdit::ValidateValue(long double value) {
  (void)value;  // the range check reads the value again
  const bool empty = Trim(Text()).empty();
  if (mandatory_ && empty) {
    ErrorBox(kMandatoryMessage);
    return false;
  }
  if (validate_ && !empty) {
    const long double v = NumValue();
    if (v < min_val_ || v > max_val_) {
      ErrorBox(Format("Value must be between %g and %g", {min_val_, max_val_}));
      return false;
    }
  }
  if (!empty && char_set_.any()) {
    const std::string& text = Text();
    const bool bad = std::any_of(text.begin(), text.end(),
                                 [this](char c) { return !char_set_.test(static_cast<unsigned char>(c)); });
    if (bad) {
      ErrorBox(kInvalidCharsMessage);
      return false;
    }
  }
  return true;
}

// ------------------------------------------------------------------ keys

void TCustomNumEdit::KeyPress(char& key) {
  const unsigned char c = static_cast<unsigned char>(key);
  if (c == VK_BACK && separatorRefusedEdit == this) separatorRefusedEdit = nullptr;
  if (c >= 27 && !(numeric_type_ == ntNone && char_set_.none())) {
    if (!char_set_.test(c)) {
      if (key == DecimalSeparator && decimals_ == 0 && IsWholeAmountKind(numeric_type_)) separatorRefusedEdit = this;
      Beep();
      key = 0;
      return;
    }
    if (separatorRefusedEdit == this && c >= '0' && c <= '9') {
      Beep();
      key = 0;
      return;
    }
    if (IsFilteredNumberKind(numeric_type_)) {
      const std::string& text = Text();
      if ((key == '-' || key == '.') && text.find(key) != std::string::npos) {
        Beep();
        key = 0;
        return;
      }
      if (key == '-' && !text.empty()) {
        // A minus always stands first. A read-only edit keeps its text.
        if (!ReadOnly) SetText("-" + text);
        key = 0;
        return;
      }
      // The whole part holds at most MaxLength - Decimals - 1 characters; an
      // edit without a length limit has no such limit either.
      if (decimals_ > 0 && MaxLength > 0 && text.find(DecimalSeparator) == std::string::npos && key != '-' &&
          key != '.' && static_cast<int>(text.size()) > MaxLength - decimals_ - 2) {
        Beep();
        key = 0;
        return;
      }
    }
  }
  TCustomEdit::KeyPress(key);
}

// ------------------------------------------------------------------ focus

void TCustomNumEdit::DoEnter() {
  if (separatorRefusedEdit == this) separatorRefusedEdit = nullptr;
  if (change_focus_color_) {
    SetColor(kFocusColor);
    Font()->SetColor(clWhite);
  }
  const TNumericType t = numeric_type_;
  if (t == ntCurrency || t == ntCurrencyCnt || t == ntPercentage || t == ntTFN || t == ntABN) StripText();
  saved_alignment_ = alignment_;
  SetAlignment(taLeftJustify);
  TCustomEdit::DoEnter();
  SetSelLength(0);
  SetSelStart(0);
}

void TCustomNumEdit::HoldFocus() {
  SelectAll();
  if (CanFocus()) SetFocus();
  // The exit gave up the focus colour; the edit keeps the cursor, so it shows it again.
  if (change_focus_color_ && Focused()) {
    SetColor(kFocusColor);
    Font()->SetColor(clWhite);
  }
}

void TCustomNumEdit::CompleteExit() { TCustomEdit::DoExit(); }

// The date exit; false when the user is held.
bool TCustomNumEdit::DateExit() {
  const std::string trimmed = Trim(Text());
  if (trimmed.empty() || trimmed == "/  /") {
    if (mandatory_) {
      ErrorBox(kMandatoryMessage);
      HoldFocus();
    }
    entered_date_ = NoEnteredDate;
    DisplayValue();
    return true;
  }
  ShortDateFormat = "dd/mm/yyyy";
  std::string text = Text();
  if (IsAllDigits(text) && text.size() == 6) {
    text = text.substr(0, 2) + DateSeparator + text.substr(2, 2) + DateSeparator + text.substr(4, 2);
  } else if (IsAllDigits(text) && text.size() == 8) {
    text = text.substr(0, 2) + DateSeparator + text.substr(2, 2) + DateSeparator + text.substr(4, 4);
  }
  TDateTime date = 0;
  try {
    date = StrToDate(text);
  } catch (const EConvertError&) {
    Beep();
    ErrorBox("The date must be in " + ShortDateFormat + " format !");
    return false;
  }
  entered_date_ = date;
  DisplayValue();
  return true;
}

void TCustomNumEdit::DoExit() {
  if (separatorRefusedEdit == this) separatorRefusedEdit = nullptr;
  if (change_focus_color_) {
    SetColor(kNormalColor);
    Font()->SetColor(clBlack);
  }
  SetAlignment(saved_alignment_);
  bool may_leave = true;
  switch (numeric_type_) {
    case ntDate:
      may_leave = DateExit();
      break;
    case ntTFN:
    case ntABN: {
      const bool tfn = numeric_type_ == ntTFN;
      if (!Trim(Text()).empty() && !(tfn ? IsValidTfn(Text()) : IsValidAbn(Text()))) {
        Beep();
        ErrorBox(tfn ? "Invalid Tax File Number (TFN)" : "Invalid Australian Business Number (ABN)");
        may_leave = false;
      } else {
        DisplayValue();
      }
      break;
    }
    case ntNone:
    case ntSpecial:
    case ntPCode:
      DisplayValue();
      break;
    case ntCurrency:
    case ntCurrencyCnt:
    case ntPercentage:
    case ntNumeric:
    case ntPhone:
    case ntCPI: {
      long double value = num_value_;
      if (numeric_type_ != ntPhone && !ReadValue(value)) {
        // Two decimal points (a percentage) never read as a number.
        ErrorBox(kInvalidCharsMessage);
        may_leave = false;
        break;
      }
      num_value_ = value;
      may_leave = ValidateValue(value);
      if (may_leave) DisplayValue();
      break;
    }
  }
  if (!may_leave) {
    HoldFocus();
    return;
  }
  CompleteExit();
}

// ------------------------------------------------------------------ painting

void TCustomNumEdit::PaintWindow(TCanvas* canvas) {
  if (Focused()) {
    TCustomEdit::PaintWindow(canvas);
    return;
  }
  const RECT r = ClientRect();
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Brush()->SetColor(Enabled() ? Color() : clBtnFace);  // a disabled edit looks disabled
  canvas->FillRect(r);
  if (BorderStyle == bsSingle) {  // the frame stays visible on the filled rectangle
    canvas->Brush()->SetColor(clWindowFrame);
    canvas->FrameRect(r);
  }
  canvas->SetFont(Font());
  if (!Enabled() && Color() != clInactiveCaptionText) canvas->Font()->SetColor(clGrayText);
  const std::string text = DisplayText();  // (an edit that hides what is typed: its mask)
  const int w = canvas->TextWidth(text);
  const int h = canvas->TextHeight(text.empty() ? std::string("W") : text);
  int x = 3;
  if (alignment_ == taRightJustify) x = r.right - w - 3;
  if (alignment_ == taCenter) x = (r.right - r.left - w - 1) / 2;
  x = std::max(x, 0);
  const int y = (r.bottom - r.top - h + 1) / 2;
  canvas->IntersectClipRect(r);
  canvas->Brush()->SetStyle(bsClear);
  canvas->TextOut(x, y, text);
  canvas->ResetClipRect();
}

// ------------------------------------------------------------------ registry

const std::vector<std::string>& TaxEditPublishedProperties() {
  static const std::vector<std::string> names{
      "AutoSelect",     "Alignment",        "AutoSize",     "BorderStyle", "Color",           "CharCase",
      "Ctl3D",          "Decimals",         "DragCursor",   "DragMode",    "Enabled",         "Font",
      "HideSelection",  "MaxVal",           "MaxLength",    "MinVal",      "MaxDate",         "MinDate",
      "NumericType",    "NumValue",         "DateValue",    "ParentColor", "ParentCtl3D",     "ParentFont",
      "ParentShowHint", "PopupMenu",        "ReadOnly",     "ShowHint",    "TabOrder",        "Text",
      "UseRounding",    "Validate",         "ValidateDate", "ValidChars",  "CorvathDataType", "Mandatory",
      "Visible",        "ChangeFocusColor", "OnChange",     "OnClick",     "OnDblClick",      "OnDragDrop",
      "OnDragOver",     "OnEndDrag",        "OnEnter",      "OnExit",      "OnKeyDown",       "OnKeyPress",
      "OnKeyUp",        "OnMouseDown",      "OnMouseMove",  "OnMouseUp"};
  return names;
}

void TCustomNumEdit::StreamedProperty(const std::string& name, std::function<void()> assign) {
  if (!ComponentState().Contains(csLoading)) {
    assign();
    return;
  }
  const auto& order = TaxEditPublishedProperties();
  const auto at = std::find(order.begin(), order.end(), name);
  streamed_.push_back(StreamedValue{static_cast<int>(at - order.begin()), std::move(assign)});
}

void TCustomNumEdit::Loaded() {
  // The rules of the kind and the data type depend on the order of the
  // assignments: they are made in published order, whatever the order in
  // which the page description wrote them.
  std::vector<StreamedValue> streamed;
  streamed.swap(streamed_);
  std::stable_sort(streamed.begin(), streamed.end(),
                   [](const StreamedValue& a, const StreamedValue& b) { return a.index < b.index; });
  for (auto& v : streamed) v.assign();
  TCustomEdit::Loaded();
}
