// The arithmetic paths of the RSA library and the choice among them.
//
// Each path gives the same results; they differ in the instructions they use:
//   portable  plain C++ (64-bit products through unsigned __int128);
//   adx       Montgomery products on MULX, ADCX and ADOX (x86-64 with BMI2
//             and ADX);
//   ifma      the 52-bit multiply-add units (AVX-512 IFMA) for the private
//             operation's two exponentiations side by side and for the public
//             exponent, where the sizes suit them, the other work as on the
//             adx path where the processor has it, else as on the portable
//             one.
// By default the library takes the fastest path the processor runs (ifma,
// then adx, then portable). The environment variable QORSA32_PATH
// ("portable", "adx" or "ifma"), read once when the library first needs a
// path, forces one, so that each path can be tested and measured on any
// machine that runs it; a path the processor does not run, or any other
// value, leaves the default. Internal to qorsa32.
#ifndef QORSA_PATHS_H
#define QORSA_PATHS_H

#include <vector>

namespace qorsa {

enum class Path { kPortable, kAdx, kIfma };

// The path's name as QORSA32_PATH spells it.
const char* pathName(Path path);

// Whether this processor (and its operating system) runs the path.
bool pathAvailable(Path path);

// The paths this processor runs, portable first.
std::vector<Path> availablePaths();

// The path a setting of QORSA32_PATH chooses (null: not set) on a processor
// whose fastest path is `best` and which runs what `available` says.
Path pathFromSetting(const char* setting, Path best, bool (*available)(Path));

// The path in use.
Path currentPath();

// Whether the current path has the adx Montgomery products (the adx path,
// and the ifma path on a processor with BMI2 and ADX).
bool adxInUse();

// Tests: forces a path this processor runs (from now on, for every thread),
// and goes back to the one chosen at start.
void forcePath(Path path);
void unforcePath();

}  // namespace qorsa

#endif  // QORSA_PATHS_H
