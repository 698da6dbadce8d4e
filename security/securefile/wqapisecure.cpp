// WqApiSecureFile: a file wrapped in MIME, digested, signed and, for the
// handle's recipients, enciphered, then written as PKCS #7.
#include <string.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/qoutil/tempfile.h"
#include "security/asn1/qoparse32.h"
#include "security/p7wrap/p7wrap32.h"
#include "security/securefile/wqapi32.h"
#include "security/securefile/wqcert.h"
#include "security/securefile/wqerrormap.h"
#include "security/securefile/wqfile.h"
#include "security/securefile/wqkeys.h"
#include "security/securefile/wqsession.h"

namespace {

// The securing flag of a key transport file, and the greatest flags.
constexpr int kKeyTransportFlag = 4;
// Of the values 0 to 4 only 4 has the key transport bit, so 0 to 3 all secure an ordinary file.
constexpr int kMaxFlags = 4;
constexpr unsigned short kOwnSignatureRoom = 256;
// The room of the enciphered signature: the signature and a block of
// padding.
constexpr unsigned short kEncipheredSignatureRoom = 264;

// A byte buffer that is overwritten with zeros when it goes.
struct WipedBytes {
  explicit WipedBytes(std::size_t n) : bytes(n) {}
  ~WipedBytes() {
    if (!bytes.empty()) explicit_bzero(bytes.data(), bytes.size());
  }
  std::vector<unsigned char> bytes;
};

// The record for the builder with what hangs in it: the further recipient
// nodes, the certificate nodes and the copies of bytes, all freed (and the
// copies cleared) with the holder.
struct Params {
  WqSecureParams record{};
  // Held by pointer so that the nodes keep their addresses when the vector grows; the record links
  // them with raw pointers.
  std::vector<std::unique_ptr<WqRecipientNode>> recipients;
  std::vector<std::unique_ptr<WqCertNode>> certs;
  std::vector<std::unique_ptr<WipedBytes>> copies;

  // Returns a zero-filled buffer of the full room with at most that many bytes copied in. It
  // belongs to this holder, so the pointer is good until the holder goes. Callers must cap the
  // length they store in the same way.
  unsigned char* copy(const unsigned char* bytes, std::size_t n, std::size_t room) {
    copies.push_back(std::make_unique<WipedBytes>(room));
    if (n > 0) std::memcpy(copies.back()->bytes.data(), bytes, n < room ? n : room);
    return copies.back()->bytes.data();
  }

  // The handle's certificates, each in a buffer of its own; every node goes
  // to the head of the list.
  void addCertificates(const WqHandle& handle) {
    for (const WqCertEntry& entry : handle.certificates) {
      auto node = std::make_unique<WqCertNode>();
      node->der = copy(entry.der.data(), entry.der.length(), kWqDerRoom);
      node->length = entry.der.length() < kWqDerRoom ? entry.der.length() : kWqDerRoom;
      // Linking at the head turns the order round: certificates A, B are chained as B, A.
      node->next = record.certificates;
      record.certificates = node.get();
      certs.push_back(std::move(node));
    }
  }

  void fill(WqRecipientNode& node, const unsigned char* id, const unsigned char* serial, const unsigned char* bytes,
            unsigned short length) {
    std::memcpy(node.issuerId, id, sizeof node.issuerId);
    node.serial = serialOf(serial);
    node.cryptogram = copy(bytes, length, kWqCryptogramRoom);
    node.cryptogramLength = length < kWqCryptogramRoom ? length : kWqCryptogramRoom;
  }

  // The signer's certificate from the handle's signing key.
  void signer(const WqHandle& handle) {
    std::memcpy(record.signerId, handle.signer.issuerId, sizeof record.signerId);
    record.signerSerial = serialOf(handle.signer.serial);
    record.signerWord = 0;
    record.digestChoice = handle.digestChoice;
  }

  static unsigned int serialOf(const unsigned char* slot) {
    // Lowest byte first: 01 02 00 00 gives 513. The cast of the top byte keeps the shift out of
    // the sign bit.
    return static_cast<unsigned int>(slot[0]) | slot[1] << 8 | slot[2] << 16 | static_cast<unsigned int>(slot[3]) << 24;
  }
};

// The handle's signing key selected at the date and the digest signed.
unsigned short sign(WqSession& session, const WqHandle& handle, const char* date, const unsigned char* digest,
                    unsigned short digestLength, WipedBytes& signature, unsigned short& signatureLength) {
  // Without a chosen signing key the module is not called at all.
  if (!handle.signer.szKeyName[0]) return WQ_NO_SIGNING_KEY;
  short result = WqModule.selectKey(session.smSession, handle.signer.szKeyName, date);
  SmClearErrors(session.smSession);
  // Every nonzero result ends the signing, a mere warning about the key too, unlike in
  // openEnveloped, which goes on after one.
  if (result != 0) return WqTranslate(result);
  // Tells SmSign the room and returns the true length; the caller's buffer must hold
  // kOwnSignatureRoom bytes, as both callers' do.
  signatureLength = kOwnSignatureRoom;
  result = SmSign(session.smSession, digest, digestLength, 1, signature.bytes.data(), &signatureLength);
  SmClearErrors(session.smSession);
  return WqTranslate(result);
}

// The digest covers the same MIME file that goes to the builder as content, so whoever opens the
// file can digest the content and compare. The file itself stays readable.
unsigned short signOnly(WqSession& session, WqHandle& handle, const char* date, const char* mime, const char* output) {
  unsigned char digest[kWqDigestRoom] = {};
  unsigned short digestLength = sizeof digest;
  unsigned short result = WqDigestFile(session, mime, digest, &digestLength);
  if (result != WQ_OK) return result;
  WipedBytes signature(kOwnSignatureRoom);
  unsigned short signatureLength = 0;
  if ((result = sign(session, handle, date, digest, digestLength, signature, signatureLength)) != WQ_OK) return result;

  auto params = std::make_unique<Params>();
  params->addCertificates(handle);
  params->signer(handle);
  // The record points into buffers that params owns, so params has to live until the builder
  // returns.
  if (WqModule.buildSignData(&params->record, mime, signature.bytes.data(), signatureLength, output,
                             handle.builderOption, 1) != 0)
    return WQ_BUILD_SIGNED_FAILED;
  return WQ_OK;
}

// Signs the clear MIME text first and then enciphers both the signature and the content. The
// recipients' cryptograms and the recovery field must already be in the handle, as no key is
// wrapped here.
unsigned short signAndEnvelope(WqSession& session, WqHandle& handle, const char* date, const char* mime,
                               const char* output) {
  if (handle.recipients.empty()) return WQ_NO_RECIPIENTS;
  auto params = std::make_unique<Params>();
  WqSecureParams& record = params->record;
  WqRecipientNode* last = nullptr;
  for (const WqRecipientEntry& entry : handle.recipients) {
    WqRecipientNode* node = &record.firstRecipient;
    // The first recipient uses the node inside the record, each further one a node of its own
    // linked behind the last. With three recipients that makes two new nodes, in the order of the
    // handle's list.
    if (last) {
      params->recipients.push_back(std::make_unique<WqRecipientNode>());
      node = params->recipients.back().get();
      last->next = node;
    }
    params->fill(*node, entry.ident.issuerId, entry.ident.serial, entry.cryptogram.data(), entry.cryptogram.length());
    last = node;
  }
  params->addCertificates(handle);
  // The recovery field carries the handle's own key as its issuer and serial, which is what a
  // recovery compares with the user's keys.
  params->fill(record.mrf, handle.ownKey.caId, handle.ownKey.serial, handle.mrf, handle.mrfLength);
  record.digestChoice = handle.digestChoice;
  // Only lengths of 8 and 16 are accepted; any other, such as 0 for a handle without a cipher key,
  // ends the call before anything is digested or signed.
  if (handle.cipherKeyLength == 8)
    record.cipherAlg = 1;
  else if (handle.cipherKeyLength == 16)
    record.cipherAlg = 3;
  else
    return WQ_BAD_CIPHER_KEY_LENGTH;

  unsigned char digest[kWqDigestRoom] = {};
  unsigned short digestLength = sizeof digest;
  unsigned short result = WqDigestFile(session, mime, digest, &digestLength);
  if (result != WQ_OK) return result;
  params->signer(handle);
  WipedBytes signature(kOwnSignatureRoom);
  unsigned short signatureLength = 0;
  if ((result = sign(session, handle, date, digest, digestLength, signature, signatureLength)) != WQ_OK) return result;

  WipedBytes enciphered(kEncipheredSignatureRoom);
  // 264 is 256 for the signature and 8 for the padding; the module replaces it with the length it
  // wrote.
  unsigned short encipheredLength = kEncipheredSignatureRoom;
  const short made = WqModule.encipher(session.smSession, kWqWholeMessage, signature.bytes.data(), signatureLength,
                                       enciphered.bytes.data(), &encipheredLength);
  SmClearErrors(session.smSession);
  if (made != 0) return WqTranslate(made);

  CTempFile content;
  if (!content.isOpen()) return WQ_FILE_OPEN;
  // The content follows the signature into encipherment, and openEnveloped deciphers in the same
  // order.
  if ((result = WqEncipherFile(session, mime, content.name().c_str())) != WQ_OK) return result;
  if (WqModule.buildSignEnvData(&record, content.name().c_str(), enciphered.bytes.data(), encipheredLength, output,
                                handle.builderOption, 1) != 0)
    return WQ_BUILD_ENVELOPED_FAILED;
  return WQ_OK;
}

// The name of the file without its folders ('/' or '\' before it).
std::string baseName(const char* path) {
  const std::string p = path;
  // "/a/b.txt" and "C:\a\b.txt" both give "b.txt", so the sender's folders do not travel with the
  // file; a path without a separator is kept whole.
  const std::size_t slash = p.find_last_of("/\\");
  return slash == std::string::npos ? p : p.substr(slash + 1);
}

}  // namespace

extern "C" unsigned short WqApiSecureFile(WqSession* pSession, short sHandle, const char* pszDate, const char* pszInput,
                                          const char* pszOutput, int iFlags) {
  if (!pSession) return WQ_NO_SESSION;
  WqHandle* handle = pSession->handles.find(sHandle);
  if (!handle) return WQ_BAD_HANDLE;
  // Past the handle check the recipients and certificates go, whatever the
  // result.
  struct Emptying {
    WqHandle& h;
    // Runs after the return value has been worked out, so the securing still has its lists.
    // Refused arguments empty them too, and the caller must add recipients and certificates again
    // before another try.
    ~Emptying() {
      WqClearRecipients(h);
      WqClearCertEntries(h);
    }
  } emptying{*handle};

  if (!pszInput || !pszOutput || (pszDate && !*pszDate) || !*pszInput || !*pszOutput) return WQ_NULL_ARGUMENT;
  if (iFlags < 0 || iFlags > kMaxFlags) return WQ_BAD_SECURE_FLAGS;
  int mimeType = kWqMimeOctetStream;
  if (iFlags & kKeyTransportFlag) {
    // A key transport file is signed but not enveloped. The bit is cleared in the handle itself
    // and stays so for later calls.
    handle->flags &= ~WqHandle::kEnvelope;
    mimeType = kWqMimeKeyTransport;
  }

  CTempFile mime;
  if (!mime.isOpen()) return WQ_MIME_WRAP_FAILED;
  // The bare file name goes into the MIME header, from which opening takes the name of its output.
  if (MimeEncodeFile(pszInput, mime.name().c_str(), mimeType, baseName(pszInput).c_str()) != MIME_OK)
    return WQ_MIME_WRAP_FAILED;

  const bool signs = handle->flags & WqHandle::kSign, envelopes = handle->flags & WqHandle::kEnvelope;
  // Enveloping requires signing: a handle with only the envelope bit falls through to
  // WQ_NO_SIGN_MODE, as does one with neither.
  if (signs && envelopes) return signAndEnvelope(*pSession, *handle, pszDate, mime.name().c_str(), pszOutput);
  if (signs) return signOnly(*pSession, *handle, pszDate, mime.name().c_str(), pszOutput);
  return WQ_NO_SIGN_MODE;
}
