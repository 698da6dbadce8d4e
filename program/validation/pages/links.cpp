// The frame's links to the checks of this library: the lodgment rules and the
// review at the lodgment section, the test tax file numbers, and the main
// window's validation list, which the checks fill and the result pages read.

#include <string>

#include "program/engine/predicates.h"
#include "program/shell/framelinks.h"
#include "program/validation/review.h"
#include "program/validation/validate.h"
#include "program/validation/validationlist.h"

void LinkValidationToFrame() {
  FrameLinks.ValidateReturn = [](bool stopEarly) { return ValidateReturn(stopEarly); };
  FrameLinks.AuditReturn = [] { return AuditReturn(); };
  FrameLinks.IsTestTfn = [](const std::string& tfn) { return IsTestTfn(tfn); };
  FrameLinks.UseValidationList = [](TStringList* list) { ValidationList = list; };
}
