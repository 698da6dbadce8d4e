/*
 * Turns mouse moves into seed bytes for CSimpleRNG. The host installed by SetSeedDialogHost feeds
 * events to the dialog until it has ended; the move count and last sample are shared by all
 * dialogs.
 */
#include "security/cryptoenv/seeddialog.h"

#include <atomic>
#include <cstdio>

#include "platform/win32/winclock.h"
#include "security/cryptoenv/randgen.h"

namespace {

// The dialog's state, which lives for the whole process.
short s_moves = -1;
DWORD s_tick = 0;
int s_x = 0;
int s_y = 0;

// The bytes that a full run collects.
constexpr short kFullRun = 1024;

std::atomic<CSeedDialogHost*> s_host{nullptr};

}  // namespace

CSeedDialogHost::~CSeedDialogHost() = default;

CSeedDialogHost* SetSeedDialogHost(CSeedDialogHost* host) { return s_host.exchange(host); }

short CSeedDialog::moveCounter() { return s_moves; }

void CSeedDialog::run() {
  // The pointer is read once, so a replaced host must stay alive until its run returns.
  if (CSeedDialogHost* host = s_host.load()) {
    host->runModal(*this);
    return;
  }
  m_ended = true;
}

void CSeedDialog::open(int screenWidth, int screenHeight, int width, int height) {
  m_left = (screenWidth - width) / 2;
  m_top = (screenHeight - height) / 2;
}

void CSeedDialog::mouseMove(int x, int y) {
  if (m_ended) return;
  const short before = s_moves++;
  // Counts 0, 5 and 10 write bytes 1, 6 and 11; the initial -1 gives remainder -1 and writes
  // nothing. The last write is at 1021.
  if (before % 5 == 0) {
    const DWORD t = GetTickCount();
    CSimpleRNG::s_SeedData[s_moves] = static_cast<unsigned char>(y + t + x - s_tick - s_x - s_y);
    s_tick = t;
    s_x = x;
    s_y = y;
  }
  if (s_moves > kFullRun) {
    m_ended = true;
    s_moves = 0;
    return;
  }
  char text[64];
  std::snprintf(text, sizeof text, "You have generated %d of 1024 random bytes", s_moves);
  m_status = text;
}

void CSeedDialog::command(int id) {
  if (id == kOk || id == kCancel) m_ended = true;
}

void CSeedDialog::close() { m_ended = true; }
