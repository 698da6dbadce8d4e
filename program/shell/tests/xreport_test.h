// Shared set-up of the page renderer's tests: the test layouts, and a
// renderer whose events are logged and whose field slots are drawn as
// outlined boxes.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vcl/vcl.h"
#include "program/shell/xreport.h"

void RegisterShellTestLayouts();

using Events = std::vector<std::string>;

// One event of a renderer, written as text: "S101" a drawn field slot,
// "E1:103" an edit slot (index, field), "J5+" a jump (first in its draw),
// "H2" the hidden edits, "T10/1" a field type.
class TReportLog {
 public:
  std::vector<std::string> events;

  // Sets the renderer's events; with `screen` the edit slots go to the log
  // (which makes drawing use the screen's colours and origin).
  void Attach(TXReport* report, bool screen) {
    report->OnDrawField =
        TDrawFieldEvent([this](char op, TPageRec& r, TCanvas* c, const RECT& rect, double, double, double) {
          events.push_back(std::string(1, op) + (op == 'S' ? std::to_string(r.FieldID()) : ""));
          Outline(c, rect, clRed);
        });
    report->OnSetJump = TSetJumpEvent([this](TCanvas*&, int id, const RECT&, bool first) {
      events.push_back("J" + std::to_string(id) + (first ? "+" : ""));
    });
    report->OnSetFieldType = TSetFieldTypeEvent([this](int tag, std::uint8_t type) {
      events.push_back("T" + std::to_string(tag) + "/" + std::to_string(type));
    });
    if (!screen) return;
    report->OnAddTaxEdit =
        TAddTaxEditEvent([this](int index, TPageRec& r, TCanvas* c, const RECT& rect, double, double, double) {
          events.push_back("E" + std::to_string(index) + ":" + std::to_string(r.FieldID()));
          Outline(c, rect, clBlue);
        });
    report->OnHideLastEdits = THideLastEditsEvent([this](int last) { events.push_back("H" + std::to_string(last)); });
  }

  // A one-pixel frame in `color`; the canvas's brush is left as it was.
  static void Outline(TCanvas* c, const RECT& r, TColor color) {
    const TColor color0 = c->Brush()->Color();
    const TBrushStyle style0 = c->Brush()->Style();
    c->Brush()->SetColor(color);
    c->Brush()->SetStyle(bsSolid);
    c->FrameRect(r);
    c->Brush()->SetColor(color0);
    c->Brush()->SetStyle(style0);
  }
};

class XReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterShellTestLayouts();
    SetSystemPrinters(DefaultSystemPrinters());
    report = new TXReport(nullptr);
    report->UnitFactor = 0.1;
  }
  void TearDown() override {
    report->Free();
    SetSystemPrinters(DefaultSystemPrinters());
  }
  // A bitmap of w x h millimetres at the screen's resolution.
  static TBitmap* PageBitmap(double widthMM, double heightMM) {
    const double perMM = Screen->PixelsPerInch / 25.4;
    return new TBitmap(static_cast<int>(widthMM * perMM + 0.5), static_cast<int>(heightMM * perMM + 0.5));
  }
  // The text of the first text record of page n.
  std::string FirstText(int n) {
    report->GotoPage(n);
    TPageRec r;
    while (report->PageStream()->Read(r) && r.Op() != '!')
      if (r.Op() == 'T') return report->TextOf(r) != nullptr ? report->TextOf(r) : "(none)";
    return "";
  }

  TXReport* report = nullptr;
  TReportLog log;
};
