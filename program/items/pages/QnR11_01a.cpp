// Item T9: the conditions of the landcare and water facility offset; is it
// claimed? The page marks the offset as chosen when it opens; No clears the
// item (asked) and goes on to the next chosen offset either way.

#include "program/items/pages/forms/TQR11_01a.h"
#include "program/items/pages/otheroffsetpages.h"

class TQR11_01a final : public TQR11_01aForm {
 public:
  using TQR11_01aForm::TQR11_01aForm;

  void Loaded() override {
    TQR11_01aForm::Loaded();
    ShowStopSign(Image1);
  }

  void FormShow(TObject*) override {
    other_offsets::MarkChosen(other_offsets::kLandcareBit);
    ShowYesNoQuestion(this);
  }
  void Image1Click(TObject*) override { ShowImageHelp(Image1); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(6302);
      return;
    }
    DeleteItemMoveOn(kLandcareItemFields, NextOtherOffsetPage(other_offsets::kLandcareItem));
  }

 private:
  static constexpr int kLandcareItemFields[] = {881, 882, 884, 887, 955};
};

MORVANE_PAGE(TQR11_01a)
