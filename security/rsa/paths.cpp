#include "security/rsa/paths.h"

#include <strings.h>

#if defined(__x86_64__) && defined(__GNUC__)
#include <cpuid.h>
#endif

#include <atomic>
#include <cstdlib>

#include "security/rsa/adx.h"

namespace qorsa {

namespace {

bool processorRuns(Path path) {
#if defined(__x86_64__) && defined(__GNUC__)
  // BMI2 and ADX: bits 8 and 19 of EBX in CPUID leaf 7 (they use the
  // general registers only, so the operating system has nothing to enable).
  static const bool adx = [] {
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (__get_cpuid_count(7, 0, &a, &b, &c, &d) == 0) return false;
    return (b & (1u << 8)) != 0 && (b & (1u << 19)) != 0;
  }();
  // The multiply-add instructions on 256-bit vectors with the AVX-512
  // masks, and MULX beside them: AVX-512 F, VL and IFMA and BMI2 (the
  // compiler's check includes the operating system's support for the
  // AVX-512 state).
  static const bool ifma = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") &&
           __builtin_cpu_supports("avx512ifma") && __builtin_cpu_supports("bmi2");
  }();
  switch (path) {
    case Path::kPortable:
      return true;
    case Path::kAdx:
      return QORSA_HAVE_ADX && adx;
    case Path::kIfma:
      return ifma;
  }
  return false;
#else
  return path == Path::kPortable;
#endif
}

Path fastestPath() {
  if (processorRuns(Path::kIfma)) return Path::kIfma;
  if (processorRuns(Path::kAdx)) return Path::kAdx;
  return Path::kPortable;
}

Path chosenAtStart() {
  static const Path chosen = pathFromSetting(std::getenv("QORSA32_PATH"), fastestPath(), processorRuns);
  return chosen;
}

constexpr int kNotForced = -1;
std::atomic<int> forced{kNotForced};

}  // namespace

const char* pathName(Path path) {
  switch (path) {
    case Path::kPortable:
      return "portable";
    case Path::kAdx:
      return "adx";
    case Path::kIfma:
      return "ifma";
  }
  return "";
}

bool pathAvailable(Path path) { return processorRuns(path); }

std::vector<Path> availablePaths() {
  std::vector<Path> paths;
  for (Path p : {Path::kPortable, Path::kAdx, Path::kIfma}) {
    if (processorRuns(p)) paths.push_back(p);
  }
  return paths;
}

Path pathFromSetting(const char* setting, Path best, bool (*available)(Path)) {
  if (setting == nullptr) return best;
  for (Path p : {Path::kPortable, Path::kAdx, Path::kIfma}) {
    if (strcasecmp(setting, pathName(p)) == 0) return available(p) ? p : best;
  }
  return best;
}

Path currentPath() {
  const int f = forced.load(std::memory_order_relaxed);
  return f == kNotForced ? chosenAtStart() : static_cast<Path>(f);
}

bool adxInUse() {
  const Path p = currentPath();
  return p == Path::kAdx || (p == Path::kIfma && processorRuns(Path::kAdx));
}

void forcePath(Path path) {
  if (processorRuns(path)) forced = static_cast<int>(path);
}

void unforcePath() { forced = kNotForced; }

}  // namespace qorsa
