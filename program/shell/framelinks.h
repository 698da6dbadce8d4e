// The frame's links to services of other libraries that it calls but cannot
// link to directly (they build on the shell): the validation, the review, the
// family tax benefit claim, and the full recalculation until the engine has it.
// The program sets them at start-up; a link left empty is skipped as the
// comment says.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class TStringList;

struct TFrameLinks {
  // The full recalculation of the return. Empty: nothing is recalculated.
  std::function<void()> RecalculateTotals;
  // Runs the lodgment rules; true when there is nothing to report. Empty: not run.
  std::function<bool(bool stopEarly)> ValidateReturn;
  // Runs the review checks; true when there is nothing to review. Empty: not run.
  std::function<bool()> AuditReturn;
  // Takes the main window's validation list, which the checks fill and the
  // result pages read: the list when the main window creates it, nil before
  // it frees it. Empty: the list is handed to no one.
  std::function<void(TStringList* list)> UseValidationList;
  // Rebuilds the family tax benefit claim periods. Empty: the shell's BuildFtbClaimPeriods.
  std::function<void()> BuildFtbClaimPeriods;
  // Whether a tax file number is a test number. Empty: never.
  std::function<bool(const std::string& tfn)> IsTestTfn;
  // The step of section 75 at which Prev is refused, -1 for none. Empty: the shell's FtbNoBackStep.
  std::function<std::int32_t()> FtbNoBackStep;
  // An information box with one OK button. Empty: the shell's ShowInfo.
  std::function<void(const std::string& text)> ShowInfo;
  // The print fields and schedule rows of the family tax benefit claim, which
  // the print dialog builds before it prints the claim's pages. Empty: the
  // shell's stand-ins of the same names leave the return as it is.
  std::function<void()> BuildFamilyProfileLines;
  std::function<void()> BuildMaintenancePayerSchedule;
  std::function<void()> BuildMaintenanceActionSchedule;
  std::function<void()> BuildOverseasPeriodSchedule;
  // Another return was started or read in place of the one in memory: what
  // the other libraries keep of the return shown before is let go. Empty:
  // nothing is kept.
  std::function<void()> ReturnReplaced;
};

extern TFrameLinks FrameLinks;
