// The frame's links to the item pages: the shell reaches this library only
// through them.
#include <memory>

#include "program/items/deferredloss.h"
#include "program/items/depreciation.h"
#include "program/items/items.h"
#include "program/items/pagestate.h"
#include "program/items/printpages.h"
#include "program/shell/framelinks.h"

namespace {

class TItemHooks final : public TPartHooks {
 public:
  void FrameCreated() override { ResetItemPageState(); }
  // The worksheet panel's Delete: a depreciation set's low-value pool
  // worksheet stays (and is not shown after the last asset goes), and a
  // rental property takes its depreciation set along.
  bool KeepsWorksheetRow(int kind, int index) override { return depreciation::KeepsLowValuePool(kind, index); }
  bool RowShownElsewhere(int kind, int index) override { return depreciation::IsLowValuePoolRow(kind, index); }
  void WorksheetInstanceDeleted(int kind, int instance, int shown) override {
    deferredloss::FollowDeletedWorksheet(kind, instance, shown);
  }
  bool ConfirmWorksheetsWithInstance(TFrameWnd& frame, int kind, int instance) override {
    return depreciation::ConfirmPropertyDelete(frame, kind, instance);
  }
  // The print dialog's pages: the termination payment summary first among
  // the attachments and the other item attachments last, the item
  // worksheets and the depreciation worksheets.
  void AddPrintPages(TXReport* report, TPrintBox box) override {
    if (box == TPrintBox::AttachmentsFirst) itemprint::AddTerminationPaymentPages(report);
    if (box == TPrintBox::AttachmentsLast) itemprint::AddAttachmentPages(report);
    if (box == TPrintBox::Worksheets) itemprint::AddWorksheetPages(report);
    if (box == TPrintBox::Depn) depreciation::AddDepreciationPages(report);
  }
};

}  // namespace

void LinkItemsToFrame() {
  RegisterItemLayouts();
  FrameLinks.Add(std::make_unique<TItemHooks>());
}
