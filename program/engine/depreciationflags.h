// What the worksheet roll-up notes of the depreciation sets for the item
// pages. A header of its own, so that the field store, which clears the
// flags for a new or opened return, needs nothing else of the worksheets.
#pragma once

// Set by the roll-up of kinds 10, 11 and 12 when an instance holds a
// depreciation entry; the item pages then make their depreciation edits read-only.
extern bool WorkDepreciationEntered;
extern bool PrimaryDepreciationEntered;
extern bool NonPrimaryDepreciationEntered;
// The same for the depreciation of a rental property (kinds 180 to 199), which
// the rental property page reads when the depreciation pages hand back to it.
extern bool DepreciationInUseRent;
// Clears the four flags above; ClearFieldStore does so for a new or opened return.
void ClearDepreciationFlags();
