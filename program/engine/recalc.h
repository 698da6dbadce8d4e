// The full recalculation: re-derives every total and summary field of the
// return from the answers the user entered, in one fixed order, and then lets
// the form view draw the page it shows again.
#pragma once

#include <functional>

// The identifier that field 997 holds in every return.
inline constexpr const char* ReturnIdentifier = "11110047";

// Called at the end of every recalculation. The form view installs it and
// draws its page again when that page is one of the return's pages; with no
// hook installed nothing is drawn.
using FormViewRedrawHook = std::function<void()>;
void SetFormViewRedrawHook(FormViewRedrawHook hook);

// Everything goes through the field-store setters, so every changed value
// sets ReturnModified. Two runs in a row leave the same store.
void RecalculateTotals();

// How many recalculations have run since the program started: the work a
// page switch does is counted with it.
unsigned long long RecalculationsRun();
