// Item 22: other income? Yes leads to the choice of its categories.

#include "program/items/pages/forms/TQ19_01.h"
#include "program/items/pages/otherincomepages.h"

class TQ19_01 final : public TQ19_01Form {
 public:
  using TQ19_01Form::TQ19_01Form;

  void Loaded() override {
    TQ19_01Form::Loaded();
    ShowStopSign(Image1);
  }

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void Image1Click(TObject*) override { ShowImageHelp(Image1); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(PageIndexOf(CurSection, CurStep + 1));
      return;
    }
    otherincome::NoOtherIncome();
  }
};

MORVANE_PAGE(TQ19_01)
