// What the pages of the zone and overseas forces offset (item T6) share: the
// day counts read as whole numbers, the offset's bits in the chosen other
// offsets, the way out of the item, and the zone-days pages.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/vcl/dialogs.h"
#include "platform/vcl/stdctrls.h"
#include "program/engine/fieldstore.h"
#include "program/items/fields.h"
#include "program/items/otheroffsets.h"
#include "program/shell/childform.h"
#include "program/shell/pagepattern.h"
#include "program/shell/taxedit.h"

namespace zone {

using items::kChosenOffsetsField;
inline constexpr int kZoneBit = 2;            // bit 1: the zone offset
inline constexpr int kOverseasForcesBit = 4;  // bit 2: the overseas forces offset
using items::kZoneOffsetField;
// The other offsets after item T6 start at bit position 3.
inline constexpr int kRouterStart = 4;

// The page shows the offset as chosen.
inline void SetChosenBit(int bit) {
  SetFieldInt(kChosenOffsetsField, GetFieldRounded(kChosenOffsetsField) | bit, false);
}

// A day count: the value truncated to a whole number.
inline int Days(long double value) { return static_cast<int>(std::trunc(value)); }
inline int FieldDays(int field) { return Days(GetFieldVal(field, true)); }

// A number written in three places, blank-padded on the left.
inline std::string Width3(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%3d", n);
  return text;
}

// Pages 6108 to 6110: the days in zone A, zone B and special areas must add
// up to the page's limit (shown through field 927).
template <class Form>
class TZoneDaysPage : public Form {
 public:
  using Form::Form;

  void FormShow(TObject*) override {
    limit_ = std::min(Limit(), 365);
    SetFieldVal(items::kWorkingValueField, limit_, false);
    PageNextHook = TChildFormEvent(this, &TZoneDaysPage::NextClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TZoneDaysPage::LeaveCheck);
    ShowTotal();
  }
  void DayKeyUp(TObject*, WORD&, TShiftState) override {
    ShowTotal();
    if (Total() <= limit_) return;
    Beep();
    ShowMessage(OverMessage());
    Reset();
  }
  void TextLbl1ScreenTag(TObject* Sender, int ScreenTagID, std::string& Tag) override {
    FieldValueTag(Sender, ScreenTagID, Tag);
  }

 protected:
  // The limit before it is held to a year.
  virtual int Limit() const = 0;

 private:
  std::vector<TTaxEdit*> Entries() { return {this->TaxEdit1, this->TaxEdit2, this->TaxEdit3}; }
  int Total() {
    long double total = 0;
    for (TTaxEdit* edit : Entries()) total += edit->NumValue();
    return Days(total);
  }
  void ShowTotal() { this->Label2->SetCaption(IntToStr(Total())); }
  std::string OverMessage() const {
    return "Total Days are greater than " + Width3(limit_) + ". Please correct before continuing";
  }
  void Reset() {
    for (TTaxEdit* edit : Entries()) edit->SetTextValue("0");
    ShowTotal();
  }
  void NextClick(TObject*) { MoveToPage(6111); }
  void LeaveCheck(TObject*, bool&) {
    TLeaveCheck check;
    if (!check.Active()) return;
    if (Total() > limit_) {
      check.Fault(OverMessage(), this->TaxEdit1);
      Reset();
    } else if (Total() != limit_) {
      check.Fault("Total Days entered should be equal to " + Width3(limit_) + ". Please correct before continuing",
                  this->TaxEdit1);
    }
  }

  int limit_ = 0;
};

}  // namespace zone
