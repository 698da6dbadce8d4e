// The family tax benefit claim: its tables and page checks, the day model of
// the family over the income year, the claim record and profile periods, the
// maintenance payer entries and the claim's integrity checks, the navigator,
// and the claim pages of section 75 with their moves. The code is in
// namespace ftb.
#pragma once

#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/claimperiods.h"
#include "program/familybenefit/daymodel.h"
#include "program/familybenefit/errorlist.h"
#include "program/familybenefit/integrity.h"
#include "program/familybenefit/maintenance.h"
#include "program/familybenefit/navigator.h"
#include "program/familybenefit/overseas.h"
#include "program/familybenefit/printfields.h"
#include "program/familybenefit/tables.h"

// The one call at start-up: registers the claim's page classes over the
// placeholders of the dispatch table and links the frame to the claim
// (LinkFamilyBenefitToFrame). Calling it again registers them again.
void RegisterFamilyBenefitPages();

// Adds the claim's hooks to the frame's links (FrameLinks): the claim-period run of
// the lodgment section, the print dialog's pages of the claim, the
// step at which Prev is refused, the questions before a spouse or dependant
// is deleted, and the error list let go when another return is opened or
// started.
void LinkFamilyBenefitToFrame();

// Registers the claim's printed layouts (layouts/) as "SCRIPT" resources;
// LinkFamilyBenefitToFrame calls it. Calling it again does nothing.
void RegisterFamilyBenefitLayouts();
