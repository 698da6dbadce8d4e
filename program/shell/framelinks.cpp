/*
 * Passes each call from the frame to the hook objects held in one vector, in the order they were
 * added. Events reach every object, while questions fold the answers into one result, several
 * stopping at the first decisive answer. With nothing added, events do nothing and questions give
 * false, -1 or, for the two confirmations, true.
 */
#include "program/shell/framelinks.h"

#include <typeinfo>
#include <utility>

TFrameLinks FrameLinks;

// Must not be called from inside a hook, as changing the vector would invalidate the loop that is
// running.
void TFrameLinks::Add(std::unique_ptr<TPartHooks> hooks) {
  if (!hooks) return;
  for (auto& held : hooks_)
    if (typeid(*held) == typeid(*hooks)) {
      // The new object takes over the old one's place in the order, and the old one is destroyed.
      // Only the exact class matches, not a derived one.
      held = std::move(hooks);
      return;
    }
  hooks_.push_back(std::move(hooks));
}

void TFrameLinks::FrameCreated() {
  for (auto& h : hooks_) h->FrameCreated();
}

void TFrameLinks::ReturnReplaced() {
  for (auto& h : hooks_) h->ReturnReplaced();
}

void TFrameLinks::LodgmentPageComing() {
  for (auto& h : hooks_) h->LodgmentPageComing();
}

void TFrameLinks::UseValidationList(TStringList* list) {
  for (auto& h : hooks_) h->UseValidationList(list);
}

void TFrameLinks::AddPrintPages(TXReport* report, TPrintBox box) {
  for (auto& h : hooks_) h->AddPrintPages(report, box);
}

void TFrameLinks::WorksheetInstanceDeleted(int kind, int instance, int shown) {
  for (auto& h : hooks_) h->WorksheetInstanceDeleted(kind, instance, shown);
}

bool TFrameLinks::ValidateReturn(bool stopEarly) {
  bool checked = false, nothing = true;
  for (auto& h : hooks_) {
    const std::optional<bool> clear = h->ValidateReturn(stopEarly);
    if (!clear) continue;
    checked = true;
    if (*clear) continue;
    nothing = false;
    if (stopEarly) break;
  }
  // Answers of none, true, none give true; none from all leaves checked false and gives false.
  return checked && nothing;
}

bool TFrameLinks::AuditReturn() {
  bool checked = false, nothing = true;
  for (auto& h : hooks_) {
    const std::optional<bool> clear = h->AuditReturn();
    if (!clear) continue;
    checked = true;
    // The hook has already run above, so an earlier false does not skip later libraries.
    nothing = nothing && *clear;
  }
  return checked && nothing;
}

bool TFrameLinks::IsTestTfn(const std::string& tfn) {
  for (auto& h : hooks_)
    if (h->IsTestTfn(tfn)) return true;
  return false;
}

std::int32_t TFrameLinks::NoBackStep() {
  // Only -1 means no answer: step 0 would be returned as a real step.
  for (auto& h : hooks_)
    if (const std::int32_t step = h->NoBackStep(); step != -1) return step;
  return -1;
}

bool TFrameLinks::NavigatorListPage(int index, int& section, int& step) {
  for (auto& h : hooks_)
    if (h->NavigatorListPage(index, section, step)) return true;
  return false;
}

bool TFrameLinks::KeepsWorksheetRow(int kind, int index) {
  for (auto& h : hooks_)
    if (h->KeepsWorksheetRow(kind, index)) return true;
  return false;
}

bool TFrameLinks::RowShownElsewhere(int kind, int index) {
  for (auto& h : hooks_)
    if (h->RowShownElsewhere(kind, index)) return true;
  return false;
}

bool TFrameLinks::ConfirmWorksheetsWithInstance(TFrameWnd& frame, int kind, int instance) {
  for (auto& h : hooks_)
    if (!h->ConfirmWorksheetsWithInstance(frame, kind, instance)) return false;
  return true;
}

bool TFrameLinks::ConfirmInstanceDelete(int kind, int instance) {
  for (auto& h : hooks_)
    if (!h->ConfirmInstanceDelete(kind, instance)) return false;
  return true;
}
