// Item 14: the status of the business, one of three options. The page
// itself keeps the choice in the status checks 276 and 277 and the status
// code 393 (1 ceased, 2 commenced, 0 none) when it is left.

#include <array>

#include "program/engine/fieldstore.h"
#include "program/items/pages/forms/TQ11_03.h"

class TQ11_03 final : public TQ11_03Form {
 public:
  using TQ11_03Form::TQ11_03Form;

  void FormShow(TObject*) override;
  void FormDestroy(TObject*) override { StoreOwnFields(); }
  void StoreOwnFields() override;

 private:
  static constexpr int kCeasedField = 276;
  static constexpr int kCommencedField = 277;
  static constexpr int kStatusCodeField = 393;
  static constexpr int kNoneApply = 2;

  std::array<TRadioButton*, 3> Options() const { return {RadioButton1, RadioButton2, RadioButton3}; }
  int ItemIndex() const;
};

int TQ11_03::ItemIndex() const {
  const auto options = Options();
  for (std::size_t i = 0; i < options.size(); ++i)
    if (options[i]->Checked()) return static_cast<int>(i);
  return -1;
}

void TQ11_03::FormShow(TObject*) {
  int item = kNoneApply;
  if (FieldChecked(kCeasedField))
    item = 0;
  else if (FieldChecked(kCommencedField))
    item = 1;
  // As in a radio group, the chosen option is the one that takes the focus
  // when the page is shown: a radio button that gets the focus is chosen.
  TRadioButton* chosen = Options()[static_cast<std::size_t>(item)];
  chosen->SetChecked(true);
  chosen->SetTabOrder(0);
}

void TQ11_03::StoreOwnFields() {
  const int item = ItemIndex();
  SetFieldUnchecked(kCeasedField);
  SetFieldUnchecked(kCommencedField);
  if (item == 0) SetFieldChecked(kCeasedField);
  if (item == 1) SetFieldChecked(kCommencedField);
  SetFieldInt(kStatusCodeField, item + 1 == 3 ? 0 : item + 1, false);
}

MORVANE_PAGE(TQ11_03)
