// The few string-list operations that the engine needs of the runtime's
// TStringList: cells of kind 7 own one, and SplitToList fills one.
#pragma once

#include <string>

class TStringList;

int StringListCount(const TStringList* list);  // 0 for nil
std::string StringListFirst(const TStringList* list);
std::string StringListItem(const TStringList* list, int index);  // empty out of range
TStringList* NewStringList();
void StringListClear(TStringList* list);
void StringListAdd(TStringList* list, const std::string& text);
void FreeStringList(TStringList* list);  // empties and frees; nil does nothing
