#include "program/items/spouseblock.h"

#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/stdctrls.h"
#include "program/engine/fields.h"
#include "program/engine/fieldstore.h"
#include "program/items/fields.h"
#include "program/items/pensions.h"
#include "program/shell/childform.h"
#include "program/shell/datetext.h"
#include "program/shell/framewnd.h"
#include "program/shell/taxedit.h"

namespace {

// A present date text outside 01/07/2000 to 30/06/2001, or not a date.
bool OutsideIncomeYear(const std::string& text) {
  TDateTime date = 0;
  if (!ReadTypedDate(text, date)) return true;
  return date < EncodeDate(2000, 7, 1) || date > EncodeDate(2001, 6, 30);
}

}  // namespace

TSpouseBlock::TSpouseBlock(TChildForm* page, TCheckBox* fullYear, const TSpouseProfile& profile)
    : page_(page), full_year_(fullYear), profile_(profile) {}

TTaxEdit* TSpouseBlock::Entry(int field) const {
  for (int i = 0; i < page_->ComponentCount(); ++i) {
    auto* edit = dynamic_cast<TTaxEdit*>(page_->Components(i));
    if (edit != nullptr && edit->Tag == field) return edit;
  }
  return nullptr;
}

std::string TSpouseBlock::TextOf(int field) const {
  const TTaxEdit* edit = Entry(field);
  return edit != nullptr ? edit->Text() : std::string();
}

void TSpouseBlock::Open() {
  full_year_->SetChecked(FieldChecked(spouse_fields::kFullYear));
  ApplyFullYear();
}

void TSpouseBlock::ApplyFullYear() {
  const bool fullYear = full_year_->Checked();
  if (fullYear) {
    SetFieldChecked(spouse_fields::kFullYear);
    SetFieldUnchecked(spouse_fields::kPartYear);
    SetFieldStr(spouse_fields::kDateFrom, "", false);
    SetFieldStr(spouse_fields::kDateTo, "", false);
  } else {
    SetFieldUnchecked(spouse_fields::kFullYear);
    if (profile_.UntickedSetsPartYear) {
      SetFieldChecked(spouse_fields::kPartYear);
    } else {
      SetFieldUnchecked(spouse_fields::kPartYear);
    }
  }
  for (const int field : {spouse_fields::kDateFrom, spouse_fields::kDateTo}) {
    TTaxEdit* edit = Entry(field);
    if (edit == nullptr) continue;
    if (fullYear) edit->SetText("");
    edit->SetEnabled(!fullYear);
  }
}

bool TSpouseBlock::Fails(const TSpouseCheck& check, TWinControl*& focus) const {
  const std::string from = TextOf(spouse_fields::kDateFrom);
  const std::string to = TextOf(spouse_fields::kDateTo);
  const bool hasFrom = !DateTextEmpty(from);
  const bool hasTo = !DateTextEmpty(to);
  switch (check.Test) {
    case TSpouseTest::NoPeriod:
      focus = full_year_;
      return !full_year_->Checked() && !hasFrom && !hasTo;
    case TSpouseTest::FromNeedsTo:
      focus = Entry(spouse_fields::kDateTo);
      return hasFrom && !hasTo;
    case TSpouseTest::FromInYear:
      focus = Entry(spouse_fields::kDateFrom);
      return hasFrom && hasTo && OutsideIncomeYear(from);
    case TSpouseTest::ToNeedsFrom:
      focus = Entry(spouse_fields::kDateFrom);
      return hasTo && !hasFrom;
    case TSpouseTest::ToInYear:
      focus = Entry(spouse_fields::kDateTo);
      return hasTo && hasFrom && OutsideIncomeYear(to);
    case TSpouseTest::ToAfterFrom: {
      focus = Entry(spouse_fields::kDateTo);
      TDateTime dateFrom = 0;
      TDateTime dateTo = 0;
      return hasFrom && hasTo && ReadTypedDate(from, dateFrom) && ReadTypedDate(to, dateTo) && dateFrom > dateTo;
    }
    case TSpouseTest::EntryEmpty: {
      focus = Entry(check.Field);
      bool applies = true;
      switch (check.When) {
        case TSpouseWhen::Always:
          break;
        case TSpouseWhen::HadSpouse:
          applies = full_year_->Checked() || hasTo;
          break;
        case TSpouseWhen::FullYear:
          applies = full_year_->Checked();
          break;
        case TSpouseWhen::Named:
          applies = !Trim(TextOf(spouse_fields::kFamilyName)).empty();
          break;
      }
      return applies && DateTextEmpty(TextOf(check.Field));
    }
  }
  return false;
}

bool TSpouseBlock::Check() {
  if (FrameWnd != nullptr && FrameWnd->GoingBack && !profile_.CheckWhileGoingBack) return true;
  bool failed = false;
  for (const TSpouseCheck& check : profile_.Checks) {
    TWinControl* focus = nullptr;
    if (!Fails(check, focus)) continue;
    ShowMessage(check.Message);
    MayLeavePage = false;
    if (focus != nullptr && focus->CanFocus()) focus->SetFocus();
    failed = true;
    if (profile_.StopAtFirst) break;
  }
  return !failed;
}

void TSpouseBlock::StoreDerived() {
  if (full_year_->Checked()) {
    SetFieldChecked(spouse_fields::kFullYear);
  } else {
    SetFieldUnchecked(spouse_fields::kFullYear);
  }
  SetFieldUnchecked(spouse_fields::kPartYear);
  if (!DateTextEmpty(TextOf(spouse_fields::kDateTo))) SetFieldChecked(spouse_fields::kPartYear);
  std::string given = Trim(TextOf(spouse_fields::kFirstName));
  const std::string others = Trim(TextOf(spouse_fields::kOtherNames));
  if (!others.empty()) given += " " + others;
  SetFieldStr(spouse_fields::kSpouseGivenNames, given, true);
}

void TSpouseBlock::DateExit(TObject* Sender) {
  auto* edit = dynamic_cast<TTaxEdit*>(Sender);
  if (edit == nullptr) return;
  const char* message = nullptr;
  if (edit->Tag == spouse_fields::kDateFrom) message = profile_.DateFromExitMessage;
  if (edit->Tag == spouse_fields::kDateTo) message = profile_.DateToExitMessage;
  if (message == nullptr) return;
  TDateTime date = 0;
  if (!ReadTypedDate(edit->Text(), date)) return;
  if (date >= EncodeDate(2000, 7, 1) && date <= EncodeDate(2001, 6, 30)) return;
  ShowMessage(message);
  edit->SetText("");
  if (edit->CanFocus()) edit->SetFocus();
}

void ShowSeniorAnswer(const TSeniorBoxes& boxes, int answer, bool& setting) {
  setting = true;
  boxes.Yes->SetChecked(answer == 1);
  boxes.No->SetChecked(answer == 2);
  setting = false;
}

void SeniorBoxClicked(TObject* sender, const TSeniorBoxes& boxes, bool& setting) {
  auto* box = dynamic_cast<TCheckBox*>(sender);
  if (setting || box == nullptr || !box->Checked()) return;
  TDateTime born = 0;
  if (!ReadTypedDate(boxes.Born->Text(), born)) {
    ShowSeniorAnswer(boxes, 0, setting);
    ClearField(items::kSpouseSenior);
    return;
  }
  const int answer = SpouseIsSenior(FieldChecked(kMaleField), FieldChecked(kFemaleField), born) ? 1 : 2;
  SetFieldInt(items::kSpouseSenior, answer, false);
  ShowSeniorAnswer(boxes, answer, setting);
}
