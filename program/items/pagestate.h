// What the item pages keep from page to page, outside the field store. All
// of it starts empty when the interview frame is made (ResetItemPageState,
// through the library's frame links).
#pragma once

#include <cstdint>

// Set when the deferred-loss pages or a rental property hand over to the
// depreciation pages, which return to the instance recorded in
// WorksheetReturnInstance.
extern bool DeferredLossReturn;
extern bool RentDepreciationReturn;
extern std::int32_t WorksheetReturnInstance;
// The instance that the depreciation worksheet page leaves for the
// indexation page.
extern std::int32_t DepreciationCarriedInstance;

void ResetItemPageState();
