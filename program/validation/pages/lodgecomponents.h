// Components of the signature-password page: the progress gauge and the
// starter that runs the securing program and waits for it.
#pragma once

#include <string>

#include "platform/vcl/controls.h"
#include "platform/vcl/graphics.h"

// A horizontal bar that fills from the left in ForeColor as Progress goes
// from MinValue to MaxValue.
class TGauge : public TGraphicControl {
 public:
  explicit TGauge(TComponent* owner);

  int MinValue() const { return min_; }
  void SetMinValue(int value);
  int MaxValue() const { return max_; }
  void SetMaxValue(int value);
  int Progress() const { return progress_; }
  // Kept between MinValue and MaxValue.
  void SetProgress(int value);
  TColor ForeColor = clBlack;
  TColor BackColor = clWhite;

 protected:
  void Paint() override;

 private:
  int min_ = 0;
  int max_ = 100;
  int progress_ = 0;
};

enum TLMDStartOption { soNormal, soMinimized, soMaximized, soHidden };

// Starts a program with its parameters (one argument) in a folder, never
// through a shell, and returns when the program has ended; a program that
// cannot be started makes Execute return false at once. OnBeforeStart runs
// before the start, OnFinished after the end, or at once after a start that
// failed, so that what the first does the second always undoes. Verb,
// StartOption and Wait are read from the form resource; the start always
// waits, and there is no window of the program to show.
class TLMDStarter : public TComponent {
 public:
  explicit TLMDStarter(TComponent* owner);

  std::string Command;
  std::string Parameters;  // one argument, unchanged
  std::string DefaultDir;
  std::string Verb = "open";
  TLMDStartOption StartOption = soNormal;
  bool Wait = true;
  TNotifyEvent OnBeforeStart;
  TNotifyEvent OnFinished;

  bool Execute();
};

// Registers TGauge and TLMDStarter for the form resources.
void RegisterLodgmentComponentClasses();
