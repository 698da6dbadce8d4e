// Items 18 and 19: whether the user had any foreign entity or foreign source
// income. No clears both items (asked) and goes on to the foreign assets
// question; only when the data went are the three answer pairs of item 18
// set back to No.

#include "program/items/pages/foreignpages.h"
#include "program/items/pages/forms/TQ14_01.h"

class TQ14_01 final : public TQ14_01Form {
 public:
  using TQ14_01Form::TQ14_01Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(3002);
      return;
    }
    if (!DeleteItemReadResult(foreignpages::kItems18And19Fields, foreignpages::kForeignAssetsPage)) return;
    foreignpages::StorePair(178, 179);
    foreignpages::StorePair(181, 182);
    foreignpages::StorePair(184, 185);
  }
};

MORVANE_PAGE(TQ14_01)
