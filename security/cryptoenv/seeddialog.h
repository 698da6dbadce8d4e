// The "Random Number Seeding" dialog (resource 101), which gathers random
// bytes from the user's mouse for the first seed of the generator seeded
// from the user. The library keeps the dialog's template and handles its
// messages; showing it is left to a host that the application installs, so
// that QOCRY32 itself needs no GUI. Without a host the dialog ends at once
// with nothing collected (as under the securing program).
#pragma once

#include <string>

#include "security/cryptoenv/qocryapi.h"

class QOCRY32_API CSeedDialog {
 public:
  // The template of resource 101, in dialog units.
  static constexpr int kResourceId = 101;
  static constexpr const char* kCaption = "Random Number Seeding";
  static constexpr int kWidth = 304;
  static constexpr int kHeight = 280;
  static constexpr const char* kFont = "MS Sans Serif";
  static constexpr int kFontPoints = 8;
  // The group box at (10, 12), 265 x 233.
  static constexpr const char* kGroupText = "Obtain a Random Source";
  // The instruction at (76, 25), 151 x 27.
  static constexpr const char* kInstruction = "Move the mouse around in any fashion to generate random data.";
  // The centred status text, control 1002, at (60, 130), 154 x 9.
  static constexpr int kStatusId = 1002;
  static constexpr const char* kStatusStart = "Move mouse to here !";
  // The buttons whose command ends the dialog.
  static constexpr int kOk = 1;
  static constexpr int kCancel = 2;

  CSeedDialog() = default;
  CSeedDialog(const CSeedDialog&) = delete;
  CSeedDialog& operator=(const CSeedDialog&) = delete;

  // The dialog opens: it is centred on a screen whose full-screen client
  // area is screenWidth x screenHeight, keeping its size width x height
  // (the host's pixels).
  void open(int screenWidth, int screenHeight, int width, int height);
  int left() const { return m_left; }
  int top() const { return m_top; }

  // A mouse move over the dialog with the cursor at (x, y). Each move is
  // counted; every fifth one collects a byte from the position and the tick
  // count (GetTickCount) into CSimpleRNG::s_SeedData. When the count passes
  // 1024 the dialog ends and the count starts again from 0; otherwise the
  // status text shows it.
  void mouseMove(int x, int y);
  // A command: OK and Cancel end the dialog with what has been collected;
  // other ids are not handled.
  void command(int id);
  // The close box: ends the dialog likewise.
  void close();

  // Runs the dialog through the installed host; without one it ends at
  // once, with nothing collected.
  void run();

  bool ended() const { return m_ended; }
  // The text of control 1002.
  const std::string& statusText() const { return m_status; }

  // The process-wide move count: -1 when the library is loaded; a run ended
  // early leaves it where it stopped, and the next run goes on from there.
  static short moveCounter();

 private:
  int m_left = 0;
  int m_top = 0;
  bool m_ended = false;
  std::string m_status = kStatusStart;
};

// Shows the seeding dialog to the user.
class QOCRY32_API CSeedDialogHost {
 public:
  virtual ~CSeedDialogHost();
  // Runs the dialog modally (no owner): opens it and hands it the user's
  // mouse moves, commands and close box until it has ended.
  virtual void runModal(CSeedDialog& dialog) = 0;
};

// Installs the process's dialog host (null: none) and returns the previous
// one. The host is not owned.
QOCRY32_API CSeedDialogHost* SetSeedDialogHost(CSeedDialogHost* host);
