// The PKCS #7 builder of the secure-file interface over QOPARSE32's types.
#include "security/p7wrap/p7wrap32.h"

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/qoutil/tempfile.h"
#include "security/asn1/qoparse32.h"

namespace {

// The content type index of the Base64 form: "application/x-pkcs7-mime".
constexpr int kPkcs7MimeType = 1;
// Content is moved in pieces of this size by contentOf and copyOut, so memory use does not grow
// with the file.
constexpr std::size_t kPiece = 16384;

// The significant octets of a 127-byte identifier field (its zero tail
// dropped).
std::size_t idLength(const unsigned char* id) {
  // 127 is the size of issuerId and signerId in the header's records. An all-zero field yields 0,
  // which nameOf refuses when it has to build a name from it.
  std::size_t n = 127;
  while (n > 0 && id[n - 1] == 0) --n;
  return n;
}

// The length of the DER element at the start of bytes (its header
// included); 0 when the header does not read within n octets.
std::size_t elementLength(const unsigned char* bytes, std::size_t n) {
  // The tag is taken to be a single octet and its value is not looked at, so the length octets
  // start at bytes[1].
  if (n < 2) return 0;
  std::size_t length = bytes[1], header = 2;
  if (length & 0x80) {
    const std::size_t count = length & 0x7F;
    // A count of 0 is the indefinite form, which DER does not allow, and more than four length
    // octets are refused too. For 30 82 01 0A the count is 2, the length 0x010A = 266 and the
    // header 4, so the element takes 270 octets.
    if (count == 0 || count > 4 || n < 2 + count) return 0;
    length = 0;
    for (std::size_t i = 0; i < count; ++i) length = length << 8 | bytes[2 + i];
    header += count;
  }
  // An element that claims to run past n also gives 0. A longer n is fine: a 270-octet certificate
  // in an 1800-octet buffer gives 270, and the filler behind it is left out.
  return header + length <= n ? header + length : 0;
}

// Reads an object from memory through a string stream. Success means only that Read returned 0;
// whether all n octets were used is not checked, so callers pass the exact length of the element.
template <typename T>
bool decode(T& object, const unsigned char* bytes, std::size_t n, TAG::EncRule rule = TAG::EXPLICIT) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(bytes), n));
  return object.Read(in, nullptr, rule) == 0;
}

// The magnitude octets of a 32-bit number, as an INTEGER's contents.
void setSerial(INTEGER& integer, unsigned int serial) {
  unsigned char bytes[5] = {0, static_cast<unsigned char>(serial >> 24), static_cast<unsigned char>(serial >> 16),
                            static_cast<unsigned char>(serial >> 8), static_cast<unsigned char>(serial)};
  // Drops leading zero octets while the next octet has its top bit clear, since an INTEGER is
  // signed and a set top bit would make it negative. Serial 0x7F becomes 7F, 0x80 becomes 00 80,
  // and 0 keeps a single 00 because the loop stops at the last octet.
  std::size_t at = 0;
  while (at < 4 && bytes[at] == 0 && !(bytes[at + 1] & 0x80)) ++at;
  integer.m_contents.set(bytes + at, static_cast<unsigned int>(5 - at));
}

// The certificates of the list, parsed, in list order.
struct Certificates {
  // The two vectors run in parallel: nameOf searches the parsed objects for a matching identity,
  // while addCertificates re-reads the trimmed octets into the output.
  std::vector<std::unique_ptr<ASN1Cert>> parsed;
  std::vector<std::vector<unsigned char>> der;
};

// Fails on the first node that has no buffer, no complete element or no readable certificate, so a
// build stops before any output is made. An empty list is accepted and leaves both vectors empty.
unsigned short readCertificates(const WqCertNode* node, Certificates& out) {
  for (; node; node = node->next) {
    if (!node->der) return P7_BAD_CERTIFICATE;
    const std::size_t n = elementLength(node->der, node->length);
    if (n == 0) return P7_BAD_CERTIFICATE;
    auto cert = std::make_unique<ASN1Cert>();
    if (!decode(*cert, node->der, n)) return P7_BAD_CERTIFICATE;
    out.der.emplace_back(node->der, node->der + n);
    out.parsed.push_back(std::move(cert));
  }
  return P7_OK;
}

// The certificates into the set of a content, at their own lengths.
unsigned short addCertificates(const Certificates& certs, ExtendedCertificatesAndCertificates& set, int& present) {
  for (const auto& der : certs.der) {
    auto* choice = new ExtendedCertificateOrCertificate;
    // The choice goes into the set before it is decoded. Nothing here deletes it afterwards, not
    // even on the failing return, so the set is relied on to own it.
    set.addObject(choice);
    if (!decode(choice->certificate, der.data(), der.size())) return P7_BAD_CERTIFICATE;
    choice->SetChoice(ExtendedCertificateOrCertificate::certificateChoice);
  }
  // The certificates field is optional in both content types, so with an empty list it is marked
  // absent instead of being written as an empty set.
  present = certs.der.empty() ? 0 : 1;
  return P7_OK;
}

// The issuer and serial number that name a certificate: those of the
// carried certificate whose issuerAltName identifier and serial number are
// the given ones, else a one-attribute name holding the identifier.
unsigned short nameOf(Certificates& certs, const unsigned char* id, unsigned int serial, IssuerAndSerialNumber& out) {
  const std::size_t n = idLength(id);
  for (auto& cert : certs.parsed) {
    OBJECT_IDENTIFIER indexing;
    // The serial number alone does not identify a certificate, because two authorities may issue
    // the same one; the identifier is therefore compared as well, by length and then by octets.
    if (cert->myIndexingID(indexing) != 0 || cert->serial() != serial) continue;
    if (indexing.m_contents.length() != n || std::memcmp(indexing.m_contents.data(), id, n) != 0) continue;
    out.issuer = cert->tbsCertificate.issuer;
    out.serialNumber = cert->tbsCertificate.serialNumber;
    return P7_OK;
  }
  // No carried certificate matched, so the name is assembled by hand as SEQUENCE { SET { SEQUENCE
  // { type, PrintableString } } }. ownName takes the same layout apart when a file is read, so the
  // two must change together.
  const OBJECT_IDENTIFIER type(P7_CA_ID_ATTRIBUTE);
  OBJECT_IDENTIFIER caId;
  caId.m_contents.set(id, static_cast<unsigned int>(n));
  std::ostringstream dotted;
  if (n == 0 || caId.getAsFormattedString(dotted) != 0) return P7_ENCODE;
  std::string text = dotted.str();
  // The formatted text may end in a zero octet, which must not become part of the PrintableString.
  if (!text.empty() && text.back() == 0) text.pop_back();
  // The string's length is written below as one short-form octet, which holds at most 127.
  if (text.size() >= 0x80) return P7_ENCODE;
  std::vector<unsigned char> value = {0x13, static_cast<unsigned char>(text.size())};
  value.insert(value.end(), text.begin(), text.end());
  std::vector<unsigned char> assertion = {0x06, static_cast<unsigned char>(type.m_contents.length())};
  assertion.insert(assertion.end(), type.m_contents.data(), type.m_contents.data() + type.m_contents.length());
  assertion.insert(assertion.end(), value.begin(), value.end());
  // One length octet after 0x81 reaches 255, which is enough here. The type takes 8 octets with
  // its header, so the longest text of 127 gives bodies of 137, 140 and 143 octets from the inside
  // out.
  auto wrap = [](unsigned char tag, const std::vector<unsigned char>& body) {
    std::vector<unsigned char> out = {tag};
    if (body.size() >= 0x80) out.push_back(0x81);
    out.push_back(static_cast<unsigned char>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
  };
  const std::vector<unsigned char> name = wrap(0x30, wrap(0x31, wrap(0x30, assertion)));
  // BODY_ONLY is also the rule nameDer writes with, and under it the octets of a name still begin
  // with the SEQUENCE tag 0x30.
  if (!decode(out.issuer, name.data(), name.size(), TAG::BODY_ONLY)) return P7_ENCODE;
  setSerial(out.serialNumber, serial);
  return P7_OK;
}

// Sets the digest algorithm and the matching RSA signature algorithm together so that they cannot
// disagree. Any other choice is refused and leaves both objects untouched.
unsigned short setDigest(unsigned int choice, AlgorithmIdentifier& digest, AlgorithmIdentifier& signature) {
  if (choice == 1) {
    digest.set(AlgorithmIdentifier::ALG::md5);
    signature.set(AlgorithmIdentifier::ALG::md5_rsa);
  } else if (choice == 2) {
    digest.set(AlgorithmIdentifier::ALG::sha1);
    signature.set(AlgorithmIdentifier::ALG::sha1_rsa);
  } else {
    return P7_BAD_CHOICE;
  }
  return P7_OK;
}

// The content file copied into a temporary of the PKCS #7 types.
unsigned short contentOf(const char* path, CTempFile& file, unsigned int& length) {
  if (!file.isOpen()) return P7_OUTPUT;
  FILE* in = fopen(path, "rb");
  if (!in) return P7_CONTENT_OPEN;
  // The copy goes into a temporary because the PKCS #7 types take their content from a CTempFile;
  // the length is handed back separately for their dataLength field.
  std::vector<unsigned char> piece(kPiece);
  unsigned long long total = 0;
  bool ok = true;
  for (std::size_t n; ok && (n = fread(piece.data(), 1, piece.size(), in)) > 0;) {
    for (std::size_t done = 0; ok && done < n;) {
      // write may take fewer octets than offered, so the inner loop goes on from done until the
      // whole piece is out. A result of 0 or below ends the copy as a failure.
      const ssize_t w = write(file.fd(), piece.data() + done, n - done);
      ok = w > 0;
      if (ok) done += static_cast<std::size_t>(w);
    }
    total += n;
  }
  // The length is kept in 32 bits, so content over 0xFFFFFFFF octets is refused rather than
  // recorded with a truncated length. ferror is needed because fread returns 0 both at the end of
  // the file and on an error.
  ok = ok && !ferror(in) && total <= 0xFFFFFFFFull;
  fclose(in);
  if (!ok) return P7_CONTENT_OPEN;
  length = static_cast<unsigned int>(total);
  // The writes left the file position at the end; without the rewind the encoder would start
  // reading there.
  return file.rewind() == 0 ? P7_OK : P7_OUTPUT;
}

// Writes the ContentInfo through a temporary beside the output, in DER or
// in Base64 under MIME headers, and puts it in place when it is whole.
unsigned short writeOut(ContentInfo& info, const char* outputPath, unsigned int builderOption) {
  // The temporary has the output's path plus a suffix, so it lies in the same directory and rename
  // can replace the output in one step. mkstemp creates it readable and writable by the owner
  // only, and the finished output keeps that mode.
  std::string temporary = std::string(outputPath) + ".XXXXXX";
  const int fd = mkstemp(temporary.data());
  if (fd < 0) return P7_OUTPUT;
  close(fd);
  bool ok = true;
  // MimeEncode reads its input from a stream, so the DER is first written whole to a second
  // temporary and then encoded from there. Any builderOption other than 1 gives plain DER.
  if (builderOption == 1) {
    CTempFile der;
    ok = der.isOpen();
    if (ok) {
      std::ofstream out(der.name().c_str(), std::ios::binary | std::ios::trunc);
      ok = info.Write(out, nullptr, TAG::EXPLICIT) == 0 && out.flush().good();
    }
    if (ok) {
      std::ifstream in(der.name().c_str(), std::ios::binary);
      std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
      ok = MimeEncode(in, out, kPkcs7MimeType, nullptr) == MIME_OK && out.flush().good();
    }
  } else {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    ok = info.Write(out, nullptr, TAG::EXPLICIT) == 0 && out.flush().good();
  }
  // On failure the temporary is removed and an output from an earlier run stays as it was. ok
  // still tells the two causes apart: a rename that failed gives P7_OUTPUT, a step before it
  // P7_ENCODE.
  if (!ok || rename(temporary.c_str(), outputPath) != 0) {
    unlink(temporary.c_str());
    return ok ? P7_OUTPUT : P7_ENCODE;
  }
  return P7_OK;
}

// Builds the SignerInfo shared by both content types. On success the caller owns the returned
// object and hands it to the signer set; on failure the result is null, the unique_ptr frees the
// object and result holds the reason.
SignerInfo* signerOf(WqSecureParams& params, Certificates& certs, const unsigned char* signature, unsigned short length,
                     unsigned short& result) {
  auto signer = std::make_unique<SignerInfo>();
  signer->version.setValue(1);
  result = nameOf(certs, params.signerId, params.signerSerial, signer->issuerAndSerialNumber);
  if (result == P7_OK)
    result = setDigest(params.digestChoice, signer->digestAlgorithm, signer->digestEncryptionAlgorithm);
  signer->encryptedDigest.m_contents.set(signature, length);
  return result == P7_OK ? signer.release() : nullptr;
}

}  // namespace

// Checks the arguments, parses the certificates and fills the SignedData tree in memory, while the
// content itself stays in a file. The output path is first touched in writeOut, so every earlier
// failure leaves it alone.
extern "C" unsigned short pkcs7BuildSignData(WqSecureParams* params, const char* contentPath,
                                             const unsigned char* signature, unsigned short signatureLength,
                                             const char* outputPath, unsigned int builderOption, int) {
  if (!params || !contentPath || !signature || !outputPath) return P7_BAD_ARGUMENT;
  try {
    Certificates certs;
    unsigned short result = readCertificates(params->certificates, certs);
    if (result != P7_OK) return result;

    ContentInfo info;
    info.setType(ContentInfo::signedData);
    auto* signedData = static_cast<SignedData*>(info.contentPtr());
    signedData->version.setValue(1);
    auto* digest = new AlgorithmIdentifier;
    signedData->digestAlgorithms.addObject(digest);
    // setDigest fills a pair, but the content's own list names only the digest algorithm; the
    // signature algorithm goes into the SignerInfo.
    AlgorithmIdentifier unused;
    if ((result = setDigest(params->digestChoice, *digest, unused)) != P7_OK) return result;

    CTempFile content;
    signedData->contentInfo.setType(ContentInfo::data);
    if ((result = contentOf(contentPath, content, signedData->contentInfo.dataLength)) != P7_OK) return result;
    // Only a pointer is stored, so content must stay alive and open until writeOut has read it.
    signedData->contentInfo.dataFile = &content;

    if ((result = addCertificates(certs, signedData->certificates, signedData->certificatesPresent)) != P7_OK)
      return result;
    SignerInfo* signer = signerOf(*params, certs, signature, signatureLength, result);
    if (!signer) return result;
    signedData->signerInfos.addObject(signer);
    result = writeOut(info, outputPath, builderOption);
    // Locals are destroyed in reverse order, so content goes before info; the pointer is cleared
    // first so that info does not hold on to a file that is gone.
    signedData->contentInfo.dataFile = nullptr;
    return result;
  } catch (...) {
    return P7_ENCODE;
  }
}

// Follows the same path as pkcs7BuildSignData, with recipients and a cipher added. Nothing is
// enciphered here: the content, the signature and the key cryptograms arrive finished and are only
// packed.
extern "C" unsigned short pkcs7BuildSignEnvData(WqSecureParams* params, const char* encipheredPath,
                                                const unsigned char* encipheredSignature,
                                                unsigned short signatureLength, const char* outputPath,
                                                unsigned int builderOption, int) {
  if (!params || !encipheredPath || !encipheredSignature || !outputPath) return P7_BAD_ARGUMENT;
  if (!params->firstRecipient.cryptogram) return P7_NO_RECIPIENT;
  // cipherAlg is checked up front because the selection further down treats everything but 1 as
  // triple DES.
  if (params->cipherAlg != 1 && params->cipherAlg != 3) return P7_BAD_CHOICE;
  try {
    Certificates certs;
    unsigned short result = readCertificates(params->certificates, certs);
    if (result != P7_OK) return result;

    ContentInfo info;
    info.setType(ContentInfo::signedAndEnvelopedData);
    auto* sed = static_cast<SignedAndEnvelopedData*>(info.contentPtr());
    sed->version.setValue(1);

    // One RecipientInfo per recipient, the message recovery field last.
    std::vector<const WqRecipientNode*> nodes;
    for (const WqRecipientNode* node = &params->firstRecipient; node; node = node->next) nodes.push_back(node);
    // The position is what marks the message recovery field, as parse takes the last RecipientInfo
    // for it. With two chained recipients the file gets three entries, in the order first, second,
    // mrf.
    nodes.push_back(&params->mrf);
    for (const WqRecipientNode* node : nodes) {
      // The mrf and each chained recipient need a cryptogram too; the check before the try block
      // covers only the first recipient.
      if (!node->cryptogram) return P7_BAD_ARGUMENT;
      auto* recipient = new RecipientInfo;
      sed->recipientInfos.addObject(recipient);
      recipient->version.setValue(0);
      if ((result = nameOf(certs, node->issuerId, node->serial, recipient->issuerAndSerialNumber)) != P7_OK)
        return result;
      recipient->keyEncryptionAlgorithm.set(AlgorithmIdentifier::ALG::rsa);
      // Universal tag 5 is NULL: RSA key encryption takes no parameters, but its identifier
      // carries an explicit NULL rather than leaving the field out.
      recipient->keyEncryptionAlgorithm.parameters.m_tag = TAG(5, TAG::PRIMITIVE, TAG::UNIVERSAL);
      recipient->keyEncryptionAlgorithm.parametersPresent = 1;
      recipient->encryptedKey.m_contents.set(node->cryptogram, node->cryptogramLength);
    }

    auto* digest = new AlgorithmIdentifier;
    sed->digestAlgorithms.addObject(digest);
    AlgorithmIdentifier unused;
    if ((result = setDigest(params->digestChoice, *digest, unused)) != P7_OK) return result;

    // The cipher with its zero initialisation vector.
    CTempFile content;
    EncryptedContentInfo& encrypted = sed->encryptedContentInfo;
    encrypted.setType(ContentInfo::data);
    AlgorithmIdentifier& cipher = encrypted.contentEncryptionAlgorithm;
    cipher.set(params->cipherAlg == 1 ? AlgorithmIdentifier::ALG::des_cbc : AlgorithmIdentifier::ALG::des_ede);
    const unsigned char iv[8] = {};
    // Universal tag 4 is OCTET STRING, the form in which DES in CBC mode carries its
    // initialisation vector, one 8-octet block. The caller enciphered the content before this
    // call, so it must have used this same vector.
    cipher.parameters.m_tag = TAG(4, TAG::PRIMITIVE, TAG::UNIVERSAL);
    cipher.parameters.m_contents.set(iv, sizeof iv);
    cipher.parametersPresent = 1;
    if ((result = contentOf(encipheredPath, content, encrypted.dataLength)) != P7_OK) return result;
    encrypted.dataFile = &content;

    if ((result = addCertificates(certs, sed->certificates, sed->certificatesPresent)) != P7_OK) return result;
    SignerInfo* signer = signerOf(*params, certs, encipheredSignature, signatureLength, result);
    if (!signer) return result;
    sed->signerInfos.addObject(signer);
    result = writeOut(info, outputPath, builderOption);
    encrypted.dataFile = nullptr;
    return result;
  } catch (...) {
    return P7_ENCODE;
  }
}

// --- reading ------------------------------------------------------------------

namespace {

// The DER of a name.
std::string nameDer(Name& name) {
  // Names are compared through their encoded octets, so two names match only if they encode
  // identically.
  std::ostringstream out;
  name.Write(out, nullptr, TAG::BODY_ONLY);
  return out.str();
}

// A serial number of at most 32 bits.
bool serialOf(const INTEGER& integer, unsigned int& serial) {
  const unsigned char* b = integer.m_contents.data();
  std::size_t n = integer.m_contents.length();
  // Leading zeros carry no value in an unsigned reading: 00 FF FF FF FF has five octets but fits
  // 32 bits and is accepted. Empty contents give serial 0.
  while (n > 0 && *b == 0) {
    ++b;
    --n;
  }
  if (n > 4) return false;
  serial = 0;
  for (std::size_t i = 0; i < n; ++i) serial = serial << 8 | b[i];
  return true;
}

// The identifier of our one-attribute name; false for any other name.
bool ownName(const std::string& der, unsigned char* id) {
  const OBJECT_IDENTIFIER type(P7_CA_ID_ATTRIBUTE);
  const std::string typeDer =
      std::string("\x06", 1) + static_cast<char>(type.m_contents.length()) +
      std::string(reinterpret_cast<const char*>(type.m_contents.data()), type.m_contents.length());
  // SEQUENCE { SET { SEQUENCE { type, PrintableString } } }, all short forms.
  if (der.size() < 6 || der[0] != 0x30 || der[2] != 0x31 || der[4] != 0x30) return false;
  if (der.compare(6, typeDer.size(), typeDer) != 0) return false;
  // For the identifier text 1.2.3 the type takes 8 octets, so at is 14: der[14] is the string tag,
  // der[15] is 5, and the whole name must be exactly 14 + 2 + 5 = 21 octets. A name with a second
  // attribute fails that size test.
  const std::size_t at = 6 + typeDer.size();
  if (der.size() < at + 2 || der[at] != 0x13) return false;
  const std::size_t n = static_cast<unsigned char>(der[at + 1]);
  if (der.size() != at + 2 + n) return false;
  const OBJECT_IDENTIFIER caId(der.substr(at + 2, n).c_str());
  // The bound is the size of the id field the octets are copied into. Only the octets present are
  // written, so the rest of the field has to be zero beforehand, which pkcs7ParseData's memset
  // provides.
  if (caId.m_contents.length() == 0 || caId.m_contents.length() > 127) return false;
  std::memcpy(id, caId.m_contents.data(), caId.m_contents.length());
  return true;
}

// Parsed copies of the certificates found in the file, kept only during one parse so that
// identityOf can look up recipients and signer among them.
struct Carried {
  std::vector<std::unique_ptr<ASN1Cert>> certs;
};

// The identity of a certificate named by issuer and serial number: our own
// name's identifier, else the issuerAltName identifier of the carried
// certificate of that issuer and serial number. The carried certificate,
// when there is one.
unsigned short identityOf(IssuerAndSerialNumber& named, Carried& carried, unsigned char* id, unsigned int& serial,
                          ASN1Cert** match) {
  *match = nullptr;
  if (!serialOf(named.serialNumber, serial)) return P7_SERIAL_TOO_WIDE;
  const std::string issuer = nameDer(named.issuer);
  // The search runs even when the name turns out to be our own, because copySigner needs the
  // matching certificate for the signer's name and organisation. The first match wins.
  for (auto& cert : carried.certs) {
    if (cert->tbsCertificate.serialNumber.m_contents != named.serialNumber.m_contents) continue;
    if (nameDer(cert->tbsCertificate.issuer) != issuer) continue;
    *match = cert.get();
    break;
  }
  if (ownName(issuer, id)) return P7_OK;
  if (*match) {
    OBJECT_IDENTIFIER indexing;
    if ((*match)->myIndexingID(indexing) == 0 && indexing.m_contents.length() <= 127) {
      std::memcpy(id, indexing.m_contents.data(), indexing.m_contents.length());
      return P7_OK;
    }
  }
  // A certificate that is not carried and is not named our way is no error: the serial number is
  // set and the identifier stays as it was, all zero after pkcs7ParseData's clearing.
  return P7_OK;
}

unsigned short copyRecipient(RecipientInfo& info, Carried& carried, WqRecipientNode& node) {
  ASN1Cert* match = nullptr;
  const unsigned short result = identityOf(info.issuerAndSerialNumber, carried, node.issuerId, node.serial, &match);
  if (result != P7_OK) return result;
  const unsigned int n = info.encryptedKey.m_contents.length();
  // cryptogramLength is a 16-bit field, so a longer key would be recorded with a wrong length.
  if (n > 0xFFFF) return P7_MALFORMED;
  // At least one octet is allocated, so the pointer is non-null after a successful copy even if
  // the key is empty. pkcs7FreeParams releases it with delete[].
  node.cryptogram = new unsigned char[n > 0 ? n : 1];
  if (n > 0) std::memcpy(node.cryptogram, info.encryptedKey.m_contents.data(), n);
  node.cryptogramLength = static_cast<unsigned short>(n);
  return P7_OK;
}

// Puts each plain certificate both into params for the caller and into carried for the lookups.
// Entries of the other choice are skipped.
unsigned short copyCertificates(ExtendedCertificatesAndCertificates& set, WqSecureParams& params, Carried& carried) {
  // tail points at the link to fill next, first the list head and then the last node's next, which
  // keeps file order. Each node is linked as soon as it exists, so after a later failure
  // pkcs7FreeParams still finds it.
  WqCertNode** tail = &params.certificates;
  for (ASN1Object* o = set.getFirst(); o; o = set.getNext()) {
    auto* choice = static_cast<ExtendedCertificateOrCertificate*>(o);
    if (choice->choice != ExtendedCertificateOrCertificate::certificateChoice) continue;
    std::ostringstream der;
    if (choice->certificate.Write(der, nullptr, TAG::EXPLICIT) != 0) return P7_MALFORMED;
    const std::string bytes = der.str();
    if (bytes.size() > P7_CERT_ROOM) return P7_CERT_TOO_LONG;
    // The buffer has the full room whatever the certificate's size, because pkcs7FreeParams clears
    // P7_CERT_ROOM octets of every node; a smaller allocation would be overrun there.
    auto* node = new WqCertNode{new unsigned char[P7_CERT_ROOM](), static_cast<unsigned int>(bytes.size()), nullptr};
    std::memcpy(node->der, bytes.data(), bytes.size());
    *tail = node;
    tail = &node->next;
    carried.certs.push_back(std::make_unique<ASN1Cert>(choice->certificate));
  }
  return P7_OK;
}

// Reports the first signer only; further ones are ignored. It needs carried to be filled already,
// or the signer's name and organisation stay empty.
unsigned short copySigner(SignerInfos& signers, Carried& carried, WqSecureParams& params, unsigned char* signature,
                          unsigned short* length) {
  auto* signer = static_cast<SignerInfo*>(signers.getFirst());
  if (!signer) return P7_NO_SIGNER;
  ASN1Cert* match = nullptr;
  unsigned short result =
      identityOf(signer->issuerAndSerialNumber, carried, params.signerId, params.signerSerial, &match);
  if (result != P7_OK) return result;
  // strncpy is given one octet less than each field holds, and the record was zeroed before, so a
  // name that is cut short still ends in a zero.
  if (match) {
    JString text;
    if (match->tbsCertificate.subject.getAttrib(Name::COMMON_NAME, text) == 0)
      std::strncpy(params.signerName, text.c_str(), sizeof params.signerName - 1);
    if (match->tbsCertificate.subject.getAttrib(Name::ORGANISATION, text) == 0)
      std::strncpy(params.signerOrg, text.c_str(), sizeof params.signerOrg - 1);
  }
  AlgorithmIdentifier::ALG alg;
  params.digestChoice = 0;
  if (signer->digestAlgorithm.get(alg) == 0)
    params.digestChoice = alg == AlgorithmIdentifier::ALG::md5 ? 1 : alg == AlgorithmIdentifier::ALG::sha1 ? 2 : 0;
  const unsigned int n = signer->encryptedDigest.m_contents.length();
  // On entry *length is the room of the caller's buffer. It is compared before anything is copied
  // and replaced by the real length only on success, so after a failure it still holds the room.
  if (n > *length || n > 512) return P7_SIGNATURE_TOO_LONG;
  if (n > 0) std::memcpy(signature, signer->encryptedDigest.m_contents.data(), n);
  *length = static_cast<unsigned short>(n);
  return P7_OK;
}

// The octets of a temporary file into the file at path.
unsigned short copyOut(CTempFile& from, const char* path) {
  if (from.rewind() != 0) return P7_CONTENT_WRITE;
  FILE* out = fopen(path, "wb");
  if (!out) return P7_CONTENT_WRITE;
  std::vector<unsigned char> piece(kPiece);
  bool ok = true;
  // read returns 0 at the end of the file and a negative value on an error; the latter makes ok
  // false before the count is used as a size.
  for (ssize_t n; ok && (n = read(from.fd(), piece.data(), piece.size())) != 0;)
    ok = n > 0 && fwrite(piece.data(), 1, static_cast<std::size_t>(n), out) == static_cast<std::size_t>(n);
  // fclose comes first in the condition so that the file is closed even after a failed copy, and
  // its result counts because buffered octets may only be written then.
  ok = fclose(out) == 0 && ok;
  return ok ? P7_OK : P7_CONTENT_WRITE;
}

// Runs in stages: undo the MIME form if asked, read the DER with the content diverted to a
// temporary, fill params from the tree, and copy the content out last. The content file is thus
// not touched when an earlier stage fails.
unsigned short parse(int mimeFlag, const char* path, const char* contentPath, unsigned char* signature,
                     unsigned short* signatureLength, WqSecureParams& params) {
  CTempFile decoded;
  std::string derPath = path;
  if (mimeFlag) {
    if (!decoded.isOpen()) return P7_INPUT;
    int type = 0;
    char name[kMimeFileNameRoom] = {};
    if (MimeDecodeFile(path, decoded.name().c_str(), &type, name) != MIME_OK) return P7_INPUT;
    derPath = decoded.name().c_str();
  }
  std::ifstream in(derPath, std::ios::binary);
  if (!in) return P7_INPUT;
  CTempFile content;
  if (!content.isOpen()) return P7_CONTENT_WRITE;
  ContentInfo info;
  // Read puts the content into this temporary instead of memory. The pointer is taken back right
  // after the read, and copyOut later works on content directly.
  info.dataFile = &content;
  const ParseStatus read = info.Read(in, nullptr, TAG::EXPLICIT);
  info.dataFile = nullptr;
  if (read != 0) return P7_MALFORMED;

  Carried carried;
  unsigned short result = P7_OK;
  if (info.type() == ContentInfo::signedData) {
    params.contentKind = 1;
    auto* sd = static_cast<SignedData*>(info.contentPtr());
    // Certificates come before recipients and signer, since both are identified by searching the
    // carried ones.
    if (sd->certificatesPresent && (result = copyCertificates(sd->certificates, params, carried)) != P7_OK)
      return result;
    if ((result = copySigner(sd->signerInfos, carried, params, signature, signatureLength)) != P7_OK) return result;
  } else if (info.type() == ContentInfo::signedAndEnvelopedData) {
    params.contentKind = 2;
    auto* sed = static_cast<SignedAndEnvelopedData*>(info.contentPtr());
    if (sed->certificatesPresent && (result = copyCertificates(sed->certificates, params, carried)) != P7_OK)
      return result;
    std::vector<RecipientInfo*> infos;
    for (ASN1Object* o = sed->recipientInfos.getFirst(); o; o = sed->recipientInfos.getNext())
      infos.push_back(static_cast<RecipientInfo*>(o));
    // The smallest file has two entries, one recipient and the message recovery field.
    if (infos.size() < 2) return P7_NO_RECIPIENT;
    WqRecipientNode* last = nullptr;
    // The first entry fills the node embedded in params and later ones get nodes of their own.
    // With three entries, 0 goes to firstRecipient, 1 to a new node linked behind it, and 2 to mrf
    // after the loop. A node is linked before it is filled, so a failure inside copyRecipient
    // leaves nothing unreachable.
    for (std::size_t i = 0; i + 1 < infos.size(); ++i) {
      WqRecipientNode* node = &params.firstRecipient;
      if (last) {
        node = new WqRecipientNode{};
        last->next = node;
      }
      last = node;
      if ((result = copyRecipient(*infos[i], carried, *node)) != P7_OK) return result;
    }
    if ((result = copyRecipient(*infos.back(), carried, params.mrf)) != P7_OK) return result;
    if ((result = copySigner(sed->signerInfos, carried, params, signature, signatureLength)) != P7_OK) return result;
  } else {
    // Another content type still counts as success, but no content file is written and the
    // signature and its length stay as they were; callers have to look at contentKind.
    params.contentKind = 0;
    return P7_OK;
  }
  return copyOut(content, contentPath);
}

}  // namespace

extern "C" unsigned short pkcs7ParseData(int mimeFlag, const char* path, const char* contentPath,
                                         unsigned char* signature, unsigned short* signatureLength,
                                         WqSecureParams* params) {
  if (!params) return P7_BAD_ARGUMENT;
  // Clearing comes before the other checks so that pkcs7FreeParams can be called after any result.
  // It also overwrites old pointers, so a record from an earlier parse has to be freed before it
  // is used again.
  std::memset(params, 0, sizeof *params);
  if (!path || !contentPath || !signature || !signatureLength) return P7_BAD_ARGUMENT;
  try {
    return parse(mimeFlag, path, contentPath, signature, signatureLength, *params);
  } catch (...) {
    // An exception must not cross the C interface; what was already hung into params stays there
    // for pkcs7FreeParams.
    return P7_MALFORMED;
  }
}

// Meant for records filled by pkcs7ParseData: it uses delete and assumes certificate buffers of
// P7_CERT_ROOM octets, which a record filled by hand for a build need not have. Since the pointers
// are cleared, a second call finds nothing to free.
extern "C" void pkcs7FreeParams(WqSecureParams* params) {
  if (!params) return;
  auto freeCryptogram = [](WqRecipientNode& node) {
    delete[] node.cryptogram;
    node.cryptogram = nullptr;
    node.cryptogramLength = 0;
  };
  for (WqRecipientNode* node = params->firstRecipient.next; node;) {
    // The link is read before the node is deleted.
    WqRecipientNode* next = node->next;
    freeCryptogram(*node);
    delete node;
    node = next;
  }
  params->firstRecipient.next = nullptr;
  // firstRecipient and mrf are part of the record itself, so only their cryptograms are freed.
  freeCryptogram(params->firstRecipient);
  freeCryptogram(params->mrf);
  for (WqCertNode* node = params->certificates; node;) {
    WqCertNode* next = node->next;
    std::memset(node->der, 0, P7_CERT_ROOM);
    delete[] node->der;
    delete node;
    node = next;
  }
  params->certificates = nullptr;
}
