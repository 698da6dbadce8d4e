// The other tax offsets: which of eight offsets apply, one Y/N button each.
// The answers become the bits of field 485 (a button's Tag is its bit). An
// offset released while it still holds data asks first: Yes deletes its
// data, No keeps the data and the offset. Next goes to the first chosen
// offset, or to the end of the tax offsets when none is chosen.

#include <array>
#include <span>
#include <string>

#include "program/engine/recalc.h"
#include "program/items/fields.h"
#include "program/items/otheroffsets.h"
#include "program/items/pages/forms/TQ38_00.h"
#include "program/shell/pagepattern.h"

class TQ38_00 final : public TQ38_00Form {
 public:
  using TQ38_00Form::TQ38_00Form;

  // The offsets whose buttons are down (485); Next also keeps a released
  // offset whose data the user keeps.
  void StoreOwnFields() override;

  void FormShow(TObject*) override;
  void BtnClick(TObject* Sender) override {
    if (auto* button = dynamic_cast<TColorButton*>(Sender)) ShowOffsetChoice(button);
  }

 private:
#define DELETE_QUESTION(item) \
  "Data exists for " item     \
  "\r\rAre you sure you want to delete it?\r\rIf you select 'Yes' all data for this item will be lost"

  static constexpr int kSpouseSuperFields[] = {218, 219, 856};
  static constexpr int kZoneFields[] = {427, 486, 487, 488, 489, 490, 491};
  static constexpr int kOverseasFields[] = {424, 430, 454, 455, 456, 457};
  static constexpr int kMedicalFields[] = {221, 500};
  static constexpr int kLandcareFields[] = {881, 882, 884, 887, 955};
  static constexpr int kHeritageFields[] = {501, 502};
  static constexpr int kSecuritiesFields[] = {503, 504};
  static constexpr int kInfrastructureFields[] = {505, 506};
  // What the zone and the overseas forces offsets share: kept while either is chosen.
  static constexpr int kSharedT6Fields[] = {101, 220, 478, 479, 492, 854, 855, 857, 858, 859, 888, 889, 890, 891, 892};

  struct TOffsetLine {
    std::span<const int> Fields;
    const char* Question;
  };

  // In the order of the buttons, ABtn to HBtn.
  static inline const std::array<TOffsetLine, 8> kLines = {{
      {kSpouseSuperFields, DELETE_QUESTION("T5 - Tax Offsets - Superannuation Contributions for Spouse")},
      {kZoneFields, DELETE_QUESTION("T6 - Tax Offsets - Zone")},
      {kOverseasFields, DELETE_QUESTION("T6 - Tax Offsets - Overseas Forces")},
      {kMedicalFields, DELETE_QUESTION("T7 - Tax Offsets - Medical Expenses over $1,250")},
      {kLandcareFields, DELETE_QUESTION("T9 -Tax Offsets - Landcare and/or Water Facility")},
      {kHeritageFields, DELETE_QUESTION("T10 - Tax Offsets - Other Tax Offsets - Heritage")},
      {kSecuritiesFields, DELETE_QUESTION("T10 - Tax Offsets - Other Tax Offsets - Interst government securities")},
      {kInfrastructureFields, DELETE_QUESTION("T10 - Tax Offsets - Other Tax Offsets - Infrastructure borrowings")},
  }};

#undef DELETE_QUESTION

  static bool AnyFieldHoldsData(std::span<const int> fields) {
    for (int id : fields)
      if (!FieldEmpty(id)) return true;
    return false;
  }

  static void ShowOffsetChoice(TColorButton* button) { button->SetCaption(button->Down() ? "Y" : "N"); }

  std::array<TColorButton*, 8> Buttons() const { return {ABtn, BBtn, CBtn, DBtn, EBtn, FBtn, GBtn, HBtn}; }
  void NextClick(TObject*);
  // A released offset: true when it stays chosen because the user kept its data.
  bool KeepsReleasedOffset(TColorButton* button, const TOffsetLine& line);
};

void TQ38_00::FormShow(TObject*) {
  PageNextHook = TChildFormEvent(this, &TQ38_00::NextClick);
  const auto buttons = Buttons();
  for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i]->Tag = 1 << i;
  const int chosen = GetFieldRounded(items::kChosenOffsetsField);
  for (int i = 0; i < ComponentCount(); ++i) {
    auto* button = dynamic_cast<TColorButton*>(Components(i));
    if (button == nullptr || button->Tag <= 0 || (chosen & button->Tag) != button->Tag) continue;
    button->SetDown(true);
    ShowOffsetChoice(button);
  }
}

bool TQ38_00::KeepsReleasedOffset(TColorButton* button, const TOffsetLine& line) {
  if (!AnyFieldHoldsData(line.Fields)) return false;
  if (AskYesNo(line.Question, "Warning")) {
    for (int id : line.Fields) ClearField(id);
    return false;
  }
  button->SetDown(true);
  ShowOffsetChoice(button);
  return true;
}

void TQ38_00::StoreOwnFields() {
  int chosen = 0;
  for (TColorButton* button : Buttons())
    if (button->Down()) chosen += button->Tag;
  SetFieldInt(items::kChosenOffsetsField, chosen, false);
}

void TQ38_00::NextClick(TObject*) {
  const auto buttons = Buttons();
  int chosen = 0;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    TColorButton* button = buttons[i];
    if (button->Down() || KeepsReleasedOffset(button, kLines[i])) chosen += button->Tag;
  }
  // The shared zone and overseas forces fields go only once both T6 offsets
  // are settled and neither stays chosen: clearing them at the zone button,
  // before the user has kept the overseas forces data, would lose part of it.
  if (!BBtn->Down() && !CBtn->Down()) DeleteItemData(kSharedT6Fields, false);
  OverseasForcesChosen = CBtn->Down();
  SetFieldInt(items::kChosenOffsetsField, chosen, false);
  MoveToPage(NextOtherOffsetPage(1));
  RecalculateTotals();
}

MORVANE_PAGE(TQ38_00)
