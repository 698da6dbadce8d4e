/*
 * Draws a progress bar, runs a program between two events, and lets form resources create both by
 * name. The gauge's setters keep min_ <= progress_ <= max_ and end in SetProgress, which asks for
 * a repaint; Paint works out the bar from those three values. Execute hands the starter's fields
 * to RunProcessAndWait and passes its result back.
 */
#include "program/validation/pages/lodgecomponents.h"

#include <algorithm>
#include <vector>

#include "platform/vcl/streaming.h"
#include "platform/win32/winprocess.h"

TGauge::TGauge(TComponent* owner) : TGraphicControl(owner) {
  SetWidth(100);
  SetHeight(100);
}

void TGauge::SetMinValue(int value) {
  // A minimum above the maximum is cut to it: on 0 to 100, SetMinValue(150) stores 100. To move
  // the range up, set the maximum first.
  min_ = std::min(value, max_);
  SetProgress(progress_);
}

void TGauge::SetMaxValue(int value) {
  max_ = std::max(value, min_);
  SetProgress(progress_);
}

void TGauge::SetProgress(int value) {
  progress_ = std::clamp(value, min_, max_);
  Invalidate();
}

void TGauge::Paint() {
  TCanvas* c = Canvas();
  const RECT all = ClientRect();
  c->Brush()->SetColor(BackColor);
  c->FillRect(all);
  const int span = max_ - min_;
  if (span > 0) {
    // Multiplied in 64 bits, and before the division, so that the product cannot overflow an int:
    // 200 pixels at 25 of 0 to 100 give 50.
    const int filled = static_cast<int>(static_cast<long long>(all.right) * (progress_ - min_) / span);
    c->Brush()->SetColor(ForeColor);
    c->FillRect(RECT{0, 0, filled, all.bottom});
  }
  c->Pen()->SetColor(clBlack);
  // With a filled brush the rectangle would paint over the bar.
  c->Brush()->SetStyle(bsClear);
  c->Rectangle(all);
}

TLMDStarter::TLMDStarter(TComponent* owner) : TComponent(owner) {}

bool TLMDStarter::Execute() {
  if (OnBeforeStart) OnBeforeStart(this);
  const bool started = RunProcessAndWait(Command, {Parameters}, DefaultDir);
  if (OnFinished) OnFinished(this);
  return started;
}

void RegisterLodgmentComponentClasses() {
  RegisterComponentClass<TGauge>("TGauge", "TGraphicControl", [](TClassBuilder<TGauge>& b) {
    b.Int("MinValue", [](TGauge* o, int v) { o->SetMinValue(v); });
    b.Int("MaxValue", [](TGauge* o, int v) { o->SetMaxValue(v); });
    b.Int("Progress", [](TGauge* o, int v) { o->SetProgress(v); });
    b.Custom("ForeColor", [](TGauge* o, const TPropValue& v, TReader& r) {
      TColor c = 0;
      if (v.kind == TPropValue::vaInt)
        c = static_cast<TColor>(r.AsInt(v));
      else if (!IdentToColor(r.AsIdent(v), c))
        r.Error("Invalid property value '" + v.Str + "'");
      o->ForeColor = c;
    });
  });
  RegisterComponentClass<TLMDStarter>("TLMDStarter", "TComponent", [](TClassBuilder<TLMDStarter>& b) {
    b.Custom("StartOption", [](TLMDStarter* o, const TPropValue& v, TReader& r) {
      const std::string s = r.AsIdent(v);
      // A word that is none of the three gives soNormal, without an error.
      o->StartOption = s == "soMinimized"   ? soMinimized
                       : s == "soMaximized" ? soMaximized
                       : s == "soHidden"    ? soHidden
                                            : soNormal;
    });
    b.Bool("Wait", [](TLMDStarter* o, bool v) { o->Wait = v; });
    b.Event("OnBeforeStart", &TLMDStarter::OnBeforeStart);
    b.Event("OnFinished", &TLMDStarter::OnFinished);
  });
}
