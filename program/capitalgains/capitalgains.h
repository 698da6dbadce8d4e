// Capital gains: item 17 in interview sections 22 and 23. The asset
// worksheets of the twelve categories and the pages that fill them, the
// calculation of the gains, the choice table and the schedule. Each page is
// its form resource (pages/forms) and one unit (pages/*.cpp); their classes'
// declarations and this registration are generated from the resources at
// build time. What the pages share of the records is in cgtrecords.h; the
// pattern of every page is the shell's (program/shell/pagepattern.h).
#pragma once

#include "program/capitalgains/cgtchoice.h"
#include "program/capitalgains/cgtchoicestore.h"
#include "program/capitalgains/cgtgates.h"
#include "program/capitalgains/cgtrecords.h"
#include "program/capitalgains/cgtschedule.h"

// Registers the capital gains page classes under their names with the
// dispatch table (so that they stand at their page indexes instead of
// placeholders), with their form resources and the component classes they
// place, and sets the frame's links to the capital gains pages
// (LinkCapitalGainsToFrame). Calling it again registers them again.
void RegisterCapitalGainsPages();

// Adds the capital gains pages' hooks to the frame's links
// (program/shell/framelinks.h): their scratch state started with the frame,
// the page of each entry of the navigator list, the asset worksheets that the
// worksheet panel never deletes, and the pages of the print dialog's CGT box
// and of the schedule among the attachments.
void LinkCapitalGainsToFrame();

// Registers the library's printed layouts (layouts/) as "SCRIPT" resources;
// LinkCapitalGainsToFrame calls it. Calling it again does nothing.
void RegisterCapitalGainsLayouts();
