/*
 * Prints by drawing on a canvas whose cairo surface collects a PDF in memory, then sends the
 * finished bytes to a CUPS queue or writes them to a file when the device has no queue. A document
 * starts with BeginDoc, moves on with NewPage and ends with EndDoc or Abort; the printer,
 * orientation and device list are locked in between, and calls out of turn throw EPrinter. The
 * system's device list and the current printer object are shared by the program, while each
 * printer object works on its own copy of the list, taken by Refresh. The CUPS library is loaded
 * on demand, so its absence matters only to code that needs the service.
 */
#include "platform/vcl/printers.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <cups/cups.h>
#include <dlfcn.h>

#include <cmath>
#include <cstring>
#include <type_traits>

#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/win32/win32.h"

namespace {

constexpr double kA4WidthMM = 210.0;
constexpr double kA4HeightMM = 297.0;

std::vector<TPrinterDevice>& SystemList() {
  static std::vector<TPrinterDevice> list = DefaultSystemPrinters();
  return list;
}

// Returns a reference to the pointer itself, so that callers can replace the current printer as
// well as read it.
TPrinter*& ThePrinter() {
  static TPrinter* printer = nullptr;
  return printer;
}

// An inch is 25.4 mm, so 210 mm at 300 dpi is 2480.3, rounded to 2480 pixels.
int MmToPixels(double mm, int dpi) { return static_cast<int>(std::lround(mm / 25.4 * dpi)); }

// Cairo calls this with each piece of PDF it produces. `closure` is the job's data string, which
// must therefore stay at the same address until the surface is finished.
cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// A file name made from a document title: letters, digits, blanks and - _ . ( )
// kept, anything else (folder separators included) turned into "_".
std::string FileNameFromTitle(const std::string& title) {
  std::string name;
  for (char c : title) {
    const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' ||
                      c == '-' || c == '_' || c == '.' || c == '(' || c == ')';
    name += keep ? c : '_';
  }
  // Leading dots go because they would make the file hidden on Linux. "a/b: c" becomes "a_b_ c",
  // and a title of "..." has nothing left and becomes "Document".
  name = Trim(name);
  while (!name.empty() && name.front() == '.') name.erase(0, 1);
  return name.empty() ? "Document" : name;
}

// ------------------------------------------------------- the print service

// The print service's client library, loaded the first time the program
// talks to the service: a start that prints nothing does not load it and
// the many libraries it needs.
struct CupsLibrary {
  bool loaded = false;
  decltype(&::cupsGetDests2) GetDests2 = nullptr;
  decltype(&::cupsFreeDests) FreeDests = nullptr;
  decltype(&::cupsGetNamedDest) GetNamedDest = nullptr;
  decltype(&::cupsCopyDestInfo) CopyDestInfo = nullptr;
  decltype(&::cupsFreeDestInfo) FreeDestInfo = nullptr;
  decltype(&::cupsGetOption) GetOption = nullptr;
  decltype(&::cupsAddOption) AddOption = nullptr;
  decltype(&::cupsFreeOptions) FreeOptions = nullptr;
  decltype(&::cupsCreateDestJob) CreateDestJob = nullptr;
  decltype(&::cupsStartDestDocument) StartDestDocument = nullptr;
  decltype(&::cupsWriteRequestData) WriteRequestData = nullptr;
  decltype(&::cupsFinishDestDocument) FinishDestDocument = nullptr;
  decltype(&::cupsCancelDestJob) CancelDestJob = nullptr;
  decltype(&::cupsLastErrorString) LastErrorString = nullptr;
};

// The library's functions; `loaded` is false when it cannot be loaded.
const CupsLibrary& Cups() {
  // Runs once, on the first call, and its result is kept even when loading fails: a library
  // installed later is found only after a restart.
  static const CupsLibrary cups = [] {
    CupsLibrary c;
    void* handle = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return c;
    bool all = true;
    // Looks a function up by name and casts it to the type of the member it fills. A single
    // missing function leaves `loaded` false, so code that has checked the flag may call any of
    // the members.
    auto bind = [&](auto& function, const char* name) {
      function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
      all = all && function != nullptr;
    };
    bind(c.GetDests2, "cupsGetDests2");
    bind(c.FreeDests, "cupsFreeDests");
    bind(c.GetNamedDest, "cupsGetNamedDest");
    bind(c.CopyDestInfo, "cupsCopyDestInfo");
    bind(c.FreeDestInfo, "cupsFreeDestInfo");
    bind(c.GetOption, "cupsGetOption");
    bind(c.AddOption, "cupsAddOption");
    bind(c.FreeOptions, "cupsFreeOptions");
    bind(c.CreateDestJob, "cupsCreateDestJob");
    bind(c.StartDestDocument, "cupsStartDestDocument");
    bind(c.WriteRequestData, "cupsWriteRequestData");
    bind(c.FinishDestDocument, "cupsFinishDestDocument");
    bind(c.CancelDestJob, "cupsCancelDestJob");
    bind(c.LastErrorString, "cupsLastErrorString");
    c.loaded = all;
    return c;
  }();
  return cups;
}

// A destination of the print service and what it knows of the queue.
class CupsDestination {
 public:
  // Needs Cups().loaded to be true, since it calls through the function pointers straight away. A
  // queue of "office/draft" is split into the name "office" and the instance "draft"; without a
  // slash the whole text is the name.
  explicit CupsDestination(const std::string& queue) {
    const std::size_t slash = queue.find('/');
    name_ = queue.substr(0, slash);
    if (slash != std::string::npos) instance_ = queue.substr(slash + 1);
    dest_ = Cups().GetNamedDest(CUPS_HTTP_DEFAULT, name_.c_str(), instance_.empty() ? nullptr : instance_.c_str());
  }
  ~CupsDestination() {
    if (info_ != nullptr) Cups().FreeDestInfo(info_);
    if (dest_ != nullptr) Cups().FreeDests(1, dest_);
  }
  // The destructor frees both CUPS structures, so a copy would free them twice.
  CupsDestination(const CupsDestination&) = delete;
  CupsDestination& operator=(const CupsDestination&) = delete;

  bool Found() const { return dest_ != nullptr; }
  // Reads dest_ without a check: call it, Stopped() and Refusing() only after Found() has returned
  // true. An option that is not set gives an empty string.
  std::string Option(const char* name) const {
    const char* value = Cups().GetOption(name, dest_->num_options, dest_->options);
    return value != nullptr ? value : "";
  }
  // CUPS reports the state as a number in text form, hence the comparison with the constant as a
  // string.
  bool Stopped() const { return Option("printer-state") == std::to_string(IPP_PSTATE_STOPPED); }
  bool Refusing() const { return Option("printer-is-accepting-jobs") == "false"; }

  // Sends the PDF as one job: the job's number, or 0 with Error() saying why.
  int Send(const std::string& title, const std::string& pdf) {
    info_ = Cups().CopyDestInfo(CUPS_HTTP_DEFAULT, dest_);
    if (info_ == nullptr) return Failed();
    // The options saved for the destination (its instance's among them); what
    // the service reports of the printer itself is no option of the job.
    cups_option_t* options = nullptr;
    int count = 0;
    for (int i = 0; i < dest_->num_options; ++i) {
      const char* name = dest_->options[i].name;
      if (std::strncmp(name, "printer-", 8) == 0 || std::strncmp(name, "marker-", 7) == 0 ||
          std::strcmp(name, "device-uri") == 0)
        continue;
      // AddOption may move the array and returns the new count, so both are carried from one round
      // to the next.
      count = Cups().AddOption(name, dest_->options[i].value, count, &options);
    }
    int job = 0;
    const ipp_status_t created =
        Cups().CreateDestJob(CUPS_HTTP_DEFAULT, dest_, info_, &job, title.c_str(), count, options);
    Cups().FreeOptions(count, options);
    // The successful IPP statuses run up to IPP_STATUS_OK_CONFLICTING; anything above it is an
    // error. A job number of 0 counts as a failure too.
    if (created > IPP_STATUS_OK_CONFLICTING || job <= 0) return Failed();
    bool sent = Cups().StartDestDocument(CUPS_HTTP_DEFAULT, dest_, info_, job, title.c_str(), CUPS_FORMAT_PDF, 0,
                                         nullptr, 1) == HTTP_STATUS_CONTINUE;
    sent = sent && Cups().WriteRequestData(CUPS_HTTP_DEFAULT, pdf.data(), pdf.size()) == HTTP_STATUS_CONTINUE;
    // The call stands to the left of `&& sent` so that it is made even after a failed start or
    // write. Turned round, the short circuit would skip it and leave the request open.
    sent = Cups().FinishDestDocument(CUPS_HTTP_DEFAULT, dest_, info_) <= IPP_STATUS_OK_CONFLICTING && sent;
    if (sent) return job;
    // The error text is saved before the cancel, which is a request of its own and could replace
    // the last error.
    Failed();
    Cups().CancelDestJob(CUPS_HTTP_DEFAULT, dest_, job);  // nothing half-sent stays queued
    return 0;
  }
  const std::string& Error() const { return error_; }

 private:
  // Returns 0, the value Send gives for failure, so that Send can record the reason and leave in
  // one statement.
  int Failed() {
    const char* text = Cups().LastErrorString();
    error_ = text != nullptr && *text != '\0' ? text : "no answer";
    return 0;
  }
  std::string name_, instance_;
  cups_dest_t* dest_ = nullptr;
  cups_dinfo_t* info_ = nullptr;
  std::string error_;
};

// Hands a finished document to the print service as one PDF job; EPrinter
// with the reason when the service cannot take it.
int SendToQueue(const TPrinterDevice& device, const std::string& title, const std::string& pdf) {
  const std::string quoted = "\"" + device.Name + "\"";
  // This test must come before the destination is built, because its constructor calls into the
  // library.
  if (!Cups().loaded)
    throw EPrinter("Cannot print on " + quoted +
                   ": the print service's library (libcups.so.2) cannot be loaded.\nNothing has been printed.");
  CupsDestination dest(device.Queue);
  if (!dest.Found()) {
    const char* why = Cups().LastErrorString();
    throw EPrinter("Cannot print on " + quoted + ": the printer cannot be reached (" +
                   (why != nullptr && *why != '\0' ? why : "no answer") + ").\nNothing has been printed.");
  }
  if (dest.Stopped())
    throw EPrinter("The printer " + quoted +
                   " is stopped: nothing has been printed.\nStart the printer or choose another one, and print again.");
  if (dest.Refusing()) throw EPrinter("The printer " + quoted + " is not accepting jobs: nothing has been printed.");
  // Reached only when the queue exists, is not stopped and accepts jobs; the earlier tests give
  // the user a more precise reason than a failed send would.
  const int job = dest.Send(title.empty() ? "Document" : title, pdf);
  if (job == 0)
    throw EPrinter("The printer " + quoted + " did not take the job (" + dest.Error() +
                   ").\nNothing has been printed.");
  return job;
}

}  // namespace

std::vector<TPrinterDevice> CupsSystemPrinters() {
  std::vector<TPrinterDevice> printers;
  cups_dest_t* dests = nullptr;
  // Without the library the count is 0 and `dests` stays null, so the loop and the release below
  // are both skipped.
  const int count = Cups().loaded ? Cups().GetDests2(CUPS_HTTP_DEFAULT, &dests) : 0;
  bool hasDefault = false;
  for (int i = 0; i < count; ++i) {
    TPrinterDevice device;
    device.Queue = dests[i].name;
    if (dests[i].instance != nullptr) device.Queue += std::string("/") + dests[i].instance;
    device.Name = device.Queue;
    // Only the first destination marked as default keeps the mark, so the list has no two defaults
    // from the service.
    device.Default = dests[i].is_default != 0 && !hasDefault;
    hasDefault = hasDefault || device.Default;
    printers.push_back(device);
  }
  if (dests != nullptr) Cups().FreeDests(count, dests);
  // Taken by value so that the mark can be changed. The built-in PDF printer is listed after the
  // service's printers and becomes the default only when none of them is.
  for (TPrinterDevice pdf : DefaultSystemPrinters()) {
    pdf.Default = !hasDefault;
    printers.push_back(pdf);
  }
  return printers;
}

// The surface writes into `data` through a pointer, so a job lives on the heap: moving the
// unique_ptr that holds it does not move the string.
struct TPrinter::Job {
  cairo_surface_t* surface = nullptr;
  std::string data;
};

std::vector<TPrinterDevice> DefaultSystemPrinters() {
  TPrinterDevice pdf;
  pdf.Name = "PDF Printer";
  return {pdf};
}

std::vector<TPrinterDevice> SystemPrinters() { return SystemList(); }

void SetSystemPrinters(const std::vector<TPrinterDevice>& printers) {
  SystemList() = printers;
  // Refresh throws while a document is printing, so in that case the printer keeps its old list
  // until it is next refreshed.
  if (ThePrinter() != nullptr && !ThePrinter()->Printing()) ThePrinter()->Refresh();
}

TPrinter* Printer() {
  if (ThePrinter() == nullptr) ThePrinter() = new TPrinter();
  return ThePrinter();
}

// Hands back the previous printer without freeing it; the caller becomes responsible for it.
TPrinter* SetPrinter(TPrinter* printer) {
  TPrinter* old = ThePrinter();
  ThePrinter() = printer;
  return old;
}

TPrinter::TPrinter() : printers_(std::make_unique<TStringList>()) { Refresh(); }

// Clears the shared pointer if it points here, so the next call of Printer() makes a new object
// instead of returning a dead one.
TPrinter::~TPrinter() {
  if (printing_) DropJob();
  if (ThePrinter() == this) ThePrinter() = nullptr;
}

void TPrinter::Refresh() {
  if (printing_) throw EPrinter("Printing in progress");
  // Names are added in the order of the devices, so one index serves both lists. The selection
  // falls back to -1, which stands for the default printer, and an earlier choice is lost.
  devices_ = SystemList();
  printers_->Clear();
  for (const auto& d : devices_) printers_->Add(d.Name);
  index_ = -1;
  AttachCanvas();
}

// Falls back to the first device when none is marked. That index is valid only for a list that is
// not empty, which the callers check first.
int TPrinter::DefaultIndex() const {
  for (std::size_t i = 0; i < devices_.size(); ++i)
    if (devices_[i].Default) return static_cast<int>(i);
  return 0;
}

// Null when there are no devices. The pointer leads into devices_, so it does not outlast a
// Refresh.
const TPrinterDevice* TPrinter::Device() const {
  if (devices_.empty()) return nullptr;
  return &devices_[static_cast<std::size_t>(index_ < 0 ? DefaultIndex() : index_)];
}

const TPrinterDevice& TPrinter::CheckDevice() const {
  const TPrinterDevice* d = Device();
  if (d == nullptr) throw EPrinter("There is no default printer currently selected");
  return *d;
}

int TPrinter::PrinterIndex() const { return devices_.empty() ? -1 : (index_ < 0 ? DefaultIndex() : index_); }

void TPrinter::SetPrinterIndex(int index) {
  if (printing_) throw EPrinter("Printing in progress");
  // -1 is accepted and goes back to following the default printer.
  if (index < -1 || index >= static_cast<int>(devices_.size())) throw EPrinter("Printer selected is not valid");
  index_ = index;
  AttachCanvas();
}

void TPrinter::SetOrientation(TPrinterOrientation orientation) {
  if (printing_) throw EPrinter("Printing in progress");
  orientation_ = orientation;
  AttachCanvas();
}

TDeviceCaps TPrinter::Caps() const {
  const TPrinterDevice& d = CheckDevice();
  const bool landscape = orientation_ == poLandscape;
  TDeviceCaps c;
  // Landscape swaps the two resolutions along with the paper's sides, so each still belongs to the
  // same physical edge.
  c.LogPixelsX = landscape ? d.DpiY : d.DpiX;
  c.LogPixelsY = landscape ? d.DpiX : d.DpiY;
  c.PhysicalWidth = MmToPixels(landscape ? kA4HeightMM : kA4WidthMM, c.LogPixelsX);
  c.PhysicalHeight = MmToPixels(landscape ? kA4WidthMM : kA4HeightMM, c.LogPixelsY);
  // Turned a quarter to the left: the top margin comes to the left.
  const int left = landscape ? d.OffsetTop : d.OffsetLeft, right = landscape ? d.OffsetBottom : d.OffsetRight;
  const int top = landscape ? d.OffsetRight : d.OffsetTop, bottom = landscape ? d.OffsetLeft : d.OffsetBottom;
  c.PhysicalOffsetX = left;
  c.PhysicalOffsetY = top;
  // The printable area is the sheet less its margins. At 300 dpi an upright A4 sheet is 2480
  // pixels wide; with margins of 50 on the left and 60 on the right, 2370 remain.
  c.HorzRes = c.PhysicalWidth - left - right;
  c.VertRes = c.PhysicalHeight - top - bottom;
  c.BitsPixel = 24;
  return c;
}

void TPrinter::AttachCanvas() {
  // Does nothing until a canvas exists. The setters can therefore call it freely, and Canvas()
  // calls it again after creating one.
  if (!canvas_ || Device() == nullptr) return;
  const TDeviceCaps caps = Caps();
  if (job_ && job_->surface != nullptr) {
    // A cairo PDF surface is measured in points, 72 to the inch, while callers draw in device
    // pixels. At 300 dpi the scale is 0.24, so 300 pixels cover 72 points.
    canvas_->Attach(job_->surface, caps, 72.0 / caps.LogPixelsX, 72.0 / caps.LogPixelsY);
  } else {
    canvas_->Attach(nullptr, caps);
  }
  canvas_->Font()->PixelsPerInch = caps.LogPixelsY;
}

TCanvas* TPrinter::Canvas() {
  CheckDevice();
  if (!canvas_) {
    canvas_ = std::make_unique<TCanvas>();
    AttachCanvas();
  }
  return canvas_.get();
}

int TPrinter::PageWidth() const { return Caps().HorzRes; }
int TPrinter::PageHeight() const { return Caps().VertRes; }

std::string TPrinter::TargetFile() const {
  // A file name that was set explicitly is used even if the file exists. A name made from the
  // title avoids existing files: "Report.pdf", then "Report (2).pdf", "Report (3).pdf" and so on.
  if (!OutputFileName.empty()) return NativePath(OutputFileName);
  std::string folder = GetCurrentDirectory();
  if (!folder.empty() && folder.back() != '/') folder += '/';
  const std::string base = FileNameFromTitle(Title);
  std::string path = folder + base + ".pdf";
  for (int n = 2; FileExists(path); ++n) path = folder + base + " (" + std::to_string(n) + ").pdf";
  return path;
}

namespace {

// The PDF printer's notice waits for the message loop: whatever showed while
// the document printed (a progress window) has done its work and gone by
// then, and the notice does not show over it.
struct TNotice {
  std::string text, caption;
  HWND window = nullptr;
};

TNotice& Notice() {
  static TNotice notice;
  return notice;
}

constexpr UINT kShowNotice = WM_USER + 1;

void PostNotice(const std::string& text, const std::string& caption) {
  // There is room for one notice. If a second is posted before the loop runs, it replaces the
  // first; the first message then shows the newer text and the second finds nothing to show.
  TNotice& n = Notice();
  if (n.window == nullptr || !IsWindow(n.window))
    n.window = CreateMessageWindow([](HWND, UINT message, WPARAM, LPARAM) -> LRESULT {
      TNotice& pending = Notice();
      if (message != kShowNotice || pending.text.empty()) return 0;
      // The text is taken out before the box opens, so that another message handled meanwhile does
      // not show it again. The explicit clear is needed because a moved-from string is not
      // guaranteed to be empty.
      const std::string text = std::move(pending.text);
      pending.text.clear();
      ShowMessageBox(text, pending.caption, MB_OK | MB_ICONINFORMATION);
      return 0;
    });
  n.text = text;
  n.caption = caption;
  PostMessage(n.window, kShowNotice, 0, 0);
}

}  // namespace

void TPrinter::BeginDoc() {
  if (printing_) throw EPrinter("Printing in progress");
  CheckDevice();
  // The job stays local until its surface has proved good, so a failure here leaves the printer
  // idle and its state unchanged.
  auto job = std::make_unique<Job>();
  const bool landscape = orientation_ == poLandscape;
  // Page size in points: A4 upright comes to about 595.28 by 841.89.
  const double widthPt = (landscape ? kA4HeightMM : kA4WidthMM) / 25.4 * 72.0;
  const double heightPt = (landscape ? kA4WidthMM : kA4HeightMM) / 25.4 * 72.0;
  job->surface = cairo_pdf_surface_create_for_stream(&AppendToString, &job->data, widthPt, heightPt);
  if (cairo_surface_status(job->surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(job->surface);
    throw EPrinter("Cannot start the print job");
  }
  if (!Title.empty()) cairo_pdf_surface_set_metadata(job->surface, CAIRO_PDF_METADATA_TITLE, AnsiToUtf8(Title).c_str());
  cairo_pdf_surface_set_metadata(job->surface, CAIRO_PDF_METADATA_CREATOR, "morvane2001");
  job_ = std::move(job);
  printing_ = true;
  aborted_ = false;
  page_number_ = 1;
  // Canvas() attaches only a canvas it has just made; the call after it moves an already existing
  // one onto the new job's surface.
  Canvas();
  AttachCanvas();
}

void TPrinter::NewPage() {
  if (!printing_) throw EPrinter("Printer is not currently printing");
  // Emits the current page and leaves a blank one on the same surface for further drawing.
  cairo_show_page(canvas_->CairoContext());
  ++page_number_;
}

// Ends a job without delivering it. The canvas lets go of the surface before it is destroyed, and
// the surface is finished before the job is released, because finishing may still write into the
// job's string.
void TPrinter::DropJob() {
  if (canvas_) canvas_->Attach(nullptr, canvas_->DeviceCaps());
  if (job_ && job_->surface != nullptr) {
    cairo_surface_finish(job_->surface);
    cairo_surface_destroy(job_->surface);
  }
  job_.reset();
  printing_ = false;
  page_number_ = 0;
}

void TPrinter::EndDoc() {
  if (!printing_) throw EPrinter("Printer is not currently printing");
  // The order matters from here on. The last page is emitted, the canvas is detached, and
  // finishing the surface writes the rest of the PDF; only then are the status and the bytes
  // complete, and both must be taken before DropJob releases the job.
  cairo_show_page(canvas_->CairoContext());
  canvas_->Attach(nullptr, canvas_->DeviceCaps());
  cairo_surface_finish(job_->surface);
  const cairo_status_t status = cairo_surface_status(job_->surface);
  std::string data = std::move(job_->data);
  DropJob();
  AttachCanvas();
  // By now the printer is idle again, so whichever error is thrown from here on, a new document
  // can be started.
  if (status != CAIRO_STATUS_SUCCESS) throw EPrinter("The print job failed");
  // Cleared before delivery, so that after a failure they do not describe an earlier document.
  last_output_.clear();
  last_job_ = 0;
  if (const TPrinterDevice& device = CheckDevice(); !device.Queue.empty()) {
    last_job_ = SendToQueue(device, AnsiToUtf8(Title), data);
    return;
  }
  const std::string target = TargetFile();
  if (!WriteFileAtomically(target, data, 0600)) throw EPrinter("Cannot create file \"" + target + "\"");
  last_output_ = target;
  if (NoticeWhenWritten)
    PostNotice("The printout has been written to the file\n" + target,
               Device() != nullptr ? Device()->Name : "Printer");
}

void TPrinter::Abort() {
  if (!printing_) throw EPrinter("Printer is not currently printing");
  // The PDF collected so far is discarded; nothing is sent or written. The aborted mark stays
  // until the next BeginDoc.
  DropJob();
  AttachCanvas();
  aborted_ = true;
}

// ------------------------------------------------------ printer set-up dialog

bool TPrinterSetupDialog::Execute() {
  TPrinter* p = Printer();
  TDialogRecord r;
  r.Kind = "PrinterSetup";
  r.Caption = "Print Setup";
  for (int i = 0; i < p->Printers()->Count(); ++i) r.Text += (i > 0 ? "\n" : "") + p->Printers()->Strings(i);
  r.Value = p->PrinterIndex() >= 0 ? p->Printers()->Strings(p->PrinterIndex()) : "";
  r.Buttons = {"OK", "Cancel"};
  r.DefaultButton = "OK";
  r.HelpContext = HelpContext;
  if (AskDialogHost(r) != IDOK) return false;
  // An empty answer or "OK" accepts the current printer. Any other answer is taken as a printer's
  // name, and its place in the name list is also its device index.
  if (!r.Answer.empty() && r.Answer != "OK") {
    const int index = p->Printers()->IndexOf(r.Answer);
    if (index < 0) throw EDialogScriptError("No printer named \"" + r.Answer + "\"");
    p->SetPrinterIndex(index);
  }
  return true;
}
