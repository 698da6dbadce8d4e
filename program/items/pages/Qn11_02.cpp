// Item 14: the details of the main business, its name, number and address.

#include "program/items/pages/forms/TQ11_02.h"
#include "program/shell/pagepattern.h"
#include "program/shell/typeahead.h"

class TQ11_02 final : public TQ11_02Form {
 public:
  using TQ11_02Form::TQ11_02Form;

  // Older returns hold the postcode as a number.
  void ChildFormCreate(TObject*) override { GuardFieldKind(kPostcodeField, fkShortText); }
  void StateKeyPress(TObject* Sender, char& Key) override { StateEditKeyPress(Sender, Key); }

 private:
  static constexpr int kPostcodeField = 283;
};

MORVANE_PAGE(TQ11_02)
