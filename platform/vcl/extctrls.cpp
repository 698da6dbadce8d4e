#include "platform/vcl/extctrls.h"

#include "platform/win32/win32.h"

TTimer::TTimer(TComponent* owner) : TComponent(owner) {
  window_ = CreateMessageWindow([this](HWND, UINT msg, WPARAM, LPARAM) -> LRESULT {
    if (msg == WM_TIMER) Timer();
    return 0;
  });
}

TTimer::~TTimer() {
  KillTimer(window_, 1);
  DestroyWindow(window_);
}

void TTimer::UpdateTimer() {
  KillTimer(window_, 1);
  if (ComponentState().Contains(csLoading)) return;
  if (interval_ != 0 && enabled_ && on_timer_.Assigned()) {
    if (SetTimer(window_, 1, interval_, nullptr) == 0) throw EOutOfResources("Not enough timers available");
  }
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  UpdateTimer();
}

void TTimer::SetInterval(unsigned interval) {
  if (interval == interval_) return;
  interval_ = interval;
  UpdateTimer();
}

void TTimer::SetOnTimer(TNotifyEvent handler) {
  on_timer_ = std::move(handler);
  UpdateTimer();
}

void TTimer::Loaded() {
  TComponent::Loaded();
  UpdateTimer();
}

void TTimer::Timer() {
  if (on_timer_) on_timer_(this);
}
