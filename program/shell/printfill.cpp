#include "program/shell/printfill.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/rtl/sysutils.h"
#include "program/engine/fieldstore.h"
#include "program/engine/listops.h"
#include "program/engine/textutil.h"
#include "program/engine/worksheets.h"
#include "program/shell/framewnd.h"

namespace {

constexpr const char* kCrLf = "\r\n";

// The list a list field holds; nil when it holds none (or is no list field).
TStringList* ListOf(int id) { return FieldKind(id) == fkList ? GetFieldLst(id) : nullptr; }
// Item i of a list, empty past its end.
std::string Item(const TStringList* list, int i) {
  return list != nullptr && i >= 0 && i < list->Count() ? list->Strings(i) : std::string();
}

// Loads instance n of the kind into the current-record area and stores it
// back, through the frame when there is one.
void LoadInstance(int kind, int n) {
  if (FrameWnd != nullptr) {
    FrameWnd->LoadWorksheetInstance(kind, n);
    return;
  }
  ZeroCurrentRecordArea();
  LoadWorksheetCells(CreateWorksheetSet(kind), n);
}
void StoreInstance(int kind, int n) {
  if (FrameWnd != nullptr) {
    FrameWnd->SaveWorksheetInstance(kind, n);
    return;
  }
  if (TWorksheetSet* set = CreateWorksheetSet(kind)) {
    const std::size_t position = RemoveInstanceRecords(*set, n, false);
    InsertAreaRecords(*set, position, n);
  }
  ZeroCurrentRecordArea();
}

}  // namespace

// ------------------------------------------------------------------ filling

std::string SlotFieldText(int id, int slotType) {
  const TFieldKind kind = FieldKind(id);
  if (slotType != 2 || !(kind == fkInteger || kind == fkDollars)) return GetFieldText(id);
  const long double value = GetFieldVal(id, false);
  if (std::fabs(value) < 0.001L) return {};
  return FormatFixed(0, 2, value);
}

void FillPageFields(TXReport* report, int N) {
  if (report == nullptr || report->PageCount() == 0) return;
  report->GotoPage(N);
  TPageStream* stream = report->PageStream();
  TPageRec r;
  for (int at = stream->Position(); stream->Read(r); at = stream->Position()) {
    if (r.Op() == '!') break;
    if (r.Op() != 'S') continue;
    const int id = r.FieldID();
    std::string text;
    switch (r.SlotType()) {
      case 7:
        text = GetFieldVal(id, false) < 0 ? "L" : " ";
        break;
      case 8:
        if (const TStringList* list = ListOf(id))
          for (int i = 0; i < list->Count(); ++i) text += list->Strings(i) + kCrLf;
        break;
      case 9:
        if (const TStringList* list = ListOf(id); list != nullptr && list->Count() > 0) {
          const int k = std::max(r.Columns(), 1);
          const int c = r.Column();
          const int rows = (list->Count() - 1) / k + 1;
          for (int row = 0; row < rows; ++row) text += Item(list, c + row * k) + kCrLf;
        }
        break;
      default:
        text = SlotFieldText(id, r.SlotType());
        if (!text.empty() && text[0] == '-') text.erase(0, 1);
    }
    // The text record keeps only the op and its text: the slot's bytes would
    // read as a jump id or a text offset.
    TPageRec t;
    t.SetOp('T');
    report->SetRecordText(t, text);
    stream->SetPosition(at);
    stream->Write(t);
  }
}

void AddFilledPage(TXReport* report, const std::string& layout) {
  report->AddScriptPages(layout, 1, 1);
  FillPageFields(report, report->PageCount());
}

void AddLayoutIfLists(TXReport* report, const std::string& layout, const std::vector<int>& ids) {
  for (int id : ids)
    if (ListOf(id) != nullptr) {
      AddFilledPage(report, layout);
      return;
    }
}

void FillPrintOnlyFields() {
  auto text = [](int id) { return GetFieldStr(id); };
  auto spaced = [&text](int id) { return text(id).empty() ? std::string() : " " + text(id); };
  SetFieldStr(396, DateToStr(Date()), false);
  SetFieldStr(397, Trim(text(7)) + " " + Trim(text(8)), false);
  const std::string line2 = text(12).empty() ? std::string() : text(12) + " ";
  const std::string town = text(13) + spaced(14) + spaced(15) + spaced(16);
  SetFieldStr(398, Trim(text(11)) + " " + line2 + town, false);
  SetFieldStr(583, Trim(text(11)) + " " + text(12), false);
  SetFieldStr(584, town, false);
}

// ------------------------------------------------------------------ worksheets

void AddWorksheetPages(TXReport* report, int kind, const std::string& layout, int pages,
                       const std::function<bool()>& prints) {
  const TWorksheetSet* set = WorksheetSet(kind);
  const TWorksheetIndex index(set);
  for (int n = 1; n <= index.Instances(); ++n) {
    LoadWorksheetValues(index, n);
    if (!prints || prints()) {
      const int first = report->PageCount() + 1;
      report->AddScriptPages(layout, 1, pages);
      for (int page = first; page <= report->PageCount(); ++page) FillPageFields(report, page);
    }
    DiscardWorksheetValues();
  }
}

void AddInstancePage(TXReport* report, const std::string& layout, int kind, int n) {
  if (n <= 0) {
    ZeroCurrentRecordArea();
    AddFilledPage(report, layout);
    return;
  }
  LoadInstance(kind, n);
  AddFilledPage(report, layout);
  StoreInstance(kind, n);
}