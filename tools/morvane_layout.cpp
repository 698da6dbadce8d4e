#include "tools/morvane_layout.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <utility>

#include "platform/rtl/sysutils.h"
#include "platform/vcl/vcl.h"
#include "program/capitalgains/capitalgains.h"
#include "program/engine/worksheets.h"
#include "program/familybenefit/familybenefit.h"
#include "program/items/items.h"
#include "program/shell/dispatch.h"
#include "program/shell/xreport.h"

namespace {

const char* const kSlotTypes[] = {"text", "dollars", "cents", "integer", "date",
                                  "code", "check",   "loss",  "list",    "column"};

struct FreeReport {
  void operator()(TXReport* r) const { r->Free(); }
};
using ReportPtr = std::unique_ptr<TXReport, FreeReport>;

// Every page of a layout; EResNotFound when there is none of that name.
ReportPtr Load(const std::string& name) {
  ReportPtr r(new TXReport(nullptr));
  r->UnitFactor = 0.1;
  r->SetPaperSize(9, 0, 0);
  r->AddScriptPages(name, 1, INT_MAX);
  return r;
}

bool ToInt(const std::string& s, int* v) { return TryStrToInt(s, *v); }

// A box outlined in `color` with its label at the top-left; the canvas's pen,
// brush and font are left as they were.
void Outline(TCanvas* c, const RECT& r, TColor color, const std::string& label) {
  TPen pen;
  TBrush brush;
  TFont font;
  pen.Assign(c->Pen());
  brush.Assign(c->Brush());
  font.Assign(c->Font());
  c->Pen()->SetColor(color);
  c->Pen()->SetWidth(std::max(1, c->GetDeviceCaps(LOGPIXELSX) / 150));
  c->Pen()->SetStyle(psSolid);
  c->Brush()->SetStyle(bsClear);
  c->Rectangle(r);
  c->Font()->SetName("Arial");
  c->Font()->SetSize(6);
  c->Font()->SetColor(color);
  c->Font()->SetStyle({});
  c->TextOut(r.left + 2, r.top + 1, label);
  c->Pen()->Assign(&pen);
  c->Brush()->Assign(&brush);
  c->Font()->Assign(&font);
}

// Field slots (and the records the owner draws) as red boxes with their
// field id or op, edit slots as blue boxes.
void ShowSlots(TXReport* r) {
  r->OnDrawField = TDrawFieldEvent([](char op, TPageRec& rec, TCanvas* c, const RECT& rect, double, double, double) {
    Outline(c, rect, clRed, op == 'S' ? std::to_string(rec.FieldID()) : std::string(1, op));
  });
  r->OnAddTaxEdit = TAddTaxEditEvent([](int, TPageRec& rec, TCanvas* c, const RECT& rect, double, double, double) {
    Outline(c, rect, clBlue, std::to_string(rec.FieldID()));
  });
}

// The program's layouts and their pages: MAINFORM 8, BUSINESS, SCHEDCGT and
// SUPPLEMENT 4, ESTIMATE and RENT 2, every other one 1. A layout of another
// name (a test layout) may have any number of pages.
int ProgramPageCount(const std::string& name) {
  static const std::map<std::string, int> kPages = [] {
    std::map<std::string, int> pages;
    for (const char* n :
         {"CGTASSET", "CGTCHOICE", "CGTNASS", "CGTWSHT",  "DEPRECIATION", "DEPRLVP",   "ETP",     "FTB1",    "FTB2",
          "FTB3",     "FTB4",      "FTB5",    "FTB6",     "FTB7",         "FTB8SCMP",  "FTB9",    "FTBDRSC", "FTBDSC",
          "FTBMATSC", "FTBPOSSC",  "FTBPRSC", "FTBSPSC",  "ITEM01W",      "ITEM02",    "ITEM05",  "ITEM06",  "ITEM07",
          "ITEM08",   "ITEM09",    "ITEM10",  "ITEM10P",  "ITEM10T",      "ITEM11",    "ITEM12",  "ITEM14",  "ITEM14A",
          "ITEM15",   "ITEM15A",   "ITEM15B", "ITEM17",   "ITEM18A",      "ITEMC2",    "ITEMD08", "ITEMD1",  "ITEMD10",
          "ITEMD11",  "ITEMD12",   "ITEMD13", "ITEMD14",  "ITEMD2",       "ITEMD3",    "ITEMD4",  "ITEMD5",  "ITEMD6",
          "ITEMD7",   "ITEMD8",    "ITEMD9",  "ITEMM1A",  "ITEMM2",       "ITEMR1",    "ITEMR4W", "ITEMR5",  "ITEMR7",
          "ITEMR8",   "ITEMR9",    "ITEMRFB", "NONLODGE", "NOTES",        "SCHEDDEPN", "SCHEDPS", "STDALONE"})
      pages[n] = 1;
    for (const char* n : {"BUSINESS", "SCHEDCGT", "SUPPLEMENT"}) pages[n] = 4;
    pages["MAINFORM"] = 8;
    pages["ESTIMATE"] = 2;
    pages["RENT"] = 2;
    return pages;
  }();
  const auto it = kPages.find(UpperCase(name));
  return it == kPages.end() ? 0 : it->second;
}

// The layouts of the form view: loading them gives the fields their kinds, so
// a field has one slot type below 7 across all three.
const char* const kFormViewLayouts[] = {"MAINFORM", "SUPPLEMENT", "BUSINESS"};
constexpr int kFormViewEdits = 200;  // the form view's edits for the edit slots of a page
constexpr int kPageWidth = 1850;     // the program's pages, in layout units
constexpr int kPageHeight = 2750;

bool InDispatchTable(int pageIndex) {
  for (const TPageDispatchEntry& e : PageDispatchTable())
    if (e.PageIndex == pageIndex) return true;
  return false;
}

// The layouts whose field slots stay slots: the form view, the printed
// estimate and the non-lodgment advice draw them from the field store each
// time a page is drawn. The print dialog turns the slots of every other
// layout into texts, drawn by the text mode in force.
bool DrawnFromTheStore(const std::string& name) {
  for (const char* n : {"MAINFORM", "SUPPLEMENT", "BUSINESS", "ESTIMATE", "NONLODGE"})
    if (SameText(name, n)) return true;
  return false;
}

// The layouts that hold edit slots; RENT and SCHEDDEPN only for fields
// outside the current-record area, which the page draws from the store when
// the worksheet instance is gone.
bool MayHoldEditSlots(const std::string& name) {
  for (const char* n : {"MAINFORM", "SUPPLEMENT", "BUSINESS", "NONLODGE", "RENT", "SCHEDDEPN"})
    if (SameText(name, n)) return true;
  return false;
}
bool EditSlotsOutsideTheArea(const std::string& name) { return SameText(name, "RENT") || SameText(name, "SCHEDDEPN"); }

// The items per row of the lists that the printed layouts show column by
// column (a type-9 slot prints the items column, column + width, ...), as the
// pages' grids hold them. The lists of the current-record area that the print
// dialog builds for one layout (710 and 711 of the other-income attachments,
// the claim schedules' 712 and 714) take that layout's width.
int ListWidth(const std::string& layout, int field) {
  struct Temporary {
    const char* layout;
    int field;
    int width;
  };
  static const Temporary kTemporary[] = {{"ITEM17", 710, 2},  {"ITEM17", 711, 2},   {"ITEM18A", 710, 3},
                                         {"ITEM18A", 711, 3}, {"FTB8SCMP", 712, 2}, {"FTBMATSC", 714, 3},
                                         {"FTBPOSSC", 714, 2}};
  for (const Temporary& t : kTemporary)
    if (t.field == field && SameText(layout, t.layout)) return t.width;
  // clang-format off
  static const std::map<int, int> kWidths = {
      // The item pages' grids.
      {401, 3}, {402, 3}, {403, 2}, {404, 6}, {405, 3}, {408, 10}, {409, 3}, {410, 4}, {425, 4}, {426, 4},
      {433, 3}, {441, 4}, {442, 5}, {443, 4}, {444, 4}, {449, 2}, {450, 2}, {452, 2}, {453, 2}, {459, 2},
      {461, 2}, {462, 2}, {480, 4}, {481, 3}, {492, 7}, {493, 4}, {500, 4}, {508, 5}, {509, 3}, {510, 2},
      {516, 3}, {554, 4}, {556, 4}, {558, 6}, {560, 3}, {564, 2}, {566, 2}, {568, 2}, {570, 2}, {572, 2},
      {574, 5}, {807, 2}, {813, 13}, {830, 2}, {839, 2}, {840, 3}, {841, 3}, {843, 4}, {844, 3}, {845, 4},
      {894, 13}, {895, 13}, {973, 4}, {974, 2},
      // The payment summary schedule.
      {600, 6},
      // Capital gains: the choice table, the asset worksheets' grids; the low-value pool grid.
      {803, 21}, {1102, 11}, {1105, 12}, {1199, 23}, {1100, 10},
      // The claim's dependant periods that do not fit on the form.
      {1296, 5}};
  // clang-format on
  const auto it = kWidths.find(field);
  return it == kWidths.end() ? 0 : it->second;
}

bool SetsRectangle(char op) { return std::string_view("#1CDLR").find(op) != std::string_view::npos; }

bool OnPage(int x1, int y1, int x2, int y2) {
  return std::min(x1, x2) >= 0 && std::max(x1, x2) <= kPageWidth && std::min(y1, y2) >= 0 &&
         std::max(y1, y2) <= kPageHeight;
}

// Lists one page and adds its faults: more edit slots than the form view has
// edits, an edit slot whose page index is neither 0 (a computed field) nor a
// page of the dispatch table, a record outside the page.
void CheckPage(TXReport* r, const std::string& name, int page, std::ostream& out, std::vector<std::string>* faults) {
  const std::string where = name + " page " + std::to_string(page);
  r->GotoPage(page);
  int records = 0;
  std::map<int, std::map<int, int>> byType;  // slot type -> field id -> slots
  std::vector<std::string> edits;
  char last = ' ';  // the last drawing op, whose rectangle a repeat moves
  RECT rect{};
  const bool program = ProgramPageCount(name) != 0;
  const bool filled = program && !DrawnFromTheStore(name);
  int mode = 0;                           // the text mode in force
  bool rectSet = false, fontSet = false;  // since the last slot
  TPageRec rec;
  while (r->PageStream()->Read(rec) && rec.Op() != '!') {
    ++records;
    const char op = rec.Op();
    if (op == 'F') {
      mode = rec.Bytes[7];
      fontSet = true;
    }
    if (SetsRectangle(op)) rectSet = true;
    if (op == '^' && program && !SameText(name, "DEPRECIATION"))
      faults->push_back(where + ", record " + std::to_string(records) +
                        ": a row end ('^'), which only DEPRECIATION holds");
    if (op == 'S' && filled) {
      const std::string slot =
          where + ": the slot of field " + std::to_string(rec.FieldID()) + " (record " + std::to_string(records) + ")";
      const bool list = rec.SlotType() == 8 || rec.SlotType() == 9;
      if (!rectSet || !fontSet)
        faults->push_back(slot + " has no " + (rectSet ? "font" : "rectangle") +
                          " record of its own before it: its text would be drawn over the last slot's");
      if (list ? mode != 23 : mode != 0 && mode != 1 && mode != 23)
        faults->push_back(slot + " is filled in text mode " + std::to_string(mode) + ", not " +
                          (list ? "23 (a list's items end in CR LF)" : "0, 1 or 23"));
      if (rec.SlotType() == 9) {
        const int width = ListWidth(name, rec.FieldID());
        if (width == 0)
          faults->push_back(slot + ": list " + std::to_string(rec.FieldID()) + " has no width in the table of lists");
        else if (rec.Columns() != width || rec.Column() < 0 || rec.Column() >= width)
          faults->push_back(slot + ": column " + std::to_string(rec.Column()) + " of " + std::to_string(rec.Columns()) +
                            " a row, but list " + std::to_string(rec.FieldID()) + " has " + std::to_string(width) +
                            " items a row");
      }
    }
    if (op == 'S' || op == 'E') rectSet = fontSet = false;
    if (op == 'E' && program && !MayHoldEditSlots(name))
      faults->push_back(where + ": an edit slot of field " + std::to_string(rec.FieldID()) +
                        "; only MAINFORM, SUPPLEMENT, BUSINESS, NONLODGE, RENT and SCHEDDEPN hold edit slots");
    if (op == 'E' && EditSlotsOutsideTheArea(name) && IsCurrentRecordField(rec.FieldID()))
      faults->push_back(where + ": an edit slot of field " + std::to_string(rec.FieldID()) +
                        ", a field of the worksheet area (edit slots here are for the name and tax file number)");
    if (SetsRectangle(op)) {
      rect = RECT{rec.X1(), rec.Y1(), rec.X2(), rec.Y2()};
      if (!OnPage(rect.left, rect.top, rect.right, rect.bottom))
        faults->push_back(where + ", record " + std::to_string(records) + " ('" + op + "' " +
                          std::to_string(rect.left) + " " + std::to_string(rect.top) + " " +
                          std::to_string(rect.right) + " " + std::to_string(rect.bottom) + "): outside the page of " +
                          std::to_string(kPageWidth) + " x " + std::to_string(kPageHeight) + " units");
    } else if (op == '@' && std::string_view("CLPRT").find(last) != std::string_view::npos) {
      const int dx = rec.Int16(2), dy = rec.Int16(4);
      if (!OnPage(rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy))
        faults->push_back(where + ", record " + std::to_string(records) + " (a repeat moved by " + std::to_string(dx) +
                          ", " + std::to_string(dy) + "): outside the page");
    }
    if (op != '#' && op != '@' && op != 'A' && op != 'F') last = op;
    if (op != 'S' && op != 'E') continue;
    ++byType[rec.SlotType()][rec.FieldID()];
    if (op != 'E') continue;
    edits.push_back(std::to_string(rec.FieldID()) + " (page " + std::to_string(rec.Column()) + ")");
    if (rec.Column() != 0 && !InDispatchTable(rec.Column()))
      faults->push_back(where + ": the edit slot of field " + std::to_string(rec.FieldID()) + " carries page index " +
                        std::to_string(rec.Column()) + ", neither 0 nor a page of the dispatch table");
  }
  if (static_cast<int>(edits.size()) > kFormViewEdits)
    faults->push_back(where + ": " + std::to_string(edits.size()) + " edit slots, more than the form view's " +
                      std::to_string(kFormViewEdits) + " edits");
  out << "  page " << page << ": " << records << " records\n";
  for (const auto& [type, fields] : byType) {
    out << "    " << (type < 10 ? kSlotTypes[type] : "type " + std::to_string(type)) << ":";
    for (const auto& [field, n] : fields) out << " " << field << (n > 1 ? " x" + std::to_string(n) : "");
    out << "\n";
  }
  if (edits.empty()) return;
  out << "    edit slots:";
  for (std::size_t i = 0; i < edits.size(); ++i) out << (i == 0 ? " " : ", ") << edits[i];
  out << "\n";
}

std::string SlotTypeName(int type) { return type < 10 ? kSlotTypes[type] : "type " + std::to_string(type); }

// A field given two kinds by the form view's layouts: two slot types below 7.
void CheckFormViewKinds(std::vector<std::string>* faults) {
  struct Use {
    int type;
    std::string where;
  };
  std::map<int, Use> first;
  std::set<std::pair<int, int>> reported;  // field, type
  for (const char* name : kFormViewLayouts) {
    if (!FindResource("SCRIPT", name, nullptr)) continue;
    ReportPtr r = Load(name);
    for (int page = 1; page <= r->PageCount(); ++page) {
      r->GotoPage(page);
      TPageRec rec;
      while (r->PageStream()->Read(rec) && rec.Op() != '!') {
        if ((rec.Op() != 'S' && rec.Op() != 'E') || rec.SlotType() >= 7) continue;
        const std::string where = std::string(name) + " page " + std::to_string(page);
        const auto [it, added] = first.try_emplace(rec.FieldID(), Use{rec.SlotType(), where});
        if (added || it->second.type == rec.SlotType() || !reported.insert({rec.FieldID(), rec.SlotType()}).second)
          continue;
        faults->push_back("field " + std::to_string(rec.FieldID()) +
                          " has two kinds: " + SlotTypeName(it->second.type) + " on " + it->second.where + ", " +
                          SlotTypeName(rec.SlotType()) + " on " + where);
      }
    }
  }
}

int Check(std::vector<std::string> names, std::ostream& out, std::ostream& err) {
  if (names.empty()) {
    // A renderer registers the shell's layouts as it is made.
    ReportPtr(new TXReport(nullptr)).reset();
    names = ResourceNames("SCRIPT");
  }
  std::vector<std::string> faults;
  bool formView = false;
  for (const std::string& name : names) {
    ReportPtr r = Load(name);
    out << name << ": " << r->PageCount() << (r->PageCount() == 1 ? " page\n" : " pages\n");
    const int expected = ProgramPageCount(name);
    if (expected != 0 && r->PageCount() != expected)
      faults.push_back(name + ": " + std::to_string(r->PageCount()) + " pages, the program prints " +
                       std::to_string(expected));
    for (int page = 1; page <= r->PageCount(); ++page) CheckPage(r.get(), name, page, out, &faults);
    for (const char* f : kFormViewLayouts) formView = formView || SameText(name, f);
  }
  if (formView) CheckFormViewKinds(&faults);
  for (const std::string& f : faults) err << "morvane_layout: " << f << "\n";
  return faults.empty() ? 0 : 1;
}

int Render(const std::vector<std::string>& args, std::ostream& err) {
  int page = 0;
  double scale = 1.0;
  if (args.size() != 3 && !(args.size() == 5 && args[3] == "--scale")) {
    err << "usage: morvane_layout render NAME PAGE out.png [--scale S]\n";
    return 2;
  }
  if (!ToInt(args[1], &page) || page < 1) {
    err << "morvane_layout: " << args[1] << " is not a page number\n";
    return 2;
  }
  long double asked = 1.0L;
  if (args.size() == 5 && (!TryStrToFloat(args[4], asked) || asked <= 0 || asked > 10)) {
    err << "morvane_layout: " << args[4] << " is not a scale (above 0, at most 10)\n";
    return 2;
  }
  scale = static_cast<double>(asked);
  ReportPtr r = Load(args[0]);
  if (page > r->PageCount()) {
    err << "morvane_layout: " << args[0] << " has " << r->PageCount() << " pages\n";
    return 1;
  }
  ShowSlots(r.get());
  const double perMM = scale * Screen->PixelsPerInch / 25.4;
  TBitmap bmp(static_cast<int>(std::lround(r->PageWidthMM() * perMM)),
              static_cast<int>(std::lround(r->PageHeightMM() * perMM)));
  r->DrawPage(page, bmp.Canvas(), false, scale);
  bmp.SaveToFile(args[2]);
  return 0;
}

int Print(const std::vector<std::string>& args, std::ostream& err) {
  if (args.size() < 2) {
    err << "usage: morvane_layout print NAME out.pdf [PAGE...] [--left MM] [--top MM]\n";
    return 2;
  }
  ReportPtr r = Load(args[0]);
  // By default the 185 x 275 mm of a layout page sit in the middle of the paper.
  int left = (r->PageWidthMM() - 185) / 2, top = (r->PageHeightMM() - 275) / 2;
  TPageSet pages;
  for (std::size_t i = 2; i < args.size(); ++i) {
    int v = 0;
    const bool option = args[i] == "--left" || args[i] == "--top";
    if (option && i + 1 < args.size() && ToInt(args[i + 1], &v)) {
      (args[i] == "--left" ? left : top) = v;
      ++i;
      continue;
    }
    if (option || !ToInt(args[i], &v)) {
      err << "morvane_layout: " << args[i] << " is not a page number\n";
      return 2;
    }
    pages.insert(v);
  }
  if (pages.empty())
    for (int p = 1; p <= r->PageCount(); ++p) pages.insert(p);
  ShowSlots(r.get());
  r->OnAddTaxEdit.Clear();
  r->EditSlots = false;
  r->SetLeftMargin(left);
  r->SetTopMargin(top);
  Printer()->Title = "morvane_layout " + args[0];
  Printer()->OutputFileName = args[1];
  r->PrintPages(pages);
  return 0;
}

}  // namespace

int RunLayoutTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // The layouts of the libraries built on the shell, beside the shell's.
  RegisterItemLayouts();
  RegisterCapitalGainsLayouts();
  RegisterFamilyBenefitLayouts();
  const std::string command = args.empty() ? "" : args[0];
  const std::vector<std::string> rest(args.begin() + (args.empty() ? 0 : 1), args.end());
  try {
    if (command == "check") return Check(rest, out, err);
    if (command == "render") return Render(rest, err);
    if (command == "print") return Print(rest, err);
  } catch (const Exception& e) {
    err << "morvane_layout: " << e.Message() << "\n";
    return 1;
  }
  err << "usage: morvane_layout check [NAME...]\n"
         "       morvane_layout render NAME PAGE out.png [--scale S]\n"
         "       morvane_layout print NAME out.pdf [PAGE...] [--left MM] [--top MM]\n";
  return 2;
}
