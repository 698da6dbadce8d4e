/*
 * Provides an edit with a small popup button and, on top of it, a date edit. A click on the button
 * and Alt+Down both end in PopupOpen. The text is where the date is kept: TryGetDate parses it,
 * SetDate writes it back in the form DateFormat gives, and KeyPress uses both to step by a day.
 */
#include "program/shell/dateedit.h"

#include <cmath>

#include "program/shell/textlbl.h"

namespace {
constexpr int kDateButtonWidth = 17;
}  // namespace

// --------------------------------------------------------------- TEsEdButton

TEsEdButton::TEsEdButton(TComponent* owner) : TSpeedButton(owner) {}

void TEsEdButton::Click() {
  TSpeedButton::Click();
  if (auto* edit = dynamic_cast<TEsEdPopup*>(Parent())) edit->PopupOpen();
}

// ---------------------------------------------------------------- TEsEdPopup

TEsEdPopup::TEsEdPopup(TComponent* owner) : TCustomNumEdit(owner) {
  button_ = new TEsEdButton(this);
  button_->SetParent(this);
  button_->SetCaption("...");
  PlaceButton();
}

void TEsEdPopup::SetShowButton(bool value) {
  show_button_ = value;
  button_->SetVisible(value);
}

void TEsEdPopup::SetBounds(int left, int top, int width, int height) {
  TCustomNumEdit::SetBounds(left, top, width, height);
  PlaceButton();
}

void TEsEdPopup::PlaceButton() {
  if (button_ == nullptr) return;
  // The button never grows wider than the edit: a client width of 80 puts it at 63 with width 17,
  // a width of 10 at 0 with width 10.
  const int w = ClientWidth() < kDateButtonWidth ? ClientWidth() : kDateButtonWidth;
  button_->SetBounds(ClientWidth() - w, 0, w, ClientHeight());
}

void TEsEdPopup::PopupOpen() { ++popup_requests_; }

void TEsEdPopup::KeyDown(WORD& key, TShiftState shift) {
  TCustomNumEdit::KeyDown(key, shift);
  if (key == VK_DOWN && shift.Contains(ssAlt)) {
    key = 0;
    PopupOpen();
  }
}

// --------------------------------------------------------- TEsCustomDateEdit

TEsCustomDateEdit::TEsCustomDateEdit(TComponent* owner)
    : TEsEdPopup(owner), popup_cal_font_(std::make_unique<TFont>()) {
  popup_cal_font_->Assign(Font());
  popup_cal_font_->SetName("Arial");
}

TEsCustomDateEdit::~TEsCustomDateEdit() = default;

std::string TEsCustomDateEdit::DateFormat() const {
  std::string format = ShortDateFormat;
  if (!ForceCentury) return format;
  // Widens a two-digit year only: d/MM/yy becomes d/MM/yyyy, and a format that already has yyyy
  // stays.
  const std::size_t yy = format.find("yy");
  if (yy != std::string::npos && format.find("yyy") == std::string::npos) format.replace(yy, 2, "yyyy");
  return format;
}

bool TEsCustomDateEdit::TryGetDate(TDateTime& date) const {
  std::string text = Text();
  // The handler is given a local copy of the text, which is then parsed.
  if (OnGetDate.Assigned()) OnGetDate(const_cast<TEsCustomDateEdit*>(this), text);
  return TryStrToDate(Trim(text), date);
}

void TEsCustomDateEdit::SetDate(TDateTime date) {
  SetText(FormatDateTime(DateFormat(), date));
  if (OnSetDate.Assigned()) OnSetDate(this);
}

void TEsCustomDateEdit::KeyPress(char& key) {
  if (!AllowIncDec || ReadOnly || (key != '+' && key != '-')) {
    TEsEdPopup::KeyPress(key);  // the keys filtered as in every data-entry edit
    return;
  }
  TDateTime date = 0;
  if (!TryGetDate(date)) date = ::Date();
  // The floor drops the time of day: 45000.75 and + give 45001. Unreadable text counts from today.
  date = std::floor(date) + (key == '+' ? 1 : -1);
  key = 0;
  SetDate(date);
  Modified = true;
}
