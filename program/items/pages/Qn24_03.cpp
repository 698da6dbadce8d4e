// Item D4: how the self-education is connected with the current work, the
// claim type code (field 87): K a skill or knowledge the work requires, I
// increased income from the work, O other circumstances. The code is stored
// as the page goes, empty when no button is checked.

#include <array>
#include <string>

#include "program/engine/fieldstore.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQ24_03.h"
#include "program/shell/pagepattern.h"

class TQ24_03 final : public TQ24_03Form {
 public:
  using TQ24_03Form::TQ24_03Form;

  void FormShow(TObject*) override {
    const std::string code = GetFieldStr(items::kD4ClaimTypeField);
    const auto buttons = Buttons();
    for (std::size_t i = 0; i < kCodes.size(); ++i) {
      if (code.empty() || code[0] != kCodes[i]) continue;
      buttons[i]->SetChecked(true);
      buttons[i]->SetTabOrder(0);
    }
  }
  void FormDestroy(TObject*) override { StoreOwnFields(); }
  void StoreOwnFields() override {
    std::string code;
    const auto buttons = Buttons();
    for (std::size_t i = 0; i < kCodes.size(); ++i)
      if (buttons[i]->Checked()) code = std::string(1, kCodes[i]);
    SetFieldStr(items::kD4ClaimTypeField, code, true);
  }

 private:
  static constexpr std::array<char, 3> kCodes = {'K', 'I', 'O'};

  std::array<TRadioButton*, 3> Buttons() const { return {SkillRadio, IncomeRadio, OtherRadio}; }
};

MORVANE_PAGE(TQ24_03)
