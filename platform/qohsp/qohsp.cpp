// The hardware security processor, simulated: its SMK kept in a state file,
// its loaded keys and handed-out values in a memory table, the private
// operation as CRT RSA on the unwrapped components.
#include <fcntl.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/qohsp/qohsp32.h"
#include "platform/win32/winfiles.h"
#include "platform/win32/winprofile.h"

#ifdef QOHSP_TEST_HOOK
#include "platform/qohsp/testing/hspcount.h"
// Test builds report each entry point by name as it is entered, before its arguments are checked.
#define QOHSP_COUNT(entry) QoHspTestCount(entry)
#else
// Expands to a statement that does nothing, so the calls below need no conditions of their own.
#define QOHSP_COUNT(entry) ((void)0)
#endif

namespace {

using Bytes = std::vector<unsigned char>;

// Environment variable that names the settings file; the entries below are read from the section
// kSection of that file.
constexpr const char* kSettingsVariable = "MORVANE_SECURITY_SETTINGS";
constexpr const char* kSettingsFile = "qosecure.ini";
constexpr const char* kSection = "Installation";
constexpr const char* kConstantEntry = "ProcessorConstant";
constexpr const char* kStateEntry = "ProcessorStateFile";
// Used when the settings name no state file; it then lies beside the settings file.
constexpr const char* kStateFile = "qohsp32.state";

// The device constant of an installation that sets none of its own.
constexpr unsigned char kDefaultConstant[16] = {0x71, 0x2C, 0xE8, 0x04, 0x9B, 0x5D, 0xA3, 0x36,
                                                0xF1, 0x68, 0x0E, 0xC7, 0x52, 0xBA, 0x2F, 0x95};

// An SMK record is the kind at byte 0, 156 random bytes from 1 to 156, and the tag from byte 157
// to the end.
constexpr unsigned int kSecretAt = 1;
constexpr unsigned int kTagAt = 157;
constexpr unsigned int kTagSize = QOHSP_SMK_SIZE - kTagAt;  // 32
// The two labels keep the tag and the key apart. With one label for both, the first bytes of the
// tag, which stands readable in the record, would be the key.
constexpr unsigned char kTagLabel = 0x01;
constexpr unsigned char kKeyLabel = 0x02;

// The entry points write and compare a whole 32-byte hash at kTagAt, so a record of another size
// would be overrun or checked in part.
static_assert(kTagSize == 32, "the tag is one HMAC-SHA-256");

// OPENSSL_cleanse is not optimised away, as a memset of memory that is about to be released may
// be.
void wipe(void* p, std::size_t n) {
  if (p && n) OPENSSL_cleanse(p, n);
}
void wipe(Bytes& b) { wipe(b.data(), b.size()); }

// A byte vector wiped when it goes.
struct Secret {
  Bytes bytes;
  explicit Secret(std::size_t n = 0) : bytes(n, 0) {}
  // Not copyable, so a secret does not spread over several buffers unnoticed.
  Secret(const Secret&) = delete;
  Secret& operator=(const Secret&) = delete;
  ~Secret() { wipe(bytes); }
  unsigned char* data() { return bytes.data(); }
  std::size_t size() const { return bytes.size(); }
};

// Rounds up for an odd length: 129 gives 65, and 256 gives 128.
unsigned int halfOf(unsigned int modLen) { return (modLen + 1) / 2; }
// Rounds up to whole cipher blocks: 65 gives 72, while 128 stays 128.
unsigned int wrappedSize(unsigned int n) { return (n + 7) / 8 * 8; }

// ---------------------------------------------------------------------------
// Settings

std::string settingsFile() {
  const char* given = std::getenv(kSettingsVariable);
  // A variable that is set but empty counts as not set.
  if (given && *given) return ResolvePath(NativePath(given));
  return GetWindowsDirectory() + "/" + kSettingsFile;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The device constant: the setting when it is 16 bytes of hexadecimal, else
// the default.
void deviceConstant(unsigned char out[16]) {
  std::string text = GetPrivateProfileString(kSection, kConstantEntry, "", settingsFile().c_str());
  unsigned char parsed[16];
  unsigned int n = 0;
  // The first digit of a pair waits here; -1 means that none is waiting.
  int high = -1;
  bool good = !text.empty();
  for (char c : text) {
    if (!good) break;
    if (c == ' ' || c == '\t') continue;
    const int d = hexDigit(c);
    // A seventeenth byte is refused at its first digit, before anything is stored past the end of
    // parsed.
    if (d < 0 || n == sizeof parsed) {
      good = false;
    } else if (high < 0) {
      high = d;
    } else {
      // The digits 4 and F make 4 * 16 + 15 = 79. Blanks are skipped wherever they stand, even
      // between the two digits of a byte.
      parsed[n++] = static_cast<unsigned char>(high * 16 + d);
      high = -1;
    }
  }
  // A digit still waiting means an odd number of digits, and fewer than 16 bytes is no constant
  // either. In both cases the default replaces the whole value and no error is reported. Every tag
  // and key depends on this constant, so records made under another one no longer pass
  // recordIsSound.
  good = good && high < 0 && n == sizeof parsed;
  std::memcpy(out, good ? parsed : kDefaultConstant, 16);
  wipe(parsed, sizeof parsed);
  wipe(text.data(), text.size());
}

std::string stateFile() {
  const std::string settings = settingsFile();
  const std::string given = GetPrivateProfileString(kSection, kStateEntry, "", settings.c_str());
  if (!given.empty()) return ResolvePath(NativePath(given));
  // "/etc/x.ini" gives the folder "/etc"; a settings path without a slash gives the current
  // folder.
  const std::string::size_type slash = settings.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : settings.substr(0, slash);
  return folder + "/" + kStateFile;
}

// ---------------------------------------------------------------------------
// SMK records

// HMAC-SHA-256 under the device constant of label and the record's bytes
// before the tag.
void keyedHash(const unsigned char* record, unsigned char label, unsigned char out[32]) {
  // The constant is read from the settings on each call, so a changed setting takes effect at
  // once.
  unsigned char constant[16];
  deviceConstant(constant);
  unsigned char message[1 + kTagAt];
  message[0] = label;
  // The kind byte is part of the hashed bytes, so the tag covers it as well as the random part: 1
  // + 157 = 158 bytes in all.
  std::memcpy(message + 1, record, kTagAt);
  unsigned int length = 32;
  HMAC(EVP_sha256(), constant, sizeof constant, message, sizeof message, out, &length);
  wipe(constant, sizeof constant);
  wipe(message, sizeof message);
}

// The record must hold QOHSP_SMK_SIZE bytes. The kind is looked at first, which saves the hash for
// a record of another kind.
bool recordIsSound(const unsigned char* record) {
  if (record[0] != QOHSP_SMK_KIND) return false;
  unsigned char tag[32];
  keyedHash(record, kTagLabel, tag);
  // Takes the same time wherever the first difference lies, so the timing tells nothing about the
  // expected tag.
  const bool same = CRYPTO_memcmp(tag, record + kTagAt, kTagSize) == 0;
  wipe(tag, sizeof tag);
  return same;
}

// Cuts the hash down to the key size. It checks nothing itself: the callers run recordIsSound
// first. The same record and constant give the same key each time, so components wrapped earlier
// can still be unwrapped after a restart.
void deriveKey(const unsigned char* record, unsigned char key[QOHSP_SMK_KEY_SIZE]) {
  unsigned char full[32];
  keyedHash(record, kKeyLabel, full);
  std::memcpy(key, full, QOHSP_SMK_KEY_SIZE);
  wipe(full, sizeof full);
}

// The loaded SMK's key from the state file: false when there is none or it
// holds a bad record.
bool loadedKey(unsigned char key[QOHSP_SMK_KEY_SIZE]) {
  // The key is not kept in memory: each load or generation of a key pair reads the file again, and
  // so uses the SMK stored last, even by another process.
  const int fd = ::open(stateFile().c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // One byte more than a record, so that a file that is too long shows as got = QOHSP_SMK_SIZE + 1
  // and is refused.
  unsigned char record[QOHSP_SMK_SIZE + 1];
  std::size_t got = 0;
  while (got < sizeof record) {
    const ssize_t n = ::read(fd, record + got, sizeof record - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  const bool good = got == QOHSP_SMK_SIZE && recordIsSound(record);
  // key is left untouched on failure.
  if (good) deriveKey(record, key);
  wipe(record, sizeof record);
  return good;
}

// The record into the state file (mode 0600), through a temporary file so
// that a failed write leaves the previous SMK.
bool storeRecord(const unsigned char* record) {
  const std::string file = stateFile();
  const std::string::size_type slash = file.find_last_of('/');
  // Skipped for a bare file name and for a file directly under the root, where there is no folder
  // to make.
  if (slash != std::string::npos && slash > 0) CreateFolders(file.substr(0, slash));
  // The temporary file lies beside the target because rename replaces a file only within one file
  // system. mkostemp fills in the X's, so temp holds the real name from then on.
  std::string temp = file + ".XXXXXX";
  const int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  bool good = fchmod(fd, 0600) == 0;
  std::size_t put = 0;
  // write may take fewer bytes than asked for, so the loop goes on from put.
  while (good && put < QOHSP_SMK_SIZE) {
    const ssize_t n = ::write(fd, record + put, QOHSP_SMK_SIZE - put);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      good = false;
    else
      put += static_cast<std::size_t>(n);
  }
  // The bytes must reach the disk before the rename; otherwise a crash could leave the final name
  // on an incomplete record.
  good = good && fsync(fd) == 0;
  // close stands on the left of && so that it runs even when an earlier step has failed.
  good = ::close(fd) == 0 && good;
  good = good && std::rename(temp.c_str(), file.c_str()) == 0;
  if (!good) ::unlink(temp.c_str());
  return good;
}

// ---------------------------------------------------------------------------
// Wrapping: two-key triple DES, ECB, no padding of its own

bool des3(const unsigned char key[QOHSP_SMK_KEY_SIZE], bool encrypt, const unsigned char* in, std::size_t n,
          unsigned char* out) {
  // Padding is switched off below, so the cipher takes whole 8-byte blocks only, and the output is
  // exactly as long as the input.
  if (n % 8 != 0) return false;
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  if (!ctx) return false;
  int written = 0, last = 0;
  bool good = EVP_CipherInit_ex(ctx, EVP_des_ede(), nullptr, key, nullptr, encrypt ? 1 : 0) == 1 &&
              EVP_CIPHER_CTX_set_padding(ctx, 0) == 1 &&
              EVP_CipherUpdate(ctx, out, &written, in, static_cast<int>(n)) == 1 &&
              EVP_CipherFinal_ex(ctx, out + written, &last) == 1;
  good = good && static_cast<std::size_t>(written + last) == n;
  EVP_CIPHER_CTX_free(ctx);
  return good;
}

// value (at most size bytes) left-padded to size bytes, zero-padded to a
// multiple of 8 and enciphered.
bool wrap(const unsigned char key[QOHSP_SMK_KEY_SIZE], const BIGNUM* value, unsigned int size, Bytes& out) {
  // Secret starts out as zeros, so the bytes after size are the zero padding: a size of 65 gives
  // 72 bytes, the last 7 of them zero. Unwrapping drops them again by keeping the first size
  // bytes.
  Secret plain(wrappedSize(size));
  // Fails when the value needs more than size bytes, so nothing is cut off.
  if (BN_bn2binpad(value, plain.data(), static_cast<int>(size)) < 0) return false;
  out.assign(plain.size(), 0);
  return des3(key, true, plain.data(), plain.size(), out.data());
}

// ---------------------------------------------------------------------------
// The memory table

struct LoadedKey {
  // Length of the modulus in bytes.
  unsigned short modLen = 0;
  std::array<Bytes, 5> wrapped;  // the copies the coefficient pointers address
  std::array<Bytes, 5> plain;    // dP, dQ, qInv, p, q, each half the modulus long
  // Runs whenever the key leaves the table, and also when an entry point gives up on a half-built
  // key.
  ~LoadedKey() {
    for (Bytes& b : plain) wipe(b);
    for (Bytes& b : wrapped) wipe(b);
  }
};

// All state that the entry points share within the process. The helpers below that take a Device
// expect the caller to hold lock; it is not recursive, so they must not take it themselves.
struct Device {
  std::mutex lock;
  // Loaded keys by the address of their first component's copy.
  std::map<const unsigned char*, std::unique_ptr<LoadedKey>> keys;
  // Values handed out by QoHspGenKeyPair, by their address.
  std::map<const unsigned char*, std::unique_ptr<Secret>> values;

  // Pointers still held in the callers' records become stale here. The table compares them by
  // address and does not follow them, so a later call with such a record finds no key.
  void forgetAll() {
    keys.clear();
    values.clear();
  }
  ~Device() { forgetAll(); }
};

Device& device() {
  // Built on first use, which C++ guarantees to happen once even when several threads arrive
  // together.
  static Device d;
  return d;
}

// The loaded key that record refers to, null when none.
LoadedKey* keyOf(Device& d, const HspRSAPrivateCoeffs* record) {
  if (!record || !record->c[0]) return nullptr;
  // The caller's pointers serve as a handle: they are compared with the table's addresses and
  // never read through. All five must agree, so a record mixed from two keys is unknown.
  const auto it = d.keys.find(record->c[0]);
  if (it == d.keys.end()) return nullptr;
  for (int i = 0; i < 5; ++i)
    if (record->c[i] != it->second->wrapped[i].data()) return nullptr;
  return it->second.get();
}

void forgetKey(Device& d, HspRSAPrivateCoeffs* record) {
  // The entry is erased before the pointers are cleared, since c[0] is its key in the map. A
  // record that refers to no loaded key is merely cleared.
  if (keyOf(d, record)) d.keys.erase(record->c[0]);
  for (unsigned char*& c : record->c) c = nullptr;
  record->modLen = 0;
}

// The key into the table; record refers to it from then on.
void keep(Device& d, HspRSAPrivateCoeffs* record, std::unique_ptr<LoadedKey> key) {
  // The pointers are taken before the move, while key still owns the object. They stay valid
  // afterwards because the move hands over the object without relocating its vectors. A key the
  // record referred to before must be forgotten first, or nothing would lead to it any more.
  record->modLen = key->modLen;
  for (int i = 0; i < 5; ++i) record->c[i] = key->wrapped[i].data();
  d.keys[record->c[0]] = std::move(key);
}

unsigned char* handOut(Device& d, Bytes value) {
  auto held = std::make_unique<Secret>();
  held->bytes = std::move(value);
  // The address is read after the bytes have moved into their final holder and before the holder
  // moves into the map. It is both what the caller gets and what takeBack looks for.
  unsigned char* at = held->data();
  d.values[at] = std::move(held);
  return at;
}

void takeBack(Device& d, unsigned char*& at) {
  // Erasing wipes the value through Secret. An address the table does not know is ignored, and the
  // null set below makes a second call do nothing.
  if (at) d.values.erase(at);
  at = nullptr;
}

// ---------------------------------------------------------------------------
// Big numbers

struct BnCtx {
  // Can be null when memory is short; the users test ctx before they calculate.
  BN_CTX* ctx = BN_CTX_secure_new();
  ~BnCtx() { BN_CTX_free(ctx); }
};

struct Bn {
  BIGNUM* n = BN_secure_new();
  Bn() = default;
  // Reads the bytes as a big-endian number, so leading zeros do not change the value.
  Bn(const unsigned char* bytes, std::size_t size) { BN_bin2bn(bytes, static_cast<int>(size), n); }
  explicit Bn(const Bytes& b) : Bn(b.data(), b.size()) {}
  // Two copies would free the same number twice.
  Bn(const Bn&) = delete;
  Bn& operator=(const Bn&) = delete;
  ~Bn() { BN_clear_free(n); }
};

}  // namespace

// ---------------------------------------------------------------------------
// Entry points

extern "C" {

QOHSP_API short QoHspInit(void) {
  QOHSP_COUNT("QoHspInit");
  std::lock_guard<std::mutex> hold(device().lock);
  // There is nothing to load: the SMK is read from the state file when a key operation needs it.
  return QOHSP_OK;
}

QOHSP_API short QoHspClose(void) {
  QOHSP_COUNT("QoHspClose");
  Device& d = device();
  std::lock_guard<std::mutex> hold(d.lock);
  // Drops loaded keys and handed-out values but leaves the state file, so the SMK is still there
  // after the next QoHspInit.
  d.forgetAll();
  return QOHSP_OK;
}

QOHSP_API short QoHspGenNewSMK(unsigned char* smk, int kind) {
  QOHSP_COUNT("QoHspGenNewSMK");
  if (!smk || kind != QOHSP_SMK_KIND) return QOHSP_BAD_ARGUMENT;
  std::lock_guard<std::mutex> hold(device().lock);
  // Built in a local buffer, so the caller's smk stays as it was when the random source fails. The
  // new record is only returned; QoHspLoadSMK makes it the current one.
  unsigned char record[QOHSP_SMK_SIZE];
  record[0] = QOHSP_SMK_KIND;
  std::size_t got = 0;
  // getrandom may be interrupted or return fewer bytes than asked for, so the loop runs until all
  // 156 are there.
  while (got < kTagAt - kSecretAt) {
    const ssize_t n = getrandom(record + kSecretAt + got, kTagAt - kSecretAt - got, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      wipe(record, sizeof record);
      return QOHSP_FAILED;
    }
    got += static_cast<std::size_t>(n);
  }
  // Comes after the random bytes are complete, because the tag is calculated over them.
  keyedHash(record, kTagLabel, record + kTagAt);
  std::memcpy(smk, record, sizeof record);
  wipe(record, sizeof record);
  return QOHSP_OK;
}

QOHSP_API short QoHspLoadSMK(QoHspSMK smk) {
  QOHSP_COUNT("QoHspLoadSMK");
  std::lock_guard<std::mutex> hold(device().lock);
  short result = QOHSP_OK;
  // The check comes before the store, so a bad record never replaces the current SMK. Keys already
  // in the table keep working under a new SMK, since they are held unwrapped.
  if (!recordIsSound(smk.bytes))
    result = QOHSP_BAD_SMK;
  else if (!storeRecord(smk.bytes))
    result = QOHSP_STATE_FILE;
  // smk came by value: this clears the function's own copy, and the caller's remains.
  wipe(smk.bytes, sizeof smk.bytes);
  return result;
}

// Gives the key of the record passed in, whether or not it is the loaded one, and does not touch
// the state file. key is written only when the record is sound.
QOHSP_API short QoDeriveSMK(QoHspSMK smk, unsigned char* key) {
  QOHSP_COUNT("QoDeriveSMK");
  if (!key) return QOHSP_BAD_ARGUMENT;
  std::lock_guard<std::mutex> hold(device().lock);
  short result = QOHSP_OK;
  if (recordIsSound(smk.bytes))
    deriveKey(smk.bytes, key);
  else
    result = QOHSP_BAD_SMK;
  wipe(smk.bytes, sizeof smk.bytes);
  return result;
}

QOHSP_API short QoHspLoadCRTPrivateKey(HspRSAPrivateCoeffs* key, unsigned short modLen, const unsigned char* dP,
                                       unsigned short dPLen, const unsigned char* dQ, unsigned short dQLen,
                                       const unsigned char* qInv, unsigned short qInvLen, const unsigned char* p,
                                       unsigned short pLen, const unsigned char* q, unsigned short qLen) {
  QOHSP_COUNT("QoHspLoadCRTPrivateKey");
  if (!key || modLen == 0 || modLen > QOHSP_MAX_KEY_LEN) return QOHSP_BAD_ARGUMENT;
  // The same order as in LoadedKey, so index 3 is p and index 4 is q further down.
  const unsigned char* parts[5] = {dP, dQ, qInv, p, q};
  const unsigned short lengths[5] = {dPLen, dQLen, qInvLen, pLen, qLen};
  const unsigned int half = halfOf(modLen);
  // Each part must come in its wrapped length: for a modulus of 256 bytes that is 128, and for one
  // of 129 bytes it is 72, the half of 65 rounded up to whole blocks.
  for (int i = 0; i < 5; ++i)
    if (!parts[i] || lengths[i] != wrappedSize(half)) return QOHSP_BAD_ARGUMENT;

  Device& d = device();
  std::lock_guard<std::mutex> hold(d.lock);
  unsigned char smkKey[QOHSP_SMK_KEY_SIZE];
  if (!loadedKey(smkKey)) return QOHSP_NO_SMK;
  // The key is built apart from the table. Each failure below returns with the caller's record and
  // its old key unchanged, and the destructor wipes what was unwrapped so far.
  auto loaded = std::make_unique<LoadedKey>();
  loaded->modLen = modLen;
  bool good = true;
  for (int i = 0; good && i < 5; ++i) {
    loaded->wrapped[i].assign(parts[i], parts[i] + lengths[i]);
    Secret unwrapped(lengths[i]);
    good = des3(smkKey, false, parts[i], lengths[i], unwrapped.data());
    // Keeps the first half bytes and drops the zero padding that wrap added.
    loaded->plain[i].assign(unwrapped.data(), unwrapped.data() + half);
  }
  wipe(smkKey, sizeof smkKey);
  if (!good) return QOHSP_FAILED;

  // p and q must make a modulus of at most the stated length.
  BnCtx ctx;
  Bn bp(loaded->plain[3]), bq(loaded->plain[4]), n;
  // A factor of 0 or 1 cannot belong to an RSA modulus; 0 would also fail later as the modulus of
  // the exponentiations.
  if (!ctx.ctx || BN_is_zero(bp.n) || BN_is_one(bp.n) || BN_is_zero(bq.n) || BN_is_one(bq.n)) return QOHSP_BAD_KEY;
  if (!BN_mul(n.n, bp.n, bq.n, ctx.ctx) || BN_num_bytes(n.n) > modLen) return QOHSP_BAD_KEY;

  // Releases the key this record held before, then points it at the new one.
  forgetKey(d, key);
  keep(d, key, std::move(loaded));
  return QOHSP_OK;
}

QOHSP_API short QoHspFreeCRTPrivateKey(HspRSAPrivateCoeffs* key) {
  QOHSP_COUNT("QoHspFreeCRTPrivateKey");
  if (!key) return QOHSP_BAD_ARGUMENT;
  Device& d = device();
  std::lock_guard<std::mutex> hold(d.lock);
  // Looked up before the key is forgotten, since afterwards the record would be unknown. An
  // unknown record is left as it is.
  const bool known = keyOf(d, key) != nullptr;
  if (known) forgetKey(d, key);
  return known ? QOHSP_OK : QOHSP_UNKNOWN_KEY;
}

QOHSP_API short QoHspCRTPrivateCipher(HspRSAPrivateCoeffs* key, const unsigned char* in, unsigned short inLen,
                                      unsigned char* out, unsigned short* outLen) {
  QOHSP_COUNT("QoHspCRTPrivateCipher");
  if (!key || !in || !out || !outLen) return QOHSP_BAD_ARGUMENT;
  Device& d = device();
  std::lock_guard<std::mutex> hold(d.lock);
  const LoadedKey* k = keyOf(d, key);
  if (!k) return QOHSP_UNKNOWN_KEY;
  // Shorter input is accepted and read as a number without its leading zeros.
  if (inLen > k->modLen) return QOHSP_BAD_INPUT;
  // outLen carries the room in out on the way in and the length written on the way out; the output
  // always fills the whole modulus length.
  if (*outLen < k->modLen) return QOHSP_NO_ROOM;

  BnCtx ctx;
  // With small numbers: p = 11, q = 3, d = 7 give dP = 7, dQ = 1, qInv = 4. For c = 26, m1 = 26^7
  // mod 11 = 5 and m2 = 26 mod 3 = 2; h = 4 * (5 - 2) mod 11 = 1, so m = 2 + 1 * 3 = 5. Check: 5^3
  // mod 33 = 26.
  Bn dP(k->plain[0]), dQ(k->plain[1]), qInv(k->plain[2]), p(k->plain[3]), q(k->plain[4]);
  Bn c(in, inLen), n, m1, m2, h, m;
  if (!ctx.ctx || !BN_mul(n.n, p.n, q.n, ctx.ctx)) return QOHSP_FAILED;
  // RSA works on numbers below the modulus; an input of the right length can still be too large.
  if (BN_cmp(c.n, n.n) >= 0) return QOHSP_BAD_INPUT;
  // Makes BN_mod_exp choose its constant-time path, so the running time does not follow the bits
  // of the secret exponents.
  BN_set_flags(dP.n, BN_FLG_CONSTTIME);
  BN_set_flags(dQ.n, BN_FLG_CONSTTIME);
  // m1 = c^dP mod p, m2 = c^dQ mod q, h = qInv (m1 - m2) mod p, m = m2 + h q.
  const bool good = BN_mod_exp(m1.n, c.n, dP.n, p.n, ctx.ctx) && BN_mod_exp(m2.n, c.n, dQ.n, q.n, ctx.ctx) &&
                    BN_mod_sub(h.n, m1.n, m2.n, p.n, ctx.ctx) && BN_mod_mul(h.n, h.n, qInv.n, p.n, ctx.ctx) &&
                    BN_mul(m.n, h.n, q.n, ctx.ctx) && BN_add(m.n, m.n, m2.n) &&
                    BN_bn2binpad(m.n, out, k->modLen) == k->modLen;
  if (!good) return QOHSP_FAILED;
  *outLen = k->modLen;
  return QOHSP_OK;
}

QOHSP_API short QoHspGenKeyPair(HspRSAPublicKey* pub, HspRSAPrivateCoeffs* coeffs, HspRSAPrivateExponent* priv,
                                unsigned short keyLen) {
  QOHSP_COUNT("QoHspGenKeyPair");
  if (!pub || !coeffs || !priv) return QOHSP_BAD_ARGUMENT;
  // A multiple of 16 makes each half a multiple of 8, so the wrapped components need no padding:
  // 256 gives halves of 128 bytes, which stay 128 when wrapped.
  if (keyLen < QOHSP_MIN_KEY_LEN || keyLen > QOHSP_MAX_KEY_LEN || keyLen % 16 != 0) return QOHSP_BAD_ARGUMENT;
  Device& d = device();
  std::lock_guard<std::mutex> hold(d.lock);
  unsigned char smkKey[QOHSP_SMK_KEY_SIZE];
  // Asked for first, because without an SMK the slow key generation would be wasted.
  if (!loadedKey(smkKey)) return QOHSP_NO_SMK;

  EVP_PKEY* pkey = nullptr;
  EVP_PKEY_CTX* gen = EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr);
  bool good = gen && EVP_PKEY_keygen_init(gen) == 1 &&
              EVP_PKEY_CTX_set_rsa_keygen_bits(gen, static_cast<int>(keyLen) * 8) == 1 &&
              EVP_PKEY_generate(gen, &pkey) == 1;
  EVP_PKEY_CTX_free(gen);

  // n, e, d, then dP, dQ, qInv, p, q.
  const char* names[8] = {OSSL_PKEY_PARAM_RSA_N,         OSSL_PKEY_PARAM_RSA_E,
                          OSSL_PKEY_PARAM_RSA_D,         OSSL_PKEY_PARAM_RSA_EXPONENT1,
                          OSSL_PKEY_PARAM_RSA_EXPONENT2, OSSL_PKEY_PARAM_RSA_COEFFICIENT1,
                          OSSL_PKEY_PARAM_RSA_FACTOR1,   OSSL_PKEY_PARAM_RSA_FACTOR2};
  // All null at the start, so the clean-up can run over all eight even when the fetching stopped
  // half way. From index 3 on, the order is that of LoadedKey.
  BIGNUM* values[8] = {};
  for (int i = 0; good && i < 8; ++i) good = EVP_PKEY_get_bn_param(pkey, names[i], &values[i]) == 1;
  EVP_PKEY_free(pkey);

  const unsigned int half = keyLen / 2;
  // The exponent always takes 4 bytes: 65537 becomes 00 01 00 01. The modulus and exponent stay in
  // the clear, while d8 receives the private exponent enciphered under the SMK key.
  Bytes modulus(keyLen), exponent(4), d8;
  auto loaded = std::make_unique<LoadedKey>();
  loaded->modLen = keyLen;
  // The modulus must fill keyLen exactly; a shorter one would make the lengths given to the caller
  // wrong.
  good = good && BN_num_bytes(values[0]) == keyLen && BN_bn2binpad(values[0], modulus.data(), keyLen) == keyLen &&
         BN_bn2binpad(values[1], exponent.data(), 4) == 4 && wrap(smkKey, values[2], keyLen, d8);
  for (int i = 0; good && i < 5; ++i) {
    loaded->plain[i].assign(half, 0);
    good = BN_bn2binpad(values[3 + i], loaded->plain[i].data(), static_cast<int>(half)) == static_cast<int>(half) &&
           wrap(smkKey, values[3 + i], half, loaded->wrapped[i]);
  }
  // Runs after success and failure alike, so the clear private values do not outlive this point.
  for (BIGNUM* v : values) BN_clear_free(v);
  wipe(smkKey, sizeof smkKey);
  // Nothing of the caller's has changed up to here; the three records are filled only once the
  // whole pair is ready.
  if (!good) {
    wipe(d8);
    return QOHSP_FAILED;
  }

  forgetKey(d, coeffs);
  keep(d, coeffs, std::move(loaded));
  // Values left in the records by an earlier call are released before the new addresses overwrite
  // the old ones, which would otherwise stay in the table until QoHspClose.
  takeBack(d, pub->exponent);
  takeBack(d, pub->modulus);
  pub->modLen = keyLen;
  pub->exponent = handOut(d, std::move(exponent));
  pub->modulus = handOut(d, std::move(modulus));
  takeBack(d, priv->d);
  priv->length = keyLen;
  // Stays valid until QoHspFreePrivateKey, QoHspClose or another generation into the same record.
  priv->d = handOut(d, std::move(d8));
  return QOHSP_OK;
}

QOHSP_API short QoHspFreePrivateKey(HspRSAPrivateExponent* priv) {
  QOHSP_COUNT("QoHspFreePrivateKey");
  if (!priv) return QOHSP_BAD_ARGUMENT;
  Device& d = device();
  std::lock_guard<std::mutex> hold(d.lock);
  // Succeeds even when nothing is held, unlike QoHspFreeCRTPrivateKey, which reports an unknown
  // key.
  takeBack(d, priv->d);
  priv->length = 0;
  return QOHSP_OK;
}

QOHSP_API short QoHspFreePublicKey(HspRSAPublicKey* pub) {
  QOHSP_COUNT("QoHspFreePublicKey");
  if (!pub) return QOHSP_BAD_ARGUMENT;
  Device& d = device();
  std::lock_guard<std::mutex> hold(d.lock);
  // Both values go back to the table separately, since each was handed out under its own address.
  takeBack(d, pub->exponent);
  takeBack(d, pub->modulus);
  pub->modLen = 0;
  return QOHSP_OK;
}

}  // extern "C"
