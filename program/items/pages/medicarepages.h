// The day pages of the Medicare levy reduction or exemption item: each asks
// for the days on which conditions held, shows the item's day totals through
// value tags (fields 927 and 928, stored when the page is created), and tests
// its count against those days when it is shown and at every key release in
// a day entry. The three kinds differ in their totals, their limit and Next.
#pragma once

#include <cmath>
#include <string>

#include "platform/vcl/dialogs.h"
#include "program/engine/fieldstore.h"
#include "program/items/fields.h"
#include "program/items/medicarelevy.h"
#include "program/shell/childform.h"
#include "program/shell/pagepattern.h"
#include "program/shell/taxedit.h"

namespace medicare {

// The page's entry of a field, null when it has none.
inline TTaxEdit* EntryOf(const std::vector<TTaxEdit*>& entries, int field) {
  for (TTaxEdit* edit : entries)
    if (edit->Tag == field) return edit;
  return nullptr;
}

// An entry that has days (false for a page without the entry).
inline bool EntryHasDays(const std::vector<TTaxEdit*>& entries, int field) {
  TTaxEdit* edit = EntryOf(entries, field);
  return edit != nullptr && HasDays(edit->NumValue());
}

template <class Form>
class TDayPage : public Form {
 public:
  using Form::Form;

  void FormCreate(TObject*) override { StoreTotals(); }
  void FormShow(TObject*) override {
    PageNextHook = TChildFormEvent(this, &TDayPage::NextClick);
    DayTest();
  }
  void DayKeyUp(TObject*, WORD&, TShiftState) override { DayTest(); }
  void TextLbl1ScreenTag(TObject*, int ScreenTagID, std::string& Tag) override { Tag = GetFieldText(ScreenTagID); }

 protected:
  virtual void StoreTotals() = 0;
  virtual long double Limit() const = 0;
  virtual const char* OverMessage() const = 0;
  virtual void NextClick(TObject* Sender) = 0;

  std::vector<TTaxEdit*> Entries() { return DayEntries(this); }
  // True when the entries were reset.
  bool DayTest() { return ResetWhenOver(Entries(), Limit(), OverMessage()); }
};

// Pages 7206 to 7208: full exemption for days in categories 1 and 2.
template <class Form>
class TFullExemptionPage : public TDayPage<Form> {
 public:
  using TDayPage<Form>::TDayPage;

 protected:
  void StoreTotals() override { SetFieldVal(items::kWorkingValueField, Days(517) + Days(518), false); }
  long double Limit() const override { return GetFieldRounded(517) + GetFieldRounded(518); }
  const char* OverMessage() const override {
    return "Days entered are greater than days entered for Category\r1 and 2. Please correct days entered before "
           "continuing";
  }
  void StoreOwnFields() override {
    SetFieldVal(531, DayCount(this->Entries()), true);
    StoreFullExemptionDays();
  }
  void NextClick(TObject*) override {
    const auto entries = this->Entries();
    const int count = DayCount(entries);
    StoreOwnFields();
    const bool agreement = EntryHasDays(entries, 875);
    if (count < Days(517) + Days(518)) {
      if (Trim(GetFieldStr(262)).empty()) {
        ClearField(877);
        ClearField(878);
        MoveToPage(7213);
      } else if (FieldChecked(266)) {
        ClearField(876);
        if (agreement) ClearField(878);
        MoveToPage(agreement ? 7210 : 7209);
      } else {
        if (agreement) ClearField(878);
        MoveToPage(agreement ? 7212 : 7211);
      }
      return;
    }
    for (const int field : {876, 877, 878}) ClearField(field);
    if (agreement) {
      MoveToPage(7214);
    } else {
      OnwardRouting();
    }
  }
};

// Pages 7209 to 7213: half levy for category 1 and 2 days without a full
// exemption.
template <class Form>
class THalfLevyPage : public TDayPage<Form> {
 public:
  using TDayPage<Form>::TDayPage;

 protected:
  void StoreTotals() override {
    SetFieldVal(items::kWorkingValueField, Days(517) + Days(518), false);
    SetFieldVal(928, Days(517) + Days(518) - Days(531), false);
  }
  long double Limit() const override { return GetFieldRounded(517) + GetFieldRounded(518) - GetFieldRounded(531); }
  const char* OverMessage() const override {
    return "Days entered are greater than days entered for Category\r1 and 2. Please correct days entered before "
           "continuing";
  }
  void StoreOwnFields() override { SetFieldVal(116, DayCount(this->Entries()), true); }
  void NextClick(TObject*) override {
    const auto entries = this->Entries();
    StoreOwnFields();
    if (HasDays(Days(875)) || EntryHasDays(entries, 878)) {
      MoveToPage(7214);
    } else {
      OnwardRouting();
    }
  }
};

// Pages 7216 and 7217: full exemption for days in categories 5 and 6; Next
// keeps the page while the count is above those days.
template <class Form>
class TCategoryFiveSixPage : public TDayPage<Form> {
 public:
  using TDayPage<Form>::TDayPage;

 protected:
  long double Limit() const override { return Days(521) + Days(522); }
  const char* OverMessage() const override {
    return "Days entered are greater than days entered for Category\r5 or 6. Please correct days entered before "
           "continuing";
  }
  void NextClick(TObject*) override {
    if (this->DayTest()) {
      MayLeavePage = false;
      return;
    }
    StoreOwnFields();
    MoveToPage(kNextItemPage);
  }
  void StoreOwnFields() override {
    const int count = DayCount(this->Entries());
    SetFieldVal(532, count, true);
    StoreFullExemptionDays();
    SetFieldStr(115, count > EnteredZero && HasDays(Days(522)) ? "C" : "", true);
  }
};

}  // namespace medicare
