// The revocation-list store and its entry record: what a certificate needs
// of them.
#include "security/cryptoenv/crldb.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/qodbm/qodbm.h"
#include "security/cryptoenv/internal.h"
#include "security/cryptoenv/storepath.h"

namespace {

constexpr unsigned int kSigLen = 8;

short fail(CThreadStatus* ts, Error* error) {
  if (!ts) {
    const short code = error->returnCode();
    delete error;
    return code;
  }
  ts->push(error);
  return ts->returnCode();
}

}  // namespace

JString CCRLDB::ControlRecExt("CNT");

// ---------------------------------------------------------------------------
// CCRLRec

CCRLRec::CCRLRec(CCryptoEnv* env) : CQoDbmRecord(env) { std::memset(m_rec, 0, sizeof m_rec); }

CCRLRec::CCRLRec(const CCRLRec& other) : CQoDbmRecord(other) { std::memcpy(m_rec, other.m_rec, sizeof m_rec); }

CCRLRec& CCRLRec::operator=(const CCRLRec& other) {
  CQoDbmRecord::operator=(other);
  std::memcpy(m_rec, other.m_rec, sizeof m_rec);
  return *this;
}

CCRLRec::~CCRLRec() = default;

short CCRLRec::signRecord(CThreadStatus* ts) {
  CDataBlock data(m_rec, kSigAt), sig;
  if (computeRecSig(ts, data, sig) != 0 || sig.length() < kSigLen)
    return fail(ts, new InternalError("crldb", __LINE__, 5, "CUser::signRecord - failed to compute Sig"));
  std::memcpy(m_rec + kSigAt, sig.data(), kSigLen);
  return 0;
}

short CCRLRec::checkIntegrity(CThreadStatus* ts) {
  CDataBlock data(m_rec, kSigAt), sig;
  if (computeRecSig(ts, data, sig) != 0)
    return fail(ts, new InternalError("crldb", __LINE__, 5, "CUser::checkIntegrity - failed to compute Sig"));
  if (sig.length() != kSigLen || std::memcmp(sig.data(), m_rec + kSigAt, kSigLen) != 0)
    return fail(ts, new ExternalError("crldb", __LINE__, 5, "CUser::checkIntegrity - badDataBaseIntegrity"));
  return 0;
}

short CCRLRec::getSerial(CDataBlock& out) { return out.set(m_rec + kSerialAt, kSerialSize); }

short CCRLRec::getCAID(CDataBlock& out) { return out.set(m_rec, kCaIdSize); }

short CCRLRec::setSerial(CDataBlock& serial) {
  if (serial.data()) std::memcpy(m_rec + kSerialAt, serial.data(), std::min(serial.length(), kSerialSize));
  return 0;
}

short CCRLRec::setCAID(CDataBlock& caId) {
  if (caId.data()) std::memcpy(m_rec, caId.data(), std::min(caId.length(), kCaIdSize));
  return 0;
}

short CCRLRec::from(CDataBlock& caId) {
  std::memset(m_rec, 0, sizeof m_rec);
  return setCAID(caId);
}

short CCRLRec::from(CDataBlock& caId, CDataBlock& serial) {
  from(caId);
  return setSerial(serial);
}

short CCRLRec::ExactComp(const unsigned char* a, const unsigned char* b) {
  return std::memcmp(a, b, kCaIdSize + kSerialSize) == 0 ? 0 : 0xFE;
}

short CCRLRec::PartialComp(const unsigned char* a, const unsigned char* b) {
  return std::memcmp(a, b, kCaIdSize) == 0 ? 0 : 0xFE;
}

// ---------------------------------------------------------------------------
// CCRLDB

CCRLDB::CCRLDB(JString spec, short flag) {
  setup(spec, flag, CRLDB);
  CQoDbm::Add(this);
}

CCRLDB::~CCRLDB() = default;

short CCRLDB::open(CThreadStatus* ts, JString spec, short flag) {
  // As openStore, but a failure is reported by its result alone.
  CriticalSectionLock global(s_crit);
  if (threadHandle(ts)) return 0;
  fileSpec(spec);
  const std::string path = qocry_detail::storePath(spec);
  void* context = nullptr;
  QoDbmNewContext(&context);
  if (QoDbmOpen(path.c_str(), CRLDB, flag, CCRLRec::ExactComp, CCRLRec::PartialComp, context) != QODBM_OK) {
    QoDbmDeleteContext(&context);
    return 2;
  }
  threadHandle(ts, context);
  return 0;
}

short CCRLDB::readExact(CThreadStatus* ts, CQoDbmRecord& record) { return read(ts, record, EQO_EXACT); }

short CCRLDB::Create(JString spec, short flag) {
  const std::string path = qocry_detail::storePath(spec);
  return createFile(JString(path.c_str()), CRLDB, flag, CCRLRec::kRecSize);
}

CCRLDB* CCRLDB::Add(JString spec, short flag) {
  CriticalSectionLock global(s_crit);
  if (CQoDbm* db = GetDB(spec)) return db->DBType() == CRLDB ? static_cast<CCRLDB*>(db) : nullptr;
  // "DSN=" names the ODBC store, not built here.
  if (spec.length() >= 4 && std::strncmp(spec.c_str(), "DSN=", 4) == 0) return nullptr;
  return new CCRLDB(spec, flag);
}
