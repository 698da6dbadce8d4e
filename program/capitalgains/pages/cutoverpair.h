// The pre-legal question of an asset acquired, or an event that happened, on
// the cut-over day (21 September 1999): its Yes/No pair is open only while
// the page's date reads that day.
#pragma once

#include <string>

#include "platform/vcl/stdctrls.h"
#include "program/capitalgains/cgtdates.h"

// Whether a typed date is the cut-over day.
inline bool IsCutOverDate(const std::string& text) {
  TDateTime date = 0;
  return ReadTypedDate(text, date) && date == cgt::IndexationFrozen();
}

// Opens the pair for a cut-over date; otherwise closes it with both boxes
// unticked. True when open.
inline bool OpenCutOverPair(const std::string& dateText, TCheckBox* yes, TCheckBox* no) {
  const bool open = IsCutOverDate(dateText);
  yes->SetEnabled(open);
  no->SetEnabled(open);
  if (!open) {
    yes->SetChecked(false);
    no->SetChecked(false);
  }
  return open;
}

// The date edit's exit: the pair opened or closed, and an open pair's Yes
// takes the focus. `focusing` is the page's guard: the move of the focus
// leaves the date edit again.
inline void CutOverDateExit(const std::string& dateText, TCheckBox* yes, TCheckBox* no, bool& focusing) {
  if (!OpenCutOverPair(dateText, yes, no) || focusing) return;
  focusing = true;
  yes->SetFocus();
  focusing = false;
}
