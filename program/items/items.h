// The return item screens: the question pages of the return items, from the
// income hub and salary and wages to the Medicare levy and spouse details.
// Each page is its form resource (pages/forms) and one unit (pages/*.cpp);
// their classes' declarations and this registration are generated from the
// resources at build time. The pattern the pages share is the shell's
// (program/shell/pagepattern.h).
#pragma once

#include "program/items/carexpenses.h"    // the car expense methods and their summary
#include "program/items/deferredloss.h"   // FillDeferredLossSummary
#include "program/items/foreignincome.h"  // ForeignIncomeTotals
#include "program/items/otheroffsets.h"   // NextOtherOffsetPage
#include "program/items/selfeducation.h"  // SummariseSelfEducation

// Items 20 to 22: the rental schedule's totals, the bonuses' summary and the
// other-income categories.
#include "program/items/bonuses.h"
#include "program/items/otherincome.h"
#include "program/items/rentalschedule.h"

// Registers the item page classes under their names with the dispatch table
// (so that they stand at their page indexes instead of placeholders), with
// their form resources and the component classes they place, and sets the
// frame's links to the item pages (LinkItemsToFrame). Calling it again
// registers them again.
void RegisterItemPages();

// Adds the item pages' hooks to the frame's links
// (program/shell/framelinks.h): their scratch state started with the frame,
// the worksheet panel's Delete keeps a depreciation set's low-value pool
// worksheet and asks before a rental property takes its depreciation set
// along, and the print dialog prints the items' pages: the termination
// payment summary and the item attachments (Attachments), the item
// worksheets (Worksheets) and the depreciation worksheets (Depn).
void LinkItemsToFrame();

// Registers the items' printed layouts (layouts/) as "SCRIPT" resources;
// LinkItemsToFrame calls it. Calling it again does nothing.
void RegisterItemLayouts();
