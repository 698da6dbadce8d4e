// The layouts of the libraries' printed pages, for the tests of the whole
// program that print them all.
#pragma once

namespace printed_layouts {

// The layouts of attachments, worksheets, capital gains, depreciation and the
// claim, which the print dialog fills before it prints them (CGTASSET is
// printed by the capital gains page's own button).
inline constexpr const char* kPrintedLayouts[] = {
    "CGTASSET", "CGTCHOICE", "CGTNASS", "CGTWSHT", "DEPRECIATION", "DEPRLVP",  "ETP",       "FTB1",    "FTB2",
    "FTB3",     "FTB4",      "FTB5",    "FTB6",    "FTB7",         "FTB8SCMP", "FTB9",      "FTBDRSC", "FTBDSC",
    "FTBMATSC", "FTBPOSSC",  "FTBPRSC", "FTBSPSC", "ITEM01W",      "ITEM02",   "ITEM05",    "ITEM06",  "ITEM07",
    "ITEM08",   "ITEM09",    "ITEM10",  "ITEM10P", "ITEM10T",      "ITEM11",   "ITEM12",    "ITEM14",  "ITEM14A",
    "ITEM15",   "ITEM15A",   "ITEM15B", "ITEM17",  "ITEM18A",      "ITEMC2",   "ITEMD08",   "ITEMD1",  "ITEMD2",
    "ITEMD3",   "ITEMD4",    "ITEMD5",  "ITEMD6",  "ITEMD7",       "ITEMD8",   "ITEMD9",    "ITEMD10", "ITEMD11",
    "ITEMD12",  "ITEMD13",   "ITEMD14", "ITEMM1A", "ITEMM2",       "ITEMR1",   "ITEMR4W",   "ITEMR5",  "ITEMR7",
    "ITEMR8",   "ITEMR9",    "ITEMRFB", "NOTES",   "RENT",         "SCHEDCGT", "SCHEDDEPN", "SCHEDPS", "STDALONE"};

}  // namespace printed_layouts
