// The return file: the whole return - signature, interview position, page
// history and every field that holds a value, worksheet sets included - in one
// file enciphered under a key made from the tax file number.
//
// Beside the return file, with the same base name: ".BAK", the version before
// the last save, and ".SEC", the plain form, which exists only while a save or
// an open runs.
//
// A read or write error raises EInOutError ("Read beyond end of file" for a
// file cut short inside a record); the cipher raises ECipherException for a
// file too short to decipher. The user interface is reached only through the
// two hooks at the end.
#pragma once

#include <functional>
#include <string>

#include "navstate.h"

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

// Writes the return to `fileName` (nothing for an empty name). The file is
// written in full under a temporary name first and then renamed, so a save
// that fails leaves the previous file as it was; a file that cannot be created
// is not reported. Does not clear ReturnModified.
void SaveReturnFile(const std::string& fileName);

// Reads a return file into the cleared field store, the position and the page
// history. A file that does not decipher to a return (a wrong tax file number)
// shows "Unable to open file - " + name and leaves the return in memory as it was.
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
