// The lodgment file "MORVANE2001.VBN": the return in the field store as
// caret-coded text lines ("^" + three-letter code + value, CR LF after every
// line but the closing "^ZZZ"), in the order and formats of the field-code
// table (program/validation/fieldcodes.h). The securing program secures it
// with the taxpayer's signature file.
//
// The file holds the tax file number, the date of birth and bank details: it
// is written readable by the user alone (mode 0600) under a temporary name in
// the same folder and renamed into place when complete. Whenever the writer
// does not complete, no "MORVANE2001.VBN" is left in the folder, an older one
// included (one that the folder does not let the user remove is emptied), so
// that no stale or partial file can be secured, and the writer raises the
// error.
#pragma once

#include <string>

#include "program/engine/returnfile.h"

extern const char LodgmentFileName[];  // "MORVANE2001.VBN"

// Writes the lodgment file into the current folder (the callers make the
// program folder current first).
//
// Before anything is written, an occupation code (field 38) above 9100 is
// stored as 9900 (ReturnModified is set when it changes). Worksheet blocks
// are written from the current-record area, which keeps the last instance
// loaded. A file that cannot be created or written raises EInOutError with
// the text "Unable to write lodgment file - " + the file's name + " (" +
// the reason + ")", which the caller shows, and secures nothing then. A
// date field of the return whose text is no date is written as no date (the
// validation names the field); a date text is read as the validation reads
// it, a two-digit year included, and a text without a year is no date.
void WriteLodgmentFile();
// The same into `folder`.
void WriteLodgmentFile(const std::string& folder);

// Every file operation of the writer (open, write, close, rename, unlink)
// goes through this table, which holds the system calls; a test may replace
// an entry to make one of them fail.
extern ReturnFileOperations LodgmentFileOps;
