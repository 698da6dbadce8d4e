// The attribute members shared by the private keys of every back-end, and
// the asymmetric algorithm interface's destructor.
#include <cstddef>
#include <cstring>

#include "security/cryptoenv/asymalg.h"
#include "security/cryptoenv/cryptoblock.h"
#include "security/cryptoenv/internal.h"
#include "security/cryptoenv/rsakeys.h"

namespace {

// Reads and writes the attributes at the front of a private-key record and runs the padded
// private-key operations. The accessors go through recordBytes, which asks asDBRecord again on
// each call, so no pointer is kept between calls. setGenAttribs enters names, algorithm and usage
// and leaves the key inactive; setActAttribs then adds certificate identifiers, dates and key
// identifier and marks it active. privateEncrypt and privateDecrypt add or strip the padding
// themselves and leave the key operation to algorithm().
constexpr const char* kPrivKeyAttribsUnit = "privkey";
// Taken from caId but used for serial too, in getCertIDs and putActAttribs, so the two fields must
// stay equally long.
constexpr unsigned int kIdField = sizeof(TVR_KEYATTRIBS::caId);
constexpr unsigned int kKeyIdField = sizeof(TVR_KEYATTRIBS::keyId);
// The first byte behind the attributes, which fill bytes 0 to 822.
constexpr unsigned int kLengthAt = 823;

// A text of at most max characters into a zero-filled field of size bytes.
void putText(unsigned char* field, std::size_t size, const char* text, std::size_t max) {
  // max must not exceed size, or the copy below would leave the field. With max one less than
  // size, the last zero survives as the terminator. A null text leaves the whole field zero.
  std::memset(field, 0, size);
  if (!text) return;
  const std::size_t n = strnlen(text, max);
  std::memcpy(field, text, n);
}

JString textAt(const unsigned char* rec, std::size_t at, std::size_t size) {
  // A key without a record thus reads as empty texts.
  if (!rec) return JString();
  const auto* text = reinterpret_cast<const char*>(rec + at);
  // Searching only size - 1 bytes keeps a field that lacks its zero byte from running into the
  // next one: the 17-byte key name yields at most 16 characters.
  return JString::fromBytes(text, strnlen(text, size - 1));
}

// The instant of a date text; false when it is not one.
bool dateOf(const JString& text, CDate& out) { return out.from(text) == 0 && out.isSet(); }

// The instant of `when`: now when empty.
bool instantOf(JString& when, CDate& out) {
  if (when.isEmpty()) {
    out = CDate::GetGMT();
    return true;
  }
  return dateOf(when, out);
}

}  // namespace

CAsymAlg::~CAsymAlg() = default;

CPrivKeyAttribs::CPrivKeyAttribs(CCryptoEnv* env, const JString& name) : CPrivKey(env, name) {}

CPrivKeyAttribs::~CPrivKeyAttribs() = default;

// Null when there is no record, or when the record has no bytes, as with a plain CPrivKeyRec. For
// CRsaPrivKeyRec the pointer is m_rec itself, so a write through it outdates the stored signature
// until signRecord runs again.
unsigned char* CPrivKeyAttribs::recordBytes() {
  CPrivKeyRec* rec = asDBRecord();
  return rec ? rec->getDbInfo() : nullptr;
}

JString CPrivKeyAttribs::name() {
  return textAt(recordBytes(), offsetof(TVR_KEYATTRIBS, szKeyName), sizeof(TVR_KEYATTRIBS::szKeyName));
}

JString CPrivKeyAttribs::userName() {
  return textAt(recordBytes(), offsetof(TVR_KEYATTRIBS, szUserName), sizeof(TVR_KEYATTRIBS::szUserName));
}

JString CPrivKeyAttribs::orgName() {
  return textAt(recordBytes(), offsetof(TVR_KEYATTRIBS, szOrgName), sizeof(TVR_KEYATTRIBS::szOrgName));
}

int CPrivKeyAttribs::active() {
  const unsigned char* rec = recordBytes();
  if (!rec) return 0;
  short flag;
  // Copied bytewise, so the field needs no alignment within the record.
  std::memcpy(&flag, rec + offsetof(TVR_KEYATTRIBS, active), sizeof flag);
  return flag;
}

int CPrivKeyAttribs::useFor(unsigned char usage) {
  const unsigned char* rec = recordBytes();
  // One common bit is enough: stored 0x06 and asked 0x03 share 0x02 and give 1, while asked 0x01
  // gives 0.
  return rec && (rec[offsetof(TVR_KEYATTRIBS, usage)] & usage) != 0 ? 1 : 0;
}

short CPrivKeyAttribs::copyAttribsInto(TVR_KEYATTRIBS& attribs) {
  // Without a record attribs keeps its former contents, and the result is 0 all the same.
  if (const unsigned char* rec = recordBytes()) std::memcpy(&attribs, rec, sizeof attribs);
  return 0;
}

short CPrivKeyAttribs::getCertIDs(CDataBlock& caId, CDataBlock& serial) {
  const unsigned char* rec = recordBytes();
  if (!rec) return 254;
  // Both blocks receive the whole field: the record keeps no length for them, so a shorter
  // identifier comes back with its filling zeros.
  caId.set(rec + offsetof(TVR_KEYATTRIBS, caId), kIdField);
  serial.set(rec + offsetof(TVR_KEYATTRIBS, serial), kIdField);
  return 0;
}

short CPrivKeyAttribs::setGenAttribs(const char* name, const char* userName, const char* orgName, short algType,
                                     unsigned char usage) {
  unsigned char* rec = recordBytes();
  if (!rec) return 254;
  // Looking one byte past the limit is enough to tell 17 characters from 16. The test precedes
  // every write, so a refused name leaves the record unchanged. User and organisation names are
  // cut at kMaxText instead.
  if (name && strnlen(name, kMaxKeyName + 1) > kMaxKeyName)
    return qocry_detail::raise<InterfaceError>(keysEnv(), kPrivKeyAttribsUnit, __LINE__, 2,
                                               "CPrivKey::setGenAttribs - key name longer than 16 characters");
  auto& a = *reinterpret_cast<TVR_KEYATTRIBS*>(rec);
  putText(reinterpret_cast<unsigned char*>(a.szKeyName), sizeof a.szKeyName, name, kMaxKeyName);
  putText(reinterpret_cast<unsigned char*>(a.szUserName), sizeof a.szUserName, userName, kMaxText);
  putText(reinterpret_cast<unsigned char*>(a.szOrgName), sizeof a.szOrgName, orgName, kMaxText);
  a.algType = algType;
  a.usage = usage;
  a.active = 0;
  return 0;
}

// rec must not be null; setActAttribs checks that. The record is not signed here.
void CPrivKeyAttribs::putActAttribs(unsigned char* rec, CDataBlock& caId, CDataBlock& serial, const JString& comment,
                                    const JString& validFrom, const JString& expiry, CDataBlock& keyId) {
  auto& a = *reinterpret_cast<TVR_KEYATTRIBS*>(rec);
  // Cleared first, so that a shorter identifier keeps no tail of the previous one; a longer one is
  // cut at kIdField.
  std::memset(a.caId, 0, sizeof a.caId);
  if (caId.length()) std::memcpy(a.caId, caId.data(), caId.length() < kIdField ? caId.length() : kIdField);
  std::memset(a.serial, 0, sizeof a.serial);
  if (serial.length()) std::memcpy(a.serial, serial.data(), serial.length() < kIdField ? serial.length() : kIdField);
  putText(reinterpret_cast<unsigned char*>(a.szKeyComment), sizeof a.szKeyComment, comment.c_str(), kMaxText);
  putText(reinterpret_cast<unsigned char*>(a.szValidDate), sizeof a.szValidDate, validFrom.c_str(), kMaxDate);
  putText(reinterpret_cast<unsigned char*>(a.szExpDate), sizeof a.szExpDate, expiry.c_str(), kMaxDate);
  // The key identifier is copied as a text: its first zero byte ends it and
  // the rest of the bytes copied become zero; bytes beyond them stay.
  const unsigned int n = keyId.length() < kKeyIdField ? keyId.length() : kKeyIdField;
  bool ended = false;
  // For the four bytes 41 42 00 43 the field starts 41 42 00 00, and its fifth byte onwards keeps
  // what it held.
  for (unsigned int i = 0; i < n; ++i) {
    if (keyId.data()[i] == 0) ended = true;
    a.keyId[i] = ended ? 0 : keyId.data()[i];
  }
  a.active = 1;
}

short CPrivKeyAttribs::setActAttribs(CDataBlock& caId, CDataBlock& serial, const JString& comment,
                                     const JString& validFrom, const JString& expiry, CDataBlock& keyId) {
  unsigned char* rec = recordBytes();
  if (!rec) return 254;
  putActAttribs(rec, caId, serial, comment, validFrom, expiry, keyId);
  return 0;
}

short CPrivKeyAttribs::activate(TVR_KEYATTRIBS*) { return 254; }

// 1 when the start date lies strictly before `when`; the same instant gives 0. A date that cannot
// be read gives 0 too, so 0 alone does not say that the key is too new.
int CPrivKeyAttribs::checkprevalidity(JString& when) {
  CDate d, v;
  const JString from =
      textAt(recordBytes(), offsetof(TVR_KEYATTRIBS, szValidDate), sizeof(TVR_KEYATTRIBS::szValidDate));
  if (!instantOf(when, d) || !dateOf(from, v)) return 0;
  return v < d ? 1 : 0;
}

// The counterpart for the end date: 1 only while `when` is strictly before it, and 0 also for an
// unreadable date.
int CPrivKeyAttribs::checkpostexpiry(JString& when) {
  CDate d, e;
  const JString expiry = textAt(recordBytes(), offsetof(TVR_KEYATTRIBS, szExpDate), sizeof(TVR_KEYATTRIBS::szExpDate));
  if (!instantOf(when, d) || !dateOf(expiry, e)) return 0;
  return d < e ? 1 : 0;
}

short CPrivKeyAttribs::length() {
  const unsigned char* rec = recordBytes();
  if (!rec) return 0;
  unsigned short n;
  std::memcpy(&n, rec + kLengthAt, sizeof n);
  return static_cast<short>(n);
}

short CPrivKeyAttribs::privateEncrypt(const char* unit, CDataBlock& in, CDataBlock& out) {
  CCryptoBlock padded(keysEnv(), in);
  // Padding comes before the key check, so a block that cannot be padded is reported even for a
  // key that is not set up.
  if (padded.padBlock(CBlkPadAlg::PAD_PRIVATE) != 0)
    return qocry_detail::raise<InternalError>(keysEnv(), unit, __LINE__, 5,
                                              "CRSAPrivKey::Encrypt - could not pad block");
  if (length() == 0 || !algorithm())
    return qocry_detail::raise<InternalError>(keysEnv(), unit, __LINE__, 5,
                                              "CRSAPrivKey::Encrypt - this privkey not setup properly");
  return algorithm()->encWithPrivateKey(this, padded, out);
}

short CPrivKeyAttribs::privateDecrypt(const char* unit, CDataBlock& in, CDataBlock& out) {
  if (length() == 0 || !algorithm())
    return qocry_detail::raise<InternalError>(keysEnv(), unit, __LINE__, 5,
                                              "CRSAPrivKey::Decrypt - this key has bad length");
  CCryptoBlock work(keysEnv());
  // The same private-key call serves both directions. Its result, padding included, goes to work,
  // so neither failure below changes out.
  if (algorithm()->encWithPrivateKey(this, in, work) != 0) {
    qocry_detail::wipe(work);
    return qocry_detail::raise<InternalError>(keysEnv(), unit, __LINE__, 5, "CRSAPrivKey::Decrypt - privKeyExp failed");
  }
  if (work.dePadBlock(CBlkPadAlg::DEPAD_PRIVATE, 0) != 0) {
    qocry_detail::wipe(work);
    return qocry_detail::raise<ExternalError>(keysEnv(), unit, __LINE__, 4,
                                              "CRSAPrivKey::Decrypt - padding was bad. check key use");
  }
  out = work;
  // Only after out has been assigned; wiping earlier would hand out wiped bytes.
  qocry_detail::wipe(work);
  return 0;
}
