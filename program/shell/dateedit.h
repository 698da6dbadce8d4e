// The popup date edit: a date entry edit with a calendar button at its
// right end. "+" and "-" move the date by a day.
#pragma once

#include <memory>
#include <string>

#include "platform/rtl/sysutils.h"
#include "platform/vcl/buttons.h"
#include "program/shell/taxedit.h"

class TEsEdPopup;

// The small button at the right end of a popup edit; a click opens the popup.
class TEsEdButton : public TSpeedButton {
 public:
  explicit TEsEdButton(TComponent* owner);
  void Click() override;
};

// A data-entry edit with a button that opens a popup (shown when ShowButton
// is set).
class TEsEdPopup : public TCustomNumEdit {
 public:
  explicit TEsEdPopup(TComponent* owner);
  bool ShowButton() const { return show_button_; }
  void SetShowButton(bool value);
  TEsEdButton* Button() const { return button_; }
  // Opens the popup (the button, Alt+Down).
  virtual void PopupOpen();
  // Times the popup was asked for.
  int PopupRequests() const { return popup_requests_; }
  void SetBounds(int left, int top, int width, int height) override;

 protected:
  void KeyDown(WORD& key, TShiftState shift) override;

 private:
  void PlaceButton();
  TEsEdButton* button_ = nullptr;
  bool show_button_ = true;
  int popup_requests_ = 0;
};

enum TEsDayType { dtSunday, dtMonday, dtTuesday, dtWednesday, dtThursday, dtFriday, dtSaturday };
using TEsGetDateEvent = TEvent<void(TObject* Sender, std::string& Value)>;

class TEsCustomDateEdit : public TEsEdPopup {
 public:
  explicit TEsCustomDateEdit(TComponent* owner);
  ~TEsCustomDateEdit() override;

  bool AllowIncDec = true;
  // The first year of the hundred years that two-digit years fall in; 0:
  // the program's window.
  int Epoch = 0;
  bool ForceCentury = false;
  TFont* PopupCalFont() const { return popup_cal_font_.get(); }
  int PopupCalHeight = 140;
  int PopupCalWidth = 220;
  std::string TodayString;
  TEsDayType WeekStarts = dtSunday;
  const std::string& Version() const { return version_; }
  TEsGetDateEvent OnGetDate;
  TNotifyEvent OnSetDate;

  // The short date format, with a four-digit year when ForceCentury is set.
  std::string DateFormat() const;
  // The date of the text; false when the text holds none.
  bool TryGetDate(TDateTime& date) const;
  // Shows a date in the date format (the text counts as set by code).
  void SetDate(TDateTime date);

 protected:
  void KeyPress(char& key) override;

 private:
  std::unique_ptr<TFont> popup_cal_font_;
  std::string version_ = "1.08";
};

class TEsDateEdit : public TEsCustomDateEdit {
 public:
  using TEsCustomDateEdit::TEsCustomDateEdit;
};
