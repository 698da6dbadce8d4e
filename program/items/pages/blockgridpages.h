// The block-grid pages of item 12: one grid of the partnerships' or trusts'
// rows, of which one block of columns is typed in (the others are shown
// read-only). The grid opens scrolled to its block, takes the focus in the
// block's first column, keeps the keys inside it and shows the help of the
// clicked column; every cell needs the row's name, and the block's column
// totals are written to their fields when the page goes.
#pragma once

#include <span>
#include <string>

#include "program/shell/pagepattern.h"

// The handlers that every block-grid page shares. Form: the generated form
// class, with XGrid1 and HelpLbl. Block: the first and last columns typed
// in. Totals: the totals of the block's columns.
template <class Form, int FirstCol, int LastCol, const auto& Totals>
class TBlockGridHandlers : public Form {
 public:
  using Form::Form;

  void FormDestroy(TObject*) override { StoreOwnFields(); }
  void StoreOwnFields() override { StoreColumnTotals(this->XGrid1, std::span<const TColumnTotal>(Totals), false); }
  // The help follows the clicked column of the block.
  void XGrid1Click(TObject*) override {
    if (this->XGrid1->Col() <= LastCol) SelectColumnHelp(this->HelpLbl, this->XGrid1->Col(), FirstCol);
  }
  void XGrid1KeyDown(TObject*, WORD& Key, TShiftState Shift) override {
    RouteGridKey(this->XGrid1, Key, Shift, FirstCol, LastCol);
  }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override {
    DescriptionRuleEveryColumn(this->XGrid1, col, row);
  }
};

// A block-grid page whose grid opens scrolled to its block and takes the
// focus in the block's first column.
template <class Form, int FirstCol, int LastCol, const auto& Totals>
class TBlockGridPage : public TBlockGridHandlers<Form, FirstCol, LastCol, Totals> {
 public:
  using TBlockGridHandlers<Form, FirstCol, LastCol, Totals>::TBlockGridHandlers;

  void FormShow(TObject*) override { this->XGrid1->SetLeftCol(FirstCol); }
  void XGrid1Enter(TObject*) override { EnterFirstEditableColumn(this->XGrid1, FirstCol); }
};
