// What a page shows is what the program saves. Before the toolbar's Save and
// before the question that a close or an open asks, the page shown stores
// all that leaving it would store - its own writes on Next or when it is
// freed as well as its bound controls - and the return counts as modified
// exactly when that changed it.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/vcl/vcl.h"
#include "program/app/tests/everypage.h"
#include "program/engine/fieldstore.h"
#include "program/engine/listops.h"
#include "program/engine/recalc.h"
#include "program/engine/returnfile.h"
#include "program/engine/tests/nosyncs.h"
#include "program/shell/childform.h"
#include "program/shell/colorbutton.h"
#include "program/shell/dispatch.h"
#include "program/shell/framewnd.h"
#include "program/shell/mainform.h"
#include "program/shell/savebox.h"
#include "program/shell/taxedit.h"
#include "program/shell/xgrid.h"

namespace every_page::savepage_test {

namespace {

using page_test::Click;
using page_test::Number;
using page_test::ShowIndex;
using page_test::TPageStep;
using page_test::Type;

constexpr char kTfn[] = "123456782";

// A cell as text, empty for a cell that holds nothing a save writes.
std::string CellDump(const TFieldCell& cell) {
  switch (cell.Kind) {
    case fkInteger:
    case fkDollars:
    case fkCents: {
      const long double value = CellNumber(cell);
      if (value == 0) return "";
      char text[64];
      std::snprintf(text, sizeof text, "%d:%.4Lf", cell.Kind, value);
      return text;
    }
    case fkLongText:
    case fkShortText: {
      const std::string text = CellText(cell);
      return text.empty() ? "" : "text:" + text;
    }
    case fkCheck:
      return cell.Value[0] != 0 ? "checked" : "";
    case fkList: {
      const TStringList* list = CellList(cell);
      std::string lines;
      for (int i = 0; i < StringListCount(list); ++i) lines += list->Strings(i) + "|";
      return lines.empty() ? "" : "list:" + lines;
    }
    default:
      return "";
  }
}

// Every field that holds something, by id; a worksheet set by its records'
// fields, as "set/field" with the field's value in each instance. The
// current-record area is left out: it shows the worksheet instance open,
// which its set holds.
std::map<std::string, std::string> StoreDump() {
  std::map<std::string, std::string> fields;
  for (int id = 1; id <= FieldCount; ++id) {
    if ((id >= CurrentRecordFirst && id <= CurrentRecordLast) ||
        (id >= CurrentRecordExtraFirst && id <= CurrentRecordExtraLast))
      continue;
    const TFieldCell& cell = FieldStore[id - 1];
    if (cell.Kind == fkWorksheets) {
      if (const TWorksheetSet* set = CellWorksheets(cell))
        for (const auto& r : *set)
          if (const std::string value = CellDump(r->Cell); !value.empty())
            fields[std::to_string(id) + "/" + std::to_string(r->FieldId)] +=
                std::to_string(r->Instance) + "=" + value + ";";
      continue;
    }
    if (std::string value = CellDump(cell); !value.empty()) fields[std::to_string(id)] = std::move(value);
  }
  return fields;
}

// The fields where two dumps differ, by key, as "key: a | b".
std::map<std::string, std::string> Differences(const std::map<std::string, std::string>& a,
                                               const std::map<std::string, std::string>& b) {
  std::set<std::string> keys;
  for (const auto& [key, value] : a) keys.insert(key);
  for (const auto& [key, value] : b) keys.insert(key);
  std::map<std::string, std::string> out;
  for (const std::string& key : keys) {
    const auto x = a.find(key);
    const auto y = b.find(key);
    const std::string left = x == a.end() ? "(nothing)" : x->second;
    const std::string right = y == b.end() ? "(nothing)" : y->second;
    if (left != right) out[key] = key + ": " + left + " | " + right;
  }
  return out;
}

// A text that each kind of edit takes.
std::string TextFor(const TTaxEdit* edit) {
  switch (edit->NumericType()) {
    case ntDate:
      return "14/03/1968";
    case ntTFN:
      return "123 456 782";
    case ntABN:
      return "51 824 753 556";
    case ntPCode:
      return "7000";
    case ntPhone:
      return "62001234";
    default:
      return "12";
  }
}

// Gives every control of the page that a user works an entry: a text into
// each edit and each cell of a grid's first row, the last item of each list,
// every check box and speed button of a group down, the last radio button of
// each group.
void Fill(TChildForm* page) {
  for (TControl* c : ControlsToReach(page)) {
    if (!PageShown || CurPage != page) return;
    if (auto* edit = dynamic_cast<TTaxEdit*>(c)) {
      if (!edit->ReadOnly) edit->SetText(TextFor(edit));
    } else if (auto* box = dynamic_cast<TCheckBox*>(c)) {
      box->SetChecked(true);
    } else if (auto* radio = dynamic_cast<TRadioButton*>(c)) {
      radio->SetChecked(true);
    } else if (auto* combo = dynamic_cast<TComboBox*>(c)) {
      if (combo->Items()->Count() > 0) combo->SetItemIndex(combo->Items()->Count() - 1);
    } else if (auto* grid = dynamic_cast<TXGrid*>(c)) {
      if (grid->RowCount() < 2) continue;
      for (int col = grid->FixedCols(); col < grid->ColCount(); ++col) grid->SetCells(col, 1, "12");
      grid->Modified = true;
    } else if (auto* memo = dynamic_cast<TMemo*>(c)) {
      memo->Lines()->Add("12");
      memo->Modified = true;
    } else if (auto* button = dynamic_cast<TSpeedButton*>(c)) {
      if (button->GroupIndex() > 0) button->SetDown(true);
    }
  }
}

// Saves through the toolbar into `name`: true when the file was written. A
// page whose leave check refuses keeps the toolbar's Save from saving; its
// return is saved after the same storing step then, so that the page is
// still checked.
bool SaveAsTheToolbarDoes(TFrameWnd* frame, const std::string& name) {
  TDialogScript::AnswerModal([name](TCustomForm* form) {
    auto* box = static_cast<TfrmSaveBox*>(form);
    box->edtFName->SetText(name);
    box->btnAction->Click();
  });
  bool saved = false;
  try {
    saved = MainForm->SaveReturnDialog();
  } catch (const Exception&) {
    saved = false;
  }
  TDialogScript::Clear();
  if (saved) return true;
  if (!PageShown) return false;
  frame->StoreShownPage();
  if (!SaveReturnFile(name + ".TAX", ReturnKeyOfStore())) return false;
  ReturnFileName = name + ".TAX";
  ReturnModified = false;
  return true;
}

// What leaving the page with Next stores, without moving: the page's Next
// handler (when Next shows), then what the frame does as it leaves a page -
// the bound controls, the worksheet kind open closed, the page freed, which
// stores what the page stores then.
void LeaveAsNextDoes(TFrameWnd* frame) {
  const std::int32_t section = CurSection;
  const std::int32_t step = CurStep;
  if (frame->BtnNext->Visible() && PageNextHook) {
    const TChildFormEvent hook = PageNextHook;
    PageNextHook.Clear();
    try {
      hook(frame->BtnNext);
    } catch (const Exception&) {
    }
  }
  CurSection = section;
  CurStep = step;
  MayLeavePage = true;
  if (!PageShown) return;
  frame->SavePageToStore();
  if (OpenWorksheetKind != 0) frame->CloseWorksheet();
  frame->DropPage();
}

void Recalculate() { RecalculateTotals(); }

class SavePageTest : public EveryPage {
 protected:
  void SetUp() override {
    EveryPage::SetUp();
    // A question the walk does not answer takes its cancel button.
    TDialogScript::SetFailureHandler([](const std::string&) {});
  }
  void TearDown() override {
    TDialogScript::SetFailureHandler(nullptr);
    TDialogScript::Clear();
    EveryPage::TearDown();
  }
};

// Every page of the dispatch table, its controls filled: the toolbar's Save
// writes what leaving the page with Next stores; right after it the question
// of a close or an open finds nothing unsaved.
TEST_F(SavePageTest, TheToolbarsSaveWritesWhatLeavingThePageStores) {
  // A save on every page, each file read back at once and then overwritten.
  const engine_test::TNoSyncs noSyncs;
  // What Next does beyond storing what the page shows, by page and field (a
  // worksheet record's field as "set/field"). None of these is on the screen
  // before Next: Next is the answer, or works it out from more than the page
  // shows, or ends something the page only describes. A status that the
  // amounts typed on the page give is stored with the page, and is no
  // exception.
  const std::map<int, std::set<std::string>> kNextAnswers = {
      // Next is the answer itself, which the page shows nowhere: no return
      // is needed; the Commissioner's discretion allows the loss, or the
      // loss is deferred; the child-housekeeper is claimed; the claimant has
      // answered the maintenance question.
      {211, {"700"}},
      {2711, {"756/720"}},
      {2712, {"756/721"}},
      {5312, {"818"}},
      {7546, {"1257"}},
      // No for the cost-base and payments questions left unanswered (and
      // for a kind that never asks them); an answer shown stays as shown.
      {2236, {"1204/1166", "1204/1168"}},
      // The special event ended: whether it goes to the choice table follows
      // the gain, marked only as the page is left by Next.
      {2297, {"1210/711", "1210/1197", "1210/714"}},
      {2302, {"1211/711", "1211/1197", "1211/714"}},
      {2314, {"1213/711", "1213/1197", "1213/714"}},
      // The schedule that Next builds from the choice table.
      {2318, {"1220/710"}},
      // The senior offset's eligibility so far, tested over the taxable
      // income of the whole return; not eligible also clears the code
      // answers of the pages that follow, which a save must not.
      {5601, {"815"}},
      {5604, {"815"}},
      // Days above the limit of categories 5 and 6, which the walk sets
      // without keys and which typing never lets stand, put back.
      {7216, {"879", "880"}},
      {7217, {"879", "880"}},
      // The surcharge's days not liable and threshold: the whole year once
      // the leave check has found the cover whole (7302), and from the
      // return recalculated (7305).
      {7302, {"117"}},
      {7305, {"117", "925"}},
      // The family benefit claim's dependant the claim goes on with and the
      // step-30 mark.
      {7526, {"1280", "1292"}},
  };
  // On every page of the family benefit claim Next moves the step that Prev
  // may not pass (field 1281).
  auto claimStep = [](int page, const std::string& key) { return page >= 7500 && page < 7600 && key == "1281"; };
  // Each row and the rule excuse a difference the walk meets; one that no
  // longer does is stale.
  std::set<std::pair<int, std::string>> excusedSeen;
  bool claimStepSeen = false;
  auto excused = [&](int page, const std::string& key) {
    if (claimStep(page, key)) {
      claimStepSeen = true;
      return true;
    }
    const auto answers = kNextAnswers.find(page);
    if (answers == kNextAnswers.end() || answers->second.count(key) == 0) return false;
    excusedSeen.insert({page, key});
    return true;
  };
  int saved = 0;
  std::set<int> seen;
  auto check = [&](const TShownPage& shown, std::vector<TPageFault>& faults) {
    auto fault = [&](const std::string& what) {
      faults.push_back({shown.PageIndex, shown.ClassName, "(page)", RECT{0, 0, 0, 0}, what});
    };
    SetFieldStr(1, kTfn, false);
    Fill(shown.Page);
    if (!PageShown || CurPage != shown.Page) return;
    const std::string name = "P" + std::to_string(shown.PageIndex);
    if (!SaveAsTheToolbarDoes(shown.Frame, name)) return fault("not saved");
    ++saved;
    if (ReturnModified) fault("modified right after the save");
    shown.Frame->StoreShownPage();
    if (ReturnModified) fault("a close or an open right after the save would ask to save");
    LeaveAsNextDoes(shown.Frame);
    Recalculate();
    const std::map<std::string, std::string> left = StoreDump();
    if (!LoadReturnFile(ReturnFileName, TReturnKey(kTfn))) return fault("the file does not read");
    Recalculate();
    const std::map<std::string, std::string> file = StoreDump();
    std::vector<std::string> differ;
    for (const auto& [key, d] : Differences(file, left))
      if (!excused(shown.PageIndex, key)) differ.push_back(d);
    if (differ.empty()) return;
    std::string text = "saved | left:";
    for (const std::string& d : differ) text += "\n    " + d;
    fault(text);
  };
  for (const TPageFault& f : Walk({check})) ADD_FAILURE() << f.Describe();
  EXPECT_GT(saved, 500);
  for (const auto& [page, keys] : kNextAnswers)
    for (const std::string& key : keys)
      EXPECT_TRUE(excusedSeen.count({page, key})) << page << " " << key << " excuses nothing the walk meets";
  EXPECT_TRUE(claimStepSeen) << "the claim's step excuses nothing the walk meets";
}

// What a page stores itself when it is left - the lines of a memo, the rows
// of a grid that the page stores - marks the return modified when it changes
// it, also when the page is left within its section (leaving a section marks
// the return modified anyway): a close then asks, and a save keeps the lines.
TEST_F(SavePageTest, LeavingAPageWithinItsSectionAfterAnEditMarksTheReturnModified) {
  const struct {
    const char* name;
    int page;
    std::function<void()> edit;
    TPageStep leave;
    int shown;  // the page index the leave shows, in the same section
    int field;  // the list the page stores
  } rows[] = {
      {"a memo, left by a jump", 4403,
       [] {
         auto* memo = OnPage<TMemo>("Memo1");
         memo->Lines()->Add("The pension began in 1990.");
         memo->Modified = true;
       },
       ShowIndex(4401), 4401, 541},
      {"a memo, left by Next", 5324,
       [] {
         auto* memo = OnPage<TMemo>("Memo1");
         memo->Lines()->Add("Special circumstances.");
         memo->Modified = true;
       },
       page_test::Next(), 5325, 553},
      {"a grid, left by a jump", 5803,
       [] {
         auto* grid = OnPage<TXGrid>("XGrid1");
         grid->SetCells(0, 1, "01/07/2000");
         grid->SetCells(1, 1, "30/06/2001");
         grid->Modified = true;
       },
       ShowIndex(5801), 5801, 813},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(Check({row.name, {}, ShowIndex(row.page), {}, {row.page}}).empty());
    SetFieldStr(1, kTfn, false);
    ASSERT_TRUE(SaveAsTheToolbarDoes(frame, "LEFT"));
    ASSERT_FALSE(ReturnModified);
    row.edit();
    TDialogScript::Answer(mrOk);  // a message the leave might show
    ASSERT_EQ(Do(row.leave), "");
    TDialogScript::Clear();
    ASSERT_EQ(Shown(), row.shown);
    EXPECT_TRUE(ReturnModified);
    // The close asks (Cancel keeps the program open); Yes saves as the
    // toolbar does.
    TDialogScript::Answer(mrCancel);
    bool canClose = true;
    MainForm->FormCloseQuery(nullptr, canClose);
    EXPECT_FALSE(canClose);
    ASSERT_FALSE(Dialogs().empty());
    EXPECT_EQ(Dialogs()[0].Text, "Do you wish to save your current Tax Return?");
    TDialogScript::Clear();
    ASSERT_TRUE(SaveAsTheToolbarDoes(frame, "LEFT"));
    ASSERT_TRUE(LoadReturnFile(ReturnFileName, TReturnKey(kTfn)));
    EXPECT_GT(StringListCount(GetFieldLst(row.field)), 0);
  }
}

// An offset released on the other tax offsets' page while its data exist:
// the page shows it unchosen, and a save stores it so without asking and
// without deleting its data; the question whether to delete them is Next's,
// asked when the page is left by Next, also after the return is opened again.
TEST_F(SavePageTest, ASaveStoresAReleasedOffsetAsShownAndLeavesItsQuestionToNext) {
  ASSERT_TRUE(Check({"5901", {Number(485, 2), Number(427, 120)}, ShowIndex(5901), {}, {5901}}).empty());
  SetFieldStr(1, kTfn, false);
  ASSERT_TRUE(OnPage<TColorButton>("BBtn")->Down());
  ASSERT_EQ(Do(Click("BBtn")), "");
  ASSERT_FALSE(OnPage<TColorButton>("BBtn")->Down());
  ASSERT_TRUE(SaveAsTheToolbarDoes(frame, "RELEASED"));
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_FALSE(ReturnModified);
  ASSERT_TRUE(LoadReturnFile(ReturnFileName, TReturnKey(kTfn)));
  EXPECT_EQ(GetFieldRounded(485), 0);
  EXPECT_EQ(GetFieldRounded(427), 120);
  // Opened again: the page shows the offset unchosen, and Next asks.
  ASSERT_TRUE(Check({"5901 again", {}, ShowIndex(5901), {}, {5901}}).empty());
  ASSERT_TRUE(LoadReturnFile(ReturnFileName, TReturnKey(kTfn)));
  ASSERT_EQ(Do(ShowIndex(5901)), "");
  EXPECT_FALSE(OnPage<TColorButton>("BBtn")->Down());
  ASSERT_EQ(Do(page_test::Answer(mrNo)), "");
  ASSERT_EQ(Do(page_test::Next()), "");
  ASSERT_EQ(Dialogs().size(), 1u);
  EXPECT_EQ(Dialogs()[0].Caption, "Warning");
  EXPECT_EQ(GetFieldRounded(485), 2);
  EXPECT_EQ(GetFieldRounded(427), 120);
}

class PersonalDetailsSaved : public SavePageTest {
 protected:
  // The personal details typed on page 102 and saved by the toolbar as
  // DETAILS.TAX, Next not pressed; the file's name.
  std::string TypeAndSave() {
    EXPECT_TRUE(Check({"page 102", {}, ShowIndex(102), {}, {102}}).empty());
    for (const TPageStep& step : {Type("TitleComboBox1", "mr"), Type("TaxEdit1", "Taxpayer"), Type("TaxEdit2", "Terry"),
                                  Type("TaxEdit3", "14/03/1968"), Type("TaxEdit4", "123456782"), Click("RadioButton1")})
      EXPECT_EQ(Do(step), "") << step.Describe();
    TDialogScript::AnswerModal([](TCustomForm* form) {
      auto* box = static_cast<TfrmSaveBox*>(form);
      box->edtFName->SetText("DETAILS");
      box->btnAction->Click();
    });
    EXPECT_TRUE(MainForm->SaveReturnDialog());
    EXPECT_FALSE(ReturnModified);
    TDialogScript::Clear();
    return ReturnFileName;
  }
  // The file holds the details typed, those the page stores itself included.
  static void ExpectDetailsIn(const std::string& file) {
    ASSERT_TRUE(LoadReturnFile(file, TReturnKey(kTfn)));
    EXPECT_EQ(GetFieldStr(6), "MR");
    EXPECT_EQ(GetFieldStr(8), "Terry");
    EXPECT_TRUE(FieldChecked(4));
    EXPECT_FALSE(FieldChecked(5));
    EXPECT_EQ(GetFieldStr(27), "14/03/1968");
  }
};

// The title, the given names and the sex, which the page stores itself, are
// in the file, and a close right after the save asks nothing.
TEST_F(PersonalDetailsSaved, ACloseRightAfterAsksNothingAndLosesNothing) {
  const std::string file = TypeAndSave();
  bool canClose = false;
  MainForm->FormCloseQuery(nullptr, canClose);
  EXPECT_TRUE(canClose);
  EXPECT_TRUE(Dialogs().empty());
  ExpectDetailsIn(file);
}

// What is typed after the save makes the close ask; No keeps the file as saved.
TEST_F(PersonalDetailsSaved, TypingAfterTheSaveMakesTheCloseAsk) {
  const std::string file = TypeAndSave();
  ASSERT_EQ(Do(Type("TaxEdit2", "Toni")), "");
  TDialogScript::Clear();
  TDialogScript::Answer(mrNo);
  bool canClose = false;
  MainForm->FormCloseQuery(nullptr, canClose);
  EXPECT_TRUE(canClose);
  ASSERT_EQ(Dialogs().size(), 1u);
  EXPECT_EQ(Dialogs()[0].Text, "Do you wish to save your current Tax Return?");
  ExpectDetailsIn(file);
}

}  // namespace

}  // namespace every_page::savepage_test
