// What a page shows is what the program saves. Before the toolbar's Save and
// before the question that a close or an open asks, the page shown stores
// all that leaving it would store - its own writes on Next or when it is
// freed as well as its bound controls - and the return counts as modified
// exactly when that changed it.
#include <gtest/gtest.h>

#include <cstdio>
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
#include "program/shell/childform.h"
#include "program/shell/dispatch.h"
#include "program/shell/framewnd.h"
#include "program/shell/mainform.h"
#include "program/shell/savebox.h"
#include "program/shell/taxedit.h"
#include "program/shell/xgrid.h"

namespace {

using namespace every_page;
using page_test::Click;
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
    case fkWorksheets: {
      const TWorksheetSet* set = CellWorksheets(cell);
      std::string records;
      if (set != nullptr)
        for (const auto& r : *set)
          if (const std::string value = CellDump(r->Cell); !value.empty())
            records += std::to_string(r->Instance) + "/" + std::to_string(r->FieldId) + "=" + value + ";";
      return records.empty() ? "" : "sets:" + records;
    }
    default:
      return "";
  }
}

// Every field that holds something, by id. The current-record area is left
// out: it shows the worksheet instance open, which its set holds.
std::map<int, std::string> StoreDump() {
  std::map<int, std::string> fields;
  for (int id = 1; id <= FieldCount; ++id) {
    if ((id >= CurrentRecordFirst && id <= CurrentRecordLast) ||
        (id >= CurrentRecordExtraFirst && id <= CurrentRecordExtraLast))
      continue;
    if (std::string value = CellDump(FieldStore[id - 1]); !value.empty()) fields[id] = std::move(value);
  }
  return fields;
}

// The fields where two dumps differ, as "id: a | b".
std::vector<std::string> Differences(const std::map<int, std::string>& a, const std::map<int, std::string>& b) {
  std::set<int> ids;
  for (const auto& [id, value] : a) ids.insert(id);
  for (const auto& [id, value] : b) ids.insert(id);
  std::vector<std::string> out;
  for (const int id : ids) {
    const auto x = a.find(id);
    const auto y = b.find(id);
    const std::string left = x == a.end() ? "(nothing)" : x->second;
    const std::string right = y == b.end() ? "(nothing)" : y->second;
    if (left != right) out.push_back(std::to_string(id) + ": " + left + " | " + right);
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
  // What Next does beyond storing what the page shows, by page and field: it
  // answers the page's question (Next means "no return needed", "none of
  // these", "claimant answered"), settles a status or a route from the
  // amounts, ends a capital gains event or builds the schedule from the
  // choice table, marks the family benefit claim's navigation, or puts back
  // days above their limit that the page's typing never lets stand.
  const std::map<int, std::set<int>> kNextAnswers = {
      // No return is needed; none of these; the claimant has answered.
      {211, {700}},
      {2711, {756}},
      {2712, {756}},
      {7546, {1257}},
      // No for the boxes left unanswered; the special event ended; the
      // schedule built from the choice table.
      {2236, {1204}},
      {2297, {1210}},
      {2302, {1211}},
      {2314, {1213}},
      {2318, {79, 80, 96, 127, 132, 133, 174, 175, 1220}},
      // A status settled from the amounts: the spouse's, a dependant's, the
      // senior offset's eligibility so far, the year's days and threshold.
      {5303, {99, 112, 469, 819, 854}},
      {5307, {99, 112, 469, 819, 854}},
      {5312, {818}},
      {5316, {818}},
      {5328, {817}},
      {5601, {815}},
      {5604, {815}},
      {7302, {117}},
      {7305, {117, 925}},
      // Days above their limit put back.
      {7216, {879, 880}},
      {7217, {879, 880}},
      // The family benefit claim's navigation.
      {7504, {1281}},
      {7512, {1281}},
      {7516, {1281}},
      {7522, {1281}},
      {7525, {1281}},
      {7526, {1280, 1292}},
      {7536, {1281}},
      {7541, {1281}},
      {7548, {1281}},
      {7558, {1281}},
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
    const std::map<int, std::string> left = StoreDump();
    if (!LoadReturnFile(ReturnFileName, TReturnKey(kTfn))) return fault("the file does not read");
    Recalculate();
    const std::map<int, std::string> file = StoreDump();
    std::vector<std::string> differ;
    const auto answers = kNextAnswers.find(shown.PageIndex);
    for (const std::string& d : Differences(file, left))
      if (answers == kNextAnswers.end() || answers->second.count(std::stoi(d)) == 0) differ.push_back(d);
    if (differ.empty()) return;
    std::string text = "saved | left:";
    for (const std::string& d : differ) text += "\n    " + d;
    fault(text);
  };
  for (const TPageFault& f : Walk({check})) ADD_FAILURE() << f.Describe();
  EXPECT_GT(saved, 500);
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
