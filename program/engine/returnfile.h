// The return file: the whole return - signature, interview position, page
// history and every field that holds a value, worksheet sets included - in one
// file enciphered under a key made from the tax file number.
//
// Beside the return file, with the same base name: ".BAK", the version before
// the last save (the old file itself under a second name when it is the
// program's own, else a copy). The plain form never touches the disk: it is
// enciphered and deciphered in memory. A save writes each new file in full
// under a temporary name beside it (its name + ".new") and renames it into
// place: first the new return, whole, then the ".BAK", then the return takes
// its name, so that the ".BAK" changes only once the new return is whole on
// the disk. A ".SEC" file (where plain forms were once kept) or a temporary
// left by a save that was stopped is removed by the next save of that return
// (the return's own temporary also by an open).
//
// A file cut short inside a record raises EInOutError ("Read beyond end of
// file"); the cipher raises ECipherException for a file too short to decipher.
// Either way the return in memory stays as it was. The user interface is
// reached only through the two hooks at the end.
#pragma once

#include <sys/types.h>

#include <cstddef>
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

// Writes the return to `fileName`; true when it was written. The previous
// version is kept as ".BAK", and the new return replaces the file in one
// rename, so whenever a save stops the file holds the old or the new return,
// whole, and a save that fails leaves the previous file as it was. A failure is
// shown through the error hook as "Unable to save file - " + name + " (" +
// reason + ")" and gives false; an empty name does nothing and gives false.
// Does not clear ReturnModified.
bool SaveReturnFile(const std::string& fileName);

// Reads a return file into the cleared field store, the position and the page
// history, and sets ReturnFileLoaded (also for a file that holds no fields).
// The whole file is read first; the return in memory changes only when all of
// it has been read. A file that does not decipher to a return (a wrong tax
// file number), or one far larger than any return, shows "Unable to open file
// - " + name; a bad field id or a damaged record shows "Error reading file,
// field tag = " + id + " last tag = " + the last good id. Neither changes the
// field store, the position, the history or ReturnFileName.
void LoadReturnFile(const std::string& fileName);

// The size above which a file is refused without being read.
extern const std::size_t MaxReturnFileSize;

// True when the current folder holds a file matching "*.TAX" (any letter case).
bool SavedReturnsExist();

// --- File operations ----------------------------------------------------------------

// Every file operation of SaveReturnFile and LoadReturnFile that opens, reads,
// writes, syncs, renames, links or removes goes through this table, which holds the
// system calls; a test may replace an entry to fail or stop any one of them.
struct ReturnFileOperations {
  int (*Open)(const char* path, int flags, mode_t mode);
  ssize_t (*Read)(int fd, void* buffer, std::size_t count);
  ssize_t (*Write)(int fd, const void* buffer, std::size_t count);
  int (*Fsync)(int fd);
  int (*Close)(int fd);
  int (*Rename)(const char* from, const char* to);
  int (*Unlink)(const char* path);
  // Syncs a file's data and what is needed to read it back (its size), not
  // its times: enough for a temporary that a rename then puts in place.
  int (*Datasync)(int fd);
  // Gives an existing file a second name (the ".BAK" of the previous version).
  int (*Link)(const char* from, const char* to);
};
extern ReturnFileOperations ReturnFileOps;
extern const ReturnFileOperations SystemFileOperations;

// --- Hooks into the user interface ------------------------------------------------

// The error dialog (one OK button) with the given text. Without a hook nothing is shown.
using ReturnFileErrorHook = std::function<void(const std::string& text)>;
void SetReturnFileErrorHook(ReturnFileErrorHook hook);

// The main window's caption. Without a hook nothing is shown.
using ReturnFileCaptionHook = std::function<void(const std::string& caption)>;
void SetReturnFileCaptionHook(ReturnFileCaptionHook hook);
