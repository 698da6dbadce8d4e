// The placeholder page: stands for a page class of the dispatch table that
// is not built yet, so that every page index can be shown. It shows the class
// name and the page index, and carries one bound entry so that the page
// binding round trip can be exercised on it. The libraries that build the
// real pages register them by class name (RegisterPageClassName), and the
// placeholder of that class is no longer used.
#pragma once

#include <cstdint>
#include <string>

#include "platform/vcl/stdctrls.h"
#include "program/shell/childform.h"
#include "program/shell/taxedit.h"

// The field that the placeholder's entry is bound to: one that no page, rule
// or layout of the return uses.
constexpr int PlaceholderFieldId = 1298;

class TPlaceholderPage : public TChildForm {
 public:
  using TChildForm::TChildForm;

  TLabel* ClassLabel = nullptr;
  TLabel* IndexLabel = nullptr;
  TTaxEdit* NoteEdit = nullptr;  // a text edit, Tag PlaceholderFieldId

  // The class this page stands for and the page index it was created for.
  std::string PageClassName;
  std::int32_t PageIndex = 0;

  void FormCreate(TObject* Sender);

  static void Publish(TBinder<TPlaceholderPage>& b);
};

// Creates the placeholder of a class at a page index (owner: the main window).
TChildForm* CreatePlaceholderPage(const std::string& className, std::int32_t pageIndex, TComponent* owner);
