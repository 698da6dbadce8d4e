// The frame's links to the claim: the shell reaches this library only through them.

#include "program/familybenefit/familybenefit.h"
#include "program/shell/framelinks.h"

void LinkFamilyBenefitToFrame() {
  // The frame runs it on every page of the lodgment section; the print
  // dialog before it prints the claim.
  FrameLinks.BuildFtbClaimPeriods = [] { ftb::BuildFtbClaimPeriods(); };
  // The claim's Prev step and information box are the shell's own
  // (shell/neighbours.h): no link replaces them.
}
