// A test's own hooks in the frame's links: each hook answers through the
// function the test gives it, and as the default hook answers while it has
// none. AddStubHooks adds a fresh set in place of one added before and
// returns it; the links own it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "program/shell/framelinks.h"

// Lets a test replace single answers of the frame's hooks with lambdas. Each override calls its
// matching function member if the test has set one, and otherwise does nothing or returns a fixed
// fallback. The members are read at each call, so a test can set, change or empty them after
// AddStubHooks has handed the object to FrameLinks.
struct TStubHooks final : TPartHooks {
  std::function<void()> OnFrameCreated;
  std::function<void()> OnReturnReplaced;
  std::function<void()> OnLodgmentPageComing;
  std::function<void(TXReport* report, TPrintBox box)> OnAddPrintPages;
  std::function<bool(bool stopEarly)> OnValidateReturn;
  std::function<bool()> OnAuditReturn;
  std::function<bool(const std::string& tfn)> OnIsTestTfn;
  std::function<std::int32_t()> OnNoBackStep;
  std::function<bool(int index, int& section, int& step)> OnNavigatorListPage;
  std::function<bool(int kind, int instance)> OnConfirmInstanceDelete;
  std::function<bool(int kind, int index)> OnRowShownElsewhere;
  std::function<void(int kind, int instance, int shown)> OnWorksheetInstanceDeleted;

  void FrameCreated() override {
    if (OnFrameCreated) OnFrameCreated();
  }
  void ReturnReplaced() override {
    if (OnReturnReplaced) OnReturnReplaced();
  }
  void LodgmentPageComing() override {
    if (OnLodgmentPageComing) OnLodgmentPageComing();
  }
  void AddPrintPages(TXReport* report, TPrintBox box) override {
    if (OnAddPrintPages) OnAddPrintPages(report, box);
  }
  std::optional<bool> ValidateReturn(bool stopEarly) override {
    // An empty optional means no answer was given, which a caller can tell apart from a false
    // result.
    if (!OnValidateReturn) return std::nullopt;
    return OnValidateReturn(stopEarly);
  }
  std::optional<bool> AuditReturn() override {
    if (!OnAuditReturn) return std::nullopt;
    return OnAuditReturn();
  }
  bool IsTestTfn(const std::string& tfn) override { return OnIsTestTfn && OnIsTestTfn(tfn); }
  std::int32_t NoBackStep() override { return OnNoBackStep ? OnNoBackStep() : -1; }
  bool NavigatorListPage(int index, int& section, int& step) override {
    return OnNavigatorListPage && OnNavigatorListPage(index, section, step);
  }
  bool ConfirmInstanceDelete(int kind, int instance) override {
    // Unlike the other yes/no hooks, this one says yes while unset; only a function that returns
    // false refuses the delete.
    return !OnConfirmInstanceDelete || OnConfirmInstanceDelete(kind, instance);
  }
  bool RowShownElsewhere(int kind, int index) override {
    return OnRowShownElsewhere && OnRowShownElsewhere(kind, index);
  }
  void WorksheetInstanceDeleted(int kind, int instance, int shown) override {
    if (OnWorksheetInstanceDeleted) OnWorksheetInstanceDeleted(kind, instance, shown);
  }
};

inline TStubHooks& AddStubHooks() {
  auto hooks = std::make_unique<TStubHooks>();
  // Taken before the move, which empties the pointer but leaves the object where it is. The
  // reference holds only as long as the links keep this set.
  TStubHooks& added = *hooks;
  FrameLinks.Add(std::move(hooks));
  return added;
}
