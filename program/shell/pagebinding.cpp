// The frame's operations on the field store: page binding and the worksheet
// kind open in the frame.
#include "framewnd.h"
#include "worksheets.h"

void TFrameWnd::SavePageToStore() {
  // The bound controls (edits, grids, check boxes ...) write their fields
  // here once they exist; a page of plain controls holds nothing to store.
}

void TFrameWnd::LoadPageFromStore() {
  // The bound controls read their fields here once they exist.
}

void TFrameWnd::CloseWorksheet() {
  OpenWorksheetKind = 0;
  if (ActionPanel != nullptr) ActionPanel->Hide();
}
