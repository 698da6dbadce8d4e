// Syncs that return at once, for a test whose return files are damaged or
// compared and thrown away: what it checks is what a save writes and a load
// reads, never that the file outlives a crash. While a TNoSyncs lives, the
// fsync and fdatasync of every save return 0 without waiting on the disk; the
// tests of a save's durability and of its failing syncs keep the system's
// calls.
#pragma once

#include "program/engine/returnfile.h"

namespace engine_test {

class TNoSyncs {
 public:
  TNoSyncs() : saved_(ReturnFileOps) {
    ReturnFileOps.Fsync = [](int) { return 0; };
    ReturnFileOps.Datasync = [](int) { return 0; };
  }
  ~TNoSyncs() { ReturnFileOps = saved_; }
  TNoSyncs(const TNoSyncs&) = delete;
  TNoSyncs& operator=(const TNoSyncs&) = delete;

 private:
  const ReturnFileOperations saved_;
};

}  // namespace engine_test
