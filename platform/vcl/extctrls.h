// Timers.
#pragma once

#include "platform/vcl/classes.h"
#include "platform/win32/wintypes.h"

// Ticks every Interval milliseconds of the process clock while Enabled, the
// interval is above 0 and OnTimer is set; changing any of them restarts the count.
class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  unsigned Interval() const { return interval_; }
  void SetInterval(unsigned interval);
  const TNotifyEvent& OnTimer() const { return on_timer_; }
  void SetOnTimer(TNotifyEvent handler);
  void Loaded() override;

 protected:
  virtual void Timer();

 private:
  void UpdateTimer();
  bool enabled_ = true;
  unsigned interval_ = 1000;
  TNotifyEvent on_timer_;
  HWND window_ = nullptr;
};
