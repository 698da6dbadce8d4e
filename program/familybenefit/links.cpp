// The frame's links to the claim: the shell reaches this library only through them.

#include "program/familybenefit/errorlist.h"
#include "program/familybenefit/familybenefit.h"
#include "program/familybenefit/integrity.h"
#include "program/familybenefit/printfields.h"
#include "program/shell/framelinks.h"

void LinkFamilyBenefitToFrame() {
  // The frame runs it on every page of the lodgment section.
  FrameLinks.BuildClaimPeriods = [] { ftb::BuildFtbClaimPeriods(); };
  // The print dialog's FTB box: the claim's pages, over the print fields and
  // schedule rows that it builds first.
  FrameLinks.AddClaimPages = [](TXReport* report) { ftb::AddFtbPages(report); };
  // The error list of one return is never shown over another.
  FrameLinks.ReturnReplaced = [] { ftb::ForgetWarnings(); };
  // The step at which the frame's Prev is refused, and the questions the
  // worksheet panel's Delete asks about the claim's spouses and dependants.
  FrameLinks.NoBackStep = [] { return ftb::FtbNoBackStep(); };
  FrameLinks.ConfirmInstanceDelete = [](int kind, int instance) { return ftb::ConfirmFtbPersonDelete(kind, instance); };
}
