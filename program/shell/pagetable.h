// The page table: which page class the frame creates for a page index. The
// program's table registers every page class at start-up; tests register
// their own. A factory creates exactly one page (owner: the main window) and
// may replace CurPageIndex when the class it chooses stands for another index.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/vcl/streaming.h"
#include "program/shell/childform.h"

using TPageFactory = std::function<TChildForm*(TComponent* owner)>;

// Registers (or replaces) the page of a page index.
void RegisterPageClass(std::int32_t pageIndex, TPageFactory factory);
// The usual case: the class's constructor and its form resource.
template <class T>
void RegisterPageClass(std::int32_t pageIndex) {
  RegisterPageClass(pageIndex, [](TComponent* owner) -> TChildForm* { return Create<T>(owner); });
}
// Forgets every registration.
void ClearPageClasses();
bool HasPageClass(std::int32_t pageIndex);

// Creates the page of a page index with the given owner; null when the index
// has no page class. Used only by TFrameWnd::ShowPage.
TChildForm* CreatePageOfIndex(std::int32_t pageIndex, TComponent* owner);
