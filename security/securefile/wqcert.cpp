// Certificate records, their policies, the certificate read and the
// handle's certificate list.
#include "security/securefile/wqcert.h"

#include <string.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>

#include "security/asn1/qoparse32.h"
#include "security/securefile/wqerrormap.h"

namespace {

// The module's codes that the library looks at before translating them.
constexpr short kSmAlreadyStored = 0x1204;
// Unlike the other failures of SmWriteCert, this one makes WqStoreHandleCerts stop at once and
// leave the rest of the list unfiled.
constexpr short kSmCertStoreRefused = 0x1902;

// The longest policy identifier that an entry holds.
constexpr short kMaxPolicyArcs = 15;
// WqParsePolicies indexes WqCertDetails::policies up to this bound, so it must not exceed the
// number of entries there.
constexpr unsigned short kMaxPolicies = 10;

// A text field of the certificate record into one of 128 bytes whose last
// byte stays zero.
void copyText(char* to, const char* from, std::size_t room) {
  // The copy does not stop at a zero: the source must have at least room - 1 readable bytes, and
  // whatever follows its terminator is carried over too.
  std::memcpy(to, from, room - 1);
  to[room - 1] = 0;
}

// At most room bytes of an element's contents.
void copyContents(char* to, const CDataBlock& from, std::size_t room) {
  // Longer contents are cut to the room without a terminator, and shorter ones leave the rest of
  // the field as it was. The field therefore has to be zeroed beforehand, as WqConvertCert does
  // for a whole WqCertDetails.
  const std::size_t n = from.length() < room ? from.length() : room;
  if (n > 0) std::memcpy(to, from.data(), n);
}

template <typename T>
ParseStatus readDer(T& object, const unsigned char* der, unsigned int length) {
  // The stream works on its own copy of the bytes, so a zero byte inside the DER does not end it;
  // the explicit length decides.
  std::istringstream in(std::string(reinterpret_cast<const char*>(der), length));
  return object.Read(in, nullptr, TAG::EXPLICIT);
}

}  // namespace

WqDerBuffer::WqDerBuffer() { clear(); }
// explicit_bzero is used because a compiler may drop a plain memset on an object that is about to
// die.
WqDerBuffer::~WqDerBuffer() { explicit_bzero(bytes, sizeof bytes); }
void WqDerBuffer::clear() {
  explicit_bzero(bytes, sizeof bytes);
  // SmReadCert takes the length as the room on entry and WqReadCert uses it afterwards as the
  // certificate's size. Without this reset a second read into the same buffer would offer only the
  // size of the previous certificate.
  length = kWqDerRoom;
}

// The whole byte is compared, not its single bits: 0x50 holds both 0x40 and 0x10 and still gives
// 0. Callers turn that 0 into WQ_BAD_KEY_USAGE, so a new usage needs its own case here.
int WqKeyUseClass(unsigned char usage) {
  switch (usage) {
    case 0x06:
    case 0x40:
    case 0x80:
    case 0xC0:
      return WQ_CLASS_SIGN;
    case 0x10:
    case 0x20:
    case 0x30:
      return WQ_CLASS_ENCIPHER;
    case 0x36:
    case 0xF0:
      return WQ_CLASS_BOTH;
    default:
      return 0;
  }
}

unsigned int WqTranslateVerifyStatus(short smStatus) {
  static const struct {
    unsigned char sm;
    unsigned int wq;
  } kBits[] = {{0x20, 0x20},  {0x08, 0x80},   {0x10, 0x100},  {0x40, 0x400},
               {0x04, 0x800}, {0x80, 0x1000}, {0x02, 0x2000}, {0x01, 0x4000}};
  // Only the low byte carries bits that the table knows; the mask also removes the sign extension
  // of a negative status.
  const unsigned char low = static_cast<unsigned char>(smStatus & 0xFF);
  unsigned int out = 0;
  // The bits are gathered, not settled: a status of 0x28 holds 0x20 and 0x08, which become 0x20
  // and 0x80, so the result is 0xA0. WqStatusResult then picks one of them.
  for (const auto& bit : kBits)
    if (low & bit.sm) out |= bit.wq;
  return out;
}

unsigned short WqStatusResult(unsigned int status, unsigned short otherwise) {
  static const struct {
    unsigned int bit;
    unsigned short result;
  } kOrder[] = {{0x80, WQ_CERT_REVOKED},
                {0x100, WQ_CERT_SIGNER_CANNOT_SIGN},
                {0x20, WQ_CERT_EXPIRED},
                {0x400, WQ_CERT_SIGNER_EXPIRED},
                {0x800, WQ_CERT_NO_SIGNER},
                {0x1000, WQ_CERT_NOT_YET_VALID},
                {0x2000, WQ_CERT_ROOT_UNREGISTERED},
                {0x4000, WQ_CERT_ROOT_UNTRUSTED}};
  // The order of the table is the order of precedence. For 0xA0 the entry 0x80 comes before 0x20,
  // so the result is WQ_CERT_REVOKED and not WQ_CERT_EXPIRED.
  for (const auto& o : kOrder)
    if (status & o.bit) return o.result;
  return otherwise;
}

WqCertHeader WqHeaderOf(const WqCertIdent& ident) {
  WqCertHeader header;
  std::memset(&header, 0, sizeof header);
  // The header's field sizes govern both copies, so the identity's fields must be at least as
  // large.
  std::memcpy(header.issuerId, ident.issuerId, sizeof header.issuerId);
  std::memcpy(header.serial, ident.serial, sizeof header.serial);
  return header;
}

WqCertIdent WqSignerOf(const WqCertDetails& details) {
  WqCertIdent ident{};
  std::memcpy(ident.issuerId, details.signerId, sizeof ident.issuerId);
  // The serial number is laid out with its lowest byte first: 0x01020304 becomes 04 03 02 01.
  // WqConvertCert uses the same layout, which lets a signer's identity be compared with that of a
  // converted certificate. The name fields stay empty.
  for (int i = 0; i < 4; ++i) ident.serial[i] = static_cast<unsigned char>(details.signerSerial >> (8 * i));
  return ident;
}

unsigned short WqConvertCert(const TVR_CERT& cert, WqCertDetails& out) {
  // Clearing comes before the kind is checked, so a refused record leaves zeros and not the
  // details of an earlier certificate. It also empties the policies, which is why WqParsePolicies
  // has to run after this function.
  std::memset(&out, 0, sizeof out);
  if (cert.kind != 2) return WQ_BAD_CERT_RECORD;
  copyText(out.ident.szName, cert.szSubjectCN, sizeof out.ident.szName);
  copyText(out.ident.szOrgName, cert.szSubjectO, sizeof out.ident.szOrgName);
  std::memcpy(out.ident.issuerId, cert.caId, sizeof out.ident.issuerId);
  for (int i = 0; i < 4; ++i) out.ident.serial[i] = static_cast<unsigned char>(cert.serial >> (8 * i));
  copyText(out.szOrgUnit, cert.szSubjectOU, sizeof out.szOrgUnit);
  copyText(out.szEmail, cert.szRFC822, sizeof out.szEmail);
  out.version = static_cast<unsigned short>(cert.version);
  std::memcpy(out.signerId, cert.signerCaId, sizeof out.signerId);
  out.signerSerial = cert.signerSerial;
  copyText(out.szIssuerName, cert.szIssuerCN, sizeof out.szIssuerName);
  copyText(out.szIssuerOrg, cert.szIssuerO, sizeof out.szIssuerOrg);
  copyText(out.szIssuerOrgUnit, cert.szIssuerOU, sizeof out.szIssuerOrgUnit);
  // Twelve bytes are taken as they stand and no zero is added; whatever follows them in the field
  // is still zero from the memset above.
  std::memcpy(out.szValidFrom, cert.szValidDate, 12);
  std::memcpy(out.szValidTo, cert.szExpDate, 12);
  out.certClass = cert.certClass;
  // The class is settled last, so a usage byte without one leaves keyUse at 0 beside otherwise
  // complete details.
  const int cls = WqKeyUseClass(cert.usage);
  if (cls == 0) return WQ_BAD_KEY_USAGE;
  out.keyUse = static_cast<unsigned char>(cls);
  return WQ_OK;
}

// Works on the DER bytes again because the policies come from the certificate's extensions and not
// from a TVR_CERT. out is not cleared here, and policyCount is set only on the two successful ways
// out; after a failure, entries may be filled while the count keeps its former value.
unsigned short WqParsePolicies(const unsigned char* der, unsigned int length, WqCertDetails& out) {
  ASN1Cert cert;
  if (!der || readDer(cert, der, length) != 0) return WQ_CERT_UNPARSABLE;
  CertificateInfo& tbs = cert.tbsCertificate;
  if (!tbs.extensionsPresent) {
    out.policyCount = 0;
    return WQ_OK;
  }
  ExtensionHldr* ext = tbs.extensions.getExt(ExtensionHldr::CERT_POLICIES);
  if (!ext) return WQ_NO_POLICIES;
  CertPolicies policies;
  // The extension's value is itself DER inside an octet string, so it needs a second parse of its
  // own.
  if (readDer(policies, ext->extnValue.m_contents.data(), ext->extnValue.m_contents.length()) != 0)
    return WQ_POLICIES_UNPARSABLE;
  ASN1Object* element = policies.getFirst();
  if (!element) return WQ_NO_POLICIES;

  unsigned short filled = 0;
  // Policies beyond the tenth are passed over without an error, and the count then stays at 10.
  for (; element && filled < kMaxPolicies; element = policies.getNext(), ++filled) {
    auto* policy = static_cast<CertPolicy*>(element);
    TVR_POLICY_INFO& entry = out.policies[filled];
    OBJECT_IDENTIFIER::OID_Result arcs;
    if (policy->policyIdentifier.get(arcs) == 0) {
      // The check must precede the copy, since policyId is filled by arc index. The array of arcs
      // is released here as well, because this return skips the release further down.
      if (arcs.count > kMaxPolicyArcs) {
        delete[] arcs.arcs;
        return WQ_LENGTH_TOO_SMALL;
      }
      for (short i = 0; i < arcs.count; ++i) entry.policyId[i] = static_cast<unsigned int>(arcs.arcs[i]);
      entry.policyIdLen = static_cast<unsigned short>(arcs.count > 0 ? arcs.count : 0);
    }
    delete[] arcs.arcs;

    // A policy without qualifiers is complete at this point; continue still advances filled, so
    // its entry is counted.
    if (!policy->policyQualifiersPresent) continue;
    ASN1Object* q = policy->policyQualifiers.getFirst();
    // One policy that announces qualifiers but has none ends the whole walk, and the entries
    // before it are not counted.
    if (!q) return WQ_NO_POLICIES;
    for (; q; q = policy->policyQualifiers.getNext()) {
      auto* qualifier = static_cast<PolicyQualifierInfo*>(q);
      // Qualifiers of other kinds are ignored.
      if (qualifier->qualifierKind == PolicyQualifierInfo::STRING_QUALIFIER)
        copyContents(entry.szCPS, qualifier->qualifierString.m_contents, sizeof entry.szCPS);
      else if (qualifier->qualifierKind == PolicyQualifierInfo::NOTICE_QUALIFIER)
        copyContents(entry.szNotice, qualifier->qualifierString.m_contents, sizeof entry.szNotice);
    }
  }
  out.policyCount = filled;
  return WQ_OK;
}

unsigned short WqReadCert(WqSession& session, const WqCertIdent& ident, int mode, WqCertDetails& out, WqDerBuffer& der,
                          TVR_CERT* parsed) {
  WqCertHeader header = WqHeaderOf(ident);
  // Restores the full room in der.length, which SmReadCert receives as the size of the buffer.
  der.clear();
  short result = SmReadCert(session.smSession, mode, &header, der.bytes, &der.length);
  // The result is already held in a local variable, so clearing the module's errors does not lose
  // it. The same order is kept after the other module calls.
  SmClearErrors(session.smSession);
  if (result != 0) return WqTranslate(result);

  auto cert = std::make_unique<TVR_CERT>();
  result = SmParseCert(session.smSession, der.bytes, der.length, cert.get());
  SmClearErrors(session.smSession);
  if (result != 0) return WqTranslate(result);
  // The caller receives this copy even when the conversion below fails, and has to wipe it itself;
  // only the local record is wiped here.
  if (parsed) *parsed = *cert;

  const unsigned short converted = WqConvertCert(*cert, out);
  explicit_bzero(cert.get(), sizeof *cert);
  if (converted != WQ_OK) return converted;
  // out keeps the converted fields when the policies fail, so WQ_NO_POLICIES still comes with
  // usable details.
  return WqParsePolicies(der.bytes, der.length, out) == WQ_OK ? WQ_OK : WQ_NO_POLICIES;
}

unsigned short WqStoreHandleCerts(WqSession& session, WqHandle& handle) {
  unsigned short result = WQ_OK;
  // WqAddCertEntry puts entries at the head, so the certificate added last is filed first.
  for (const WqCertEntry& entry : handle.certificates) {
    short written = SmWriteCert(session.smSession, entry.der.data(), entry.der.length());
    SmClearErrors(session.smSession);
    // A certificate that the store already has counts as written, so a root among them still
    // reaches the acceptance below.
    if (written == kSmAlreadyStored) written = 0;
    if (written == kSmCertStoreRefused) return WQ_CERT_STORE_REFUSED;
    if (written != 0) {
      result = WqTranslate(written);
      continue;
    }
    result = WQ_OK;
    auto cert = std::make_unique<TVR_CERT>();
    short parsed = SmParseCert(session.smSession, entry.der.data(), entry.der.length(), cert.get());
    SmClearErrors(session.smSession);
    if (parsed != 0) return static_cast<unsigned short>(parsed);
    // Writing a root does not accept it; that takes a separate call, which names the certificate
    // by a header built from the parsed record and not from the entry's identity.
    if (cert->certClass == CERT_CLASS_ROOT) {
      WqCertHeader header;
      std::memset(&header, 0, sizeof header);
      std::memcpy(header.issuerId, cert->caId, sizeof header.issuerId);
      for (int i = 0; i < 4; ++i) header.serial[i] = static_cast<unsigned char>(cert->serial >> (8 * i));
      const short accepted = SmAcceptRootCaCert(session.smSession, &header);
      SmClearErrors(session.smSession);
      if (accepted != 0) return static_cast<unsigned short>(accepted);
    }
  }
  return result;
}

unsigned short WqAddCertEntry(WqHandle& handle, const WqCertIdent& ident, int keyUse, const unsigned char* der,
                              unsigned short length) {
  // The search runs before anything is built, so a duplicate leaves the list and the existing
  // entry's key use unchanged.
  for (const WqCertEntry& entry : handle.certificates)
    if (WqSameCertificate(entry.ident, ident)) return WQ_CERT_IN_LIST;
  WqCertEntry entry;
  entry.ident = ident;
  entry.keyUse = keyUse;
  entry.der = WqBytes(der, length);
  handle.certificates.push_front(std::move(entry));
  return WQ_OK;
}

unsigned short WqRemoveCertEntry(WqHandle& handle, const WqCertIdent& ident) {
  for (auto it = handle.certificates.begin(); it != handle.certificates.end(); ++it) {
    if (!WqSameCertificate(it->ident, ident)) continue;
    // The comparison has to come before the erase, which invalidates the iterator. A cursor on the
    // removed entry goes to the end, so it never refers to an erased element.
    if (handle.certCursor == it) handle.certCursor = handle.certificates.end();
    handle.certificates.erase(it);
    return WQ_OK;
  }
  return WQ_CERT_NOT_FOUND;
}

unsigned short WqEnumCertEntries(WqHandle& handle, int mode, const WqCertEntry** found) {
  const unsigned short stepped = WqStepCursor(handle.certificates, handle.certCursor, mode);
  if (stepped != WQ_OK) return stepped;
  // The pointer leads into the list itself and holds only until that entry is removed or the list
  // is cleared. On failure found is left untouched.
  if (found) *found = &*handle.certCursor;
  return WQ_OK;
}

void WqClearCertEntries(WqHandle& handle) {
  handle.certificates.clear();
  // Clearing invalidates the old cursor, so it must be set again before the next enumeration.
  handle.certCursor = handle.certificates.end();
}
