// The processor's users: the user record with the SMKEK, the storage master
// key and its key, and the user store with its internal user.
#include "security/cryptoenv/hspuser.h"

#include <unistd.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <string>

#include "platform/qodbm/qodbm.h"
#include "platform/win32/winmodule.h"
#include "security/cryptoenv/cryptoblock.h"
#include "security/cryptoenv/cryptoenv.h"
#include "security/cryptoenv/digestalg.h"
#include "security/cryptoenv/hspkeystore.h"
#include "security/cryptoenv/installsettings.h"
#include "security/cryptoenv/internal.h"
#include "security/cryptoenv/storepath.h"
#include "security/cryptoenv/symkey.h"
#include "security/des/qodes32.h"

// Password users reach one installation-wide storage master key through records in the user store.
// A user's password key opens the SMKEK in his own record; the SMKEK deciphers the SMK record kept
// by the internal user, and the processor derives the 16-byte wrapping key from that. Create has
// to make the internal user before an SMK can be opened. To replace the SMK, genNewSMK runs first
// and convertSMK follows on the same object, which alone holds the replaced key. The SMKEK
// constants and internal names are static, filled on first need under one mutex.
CDataBlock CHspUser::HSP_SMKEK_1;
CDataBlock CHspUser::HSP_SMKEK_2;
// Static storage starts as zeros, and internalName takes a zero first byte as "not set yet". The
// 127 bytes are 126 characters and the terminator.
unsigned char CHspUserDB::HSP_USERNAME[127];
unsigned char CHspUserDB::HSP_ORGNAME[127];

namespace {

constexpr const char* kHspUserUnit = "hspusero";
constexpr unsigned int kKeyLen = CHspUser::kKeyLen;
using qocry_detail::kSigLen;
using qocry_detail::kUnavailable;
// The record is not a multiple of the 8-byte DES block: 189 bytes are padded to 192, which is
// exactly kSMKField.
constexpr unsigned int kSmkSize = QOHSP_SMK_SIZE;  // 189
// What an SMK operation gives when the processor's library or one of its
// entry points is missing.

// The constants of an installation that sets none of its own.
constexpr unsigned char kDefaultSmkek1[16] = {0xE5, 0xC6, 0xC8, 0x7C, 0xAC, 0xDE, 0x0F, 0x10,
                                              0x59, 0xBC, 0xD2, 0x45, 0xC8, 0x45, 0x3D, 0xC2};
constexpr unsigned char kDefaultSmkek2[16] = {0xF9, 0x21, 0x99, 0x73, 0x22, 0x27, 0xF7, 0xD1,
                                              0x12, 0x67, 0x8A, 0x0E, 0xF6, 0x2A, 0x7B, 0xC7};
// internalName copies exactly kNameLen (126) bytes from this text, so a replacement must not be
// shorter than that.
constexpr const char* kDefaultUserName =
    "HSP internal storage-master-key holder "
    "iCMlbAocatNXmnFQtfC5s7eJvocDUOFbdEOvPtBsZnaMl7gcMsJY09vszZJ78iUENQsjt9lQa4cdEqwLjhsYOOK";
constexpr const char* kDefaultOrgName =
    "HSP internal organisation of the storage master key "
    "iCMlbAocatNXmnFQtfC5s7eJvocDUOFbdEOvPtBsZnaMl7gcMsJY09vszZJ78iUENQsjt9lQa4";

template <class Kind>
short failHspUser(CThreadStatus* ts, int line, unsigned short code, const char* text) {
  return qocry_detail::raise<Kind>(ts, kHspUserUnit, line, code, text);
}

// A function-local static is built on first call, so the mutex is ready even if another unit's
// static initialiser needs a constant or name.
std::mutex& settingsGuard() {
  static std::mutex guard;
  return guard;
}

// A constant of 16 bytes, from the settings when nobody set it.
const CDataBlock& constant(CDataBlock& value, const char* entry, const unsigned char* fallback) {
  // The lock covers both the length test and the fill, so two threads cannot fill the same block
  // at once. A block of any length other than 16 counts as not set and is read again.
  std::lock_guard<std::mutex> lock(settingsGuard());
  if (value.length() != kKeyLen) CInstallSettings::secret(entry, kKeyLen, fallback, value);
  return value;
}

// A name of the internal user, from the settings when nobody set it: 126
// characters in 0x01 to 0x7F; a settings value of another form gives the
// default.
unsigned char* internalName(unsigned char* name, const char* entry, const char* fallback) {
  std::lock_guard<std::mutex> lock(settingsGuard());
  // The first byte can serve as the "set" mark because an accepted name has no byte below 0x01.
  if (name[0]) return name;
  CDataBlock value;
  const auto* def = reinterpret_cast<const unsigned char*>(fallback);
  CInstallSettings::secret(entry, CHspUserDB::kNameLen, def, value);
  bool good = value.length() == CHspUserDB::kNameLen;
  // The scan stops at the first byte out of range; a single 0x00 or 0x80 rejects the whole
  // settings value. Excluding zero also keeps the name from ending early when it is read as a C
  // string.
  for (unsigned int i = 0; good && i < value.length(); ++i) good = value.data()[i] >= 0x01 && value.data()[i] <= 0x7F;
  std::memset(name, 0, CHspUserDB::kNameLen + 1);
  std::memcpy(name, good ? value.data() : def, CHspUserDB::kNameLen);
  return name;
}

// The test keeps a null pointer from reaching memcpy, which is undefined even for a length of
// zero.
void copyBytes(unsigned char* to, const void* from, std::size_t n) {
  if (n && from) std::memcpy(to, from, n);
}

// An entry point of the processor's library that the key store loaded;
// null when it is not loaded or lacks it.
template <class Fn>
Fn device(const char* name) {
  return reinterpret_cast<Fn>(CHspKeyDB::entryPoint(name));
}

// A private session of one SMK operation: its store handles closed and its
// errors cleared when it ends.
struct PrivateSession {
  // Each session has its own thread status, so the store handle it opens and the errors it
  // collects stay apart from those of the caller.
  CThreadStatus ts;
  PrivateSession() = default;
  PrivateSession(const PrivateSession&) = delete;
  PrivateSession& operator=(const PrivateSession&) = delete;
  ~PrivateSession() {
    CQoDbm::CloseThread(&ts);
    ts.ClearErrors();
  }
};

// The internal user of an environment (name and organisation of the
// installation, no password).
std::unique_ptr<CHspUser> newInternalUser(CCryptoEnv* env) {
  // Name and organisation are the search key for the internal user. They must equal those in force
  // when Create wrote the record; if the settings change afterwards, the exact read no longer
  // finds it and the SMK cannot be opened.
  JString name(reinterpret_cast<const char*>(CHspUserDB::getHSPUser()));
  JString org(reinterpret_cast<const char*>(CHspUserDB::getHSPOrg()));
  JString none, comment;
  CDataBlock appData;
  return std::make_unique<CHspUser>(env, name, org, none, appData, comment);
}

}  // namespace

// ---------------------------------------------------------------------------
// CHspUser: construction

CHspUser::CHspUser(CCryptoEnv* env) : CUser(env) {}

CHspUser::CHspUser(CCryptoEnv* env, JString& name, JString& organisation, JString& password, CDataBlock& appData,
                   JString& comment)
    : CUser(env, name, organisation, password, appData, comment) {
  // m_rec belongs to this class and does not exist yet while the CUser constructor runs, so it is
  // cleared and filled here. The clearing must come before setup, or it would erase the fields
  // just written; it also leaves the SMK field zero for ordinary users.
  std::memset(m_rec, 0, sizeof m_rec);
  setup(name, organisation, password);
}

// m_previousSMK starts empty in the copy, so convertSMK returns 5 on it until genNewSMK has
// succeeded on that copy itself. The record is copied only when s_pDIK is set; otherwise it stays
// zero.
CHspUser::CHspUser(const CHspUser& other) : CUser(other) {
  std::memset(m_rec, 0, sizeof m_rec);
  if (!s_pDIK) return;
  std::memcpy(m_rec, other.m_rec, sizeof m_rec);
}

CHspUser& CHspUser::operator=(const CHspUser& other) {
  // Without this test a self-assignment would delete m_pwdKey and then copy from the deleted key.
  if (this == &other) return *this;
  m_pendingAppData = other.m_pendingAppData;
  m_validated = other.m_validated;
  std::memcpy(m_rec, other.m_rec, sizeof m_rec);
  qocry_detail::wipe(m_check);
  m_check = other.m_check;
  delete m_pwdKey;
  // The key is duplicated, not shared, because each object deletes its own when it is assigned to.
  m_pwdKey = other.m_pwdKey ? new CDESKey(*other.m_pwdKey) : nullptr;
  return *this;
}

CHspUser::~CHspUser() {
  // The record carries the enciphered SMKEK and, in the internal user, the enciphered SMK record;
  // the previous SMK key is held in plain form. Both are overwritten before the memory is
  // released.
  qocry_detail::wipe(m_rec, sizeof m_rec);
  qocry_detail::wipe(m_previousSMK);
}

// ---------------------------------------------------------------------------
// CHspUser: password

short CHspUser::validate(CThreadStatus* ts) {
  if (passwordAccepted()) return 0;
  return failHspUser<ExternalError>(ts, __LINE__, 6, "CHspUser::validate - bad password");
}

// ---------------------------------------------------------------------------
// CHspUser: the SMKEK

short CHspUser::ecb(short direction, const CDataBlock& key, const CDataBlock& in, CDataBlock& out) {
  // An empty or short key is refused here. SMKencrypt and SMKdecrypt rely on this when no SMK key
  // could be had.
  if (key.length() < kKeyLen) return 5;
  // Rounds up to whole 8-byte blocks: 189 gives 196 / 8 = 24 blocks, or 192 bytes, while 16 stays
  // 16. Deciphering returns the padded length too, so the caller must know how many bytes are
  // real.
  const unsigned int n = (in.length() + 7) / 8 * 8;
  // 0x7FF8 (32760) is the largest multiple of 8 that fits the signed 16-bit length of a
  // TQOCRY_UNIT; a longer input would turn negative in the casts below.
  if (n == 0 || n > 0x7FF8) return 5;
  std::unique_ptr<unsigned char[]> plain(new unsigned char[n]()), result(new unsigned char[n]());
  // The buffer was allocated zeroed, so the bytes after the input are the zero padding.
  copyBytes(plain.get(), in.data(), in.length());
  unsigned char keyBytes[kKeyLen], iv[8] = {};
  std::memcpy(keyBytes, key.data(), kKeyLen);
  TQOCRY_UNIT k{static_cast<short>(kKeyLen), keyBytes};
  TQOCRY_UNIT i{static_cast<short>(n), plain.get()}, o{static_cast<short>(n), result.get()};
  const short st = QoDesDblCrypt(static_cast<short>(QODES_ECB | direction), &k, &i, &o, iv);
  if (st == 0) out.set(result.get(), n);
  qocry_detail::wipe(keyBytes, sizeof keyBytes);
  qocry_detail::wipe(plain.get(), n);
  qocry_detail::wipe(result.get(), n);
  return st == 0 ? 0 : 5;
}

// Needs no password and no stored record, so genSMK can use it before any user exists. Since the
// result depends on the two constants alone, changing either one makes existing enciphered SMK
// records unreadable.
short CHspUser::deriveSMKEK(CDataBlock& out) {
  const CDataBlock& k1 = constant(HSP_SMKEK_1, kSmkek1Entry, kDefaultSmkek1);
  const CDataBlock& k2 = constant(HSP_SMKEK_2, kSmkek2Entry, kDefaultSmkek2);
  unsigned char key[kKeyLen], in[kKeyLen], t[kKeyLen] = {}, iv[8] = {};
  std::memcpy(key, k1.data(), kKeyLen);
  std::memcpy(in, k2.data(), kKeyLen);
  // The local kHspUserUnit is the key operand of the cipher call and hides the file-level text
  // constant of the same name.
  TQOCRY_UNIT kHspUserUnit{kKeyLen, key}, inUnit{kKeyLen, in}, tUnit{kKeyLen, t};
  short st = QoDesDblCrypt(QODES_ECB | QODES_ENCRYPT, &kHspUserUnit, &inUnit, &tUnit, iv);
  if (st == 0) {
    // MD5 gives 16 bytes, which is the key length ecb asks for.
    CMD5Alg md5;
    CDataBlock tBlock(t, kKeyLen);
    st = md5.digest(tBlock, out);
    qocry_detail::wipe(tBlock);
  }
  qocry_detail::wipe(key, sizeof key);
  qocry_detail::wipe(in, sizeof in);
  qocry_detail::wipe(t, sizeof t);
  return st;
}

short CHspUser::setSMKEK() {
  if (!m_pwdKey) return 5;
  CDataBlock smkek, iv, out;
  deriveSMKEK(smkek);
  const short r = m_pwdKey->encrypt(smkek, iv, out, ONLY);
  qocry_detail::wipe(smkek);
  // The length is checked before the copy, which reads 16 bytes from the result whatever its size.
  if (r != 0 || out.length() < kKeyLen) {
    qocry_detail::wipe(out);
    return 5;
  }
  std::memcpy(m_rec + kSMKEKAt, out.data(), kKeyLen);
  qocry_detail::wipe(out);
  return 0;
}

short CHspUser::setSKEK(CCryptoBlock&) { return setSMKEK(); }

short CHspUser::readSMKEK(CDataBlock& out) {
  if (!m_pwdKey) return 5;
  // Password users go through their own field, unlike genSMK; a user built without a password key
  // therefore cannot open the SMK.
  openKeyField(m_pwdKey, keyField(), out);
  return 0;
}

// ---------------------------------------------------------------------------
// CHspUser: the SMK

short CHspUser::readInternal(CCryptoEnv* env, CHspUser& internal) {
  CUserDB* users = env ? env->userDB() : nullptr;
  // The type test makes sure the store holds 633-byte processor records, since a software user's
  // record has no SMK field.
  if (!users || users->DBType() != CQoDbm::HSPUSERDB) return 5;
  PrivateSession session;
  if (users->open(&session.ts) != 0) return 5;
  // internal must already carry the internal user's name and organisation, because the exact read
  // searches by them and then overwrites the record.
  return users->read(&session.ts, internal, EQO_EXACT) == 0 ? 0 : 5;
}

short CHspUser::openSMK(CCryptoEnv* env, QoHspSMK& smk) {
  CDataBlock smkek;
  if (readSMKEK(smkek) != 0) return 5;
  std::unique_ptr<CHspUser> internal = newInternalUser(env);
  CDataBlock wrapped(internal->m_rec + kSMKAt, 0), plain;
  short r = readInternal(env, *internal);
  if (r == 0) {
    // All 192 bytes are taken, as the padding was enciphered with the record.
    wrapped.set(internal->m_rec + kSMKAt, kSMKField);
    r = ecb(QODES_DECRYPT, smkek, wrapped, plain);
  }
  // Of the 192 deciphered bytes only the first 189 are the SMK record; the last 3 are padding. On
  // a failure smk is left unfilled, so callers must test the status first.
  if (r == 0) std::memcpy(smk.bytes, plain.data(), kSmkSize);
  qocry_detail::wipe(smkek);
  qocry_detail::wipe(wrapped);
  qocry_detail::wipe(plain);
  return r;
}

short CHspUser::getSMK(CDataBlock& out) { return getSMK(out, env()); }

short CHspUser::getSMK(CDataBlock& out, CCryptoEnv* env) {
  // Clearing first lets callers tell the cases apart: without the processor's library the status
  // is 0 but out is empty. A status of 0 alone therefore does not prove that there is a key.
  out.clear();
  QoHspSMK smk;
  if (openSMK(env, smk) != 0) return 5;
  short st = 0;
  if (CHspKeyDB::m_handleDLL) {
    auto derive = device<QoDeriveSMKFn>("QoDeriveSMK");
    unsigned char key[kKeyLen] = {};
    // The processor refuses a record deciphered under a wrong SMKEK (its
    // check tag fails), so no wrong key is handed out.
    st = derive ? derive(smk, key) : kUnavailable;
    if (st == 0) out.set(key, kKeyLen);
    qocry_detail::wipe(key, sizeof key);
  }
  qocry_detail::wipe(smk.bytes, sizeof smk.bytes);
  return st;
}

short CHspUser::LoadSMK() {
  QoHspSMK smk;
  if (openSMK(env(), smk) != 0) return 5;
  short st = 0;
  if (CHspKeyDB::m_handleDLL) {
    auto load = device<QoHspLoadSMKFn>("QoHspLoadSMK");
    st = load ? load(smk) : kUnavailable;
  }
  qocry_detail::wipe(smk.bytes, sizeof smk.bytes);
  return st;
}

// Create calls this on an internal user not yet in any store. It loads the library itself instead
// of relying on the one the key store loaded, and it changes only m_rec; signing and writing are
// left to the caller.
short CHspUser::genSMK() {
  HMODULE library = LoadLibrary(CHspKeyDB::kLibrary);
  if (!library) return kUnavailable;
  auto gen = reinterpret_cast<QoHspGenNewSMKFn>(GetProcAddress(library, "QoHspGenNewSMK"));
  auto load = reinterpret_cast<QoHspLoadSMKFn>(GetProcAddress(library, "QoHspLoadSMK"));
  QoHspSMK smk;
  std::memset(smk.bytes, 0, sizeof smk.bytes);
  short st = gen && load ? gen(smk.bytes, QOHSP_SMK_KIND) : kUnavailable;
  if (st == 0) load(smk);
  // The library is released only after the last call through gen and load, whose addresses are not
  // valid beyond this point.
  FreeLibrary(library);
  CDataBlock smkek, plain(smk.bytes, kSmkSize), wrapped;
  if (st == 0 && deriveSMKEK(smkek) != 0) st = 5;
  if (st == 0) st = ecb(QODES_ENCRYPT, smkek, plain, wrapped);
  // ecb turned the 189 bytes into 192, so the copy fills the field exactly, ending at 433 + 192 =
  // 625 where the signature starts.
  if (st == 0) std::memcpy(m_rec + kSMKAt, wrapped.data(), kSMKField);
  qocry_detail::wipe(smk.bytes, sizeof smk.bytes);
  qocry_detail::wipe(smkek);
  qocry_detail::wipe(plain);
  qocry_detail::wipe(wrapped);
  return st;
}

short CHspUser::genNewSMK() {
  CDataBlock smkek, previous;
  if (readSMKEK(smkek) != 0) return 5;
  // The key that wraps every existing key record; without it they could
  // never be converted.
  short st = getSMK(previous);
  // getSMK reports 0 with an empty key when the library is not loaded; the length test turns that
  // into a failure before a new SMK is made.
  if (st == 0 && previous.length() != kKeyLen) st = kUnavailable;
  auto gen = device<QoHspGenNewSMKFn>("QoHspGenNewSMK");
  auto load = device<QoHspLoadSMKFn>("QoHspLoadSMK");
  if (st == 0 && !(gen && load)) st = kUnavailable;
  QoHspSMK smk;
  std::memset(smk.bytes, 0, sizeof smk.bytes);
  if (st == 0) st = gen(smk.bytes, QOHSP_SMK_KIND);
  CDataBlock plain(smk.bytes, kSmkSize), wrapped;
  if (st == 0) st = ecb(QODES_ENCRYPT, smkek, plain, wrapped);
  std::unique_ptr<CHspUser> internal = newInternalUser(env());
  CUserDB* users = env() ? env()->userDB() : nullptr;
  // The whole internal record is read back so that the update below changes its SMK field and
  // keeps the others. Success also proves that users is not null and is a processor user store,
  // which the later calls through it depend on.
  if (st == 0 && readInternal(env(), *internal) != 0) st = 5;
  // The processor takes the new SMK before the store keeps it.
  if (st == 0) st = load(smk);
  if (st == 0) {
    std::memcpy(internal->m_rec + kSMKAt, wrapped.data(), kSMKField);
    PrivateSession session;
    st = users->open(&session.ts);
    if (st == 0) st = users->update(&session.ts, *internal);
  }
  if (st == 0) {
    // The replaced key is kept only once the store has taken the new SMK. Until then the stored
    // SMK is still the old one and there is nothing to convert.
    qocry_detail::wipe(m_previousSMK);
    m_previousSMK = previous;
  }
  qocry_detail::wipe(smk.bytes, sizeof smk.bytes);
  qocry_detail::wipe(smkek);
  qocry_detail::wipe(previous);
  qocry_detail::wipe(plain);
  qocry_detail::wipe(wrapped);
  return st;
}

short CHspUser::convertSMK() {
  if (m_previousSMK.length() != kKeyLen) return 5;
  CDataBlock current;
  if (getSMK(current) != 0 || current.length() != kKeyLen) return 5;
  CPrivKeyDB* keys = env() ? env()->privKeyDB() : nullptr;
  // The walk below reads into a CHspPrivKeyRec, so only a store of processor key records may be
  // opened.
  if (!keys || keys->DBType() != CQoDbm::HSPKEYDB) {
    qocry_detail::wipe(current);
    return 5;
  }
  // The walk needs every record of the file, whatever its owner: it runs on
  // a handle of its own with the rule that matches every record.
  const std::string path = qocry_detail::storePath(keys->fileSpec());
  void* context = nullptr;
  CThreadStatus ts;
  CHspPrivKeyRec rec(env());
  QoDbmNewContext(&context);
  if (QoDbmOpen(path.c_str(), CQoDbm::PRIVKEYDB, QODBM_OPEN_WRITE, CHspPrivKeyRec::ExactComp, CHspPrivKeyRec::SMKcomp,
                context) == 0) {
    for (short mode = QODBM_READ_FIRST; QoDbmRead(context, mode, rec.getDbInfo()) == 0; mode = QODBM_READ_NEXT) {
      // The check comes before any slot is changed, because signing below would give a damaged
      // record a valid signature.
      if (rec.checkIntegrity(&ts) != 0) break;
      // The loop steps through the enumeration from SLOT_P to SLOT_DQ, so the wrapped components
      // must stay consecutive there.
      for (int slot = CHspPrivKeyRec::SLOT_P; slot <= CHspPrivKeyRec::SLOT_DQ; ++slot) {
        const auto s = static_cast<CHspPrivKeyRec::Slot>(slot);
        CDataBlock wrapped, plain, rewrapped;
        // An empty slot is left alone; ecb would refuse a zero-length input anyway.
        if (rec.getSlot(s, wrapped) != 0 || wrapped.length() == 0) continue;
        // ECB keeps the length, so the slot's length stays.
        if (SMKdecrypt(wrapped, plain) == 0 && ecb(QODES_ENCRYPT, current, plain, rewrapped) == 0 &&
            rewrapped.length() == wrapped.length())
          rec.setSlot(s, rewrapped);
        qocry_detail::wipe(plain);
        qocry_detail::wipe(rewrapped);
      }
      // The signature is renewed after the last slot changes, and a record that cannot be signed
      // is not written back.
      if (rec.signRecord(&ts) == 0) QoDbmUpdate(context, rec.getDbInfo());
    }
    QoDbmClose(context);
  }
  QoDbmDeleteContext(&context);
  ts.ClearErrors();
  qocry_detail::wipe(current);
  return 0;
}

short CHspUser::SMKencrypt(CDataBlock& in, CDataBlock& out) { return SMKencrypt(in, out, env()); }

short CHspUser::SMKencrypt(CDataBlock& in, CDataBlock& out, CCryptoEnv* env) {
  CDataBlock key;
  // The status can be passed over here: on a failure, or without the library, key is empty and ecb
  // returns 5.
  getSMK(key, env);
  const short r = ecb(QODES_ENCRYPT, key, in, out);
  qocry_detail::wipe(key);
  return r;
}

// Uses the key that genNewSMK put aside, not the current one. Before a successful genNewSMK on
// this object that key is empty and the result is 5.
short CHspUser::SMKdecrypt(CDataBlock& in, CDataBlock& out) { return ecb(QODES_DECRYPT, m_previousSMK, in, out); }

short CHspUser::SMKdecrypt(CDataBlock& in, CDataBlock& out, CDataBlock& key) {
  return ecb(QODES_DECRYPT, key, in, out);
}

// ---------------------------------------------------------------------------
// CHspUser: integrity

// The errors of the record's signature.
const CQoDbmRecord::SigTexts kHspUserSigTexts = {kHspUserUnit, "CHspUser::signRecord - failed to compute Sig",
                                                 "CHspUser::checkIntegrity - failed to compute Sig",
                                                 "CHspUser::checkIntegrity - badDataBaseIntegrity"};

// The signed range ends where the signature begins, so any change to bytes 0-624, the SMK field
// included, calls for a new signature.
short CHspUser::signRecord(CThreadStatus* ts) { return signBuffer(ts, m_rec, kSigAt, kSigLen, kHspUserSigTexts); }

short CHspUser::checkIntegrity(CThreadStatus* ts) { return checkBuffer(ts, m_rec, kSigAt, kSigLen, kHspUserSigTexts); }

// ---------------------------------------------------------------------------
// CHspUserDB

unsigned char* CHspUserDB::getHSPUser() { return internalName(HSP_USERNAME, kUserNameEntry, kDefaultUserName); }

unsigned char* CHspUserDB::getHSPOrg() { return internalName(HSP_ORGNAME, kOrgNameEntry, kDefaultOrgName); }

CHspUserDB::CHspUserDB(JString spec, short flag) : CUserDB(spec, flag, HSPUSERDB) {}

CHspUserDB::~CHspUserDB() = default;

short CHspUserDB::open(CThreadStatus* ts, JString spec, short flag) {
  const std::string path = qocry_detail::storePath(spec);
  return openStore(ts, spec, path.c_str(), flag, HSPUSERDB, CUser::ExactComp, CUser::PartialComp, "CHspUserDB::Open");
}

short CHspUserDB::read(CThreadStatus* ts, CQoDbmRecord& record, EQO_MODE mode) {
  // Only a first-record read needs special care. An exact read still reaches the internal user,
  // which is how readInternal finds it.
  if (mode != EQO_FIRST) return CQoDbm::read(ts, record, mode);
  CriticalSectionLock global(s_crit);
  // The first record is the internal user: read past it unchecked, then
  // the next one as an ordinary read.
  void* context = threadHandle(ts);
  // This direct read serves only to place the thread's handle on the internal user. If there is no
  // handle or no record, the base read is left to produce the status.
  if (!context || QoDbmRead(context, QODBM_READ_FIRST, record.getDbInfo()) != 0)
    return CQoDbm::read(ts, record, EQO_FIRST);
  return CQoDbm::read(ts, record, EQO_NEXT);
}

short CHspUserDB::login(CThreadStatus* ts, CUser& user) {
  CriticalSectionLock global(s_crit);
  // Only a processor user has room for the record.
  auto* hspUser = dynamic_cast<CHspUser*>(&user);
  // The read replaces the record in user with the stored one, so the password check that follows
  // works against the stored check value. It must therefore come before validate.
  if (!hspUser || read(ts, user, EQO_EXACT) != 0)
    return failHspUser<AppSetupError>(ts, __LINE__, 5, "CHspUserDB::login - could not find user details");
  if (user.validate(ts) != 0)
    return failHspUser<UserError>(ts, __LINE__, 2, "CHspUserDB::login - password check failed");
  // The session gets a copy of its own, so the caller's object stays independent of it. The copy
  // has no previous SMK key.
  return keepLoggedIn(ts, new CHspUser(*hspUser));
}

short CHspUserDB::Create(JString spec, short flag) {
  CriticalSectionLock global(s_crit);
  const std::string path = qocry_detail::storePath(spec);
  if (createFile(JString(path.c_str()), HSPUSERDB, flag, CHspUser::kRecSize) != 0) return 5;
  // The internal user, signed with the MD5 digest under which the stores'
  // readers check it.
  CMD5Alg md5;
  CCryptoEnv internalEnv(JString("INTERNAL HSP ENV"));
  internalEnv.digestAlg(&md5);
  CThreadStatus ts;
  std::unique_ptr<CHspUser> internal = newInternalUser(&internalEnv);
  short st = CQoDbmRecord::s_pDIK ? 0 : 5;
  // The SMK field lies inside the signed bytes, so the record is signed only after genSMK has
  // filled it.
  if (st == 0) st = internal->genSMK();
  if (st == 0) st = internal->signRecord(&ts);
  if (st == 0) {
    void* context = nullptr;
    st = static_cast<short>(QoDbmNewContext(&context));
    if (st == 0)
      st = static_cast<short>(
          QoDbmOpen(path.c_str(), HSPUSERDB, QODBM_OPEN_WRITE, CUser::ExactComp, CUser::PartialComp, context));
    // This has to be the first record written to the new file, because the first-record read skips
    // whichever record stands there.
    if (st == 0) st = static_cast<short>(QoDbmWrite(context, internal->getDbInfo()));
    // The context is released whenever it was made, also when the open or the write failed, and
    // before the file may be removed.
    if (context) {
      QoDbmClose(context);
      QoDbmDeleteContext(&context);
    }
  }
  ts.ClearErrors();
  if (st == 0) return 0;
  // A file without its internal user is of no use.
  unlink(path.c_str());
  return 5;
}

CUserDB* CHspUserDB::Add(JString spec, short flag) {
  // The lock spans the lookup and the registration, so two threads asking for the same spec cannot
  // both register a store.
  CriticalSectionLock global(s_crit);
  if (CQoDbm* db = GetDB(spec)) return db->DBType() == HSPUSERDB ? static_cast<CUserDB*>(db) : nullptr;
  // The constructor registers the new store, which is how a later Add of the same spec finds it
  // through GetDB.
  return new CHspUserDB(spec, flag);
}
