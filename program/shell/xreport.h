// The page renderer: loads page layouts from "SCRIPT" resources into a page
// stream of 11-byte script records and draws any page onto a canvas (the
// printer's, a preview bitmap, the form view's image). Shapes and texts are
// drawn here; field slots go to the owner through events. It also prints a
// set of pages with copies and cancellation.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/rtl/classes.h"
#include "platform/vcl/graphics.h"

// One script record. Byte 0 is the op; bytes 2 to 10 by op (layouts/README.md).
// Numbers are little-endian.
struct TPageRec {
  std::array<std::uint8_t, 11> Bytes{};

  char Op() const { return static_cast<char>(Bytes[0]); }
  void SetOp(char op) { Bytes[0] = static_cast<std::uint8_t>(op); }
  std::int16_t Int16(int at) const { return static_cast<std::int16_t>(Word(at)); }
  std::uint16_t Word(int at) const { return static_cast<std::uint16_t>(Bytes[at] | (Bytes[at + 1] << 8)); }
  std::int32_t Int32(int at) const {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(Word(at)) |
                                     (static_cast<std::uint32_t>(Word(at + 2)) << 16));
  }
  void SetWord(int at, std::uint16_t v) {
    Bytes[at] = static_cast<std::uint8_t>(v & 0xFF);
    Bytes[at + 1] = static_cast<std::uint8_t>(v >> 8);
  }
  void SetInt32(int at, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    SetWord(at, static_cast<std::uint16_t>(u & 0xFFFF));
    SetWord(at + 2, static_cast<std::uint16_t>(u >> 16));
  }

  // Rectangle-setting records: x1, y1, x2, y2.
  int X1() const { return Int16(2); }
  int Y1() const { return Int16(4); }
  int X2() const { return Int16(6); }
  int Y2() const { return Int16(8); }
  // Field and edit slots.
  int Columns() const { return Bytes[2]; }  // list columns (type 9); the maximum length of an edit slot
  int FieldID() const { return Word(3); }
  int Column() const { return Int16(5); }  // list column (type 9); the page index of an edit slot
  int SlotType() const { return Bytes[7]; }
  int BoxFlags() const { return Bytes[8]; }
};
static_assert(sizeof(TPageRec) == 11, "a script record is 11 bytes");

// The renderer's page stream: 11-byte records in memory. Each page is its
// header ('!': byte 2 the page number's low 8 bits, bytes 3-6 the backward
// link, bytes 7-10 the forward link, both stream positions) and its records;
// a text record holds in bytes 6-9 a reference to its text (TXReport::TextOf).
class TPageStream {
 public:
  static constexpr int RecordSize = 11;
  int Size() const { return static_cast<int>(data_.size()); }
  int Position() const { return position_; }
  void SetPosition(int position);  // clamped to 0..Size()
  // Reads the record at the position and moves past it; false (and nothing
  // read) when fewer than 11 bytes remain.
  bool Read(TPageRec& r);
  // Writes a record at the position (over what is there, growing the
  // stream at its end) and moves past it.
  void Write(const TPageRec& r);
  void Clear();

 private:
  std::vector<std::uint8_t> data_;
  int position_ = 0;
};

// Page numbers (any number of pages can be loaded and printed).
using TPageSet = std::set<int>;

using THideLastEditsEvent = TEvent<void(int LastEdt)>;
using TAddTaxEditEvent = TEvent<void(int EdtIdx, TPageRec& APageRec, TCanvas* ACanvas, const RECT& AR, double AFontScl,
                                     double AXScl, double AYScl)>;
using TSetFieldTypeEvent = TEvent<void(int ATag, std::uint8_t AType)>;
using TPrintPageEvent = TEvent<bool(TObject* Sender, int& PageNum)>;
using TDrawFieldEvent = TEvent<void(char AField, TPageRec& APageRec, TCanvas* ACanvas, const RECT& AR, double AFontScl,
                                    double AXScl, double AYScl)>;
using TSetJumpEvent = TEvent<void(TCanvas*& ACanvas, int AJumpID, const RECT& AR, bool AClearJumps)>;

// The renderer colour table, indexes 1 to 27 (the first sixteen are the
// mark-up label's); clBlack for any other index.
TColor ReportColor(int index);

class TXReport : public TComponent {
 public:
  explicit TXReport(TComponent* owner);
  ~TXReport() override;

  // Published properties. Margins in millimetres; a margin below the
  // printer's unprintable margin on that side becomes that margin.
  int LeftMargin() const { return left_margin_; }
  void SetLeftMargin(int value);
  int RightMargin() const { return right_margin_; }
  void SetRightMargin(int value);
  int TopMargin() const { return top_margin_; }
  void SetTopMargin(int value);
  int BottomMargin() const { return bottom_margin_; }
  void SetBottomMargin(int value);
  double UnitFactor = 1.0;  // millimetres per layout unit
  // 0 portrait, 1 landscape; also sets the printer's orientation and reads
  // its metrics again when there is a printer.
  std::uint8_t Orientation() const { return orientation_; }
  void SetOrientation(std::uint8_t value);
  std::uint8_t NumbOfCopies = 1;

  // Published events.
  THideLastEditsEvent OnHideLastEdits;
  TAddTaxEditEvent OnAddTaxEdit;
  TSetFieldTypeEvent OnSetFieldType;
  TNotifyEvent OnBeforePrint;   // never raised
  TNotifyEvent OnNewPage;       // never raised
  TNotifyEvent OnPrintHeader;   // never raised
  TPrintPageEvent OnPrintPage;  // never raised
  TNotifyEvent OnPrintFooter;   // never raised
  TNotifyEvent OnAfterPrint;    // never raised
  TDrawFieldEvent OnDrawField;
  TSetJumpEvent OnSetJump;

  // Appends pages First to Last (1-based, inclusive) of the "SCRIPT"
  // resource Name (letter case ignored). Loading stops silently at the end
  // of the resource, at a header that is not '!', and at a page that the
  // resource cuts short (no page is loaded in part). EResNotFound when there
  // is no such resource.
  void AddScriptPages(const std::string& Name, int First, int Last);
  // Reads the header of page N (clamped to 1..PageCount); the stream then
  // stands at the page's first record. Nothing while no page is loaded.
  void GotoPage(int N);
  void DrawPage(int N, TCanvas* Canvas, bool FieldsOnly, double Scale);
  // Text modes 3 (left), 4 (right) and 5 (centred): a text without "<"
  // word-wrapped in R; a text with "<" line by line (lines end at CR LF)
  // with its tags (layouts/README.md), at the scales of the last DrawPage.
  // A directive that does not convert beeps and is skipped. The canvas font
  // is restored afterwards.
  void DrawTextBlock(TCanvas* Canvas, const std::string& Text, const RECT& R, int Mode);
  void PrintPages(const TPageSet& PageSet);
  void ClearPages();
  int PageWidthMM() const;
  int PageHeightMM() const;
  bool NoPrinter() const;
  void ReadPrinterMetrics();
  void SetPaperSize(int PaperCode, int Width, int Height);

  // The page stream, its pages, and the page whose header was read last.
  TPageStream* PageStream() { return &stream_; }
  int PageCount() const { return page_count_; }
  int CurrentPage() const { return current_page_; }
  // The text a text record (or a repeat that carries one) refers to, up to
  // its first zero byte; null when it refers to none.
  const char* TextOf(const TPageRec& r) const;
  // Keeps a text with the renderer (until ClearPages) and makes r refer to
  // it; the caller writes r back into the stream.
  void SetRecordText(TPageRec& r, const std::string& text);

  int PrintingPage = 0;   // the page PrintPages is drawing
  bool Aborted = false;   // set (by a Cancel button) to stop PrintPages
  bool EditSlots = true;  // edit slots go to OnAddTaxEdit on screen
  double FitScale = 1.0;  // a further factor on layout coordinates (not on point sizes)

  // Printer metrics: pixels per millimetre and the printer's unprintable
  // margins in whole millimetres (0 without a printer).
  double PixelsPerMMX() const { return ppmm_x_; }
  double PixelsPerMMY() const { return ppmm_y_; }
  int LeftUnprintable() const { return unprintable_[0]; }
  int TopUnprintable() const { return unprintable_[1]; }
  int RightUnprintable() const { return unprintable_[2]; }
  int BottomUnprintable() const { return unprintable_[3]; }

 private:
  struct Draw;
  struct Block;
  bool ReadHeader(int position);
  void DrawRecord(Draw& d, TPageRec& r);
  void DrawText(Draw& d, TPageRec& r, const RECT& rect, bool repeated);
  int WalkTaggedLine(TCanvas* Canvas, const std::string& line, const RECT& R, Block* block);
  int MeasureTaggedLine(TCanvas* Canvas, const std::string& line, const RECT& R);
  void ApplyTextTag(TCanvas* Canvas, const std::string& tag, const RECT& R, Block* block);
  void SetMargin(int& margin, int value, int unprintable);

  int left_margin_ = 0;
  int right_margin_ = 0;
  int top_margin_ = 0;
  int bottom_margin_ = 0;
  std::uint8_t orientation_ = 0;
  TPageStream stream_;
  std::vector<std::unique_ptr<std::string>> texts_;
  int page_count_ = 0;
  int current_page_ = 0;
  TPageRec header_;  // of the current page
  int header_position_ = 0;
  double ppmm_x_ = 96 / 25.4;
  double ppmm_y_ = 96 / 25.4;
  std::array<int, 4> unprintable_{};  // left, top, right, bottom
  double font_scl_ = 1.0;             // the scales of the last draw
  double x_scl_ = 1.0;
  double y_scl_ = 1.0;
  std::unique_ptr<TFont> saved_font_;  // the font of the text block being drawn
};
