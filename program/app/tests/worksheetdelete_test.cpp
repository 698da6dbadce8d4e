// A worksheet deleted from the frame's worksheet panel stays deleted, on
// every page that shows the panel: the last, a middle and the only instance
// deleted, and the page left, give the stored set, the summary and the
// lodgment file of a return that never had the instance. Pages whose
// instance a hidden edit keeps (item 15's question pages) kept the new empty
// instance that the panel showed after the last one was deleted.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/vcl/vcl.h"
#include "program/capitalgains/capitalgains.h"
#include "program/capitalgains/cgtrecords.h"
#include "program/engine/fieldstore.h"
#include "program/engine/worksheets.h"
#include "program/familybenefit/familybenefit.h"
#include "program/familybenefit/tables.h"
#include "program/items/depreciation.h"
#include "program/items/items.h"
#include "program/shell/dispatch.h"
#include "program/shell/framewnd.h"
#include "program/shell/pages/pages.h"
#include "program/shell/tests/pagetest.h"
#include "program/validation/lodgment.h"
#include "program/validation/pages/pages.h"

namespace page_test::worksheetdelete_test {

namespace {

constexpr const char* kCreateNew = "** Create new worksheet **";
constexpr const char* kDeleteQuestion = "Are you sure you want to delete the selected worksheet?";
constexpr int kStartPage = 401;  // the income hub: no worksheet of its own

// The depreciation worksheet pages show their owner's kind, which the
// owner's page sets before it enters the block: the kind each block edits
// and the block's summary page.
struct TDepreciationBlock {
  int Kind;
  int Summary;
};
const std::map<int, TDepreciationBlock> kDepreciationBlocks = {
    {1707, {181, 1711}},  // a rental property
    {2613, {11, 2617}},   // business, primary production
    {2621, {12, 2625}},   // business, non-primary production
    {4008, {10, 4012}},   // work-related depreciation (item D5)
};

// The summary page of a kind's worksheets, where it has one.
const std::map<int, int> kSummaryOfKind = {{5, 2714}};

std::string RecordText(const TWorksheetRecord& r);
std::map<std::string, std::string> Shows(TChildForm* page);

struct TPanelPage {
  int Index = 0;
  int Kind = 0;
  int DepreciationKind = 0;  // the block's kind, 0 outside a block
  int Summary = 0;           // the summary page shown after the page is left, 0 when none
};

// What a walk leaves in the return.
struct TOutcome {
  std::vector<std::string> set;                // the kind's records: instance, field, text
  std::map<int, std::string> store;            // every field of the return outside the current-record area
  std::map<std::string, std::string> summary;  // what the summary page shows: its grids, labels and edits
  std::string lodgment;
  bool walked = false;
};

class WorksheetDelete : public PageTest {
 protected:
  WorksheetDelete()
      : PageTest({RegisterWelcomePages, RegisterValidationPages, RegisterItemPages, RegisterFamilyBenefitPages,
                  RegisterCapitalGainsPages}) {}
  void TearDown() override {
    CurrentDepreciationKind = 0;
    PageTest::TearDown();
  }

  std::vector<std::string> PickList() const {
    std::vector<std::string> items;
    for (int i = 0; i < frame->lstPickList->Items()->Count(); ++i)
      items.push_back(frame->lstPickList->Items()->Strings(i));
    return items;
  }

  // Every page index of the dispatch table that shows the worksheet panel
  // on a new return (a depreciation page with its block's kind set).
  std::vector<TPanelPage> PanelPages() {
    std::vector<TPanelPage> pages;
    std::set<int> blocksSeen;
    TDialogScript::SetFailureHandler([](const std::string&) {});
    for (const TPageDispatchEntry& e : PageDispatchTable()) {
      TPanelPage page{e.PageIndex};
      const auto block = kDepreciationBlocks.find(e.PageIndex);
      if (block != kDepreciationBlocks.end()) {
        page.DepreciationKind = block->second.Kind;
        page.Summary = block->second.Summary;
      }
      (void)Check({.Name = std::to_string(e.PageIndex), .Start = ShowIndex(kStartPage)});
      CurrentDepreciationKind = page.DepreciationKind;
      (void)Do(ShowIndex(e.PageIndex));
      const bool panel = PageShown && Shown() == e.PageIndex && frame->ActionPanel->Visible();
      page.Kind = OpenWorksheetKind;
      CurrentDepreciationKind = 0;
      if (!panel) continue;
      if (page.DepreciationKind != 0) blocksSeen.insert(e.PageIndex);
      EXPECT_NE(page.Kind, 0) << "page " << e.PageIndex << " shows the worksheet panel with no kind open";
      if (page.Kind == 0) continue;
      if (page.Summary == 0 && kSummaryOfKind.count(page.Kind) != 0) page.Summary = kSummaryOfKind.at(page.Kind);
      pages.push_back(page);
    }
    TDialogScript::SetFailureHandler(nullptr);
    for (const auto& [index, block] : kDepreciationBlocks)
      EXPECT_TRUE(blocksSeen.count(index)) << "page " << index << " no longer shows the panel: its row goes";
    return pages;
  }

  // The pick list's name of the instance seeded as `label`.
  static std::string DisplayName(int kind, const std::string& label) {
    if (kind == 19) return "Sheet  " + label + " (TFN Exempt)";  // given, middle and family names
    if (kind == 22) return "Sheet  " + label + " (15/08/1995)";  // the names and the date of birth
    return "Sheet " + label;
  }

  // Instances stored straight into the set, one for each label in order,
  // each complete enough for its pages to let it be left, its amounts by
  // its label (so that they do not depend on its place). A depreciation set
  // begins with its low-value pool worksheet; the depreciation schedule is
  // kept while item 14's depreciation asks for one.
  void SeedInstances(const TPanelPage& page, const std::vector<std::string>& labels) {
    const bool depreciationSet = depreciation::IsDepreciationSetKind(page.Kind);
    if (page.Kind == 13) (void)Do(Seed(Number(338, 5000)));
    // The claim's pages of one dependant show the dependant made current
    // by the dependant's page.
    if (page.Kind == 22 && !labels.empty()) ftb::SetCurrentDependant(0);
    int n = 0;
    if (depreciationSet) {
      FrameWnd->LoadWorksheetInstance(page.Kind, ++n);
      (void)Do(Seed(Text(CurrentRecordFirst, depreciation::kPoolWorksheetName)));
      FrameWnd->SaveWorksheetInstance(page.Kind, n);
    }
    const long double zero = EnteredZero;
    for (const std::string& label : labels) {
      const long double amount = 100.0L * static_cast<unsigned char>(label.back());
      std::vector<TFieldValue> values = {Text(CurrentRecordFirst, DisplayName(page.Kind, label))};
      if (page.Kind == 5) {  // a sole trader's loss within the arts exception, passing a test too
        values.insert(values.end(), {Checked(712), Number(713, amount), Checked(714), Checked(716)});
      } else if (page.Kind == 13) {  // a schedule's first amount
        values.push_back(Number(711, amount));
      } else if (depreciationSet) {  // an asset held all year
        values.insert(values.end(), {Text(711, "01/07/1999"), Number(715, amount), Number(716, amount),
                                     Text(1116, "Other than motor vehicles"), Number(1117, 1)});
      } else if (page.Kind == 19) {  // a spouse exempt from quoting a tax file number, with an income
        values.insert(values.end(), {Text(713, "Sheet"), Text(712, label), Checked(730), Text(715, "01/01/1970"),
                                     Checked(725), Number(717, amount), Number(718, zero), Number(719, zero),
                                     Number(720, zero), Number(721, zero), Number(722, zero)});
      } else if (page.Kind == 22) {  // a child at school, overseas for a while this year
        values.insert(values.end(),
                      {Text(711, "Sheet"), Text(741, label), Text(713, "15/08/1995"), Checked(735), Checked(734),
                       Checked(748), Checked(749), Number(727, amount), List(747, {"01/01/2000", "31/12/2000"})});
      }
      FrameWnd->LoadWorksheetInstance(page.Kind, ++n);
      for (const TFieldValue& v : values) (void)Do(Seed(v));
      FrameWnd->SaveWorksheetInstance(page.Kind, n);
    }
  }

  // The panel refuses to delete this instance (a capital gains asset, a
  // depreciation set's low-value pool worksheet).
  static bool Refuses(const TPanelPage& page, int instance) {
    return IsCgtCategoryKind(page.Kind) || (depreciation::IsDepreciationSetKind(page.Kind) && instance == 1);
  }

  // What the panel shows around a deletion.
  struct TPanelSeen {
    std::vector<std::string> before, after;  // the pick list
    int selected = -1;                       // after
    bool asked = false;                      // the panel's question was asked
  };

  // The page shown over a return with the named instances; `remove` chosen
  // in the pick list and deleted with Delete and Yes, or else `pick` chosen
  // (none when empty); then the page left by Prev (by a jump where it has
  // no Prev), and the kind's summary shown where it has one. A return
  // without an instance does not visit the page: a page of a worksheet walk
  // opened over no worksheet is no deletion's business.
  TOutcome Walk(const TPanelPage& page, const std::vector<std::string>& labels, const std::string& remove,
                const std::string& pick, TPanelSeen* seen = nullptr) {
    TOutcome out;
    Run({.Name = "start", .Start = ShowIndex(kStartPage), .Path = {kStartPage}});
    // A dialog that nobody expected is a fault (its cancel button taken).
    struct TUnexpected {
      TUnexpected() {
        TDialogScript::SetFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
      }
      ~TUnexpected() { TDialogScript::SetFailureHandler(nullptr); }
    } unexpected;
    SeedInstances(page, labels);
    if (!labels.empty()) {
      CurrentDepreciationKind = page.DepreciationKind;
      if (const std::string fault = Do(ShowIndex(page.Index)); !fault.empty()) {
        ADD_FAILURE() << "showing the page: " << fault;
        return out;
      }
      if (Shown() != page.Index || !frame->ActionPanel->Visible()) {
        ADD_FAILURE() << "page " << Shown() << " shows, the panel " << (frame->ActionPanel->Visible() ? "" : "not ")
                      << "visible";
        return out;
      }
      const std::string chosen = remove.empty() ? pick : remove;
      if (!chosen.empty()) {
        const int index = frame->lstPickList->Items()->IndexOf(chosen);
        if (index < 0) {
          ADD_FAILURE() << "'" << chosen << "' is not in the pick list";
          return out;
        }
        frame->lstPickList->SetItemIndex(index);
        frame->lstPickList->Click();
        Application->ProcessMessages();
        if (Shown() == page.Index && frame->lstPickList->ItemIndex() != index) {
          ADD_FAILURE() << "the page keeps the pick list from '" << chosen << "'";
          return out;
        }
      }
      if (!remove.empty()) {
        if (Shown() != page.Index) {
          ADD_FAILURE() << "'" << remove << "' chosen shows page " << Shown();
          return out;
        }
        TPanelSeen panel;
        panel.before = PickList();
        const std::size_t said = TDialogScript::Transcript().size();
        TDialogScript::Answer(Refuses(page, frame->lstPickList->ItemIndex() + 1) ? mrOk : mrYes);
        frame->btnRemove->Click();
        panel.after = PickList();
        panel.selected = frame->lstPickList->ItemIndex();
        for (std::size_t i = said; i < TDialogScript::Transcript().size(); ++i)
          panel.asked = panel.asked || TDialogScript::Transcript()[i].Text == kDeleteQuestion;
        EXPECT_EQ(TDialogScript::Transcript().size(), said + 1) << "the deletion asks once";
        if (seen != nullptr) *seen = panel;
        Application->ProcessMessages();
      }
      // The page may have gone by itself (a worksheet with a page of its own).
      if (Shown() == page.Index) {
        // The claim refuses Prev once a dependant's page has been checked.
        const bool prev = frame->BtnPrev->Visible() && ftb::FtbNoBackStep() != CurStep;
        if (const std::string fault = Do(prev ? Prev() : ShowIndex(kStartPage)); !fault.empty()) {
          ADD_FAILURE() << "leaving the page: " << fault;
          return out;
        }
      }
      CurrentDepreciationKind = 0;
      if (Shown() == page.Index || OpenWorksheetKind != 0) {
        ADD_FAILURE() << "the page is not left: page " << Shown() << " shows";
        return out;
      }
    }
    if (page.Summary != 0) {
      CurrentDepreciationKind = page.DepreciationKind;
      if (const std::string fault = Do(ShowIndex(page.Summary)); !fault.empty())
        ADD_FAILURE() << "the summary: " << fault;
      CurrentDepreciationKind = 0;
      if (PageShown && CurPage != nullptr) out.summary = Shows(CurPage);
    }
    if (Shown() != kStartPage)
      if (const std::string fault = Do(ShowIndex(kStartPage)); !fault.empty()) ADD_FAILURE() << "back: " << fault;
    if (const TWorksheetSet* set = WorksheetSet(page.Kind))
      for (const auto& r : *set)
        out.set.push_back(std::to_string(r->Instance) + " " + std::to_string(r->FieldId) + " " + RecordText(*r));
    for (int id = 1; id <= 1299; ++id) {
      const bool area = (id >= CurrentRecordFirst && id <= CurrentRecordLast) ||
                        (id >= CurrentRecordExtraFirst && id <= CurrentRecordExtraLast);
      if (!area && !GetFieldText(id).empty()) out.store[id] = GetFieldText(id);
    }
    WriteLodgmentFile(root_);
    const std::string file = root_ + "/" + LodgmentFileName;
    std::ifstream in(file, std::ios::binary);
    out.lodgment.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    in.close();
    std::filesystem::remove(file);
    out.walked = true;
    return out;
  }
};

// What a page shows, by control: every cell of its grids, the captions of
// its labels, the texts of its edits.
std::map<std::string, std::string> Shows(TChildForm* page) {
  std::map<std::string, std::string> shows;
  for (int i = 0; i < page->ComponentCount(); ++i) {
    TComponent* c = page->Components(i);
    if (auto* grid = dynamic_cast<TStringGrid*>(c)) {
      for (int row = 0; row < grid->RowCount(); ++row)
        for (int col = 0; col < grid->ColCount(); ++col)
          shows[c->Name() + "[" + std::to_string(col) + "," + std::to_string(row) + "]"] = grid->Cells(col, row);
    } else if (auto* label = dynamic_cast<TLabel*>(c)) {
      shows[c->Name()] = label->Caption();
    } else if (auto* edit = dynamic_cast<TCustomEdit*>(c)) {
      shows[c->Name()] = edit->Text();
    }
  }
  return shows;
}

// A record's kind and what it holds.
std::string RecordText(const TWorksheetRecord& r) {
  const auto kind = static_cast<TFieldKind>(r.Cell.Kind);
  std::string value;
  if (kind == fkLongText || kind == fkShortText)
    value = CellText(r.Cell);
  else if (kind == fkCheck)
    value = r.Cell.Value[0] != 0 ? "ticked" : "clear";
  else if (kind == fkList)
    value = "list";
  else
    value = (std::ostringstream() << static_cast<double>(CellNumber(r.Cell))).str();
  return "kind " + std::to_string(r.Cell.Kind) + ": " + value;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += "\n  " + l;
  return out;
}

// On every page that shows the worksheet panel: the last, a middle and the
// only worksheet deleted, the page left; the return is the return that
// never had the worksheet, and after the deletion the panel shows the
// worksheet before the last one (the one after a middle one, a new one
// after the only one) and no longer lists the one deleted. Where the panel
// refuses the deletion, the return is the one where nobody tried.
TEST_F(WorksheetDelete, ADeletedWorksheetStaysDeletedOnEveryPanelPage) {
  const std::vector<TPanelPage> pages = PanelPages();
  ASSERT_FALSE(pages.empty());
  // Item 15's pages with the hidden edit are among them.
  for (int index = 2706; index <= 2712; ++index)
    EXPECT_TRUE(std::any_of(pages.begin(), pages.end(), [&](const TPanelPage& p) { return p.Index == index; }))
        << index;
  const struct {
    const char* name;
    std::vector<std::string> labels;
    std::string removed;
  } cases[] = {
      {"the last of three", {"A", "B", "C"}, "C"},
      {"the middle of three", {"A", "B", "C"}, "B"},
      {"the only one", {"A"}, "A"},
  };
  for (const TPanelPage& page : pages) {
    for (const auto& c : cases) {
      SCOPED_TRACE("page " + std::to_string(page.Index) + " (kind " + std::to_string(page.Kind) + "): " + c.name);
      TPanelSeen panel;
      const std::string removed = DisplayName(page.Kind, c.removed);
      const TOutcome deleted = Walk(page, c.labels, removed, "", &panel);
      if (panel.before.empty()) continue;
      const int at =
          static_cast<int>(std::find(panel.before.begin(), panel.before.end(), removed) - panel.before.begin());
      if (at == static_cast<int>(panel.before.size())) {
        ADD_FAILURE() << "'" << removed << "' was not in the pick list";
        continue;
      }
      const bool refused = Refuses(page, at + 1);
      EXPECT_EQ(panel.asked, !refused);
      std::vector<std::string> labels = c.labels;
      std::vector<std::string> list = panel.before;
      if (!refused) {
        labels.erase(std::find(labels.begin(), labels.end(), c.removed));
        list.erase(list.begin() + at);
      }
      // The one deleted is gone; the one before the last, the one after a
      // middle one, or the new entry alone is selected.
      EXPECT_EQ(panel.after, list);
      // A depreciation set's low-value pool worksheet has pages of its own:
      // after the last asset goes, a new asset shows.
      const int instances = static_cast<int>(list.size()) - 1;
      const bool poolBefore = depreciation::IsDepreciationSetKind(page.Kind) && at == 1;
      const int selected = refused ? at : at < instances ? at : at > 0 && !poolBefore ? at - 1 : instances;
      EXPECT_EQ(panel.selected, selected) << "the entry selected after the deletion";
      // The return that never had it, its page left from the worksheet that
      // the panel shows after the deletion.
      const std::string pick = selected == instances ? "" : list[selected];
      const TOutcome never = Walk(page, labels, "", pick);
      if (!deleted.walked || !never.walked) continue;
      EXPECT_EQ(deleted.set, never.set) << "deleted:" << Lines(deleted.set) << "\nnever had:" << Lines(never.set);
      EXPECT_EQ(deleted.summary, never.summary);
      // A page visited keeps its own state in the return (the claim's
      // current dependant): the whole return compares where both visit it.
      if (!labels.empty()) {
        EXPECT_EQ(deleted.store, never.store);
      }
      EXPECT_TRUE(deleted.lodgment == never.lodgment) << "the lodgment file differs";
    }
  }
}

}  // namespace

}  // namespace page_test::worksheetdelete_test
