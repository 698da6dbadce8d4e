// The frame's links to the libraries built on the shell, which it calls but
// cannot link to directly: the validation's checks and the Parts' rules (the
// item pages, the capital gains pages and the family tax benefit claim).
//
// Each library makes one object of hooks (TPartHooks) and adds it in its
// links.cpp, which the program calls at start-up. The frame asks every object
// in turn: an event reaches every library that listens, and a hook that a
// library leaves alone answers as the comment says (its default).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TFrameWnd;
class TStringList;
class TXReport;

// Where the print dialog asks the libraries for their pages, in the dialog's
// order, each when its box is checked: the Attachments box in three rounds
// (every library's first pages, then their pages, then their last pages),
// then the boxes FTB, Worksheets, CGT and Depn.
enum class TPrintBox { AttachmentsFirst, Attachments, AttachmentsLast, FTB, Worksheets, CGT, Depn };

struct TPartHooks {
  virtual ~TPartHooks() = default;

  // ---- events: every library hears them

  // The interview frame was made: the scratch state that pages keep from
  // page to page starts empty.
  virtual void FrameCreated() {}
  // Another return was started or read in place of the one in memory: what
  // the library keeps of the return shown before is let go.
  virtual void ReturnReplaced() {}
  // A page of the lodgment section is about to be shown, before its checks
  // run (the claim rebuilds its periods).
  virtual void LodgmentPageComing() {}
  // The main window's validation list, which the checks fill and the result
  // pages read: the list when the main window creates it, nil before it
  // frees it.
  virtual void UseValidationList(TStringList* /*list*/) {}
  // The library's pages of the print dialog's box, added to the renderer
  // being built (and filled) in their order.
  virtual void AddPrintPages(TXReport* /*report*/, TPrintBox /*box*/) {}
  // The worksheet panel deleted instance `instance` of the kind (the later
  // ones moved down by one) and shows instance `shown` now: what a library
  // keeps of an instance number (a worksheet handed on from page to page)
  // follows.
  virtual void WorksheetInstanceDeleted(int /*kind*/, int /*instance*/, int /*shown*/) {}

  // ---- questions

  // Runs the lodgment rules: true when there is nothing to report; none for
  // a library that has no rules.
  virtual std::optional<bool> ValidateReturn(bool /*stopEarly*/) { return std::nullopt; }
  // Runs the review checks: as ValidateReturn.
  virtual std::optional<bool> AuditReturn() { return std::nullopt; }
  // Whether a tax file number is a test number.
  virtual bool IsTestTfn(const std::string& /*tfn*/) { return false; }
  // The step of section 75 at which Prev is refused, -1 for none.
  virtual std::int32_t NoBackStep() { return -1; }
  // The page of entry `index` of the frame's navigator list (CGTItemsListBox):
  // false for an index that names none.
  virtual bool NavigatorListPage(int /*index*/, int& /*section*/, int& /*step*/) { return false; }
  // Asked by the worksheet panel's Delete before it stores the page or asks
  // anything: true when row `index` (from 0) of the open kind's pick list is
  // never deleted, the library having told the user why.
  virtual bool KeepsWorksheetRow(int /*kind*/, int /*index*/) { return false; }
  // Whether row `index` (from 0) of the open kind's pick list is a worksheet
  // that pages of its own show, not the page shown (a depreciation set's
  // low-value pool worksheet): after the last instance is deleted the
  // worksheet panel shows a new instance rather than that row.
  virtual bool RowShownElsewhere(int /*kind*/, int /*index*/) { return false; }
  // Asked by the worksheet panel's Delete once the user has said Yes to
  // deleting instance `instance` of the open kind, before ConfirmInstanceDelete:
  // false keeps the instance.
  virtual bool ConfirmWorksheetsWithInstance(TFrameWnd& /*frame*/, int /*kind*/, int /*instance*/) { return true; }
  // Asked by the frame before instance `instance` of the open kind goes:
  // false keeps it.
  virtual bool ConfirmInstanceDelete(int /*kind*/, int /*instance*/) { return true; }
};

// The libraries' hooks, asked in the order they were added.
class TFrameLinks {
 public:
  // Adds a library's hooks; hooks of the same class added before are
  // replaced, so that a library that links itself again is asked once.
  void Add(std::unique_ptr<TPartHooks> hooks);

  // Events: every library in turn.
  void FrameCreated();
  void ReturnReplaced();
  void LodgmentPageComing();
  void UseValidationList(TStringList* list);
  void AddPrintPages(TXReport* report, TPrintBox box);
  void WorksheetInstanceDeleted(int kind, int instance, int shown);

  // True when some library ran its lodgment rules and none has anything to
  // report; false when one has (the later ones are not run when stopEarly),
  // or when no library has rules.
  bool ValidateReturn(bool stopEarly);
  // The same for the review checks (every library's run).
  bool AuditReturn();
  // True when a library calls the number a test number.
  bool IsTestTfn(const std::string& tfn);
  // The first step that a library names, -1 when none does.
  std::int32_t NoBackStep();
  // The first library that knows the entry answers; false when none does.
  bool NavigatorListPage(int index, int& section, int& step);
  // True as soon as one library keeps the row (the others are not asked).
  bool KeepsWorksheetRow(int kind, int index);
  // True as soon as one library says so.
  bool RowShownElsewhere(int kind, int index);
  // False as soon as one library keeps the instance (the others are not asked).
  bool ConfirmWorksheetsWithInstance(TFrameWnd& frame, int kind, int instance);
  bool ConfirmInstanceDelete(int kind, int instance);

 private:
  std::vector<std::unique_ptr<TPartHooks>> hooks_;
};

extern TFrameLinks FrameLinks;
