// A page with a unit of its own: the resource's handlers and state of its own.
#include <string>

#include "tools/pagegen/tests/pages/forms/TPagegenFull.h"

class TPagegenFull final : public TPagegenFullForm {
 public:
  using TPagegenFullForm::TPagegenFullForm;
  void FormShow(TObject*) override { Box1->SetCaption("shown"); }
  // The caption tells the test who changed the details, and how often.
  void DetailsChanged(TObject* Sender) override {
    ++changes_;
    SetCaption(dynamic_cast<TComponent*>(Sender)->Name() + " " + std::to_string(changes_));
  }

 private:
  int changes_ = 0;
};

MORVANE_PAGE(TPagegenFull)
