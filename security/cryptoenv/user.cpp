// Users: the user record, the password derivation, the SKEK, and the user
// store with its login.
#include "security/cryptoenv/user.h"

#include <cstring>
#include <mutex>

#include "platform/win32/winfiles.h"
#include "security/cryptoenv/cryptoblock.h"
#include "security/cryptoenv/installsettings.h"
#include "security/cryptoenv/internal.h"
#include "security/cryptoenv/storepath.h"
#include "security/cryptoenv/symkey.h"
#include "security/des/qodes32.h"

// Shared by the whole process and an input to every derivation in derivePwdKey. Check values
// stored under one PDKEY do not match those derived under another, so replacing it also makes the
// password keys that open existing SKEKs differ.
CDataBlock CUser::PDKEY;

namespace {

constexpr const char* kUserUnit = "user";
constexpr unsigned int kKeyLen = 16;
using qocry_detail::kSigLen;

template <class Kind>
short failUser(CThreadStatus* ts, int line, unsigned short code, const char* text) {
  return qocry_detail::raise<Kind>(ts, kUserUnit, line, code, text);
}

// The password-derivation key, read from the installation settings when no
// one has set it.
void derivationKey(CDataBlock& out) {
  // The lock spans the length test, the reading of the settings and the copy, so two threads
  // deriving at once neither load the key twice nor copy a half-written block. The caller works on
  // its own copy after the lock is released.
  static std::mutex guard;
  std::lock_guard<std::mutex> lock(guard);
  // A length other than 16 counts as "not set", so a key of the wrong size is replaced from the
  // settings too.
  if (CUser::PDKEY.length() != kKeyLen) CInstallSettings::passwordDerivationKey(CUser::PDKEY);
  out = CUser::PDKEY;
}

// n bytes from a source that may be null when n is 0.
void copyBytes(unsigned char* to, const void* from, std::size_t n) {
  if (n && from) std::memcpy(to, from, n);
}

// A two-key triple-DES key in CBC made from the first 16 bytes of bytes.
CDESKey* makeKey(CCryptoEnv* env, const CDataBlock& bytes) {
  // Null for fewer than 16 bytes, so callers test the result. The caller owns the key.
  if (bytes.length() < kKeyLen) return nullptr;
  return new CDESKey(env, nullptr, CCryptoEnv::CBC, bytes, kKeyLen);
}

}  // namespace

// ---------------------------------------------------------------------------
// CUser: construction

CUser::CUser(CCryptoEnv* env) : CQoDbmRecord(env) {}

// The record is cleared here because setup returns at once without the integrity key and would
// leave the bytes undefined. The pending data and comment do not reach the record until
// writeAppData and writeUserComment are called. During construction the virtual getDbInfo resolves
// to CUser's own, so setup fills m_rec even for a derived user.
CUser::CUser(CCryptoEnv* env, JString& name, JString& organisation, JString& password, CDataBlock& appData,
             JString& comment)
    : CQoDbmRecord(env), m_pendingAppData(appData), m_pendingComment(comment) {
  std::memset(m_rec, 0, sizeof m_rec);
  setup(name, organisation, password);
}

// Without the integrity key the copy has a zeroed record, no check value and no password key,
// though it still takes the validated flag. The password key is duplicated rather than shared,
// since each destructor deletes its own.
CUser::CUser(const CUser& other)
    : CQoDbmRecord(other), m_pendingAppData(other.m_pendingAppData), m_validated(other.m_validated) {
  std::memset(m_rec, 0, sizeof m_rec);
  if (!s_pDIK) return;
  std::memcpy(m_rec, other.m_rec, sizeof m_rec);
  m_check = other.m_check;
  if (other.m_pwdKey) m_pwdKey = new CDESKey(*other.m_pwdKey);
}

// Unlike the copy constructor, it copies the record and the keys whether or not the integrity key
// is set.
CUser& CUser::operator=(const CUser& other) {
  // Needed for correctness: the steps below wipe m_check and delete m_pwdKey before reading them
  // from other, which in a self-assignment would be the same members.
  if (this == &other) return *this;
  CQoDbmRecord::operator=(other);
  std::memcpy(m_rec, other.m_rec, sizeof m_rec);
  qocry_detail::wipe(m_check);
  m_check = other.m_check;
  delete m_pwdKey;
  m_pwdKey = other.m_pwdKey ? new CDESKey(*other.m_pwdKey) : nullptr;
  m_pendingAppData = other.m_pendingAppData;
  m_pendingComment = JString();
  m_validated = other.m_validated;
  return *this;
}

CUser::~CUser() {
  qocry_detail::wipe(m_rec, sizeof m_rec);
  qocry_detail::wipe(m_check);
  qocry_detail::wipe(m_pendingAppData);
  delete m_pwdKey;
}

// The password and the user name are each padded with 0xFF to 16 bytes: "abc" becomes 61 62 63 and
// thirteen FF. The password block is enciphered under PDKEY in CBC with a zero IV, and the result
// goes with the name block through QoDesOWF. Callers pass n = 1 for the check value and n = 2 for
// the password key, so the value stored in the record is not the key itself. An empty password is
// accepted and derives from sixteen FF bytes.
short CUser::derivePwdKey(const unsigned char* password, unsigned int passwordLength, const JString& userName, short n,
                          CDataBlock& out) {
  // The limit equals the size of p, so the copy below cannot run past it.
  if (passwordLength > kMaxPassword) return 2;
  unsigned char p[kKeyLen], s[kKeyLen], t[kKeyLen], result[kKeyLen];
  std::memset(p, 0xFF, sizeof p);
  copyBytes(p, password, passwordLength);
  std::memset(s, 0xFF, sizeof s);
  copyBytes(s, userName.c_str(), userName.length() < kKeyLen ? userName.length() : kKeyLen);

  CDataBlock pdkey;
  derivationKey(pdkey);
  unsigned char iv[8] = {};
  TQOCRY_UNIT key{static_cast<short>(pdkey.length()), pdkey.data()};
  TQOCRY_UNIT in{kKeyLen, p}, tUnit{kKeyLen, t}, sUnit{kKeyLen, s}, outUnit{kKeyLen, result};
  short status = QoDesDblCrypt(QODES_CBC | QODES_ENCRYPT, &key, &in, &tUnit, iv);
  if (status == 0) {
    const unsigned char zero[8] = {};
    status = QoDesOWF(&tUnit, &sUnit, n, &outUnit, zero);
    // Set only when both stages succeeded; on a failure out keeps what the caller had in it.
    if (status == 0) out.set(result, kKeyLen);
  }
  // Reached on success and failure alike, as nothing returns between the derivation and here. A
  // new early return would have to wipe these buffers as well.
  qocry_detail::wipe(p, sizeof p);
  qocry_detail::wipe(t, sizeof t);
  qocry_detail::wipe(result, sizeof result);
  qocry_detail::wipe(pdkey);
  return status;
}

// Puts the names into the record but keeps the check value in memory: a new user needs
// setPasswordFrom to store it, while at a login it is compared with the one read from the store.
void CUser::setup(JString& name, JString& organisation, JString& password) {
  if (!s_pDIK) return;
  unsigned char* rec = getDbInfo();
  std::memset(rec, 0, kRecSize);
  copyBytes(rec + kNameAt, name.c_str(), name.length() < kMaxText ? name.length() : kMaxText);
  copyBytes(rec + kOrgAt, organisation.c_str(), organisation.length() < kMaxText ? organisation.length() : kMaxText);
  // Read back from the record, not taken from the argument, so that a name cut at 127 characters
  // or ended by a zero byte derives the same values here as in changePass, which also starts from
  // the stored name.
  const JString userName = textAt(kNameAt);
  const auto* pw = reinterpret_cast<const unsigned char*>(password.c_str());
  CDataBlock check;
  // A refused password leaves m_check and m_pwdKey as they were, which is empty for a user under
  // construction. Such a user cannot pass a password check or open its SKEK.
  if (derivePwdKey(pw, password.length(), userName, 1, check) != 0) return;
  qocry_detail::wipe(m_check);
  m_check = check;
  qocry_detail::wipe(check);
  delete m_pwdKey;
  m_pwdKey = nullptr;
  CDataBlock keyBytes;
  if (derivePwdKey(pw, password.length(), userName, 2, keyBytes) == 0) m_pwdKey = makeKey(env(), keyBytes);
  qocry_detail::wipe(keyBytes);
}

// ---------------------------------------------------------------------------
// CUser: fields

JString CUser::textAt(unsigned int at) {
  // The limit of 127 keeps the read inside the 128-byte field even when the stored text has no
  // terminator.
  const auto* text = reinterpret_cast<const char*>(getDbInfo() + at);
  return JString::fromBytes(text, strnlen(text, kMaxText));
}

short CUser::putText(unsigned int at, const JString& text) {
  // Text that is too long also gives 0, so the result does not tell the caller whether the field
  // changed.
  if (text.length() > kMaxText) return 0;
  // The whole field is cleared first: replacing "Robert" by "Al" must leave no "bert" behind,
  // because ExactComp compares all 127 bytes. It also keeps the last byte zero as terminator.
  std::memset(getDbInfo() + at, 0, kTextField);
  copyBytes(getDbInfo() + at, text.c_str(), text.length());
  return 0;
}

JString CUser::orgName() { return textAt(kOrgAt); }
short CUser::orgName(JString org) { return putText(kOrgAt, org); }
JString CUser::name() { return textAt(kNameAt); }
// Changes the text only. The check value and password key derived under the old name stay, while
// an object built later with the new name and the same password derives others if the first 16
// characters differ.
short CUser::name(JString& name) { return putText(kNameAt, name); }
short CUser::writeUserComment() { return putText(kCommentAt, m_pendingComment); }
JString CUser::userComment() { return textAt(kCommentAt); }
unsigned char* CUser::appData() { return getDbInfo() + kAppDataAt; }

short CUser::appData(CDataBlock& data) {
  // Shorter data leaves the rest of the field as it was: 4 bytes replace 288-291 and keep 292-303.
  copyBytes(getDbInfo() + kAppDataAt, data.data(), data.length() < 16 ? data.length() : 16);
  return 0;
}

short CUser::writeAppData() { return appData(m_pendingAppData); }

int CUser::passRequired() { return getDbInfo()[kFlagAt]; }

// The flag counts only while the record requires a password; otherwise the user is reported as
// validated without a check.
int CUser::validated() { return passRequired() ? m_validated : 1; }

short CUser::setPasswordFrom(PassSource source) {
  unsigned char* rec = getDbInfo();
  switch (source) {
    case PASS_TYPED:
      if (m_check.length() != kKeyLen) return 4;
      std::memcpy(rec + kCheckAt, m_check.data(), kKeyLen);
      rec[kFlagAt] = 1;
      return 0;
    case PASS_NONE:
      // Clears only the flag; the old check value stays in the record but is no longer compared.
      rec[kFlagAt] = 0;
      return 0;
    default:
      return 4;
  }
}

bool CUser::passwordAccepted() {
  if (!passRequired()) return true;
  // The length test comes first because an object whose password was refused has an empty check
  // block: it must not match, nor be read for 16 bytes.
  if (m_check.length() == kKeyLen && std::memcmp(m_check.data(), getDbInfo() + kCheckAt, kKeyLen) == 0) {
    m_validated = 1;
    return true;
  }
  return false;
}

short CUser::validate(CThreadStatus* ts) {
  if (passwordAccepted()) return 0;
  return failUser<ExternalError>(ts, __LINE__, 6, "CUser::validate - bad password");
}

// ---------------------------------------------------------------------------
// CUser: the SKEK

void CUser::openKeyField(CDESKey* key, const unsigned char* field, CDataBlock& out) {
  // The field holds the two whole cipher blocks of the 16-byte key (any
  // padding block lay beyond them), so they are deciphered as they are:
  // removing a stream padding from them would cut bytes of the key.
  unsigned char stored[kKeyLen], bytes[kKeyLen] = {}, iv[8] = {};
  std::memcpy(stored, field, kKeyLen);
  CDataBlock* keyBytes = key->getKey();
  TQOCRY_UNIT k{static_cast<short>(keyBytes->length()), keyBytes->data()};
  TQOCRY_UNIT in{kKeyLen, stored}, plain{kKeyLen, bytes};
  // Modes other than ECB are deciphered as CBC. The keys of makeKey are CBC, and the zero IV
  // matches the one used when the field was enciphered.
  const short mode = key->mode() == CCryptoEnv::ECB ? QODES_ECB : QODES_CBC;
  QoDesDblCrypt(static_cast<short>(mode | QODES_DECRYPT), &k, &in, &plain, iv);
  out.set(bytes, kKeyLen);
  qocry_detail::wipe(bytes, sizeof bytes);
  qocry_detail::wipe(stored, sizeof stored);
}

unsigned char* CUser::keyField() { return m_rec + kSKEKAt; }

// Reads CUser's own record, not keyField(), so a derived user that keeps another key in keyField
// still gets its SKEK from offset 272.
void CUser::openSKEK(CDESKey* key, CDataBlock& out) { openKeyField(key, m_rec + kSKEKAt, out); }

// The SKEK is opened afresh on each call, and its clear bytes are wiped once the key object has
// been made.
CDESKey* CUser::newSKEK() {
  if (!m_pwdKey) return nullptr;
  CDataBlock skek;
  openSKEK(m_pwdKey, skek);
  CDESKey* key = makeKey(env(), skek);
  qocry_detail::wipe(skek);
  return key;
}

short CUser::setSKEK(CCryptoBlock& skek) {
  if (!m_pwdKey) return 5;
  CDataBlock iv, out;
  const short r = m_pwdKey->encrypt(skek, iv, out, ONLY);
  if (r != 0 || out.length() < kKeyLen) return 5;
  // The encipherment may add a padding block after the 16 key bytes. Only the first two cipher
  // blocks are kept: CBC deciphers them without what follows, as openKeyField does.
  std::memcpy(m_rec + kSKEKAt, out.data(), kKeyLen);
  return 0;
}

// Fields protected here stay readable after changePass when keyField is the SKEK: the password
// change enciphers the same SKEK anew and does not replace it.
short CUser::protectField(CDataBlock& in, CDataBlock& out) {
  CDESKey* key = newSKEK();
  if (!key) return 5;
  CDataBlock iv;
  const short r = key->encrypt(in, iv, out, ONLY);
  delete key;
  return r;
}

short CUser::extractField(CDataBlock& in, CDataBlock& out) {
  CDESKey* key = newSKEK();
  if (!key) return 5;
  CDataBlock iv;
  const short r = key->decrypt(in, iv, out, ONLY);
  delete key;
  return r;
}

// The protected key itself survives the change: it is opened with the old password key and
// enciphered again under the new one. A null password is treated as an empty one, and 17
// characters are refused with 3 before anything is altered.
short CUser::changePass(unsigned char* newPassword) {
  const auto length = static_cast<unsigned int>(newPassword ? strlen(reinterpret_cast<const char*>(newPassword)) : 0);
  const unsigned char none = 0;
  const unsigned char* pw = newPassword ? newPassword : &none;
  const JString userName = name();
  CDataBlock check;
  if (derivePwdKey(pw, length, userName, 1, check) != 0) return 3;
  // Without a password key the key field cannot be opened: nothing changes.
  if (!m_pwdKey) {
    qocry_detail::wipe(check);
    return 5;
  }
  unsigned char* field = keyField();
  CDataBlock fieldKey;
  // Must come before m_pwdKey is replaced below, as only the old key opens the field. From here
  // fieldKey holds a clear key, so each return has to wipe it.
  openKeyField(m_pwdKey, field, fieldKey);
  qocry_detail::wipe(m_check);
  m_check = check;
  qocry_detail::wipe(check);
  // Also sets the password-required flag, so a user who needed no password needs one from now on.
  // The check value was just derived with 16 bytes, so the length test inside passes.
  setPasswordFrom(PASS_TYPED);

  CDataBlock keyBytes;
  CDESKey* newKey = nullptr;
  if (derivePwdKey(pw, length, userName, 2, keyBytes) == 0) newKey = makeKey(env(), keyBytes);
  qocry_detail::wipe(keyBytes);
  if (!newKey || newKey->length() != static_cast<short>(kKeyLen)) {
    delete newKey;
    qocry_detail::wipe(fieldKey);
    return 5;
  }
  delete m_pwdKey;
  m_pwdKey = newKey;
  CDataBlock iv, out;
  const short r = m_pwdKey->encrypt(fieldKey, iv, out, ONLY);
  qocry_detail::wipe(fieldKey);
  if (r != 0 || out.length() < kKeyLen) {
    qocry_detail::wipe(out);
    return 5;
  }
  std::memcpy(field, out.data(), kKeyLen);
  qocry_detail::wipe(out);
  return 0;
}

// ---------------------------------------------------------------------------
// CUser: integrity and comparison

// The errors of the record's signature.
const CQoDbmRecord::SigTexts kUserSigTexts = {kUserUnit, "CUser::signRecord - failed to compute Sig",
                                              "CUser::checkIntegrity - failed to compute Sig",
                                              "CUser::checkIntegrity - badDataBaseIntegrity"};

// The signature starts at 433, directly after the password flag, so the flag and the fields before
// it are covered. A field changed after signing no longer agrees with it until the record is
// signed again.
short CUser::signRecord(CThreadStatus* ts) { return signBuffer(ts, m_rec, kSigAt, kSigLen, kUserSigTexts); }

short CUser::checkIntegrity(CThreadStatus* ts) { return checkBuffer(ts, m_rec, kSigAt, kSigLen, kUserSigTexts); }

// Compares raw bytes, not strings, so letter case counts, and so do bytes after the terminator. It
// relies on setup and putText zero-filling the name fields.
short CUser::ExactComp(const unsigned char* wanted, const unsigned char* stored) {
  if (std::memcmp(wanted + kNameAt, stored + kNameAt, kMaxText) != 0) return 0xFE;
  if (std::memcmp(wanted + kOrgAt, stored + kOrgAt, kMaxText) != 0) return 0xFE;
  return 0;
}

short CUser::PartialComp(const unsigned char*, const unsigned char*) { return 0; }

// ---------------------------------------------------------------------------
// CUserDB

std::string qocry_detail::storePath(const JString& spec) { return ResolvePath(NativePath(spec.c_str())); }

CUserDB::CUserDB(JString spec, short flag) {
  setup(spec, flag, USERDB);
  CQoDbm::Add(this);
}

CUserDB::CUserDB(JString spec, short flag, DataBaseType type) {
  setup(spec, flag, type);
  CQoDbm::Add(this);
}

CUserDB::~CUserDB() = default;

short CUserDB::open(CThreadStatus* ts, JString spec, short flag) {
  const std::string path = qocry_detail::storePath(spec);
  return openStore(ts, spec, path.c_str(), flag, USERDB, CUser::ExactComp, CUser::PartialComp, "CUserDB::Open");
}

short CUserDB::Create(JString spec, short flag) {
  const std::string path = qocry_detail::storePath(spec);
  return createFile(JString(path.c_str()), USERDB, flag, CUser::kRecSize);
}

CUserDB* CUserDB::Add(JString spec, short flag) {
  // Held across look-up and construction, so two threads asking for the same spec cannot both miss
  // and register two stores. The constructor does the registering.
  CriticalSectionLock global(s_crit);
  if (CQoDbm* db = GetDB(spec)) return db->DBType() == USERDB ? static_cast<CUserDB*>(db) : nullptr;
  return new CUserDB(spec, flag);
}

int CUserDB::isLoggedIn(CThreadStatus* ts) { return threadCurrent(ts) ? 1 : 0; }

// The pointer stays valid until the session's next login, when keepLoggedIn deletes the user it
// points to.
CUser* CUserDB::loggedIn(CThreadStatus* ts) { return static_cast<CUser*>(threadCurrent(ts)); }

// user arrives with its names and the check value of the typed password. The read replaces its
// record with the stored one, check value and flag included, and validate then compares the two.
// On failure the session keeps its previous user, but user itself may already hold the stored
// record.
short CUserDB::login(CThreadStatus* ts, CUser& user) {
  CriticalSectionLock global(s_crit);
  if (read(ts, user, EQO_EXACT) != 0)
    return failUser<AppSetupError>(ts, __LINE__, 5, "Cuserdb::login - could not find user details");
  if (user.validate(ts) != 0) return failUser<UserError>(ts, __LINE__, 2, "Cuserdb::login -password check failed");
  return keepLoggedIn(ts, new CUser(user));
}

short CUserDB::keepLoggedIn(CThreadStatus* ts, CUser* copy) {
  CQoDbmRecord* previous = threadCurrent(ts);
  threadCurrent(ts, copy);
  // The setter's result is not available, so the entry is read back to learn whether the session
  // took the copy. The previous user is deleted only after it has been replaced, so the session
  // does not point to a deleted object.
  if (threadCurrent(ts) != copy) {
    delete copy;  // the session holds no entry to keep it in
    return 0;
  }
  delete previous;
  return 0;
}
