/*
 * Wraps string-list operations so that a nil list is accepted: it counts as empty, reads from it
 * give empty text, and changes to it do nothing. A list from NewStringList has to be deleted
 * eventually, which FreeStringList does.
 */
#include "program/engine/listops.h"

#include "platform/rtl/classes.h"

int StringListCount(const TStringList* list) { return list ? list->Count() : 0; }

std::string StringListFirst(const TStringList* list) {
  return StringListCount(list) > 0 ? list->Strings(0) : std::string();
}

std::string StringListItem(const TStringList* list, int index) {
  return index >= 0 && index < StringListCount(list) ? list->Strings(index) : std::string();
}

TStringList* NewStringList() { return new TStringList; }

void StringListClear(TStringList* list) {
  if (list) {
    list->Clear();
  }
}

void StringListAdd(TStringList* list, const std::string& text) {
  if (list) {
    list->Add(text);
  }
}

void FreeStringList(TStringList* list) {
  if (list) {
    list->Clear();
    delete list;
  }
}
