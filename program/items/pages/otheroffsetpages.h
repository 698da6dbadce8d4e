// What the pages of the other tax offsets T5, T9 and T10 share: the first
// page of an offset marks it as chosen (its bit of field 485) when it opens,
// so that an offset reached from a menu counts as chosen; leaving an offset
// goes on to the next chosen one after it (NextOtherOffsetPage, with the
// offset's number), and finally to the tax offsets hub.
#pragma once

#include "platform/rtl/sysutils.h"
#include "platform/vcl/stdctrls.h"
#include "program/engine/fieldstore.h"
#include "program/items/fields.h"
#include "program/items/otheroffsets.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"
#include "program/shell/taxedit.h"

namespace other_offsets {

// The bits of field 485 and the numbers that the offsets pass to
// NextOtherOffsetPage.
inline constexpr int kSpouseSuperBit = 0x01;
inline constexpr int kLandcareBit = 0x10;
inline constexpr int kHeritageBit = 0x20;
inline constexpr int kSecuritiesBit = 0x40;
inline constexpr int kInfrastructureBit = 0x80;
inline constexpr int kSpouseSuperItem = 2;
inline constexpr int kLandcareItem = 6;
inline constexpr int kHeritageItem = 7;
inline constexpr int kSecuritiesItem = 8;
inline constexpr int kInfrastructureItem = 9;

// Sets the offset's bit of field 485 (view flag clear).
inline void MarkChosen(int bit) {
  SetFieldInt(items::kChosenOffsetsField, GetFieldRounded(items::kChosenOffsetsField) | bit, false);
}

// A move handler's way on after the item.
inline void MoveToNextOffset(int item) { MoveToPage(NextOtherOffsetPage(item)); }

// An amount entry's value, the entered-zero marker read as 0.
inline long double EntryAmount(TTaxEdit* edit) {
  const long double value = edit->NumValue();
  return value > -0.005L && value < 0.005L ? 0 : value;
}

// A worked-out amount as the pages show it: the currency format without cents.
inline void ShowWholeDollars(TLabel* label, long double amount) {
  label->SetCaption(FloatToStrF(amount, ffCurrency, 8, 0));
}

}  // namespace other_offsets
