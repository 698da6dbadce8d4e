// The page dispatch table: which page class stands at each page index of the
// interview (section * 100 + step), and the page classes by name.
//
// The table is fixed data. A page class is looked up by its name when the
// page is created, so that a library registering its real pages (before or
// after the table is installed) takes over from the placeholder page that
// otherwise stands for the class.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "program/shell/pagetable.h"

struct TPageDispatchEntry {
  std::int32_t PageIndex;
  const char* ClassName;
};

// Every page index with a page class, in rising order. Indexes 6201 and 6801
// carry the class of their plain case (TQ40_01, TQ46_01); the page created
// there depends on the return (see RegisterPageDispatchTable).
std::span<const TPageDispatchEntry> PageDispatchTable();
// The class name of a page index in the table; empty when the index has none.
std::string PageClassNameOf(std::int32_t pageIndex);

// Registers (or replaces) the real page class of a class name. An empty
// factory removes the registration, and the placeholder stands again.
void RegisterPageClassName(const std::string& className, TPageFactory factory);
template <class T>
void RegisterPageClassName(const std::string& className) {
  RegisterPageClassName(className, [](TComponent* owner) -> TChildForm* { return Create<T>(owner); });
}
// Forgets every real page class registered by name.
void ClearPageClassNames();
// Whether a real page class is registered under the name.
bool PageClassImplemented(const std::string& className);

// Creates the page of a class name with the given owner: the registered
// class, else a placeholder page that shows the class name and CurPageIndex.
TChildForm* CreatePageOfClass(const std::string& className, TComponent* owner);

// Installs every index of the table in the page table (RegisterPageClass).
// Two indexes choose their class when the page is created:
//   6201: TQ40_02 (and CurPageIndex 6202) when check field 3 is set, else TQ40_01;
//   6801: TQ46_01 when the taxpayer is under 18 in whole years on 30/06/2001,
//         else TQ46_03 (and CurPageIndex 6803).
void RegisterPageDispatchTable();
