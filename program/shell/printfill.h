// The page builders of printing: pages of the printed layouts added to a
// renderer with their field slots turned into printable texts from the field
// store. The print dialog adds its own pages with them, and the libraries
// built on the shell add the pages of the boxes Attachments, FTB, Worksheets,
// CGT and Depn with them, through the frame's links (FrameLinks.AddPrintPages).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "program/shell/xreport.h"

// Turns every field slot ('S') of page N of the renderer into a text record:
// type 7 the loss mark, 8 the whole list, 9 one column of it, any other the
// field's text (SlotFieldText) without a leading "-". Edit slots stay as they
// are.
void FillPageFields(TXReport* report, int N);

// Page 1 of the layout added to the renderer and filled.
void AddFilledPage(TXReport* report, const std::string& layout);
// Rule L: page 1 of the layout, filled, when one of the fields is a list
// field that holds a list (an empty one too).
void AddLayoutIfLists(TXReport* report, const std::string& layout, const std::vector<int>& ids);
// The layout's first `pages` pages once for each instance of the worksheet
// kind, filled from that instance (LoadWorksheetValues); the area is emptied
// after each. With `prints`, asked while each instance is loaded, only the
// instances for which it says true.
void AddWorksheetPages(TXReport* report, int kind, const std::string& layout, int pages = 1,
                       const std::function<bool()>& prints = {});
// Page 1 of the layout, filled while instance n of the kind is loaded through
// the frame (stored back afterwards); blank (the area zero-filled) when n is
// 0 or less.
void AddInstancePage(TXReport* report, const std::string& layout, int kind, int n);

// The text that a slot of the type shows of its field: the field's text, and
// in a dollars-and-cents slot (type 2) an amount with its cents whatever kind
// of number the field holds (an instance loaded for printing holds its
// amounts as whole-dollar fields).
std::string SlotFieldText(int id, int slotType);

// The fields that printed pages show beside the return's own: the date of
// print (396), the taxpayer's name (397) and the postal address (398, 583,
// 584), from the return as it stands.
void FillPrintOnlyFields();
