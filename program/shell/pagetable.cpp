#include "program/shell/pagetable.h"

#include <map>
#include <utility>

namespace {

std::map<std::int32_t, TPageFactory>& PageClasses() {
  static std::map<std::int32_t, TPageFactory> table;
  return table;
}

}  // namespace

void RegisterPageClass(std::int32_t pageIndex, TPageFactory factory) {
  if (factory)
    PageClasses()[pageIndex] = std::move(factory);
  else
    PageClasses().erase(pageIndex);
}

void ClearPageClasses() { PageClasses().clear(); }

bool HasPageClass(std::int32_t pageIndex) { return PageClasses().count(pageIndex) != 0; }

TChildForm* CreatePageOfIndex(std::int32_t pageIndex, TComponent* owner) {
  const auto it = PageClasses().find(pageIndex);
  if (it == PageClasses().end()) return nullptr;
  // A copy: a page's construction may register pages itself.
  const TPageFactory factory = it->second;
  return factory(owner);
}
