// The frame's links to services of other libraries that it calls but cannot
// link to directly (they build on the shell): the validation, the review, the
// rules of the Parts (the item pages, the capital gains pages and the family
// tax benefit claim), and the full recalculation until the engine has it.
// Each library sets its own links in its links.cpp, which the program calls at
// start-up; a link left empty is skipped as the comment says.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class TFrameWnd;
class TStringList;
class TXReport;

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
  // Rebuilds the family tax benefit claim periods, which the frame runs on
  // every page of the lodgment section. Empty: nothing is rebuilt.
  std::function<void()> BuildClaimPeriods;
  // Whether a tax file number is a test number. Empty: never.
  std::function<bool(const std::string& tfn)> IsTestTfn;
  // The step of section 75 at which Prev is refused, -1 for none. Empty: Prev
  // is never refused.
  std::function<std::int32_t()> NoBackStep;
  // The page of an entry of the capital gains list (the frame's navigator of
  // sections 22 and 23): false for an index that names none. Empty: a click
  // on the list shows the page shown again.
  std::function<bool(int index, int& section, int& step)> CapitalGainsListPage;
  // Asked by the worksheet panel's Delete before it stores the page or asks
  // anything: true when row `index` (from 0) of the open kind's pick list is
  // never deleted, the link having told the user why. The item pages keep a
  // depreciation set's low-value pool worksheet. Empty: no row is kept.
  std::function<bool(int kind, int index)> KeepsWorksheetRow;
  // Asked by the worksheet panel's Delete once the user has said Yes to
  // deleting instance `instance` of the open kind, before the Part's own
  // question (ConfirmInstanceDelete): the item pages ask about the
  // depreciation set of a rental property, loading the property into the
  // frame to read it and opening it again; false keeps the instance. Empty:
  // nothing more is asked.
  std::function<bool(TFrameWnd& frame, int kind, int instance)> ConfirmWorksheetsWithInstance;
  // Asked by the worksheet panel's Delete before instance `instance` of the
  // open kind goes: true when it may go. The claim asks about a spouse or
  // dependant that its records refer to. Empty: every instance goes.
  std::function<bool(int kind, int instance)> ConfirmInstanceDelete;
  // An information box with one OK button. Empty: the shell's ShowInfo.
  std::function<void(const std::string& text)> ShowInfo;
  // The print dialog's boxes FTB and Depn: the pages of the family tax
  // benefit claim, and of the depreciation worksheets, added to the renderer
  // being built (and filled) in their order. Empty: the box adds no page.
  std::function<void(TXReport* report)> AddClaimPages;
  std::function<void(TXReport* report)> AddDepnPages;
  // Another return was started or read in place of the one in memory: what
  // the other libraries keep of the return shown before is let go. Empty:
  // nothing is kept.
  std::function<void()> ReturnReplaced;
};

extern TFrameLinks FrameLinks;
