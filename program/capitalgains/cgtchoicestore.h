// Storing the choices of the capital gains choice table back into the asset
// worksheets, as leaving the table does: each worksheet with rows in the
// table gets its method and deferment choices and the losses applied to its
// rows.
#pragma once

class TChoiceTable;

// Writes fields 1145, 1148 and list 1129 of every asset worksheet that has
// rows in the table.
void SaveChoicesToWorksheets(TChoiceTable& table);
