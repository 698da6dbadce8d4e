// A list box whose owner-drawn items each have a height of their own
// (Style lbOwnerDrawVariable): OnMeasureItem gives the height of an item, and
// OnMeasureItem and OnDrawItem draw and measure on Canvas(). The items are
// laid out one below the other from TopIndex; clicks, the arrow keys and the
// wheel follow the measured heights.
#pragma once

#include "platform/vcl/stdctrls.h"

using TMeasureItemEvent = TEvent<void(TWinControl* Control, int Index, int& Height)>;

class TVariableListBox : public TListBox {
 public:
  explicit TVariableListBox(TComponent* owner);
  ~TVariableListBox() override;

  // The canvas that OnMeasureItem and OnDrawItem use: the device being
  // painted while painting, a measuring canvas in the list's font otherwise.
  TCanvas* Canvas() const { return canvas_; }

  // Asked for each item's height; it starts at ItemHeight. Without a handler,
  // or with another style, every item is ItemHeight high.
  TMeasureItemEvent OnMeasureItem;

  int MeasuredItemHeight(int index) const;
  // The width of every item: the client width inside the border.
  int ItemWidth() const;
  // The item's rectangle in client coordinates, as high as it measures;
  // items above TopIndex lie above the client area.
  RECT ItemRect(int index) const override;
  // The item at a client point; -1 when none.
  int VariableItemAt(int x, int y);
  // Scrolls so that the item shows, as much of it as the list can hold.
  void MakeItemVisible(int index);

  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void DefaultHandler(TMessage& message) override;

 protected:
  void PaintWindow(TCanvas* canvas) override;
  void DefaultKeyDown(WORD key, TShiftState shift) override;

 private:
  mutable TCanvas measure_;
  TCanvas* canvas_ = &measure_;
};

// Puts TVariableListBox into the form-resource class registry.
void RegisterVariableListBoxClass();
