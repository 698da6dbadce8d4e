// The frame's links to the checks of this library: the lodgment rules and the
// review at the lodgment section, the test tax file numbers, and the main
// window's validation list, which the checks fill and the result pages read.

#include <memory>
#include <optional>
#include <string>

#include "program/engine/predicates.h"
#include "program/shell/framelinks.h"
#include "program/validation/review.h"
#include "program/validation/validate.h"
#include "program/validation/validationlist.h"

namespace {

class TValidationHooks final : public TPartHooks {
 public:
  std::optional<bool> ValidateReturn(bool stopEarly) override { return ::ValidateReturn(stopEarly); }
  std::optional<bool> AuditReturn() override { return ::AuditReturn(); }
  bool IsTestTfn(const std::string& tfn) override { return ::IsTestTfn(tfn); }
  void UseValidationList(TStringList* list) override { ValidationList = list; }
};

}  // namespace

void LinkValidationToFrame() { FrameLinks.Add(std::make_unique<TValidationHooks>()); }
