// interface settled
// The printer. Every printer of this stand-in draws a document as one PDF
// (A4, pages drawn through the printer's canvas in device pixels of the
// printer's resolution). "PDF Printer" writes it into a file; a printer of
// the system's print service (CUPS) takes it as one PDF job. The system's
// printer list has one printer by default, "PDF Printer"; a program reads the
// system's printers with CupsSystemPrinters(), and the list can be replaced
// (an empty list is a system without printers).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/classes.h"
#include "platform/vcl/graphics.h"

class EPrinter : public Exception {
 public:
  using Exception::Exception;
};

// One printer as the system lists it: resolution and the unprintable margins
// of its A4 paper, in device pixels.
struct TPrinterDevice {
  std::string Name;
  // The print service's destination ("queue" or "queue/instance") that takes
  // a document as one PDF job; empty for the PDF printer, which writes a file.
  std::string Queue;
  // The system's default printer (when none is marked: the first).
  bool Default = false;
  int DpiX = 600;
  int DpiY = 600;
  int OffsetLeft = 100;  // unprintable margins (100 pixels at 600 dpi: 4.2 mm)
  int OffsetTop = 100;
  int OffsetRight = 100;
  int OffsetBottom = 100;
};

// The system's printers. Setting the list makes Printer() read it again.
std::vector<TPrinterDevice> SystemPrinters();
void SetSystemPrinters(const std::vector<TPrinterDevice>& printers);
// The default list: "PDF Printer", 600 dpi, 4.2 mm unprintable margins.
std::vector<TPrinterDevice> DefaultSystemPrinters();
// The destinations of the print service (CUPS, the server that libcups
// finds), each as a printer of its own name, then "PDF Printer". The
// service's default destination is the default printer; when it names none,
// "PDF Printer" is. With no server (or no destination) the default list.
std::vector<TPrinterDevice> CupsSystemPrinters();

enum TPrinterOrientation { poPortrait, poLandscape };

class TPrinter : public TObject {
 public:
  TPrinter();
  ~TPrinter() override;

  // Names of the system's printers; PrinterIndex selects one (-1: the default).
  TStrings* Printers() const { return printers_.get(); }
  int PrinterIndex() const;
  void SetPrinterIndex(int index);
  // Reads the system's printer list again (the selection goes back to the default).
  void Refresh();

  TPrinterOrientation Orientation() const { return orientation_; }
  void SetOrientation(TPrinterOrientation orientation);  // EPrinter while printing
  std::string Title;

  // Where the PDF goes. Empty (the default): a file named after Title in
  // the current folder, numbered so that no earlier file is overwritten.
  // Otherwise exactly this file, replaced when it exists.
  std::string OutputFileName;
  // The file written by the last finished document (empty when none).
  const std::string& LastOutputFile() const { return last_output_; }
  // The print service's job number of the last document sent (0 when none).
  int LastJob() const { return last_job_; }
  // As a printer says that a document has printed, the PDF printer tells the
  // user which file it wrote, in a message box of its own once the document
  // is finished (off by default: a program asks for it).
  bool NoticeWhenWritten = false;

  // EPrinter: no printer, or a document already in progress.
  void BeginDoc();
  // EPrinter when not printing.
  void NewPage();
  // Finishes the document and writes the file, or sends it to the print
  // service as one job titled Title. EPrinter when not printing, and when the
  // file cannot be written or the service cannot take the job (no server, a
  // stopped or refusing queue): its message says why, and nothing was sent.
  void EndDoc();
  // Drops the document: nothing is written. EPrinter when not printing.
  void Abort();
  bool Printing() const { return printing_; }
  bool Aborted() const { return aborted_; }
  int PageNumber() const { return page_number_; }

  // The canvas of the printer's device (also before BeginDoc: it answers
  // device capabilities and measures text; it draws only while printing).
  // Device pixel (0, 0) is the top-left corner of the printable area.
  // EPrinter when the system has no printer (as are the three below).
  TCanvas* Canvas();
  // The printable area in device pixels.
  int PageWidth() const;
  int PageHeight() const;
  TDeviceCaps Caps() const;

 private:
  struct Job;
  const TPrinterDevice* Device() const;
  const TPrinterDevice& CheckDevice() const;  // EPrinter without a printer
  void AttachCanvas();
  void DropJob();
  std::string TargetFile() const;
  int DefaultIndex() const;
  std::unique_ptr<TStringList> printers_;
  std::vector<TPrinterDevice> devices_;
  int index_ = -1;
  TPrinterOrientation orientation_ = poPortrait;
  std::unique_ptr<TCanvas> canvas_;
  std::unique_ptr<Job> job_;
  std::string last_output_;
  int last_job_ = 0;
  bool printing_ = false;
  bool aborted_ = false;
  int page_number_ = 0;
};

// The process's printer (made on first use).
TPrinter* Printer();
// Replaces the process's printer (null: a new one is made on next use); returns the old one.
TPrinter* SetPrinter(TPrinter* printer);

// The printer set-up dialog. Shown through the dialog service (kind
// "PrinterSetup": Text lists the printers, one a line, Value is the current
// one); OK keeps the printer, an answered text selects the printer of that
// name, Cancel changes nothing.
class TPrinterSetupDialog : public TComponent {
 public:
  explicit TPrinterSetupDialog(TComponent* owner) : TComponent(owner) {}
  bool Execute();
  int HelpContext = 0;
};
