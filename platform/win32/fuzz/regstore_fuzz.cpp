// Feeds arbitrary bytes to the registry store reader: as they come (nearly
// always refused by the checksum), and with the checksum made right, so that
// the structure behind it is reached. Every read must end with a yes or a
// no, never past the bytes; whatever reads must write a store that reads
// again and writes the same bytes (the writer puts keys in its own order).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/win32/regstore.h"

namespace {

void readAndWriteBack(const std::string& bytes) {
  RegKey root;
  if (!ReadRegistryStore(bytes, &root)) return;
  const std::string written = WriteRegistryStore(root);
  RegKey again;
  if (!ReadRegistryStore(written, &again) || WriteRegistryStore(again) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  readAndWriteBack(bytes);
  if (bytes.size() >= 4) {
    const std::uint32_t sum = RegistryStoreChecksum(std::string_view(bytes).substr(0, bytes.size() - 4));
    for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + i] = static_cast<char>((sum >> (8 * i)) & 0xFF);
    readAndWriteBack(bytes);
  }
  return 0;
}
