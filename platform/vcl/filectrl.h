// The file list box.
#pragma once

#include <string>

#include "platform/vcl/stdctrls.h"

// The files of a folder that match a mask ("*.*" every file; several masks
// joined by ';'), in name order (letter case ignored), folders left out.
class TFileListBox : public TCustomListBox {
 public:
  explicit TFileListBox(TComponent* owner);
  const std::string& Directory() const { return directory_; }
  void SetDirectory(const std::string& directory);
  const std::string& Mask() const { return mask_; }
  void SetMask(const std::string& mask);
  // The full name of the selected file; empty when none. Setting it selects
  // the file of that name (changing the folder when it names another).
  std::string FileName() const;
  void SetFileName(const std::string& fileName);
  bool ShowGlyphs = false;
  // Reads the folder again.
  void Update();
  void Loaded() override;

 private:
  std::string directory_;
  std::string mask_ = "*.*";
};
