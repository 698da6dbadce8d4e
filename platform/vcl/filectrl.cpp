/*
 * Fills a list box with the names of the files in one folder that match a mask. Changing the
 * folder or the mask rereads the disk at once, except while the component loads, when the single
 * read waits for Loaded. Each read rebuilds the list and drops the selection.
 */
#include "platform/vcl/filectrl.h"

#include <algorithm>

#include "platform/win32/win32.h"

namespace {

// Stops at one character so that the root "/" survives; "/data//" becomes "/data".
std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
  return path;
}

}  // namespace

TFileListBox::TFileListBox(TComponent* owner) : TCustomListBox(owner) {
  SetBounds(0, 0, 145, 97);
  SetSorted(true);
  directory_ = GetCurrentDir();
}

void TFileListBox::SetDirectory(const std::string& directory) {
  directory_ = WithoutTrailingSlash(directory);
  if (directory_.empty()) directory_.assign(1, '/');
  if (!ComponentState().Contains(csLoading)) Update();
}

void TFileListBox::SetMask(const std::string& mask) {
  mask_ = mask.empty() ? std::string("*.*") : mask;
  if (!ComponentState().Contains(csLoading)) Update();
}

void TFileListBox::Loaded() {
  TCustomListBox::Loaded();
  Update();
}

void TFileListBox::Update() {
  std::string spec;
  // "*.*" means every file, with or without an extension.
  for (const std::string& part : [&] {
         std::vector<std::string> parts;
         std::size_t start = 0;
         while (true) {
           const std::size_t semi = mask_.find(';', start);
           // For the last part semi is npos, so the count is huge and substr stops at the end of
           // the mask; "*.c; *.h" gives "*.c" and "*.h".
           parts.push_back(Trim(mask_.substr(start, semi - start)));
           if (semi == std::string::npos) break;
           start = semi + 1;
         }
         return parts;
       }()) {
    if (!spec.empty()) spec += ';';
    spec += part == "*.*" ? std::string("*") : part;
  }
  Items()->BeginUpdate();
  Items()->Clear();
  TSearchRec rec;
  if (FindFirst(IncludeTrailingBackslash(directory_) + "*", faAnyFile, rec) == 0) {
    do {
      // faAnyFile lets folders through the search, so they are dropped here.
      if ((rec.Attr & faDirectory) == 0 && PathMatchSpec(rec.Name.c_str(), spec.c_str())) Items()->Add(rec.Name);
    } while (FindNext(rec) == 0);
    FindClose(rec);
  }
  Items()->EndUpdate();
  SetItemIndex(-1);
}

std::string TFileListBox::FileName() const {
  if (ItemIndex() < 0) return "";
  return IncludeTrailingBackslash(directory_) + Items()->Strings(ItemIndex());
}

void TFileListBox::SetFileName(const std::string& fileName) {
  const std::string dir = ExtractFilePath(fileName);
  if (!dir.empty() && !SameText(WithoutTrailingSlash(dir), directory_)) SetDirectory(dir);
  // Looked up after any folder change, since that refills the list; a name not found gives -1, no
  // selection.
  SetItemIndex(Items()->IndexOf(ExtractFileName(fileName)));
}
