// What the print dialog needs of the window that opens it (the main window,
// its owner): the drawing of the field slots of every renderer it builds, a
// repaint while it builds the pages, and word that it has closed. The main
// window provides it, so that the dialog and the main window do not include
// each other's header.
#pragma once

#include "program/shell/xreport.h"

class TPrintHost {
 public:
  // The OnDrawField handler of the renderers: field slots and the caution sign.
  virtual TDrawFieldEvent PrintFieldDrawing() = 0;
  // Paints the window again while the pages are built without the frame.
  virtual void RepaintForPrinting() = 0;
  // The dialog has closed (it frees itself): the next Print opens a new one.
  virtual void PrintDialogClosed() = 0;

 protected:
  ~TPrintHost() = default;
};
