// The counter of the processor's test builds.
#include "platform/qohsp/testing/hspcount.h"

#include <map>
#include <mutex>
#include <string>

namespace {

// Built on first use, so calls made during static initialisation find it ready.
std::mutex& countLock() {
  static std::mutex m;
  return m;
}

std::map<std::string, int>& counts() {
  static std::map<std::string, int> c;
  return c;
}

}  // namespace

extern "C" void QoHspTestCount(const char* entry) {
  std::lock_guard<std::mutex> hold(countLock());
  // A null pointer cannot make a std::string; a new name starts at 0, so its first call gives 1.
  ++counts()[entry ? entry : ""];
}

int QoHspTestCalls(const char* entry) {
  std::lock_guard<std::mutex> hold(countLock());
  // Unlike operator[], find adds no entry for an uncounted name.
  const auto it = counts().find(entry ? entry : "");
  return it == counts().end() ? 0 : it->second;
}

void QoHspTestReset() {
  std::lock_guard<std::mutex> hold(countLock());
  counts().clear();
}
