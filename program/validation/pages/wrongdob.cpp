/*
 * Shows a modal box with an OK and a help button, placed relative to FrameWnd. ShowWrongDobForm
 * creates the form, waits in ShowModal and then frees it. The constructor sees to it that the
 * component classes and the form resource are registered.
 */
#include "program/validation/pages/wrongdob.h"

#include "program/shell/components.h"
#include "program/shell/framewnd.h"

void RegisterLodgmentForms();  // the form resource (dialogs/TWrongDobForm.dfm)

namespace {

void RegisterWrongDobClass() {
  // The initializer of a static runs once, so later forms register nothing again.
  static const bool done = [] {
    RegisterShellComponentClasses();
    RegisterLodgmentForms();
    return true;
  }();
  (void)done;
}

}  // namespace

TWrongDobForm::TWrongDobForm(TComponent* owner) : TForm(owner) { RegisterWrongDobClass(); }

void TWrongDobForm::Publish(TBinder<TWrongDobForm>& b) {
  b.Field("TextLbl1", &TWrongDobForm::TextLbl1)
      .Field("OkBtn", &TWrongDobForm::OkBtn)
      .Field("Help", &TWrongDobForm::Help)
      .Handler("FormShow", &TWrongDobForm::FormShow)
      .Handler("OkBtnClick", &TWrongDobForm::OkBtnClick)
      .Handler("HelpClick", &TWrongDobForm::HelpClick);
}

void TWrongDobForm::FormShow(TObject*) {
  // Without a frame the box keeps its position; a frame at 100, 50 puts it at 265, 80.
  if (FrameWnd == nullptr) return;
  SetLeft(FrameWnd->Left() + 165);
  SetTop(FrameWnd->Top() + 30);
}

void TWrongDobForm::OkBtnClick(TObject*) { Close(); }

void TWrongDobForm::HelpClick(TObject* Sender) {
  if (auto* button = dynamic_cast<TComponent*>(Sender)) Application->HelpContext(button->Tag);
}

void ShowWrongDobForm() {
  TWrongDobForm* form = Create<TWrongDobForm>(Application);
  form->ShowModal();
  form->Free();
}
