// Feeds arbitrary bytes to the return-file reader as the plain form of a
// return: they are enciphered under a fixed tax file number into a file,
// which is opened and, when it was read, recalculated and estimated. Every
// open must end with the return read, or refused with a message or the
// input/output error, never past the input and without a leak. A return that
// was read is saved and read again twice: from the second save on, what is
// written reads back and writes again as the same bytes (the first save may
// still carry an emptied short text, which is written as empty and then no
// more). Every input ends with the store cleared, so that a cell that the
// calculations damaged (a byte written over a pointer) fails in the run of
// the input that damaged it.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "program/engine/estimate.h"
#include "program/engine/fieldstore.h"
#include "program/engine/navstate.h"
#include "program/engine/recalc.h"
#include "program/engine/returncipher.h"
#include "program/engine/returnfile.h"

namespace {

const char* const Tfn = "123456782";

// A folder of its own for the files of the run, removed when the run ends.
std::string Folder() {
  static std::string pattern = "/tmp/returnfile-fuzz.XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  std::atexit([] { std::filesystem::remove_all(pattern); });
  return pattern;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Open(const std::string& path) {
  try {
    return LoadReturnFile(path, TReturnKey(Tfn));
  } catch (const EInOutError&) {
    return false;  // a file cut short inside a record
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string folder = [] {
    NewFieldStore();
    // Nothing here needs to reach the disk.
    ReturnFileOps.Fsync = [](int) { return 0; };
    ReturnFileOps.Datasync = [](int) { return 0; };
    return Folder();
  }();
  static const std::string input = folder + "/IN.TAX";
  static const std::string first = folder + "/FIRST.TAX";
  static const std::string second = folder + "/SECOND.TAX";
  static const std::string third = folder + "/THIRD.TAX";
  {
    std::ofstream out(input, std::ios::binary | std::ios::trunc);
    out << TransformBytes(std::string(reinterpret_cast<const char*>(data), size), KeyFromText(Tfn), true);
  }

  ClearFieldStore();
  ClearPageHistory();
  if (Open(input)) {
    RecalculateTotals();
    CalculateEstimate();
    const TReturnKey key(Tfn);  // the key of the saves, whatever the file put in field 1
    if (!SaveReturnFile(first, key) || !Open(first) || !SaveReturnFile(second, key)) std::abort();
    if (!Open(second) || !SaveReturnFile(third, key)) std::abort();
    if (ReadFile(second) != ReadFile(third)) std::abort();
    RecalculateTotals();
  }
  ClearFieldStore();
  ClearPageHistory();
  return 0;
}
