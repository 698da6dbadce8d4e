// Item 12: each trust's name and the user's share of its primary and
// non-primary production income or loss (list 895, columns 0 to 2). Every
// cell needs the name. The stop sign shows only while the name column is the
// one clicked. The totals are written when the page goes.

#include "program/items/pages/blockgridpages.h"
#include "program/items/pages/forms/TQ10_10.h"

namespace {

constexpr TColumnTotal kQ10_10Totals[] = {{1, 147}, {2, 152}};

}  // namespace

class TQ10_10 final : public TBlockGridHandlers<TQ10_10Form, 0, 2, kQ10_10Totals> {
 public:
  using TBlockGridHandlers::TBlockGridHandlers;

  void Loaded() override {
    TQ10_10Form::Loaded();
    ::ShowStopSign(Image1);
  }

  void FormShow(TObject*) override { ShowStopSign(true); }
  void Image1Click(TObject*) override { ShowImageHelp(Image1); }
  void XGrid1Click(TObject* Sender) override {
    TBlockGridHandlers::XGrid1Click(Sender);
    ShowStopSign(XGrid1->Col() == 0);
  }

 private:
  void ShowStopSign(bool visible) {
    Image1->SetVisible(visible);
    TextLbl2->SetVisible(visible);
  }
};

MORVANE_PAGE(TQ10_10)
