// Feeds arbitrary octets to the readers of the library (the element core,
// the universal types, the name types, algorithm identifiers, validity,
// keys, DigestInfo, the extension values, certificates, revocation lists,
// the PKCS #7 content types and the MIME reader). Every read must end
// with a status, never past the input; whatever reads must write back to
// exactly the size it announces, and read again from what it wrote.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "security/asn1/qoparse32.h"

namespace {

// Writes first, reads that text into second and writes second again; the two texts must match. A
// first that reads but cannot be written ends the check quietly, since its status is not 0.
void roundTrip(ASN1Object& first, ASN1Object& second, TAG* outer, TAG::EncRule rule) {
  std::ostringstream out;
  ParseStatus st = first.Write(out, outer, rule);
  if (st != 0) return;
  std::string written = out.str();
  // GetDERLengths is given neither the tag nor the rule, so the size is compared only for an
  // element with no outer tag. The integer 5 is 02 01 05, 3 octets, but under an explicit [0] it
  // becomes A0 03 02 01 05, 5 octets.
  if (rule == TAG::EXPLICIT && outer == nullptr && written.size() != first.GetDERLengths().GetTotal()) std::abort();
  std::istringstream again(written);
  if (second.Read(again, outer, rule) != 0) std::abort();
  std::ostringstream out2;
  // The second text is compared with the first one, not with the fuzzer's input, which may hold
  // more octets after the element.
  if (second.Write(out2, outer, rule) != 0 || out2.str() != written) std::abort();
}

// T must derive from ASN1Object and have a default constructor, because both objects here start
// out empty.
template <typename T>
void exercise(const std::string& data, TAG* outer, TAG::EncRule rule) {
  std::istringstream in(data);
  T object;
  ParseStatus st = object.Read(in, outer, rule);
  // A reader may only succeed (0), find its element absent (2) or reject the input (254); other
  // codes of the library, such as 5 or 9, must not come out of a read.
  if (st != 0 && st != 2 && st != 254) std::abort();
  // An absent element is put back, except for the self-tagged bodies read
  // on their own, which consume the identifier they do not know.
  if (st == 2 && rule != TAG::BODY_ONLY && in.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in) != 0) std::abort();
  if (st == 0) {
    T second;
    roundTrip(object, second, outer, rule);
  }
}

// The queries of the value types must hold on whatever was read.
void query(const std::string& data) {
  {
    std::istringstream in(data);
    INTEGER i;
    if (i.Read(in, nullptr, TAG::EXPLICIT) == 0) {
      CDataBlock b;
      i.getValue();
      // The status is dropped: a negative value gives 9 and leaves b as it was.
      i.getValue(b);
      // Contents 00 80, the value 128, have a length of 1 here, as the leading zero octet is not
      // counted.
      i.length();
    }
  }
  {
    std::istringstream in(data);
    OBJECT_IDENTIFIER oid;
    if (oid.Read(in, nullptr, TAG::EXPLICIT) == 0) {
      OBJECT_IDENTIFIER::OID_Result r;
      // The arcs belong to the caller after status 0, so they are used and freed only in this
      // branch.
      if (oid.get(r) == 0) {
        OBJECT_IDENTIFIER again(r.arcs, static_cast<unsigned long>(r.count));
        delete[] r.arcs;
      }
      std::ostringstream text;
      // Runs even when get refused the identifier, so the formatter also meets contents that end
      // inside an arc or hold an arc beyond 32 bits.
      oid.getAsFormattedString(text);
    }
  }
  {
    std::istringstream in(data);
    UTCTime u;
    if (u.Read(in, nullptr, TAG::EXPLICIT) == 0) u.date();
    // The first read has consumed octets from its stream, so the second type needs one of its own
    // to start at octet 0.
    std::istringstream in2(data);
    GeneralizedTime g;
    if (g.Read(in2, nullptr, TAG::EXPLICIT) == 0) g.date();
  }
  {
    std::istringstream in(data);
    Name n;
    if (n.Read(in, nullptr, TAG::BODY_ONLY) == 0) {
      JString text;
      for (int kind = 0; kind <= 7; ++kind) n.getAttrib(static_cast<Name::Attrib>(kind), text);
      Name copy;
      // Assigning to an existing object runs operator=; initialising copy from n would run the
      // copy constructor instead.
      copy = n;
    }
  }
  {
    std::istringstream in(data);
    AlgorithmIdentifier a;
    if (a.Read(in, nullptr, TAG::EXPLICIT) == 0) {
      AlgorithmIdentifier::ALG alg;
      EQO_DIGESTALG digest;
      EQO_BLKPADALG padding;
      JString text;
      a.get(alg);
      a.getSigAlg(digest, padding);
      a.getOidStr(text);
    }
  }
  {
    std::istringstream in(data);
    Validity v;
    if (v.Read(in, nullptr, TAG::EXPLICIT) == 0) {
      v.notBefore.date();
      v.notAfter.date();
    }
  }
  {
    std::istringstream in(data);
    DigestInfo d;
    if (d.Read(in, nullptr, TAG::EXPLICIT) == 0) {
      CDataBlock der;
      // The digest just read goes back in with whatever length the input gave it.
      DigestInfo::build(d.digest.m_contents, der);
    }
  }
  {
    std::istringstream in(data);
    GeneralNames names;
    if (names.Read(in, nullptr, TAG::EXPLICIT) == 0) {
      for (int c = -1; c <= 8; ++c) names.getObject(static_cast<GeneralName::Choice>(c));
    }
  }
  {
    std::istringstream in(data);
    ASN1Cert cert;
    cert.Read(in, nullptr, TAG::EXPLICIT);  // the queries hold on a partial read too
    // Block a is passed to four of the calls below without being cleared, so the later ones may
    // receive a block that already holds octets.
    CDataBlock a, b;
    OBJECT_IDENTIFIER id;
    unsigned long serial;
    EQO_DIGESTALG digest;
    EVR_CERT_CLASS cls;
    cert.getBlockForSig(a);
    cert.getSignature(a);
    cert.digestAlgType(digest);
    cert.pubKey(a, b);
    cert.serial();
    cert.signingCaID(id, serial);
    cert.myID(id);
    cert.myIndexingID(id);
    cert.certClass(cls);
    cert.getPolicy(a);
    cert.extraParse();
  }
  {
    std::istringstream in(data);
    CertificateList list;
    // The status is ignored, so both queries also run on a list that was read only in part.
    list.Read(in, nullptr, TAG::EXPLICIT);
    CDataBlock a;
    list.getCaCaID(a);
    list.getSignerSerialNo(a);
  }
}

// A content read into a temporary file writes back to the size it
// announces.
void pkcs7(const std::string& data) {
  CTempFile file;
  std::istringstream in(data);
  ContentInfo info;
  // Must be set before the read, which gives 254 for data content without a file. ContentInfo does
  // not own the file; it is declared first and so outlives info.
  info.dataFile = &file;
  if (info.Read(in, nullptr, TAG::EXPLICIT) != 0) return;
  // Write takes data content from this file, which the read has just filled. A write that found
  // too few octets would return 254 and the size check would be skipped without notice.
  file.rewind();
  std::ostringstream out;
  if (info.Write(out, nullptr, TAG::EXPLICIT) == 0 && out.str().size() != info.GetDERLengths().GetTotal()) std::abort();
}

void mime(const std::string& data) {
  std::istringstream in(data);
  std::ostringstream out;
  // MimeDecode sets the type only for a known Content-Type header, so the starting 0 is what
  // passes the range check when there is none.
  int type = 0;
  // MimeDecode appends to the text already here, so the buffer must start out terminated. The
  // initialiser zeroes all 256 characters; a name of 255 still leaves the last one zero, which is
  // tested below.
  char name[kMimeFileNameRoom] = "";
  MimeDecode(in, out, &type, name);
  if (type < 0 || type > 4 || name[kMimeFileNameRoom - 1] != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string input(reinterpret_cast<const char*>(data), size);
  // As identifier octets the two tags are A0 and 80: both are context-specific number 0 and differ
  // only in the constructed bit.
  TAG explicitTag(0, TAG::CONSTRUCTED, TAG::CONTEXT_SPECIFIC);
  TAG implicitTag(0, TAG::PRIMITIVE, TAG::CONTEXT_SPECIFIC);
  exercise<ASN1Object>(input, nullptr, TAG::EXPLICIT);
  exercise<ASN1Object>(input, &explicitTag, TAG::EXPLICIT);
  exercise<ASN1Object>(input, &implicitTag, TAG::IMPLICIT);
  exercise<INTEGER>(input, nullptr, TAG::EXPLICIT);
  exercise<ASN1_BOOLEAN>(input, nullptr, TAG::EXPLICIT);
  exercise<BIT_STRING>(input, &implicitTag, TAG::IMPLICIT);
  exercise<BIT_STRING>(input, nullptr, TAG::EXPLICIT);
  exercise<OBJECT_IDENTIFIER>(input, nullptr, TAG::EXPLICIT);
  // The types read with BODY_ONLY carry their own identifier and are exempt from the stream
  // position check in exercise.
  exercise<Name>(input, nullptr, TAG::BODY_ONLY);
  exercise<RelativeDistNames>(input, nullptr, TAG::EXPLICIT);
  exercise<GeneralName>(input, nullptr, TAG::BODY_ONLY);
  exercise<GeneralNames>(input, nullptr, TAG::EXPLICIT);
  exercise<GeneralNames>(input, &explicitTag, TAG::EXPLICIT);
  exercise<EDIPartyName>(input, nullptr, TAG::EXPLICIT);
  exercise<DirectoryString>(input, nullptr, TAG::BODY_ONLY);
  exercise<ChoiceOfTime>(input, nullptr, TAG::BODY_ONLY);
  exercise<AlgorithmIdentifier>(input, nullptr, TAG::EXPLICIT);
  exercise<Validity>(input, nullptr, TAG::EXPLICIT);
  exercise<OptionalValidity>(input, nullptr, TAG::EXPLICIT);
  exercise<ASN1RSAPublicKey>(input, nullptr, TAG::EXPLICIT);
  exercise<SubjectPublicKeyInfo>(input, nullptr, TAG::EXPLICIT);
  exercise<DigestInfo>(input, nullptr, TAG::EXPLICIT);
  exercise<AuthorityKeyIdentifier>(input, nullptr, TAG::EXPLICIT);
  exercise<KeyUsage>(input, nullptr, TAG::EXPLICIT);
  exercise<SubjectAltName>(input, nullptr, TAG::EXPLICIT);
  exercise<BasicConstraintsSyntax>(input, nullptr, TAG::EXPLICIT);
  exercise<PolicyQualifierInfo>(input, nullptr, TAG::EXPLICIT);
  exercise<CertPolicies>(input, nullptr, TAG::EXPLICIT);
  exercise<ExtensionHldr>(input, nullptr, TAG::EXPLICIT);
  exercise<Extensions>(input, nullptr, TAG::EXPLICIT);
  exercise<CertificateInfo>(input, nullptr, TAG::EXPLICIT);
  exercise<ASN1Cert>(input, nullptr, TAG::EXPLICIT);
  exercise<ASN1EdifactCert>(input, nullptr, TAG::EXPLICIT);
  exercise<RevokedCertificate>(input, nullptr, TAG::EXPLICIT);
  exercise<TBSCertList>(input, nullptr, TAG::EXPLICIT);
  exercise<CertificateList>(input, nullptr, TAG::EXPLICIT);
  exercise<CRLReason>(input, nullptr, TAG::EXPLICIT);
  exercise<ContentInfo>(input, nullptr, TAG::EXPLICIT);
  exercise<SignedData>(input, nullptr, TAG::EXPLICIT);
  exercise<SignedAndEnvelopedData>(input, nullptr, TAG::EXPLICIT);
  exercise<SignerInfo>(input, nullptr, TAG::EXPLICIT);
  exercise<RecipientInfo>(input, nullptr, TAG::EXPLICIT);
  exercise<ExtendedCertificateOrCertificate>(input, nullptr, TAG::BODY_ONLY);
  exercise<ExtendedCertificatesAndCertificates>(input, nullptr, TAG::EXPLICIT);
  // ContentInfo is tried again, this time with a data file attached, so that data content can be
  // stored and written back.
  pkcs7(input);
  mime(input);
  query(input);
  // Failures are reported by abort, not by this value.
  return 0;
}
