#include "program/shell/resizer.h"

#include <cmath>

#include "platform/vcl/stdctrls.h"
#include "program/shell/rounding.h"
#include "program/shell/textlbl.h"

// ------------------------------------------------------------ TSingleResizer

TSingleResizer::TSingleResizer(TControl* control, TControl* owner) {
  if (control == nullptr) throw EResizerException("TSingleResizer created without a component link");
  if (owner == nullptr) throw EResizerException("TSingleResizer created without a parent form link");
  Control = control;
  Owner = owner;
  // Text labels size themselves to their caption: they keep their width.
  ScaleWidth = !Is<TLabel>(control);
  RecordedHeight = control->Height();
  RecordedLeft = control->Left();
  RecordedTop = control->Top();
  RecordedWidth = control->Width();
  OwnerHeight = owner->Height();
  OwnerWidth = owner->Width();
}

void TSingleResizer::Resize(double heightRatio, double widthRatio) {
  if (Control == nullptr || Control->Align() == alClient) return;
  int left = Control->Left();
  int top = Control->Top();
  int width = Control->Width();
  int height = Control->Height();
  if (Owner->Height() == OwnerHeight && Owner->Width() == OwnerWidth) {
    if (ScaleHeight) height = RecordedHeight;
    if (ScaleWidth) width = RecordedWidth;
    if (ScaleLeft) left = RecordedLeft;
    if (ScaleTop) top = RecordedTop;
  } else {
    if (ScaleHeight) height = RoundHalfEven(RecordedHeight * heightRatio);
    if (ScaleWidth) width = RoundHalfEven(RecordedWidth * widthRatio);
    if (ScaleLeft) left = RoundHalfEven(RecordedLeft * widthRatio);
    if (ScaleTop) top = RoundHalfEven(RecordedTop * heightRatio);
  }
  Control->SetBounds(left, top, width, height);
}

// -------------------------------------------------------------- TFormResizer

namespace {
TComponent* CheckedOwner(TComponent* owner) {
  if (owner == nullptr) throw EResizerException("TFormResizer created without an owner");
  if (!Is<TControl>(owner)) throw EResizerException("TFormResizer owner must be a panel or form");
  return owner;
}
}  // namespace

TFormResizer::TFormResizer(TComponent* owner) : TComponent(CheckedOwner(owner)) {}

TFormResizer::~TFormResizer() = default;

TControl* TFormResizer::OwnerControl() const { return dynamic_cast<TControl*>(Owner()); }

void TFormResizer::NotifyPostResize(TControl* comp, double heightRatio, double widthRatio) {
  if (OnPostResize.Assigned()) OnPostResize(this, comp, heightRatio, widthRatio);
}

void TFormResizer::CaptureLayout() {
  if (recorded_) return;
  TControl* owner = OwnerControl();
  if (owner == nullptr) return;
  recorded_ = true;
  recorded_height_ = owner->Height();
  recorded_width_ = owner->Width();
  for (int i = 0; i < owner->ComponentCount(); ++i) {
    auto* control = dynamic_cast<TControl*>(owner->Components(i));
    if (control == nullptr) continue;
    resizers_.push_back(std::make_unique<TSingleResizer>(control, owner));
    control->FreeNotification(this);
  }
}

void TFormResizer::ResizeControls() {
  TControl* owner = OwnerControl();
  if (owner == nullptr || !recorded_) return;
  if (EnforceMinSize) {
    if (owner->Height() < recorded_height_) owner->SetHeight(recorded_height_);
    if (owner->Width() < recorded_width_) owner->SetWidth(recorded_width_);
  }
  const double heightRatio = recorded_height_ == 0 ? 1.0 : static_cast<double>(owner->Height()) / recorded_height_;
  const double widthRatio = recorded_width_ == 0 ? 1.0 : static_cast<double>(owner->Width()) / recorded_width_;
  for (std::size_t i = 0; i < resizers_.size(); ++i) {
    TSingleResizer& r = *resizers_[i];
    if (r.Control == nullptr) continue;
    r.Resize(heightRatio, widthRatio);
    NotifyPostResize(r.Control, heightRatio, widthRatio);
  }
}

void TFormResizer::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation != opRemove) return;
  for (auto& r : resizers_)
    if (r->Control == component) r->Control = nullptr;
}
