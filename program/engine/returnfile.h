// The return file: the whole return - signature, interview position, page
// history and every field that holds a value, worksheet sets included - in one
// file enciphered under a key made from the tax file number.
//
// Beside the return file, with the same base name: ".BAK", the version before
// the last save, and ".SEC", the plain form, which exists only while a save or
// an open runs (mode 0600, removed on every path).
//
// A file cut short inside a record raises EInOutError ("Read beyond end of
// file"); the cipher raises ECipherException for a file too short to decipher.
// Either way the return in memory stays as it was. The user interface is
// reached only through the two hooks at the end.
#pragma once

#include <functional>
#include <string>

#include "program/engine/navstate.h"

// The signature that opens every return file of this year, and the one of the
// previous year's program, which is read in the same layout. 55 characters.
extern const char ReturnSignature[];
extern const char PreviousReturnSignature[];
constexpr int ReturnSignatureLength = 55;

// The full path of the return now open; empty when none. Saves and the caption use it.
extern std::string ReturnFileName;
// The digits of the tax file number with which the return file is enciphered.
extern std::string ReturnKeyText;
// What the user typed when asked for the tax file number on Open; its digits
// make the key of the next LoadReturnFile (empty: not asked).
extern std::string TypedTaxFileNumber;
// Set once a return file has been read in this run; cleared while a read is
// prepared and when it fails.
extern bool ReturnFileLoaded;

// Writes the return to `fileName`; true when it was written. The file is
// written in full under a temporary name first and then renamed, so a save
// that fails leaves the previous file (and its ".BAK") as it was. A failure is
// shown through the error hook as "Unable to save file - " + name + " (" +
// reason + ")" and gives false; an empty name does nothing and gives false.
// Does not clear ReturnModified.
bool SaveReturnFile(const std::string& fileName);

// Reads a return file into the cleared field store, the position and the page
// history. The whole file is read first; the return in memory changes only
// when all of it has been read. A file that does not decipher to a return (a
// wrong tax file number) shows "Unable to open file - " + name (and sets the
// position to 0); a bad field id or a damaged record shows "Error reading
// file, field tag = " + id + " last tag = " + the last good id. Neither
// changes the field store, the history or ReturnFileName.
void LoadReturnFile(const std::string& fileName);

// True when the current folder holds a file matching "*.TAX" (any letter case).
bool SavedReturnsExist();

// --- Hooks into the user interface ------------------------------------------------

// The error dialog (one OK button) with the given text. Without a hook nothing is shown.
using ReturnFileErrorHook = std::function<void(const std::string& text)>;
void SetReturnFileErrorHook(ReturnFileErrorHook hook);

// The main window's caption. Without a hook nothing is shown.
using ReturnFileCaptionHook = std::function<void(const std::string& caption)>;
void SetReturnFileCaptionHook(ReturnFileCaptionHook hook);
