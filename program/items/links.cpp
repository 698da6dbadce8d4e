// The frame's links to the item pages: the shell reaches this library only
// through them.
#include "program/items/depreciation.h"
#include "program/items/items.h"
#include "program/shell/framelinks.h"

void LinkItemsToFrame() {
  // The worksheet panel's Delete: a depreciation set's low-value pool
  // worksheet stays, and a rental property takes its depreciation set along.
  FrameLinks.KeepsWorksheetRow = depreciation::KeepsLowValuePool;
  FrameLinks.ConfirmWorksheetsWithInstance = depreciation::ConfirmPropertyDelete;
  // The print dialog's Depn box: the depreciation worksheets' pages.
  FrameLinks.AddDepnPages = depreciation::AddDepreciationPages;
}
