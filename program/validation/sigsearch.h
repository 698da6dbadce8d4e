// The signature-file search: looks for the taxpayer's digital signature files
// ("*.p7m") under one search root or all of them and copies every file found
// into the program folder, where the securing hand-off tries them.
//
// Search roots stand for the drives: the setting SearchRoots of the section
// Settings of morvane.ini (folders separated by ';'), by default the home
// folder and the mounted removable media; the first root takes the place of
// drive C. The search is bounded: it never follows a symbolic link, stays on
// the file system of its root, leaves out /proc, /sys, /dev and /run, enters
// no hidden folder (a name beginning with ".") and no read-only one (its owner
// has no write bit), passes over folders it cannot read, and visits each
// folder once. Copied files are readable by the user alone (mode 0600).
// The dialog (program/validation/pages) shows it; the search reaches the
// dialog through the hooks below.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

extern const char SignatureFilePattern[];  // "*.p7m"

// What the search shows. A hook left empty shows nothing (Ask: answers No).
struct TSignatureSearchHooks {
  std::function<void(const std::string& text)> Status;        // the status line
  std::function<void()> ProcessMessages;                      // lets pending window messages run
  std::function<void(int position, int count)> Progress;      // the gauge, one step per root
  std::function<void(const std::string& text)> Information;   // information dialog, OK
  std::function<bool(const std::string& text)> AskOverwrite;  // error dialog, Yes (true) or No
};
extern TSignatureSearchHooks SignatureSearchHooks;

// The search roots, in order.
std::vector<std::string> SignatureSearchRoots();

// The root exists and its file system reports a size above 0. When not, the
// information "Drive <root> is not ready\rPlease click OK button to skip." is
// shown.
bool DriveReady(const std::string& root);

// Copies a found file onto the target: nothing when the source is missing or
// is the target (letter case ignored); an existing target only after the user
// agreed to overwrite it ("File <name> already exists in target directory,
// overwrite?"). A failure while copying is passed over. True only when the
// user agreed to overwrite.
bool CopySignatureFile(const std::string& source, const std::string& target);

class TSignatureSearch {
 public:
  // Full names of the files found by the last Start, in the order found.
  std::vector<std::string> Found;

  // Searches every ready root (allRoots) or the root `selected`, copies what
  // it found into the program folder, makes that folder current and shows
  // the result in the status line. Gives the number of files found.
  int Start(const std::vector<std::string>& roots, bool allRoots, int selected, const std::string& programFolder);

  void SearchDrive(const std::string& root, const std::string& pattern);
  void SearchFolderTree(const std::string& folder);
  void ListSignatureFiles(const std::string& folder);

 private:
  std::string pattern_;
  unsigned long long device_ = 0;  // the root's file system
  std::set<std::pair<unsigned long long, unsigned long long>> visited_;
};
