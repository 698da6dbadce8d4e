// The hardware-processor key store, its records, and the processor's
// library.
#include "security/cryptoenv/hspkeystore.h"

#include <cstring>
#include <string>

#include "platform/qohsp/qohsp32.h"
#include "security/cryptoenv/internal.h"
#include "security/cryptoenv/storepath.h"

namespace {

constexpr const char* kHspKeyStoreUnit = "hspdbo";
using qocry_detail::kRefused;
using qocry_detail::kSigLen;

template <class Kind>
short failHspKeyStore(CThreadStatus* ts, int line, unsigned short code, const char* text) {
  return qocry_detail::raise<Kind>(ts, kHspKeyStoreUnit, line, code, text);
}

}  // namespace

// ---------------------------------------------------------------------------
// CHspPrivKeyRec

CHspPrivKeyRec::CHspPrivKeyRec(CCryptoEnv* env) : CPrivKeyRec(env) { std::memset(m_rec, 0, sizeof m_rec); }

CHspPrivKeyRec::CHspPrivKeyRec(const CHspPrivKeyRec& other) : CPrivKeyRec(other) {
  std::memcpy(m_rec, other.m_rec, sizeof m_rec);
}

CHspPrivKeyRec& CHspPrivKeyRec::operator=(const CHspPrivKeyRec& other) {
  CPrivKeyRec::operator=(other);
  if (this != &other) std::memcpy(m_rec, other.m_rec, sizeof m_rec);
  return *this;
}

CHspPrivKeyRec::~CHspPrivKeyRec() { qocry_detail::wipe(m_rec, sizeof m_rec); }

// The errors of the record's signature.
const CQoDbmRecord::SigTexts kHspKeyStoreSigTexts = {kHspKeyStoreUnit, "CUser::signRecord - failed to compute Sig",
                                                     "CUser::checkIntegrity - failed to compute Sig",
                                                     "CUser::checkIntegrity - badDataBaseIntegrity"};

short CHspPrivKeyRec::signRecord(CThreadStatus* ts) {
  return signBuffer(ts, m_rec, kSigAt, kSigLen, kHspKeyStoreSigTexts);
}

short CHspPrivKeyRec::checkIntegrity(CThreadStatus* ts) {
  return checkBuffer(ts, m_rec, kSigAt, kSigLen, kHspKeyStoreSigTexts);
}

short CHspPrivKeyRec::ExactComp(const unsigned char* wanted, const unsigned char* stored) {
  return CRsaPrivKeyRec::ExactComp(wanted, stored);
}

short CHspPrivKeyRec::PartialComp(const unsigned char* wanted, const unsigned char* stored) {
  return CRsaPrivKeyRec::PartialComp(wanted, stored);
}

short CHspPrivKeyRec::SMKcomp(const unsigned char*, const unsigned char*) { return 0; }

short CHspPrivKeyRec::copyFrom(const PRIVATE_KEY& key) {
  std::memset(m_rec, 0, sizeof m_rec);
  std::memcpy(m_rec, &key, kAttribsSize);
  return 0;
}

unsigned short CHspPrivKeyRec::modulusLength() const {
  unsigned short length;
  std::memcpy(&length, m_rec + kModulusLenAt, sizeof length);
  return length;
}

void CHspPrivKeyRec::modulusLength(unsigned short length) {
  std::memcpy(m_rec + kModulusLenAt, &length, sizeof length);
}

unsigned short CHspPrivKeyRec::slotLength(Slot slot) const {
  unsigned short length;
  std::memcpy(&length, m_rec + slotLengthAt(slot), sizeof length);
  return length;
}

short CHspPrivKeyRec::setSlot(Slot slot, const CDataBlock& value) {
  if (slot < SLOT_P || slot > SLOT_DQ || value.length() > kSlotSize) return kRefused;
  if (value.length()) std::memcpy(m_rec + slotAt(slot), value.data(), value.length());
  const auto length = static_cast<unsigned short>(value.length());
  std::memcpy(m_rec + slotLengthAt(slot), &length, sizeof length);
  return 0;
}

short CHspPrivKeyRec::getSlot(Slot slot, CDataBlock& out) const {
  out.clear();
  if (slot < SLOT_P || slot > SLOT_DQ) return kRefused;
  const unsigned short length = slotLength(slot);
  if (length > kSlotSize) return kRefused;
  out.set(m_rec + slotAt(slot), length);
  return 0;
}

// ---------------------------------------------------------------------------
// CHspKeyDB

HMODULE CHspKeyDB::m_handleDLL = nullptr;
int CHspKeyDB::m_nHspDB = 0;
CriticalSection CHspKeyDB::s_QOHSPDBcrit;
CriticalSection CHspKeyDB::s_libraryCrit;

CHspKeyDB::CHspKeyDB(JString spec, short flag) : CPrivKeyDB(spec, flag, HSPKEYDB) {
  CriticalSectionLock library(s_libraryCrit);
  if (++m_nHspDB != 1) return;
  m_handleDLL = LoadLibrary(kLibrary);
  if (!m_handleDLL) return;
  // A library without the entry point is used without it.
  if (auto init = reinterpret_cast<QoHspInitFn>(GetProcAddress(m_handleDLL, "QoHspInit"))) init();
}

CHspKeyDB::~CHspKeyDB() {
  CriticalSectionLock library(s_libraryCrit);
  if (m_nHspDB-- != 1 || !m_handleDLL) return;
  if (auto close = reinterpret_cast<QoHspCloseFn>(GetProcAddress(m_handleDLL, "QoHspClose"))) close();
  FreeLibrary(m_handleDLL);
  m_handleDLL = nullptr;
}

FARPROC CHspKeyDB::entryPoint(const char* name) {
  CriticalSectionLock library(s_libraryCrit);
  return m_handleDLL && name ? GetProcAddress(m_handleDLL, name) : nullptr;
}

short CHspKeyDB::open(CThreadStatus* ts, JString spec, short flag) {
  const std::string path = qocry_detail::storePath(spec);
  return openStore(ts, spec, path.c_str(), flag, PRIVKEYDB, CHspPrivKeyRec::ExactComp, CHspPrivKeyRec::PartialComp,
                   "CPrivKeyDB::Open");
}

short CHspKeyDB::openSMK(CThreadStatus* ts, JString spec, short flag) {
  const std::string path = qocry_detail::storePath(spec);
  return openStore(ts, spec, path.c_str(), flag, PRIVKEYDB, CHspPrivKeyRec::ExactComp, CHspPrivKeyRec::SMKcomp,
                   "CPrivKeyDB::Open");
}

short CHspKeyDB::Create(JString spec, short flag) {
  const std::string path = qocry_detail::storePath(spec);
  return createFile(JString(path.c_str()), PRIVKEYDB, flag, CHspPrivKeyRec::kRecSize);
}

CHspKeyDB* CHspKeyDB::Add(JString spec, short flag) {
  CriticalSectionLock global(s_crit);
  if (CQoDbm* db = GetDB(spec)) return db->DBType() == HSPKEYDB ? static_cast<CHspKeyDB*>(db) : nullptr;
  return new CHspKeyDB(spec, flag);
}
