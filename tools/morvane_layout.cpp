#include "tools/morvane_layout.h"

#include <climits>
#include <cmath>
#include <map>
#include <memory>

#include "platform/vcl/vcl.h"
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

void CheckPage(TXReport* r, int page, std::ostream& out) {
  r->GotoPage(page);
  int records = 0;
  std::map<int, std::map<int, int>> byType;  // slot type -> field id -> slots
  std::vector<std::string> edits;
  TPageRec rec;
  while (r->PageStream()->Read(rec) && rec.Op() != '!') {
    ++records;
    if (rec.Op() != 'S' && rec.Op() != 'E') continue;
    ++byType[rec.SlotType()][rec.FieldID()];
    if (rec.Op() == 'E')
      edits.push_back(std::to_string(rec.FieldID()) + " (page " + std::to_string(rec.Column()) + ")");
  }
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

int Check(std::vector<std::string> names, std::ostream& out) {
  if (names.empty()) names = ResourceNames("SCRIPT");
  for (const std::string& name : names) {
    ReportPtr r = Load(name);
    out << name << ": " << r->PageCount() << (r->PageCount() == 1 ? " page\n" : " pages\n");
    for (int page = 1; page <= r->PageCount(); ++page) CheckPage(r.get(), page, out);
  }
  return 0;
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
  const std::string command = args.empty() ? "" : args[0];
  const std::vector<std::string> rest(args.begin() + (args.empty() ? 0 : 1), args.end());
  try {
    if (command == "check") return Check(rest, out);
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
