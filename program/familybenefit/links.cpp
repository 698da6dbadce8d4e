// The frame's links to the claim: the shell reaches this library only through them.

#include <cstdint>
#include <memory>

#include "program/familybenefit/errorlist.h"
#include "program/familybenefit/familybenefit.h"
#include "program/familybenefit/integrity.h"
#include "program/familybenefit/printfields.h"
#include "program/shell/framelinks.h"

namespace {

class TClaimHooks final : public TPartHooks {
 public:
  // The frame runs it on every page of the lodgment section.
  void LodgmentPageComing() override { ftb::BuildFtbClaimPeriods(); }
  // The print dialog's FTB box: the claim's pages, over the print fields and
  // schedule rows that it builds first.
  void AddPrintPages(TXReport* report, TPrintBox box) override {
    if (box == TPrintBox::FTB) ftb::AddFtbPages(report);
  }
  // The error list of one return is never shown over another.
  void ReturnReplaced() override { ftb::ForgetWarnings(); }
  // The step at which the frame's Prev is refused, and the questions the
  // worksheet panel's Delete asks about the claim's spouses and dependants.
  std::int32_t NoBackStep() override { return ftb::FtbNoBackStep(); }
  bool ConfirmInstanceDelete(int kind, int instance) override { return ftb::ConfirmFtbPersonDelete(kind, instance); }
};

}  // namespace

void LinkFamilyBenefitToFrame() {
  RegisterFamilyBenefitLayouts();
  FrameLinks.Add(std::make_unique<TClaimHooks>());
}
