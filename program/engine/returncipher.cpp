#include "program/engine/returncipher.h"

#define OPENSSL_SUPPRESS_DEPRECATED
#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/des.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

// Fixed data of the key digest.
//
// Every return file ever written is enciphered under a key that these values
// produce: changing any of them - a table byte, a constant, a shift amount, the
// order in which words are mixed or round keys are used - makes every earlier
// return file unreadable. They are frozen.
//
//   pool table    the 256 bytes of InitialPool below
//   state         InitialState: four 32-bit words
//   padding       PaddingPattern: 8 bytes; 8 - group counter of them end the text
//   constants     ExpansionConstants: one per run of the round-key expansion
//   stir          4 rounds of: s0 += s3, s0 ^= s0 >> 13; s1 += s0, s1 ^= s1 << 9;
//                              s2 += s1, s2 ^= s2 >> 7;  s3 += s2, s3 ^= s3 << 17
//   expansion     a copy w of the state; for j = 0..3: c = constant j; for r = 0..7:
//                 i = r mod 4; w[i] += w[(i + 1) mod 4] ^ c;
//                 w[i] ^= w[i] >> 11 (r even) or w[i] << 5 (r odd); c += w[i];
//                 round key 8j + r = w[i]  (32 round-key words)
//   block cipher  16-byte blocks as four little-endian words (L0, L1 | R0, R1);
//                 8 rounds, each taking the next two round-key words a, b from a
//                 pointer that runs on from block to block and wraps after 32 words:
//                 f0 = L0 + a; f0 ^= f0 << 7; f1 = (L1 ^ f0) + b; f1 ^= f1 >> 9;
//                 f0 += f1; f0 ^= f0 >> 5; R0 ^= f0; R1 ^= f1; then the halves
//                 change places; after round 8 they are put back in their order.
//   key           the first 16 bytes of the enciphered pool
//
// Text bytes go, in turn, into the pool at the pool index (wrapping after 255)
// and into byte g (0 to 7) of the first two state words taken little-endian;
// each full group of 8 stirs the state.

namespace {

constexpr std::uint8_t InitialPool[256] = {
    0x20, 0x15, 0xA5, 0x70, 0x94, 0xC3, 0xC4, 0xB8, 0x9E, 0x84, 0xF1, 0xC6, 0x0F, 0x36, 0x47, 0xE8, 0xF5, 0xE7, 0x5E,
    0x5D, 0x3E, 0x21, 0x28, 0xBC, 0xD4, 0x5B, 0x5A, 0x72, 0x87, 0x9D, 0x12, 0x43, 0x01, 0x3F, 0x97, 0x0C, 0x2E, 0x0E,
    0x1B, 0xF3, 0x71, 0x7C, 0x58, 0xE6, 0xCE, 0x24, 0x25, 0xA1, 0xEA, 0x67, 0x4D, 0xD0, 0x8A, 0x14, 0x53, 0x1A, 0xFD,
    0x38, 0xFF, 0xD9, 0x83, 0x32, 0x76, 0x13, 0x99, 0xE1, 0x96, 0xAB, 0xCA, 0xD6, 0xF6, 0x0B, 0xC8, 0x05, 0xDC, 0x44,
    0xB2, 0x54, 0xD8, 0x3A, 0x9F, 0x18, 0xEB, 0x8D, 0x02, 0x2F, 0xAD, 0x40, 0x1F, 0xE5, 0x04, 0xB3, 0x00, 0x3D, 0x16,
    0xBA, 0xE9, 0x85, 0x03, 0x1C, 0xA9, 0xA7, 0x59, 0x31, 0xA6, 0xBE, 0xF0, 0xE2, 0x4E, 0x33, 0xED, 0x6C, 0xDA, 0xDD,
    0x3B, 0x27, 0x6A, 0x1E, 0x98, 0xCB, 0xDF, 0xC1, 0x63, 0xDB, 0xB4, 0x48, 0xFE, 0xA0, 0x8F, 0xB5, 0x7D, 0x09, 0x41,
    0xAA, 0xE3, 0x07, 0xC2, 0x9A, 0xBD, 0x50, 0xB6, 0xB0, 0x79, 0x91, 0x46, 0xC9, 0x0A, 0x77, 0xEC, 0x93, 0xA2, 0xAE,
    0x88, 0x6F, 0xD5, 0x3C, 0x51, 0x65, 0x35, 0x62, 0x17, 0xA8, 0x34, 0x55, 0x37, 0xD7, 0x89, 0x8E, 0xF7, 0x74, 0xEE,
    0x78, 0x4F, 0x4B, 0x0D, 0x61, 0xDE, 0xAC, 0x22, 0x9B, 0xBB, 0x26, 0xC0, 0xF9, 0xCC, 0xA3, 0x1D, 0x80, 0xCD, 0x6B,
    0xE4, 0x5C, 0x42, 0x2A, 0x4C, 0x11, 0x29, 0x6E, 0x7E, 0x8C, 0x10, 0x7F, 0x06, 0xF8, 0xFA, 0xA4, 0x2D, 0x73, 0xEF,
    0xD1, 0xF4, 0x8B, 0x45, 0xFC, 0x2B, 0x49, 0xB1, 0x82, 0xFB, 0x08, 0xD3, 0x60, 0x4A, 0x66, 0x19, 0x81, 0x2C, 0x69,
    0x52, 0x57, 0xC7, 0xD2, 0x6D, 0x64, 0x30, 0x95, 0xCF, 0xBF, 0x68, 0x75, 0x86, 0x92, 0x56, 0xAF, 0x9C, 0x23, 0xF2,
    0xB7, 0x90, 0x7B, 0x7A, 0x39, 0x5F, 0xC5, 0xB9, 0xE0,
};

constexpr std::uint32_t InitialState[4] = {0x342A3C4F, 0xEE5DB444, 0x1E709C6C, 0x39C40DD8};
constexpr std::uint8_t PaddingPattern[8] = {0xF0, 0x04, 0x72, 0xDA, 0xE8, 0x80, 0x9B, 0x65};
constexpr std::uint32_t ExpansionConstants[4] = {0x41A2D7B7, 0x48D052B1, 0xB45FD34B, 0x2F515347};

constexpr int RoundKeyWords = 32;
constexpr int BlockRounds = 8;

const char* const InvalidFileFormat = "Invalid file format";

struct DigestContext {
  std::uint8_t pool[256];
  int poolIndex = 0;
  int group = 0;
  std::uint32_t state[4];
};

void Stir(std::uint32_t (&s)[4]) {
  for (int round = 0; round < 4; ++round) {
    s[0] += s[3];
    s[0] ^= s[0] >> 13;
    s[1] += s[0];
    s[1] ^= s[1] << 9;
    s[2] += s[1];
    s[2] ^= s[2] >> 7;
    s[3] += s[2];
    s[3] ^= s[3] << 17;
  }
}

void Feed(DigestContext& ctx, std::uint8_t byte) {
  ctx.pool[ctx.poolIndex] ^= byte;
  ctx.poolIndex = (ctx.poolIndex + 1) & 0xFF;
  ctx.state[ctx.group / 4] ^= static_cast<std::uint32_t>(byte) << (8 * (ctx.group % 4));
  if (++ctx.group == 8) {
    ctx.group = 0;
    Stir(ctx.state);
  }
}

void ExpandRoundKeys(const std::uint32_t (&state)[4], std::uint32_t (&keys)[RoundKeyWords]) {
  std::uint32_t w[4] = {state[0], state[1], state[2], state[3]};
  for (int j = 0; j < 4; ++j) {
    std::uint32_t c = ExpansionConstants[j];
    for (int r = 0; r < 8; ++r) {
      const int i = r & 3;
      w[i] += w[(i + 1) & 3] ^ c;
      w[i] ^= (r & 1) != 0 ? (w[i] << 5) : (w[i] >> 11);
      c += w[i];
      keys[8 * j + r] = w[i];
    }
  }
}

std::uint32_t LoadWord(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void StoreWord(std::uint8_t* p, std::uint32_t w) {
  for (int i = 0; i < 4; ++i) {
    p[i] = static_cast<std::uint8_t>(w >> (8 * i));
  }
}

// The program's own 128-bit block cipher over the pool; `next` is the running
// round-key pointer.
void EncipherPoolBlock(std::uint8_t* block, const std::uint32_t (&keys)[RoundKeyWords], int& next) {
  std::uint32_t l0 = LoadWord(block), l1 = LoadWord(block + 4);
  std::uint32_t r0 = LoadWord(block + 8), r1 = LoadWord(block + 12);
  for (int round = 0; round < BlockRounds; ++round) {
    const std::uint32_t a = keys[next];
    const std::uint32_t b = keys[next + 1];
    next = (next + 2) % RoundKeyWords;
    std::uint32_t f0 = l0 + a;
    f0 ^= f0 << 7;
    std::uint32_t f1 = (l1 ^ f0) + b;
    f1 ^= f1 >> 9;
    f0 += f1;
    f0 ^= f0 >> 5;
    r0 ^= f0;
    r1 ^= f1;
    std::swap(l0, r0);
    std::swap(l1, r1);
  }
  std::swap(l0, r0);
  std::swap(l1, r1);
  StoreWord(block, l0);
  StoreWord(block + 4, l1);
  StoreWord(block + 8, r0);
  StoreWord(block + 12, r1);
}

// --- Files ---------------------------------------------------------------------------------

class File {
 public:
  File() = default;
  ~File() {
    if (f_ != nullptr) {
      std::fclose(f_);
    }
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  void OpenForReading(const std::string& name) {
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      const int error = errno;
      throw EInOutError("Cannot open file \"" + name + "\"", error);
    }
    Adopt(fd, "rb", "Cannot open file \"" + name + "\"");
  }

  void Create(const std::string& name) {
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
      const int error = errno;
      throw EInOutError("Cannot create file \"" + name + "\"", error);
    }
    Adopt(fd, "wb", "Cannot create file \"" + name + "\"");
  }

  long long Size() const {
    struct stat st {};
    if (::fstat(::fileno(f_), &st) != 0) {
      const int error = errno;
      throw EInOutError("Stream read error", error);
    }
    return static_cast<long long>(st.st_size);
  }

  // Reads exactly `count` bytes; fewer is a file of the wrong shape.
  void Read(std::uint8_t* bytes, std::size_t count) {
    if (count > 0 && std::fread(bytes, 1, count, f_) != count) {
      throw ECipherException(InvalidFileFormat);
    }
  }

  void Write(const std::uint8_t* bytes, std::size_t count) {
    if (count > 0 && std::fwrite(bytes, 1, count, f_) != count) {
      const int error = errno;
      throw EInOutError("Stream write error", error);
    }
  }

  void Close() {
    std::FILE* f = f_;
    f_ = nullptr;
    if (std::fclose(f) != 0) {
      const int error = errno;
      throw EInOutError("Stream write error", error);
    }
  }

 private:
  void Adopt(int fd, const char* mode, const std::string& what) {
    f_ = ::fdopen(fd, mode);
    if (f_ == nullptr) {
      const int error = errno;
      ::close(fd);
      throw EInOutError(what, error);
    }
  }

  std::FILE* f_ = nullptr;
};

}  // namespace

// --- DES -------------------------------------------------------------------------------------

static_assert(sizeof(DES_key_schedule) <= sizeof(std::uint8_t[128]), "room for a DES key schedule");

TDesSchedule::TDesSchedule(const std::uint8_t* key8, bool encipher) : encipher_(encipher) {
  DES_cblock key;
  std::memcpy(key, key8, 8);
  DES_set_key_unchecked(&key, reinterpret_cast<DES_key_schedule*>(schedule_));
  OPENSSL_cleanse(key, sizeof key);
}

TDesSchedule::~TDesSchedule() { OPENSSL_cleanse(schedule_, sizeof schedule_); }

void TDesSchedule::Block(std::uint8_t* block8) const {
  DES_cblock in;
  DES_cblock out;
  std::memcpy(in, block8, 8);
  DES_ecb_encrypt(&in, &out, const_cast<DES_key_schedule*>(reinterpret_cast<const DES_key_schedule*>(schedule_)),
                  encipher_ ? DES_ENCRYPT : DES_DECRYPT);
  std::memcpy(block8, out, 8);
}

TTripleDes::TTripleDes(const TCipherKey& key, bool encipher)
    : first_(key.data(), encipher), second_(key.data() + 8, !encipher) {}

void TTripleDes::Block(std::uint8_t* block8) const {
  // The library's triple DES takes the schedules in the order of enciphering
  // (first, second, first) and runs them backwards to decipher, which is the
  // same as the asked directions above.
  auto* first = const_cast<DES_key_schedule*>(reinterpret_cast<const DES_key_schedule*>(first_.schedule_));
  auto* second = const_cast<DES_key_schedule*>(reinterpret_cast<const DES_key_schedule*>(second_.schedule_));
  DES_cblock in;
  DES_cblock out;
  std::memcpy(in, block8, 8);
  DES_ecb3_encrypt(&in, &out, first, second, first, first_.encipher_ ? DES_ENCRYPT : DES_DECRYPT);
  std::memcpy(block8, out, 8);
}

// --- Keys ---------------------------------------------------------------------------------

TCipherKey::TCipherKey(TCipherKey&& other) noexcept : bytes_(other.bytes_) { other.Wipe(); }

TCipherKey& TCipherKey::operator=(TCipherKey&& other) noexcept {
  if (this != &other) {
    bytes_ = other.bytes_;
    other.Wipe();
  }
  return *this;
}

TCipherKey::~TCipherKey() { Wipe(); }

void TCipherKey::Wipe() { OPENSSL_cleanse(bytes_.data(), bytes_.size()); }

// --- Key from text ------------------------------------------------------------------------

TCipherKey KeyFromText(const std::string& text) {
  DigestContext ctx;
  std::memcpy(ctx.pool, InitialPool, sizeof ctx.pool);
  std::memcpy(ctx.state, InitialState, sizeof ctx.state);

  for (unsigned char c : text) {
    Feed(ctx, c);
  }
  const int padding = 8 - ctx.group;
  for (int i = 0; i < padding; ++i) {
    Feed(ctx, PaddingPattern[i]);
  }

  std::uint32_t keys[RoundKeyWords];
  ExpandRoundKeys(ctx.state, keys);
  int next = 0;
  for (int offset = 0; offset < 256; offset += 16) {
    EncipherPoolBlock(ctx.pool + offset, keys, next);
  }

  TCipherKey key;
  std::memcpy(key.data(), ctx.pool, key.size());
  OPENSSL_cleanse(&ctx, sizeof ctx);
  OPENSSL_cleanse(keys, sizeof keys);
  return key;
}

// --- File transform ------------------------------------------------------------------------

void TransformFile(const std::string& inputName, const std::string& outputName, const TCipherKey& key, bool encipher) {
  File input;
  input.OpenForReading(inputName);
  File output;
  output.Create(outputName);
  // One transform for files and memory: the file's bytes go through TransformBytes.
  std::string bytes(static_cast<std::size_t>(input.Size()), '\0');
  input.Read(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size());
  std::string result = TransformBytes(bytes, key, encipher);
  output.Write(reinterpret_cast<const std::uint8_t*>(result.data()), result.size());
  OPENSSL_cleanse(bytes.data(), bytes.size());
  OPENSSL_cleanse(result.data(), result.size());
  output.Close();
}

std::string TransformBytes(const std::string& input, const TCipherKey& key, bool encipher) {
  const TTripleDes cipher(key, encipher);
  const std::size_t size = input.size();
  std::string output;
  // Each block is transformed in place in the output, which is sized once.
  auto out = [&output](std::size_t length) {
    output.resize(length);
    return reinterpret_cast<std::uint8_t*>(output.data());
  };
  if (encipher) {
    std::uint8_t* at = out((size / 8 + 1) * 8);
    std::memcpy(at, input.data(), size);
    // The last block: the 0 to 7 remaining bytes, zero-filled, their count last.
    const std::size_t rest = size % 8;
    at[size - rest + 7] = static_cast<std::uint8_t>(rest);
    for (std::size_t offset = 0; offset < output.size(); offset += 8) {
      cipher.Block(at + offset);
    }
  } else {
    if (size < 8) {
      throw ECipherException(InvalidFileFormat);
    }
    // Bytes beyond the last whole block are ignored.
    const std::size_t whole = size / 8 * 8;
    std::uint8_t* at = out(whole);
    std::memcpy(at, input.data(), whole);
    for (std::size_t offset = 0; offset < whole; offset += 8) {
      cipher.Block(at + offset);
    }
    // A wrong key leaves any count in the last byte: never more than the block.
    const std::uint8_t count = at[whole - 1];
    const std::size_t kept = whole - 8 + std::min<std::size_t>(count, 8);
    OPENSSL_cleanse(at + kept, whole - kept);
    output.resize(kept);
  }
  return output;
}
