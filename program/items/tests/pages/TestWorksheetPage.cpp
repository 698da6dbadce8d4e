// A worksheet page of kind 20: it opens the kind when it is made, for a new
// instance or at the instance the item pages' WorksheetReturnInstance names, and
// its show handler shows the frame's worksheet panel and works out a label
// from a bound edit (twice the rate). A value tag shows field 931; the stop
// sign opens its help topic.

#include "program/engine/textutil.h"
#include "program/items/pagestate.h"
#include "program/items/tests/pages/forms/TTestWorksheetPage.h"
#include "program/shell/pagepattern.h"

class TTestWorksheetPage final : public TTestWorksheetPageForm {
 public:
  using TTestWorksheetPageForm::TTestWorksheetPageForm;

  void FormCreate(TObject*) override { OpenItemWorksheet(20, WorksheetReturnInstance); }
  void FormShow(TObject*) override {
    ShowWorksheetPanel();
    DoubleLbl->SetCaption(FormatFixed(0, 2, RateEdit->NumValue() * 2));
  }
  void TextLbl1ScreenTag(TObject* Sender, int ScreenTagID, std::string& Tag) override {
    FieldValueTag(Sender, ScreenTagID, Tag);
  }
  void Image1Click(TObject*) override { ShowImageHelp(Image1); }
};

MORVANE_PAGE(TTestWorksheetPage)
