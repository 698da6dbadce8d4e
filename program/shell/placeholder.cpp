#include "program/shell/placeholder.h"

#include "platform/rtl/sysutils.h"
#include "platform/vcl/streaming.h"

namespace {

constexpr const char* kPlaceholderForm = R"(object PlaceholderPage: TPlaceholderPage
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = ''
  OnCreate = FormCreate
  object ClassLabel: TLabel
    Left = 16
    Top = 16
    Width = 300
    Height = 16
  end
  object IndexLabel: TLabel
    Left = 16
    Top = 40
    Width = 300
    Height = 16
  end
  object NoteEdit: TTaxEdit
    Left = 16
    Top = 72
    Width = 300
    Height = 21
    TabOrder = 0
  end
end
)";

void RegisterPlaceholderResources() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterResource("FORM", "TPlaceholderPage", kPlaceholderForm);
}

}  // namespace

void TPlaceholderPage::Publish(TBinder<TPlaceholderPage>& b) {
  b.Field("ClassLabel", &TPlaceholderPage::ClassLabel)
      .Field("IndexLabel", &TPlaceholderPage::IndexLabel)
      .Field("NoteEdit", &TPlaceholderPage::NoteEdit)
      .Handler("FormCreate", &TPlaceholderPage::FormCreate);
}

void TPlaceholderPage::FormCreate(TObject*) {
  NoteEdit->Tag = PlaceholderFieldId;
  SetCaption(PageClassName);
  ClassLabel->SetCaption("Page class " + PageClassName);
  IndexLabel->SetCaption("Page index " + IntToStr(PageIndex));
}

TChildForm* CreatePlaceholderPage(const std::string& className, std::int32_t pageIndex, TComponent* owner) {
  RegisterPlaceholderResources();
  return Create<TPlaceholderPage>(owner, [&](TPlaceholderPage* page) {
    page->PageClassName = className;
    page->PageIndex = pageIndex;
  });
}
