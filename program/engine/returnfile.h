// The return file: the whole return - signature, interview position, page
// history and every field that holds a value, worksheet sets included - in one
// file enciphered under a key made from the tax file number.
//
// Beside the return file, with the same base name: ".BAK", the version before
// the last save (the old file itself under a second name when it is the
// program's own, else a copy). The plain form (returnformat.h) never touches
// the disk: it is enciphered and deciphered in memory. A save writes each new
// file in full under a temporary name beside it (its name + ".new") and renames
// it into place: first the new return, whole, then the previous version under
// the ".BAK"'s temporary, then the return takes its name and last the previous
// version the ".BAK"'s, so that at every moment the file is whole and the
// version before it is kept. The next open or save of that return finishes what
// a stopped save left (an open puts a new return that reads whole under its key
// in place; a save puts its own there) and removes a ".SEC" file
// (where plain forms were once kept).
//
// A file cut short inside a record raises EInOutError ("Read beyond end of
// file"); the cipher raises ECipherException for a file too short to decipher.
// Either way the return in memory stays as it was. The user interface is
// reached only through the two hooks at the end.
#pragma once

#include <sys/types.h>

#include <array>
#include <cstddef>
#include <functional>
#include <string>

#include "program/engine/navstate.h"

// The full path of the return now open; empty when none. Saves and the caption use it.
extern std::string ReturnFileName;

// The key text of a return file: the digits of a tax file number, every other
// character left out. Its bytes are overwritten when the key is wiped,
// assigned another key or destroyed; a copy is a key of its own.
class TReturnKey {
 public:
  TReturnKey() = default;
  explicit TReturnKey(const std::string& taxFileNumber);
  TReturnKey(const TReturnKey& other);
  TReturnKey& operator=(const TReturnKey& other);
  ~TReturnKey();

  const std::string& Digits() const { return digits_; }
  bool Empty() const { return digits_.empty(); }
  // Overwrites the digits and empties the key.
  void Wipe();

 private:
  std::string digits_;
};

// Overwrites a text that held a key (a tax file number as typed) and empties it.
void WipeText(std::string& text);

// The key of the return in the field store: the digits of field 1, the tax
// file number. Every save writes under it.
TReturnKey ReturnKeyOfStore();

// Writes the return to `fileName`, enciphered under `key`; true when it was
// written. The previous version is kept as ".BAK", and the new return
// replaces the file in one rename, so whenever a save stops the file holds the
// old or the new return, whole, and the version before it is kept (as the
// ".BAK", or under its temporary once the new return is in place, which the
// next open or save makes the ".BAK"); a save that fails before the new
// return is in place leaves the file and its ".BAK" as they were. A failure
// is shown through the error hook as "Unable to save file - " + name + " ("
// + reason + ")" and gives false; an empty name does nothing and gives
// false. Does not clear ReturnModified.
bool SaveReturnFile(const std::string& fileName, const TReturnKey& key);

// A digest (SHA-256) of the return as a save would write it before it is
// enciphered: the position, the history and every field that holds a value.
// Two equal digests save to the same file; the plain form is not kept.
std::array<unsigned char, 32> ReturnDigest();

// Reads a return file, deciphered under `key`, into the cleared field store,
// the position and the page history; true when the return was read (also a
// file that holds no fields). A save stopped beside the file is finished
// first: its new return, when it reads whole under `key`, takes the file's
// place (the file becoming the ".BAK") and is what is read. The whole file is read first; the return in
// memory changes only when all of it has been read. A file that does not
// decipher to a return (a wrong tax file number), or one far larger than any
// return, shows "Unable to open file - " + name; a bad field id or a damaged
// record shows "Error reading file, field tag = " + id + " last tag = " + the
// last good id. Neither changes the field store, the position, the history or
// ReturnFileName, and both give false.
bool LoadReturnFile(const std::string& fileName, const TReturnKey& key);

// What the main window keeps from one Open to the next: the key with which
// the last return was read, and whether a return has been read in this run.
struct TOpenedReturn {
  // The key of the last read; empty after a read that failed and once the
  // return is closed.
  TReturnKey Key;
  // Set once a return file has been read in this run; cleared while a read
  // is prepared and when it fails.
  bool Loaded = false;

  // Reads `fileName` as Open does: under the key of the number typed, or -
  // when nothing was typed and a return has been read before - under the key
  // of the return in memory. True when the return was read; a read that fails
  // or raises (as LoadReturnFile) wipes the key and leaves Loaded cleared.
  bool Open(const std::string& fileName, const TReturnKey& typed);
  // Reads back a return just written from the store, under the key of the
  // store, whatever an earlier Open used.
  bool Reopen(const std::string& fileName);
  // The return is closed: its key is wiped. Loaded stays.
  void Close() { Key.Wipe(); }

 private:
  bool Read(const std::string& fileName);
};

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
