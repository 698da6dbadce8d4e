/*
 * Encodes and decodes PKCS #7 messages, signed or signed and enveloped, whose payload octets are
 * kept in a file instead of memory. ContentInfo names the content type and owns the nested
 * SignedData or SignedAndEnvelopedData, while dataFile is shared between copies and passed inward
 * when a message is read. The file must be set and open before a payload is moved, and copying
 * starts at its current offset, so the caller positions it between a read and a later write.
 * EncryptedContentInfo uses the same file copying for encrypted octets. The remaining structures
 * describe their members once for reading, writing and measuring.
 */
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <istream>
#include <ostream>
#include <vector>

#include "security/asn1/qoparse32.h"
#include "security/asn1/src/members.h"
#include "security/asn1/src/octets.h"
#include "security/asn1/src/tags.h"

using qoparse_detail::BodyReader;
using qoparse_detail::implicitOptional;
using qoparse_detail::InOctets;
using qoparse_detail::lengthsOf;
using qoparse_detail::Member;
using qoparse_detail::plain;
using qoparse_detail::readBody;
using qoparse_detail::selfTagged;
using qoparse_detail::writeMembers;

namespace {

using qoparse_detail::kSequence;
using qoparse_detail::kSet;
const TAG kOctetString(4, TAG::PRIMITIVE, TAG::UNIVERSAL);
const TAG kContext0(0, TAG::CONSTRUCTED, TAG::CONTEXT_SPECIFIC);
// Same number as kContext0 but primitive: encrypted octets stand directly under this tag, whereas
// kContext0 wraps a complete element.
const TAG kContext0Primitive(0, TAG::PRIMITIVE, TAG::CONTEXT_SPECIFIC);
const TAG kPrivate0(0, TAG::CONSTRUCTED, TAG::PRIVATE);

// Content octets move between the stream and the data file in pieces of
// this size, whatever length the element declares.
constexpr std::size_t kCopyChunk = 64 * 1024;

std::array<Member, 2> membersOf(IssuerAndSerialNumber& i) { return {selfTagged(i.issuer), plain(i.serialNumber)}; }

std::array<Member, 4> membersOf(RecipientInfo& r) {
  return {plain(r.version), plain(r.issuerAndSerialNumber), plain(r.keyEncryptionAlgorithm), plain(r.encryptedKey)};
}

std::array<Member, 7> membersOf(SignerInfo& s) {
  return {plain(s.version),
          plain(s.issuerAndSerialNumber),
          plain(s.digestAlgorithm),
          implicitOptional(s.authenticatedAttributes, 0, TAG::CONSTRUCTED, s.authenticatedAttributesPresent),
          plain(s.digestEncryptionAlgorithm),
          plain(s.encryptedDigest),
          implicitOptional(s.unauthenticatedAttributes, 1, TAG::CONSTRUCTED, s.unauthenticatedAttributesPresent)};
}

// certificates and crls are both optional and adjacent, and their tags 0 and 1 are what tells a
// reader which of them is present when one is missing.
std::array<Member, 6> membersOf(SignedData& s) {
  return {plain(s.version),
          plain(s.digestAlgorithms),
          plain(s.contentInfo),
          implicitOptional(s.certificates, 0, TAG::CONSTRUCTED, s.certificatesPresent),
          implicitOptional(s.crls, 1, TAG::CONSTRUCTED, s.crlsPresent),
          plain(s.signerInfos)};
}

std::array<Member, 7> membersOf(SignedAndEnvelopedData& s) {
  return {plain(s.version),
          plain(s.recipientInfos),
          plain(s.digestAlgorithms),
          plain(s.encryptedContentInfo),
          implicitOptional(s.certificates, 0, TAG::CONSTRUCTED, s.certificatesPresent),
          implicitOptional(s.crls, 1, TAG::CONSTRUCTED, s.crlsPresent),
          plain(s.signerInfos)};
}

// A copy of a content object of the two structured kinds; null otherwise.
ASN1Object* copyContent(const ASN1Object* content) {
  // Copying the structure copies its content info as well, so content nested further down is
  // duplicated too and no two objects delete the same one.
  if (auto* s = dynamic_cast<const SignedData*>(content)) return new SignedData(*s);
  if (auto* s = dynamic_cast<const SignedAndEnvelopedData*>(content)) return new SignedAndEnvelopedData(*s);
  return nullptr;
}

// The system may accept fewer octets than offered, say 60 of 100, so the loop goes on with the
// other 40. On false, part of the data may already be in the file.
bool writeAll(int fd, const unsigned char* p, std::size_t n) {
  while (n) {
    ssize_t done = ::write(fd, p, n);
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) return false;
    p += done;
    n -= static_cast<std::size_t>(done);
  }
  return true;
}

// Up to n octets; fewer only at the end of the file (or on an error).
std::size_t readUpTo(int fd, unsigned char* p, std::size_t n) {
  std::size_t got = 0;
  while (got < n) {
    ssize_t done = ::read(fd, p + got, n - got);
    // A signal can interrupt the call before any octet arrives. That is no error, so the read is
    // repeated.
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) break;
    got += static_cast<std::size_t>(done);
  }
  return got;
}

}  // namespace

// ---- ContentInfo ----

const unsigned long ContentInfo::s_justDataOIDArray[7] = {1, 2, 840, 113549, 1, 7, 1};
const unsigned long ContentInfo::s_signedDataOIDArray[7] = {1, 2, 840, 113549, 1, 7, 2};
const unsigned long ContentInfo::s_signedEnvDataOIDArray[7] = {1, 2, 840, 113549, 1, 7, 4};
// These objects are constructed at program start from the plain arrays above, which need no
// run-time setup. Static objects in other source files cannot count on them being ready during
// their own construction.
const OBJECT_IDENTIFIER ContentInfo::s_justDataOID(ContentInfo::s_justDataOIDArray, 7);
const OBJECT_IDENTIFIER ContentInfo::s_signedDataOID(ContentInfo::s_signedDataOIDArray, 7);
const OBJECT_IDENTIFIER ContentInfo::s_signedEnvDataOID(ContentInfo::s_signedEnvDataOIDArray, 7);

ContentInfo::ContentInfo() : dataFile(nullptr), dataLength(0), content(nullptr), contentPresent(0), m_type(noType) {
  m_tag = kSequence;
}

// The nested content is duplicated but the data file is not: both objects use the same file, and
// reading or writing through one moves the offset for the other.
ContentInfo::ContentInfo(const ContentInfo& other)
    : ASN1Object(other),
      dataFile(other.dataFile),
      dataLength(other.dataLength),
      contentType(other.contentType),
      content(copyContent(other.content)),
      contentPresent(other.contentPresent),
      m_type(other.m_type) {}

ContentInfo& ContentInfo::operator=(const ContentInfo& other) {
  if (this == &other) return *this;
  // The copy is made before the old content is dropped, so if allocation throws, this object is
  // still as it was.
  ASN1Object* copied = copyContent(other.content);
  dropContent();
  ASN1Object::operator=(other);
  dataFile = other.dataFile;
  dataLength = other.dataLength;
  contentType = other.contentType;
  content = copied;
  contentPresent = other.contentPresent;
  m_type = other.m_type;
  return *this;
}

ContentInfo::~ContentInfo() { dropContent(); }

void ContentInfo::dropContent() {
  delete content;
  // Cleared so that a later call or the destructor does not delete the same object again.
  content = nullptr;
}

// Replaces any nested content, so pointers to the old one become invalid and what it held is lost,
// even when the type stays the same. An unlisted type resets m_type alone.
void ContentInfo::setType(Type t) {
  switch (t) {
    case data:
    case dataNoContent:
      contentType = s_justDataOID;
      dropContent();
      // data and dataNoContent share one identifier and differ only in whether a content element
      // is written.
      contentPresent = t == data;
      break;
    case signedData:
      contentType = s_signedDataOID;
      dropContent();
      // The new object starts without a data file. Unlike ReadBody, this method does not pass one
      // on, so the caller sets it on the inner content info before writing an embedded payload.
      content = new SignedData;
      contentPresent = 1;
      break;
    case signedAndEnvelopedData:
      contentType = s_signedEnvDataOID;
      dropContent();
      content = new SignedAndEnvelopedData;
      contentPresent = 1;
      break;
    default:
      m_type = noType;
      return;
  }
  m_type = t;
}

ParseStatus ContentInfo::WriteBody(std::ostream& out) {
  ParseStatus st = contentType.Write(out, nullptr, TAG::EXPLICIT);
  if (st != ASN1_OK) return st;
  // Without content the body is the type identifier alone, whatever m_type says.
  if (!contentPresent) return ASN1_OK;
  if (m_type == signedData || m_type == signedAndEnvelopedData) {
    if (!content) return ASN1_MALFORMED;
    TAG wrapper = kContext0;
    return content->Write(out, &wrapper, TAG::EXPLICIT);
  }
  if (m_type != data) return ASN1_MALFORMED;
  kContext0.Write(out);
  // The wrapper's length covers the inner tag, the inner length octets and the payload: for 200
  // octets that is 1 + 2 + 200 = 203. Both headers go out before the payload is copied, so
  // dataLength must be right beforehand.
  LENGTH(1 + LENGTH(dataLength).GetDERLength() + dataLength).Write(out);
  kOctetString.Write(out);
  LENGTH(dataLength).Write(out);
  return fileToStreamWrite(out, LENGTH(dataLength));
}

ParseStatus ContentInfo::ReadBody(std::istream& in, LENGTH length) {
  BodyReader body(in, length);
  std::istream& s = body.in();
  ParseStatus st = contentType.Read(s, nullptr, TAG::EXPLICIT);
  if (st != ASN1_OK) return st;
  Type kind;
  if (contentType == s_justDataOID) {
    kind = data;
  } else if (contentType == s_signedDataOID) {
    kind = signedData;
  } else if (contentType == s_signedEnvDataOID) {
    kind = signedAndEnvelopedData;
  } else {
    // An unknown content type: whatever follows stays unread.
    contentPresent = 0;
    return ASN1_OK;
  }
  // Content left from an earlier read is released before the new kind is stored.
  dropContent();
  m_type = kind;
  if (kind == signedData) {
    SignedData* inner = new SignedData;
    // The payload of a signed message lies one level down, and the inner content info needs the
    // same open file to receive it.
    inner->contentInfo.dataFile = dataFile;
    content = inner;
  } else if (kind == signedAndEnvelopedData) {
    SignedAndEnvelopedData* inner = new SignedAndEnvelopedData;
    inner->encryptedContentInfo.dataFile = dataFile;
    content = inner;
  }
  contentPresent = 1;
  // The identifier alone fills the body, so nothing follows it. For signed data the identifier
  // takes 11 octets, so a length of 11 ends here. m_type becomes dataNoContent for all three
  // kinds, while contentType still tells which one was read.
  if (contentType.GetDERLengths().GetTotal() == length.value) {
    m_type = dataNoContent;
    contentPresent = 0;
    dropContent();
    return ASN1_OK;
  }

  InOctets octets(s);
  // Remembered so that a tag other than the expected one can be put back on the stream.
  const std::streamoff start = octets.tell();
  TAG got;
  st = got.Read(s);
  if (st == ASN1_MALFORMED) return st;
  if (st != ASN1_OK || got != kContext0) {
    // The content is optional, so a different tag is not an error. The stream returns to where
    // that tag began, and contentPresent records that nothing was read.
    octets.seek(start);
    contentPresent = 0;
    return ASN1_OK;
  }
  LENGTH wrapper;
  st = wrapper.Read(s);
  if (st != ASN1_OK) return st;
  // A structured content brings its own tag and length, so it is read as a full element. Only
  // plain data continues below, to the octet string whose contents go to the file.
  if (kind != data) return content->Read(s, nullptr, TAG::EXPLICIT);
  st = got.Read(s);
  if (st != ASN1_OK || got != kOctetString) return ASN1_MALFORMED;
  LENGTH octetsLength;
  st = octetsLength.Read(s);
  if (st != ASN1_OK) return st;
  return streamToFileRead(s, octetsLength);
}

DERLengths ContentInfo::GetDERLengths() {
  unsigned long long body = contentType.GetDERLengths().GetTotal();
  // Follows the cases of WriteBody so that the declared length matches what is written. With 200
  // octets of data the inner element takes 203 and the wrapped one 206; the 11 octets of the
  // identifier bring the body to 217.
  if (contentPresent) {
    if (m_type == data)
      body += DERLengths(1, 1 + LENGTH(dataLength).GetDERLength() + dataLength).GetTotal();
    else if ((m_type == signedData || m_type == signedAndEnvelopedData) && content)
      body += DERLengths(1, content->GetDERLengths().GetTotal()).GetTotal();
  }
  // The addition is done in 64 bits and capped, because a 32-bit sum could wrap to a small number:
  // 0xFFFFFFFA + 11 would come out as 5.
  return DERLengths(m_tag.GetDERLength(), static_cast<unsigned int>(std::min<unsigned long long>(body, 0xFFFFFFFFull)));
}

// Copies n octets from the stream to the file. dataLength takes the declared length first, so
// after a failure it may exceed what actually reached the file.
ParseStatus ContentInfo::streamToFileRead(std::istream& in, LENGTH n) {
  dataLength = n.value;
  if (!dataFile || !dataFile->isOpen()) return ASN1_MALFORMED;
  InOctets s(in);
  if (s.unusable()) return ASN1_MALFORMED;
  // A length of 150000 is moved as 65536, 65536 and 18928 octets. A length of 0 gives an empty
  // buffer, but then the loop does not run, so piece is at least 1 whenever it is used.
  std::vector<unsigned char> buffer(std::min<std::size_t>(kCopyChunk, n.value));
  std::size_t left = n.value;
  while (left) {
    const std::size_t piece = std::min(left, buffer.size());
    if (!s.read(buffer.data(), piece)) return ASN1_MALFORMED;
    if (!writeAll(dataFile->fd(), buffer.data(), piece)) return ASN1_MALFORMED;
    left -= piece;
  }
  return in.fail() ? ASN1_MALFORMED : ASN1_OK;
}

// The count comes from dataLength and the length argument is not used. Reading starts at the
// current file offset, so a file just filled by streamToFileRead must be rewound first.
ParseStatus ContentInfo::fileToStreamWrite(std::ostream& out, LENGTH) {
  if (!dataFile || !dataFile->isOpen()) return ASN1_MALFORMED;
  std::vector<unsigned char> buffer(std::min<std::size_t>(kCopyChunk, dataLength));
  std::size_t left = dataLength;
  while (left) {
    const std::size_t piece = std::min(left, buffer.size());
    // A file with fewer octets left than dataLength fails here, after the headers and perhaps some
    // pieces have already gone to out.
    if (readUpTo(dataFile->fd(), buffer.data(), piece) != piece) return ASN1_MALFORMED;
    out.write(reinterpret_cast<const char*>(buffer.data()), static_cast<std::streamsize>(piece));
    if (out.fail()) return ASN1_MALFORMED;
    left -= piece;
  }
  return out.fail() ? ASN1_MALFORMED : ASN1_OK;
}

// ---- EncryptedContentInfo ----

EncryptedContentInfo::EncryptedContentInfo() {}

// Types other than data leave contentType as it was. No nested object is created for any type.
void EncryptedContentInfo::setType(Type t) {
  if (t == data) contentType = s_justDataOID;
}

// The encrypted content is always written, even when dataLength is 0, where it appears as 80 00.
// An open data file is needed in that case too, since fileToStreamWrite checks it first.
ParseStatus EncryptedContentInfo::WriteBody(std::ostream& out) {
  ParseStatus st = contentType.Write(out, nullptr, TAG::EXPLICIT);
  if (st != ASN1_OK) return st;
  st = contentEncryptionAlgorithm.Write(out, nullptr, TAG::EXPLICIT);
  if (st != ASN1_OK) return st;
  kContext0Primitive.Write(out);
  LENGTH(dataLength).Write(out);
  return fileToStreamWrite(out, LENGTH(dataLength));
}

ParseStatus EncryptedContentInfo::ReadBody(std::istream& in, LENGTH length) {
  BodyReader body(in, length);
  std::istream& s = body.in();
  ParseStatus st = contentType.Read(s, nullptr, TAG::EXPLICIT);
  if (st != ASN1_OK) return st;
  st = contentEncryptionAlgorithm.Read(s, nullptr, TAG::EXPLICIT);
  if (st != ASN1_OK) return st;
  TAG got;
  st = got.Read(s);
  if (st == ASN1_MALFORMED) return st;
  // Missing content is reported as ASN1_ABSENT, where ContentInfo::ReadBody would accept it. The
  // type and the algorithm have been filled in by then.
  if (st != ASN1_OK || got != kContext0Primitive) return ASN1_ABSENT;
  LENGTH encrypted;
  st = encrypted.Read(s);
  if (st != ASN1_OK) return st;
  return streamToFileRead(s, encrypted);
}

DERLengths EncryptedContentInfo::GetDERLengths() {
  // There is one header here instead of two, as the octets are not wrapped in a further element:
  // 200 of them add 1 + 2 + 200 = 203. The first operand is widened so that the whole sum is
  // formed in 64 bits.
  unsigned long long body = static_cast<unsigned long long>(DERLengths(1, dataLength).GetTotal()) +
                            contentType.GetDERLengths().GetTotal() +
                            contentEncryptionAlgorithm.GetDERLengths().GetTotal();
  return DERLengths(m_tag.GetDERLength(), static_cast<unsigned int>(std::min<unsigned long long>(body, 0xFFFFFFFFull)));
}

// ---- IssuerAndSerialNumber, RecipientInfo, SignerInfo ----

IssuerAndSerialNumber::IssuerAndSerialNumber() { m_tag = kSequence; }
ParseStatus IssuerAndSerialNumber::WriteBody(std::ostream& out) { return writeMembers(out, membersOf(*this)); }
ParseStatus IssuerAndSerialNumber::ReadBody(std::istream& in, LENGTH length) {
  return readBody(in, length, membersOf(*this));
}
DERLengths IssuerAndSerialNumber::GetDERLengths() { return lengthsOf(m_tag, membersOf(*this)); }

RecipientInfo::RecipientInfo() { m_tag = kSequence; }
ParseStatus RecipientInfo::WriteBody(std::ostream& out) { return writeMembers(out, membersOf(*this)); }
ParseStatus RecipientInfo::ReadBody(std::istream& in, LENGTH length) { return readBody(in, length, membersOf(*this)); }
// The length comes from the same list that WriteBody sends out, so a member added to membersOf is
// counted without a change here.
DERLengths RecipientInfo::GetDERLengths() { return lengthsOf(m_tag, membersOf(*this)); }

SignerInfo::SignerInfo() : authenticatedAttributesPresent(0), unauthenticatedAttributesPresent(0) { m_tag = kSequence; }
ParseStatus SignerInfo::WriteBody(std::ostream& out) { return writeMembers(out, membersOf(*this)); }
ParseStatus SignerInfo::ReadBody(std::istream& in, LENGTH length) { return readBody(in, length, membersOf(*this)); }
DERLengths SignerInfo::GetDERLengths() { return lengthsOf(m_tag, membersOf(*this)); }

// ---- ExtendedCertificateOrCertificate ----

ExtendedCertificateOrCertificate::ExtendedCertificateOrCertificate() : choice(noChoice) {}

// Keeps m_tag in step with the alternative chosen. noChoice leaves the previous tag in place, and
// the member objects are not touched.
void ExtendedCertificateOrCertificate::SetChoice(Choice c) {
  choice = c;
  if (c == certificateChoice) m_tag = kSequence;
  if (c == extendedCertificateChoice) m_tag = kContext0;
  if (c == edifactCertificateChoice) m_tag = kPrivate0;
}

ParseStatus ExtendedCertificateOrCertificate::WriteBody(std::ostream& out) {
  TAG outer;
  switch (choice) {
    case certificateChoice:
      return certificate.Write(out, nullptr, TAG::EXPLICIT);
    case extendedCertificateChoice:
      // The context tag takes the place of the member's own tag, so the element has one header; a
      // plain certificate is written under its own tag instead.
      outer = kContext0;
      return extendedCertificate.Write(out, &outer, TAG::IMPLICIT);
    case edifactCertificateChoice:
      outer = kPrivate0;
      return edifactCertificate.Write(out, &outer, TAG::IMPLICIT);
    default:
      // With no choice made nothing is written and that counts as success, in line with the empty
      // lengths GetDERLengths returns.
      return ASN1_OK;
  }
}

ParseStatus ExtendedCertificateOrCertificate::ReadBody(std::istream& in, LENGTH) {
  TAG got;
  ParseStatus st = got.Read(in);
  if (st != ASN1_OK) return st;
  Choice c;
  if (got == kSequence)
    c = certificateChoice;
  else if (got == kContext0)
    c = extendedCertificateChoice;
  else if (got == kPrivate0)
    c = edifactCertificateChoice;
  else
    return ASN1_MALFORMED;
  // The object changes only once the tag has been recognised, so an unknown one leaves the earlier
  // choice and tag as they were.
  m_tag = got;
  choice = c;
  LENGTH length;
  st = length.Read(in);
  if (st != ASN1_OK) return st;
  // The header has already been consumed to make the choice, so the member is given the length and
  // reads its body alone.
  if (c == certificateChoice) return certificate.ReadBody(in, length);
  if (c == extendedCertificateChoice) {
    extendedCertificate.m_tag = got;
    return extendedCertificate.ReadBody(in, length);
  }
  return edifactCertificate.ReadBody(in, length);
}

DERLengths ExtendedCertificateOrCertificate::GetDERLengths() {
  switch (choice) {
    case certificateChoice:
      return certificate.GetDERLengths();
    case extendedCertificateChoice:
      // The replaced tag is a single octet whatever the member's own tag was, so only the member's
      // body length is carried over.
      return DERLengths(1, extendedCertificate.GetDERLengths().getBodyLen());
    case edifactCertificateChoice:
      return DERLengths(1, edifactCertificate.GetDERLengths().getBodyLen());
    default:
      return DERLengths();
  }
}

// ---- the sets ----

AlgorithmIdentifiers::AlgorithmIdentifiers() : SET_OF(0) { m_tag = kSet; }
ASN1Object* AlgorithmIdentifiers::newObject() { return new AlgorithmIdentifier; }

ExtendedCertificatesAndCertificates::ExtendedCertificatesAndCertificates() : SET_OF(1) { m_tag = kSet; }
ASN1Object* ExtendedCertificatesAndCertificates::newObject() { return new ExtendedCertificateOrCertificate; }

RecipientInfos::RecipientInfos() : SET_OF(0) { m_tag = kSet; }
ASN1Object* RecipientInfos::newObject() { return new RecipientInfo; }

SignerInfos::SignerInfos() : SET_OF(0) { m_tag = kSet; }
ASN1Object* SignerInfos::newObject() { return new SignerInfo; }

CertificateRevocationList::CertificateRevocationList() : SET_OF(0) { m_tag = kSet; }
// Elements are generic objects and not CertificateList, so reading this set does not split the
// lists into their fields.
ASN1Object* CertificateRevocationList::newObject() { return new ASN1Object; }

// ---- SignedData, SignedAndEnvelopedData ----

SignedData::SignedData() : certificatesPresent(0), crlsPresent(0) { m_tag = kSequence; }
ParseStatus SignedData::WriteBody(std::ostream& out) { return writeMembers(out, membersOf(*this)); }
// contentInfo needs its data file before this call if the message embeds its payload.
// ContentInfo::ReadBody sees to that for the object it creates; anyone reading a SignedData
// directly has to do it.
ParseStatus SignedData::ReadBody(std::istream& in, LENGTH length) { return readBody(in, length, membersOf(*this)); }
DERLengths SignedData::GetDERLengths() { return lengthsOf(m_tag, membersOf(*this)); }

SignedAndEnvelopedData::SignedAndEnvelopedData() : certificatesPresent(0), crlsPresent(0) { m_tag = kSequence; }
// encryptedContentInfo must have an open data file here, positioned at the start of the encrypted
// octets, because its content is not optional.
ParseStatus SignedAndEnvelopedData::WriteBody(std::ostream& out) { return writeMembers(out, membersOf(*this)); }
// The encrypted octets go to the data file of encryptedContentInfo, which must be set beforehand,
// while the members around them are held in memory.
ParseStatus SignedAndEnvelopedData::ReadBody(std::istream& in, LENGTH length) {
  return readBody(in, length, membersOf(*this));
}
DERLengths SignedAndEnvelopedData::GetDERLengths() { return lengthsOf(m_tag, membersOf(*this)); }
