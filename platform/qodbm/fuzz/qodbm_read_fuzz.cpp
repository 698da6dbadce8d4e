// Feeds arbitrary files to the record-file library: each is opened with the
// store type its header names, read in every mode, changed and opened again.
// Every call must end with one of the library's statuses, never reading or
// writing past the file or the record buffer; a file that opened must still
// open after the changes.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/qodbm/qodbm.h"

namespace {

std::size_t g_recordSize = 1;

// Keys: the first four bytes (fewer in smaller records); the partial rule
// looks at the first byte only.
short exactRule(const unsigned char* a, const unsigned char* b) {
  for (std::size_t i = 0; i < g_recordSize && i < 4; ++i)
    if (a[i] != b[i]) return 0xFE;
  return 0;
}
short partialRule(const unsigned char* a, const unsigned char* b) { return a[0] == b[0] ? 0 : 0xFE; }

void expectKnown(unsigned short st) {
  if (st != QODBM_OK && (st < QODBM_BAD_ARGUMENT || st > QODBM_NOT_OPEN)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const int fd = memfd_create("qodbm-fuzz", MFD_CLOEXEC);
  if (fd < 0) return 0;
  if (size && write(fd, data, size) != static_cast<ssize_t>(size)) {
    close(fd);
    return 0;
  }
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  const short type = size >= 12 ? static_cast<short>(data[10] | (data[11] & 0x7F) << 8) : 1;
  std::size_t recordSize = size >= 16 ? (data[12] | data[13] << 8) : 1;
  if (size >= 16 && (data[14] || data[15])) recordSize = 1;  // the file is refused anyway
  g_recordSize = recordSize ? recordSize : 1;

  void* ctx = nullptr;
  QoDbmNewContext(&ctx);
  const unsigned short opened = QoDbmOpen(path.c_str(), type, QODBM_OPEN_READWRITE, exactRule, partialRule, ctx);
  expectKnown(opened);
  if (opened == QODBM_OK) {
    // The search record: the file's last bytes, as many as a record holds.
    std::vector<unsigned char> record(g_recordSize, 0);
    for (std::size_t i = 0; i < record.size() && i < size; ++i) record[i] = data[size - 1 - i];
    const std::vector<unsigned char> probe = record;
    expectKnown(QoDbmRead(ctx, QODBM_READ_EXACT, record.data()));
    record = probe;
    expectKnown(QoDbmRead(ctx, QODBM_READ_FIRST, record.data()));
    for (int i = 0; i < 64 && QoDbmRead(ctx, QODBM_READ_NEXT, record.data()) == QODBM_OK; ++i) {
    }
    record = probe;
    expectKnown(QoDbmWrite(ctx, record.data()));
    expectKnown(QoDbmUpdate(ctx, record.data()));
    expectKnown(QoDbmDelete(ctx, record.data()));
    expectKnown(QoDbmWrite(ctx, record.data()));
    expectKnown(QoDbmClose(ctx));
    QoDbmDeleteContext(&ctx);
    QoDbmNewContext(&ctx);
    // What the library wrote itself is a record file.
    if (QoDbmOpen(path.c_str(), type, QODBM_OPEN_READ, exactRule, partialRule, ctx) != QODBM_OK) std::abort();
    record = probe;
    expectKnown(QoDbmRead(ctx, QODBM_READ_FIRST, record.data()));
  }
  QoDbmDeleteContext(&ctx);
  close(fd);
  return 0;
}
