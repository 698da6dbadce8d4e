// Services of the shell that the item pages, the capital gains pages and the
// family tax benefit claim rely on.
#pragma once

#include <cstdint>
#include <string>

// An information dialog with the text and one OK button; returns when it is closed.
void ShowInfo(const std::string& text);

// The highest instance number in the worksheet set of the kind (field 751 +
// kind); 0 when the field holds no set or the set is empty.
std::int32_t LastWorksheetNo(int kind);

// Whether the page shown holds entered data: the first bound control
// (Tag 1 to 1299) that holds something answers true.
bool ScreenHasData();
