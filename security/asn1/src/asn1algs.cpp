/*
 * Gives algorithm identifiers, validity periods, RSA keys and DigestInfo their ASN.1 bodies. Each
 * type lists its members once, in encoding order, in a membersOf overload; WriteBody and
 * GetDERLengths walk the same list, so the announced length and the written octets cannot drift
 * apart. Two constant tables tie ALG values to object identifiers and to digest and padding pairs:
 * set and get use the first, setSigAlg and getSigAlg both. AlgorithmIdentifier and Validity read
 * their bodies by hand, because what they accept next depends on the octets found.
 */
#include <array>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>

#include "security/asn1/qoparse32.h"
#include "security/asn1/src/members.h"
#include "security/asn1/src/tags.h"

using qoparse_detail::BodyReader;
using qoparse_detail::lengthsOf;
using qoparse_detail::Member;
using qoparse_detail::plain;
using qoparse_detail::readBody;
using qoparse_detail::writeMembers;

namespace {

using qoparse_detail::kSequence;

using ALG = AlgorithmIdentifier::ALG;

// One known algorithm. The arc arrays hold 6 or 7 numbers and a bare pointer does not carry that,
// so count must point to the length constant that belongs to the same array.
struct AlgRow {
  ALG alg;
  const unsigned long* arcs;
  const unsigned long* count;
};

// The table in the order in which get compares it.
const AlgRow kAlgorithms[] = {
    {ALG::md5_rsa, AlgorithmIdentifier::md5_rsa, &AlgorithmIdentifier::ulmd5_rsa_len},
    {ALG::md5_rsa_pkcs1, AlgorithmIdentifier::md5_rsa_pkcs1, &AlgorithmIdentifier::ulmd5_rsa_pkcs1_len},
    {ALG::sha1_rsa, AlgorithmIdentifier::sha1_rsa, &AlgorithmIdentifier::ulsha1_rsa_len},
    {ALG::sha1_rsa_pkcs, AlgorithmIdentifier::sha1_rsa_pkcs, &AlgorithmIdentifier::ulsha1_rsa_pkcs_len},
    {ALG::rsa, AlgorithmIdentifier::rsa, &AlgorithmIdentifier::ulrsa_len},
    {ALG::md5, AlgorithmIdentifier::md5, &AlgorithmIdentifier::ulmd5_len},
    {ALG::sha1, AlgorithmIdentifier::sha1, &AlgorithmIdentifier::ulsha1_len},
    {ALG::des_cbc, AlgorithmIdentifier::des_cbc, &AlgorithmIdentifier::des_cbc_len},
    {ALG::des_ebc, AlgorithmIdentifier::des_ebc, &AlgorithmIdentifier::des_ebc_len},
    {ALG::des_ede, AlgorithmIdentifier::des_ede, &AlgorithmIdentifier::des_ede_len},
};

const AlgRow* rowOf(ALG alg) {
  for (const AlgRow& row : kAlgorithms)
    if (row.alg == alg) return &row;
  return nullptr;
}

// The signature algorithms and their digest and padding kinds.
struct SigRow {
  EQO_DIGESTALG digest;
  EQO_BLKPADALG padding;
  ALG alg;
};

// Each pair and each ALG occurs once, so the table can be searched from either side: EQO_SHA1 with
// EQO_PKCSBLKPAD finds sha1_rsa_pkcs, and sha1_rsa_pkcs finds that pair again. A second row for
// the same key would be hidden by the first.
const SigRow kSignatures[] = {
    {EQO_MD5, EQO_ISO9796PAD, ALG::md5_rsa},
    {EQO_MD5, EQO_PKCSBLKPAD, ALG::md5_rsa_pkcs1},
    {EQO_SHA1, EQO_ISO9796PAD, ALG::sha1_rsa},
    {EQO_SHA1, EQO_PKCSBLKPAD, ALG::sha1_rsa_pkcs},
};

// A Validity time: a UTCTime or a GeneralizedTime, else absent (2, nothing
// taken from the stream).
ParseStatus readTime(BodyReader& body, ChoiceOfTime& time) {
  // 0x17 and 0x18 are the identifier octets of UTCTime (universal 23) and GeneralizedTime
  // (universal 24). Peeking leaves the octet in the stream, so the choice still finds its whole
  // element.
  const int next = body.peek();
  if (next != 0x17 && next != 0x18) return ASN1_ABSENT;
  return time.Read(body.in(), nullptr, TAG::BODY_ONLY);
}

std::array<Member, 2> membersOf(AlgorithmIdentifier& a) {
  return {plain(a.algorithm), qoparse_detail::optional(a.parameters, a.parametersPresent)};
}

std::array<Member, 2> membersOf(Validity& v) {
  return {qoparse_detail::selfTagged(v.notBefore), qoparse_detail::selfTagged(v.notAfter)};
}

std::array<Member, 2> membersOf(OptionalValidity& v) {
  return {qoparse_detail::implicitOptional(v.notBefore, 0, TAG::CONSTRUCTED, v.notBeforePresent),
          qoparse_detail::implicitOptional(v.notAfter, 1, TAG::CONSTRUCTED, v.notAfterPresent)};
}

std::array<Member, 2> membersOf(ASN1RSAPublicKey& k) { return {plain(k.modulus), plain(k.publicExponent)}; }

std::array<Member, 2> membersOf(SubjectPublicKeyInfo& k) { return {plain(k.algorithm), plain(k.subjectPublicKey)}; }

std::array<Member, 2> membersOf(DigestInfo& d) { return {plain(d.digestAlgorithm), plain(d.digest)}; }

}  // namespace

// ---- AlgorithmIdentifier ----

const unsigned long AlgorithmIdentifier::rsa[7] = {1, 2, 840, 113549, 1, 1, 1};
const unsigned long AlgorithmIdentifier::md5[6] = {1, 2, 840, 113549, 2, 5};
const unsigned long AlgorithmIdentifier::sha1[6] = {1, 3, 14, 3, 2, 26};
const unsigned long AlgorithmIdentifier::md5_rsa[6] = {1, 3, 14, 3, 2, 25};
const unsigned long AlgorithmIdentifier::sha1_rsa[6] = {1, 3, 14, 3, 2, 29};
const unsigned long AlgorithmIdentifier::des_cbc[6] = {1, 3, 14, 3, 2, 7};
const unsigned long AlgorithmIdentifier::des_ebc[6] = {1, 3, 14, 3, 2, 6};
const unsigned long AlgorithmIdentifier::des_ede[6] = {1, 2, 840, 113549, 3, 7};
const unsigned long AlgorithmIdentifier::md5_rsa_pkcs1[7] = {1, 2, 840, 113549, 1, 1, 4};
const unsigned long AlgorithmIdentifier::sha1_rsa_pkcs[7] = {1, 2, 840, 113549, 1, 1, 5};
// These lengths must match the arrays above. get builds an identifier from array and length, so a
// smaller number would compare a shortened identifier and a larger one would read past the array.
const unsigned long AlgorithmIdentifier::ulrsa_len = 7;
const unsigned long AlgorithmIdentifier::ulmd5_len = 6;
const unsigned long AlgorithmIdentifier::ulsha1_len = 6;
const unsigned long AlgorithmIdentifier::ulmd5_rsa_len = 6;
const unsigned long AlgorithmIdentifier::ulsha1_rsa_len = 6;
const unsigned long AlgorithmIdentifier::des_cbc_len = 6;
const unsigned long AlgorithmIdentifier::des_ebc_len = 6;
const unsigned long AlgorithmIdentifier::des_ede_len = 6;
const unsigned long AlgorithmIdentifier::ulmd5_rsa_pkcs1_len = 7;
const unsigned long AlgorithmIdentifier::ulsha1_rsa_pkcs_len = 7;

AlgorithmIdentifier::AlgorithmIdentifier() : parametersPresent(0) { m_tag = kSequence; }

// Replaces the identifier from the table and drops the parameters, except for des_cbc, which
// carries its initialisation vector there. Other parameters have to be added after this call, as
// DigestInfo::build does with its NULL.
ParseStatus AlgorithmIdentifier::set(ALG alg) {
  const AlgRow* row = rowOf(alg);
  if (!row) return ASN1_OK;
  algorithm.set(row->arcs, *row->count);
  parametersPresent = 0;
  if (alg == ALG::des_cbc) {
    // The initialisation vector: an OCTET STRING of 8 octets.
    parameters.m_tag = TAG(4, TAG::PRIMITIVE, TAG::UNIVERSAL);
    // Contents that already have 8 octets are kept, so a vector put in place before the call
    // survives it. Longer contents are cut to their first 8; with 5 held, 3 more are asked for at
    // offset 5.
    const unsigned int held = parameters.m_contents.length();
    if (held > 8)
      parameters.m_contents.set(parameters.m_contents.data(), 8, 0);
    else if (held < 8)
      parameters.m_contents.set(nullptr, 8 - held, held);
    parametersPresent = 1;
  }
  return ASN1_OK;
}

ParseStatus AlgorithmIdentifier::set(const char* dottedText) {
  algorithm = OBJECT_IDENTIFIER(dottedText);
  parametersPresent = 0;
  return ASN1_OK;
}

// Compares whole identifiers: 1.2.840.113549.1.1.4 gives md5_rsa_pkcs1. The parameters play no
// part, and alg stays untouched when no row matches.
ParseStatus AlgorithmIdentifier::get(ALG& alg) const {
  for (const AlgRow& row : kAlgorithms) {
    if (algorithm == OBJECT_IDENTIFIER(row.arcs, *row.count)) {
      alg = row.alg;
      return ASN1_OK;
    }
  }
  return ASN1_ABSENT;
}

ParseStatus AlgorithmIdentifier::setSigAlg(EQO_DIGESTALG digest, EQO_BLKPADALG padding) {
  for (const SigRow& row : kSignatures)
    if (row.digest == digest && row.padding == padding) return set(row.alg);
  return ASN1_MALFORMED;
}

// Goes back in two steps, from the identifier to an ALG and from there to its row. A known
// algorithm that has no signature row, such as rsa or sha1, passes the first step and fails the
// second. Both outputs are written only on success.
ParseStatus AlgorithmIdentifier::getSigAlg(EQO_DIGESTALG& digest, EQO_BLKPADALG& padding) const {
  ALG alg;
  if (get(alg) != ASN1_OK) return ASN1_ABSENT;
  for (const SigRow& row : kSignatures) {
    if (row.alg == alg) {
      digest = row.digest;
      padding = row.padding;
      return ASN1_OK;
    }
  }
  return ASN1_ABSENT;
}

ParseStatus AlgorithmIdentifier::getOidStr(JString& text) const {
  std::ostringstream out;
  ParseStatus st = algorithm.getAsFormattedString(out);
  if (st != ASN1_OK) return st;
  std::string s = out.str();
  text = JString(s.c_str());  // up to the terminating NUL
  return ASN1_OK;
}

ParseStatus AlgorithmIdentifier::WriteBody(std::ostream& out) { return writeMembers(out, membersOf(*this)); }

ParseStatus AlgorithmIdentifier::ReadBody(std::istream& in, LENGTH length) {
  BodyReader body(in, length);
  ParseStatus st = algorithm.Read(body.in(), nullptr, TAG::EXPLICIT);
  if (st != ASN1_OK) return st;
  parametersPresent = 0;
  if (body.atEnd()) return ASN1_OK;
  // ASN1Object::Read stores the identifier it meets in an unset m_tag and insists on it from then
  // on. Without this reset, an object that once read NULL parameters would refuse an OCTET STRING
  // the next time.
  parameters.m_tag = TAG();  // take whatever element follows
  return qoparse_detail::readMember(body, membersOf(*this)[1]);
}

DERLengths AlgorithmIdentifier::GetDERLengths() { return lengthsOf(m_tag, membersOf(*this)); }

// ---- Validity ----

// A new Validity writes two empty UTCTimes, as one of two UTCTimes would.
Validity::Validity() {
  m_tag = kSequence;
  notBefore.SetChoice(ChoiceOfTime::UTC_TIME);
  notAfter.SetChoice(ChoiceOfTime::UTC_TIME);
}

// notBefore becomes the current GMT and notAfter the same instant count months later. 30 months
// are added as 2 years and 6 months; the largest count, 65535, as 5461 years and 3 months, and
// both numbers fit a short.
ParseStatus Validity::set(unsigned short count) {
  CDate now = CDate::GetGMT();
  CDate later = now;
  // count months, given as years and months so that no amount overflows.
  later.add(static_cast<short>(count / 12), static_cast<short>(count % 12), 0, 0, 0, 0);
  ParseStatus st = notBefore.set(now);
  if (st != ASN1_OK) return st;
  return notAfter.set(later);
}

ParseStatus Validity::WriteBody(std::ostream& out) { return writeMembers(out, membersOf(*this)); }

// Both times are required, in this order, and each may have either form. Another type in either
// place gives ASN1_ABSENT, on which ASN1Object::Read puts the stream back to where the Validity
// began.
ParseStatus Validity::ReadBody(std::istream& in, LENGTH length) {
  BodyReader body(in, length);
  ParseStatus st = readTime(body, notBefore);
  if (st != ASN1_OK) return st;
  return readTime(body, notAfter);
}

DERLengths Validity::GetDERLengths() { return lengthsOf(m_tag, membersOf(*this)); }

// ---- OptionalValidity ----

OptionalValidity::OptionalValidity() : notBeforePresent(0), notAfterPresent(0) { m_tag = kSequence; }

ParseStatus OptionalValidity::set(unsigned short count) {
  Validity v;
  ParseStatus st = v.set(count);
  if (st != ASN1_OK) return st;
  // The members here take a plain UTCTime, so a time that Validity put into another form cannot be
  // carried over. Both are tested before either is assigned, so a refusal leaves the object
  // unchanged.
  if (v.notBefore.choice != ChoiceOfTime::UTC_TIME || v.notAfter.choice != ChoiceOfTime::UTC_TIME)
    return ASN1_MALFORMED;
  notBefore = v.notBefore.utcTime;
  notAfter = v.notAfter.utcTime;
  return ASN1_OK;
}

ParseStatus OptionalValidity::WriteBody(std::ostream& out) { return writeMembers(out, membersOf(*this)); }
ParseStatus OptionalValidity::ReadBody(std::istream& in, LENGTH length) {
  return readBody(in, length, membersOf(*this));
}
DERLengths OptionalValidity::GetDERLengths() { return lengthsOf(m_tag, membersOf(*this)); }

// ---- ASN1RSAPublicKey ----

ASN1RSAPublicKey::ASN1RSAPublicKey() { m_tag = kSequence; }

ParseStatus ASN1RSAPublicKey::WriteBody(std::ostream& out) { return writeMembers(out, membersOf(*this)); }
ParseStatus ASN1RSAPublicKey::ReadBody(std::istream& in, LENGTH length) {
  return readBody(in, length, membersOf(*this));
}
DERLengths ASN1RSAPublicKey::GetDERLengths() { return lengthsOf(m_tag, membersOf(*this)); }

// ---- SubjectPublicKeyInfo ----

SubjectPublicKeyInfo::SubjectPublicKeyInfo() { m_tag = kSequence; }

ParseStatus SubjectPublicKeyInfo::set(ASN1RSAPublicKey& key, AlgorithmIdentifier::ALG alg) {
  qoparse_detail::writeTo(key, subjectPublicKey.m_contents);
  return algorithm.set(alg);
}

ParseStatus SubjectPublicKeyInfo::WriteBody(std::ostream& out) { return writeMembers(out, membersOf(*this)); }
ParseStatus SubjectPublicKeyInfo::ReadBody(std::istream& in, LENGTH length) {
  return readBody(in, length, membersOf(*this));
}
DERLengths SubjectPublicKeyInfo::GetDERLengths() { return lengthsOf(m_tag, membersOf(*this)); }

// ---- DigestInfo ----

DigestInfo::DigestInfo() { m_tag = kSequence; }

// Wraps a bare digest in the structure that PKCS #1 signatures cover. The length alone picks the
// algorithm: 16 octets mean MD5, 20 mean SHA-1. A 20-octet digest gives 35 octets: 2 of header, 11
// for the algorithm with its NULL and 22 for the digest element.
ParseStatus DigestInfo::build(const CDataBlock& digest, CDataBlock& der) {
  DigestInfo info;
  if (digest.length() == 16)
    info.digestAlgorithm.set(ALG::md5);
  else if (digest.length() == 20)
    info.digestAlgorithm.set(ALG::sha1);
  else
    return ASN1_MALFORMED;
  // The digest algorithm's parameters are NULL.
  info.digestAlgorithm.parameters.m_tag = TAG(5, TAG::PRIMITIVE, TAG::UNIVERSAL);
  // This has to follow set, which clears the flag; without it the NULL would be left out of the
  // encoding.
  info.digestAlgorithm.parametersPresent = 1;
  info.digest.m_contents = digest;
  std::ostringstream out;
  ParseStatus st = info.Write(out, nullptr, TAG::EXPLICIT);
  if (st != ASN1_OK) return ASN1_MALFORMED;
  std::string encoded = out.str();
  der.set(encoded.data(), static_cast<unsigned int>(encoded.size()), 0);
  return ASN1_OK;
}

ParseStatus DigestInfo::WriteBody(std::ostream& out) { return writeMembers(out, membersOf(*this)); }
ParseStatus DigestInfo::ReadBody(std::istream& in, LENGTH length) { return readBody(in, length, membersOf(*this)); }
DERLengths DigestInfo::GetDERLengths() { return lengthsOf(m_tag, membersOf(*this)); }
