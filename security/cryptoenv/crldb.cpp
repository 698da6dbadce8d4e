// The revocation-list store, its entry record and the loading of a list
// with its control file.
#include "security/cryptoenv/crldb.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "platform/qodbm/qodbm.h"
#include "security/asn1/qoparse32.h"
#include "security/cryptoenv/derblock.h"
#include "security/cryptoenv/internal.h"
#include "security/cryptoenv/odbcstore.h"
#include "security/cryptoenv/storepath.h"

namespace {

using qocry_detail::kSigLen;
constexpr unsigned int kInvalidAt = 150;
constexpr unsigned int kReasonAt = 165;
constexpr unsigned int kHoldAt = 167;
constexpr unsigned int kDateText = 15;
constexpr unsigned int kNumberAt = 127;
constexpr unsigned int kUpdateAt = 131;

// Reads one DER element of the block into object; bytes after it are left.
using qocry_detail::readDer;

void putLe16(unsigned char* at, unsigned int v) {
  at[0] = static_cast<unsigned char>(v & 0xFF);
  at[1] = static_cast<unsigned char>((v >> 8) & 0xFF);
}

void putLe32(unsigned char* at, unsigned long v) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>((v >> (8 * i)) & 0xFF);
}

// The first 15 characters of the date's text at `at` (zero-filled); false
// for a time that is neither kind or does not read.
bool putTime(unsigned char* at, const ChoiceOfTime& time) {
  if (time.choice != ChoiceOfTime::UTC_TIME && time.choice != ChoiceOfTime::GENERALIZED_TIME) return false;
  const CDate date = time.date();
  if (!date.isSet()) return false;
  const JString text = date.asString();
  std::memcpy(at, text.c_str(), std::min<std::size_t>(text.length(), kDateText));
  return true;
}

bool isCritical(const ExtensionHldr& ext) { return !ext.criticalAbsent && ext.critical.value != 0; }

// The authority identifier of a list: the content octets of its
// issuerAltName's first name, which must be a registeredID.
bool listCaId(CertificateList& list, CDataBlock& out) {
  TBSCertList& tbs = list.tbsCertList;
  ExtensionHldr* ext = tbs.crlExtensionsPresent ? tbs.crlExtensions.getExt(ExtensionHldr::ISSUER_ALT_NAME) : nullptr;
  if (!ext) return false;
  IssuerAltName names;
  if (readDer(names, ext->extnValue.m_contents) != 0) return false;
  auto* first = static_cast<GeneralName*>(names.getFirst());
  if (!first || first->choice != GeneralName::REGISTERED_ID || first->registeredID.m_contents.length() == 0)
    return false;
  out = first->registeredID.m_contents;
  return true;
}

// The list's control entry; false without a CRL number that reads or a
// thisUpdate of either kind.
bool controlEntry(CertificateList& list, const CDataBlock& caId, unsigned char* entry) {
  std::memset(entry, 0, CCRLDB::kControlSize);
  std::memcpy(entry, caId.data(), std::min(caId.length(), CCRLRec::kCaIdSize));
  TBSCertList& tbs = list.tbsCertList;
  ExtensionHldr* ext = tbs.crlExtensionsPresent ? tbs.crlExtensions.getExt(ExtensionHldr::CRL_NUMBER) : nullptr;
  INTEGER number;
  if (!ext || readDer(number, ext->extnValue.m_contents) != 0 || !number.hasValue()) return false;
  putLe32(entry + kNumberAt, static_cast<unsigned long>(number.getValue()));
  return putTime(entry + kUpdateAt, tbs.thisUpdate);
}

// The entries of the control file at path; an absent file has none. A
// trailing partial entry is dropped. False when the file exists but cannot
// be read.
bool readControl(const std::string& path, std::vector<unsigned char>& entries) {
  entries.clear();
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return errno == ENOENT;
  unsigned char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) entries.insert(entries.end(), buffer, buffer + got);
  const bool ok = !std::ferror(file);
  std::fclose(file);
  entries.resize(entries.size() - entries.size() % CCRLDB::kControlSize);
  return ok;
}

// Writes the control file whole: a temporary beside it (mode 0600) that
// replaces it only once completely written, so a failure keeps the old one.
bool writeControl(const std::string& path, const std::vector<unsigned char>& entries) {
  std::string temp = path + ".XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) return false;
  bool ok = true;
  for (std::size_t done = 0; ok && done < entries.size();) {
    const ssize_t n = ::write(fd, entries.data() + done, entries.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      ok = false;
    else
      done += static_cast<std::size_t>(n);
  }
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  if (ok && std::rename(temp.c_str(), path.c_str()) != 0) ok = false;
  if (!ok) ::unlink(temp.c_str());
  return ok;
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

// The errors of the record's signature.
const CQoDbmRecord::SigTexts kCrlDbSigTexts = {"crldb", "CUser::signRecord - failed to compute Sig",
                                               "CUser::checkIntegrity - failed to compute Sig",
                                               "CUser::checkIntegrity - badDataBaseIntegrity"};

short CCRLRec::signRecord(CThreadStatus* ts) { return signBuffer(ts, m_rec, kSigAt, kSigLen, kCrlDbSigTexts); }

short CCRLRec::checkIntegrity(CThreadStatus* ts) { return checkBuffer(ts, m_rec, kSigAt, kSigLen, kCrlDbSigTexts); }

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

short CCRLRec::from(RevokedCertificate* entry, CDataBlock& caId) {
  from(caId);
  if (!entry) return 5;
  // A serial that does not fit 32 bits is 0, which no stored certificate
  // carries.
  putLe32(m_rec + kSerialAt, static_cast<unsigned long>(entry->userCertificate.getValue()));
  if (!putTime(m_rec + kRevokedAt, entry->revocationDate)) return 5;
  if (!entry->crlEntryExtensionsPresent) return 0;

  Extensions& exts = entry->crlEntryExtensions;
  unsigned int reason = 0;
  if (ExtensionHldr* ext = exts.getExt(ExtensionHldr::REASON_CODE)) {
    CRLReason value;
    if (readDer(value, ext->extnValue.m_contents) == 0)
      reason = static_cast<unsigned int>(value.reason) & 0xFFFF;
    else if (isCritical(*ext))
      return 5;
  }
  putLe16(m_rec + kReasonAt, reason);
  if (reason == CRLReason::CERTIFICATE_HOLD) {
    ExtensionHldr* ext = exts.getExt(ExtensionHldr::HOLD_INSTRUCTION_CODE);
    HoldInstructionCode hold;
    if (ext && readDer(hold, ext->extnValue.m_contents) == 0) putLe16(m_rec + kHoldAt, hold.get());
  }
  if (ExtensionHldr* ext = exts.getExt(ExtensionHldr::INVALIDITY_DATE)) {
    GeneralizedTime when;
    if (readDer(when, ext->extnValue.m_contents) == 0) {
      const CDate date = when.date();
      const JString text = date.isSet() ? date.asString() : JString();
      std::memcpy(m_rec + kInvalidAt, text.c_str(), std::min<std::size_t>(text.length(), kDateText));
    }
  }
  return 0;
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

bool CCRLDB::ControlFileSpec(const JString& spec, JString& out) {
  if (spec.length() >= 4 && std::strncmp(spec.c_str(), "DSN=", 4) == 0) {
    out = JString("crl.cnt");
    return true;
  }
  const std::string text(spec.c_str(), spec.length());
  const std::size_t dot = text.rfind('.');
  const std::size_t folder = text.find_last_of("/\\");
  // The '.' must belong to the file's own name.
  if (dot == std::string::npos || (folder != std::string::npos && dot < folder)) return false;
  out = JString((text.substr(0, dot + 1) + ControlRecExt.c_str()).c_str());
  return true;
}

short CCRLDB::loadCRL(CThreadStatus* ts, CertificateList& list, CCryptoEnv* env) {
  CriticalSectionLock loading(m_loadCrit);
  JString controlSpec;
  const bool named = ControlFileSpec(fileSpec(), controlSpec);

  CDataBlock caId;
  if (!listCaId(list, caId))
    return qocry_detail::raise(
        ts, new InternalError("crldb", __LINE__, 5, "CCRLDB::loadCRL - could not parse issuer name to get caID from"));
  if (!named)
    return qocry_detail::raise(
        ts, new InternalError("crldb", __LINE__, 5, "CCRLDB::loadCRL - could not create the control record"));

  // The authority's old entries go; the failing read that ends the search
  // is expected, so the chain is cleared after it.
  CCRLRec search(env);
  search.from(caId);
  for (short r = read(ts, search, EQO_FIRST); r == 0; r = read(ts, search, EQO_NEXT)) erase(ts, search);
  if (ts) ts->ClearErrors();

  TBSCertList& tbs = list.tbsCertList;
  if (tbs.revokedCertificatesPresent) {
    for (auto* entry = static_cast<RevokedCertificate*>(tbs.revokedCertificates.getFirst()); entry;
         entry = static_cast<RevokedCertificate*>(tbs.revokedCertificates.getNext())) {
      CCRLRec rec(env);
      if (rec.from(entry, caId) != 0)
        return qocry_detail::raise(
            ts, new InternalError("crldb", __LINE__, 5, "CCRLDB::loadCRL - could not parse CRL entry into a record."));
      if (write(ts, rec) != 0)
        return qocry_detail::raise(
            ts, new InternalError("crldb", __LINE__, 5, "CCRLDB::loadCRL - could not write a record."));
    }
  }

  const std::string controlPath = qocry_detail::storePath(controlSpec);
  std::vector<unsigned char> entries;
  if (!readControl(controlPath, entries))
    return qocry_detail::raise(
        ts, new InternalError("crldb", __LINE__, 5, "CCRLDB::loadCRL - could not create the control record"));
  unsigned char entry[kControlSize];
  if (!controlEntry(list, caId, entry))
    return qocry_detail::raise(
        ts, new InternalError("crldb", __LINE__, 5, "CCRLDB::loadCRL - could not build the control record"));
  std::vector<unsigned char> kept;
  for (std::size_t at = 0; at < entries.size(); at += kControlSize)
    if (std::memcmp(entries.data() + at, entry, CCRLRec::kCaIdSize) != 0)
      kept.insert(kept.end(), entries.begin() + at, entries.begin() + at + kControlSize);
  kept.insert(kept.end(), entry, entry + kControlSize);
  if (!writeControl(controlPath, kept))
    return qocry_detail::raise(
        ts, new InternalError("crldb", __LINE__, 5, "CCRLDB::loadCRL - could not write the control record"));
  return 0;
}

short CCRLDB::readExact(CThreadStatus* ts, CQoDbmRecord& record) { return read(ts, record, EQO_EXACT); }

short CCRLDB::Create(JString spec, short flag) {
  JString control;
  if (!ControlFileSpec(spec, control)) return 5;
  const std::string path = qocry_detail::storePath(spec);
  return createFile(JString(path.c_str()), CRLDB, flag, CCRLRec::kRecSize);
}

CCRLDB* CCRLDB::Add(JString spec, short flag) {
  CriticalSectionLock global(s_crit);
  if (CQoDbm* db = GetDB(spec)) return db->DBType() == CRLDB ? static_cast<CCRLDB*>(db) : nullptr;
  // "DSN=" names the ODBC store.
  if (spec.length() >= 4 && std::strncmp(spec.c_str(), "DSN=", 4) == 0) return new CQoODBCCrl(spec, 3);
  // Without a '.' in its name the store would have no control file.
  JString control;
  if (!ControlFileSpec(spec, control)) return nullptr;
  return new CCRLDB(spec, flag);
}
