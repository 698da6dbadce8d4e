// The software private-key store, its records and the sessions' selected
// keys.
#include "security/cryptoenv/privkeystore.h"

#include <cstddef>
#include <cstring>

#include "security/cryptoenv/asymkey.h"
#include "security/cryptoenv/internal.h"
#include "security/cryptoenv/storepath.h"
#include "security/cryptoenv/user.h"

namespace {

// Keeps RSA private keys as fixed-size signed records and remembers which key each session has
// selected. A record is filled by copyFrom, then by setPart or protectPart; CQoDbm::write signs it
// through signRecord, and CQoDbm::read verifies it through checkIntegrity. The store enters itself
// in the registry of CQoDbm and owns the selected keys until close or its destructor deletes them.
// m_keysCrit guards the selections and is taken after s_crit where both are needed.
constexpr const char* kPrivKeyStoreUnit = "privkeydb";
using qocry_detail::kRefused;
using qocry_detail::kSigLen;

template <class Kind>
short failPrivKeyStore(CThreadStatus* ts, int line, unsigned short code, const char* text) {
  return qocry_detail::raise<Kind>(ts, kPrivKeyStoreUnit, line, code, text);
}

// Where a part lies. The length stands directly behind the field, so at + size must equal
// lengthAt: for the modulus 1081 + 256 = 1337.
struct PrivKeyField {
  unsigned int at;
  unsigned int lengthAt;
  unsigned int size;
};

PrivKeyField fieldOf(CRsaPrivKeyRec::Part part) {
  switch (part) {
    case CRsaPrivKeyRec::PRIV_EXP:
      return {CRsaPrivKeyRec::kPrivExpAt, CRsaPrivKeyRec::kPrivExpLenAt, 256};
    case CRsaPrivKeyRec::MODULUS:
      return {CRsaPrivKeyRec::kModulusAt, CRsaPrivKeyRec::kModulusLenAt, 256};
    case CRsaPrivKeyRec::P_PRIME:
      return {CRsaPrivKeyRec::kPPrimeAt, CRsaPrivKeyRec::kPPrimeLenAt, 136};
    case CRsaPrivKeyRec::Q_PRIME:
    // A value outside the enumeration is treated as Q_PRIME too.
    default:
      return {CRsaPrivKeyRec::kQPrimeAt, CRsaPrivKeyRec::kQPrimeLenAt, 136};
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// CPrivKeyRec

CPrivKeyRec::CPrivKeyRec(CCryptoEnv* env) : CQoDbmRecord(env) {}
CPrivKeyRec::~CPrivKeyRec() = default;
unsigned char* CPrivKeyRec::getDbInfo() { return nullptr; }
short CPrivKeyRec::checkIntegrity(CThreadStatus*) { return kRefused; }
// Unlike CQoDbmRecord::signRecord, which returns 0, this makes CQoDbm::write fail for a record
// class that brings no signature of its own.
short CPrivKeyRec::signRecord(CThreadStatus*) { return kRefused; }

// ---------------------------------------------------------------------------
// CRsaPrivKeyRec

CRsaPrivKeyRec::CRsaPrivKeyRec(CCryptoEnv* env) : CPrivKeyRec(env) { std::memset(m_rec, 0, sizeof m_rec); }

CRsaPrivKeyRec::CRsaPrivKeyRec(const CRsaPrivKeyRec& other) : CPrivKeyRec(other) {
  std::memcpy(m_rec, other.m_rec, sizeof m_rec);
}

CRsaPrivKeyRec& CRsaPrivKeyRec::operator=(const CRsaPrivKeyRec& other) {
  CPrivKeyRec::operator=(other);
  // memcpy must not be given overlapping memory, hence the test for self-assignment.
  if (this != &other) std::memcpy(m_rec, other.m_rec, sizeof m_rec);
  return *this;
}

CRsaPrivKeyRec::~CRsaPrivKeyRec() { qocry_detail::wipe(m_rec, sizeof m_rec); }

// The errors of the record's signature.
const CQoDbmRecord::SigTexts kPrivKeyStoreSigTexts = {kPrivKeyStoreUnit, "CUser::signRecord - failed to compute Sig",
                                                      "CUser::checkIntegrity - failed to compute Sig",
                                                      "CUser::checkIntegrity - badDataBaseIntegrity"};

// Any later change through getDbInfo, attribs or setPart outdates the signature; write and update
// sign again by themselves.
short CRsaPrivKeyRec::signRecord(CThreadStatus* ts) {
  return signBuffer(ts, m_rec, kSigAt, kSigLen, kPrivKeyStoreSigTexts);
}

short CRsaPrivKeyRec::checkIntegrity(CThreadStatus* ts) {
  return checkBuffer(ts, m_rec, kSigAt, kSigLen, kPrivKeyStoreSigTexts);
}

// Compares raw bytes, so those behind a name's terminating zero count too. Both sides must be
// zero-filled, as putText leaves them, or equal names would differ.
short CRsaPrivKeyRec::PartialComp(const unsigned char* wanted, const unsigned char* stored) {
  constexpr unsigned int user = offsetof(TVR_KEYATTRIBS, szUserName);
  constexpr unsigned int org = offsetof(TVR_KEYATTRIBS, szOrgName);
  if (std::memcmp(wanted + user, stored + user, 127) != 0) return 0xFE;
  if (std::memcmp(wanted + org, stored + org, 127) != 0) return 0xFE;
  return 0;
}

short CRsaPrivKeyRec::ExactComp(const unsigned char* wanted, const unsigned char* stored) {
  if (std::memcmp(wanted, stored, sizeof(TVR_KEYATTRIBS::szKeyName)) != 0) return 0xFE;
  return PartialComp(wanted, stored);
}

// Also erases the key parts and the signature, so it has to come before setPart and protectPart.
short CRsaPrivKeyRec::copyFrom(const PRIVATE_KEY& key) {
  std::memset(m_rec, 0, sizeof m_rec);
  std::memcpy(m_rec, &key, kAttribsSize);
  return 0;
}

unsigned int CRsaPrivKeyRec::fieldSize(Part part) { return fieldOf(part).size; }

short CRsaPrivKeyRec::setPart(Part part, const CDataBlock& value) {
  const PrivKeyField f = fieldOf(part);
  // Tested before the field is cleared, so a refusal changes nothing: a prime field takes 136
  // bytes and refuses 137.
  if (value.length() > f.size) return kRefused;
  std::memset(m_rec + f.at, 0, f.size);
  if (value.length()) std::memcpy(m_rec + f.at, value.data(), value.length());
  const auto length = static_cast<short>(value.length());
  std::memcpy(m_rec + f.lengthAt, &length, sizeof length);
  return 0;
}

short CRsaPrivKeyRec::getPart(Part part, CDataBlock& out) const {
  const PrivKeyField f = fieldOf(part);
  short length;
  std::memcpy(&length, m_rec + f.lengthAt, sizeof length);
  out.clear();
  // The sign is tested before the cast: stored bytes FF FF read as -1, which would otherwise
  // become a huge unsigned length.
  if (length < 0 || static_cast<unsigned int>(length) > f.size) return kRefused;
  out.set(m_rec + f.at, static_cast<unsigned int>(length));
  return 0;
}

short CRsaPrivKeyRec::protectPart(CUser& owner, Part part, CDataBlock& plain) {
  CDataBlock enciphered;
  const short r = owner.protectField(plain, enciphered);
  if (r != 0) return r;
  // Reached only after a successful encipherment. The length checked and stored is that of the
  // enciphered value, not of plain.
  return setPart(part, enciphered);
}

short CRsaPrivKeyRec::extractPart(CUser& owner, Part part, CDataBlock& plain) const {
  CDataBlock enciphered;
  if (getPart(part, enciphered) != 0) return kRefused;
  return owner.extractField(enciphered, plain);
}

// ---------------------------------------------------------------------------
// CPrivKeyDB

CPrivKeyDB::CPrivKeyDB(JString spec, short flag) : CPrivKeyDB(spec, flag, PRIVKEYDB) {}

CPrivKeyDB::CPrivKeyDB(JString spec, short flag, DataBaseType type) {
  // The store is set up before Add makes it visible to GetDB, which compares specs.
  setup(spec, flag, type);
  CQoDbm::Add(this);
}

// Does not take the store out of the registry; DeleteAll erases the entry before it deletes the
// store, and another deleter would have to do the same.
CPrivKeyDB::~CPrivKeyDB() {
  for (Selected& s : m_selected) delete s.key;
}

short CPrivKeyDB::open(CThreadStatus* ts, JString spec, short flag) {
  const std::string path = qocry_detail::storePath(spec);
  // The file is opened by path, but the store is known by spec as given, and GetDB compares with
  // that.
  return openStore(ts, spec, path.c_str(), flag, PRIVKEYDB, CRsaPrivKeyRec::ExactComp, CRsaPrivKeyRec::PartialComp,
                   "CPrivKeyDB::Open");
}

short CPrivKeyDB::Create(JString spec, short flag) {
  const std::string path = qocry_detail::storePath(spec);
  return createFile(JString(path.c_str()), PRIVKEYDB, flag, CRsaPrivKeyRec::kRecSize);
}

CPrivKeyDB* CPrivKeyDB::Add(JString spec, short flag) {
  // Held from the search to the registration, so that two threads cannot both create a store for
  // one spec. GetDB and the constructor lock s_crit again, so the lock must be re-enterable by its
  // holder.
  CriticalSectionLock global(s_crit);
  if (CQoDbm* db = GetDB(spec)) return db->DBType() == PRIVKEYDB ? static_cast<CPrivKeyDB*>(db) : nullptr;
  return new CPrivKeyDB(spec, flag);
}

// The lock covers only the search; the key returned is valid until the session's selection is
// dropped.
CPrivKey* CPrivKeyDB::currentKey(CThreadStatus* ts) {
  CriticalSectionLock own(m_keysCrit);
  for (const Selected& s : m_selected)
    if (s.session == ts) return s.key;
  return nullptr;
}

// An existing entry is reused, which keeps one entry per session; the lookup and the drop rely on
// that, as they stop at the first match.
void CPrivKeyDB::selectOrphanKey(CThreadStatus* ts, CPrivKey* key) {
  CriticalSectionLock own(m_keysCrit);
  for (Selected& s : m_selected) {
    if (s.session == ts) {
      s.key = key;
      return;
    }
  }
  m_selected.push_back({ts, key});
}

void CPrivKeyDB::dropSelectedKey(CThreadStatus* ts) {
  CriticalSectionLock own(m_keysCrit);
  for (auto it = m_selected.begin(); it != m_selected.end(); ++it) {
    if (it->session == ts) {
      delete it->key;
      m_selected.erase(it);
      return;
    }
  }
}

short CPrivKeyDB::close(CThreadStatus* ts) {
  CriticalSectionLock global(s_crit);
  // The key is gone even if the base close then fails and the session stays attached, so it must
  // be selected again.
  dropSelectedKey(ts);
  return CQoDbm::close(ts);
}
