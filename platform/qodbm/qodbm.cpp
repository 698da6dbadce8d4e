// The record files: the header and slot layout of qodbm.h, searched slot by
// slot under the file's flock.
#include "platform/qodbm/qodbm.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

constexpr unsigned char kMagic[8] = {'Q', 'O', 'D', 'B', 'M', '3', '2', 0};
// The slots follow the header directly, each one mark byte and one record.
constexpr unsigned kHeaderSize = 32;
constexpr unsigned kVersion = 1;
constexpr unsigned kMaxGrowth = 1024;
constexpr unsigned char kLive = 'L';
constexpr unsigned char kFree = 'D';
constexpr std::uint32_t kContextTag = 0x51444243;  // tells a context from stray memory

// Low byte first whatever the machine's own order: the bytes 0x34 0x12 give 0x1234.
unsigned get16(const unsigned char* p) { return p[0] | p[1] << 8; }
std::uint32_t get32(const unsigned char* p) {
  // Each byte is widened before its shift, so that a top byte of 0x80 or more does not run into
  // the sign bit of an int.
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
void put16(unsigned char* p, unsigned v) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
}
void put32(unsigned char* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

bool validFlag(short flag) { return flag >= QODBM_OPEN_READ && flag <= QODBM_OPEN_READWRITE; }

// Whole reads and writes at an offset; false on an error or a short count.
bool readAt(int fd, unsigned char* to, std::size_t n, off_t at) {
  while (n > 0) {
    // Reading at an explicit offset leaves the descriptor's own position out of play, which
    // contexts sharing the descriptor would otherwise disturb.
    const ssize_t got = ::pread(fd, to, n, at);
    if (got < 0 && errno == EINTR) continue;
    // A result of 0 is the end of the file: a partly read header or slot counts as a failure.
    if (got <= 0) return false;
    to += got;
    n -= static_cast<std::size_t>(got);
    at += got;
  }
  return true;
}

bool writeAt(int fd, const unsigned char* from, std::size_t n, off_t at) {
  while (n > 0) {
    const ssize_t put = ::pwrite(fd, from, n, at);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    from += put;
    n -= static_cast<std::size_t>(put);
    at += put;
  }
  return true;
}

bool syncFile(int fd) {
  while (::fdatasync(fd) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

// The folders on the way to path that do not exist yet, made with mode 0700.
bool makeFolders(const std::string& path) {
  // The search starts at 1 to pass over the leading slash of an absolute path, and the last
  // component is left alone: "/a/b/f" makes "/a" and "/a/b".
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    const std::string folder = path.substr(0, slash);
    if (::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST) continue;
    // mkdir can fail with another error, such as a missing permission, although the folder is
    // there; that is no obstacle.
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  }
  return true;
}

struct Header {
  unsigned storeType = 0;
  std::uint32_t recordSize = 0;
  unsigned growth = 0;
};

// The header's fields when its bytes follow the layout, else QODBM_BAD_FILE.
unsigned short parseHeader(const unsigned char* h, Header& out) {
  if (std::memcmp(h, kMagic, sizeof kMagic) != 0 || get16(h + 8) != kVersion) return QODBM_BAD_FILE;
  // The fields end at byte 17; the rest of the header must be zero.
  for (unsigned i = 18; i < kHeaderSize; ++i)
    if (h[i] != 0) return QODBM_BAD_FILE;
  out.storeType = get16(h + 10);
  out.recordSize = get32(h + 12);
  out.growth = get16(h + 16);
  // The size field has 32 bits, but QoDbmCreate takes a 16-bit size, so a larger value is refused.
  // A growth of 0 would leave append() no slot for its record.
  if (out.recordSize == 0 || out.recordSize > 0xFFFF || out.growth == 0 || out.growth > kMaxGrowth)
    return QODBM_BAD_FILE;
  return QODBM_OK;
}

// One opened descriptor with its rules, shared by the contexts copied from one another. It closes
// when the last of them lets go or at an explicit close; fd is -1 from then on, which makes a
// second shut() harmless.
struct OpenFile {
  ~OpenFile() { shut(); }
  void shut() {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }

  std::mutex lock;  // one call at a time through this open file
  int fd = -1;
  bool readOnly = false;
  std::size_t recordSize = 0;
  unsigned growth = 0;
  QODBM_COMPARE exact = nullptr;
  QODBM_COMPARE partial = nullptr;
};

// What the caller's untyped handle points to. The position belongs to the context and not to the
// file, so copied contexts walk the same file independently.
struct Context {
  std::uint32_t tag = kContextTag;
  std::shared_ptr<OpenFile> file;
  long long position = -1;  // the slot of the record returned last
};

Context* contextOf(void* p) {
  auto* c = static_cast<Context*>(p);
  return c && c->tag == kContextTag ? c : nullptr;
}

// The file's flock for the life of the object.
class FileLock {
 public:
  // Waits until the lock is granted and resumes after a signal. Any other error leaves m_held
  // false, so the caller must ask held() before touching the file.
  FileLock(int fd, int how) : m_fd(fd) {
    for (;;) {
      if (::flock(fd, how) == 0) {
        m_held = true;
        return;
      }
      if (errno != EINTR) return;
    }
  }
  ~FileLock() {
    // Needed because the descriptor stays open after the call, and the lock would stay with it.
    if (m_held) ::flock(m_fd, LOCK_UN);
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  bool held() const { return m_held; }

 private:
  int m_fd;
  bool m_held = false;
};

// One pass over the slots of an open file, under its locks.
class Slots {
 public:
  // The buffer is sized from recordSize, which must therefore be set before a Slots is made.
  explicit Slots(OpenFile& f) : m_file(f), m_slot(1 + f.recordSize) {}

  // Counts the slots: QODBM_BAD_FILE when the length is no whole number of
  // them, QODBM_IO_ERROR when the size cannot be had.
  unsigned short measure() {
    struct stat st {};
    if (::fstat(m_file.fd, &st) != 0) return QODBM_IO_ERROR;
    const auto size = static_cast<unsigned long long>(st.st_size);
    // The length is compared with the header size first, as the unsigned subtraction would wrap
    // for a shorter file. With records of 10 bytes a slot takes 11: a length of 65 is 3 slots, a
    // length of 66 is refused.
    if (size < kHeaderSize || (size - kHeaderSize) % m_slot.size() != 0) return QODBM_BAD_FILE;
    m_count = static_cast<long long>((size - kHeaderSize) / m_slot.size());
    return QODBM_OK;
  }

  // The first live slot from `from` on that `rule` finds equal to wanted:
  // its index in `found` (the slot's bytes in slot()), or -1. `firstFree`,
  // when given, receives the first free slot seen (-1 when none).
  unsigned short find(long long from, QODBM_COMPARE rule, const unsigned char* wanted, long long& found,
                      long long* firstFree = nullptr) {
    found = -1;
    if (firstFree) *firstFree = -1;
    // Scans up to the count taken by measure(), which must have run before; without it the count
    // is 0 and nothing is found.
    for (long long i = from < 0 ? 0 : from; i < m_count; ++i) {
      if (!readAt(m_file.fd, m_slot.data(), m_slot.size(), offsetOf(i))) return QODBM_IO_ERROR;
      if (m_slot[0] == kFree) {
        // Later free slots do not replace the first, so writes fill the file from the front.
        if (firstFree && *firstFree < 0) *firstFree = i;
        continue;
      }
      if (m_slot[0] != kLive) return QODBM_BAD_FILE;
      // The caller's record is the first argument and the stored one the second; a rule that looks
      // at its arguments differently depends on this order.
      if (rule(wanted, m_slot.data() + 1) == 0) {
        // (A write needs the first free slot only when nothing matches, and
        // then the pass has seen every slot.)
        found = i;
        return QODBM_OK;
      }
    }
    return QODBM_OK;
  }

  // Writes one slot (mark and record; zeros for a free slot) and syncs.
  unsigned short put(long long index, unsigned char mark, const unsigned char* record) {
    // Reuses the search buffer, so what record() showed before is gone after this call.
    m_slot[0] = mark;
    if (record)
      std::memcpy(m_slot.data() + 1, record, m_file.recordSize);
    else
      std::memset(m_slot.data() + 1, 0, m_file.recordSize);
    // Success is reported once the slot has been synced, not merely written.
    if (!writeAt(m_file.fd, m_slot.data(), m_slot.size(), offsetOf(index)) || !syncFile(m_file.fd))
      return QODBM_IO_ERROR;
    return QODBM_OK;
  }

  // Adds `growth` slots at the end, the first holding record, the others
  // free; a failed write leaves the file at its old length.
  unsigned short append(const unsigned char* record) {
    // The new slots are built in memory and written together. With records of 10 bytes and a
    // growth of 4 this is 44 bytes with marks at 0, 11, 22 and 33; at the largest record size and
    // growth it is 64 MiB.
    std::vector<unsigned char> tail(m_slot.size() * m_file.growth, 0);
    for (unsigned i = 0; i < m_file.growth; ++i) tail[i * m_slot.size()] = kFree;
    tail[0] = kLive;
    std::memcpy(tail.data() + 1, record, m_file.recordSize);
    const off_t end = offsetOf(m_count);
    if (!writeAt(m_file.fd, tail.data(), tail.size(), end) || !syncFile(m_file.fd)) {
      // A partly written tail could leave a length that is no whole number of slots, and measure()
      // would then refuse the file in later calls.
      if (::ftruncate(m_file.fd, end) == 0) syncFile(m_file.fd);
      return QODBM_IO_ERROR;
    }
    return QODBM_OK;
  }

  const unsigned char* record() const { return m_slot.data() + 1; }

 private:
  // With records of 10 bytes, slot 2 starts at 32 + 2 * 11 = 54. The index must not be negative.
  off_t offsetOf(long long index) const { return static_cast<off_t>(kHeaderSize + index * m_slot.size()); }

  OpenFile& m_file;
  std::vector<unsigned char> m_slot;
  long long m_count = 0;
};

// Runs op with the context's open file under its mutex and flock (shared or
// exclusive), once the file's length has been checked.
template <class Op>
unsigned short withFile(void* context, const unsigned char* record, bool change, Op op) {
  Context* c = contextOf(context);
  if (!c || !record) return QODBM_BAD_ARGUMENT;
  // A reference of its own keeps the open file, and the mutex inside it, alive until the call
  // ends.
  std::shared_ptr<OpenFile> file = c->file;
  if (!file) return QODBM_NOT_OPEN;
  // flock belongs to the open file description, so contexts sharing this descriptor would not shut
  // each other out by it; the mutex does that, while the flock keeps out other opens of the file.
  std::lock_guard<std::mutex> guard(file->lock);
  // Tested under the mutex, because QoDbmClose through another context may have shut the
  // descriptor.
  if (file->fd < 0) return QODBM_NOT_OPEN;
  if (change && file->readOnly) return QODBM_READ_ONLY;
  // Declared after the guard and so released before it: no other thread can use the descriptor
  // between the two.
  FileLock flock(file->fd, change ? LOCK_EX : LOCK_SH);
  if (!flock.held()) return QODBM_IO_ERROR;
  Slots slots(*file);
  // Counted anew in each call and under the lock, since another process may have added slots in
  // the meantime.
  if (const unsigned short st = slots.measure()) return st;
  return op(*c, *file, slots);
}

}  // namespace

extern "C" {

// Makes a file of just the header; the first slots come with the first QoDbmWrite.
unsigned short QoDbmCreate(const char* fileName, short storeType, short openFlag, unsigned short recordSize,
                           short growth) {
  if (!fileName || !*fileName || storeType < 0 || !validFlag(openFlag) || recordSize == 0 || growth < 1 ||
      growth > static_cast<short>(kMaxGrowth))
    return QODBM_BAD_ARGUMENT;
  const std::string path(fileName);
  if (!makeFolders(path)) return QODBM_IO_ERROR;
  // O_EXCL lets the system decide in one step whether the file exists, so an existing one is never
  // overwritten, even when two callers create it at once.
  const int fd = ::open(fileName, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return errno == EEXIST ? QODBM_FILE_EXISTS : QODBM_IO_ERROR;
  unsigned char header[kHeaderSize] = {};
  std::memcpy(header, kMagic, sizeof kMagic);
  put16(header + 8, kVersion);
  put16(header + 10, static_cast<unsigned>(storeType));
  put32(header + 12, recordSize);
  put16(header + 16, static_cast<unsigned>(growth));
  const bool ok = writeAt(fd, header, sizeof header, 0) && ::fsync(fd) == 0;
  ::close(fd);
  // A file left with half a header would make the next attempt fail with QODBM_FILE_EXISTS.
  if (!ok) {
    ::unlink(fileName);
    return QODBM_IO_ERROR;
  }
  return QODBM_OK;
}

unsigned short QoDbmNewContext(void** context) {
  if (!context) return QODBM_BAD_ARGUMENT;
  *context = new Context;
  return QODBM_OK;
}

unsigned short QoDbmOpen(const char* fileName, short storeType, short openFlag, QODBM_COMPARE exact,
                         QODBM_COMPARE partial, void* context) {
  Context* c = contextOf(context);
  // The context must not hold a file yet. One that was closed still holds its shut file, so
  // opening again takes a new context.
  if (!fileName || !c || c->file || !exact || !partial || storeType < 0 || !validFlag(openFlag))
    return QODBM_BAD_ARGUMENT;
  // Filled in locally and handed to the context after the last check: an early return closes the
  // descriptor through the destructor and leaves the context as it was.
  auto file = std::make_shared<OpenFile>();
  file->readOnly = openFlag == QODBM_OPEN_READ;
  file->fd = ::open(fileName, (file->readOnly ? O_RDONLY : O_RDWR) | O_CLOEXEC);
  if (file->fd < 0) return QODBM_IO_ERROR;
  struct stat st {};
  if (::fstat(file->fd, &st) != 0) return QODBM_IO_ERROR;
  if (!S_ISREG(st.st_mode)) return QODBM_BAD_FILE;
  Header header;
  {
    FileLock flock(file->fd, LOCK_SH);
    if (!flock.held()) return QODBM_IO_ERROR;
    unsigned char bytes[kHeaderSize];
    if (!readAt(file->fd, bytes, sizeof bytes, 0)) return QODBM_BAD_FILE;
    if (const unsigned short bad = parseHeader(bytes, header)) return bad;
    if (header.storeType != static_cast<unsigned>(storeType)) return QODBM_WRONG_TYPE;
    // Must come before the Slots below, whose buffer and slot arithmetic rest on it.
    file->recordSize = header.recordSize;
    file->growth = header.growth;
    Slots slots(*file);
    if (const unsigned short bad = slots.measure()) return bad;
  }
  file->exact = exact;
  file->partial = partial;
  c->file = std::move(file);
  c->position = -1;
  return QODBM_OK;
}

// Shares the open file instead of opening it again. A file that the receiving context held is
// released, and closed if no other context uses it.
unsigned short QoDbmCopyContext(void* newContext, void* existing) {
  Context* to = contextOf(newContext);
  Context* from = contextOf(existing);
  if (!to || !from || to == from) return QODBM_BAD_ARGUMENT;
  if (!from->file) return QODBM_NOT_OPEN;
  to->file = from->file;
  // The place in the file is not copied: QODBM_READ_NEXT on the new context starts at slot 0.
  to->position = -1;
  return QODBM_OK;
}

// The record is both input and output: it brings the key to look for and is overwritten by the
// record found. It must have room for a whole record; on failure it keeps its contents.
unsigned short QoDbmRead(void* context, short mode, unsigned char* record) {
  if (mode != QODBM_READ_EXACT && mode != QODBM_READ_FIRST && mode != QODBM_READ_NEXT) return QODBM_BAD_ARGUMENT;
  return withFile(context, record, false, [&](Context& c, OpenFile& f, Slots& slots) -> unsigned short {
    const QODBM_COMPARE rule = mode == QODBM_READ_EXACT ? f.exact : f.partial;
    // If slots 1 and 4 match the partial rule, QODBM_READ_FIRST returns slot 1, the next read
    // starts at 2 and returns slot 4, and the one after starts at 5 and reports QODBM_END_OF_FILE.
    const long long from = mode == QODBM_READ_NEXT ? c.position + 1 : 0;
    long long found = -1;
    if (const unsigned short st = slots.find(from, rule, record, found)) return st;
    if (found < 0) return mode == QODBM_READ_NEXT ? QODBM_END_OF_FILE : QODBM_NOT_FOUND;
    std::memcpy(record, slots.record(), f.recordSize);
    // Set by an exact read too, so a following QODBM_READ_NEXT goes on from that slot. A failed
    // search leaves the position alone.
    c.position = found;
    return QODBM_OK;
  });
}

unsigned short QoDbmWrite(void* context, unsigned char* record) {
  return withFile(context, record, true, [&](Context&, OpenFile& f, Slots& slots) -> unsigned short {
    long long found = -1, firstFree = -1;
    // Search and write happen under one exclusive lock, so no other writer can add the same key in
    // between.
    if (const unsigned short st = slots.find(0, f.exact, record, found, &firstFree)) return st;
    if (found >= 0) return QODBM_RECORD_FOUND;
    // Free slots are used before the file grows. With a growth of 4, the first record of an empty
    // file adds slots 0 to 3 and takes slot 0; the next takes slot 1. After deletions, slot order
    // need not be the order of writing.
    return firstFree >= 0 ? slots.put(firstFree, kLive, record) : slots.append(record);
  });
}

// Replaces the whole record in its slot. The old one is found by the exact rule, so a change to
// what that rule compares cannot be made here; it takes a delete and a write.
unsigned short QoDbmUpdate(void* context, unsigned char* record) {
  return withFile(context, record, true, [&](Context&, OpenFile& f, Slots& slots) -> unsigned short {
    long long found = -1;
    if (const unsigned short st = slots.find(0, f.exact, record, found)) return st;
    if (found < 0) return QODBM_NOT_FOUND;
    return slots.put(found, kLive, record);
  });
}

unsigned short QoDbmDelete(void* context, unsigned char* record) {
  return withFile(context, record, true, [&](Context&, OpenFile& f, Slots& slots) -> unsigned short {
    long long found = -1;
    if (const unsigned short st = slots.find(0, f.exact, record, found)) return st;
    if (found < 0) return QODBM_NOT_FOUND;
    // Overwrites the record with zeros and frees its slot for a later write. The file does not
    // shrink and no slot moves, so the positions of other contexts still hold.
    return slots.put(found, kFree, nullptr);
  });
}

unsigned short QoDbmClose(void* context) {
  Context* c = contextOf(context);
  if (!c) return QODBM_BAD_ARGUMENT;
  if (!c->file) return QODBM_NOT_OPEN;
  // Waits for a call that is running on the file, so that its descriptor is not closed under it.
  std::lock_guard<std::mutex> guard(c->file->lock);
  if (c->file->fd < 0) return QODBM_NOT_OPEN;
  // Closes the file for the contexts that share it as well; their next call returns
  // QODBM_NOT_OPEN.
  c->file->shut();
  return QODBM_OK;
}

// Also closes the file if this context was the last to hold it, so a QoDbmClose before is not
// required. Copies of the context keep the file open.
unsigned short QoDbmDeleteContext(void** context) {
  if (!context || !contextOf(*context)) return QODBM_BAD_ARGUMENT;
  Context* c = contextOf(*context);
  c->tag = 0;
  delete c;
  *context = nullptr;
  return QODBM_OK;
}

}  // extern "C"
