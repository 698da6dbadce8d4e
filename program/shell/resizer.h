// Keeps the controls of a window in proportion when the window is resized.
// Every control is scaled from the bounds it had when the layout was
// recorded, so repeated resizing does not drift and the recorded size
// restores every control exactly.
#pragma once

#include <memory>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "platform/vcl/controls.h"

class EResizerException : public Exception {
 public:
  using Exception::Exception;
};

using TPostResizeEvent = TEvent<void(TObject* Sender, TControl* Comp, double HeightRatio, double WidthRatio)>;

// The recorded bounds of one control and of its owner at that time.
class TSingleResizer : public TObject {
 public:
  TSingleResizer(TControl* control, TControl* owner);
  TControl* Control = nullptr;  // cleared when the control is destroyed
  TControl* Owner = nullptr;
  bool ScaleHeight = true;
  bool ScaleLeft = true;
  bool ScaleTop = true;
  bool ScaleWidth = true;
  int RecordedHeight = 0;
  int RecordedLeft = 0;
  int RecordedTop = 0;
  int RecordedWidth = 0;
  int OwnerHeight = 0;
  int OwnerWidth = 0;
  // Scales the control for the owner's present size.
  void Resize(double heightRatio, double widthRatio);
};

class TFormResizer : public TComponent {
 public:
  explicit TFormResizer(TComponent* owner);
  ~TFormResizer() override;

  bool EnforceMinSize = false;
  TPostResizeEvent OnPostResize;

  virtual void NotifyPostResize(TControl* comp, double heightRatio, double widthRatio);
  // Records the owner's size and the bounds of its controls (the first call only).
  virtual void CaptureLayout();
  // Rescales every recorded control for the owner's present size.
  virtual void ResizeControls();

  bool Recorded() const { return recorded_; }
  int RecordedHeight() const { return recorded_height_; }
  int RecordedWidth() const { return recorded_width_; }
  int ResizerCount() const { return static_cast<int>(resizers_.size()); }
  const TSingleResizer& Resizers(int index) const { return *resizers_.at(static_cast<std::size_t>(index)); }

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  TControl* OwnerControl() const;
  int recorded_height_ = 0;
  int recorded_width_ = 0;
  bool recorded_ = false;
  std::vector<std::unique_ptr<TSingleResizer>> resizers_;
};
