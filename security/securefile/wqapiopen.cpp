// Opening a secured file: WqApiDeSecureFile, WqApiRecoverMessage and
// WqApiQueryFileDetails.
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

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

// Room for the signature as the file carries it, which for enveloped content is still enciphered
// and so longer than the clear one.
constexpr unsigned short kSignerSignatureRoom = 512;
constexpr unsigned short kClearSignatureRoom = 256;
constexpr char kMimeMark[] = "MIME-Version: 1.0";
// Without the closing zero of the literal: 17 characters, not 18.
constexpr std::size_t kMimeMarkLength = sizeof kMimeMark - 1;

// The status bits of the content.
constexpr unsigned int kNewCertificates = 0x1;
// Opening sets this bit from the decoded MIME type; WqApiQueryFileDetails, which does not decode
// the content, sets it on every success.
constexpr unsigned int kOrdinaryFile = 0x2;
constexpr unsigned int kKeyTransportFile = 0x4;
constexpr unsigned int kEnveloped = 0x8;
constexpr unsigned int kSigned = 0x10;
// No code here sets this bit by name; it can come in with the bits of WqTranslateVerifyStatus,
// which verifyContent merges into the same word.
constexpr unsigned int kExpired = 0x20;
constexpr unsigned int kKeyWarning = 0x40;

// The parse's record, freed with what hangs in it.
struct Parsed {
  // Zeroed at the start, since the destructor hands the record to pkcs7FreeParams even when the
  // parse failed or was never reached.
  WqSecureParams record{};
  ~Parsed() { pkcs7FreeParams(&record); }
};

struct WipedSignature {
  unsigned char bytes[kSignerSignatureRoom] = {};
  // explicit_bzero is used because a plain memset just before the end of the object's life may be
  // optimized away.
  ~WipedSignature() { explicit_bzero(bytes, sizeof bytes); }
};

// Whether the file begins with the MIME mark: 1, 0, or -1 when it cannot
// be opened.
int mimeFlag(const char* path) {
  FILE* f = fopen(path, "rb");
  if (!f) return -1;
  char start[kMimeMarkLength] = {};
  const std::size_t n = fread(start, 1, sizeof start, f);
  fclose(f);
  // A file shorter than the mark is not an error; it simply has no mark and gives 0.
  return n == sizeof start && std::memcmp(start, kMimeMark, sizeof start) == 0 ? 1 : 0;
}

// The slot holds the serial with its lowest byte first: 01 02 00 00 gives 0x0201, that is 513. The
// top byte is cast before the shift, as a value of 0x80 or more would not fit a signed int.
unsigned int serialOf(const unsigned char* slot) {
  return static_cast<unsigned int>(slot[0]) | slot[1] << 8 | slot[2] << 16 | static_cast<unsigned int>(slot[3]) << 24;
}
void setSerial(unsigned char* slot, unsigned int serial) {
  // The reverse of serialOf: 513 is stored as 01 02 00 00. Just the first four bytes of the slot
  // are written, so callers pass one that was zeroed.
  for (int i = 0; i < 4; ++i) slot[i] = static_cast<unsigned char>(serial >> (8 * i));
}

// Issuer and serial are all that names the signer here; the rest of the header stays zero.
WqCertHeader signerHeader(const WqSecureParams& record) {
  WqCertHeader header;
  std::memset(&header, 0, sizeof header);
  std::memcpy(header.issuerId, record.signerId, sizeof header.issuerId);
  setSerial(header.serial, record.signerSerial);
  return header;
}

// Wipes what an earlier file left, so that names of a former signer cannot stand beside the new
// issuer and serial. WqApiGetSignerCertDetails later uses this ident as its search key.
void setFileSigner(WqHandle& handle, const WqSecureParams& record) {
  std::memset(&handle.fileSigner, 0, sizeof handle.fileSigner);
  std::memcpy(handle.fileSigner.ident.issuerId, record.signerId, sizeof record.signerId);
  setSerial(handle.fileSigner.ident.serial, record.signerSerial);
  handle.fileStatus = 0;
}

// The carried certificates that the store lacks into the handle's list.
unsigned short takeCertificates(WqSession& session, WqHandle& handle, const WqCertNode* node, unsigned int& status) {
  for (; node; node = node->next) {
    WqDerBuffer der;
    // The length is capped at the room before the copy; of a longer certificate just the first
    // kWqDerRoom bytes reach the parser.
    const unsigned short length = static_cast<unsigned short>(node->length < kWqDerRoom ? node->length : kWqDerRoom);
    std::memcpy(der.bytes, node->der, length);
    auto cert = std::make_unique<TVR_CERT>();
    const short parsed = SmParseCert(session.smSession, der.bytes, length, cert.get());
    SmClearErrors(session.smSession);
    if (parsed != 0) return WqTranslate(parsed);
    WqCertIdent ident{};
    std::memcpy(ident.issuerId, cert->caId, sizeof ident.issuerId);
    setSerial(ident.serial, cert->serial);
    auto details = std::make_unique<WqCertDetails>();
    WqDerBuffer stored;
    const unsigned short read = WqReadCert(session, ident, WQ_NAMED, *details, stored);
    // Certificates that the store has are not listed, so the list ends up with the new ones alone.
    // Any read result besides found and not found ends the opening.
    if (read == WQ_OK) continue;
    if (read != WQ_CERT_NOT_FOUND) return read;
    // One byte less than the field is copied into the zeroed ident, which keeps a closing zero
    // even for the longest name.
    std::memcpy(ident.szName, cert->szSubjectCN, sizeof ident.szName - 1);
    std::memcpy(ident.szOrgName, cert->szSubjectO, sizeof ident.szOrgName - 1);
    const int cls = WqKeyUseClass(cert->usage);
    if (cls == 0) return WQ_BAD_KEY_USAGE;
    WqAddCertEntry(handle, ident, cls, der.bytes, length);
    status |= kNewCertificates;
  }
  return WQ_OK;
}

unsigned short certificatesOf(WqSession& session, WqHandle& handle, const WqSecureParams& record,
                              unsigned int& status) {
  if (record.certificates) {
    const unsigned short taken = takeCertificates(session, handle, record.certificates, status);
    if (taken != WQ_OK) return taken;
  }
  // Done for files without certificates as well. It has to come before the signature is verified,
  // as the signer's own certificate may be among those just taken from the file.
  return WqStoreHandleCerts(session, handle);
}

// The digest of the content verified against the signature.
unsigned short verifyContent(WqSession& session, WqHandle& handle, const WqSecureParams& record,
                             const unsigned char* signature, unsigned short length, const char* date,
                             const char* content, unsigned int& status) {
  WqCertHeader header = signerHeader(record);
  unsigned char digest[kWqDigestRoom] = {};
  unsigned short digestLength = sizeof digest;
  // The digest is made afresh over the clear content, so for an enveloped file the caller must
  // have deciphered it first.
  unsigned short result = WqDigestFile(session, content, digest, &digestLength);
  if (result != WQ_OK) return result;
  short verifyStatus = 0;
  const short verified =
      SmVerify(session.smSession, digest, digestLength, &header, 1, date, signature, length, &verifyStatus);
  SmClearErrors(session.smSession);
  // Merged before the result is checked: open passes the bits on even when the verification fails,
  // and the caller can see why.
  status |= WqTranslateVerifyStatus(verifyStatus);
  if (verified != 0) return WqTranslate(verified);
  // The signer is recorded only once the signature has held, so after a failure the handle does
  // not name this file's signer.
  setFileSigner(handle, record);
  return WQ_OK;
}

unsigned short verifySigned(WqSession& session, WqHandle& handle, const WqSecureParams& record,
                            const unsigned char* signature, unsigned short length, const char* date,
                            const char* content, unsigned int& status) {
  const unsigned short result = certificatesOf(session, handle, record, status);
  if (result != WQ_OK) return result;
  return verifyContent(session, handle, record, signature, length, date, content, status);
}

bool sameKey(const WqRecipientNode& node, const WqKeyDetails& key) {
  // The node has its serial as a number and the key has it as bytes, hence the conversion before
  // comparing.
  return std::memcmp(node.issuerId, key.issuerId, sizeof node.issuerId) == 0 && node.serial == serialOf(key.serial);
}

// The file's recipients into the handle's list.
unsigned short takeRecipients(WqHandle& handle, const WqSecureParams& record) {
  // The first node is part of the record and the others hang from it. Each goes to the front of
  // the list, so A, B, C in the file ends up as C, B, A, and a recipient that is listed already is
  // skipped.
  for (const WqRecipientNode* node = &record.firstRecipient; node; node = node->next) {
    WqCertIdent ident{};
    std::memcpy(ident.issuerId, node->issuerId, sizeof ident.issuerId);
    setSerial(ident.serial, node->serial);
    bool listed = false;
    for (const WqRecipientEntry& entry : handle.recipients) listed = listed || WqSameCertificate(entry.ident, ident);
    if (listed) continue;
    WqRecipientEntry entry;
    entry.ident = ident;
    entry.cryptogram = WqBytes(node->cryptogram, node->cryptogramLength);
    handle.recipients.push_front(std::move(entry));
  }
  return WQ_OK;
}

// Finds and selects the user's key, extracts the cipher key with it, stores the carried
// certificates, deciphers the signature and then the content, and verifies one against the other.
// Each step needs the state that the earlier ones left in the module's session.
unsigned short openEnveloped(WqSession& session, WqHandle& handle, const WqSecureParams& record,
                             const unsigned char* signature, unsigned short length, const char* date,
                             const char* enciphered, const char* deciphered, unsigned int& status, bool recovery) {
  // The user's encipherment key of a recipient (or of the recovery field).
  WqKeyDetails key{};
  const WqRecipientNode* node = nullptr;
  // Goes through the user's encipherment keys until one matches. The loop ends before another key
  // is fetched, so key and node belong together afterwards; running out of keys means that the
  // file is not for this user.
  for (int mode = 1; !node; mode = 2) {
    const unsigned short found = WqFindKey(session, mode, WQ_CLASS_ENCIPHER, key);
    if (found == WQ_END_OF_KEYS) return WQ_NOT_A_RECIPIENT;
    if (found != WQ_OK) return found;
    if (recovery) {
      // For a recovery the recipients are not looked at: the key has to be the one named in the
      // recovery field.
      if (sameKey(record.mrf, key)) node = &record.mrf;
    } else {
      for (const WqRecipientNode* n = &record.firstRecipient; n && !node; n = n->next)
        if (sameKey(*n, key)) node = n;
    }
  }
  short result = WqModule.selectKey(session.smSession, key.szKeyName, date);
  SmClearErrors(session.smSession);
  // Tested ahead of the general failure check, because a warning is a nonzero result as well. The
  // key is used all the same and the caller learns of it from the status.
  if (WqTranslate(result) == WQ_KEY_USE_WARNING)
    status |= kKeyWarning;
  else if (result != 0)
    return WqTranslate(result);
  // A recovery extracts the key from the recovery field alone; otherwise the recipient's
  // cryptogram goes in together with that of the recovery field.
  result = recovery
               ? SmExtractCipherKey(session.smSession, record.mrf.cryptogram, record.mrf.cryptogramLength, nullptr, 0)
               : SmExtractCipherKey(session.smSession, node->cryptogram, node->cryptogramLength, record.mrf.cryptogram,
                                    record.mrf.cryptogramLength);
  SmClearErrors(session.smSession);
  if (result != 0) return WqTranslate(result);

  unsigned short done = certificatesOf(session, handle, record, status);
  if (done != WQ_OK) return done;
  WipedSignature clear;
  unsigned short clearLength = kClearSignatureRoom;
  // First the signature, then the file: the same order in which signAndEnvelope enciphers them.
  result = WqModule.decipher(session.smSession, kWqWholeMessage, signature, length, clear.bytes, &clearLength);
  SmClearErrors(session.smSession);
  if (result != 0) return WqTranslate(result);
  if ((done = WqDecipherFile(session, enciphered, deciphered)) != WQ_OK) return done;
  if ((done = verifyContent(session, handle, record, clear.bytes, clearLength, date, deciphered, status)) != WQ_OK)
    return done;
  done = takeRecipients(handle, record);
  if (done != WQ_OK && (status & (kExpired | kKeyWarning))) {
    SmClearErrors(session.smSession);
    return WQ_OK;
  }
  return done;
}

// The name of the content without its folders; empty for a name that
// would leave the output folder.
std::string contentName(const char* name) {
  // The name comes from inside the file and must not choose a folder: "a\b/report.txt" gives
  // "report.txt" and "C:x.txt" gives "x.txt". "dir/" and ".." give an empty name, which open
  // refuses.
  std::string n = name;
  const std::size_t cut = n.find_last_of("\\/:");
  if (cut != std::string::npos) n = n.substr(cut + 1);
  if (n == "." || n == "..") n.clear();
  return n;
}

bool moveFile(const std::string& from, const std::string& to) {
  // A rename fails between file systems, for example; then the content is copied and the source
  // deleted.
  if (rename(from.c_str(), to.c_str()) == 0) return true;
  FILE* in = fopen(from.c_str(), "rb");
  if (!in) return false;
  // The x makes the open fail when the target exists, so the copy does not write over a file that
  // appeared in the meantime.
  FILE* out = fopen(to.c_str(), "wbx");
  bool ok = out != nullptr;
  char piece[16384];
  for (std::size_t n; ok && (n = fread(piece, 1, sizeof piece, in)) > 0;) ok = fwrite(piece, 1, n, out) == n;
  ok = !ferror(in) && ok;
  fclose(in);
  // Buffered bytes may be written as late as the close, so a full disk can show up here first; its
  // result therefore counts.
  if (out) ok = fclose(out) == 0 && ok;
  if (!ok) {
    // The target is removed only if it was created here; when the exclusive open failed, the file
    // of that name is somebody else's.
    if (out) unlink(to.c_str());
    return false;
  }
  WqApiSecureFileDelete(from.c_str());
  return true;
}

// Shared by opening and recovery, which differ only in the key that openEnveloped looks for.
// Checks come first, then the parse, the verification and the MIME decoding, and last the move
// into the output folder.
unsigned short open(WqSession* session, short sHandle, const char* date, const char* path, const char* folder,
                    char* name, char* outPath, WqFileStatus* status, bool recovery) {
  if (!session) return WQ_NO_SESSION;
  WqHandle* handle = session->handles.find(sHandle);
  if (!handle) return WQ_BAD_HANDLE;
  if (status) *status = 0;
  // A null date is allowed, an empty one is not.
  if (!path || !folder || !name || !outPath || !status || (date && !*date) || !*path || !*folder)
    return WQ_NULL_ARGUMENT;
  unsigned short result = session->setUpEnvironment(sHandle);
  if (result != WQ_OK) return result;
  // The lists are to describe this file alone. Failures up to this point leave the former entries
  // in place.
  WqClearRecipients(*handle);
  WqClearCertEntries(*handle);
  name[0] = 0;
  outPath[0] = 0;

  const int flag = mimeFlag(path);
  if (flag < 0) return WQ_FILE_READ;
  CTempFile content, deciphered, decoded(CTempFile::KEEP);
  if (!content.isOpen() || !deciphered.isOpen() || !decoded.isOpen()) return WQ_FILE_SYSTEM;
  const std::string decodedPath = decoded.name().c_str();
  // The decoded output goes securely on every failure.
  struct Keep {
    // A reference will do, as decodedPath is declared before the keeper and so outlives it.
    const std::string& p;
    bool keep = false;
    ~Keep() {
      if (!keep) WqApiSecureFileDelete(p.c_str());
    }
  } keeper{decodedPath};

  auto parsed = std::make_unique<Parsed>();
  WipedSignature signature;
  unsigned short signatureLength = kSignerSignatureRoom;
  result = pkcs7ParseData(flag, path, content.name().c_str(), signature.bytes, &signatureLength, &parsed->record);
  if (result != 0) return WqTranslate(static_cast<short>(result));
  const WqSecureParams& record = parsed->record;
  if (record.digestChoice != 1 && record.digestChoice != 2) return WQ_BAD_DIGEST_CHOICE;
  handle->digestChoice = record.digestChoice;
  // Set up a second time, now that the handle has the file's digest choice in place of the one
  // from before.
  if ((result = session->setUpEnvironment(sHandle)) != WQ_OK) return result;

  const char* clear = content.name().c_str();
  unsigned int bits = 0;
  if (record.contentKind == 1) {
    bits |= kSigned;
    result = verifySigned(*session, *handle, record, signature.bytes, signatureLength, date, clear, bits);
  } else if (record.contentKind == 2) {
    bits |= kEnveloped;
    result = openEnveloped(*session, *handle, record, signature.bytes, signatureLength, date, content.name().c_str(),
                           deciphered.name().c_str(), bits, recovery);
    clear = deciphered.name().c_str();
  } else {
    return WQ_BAD_CONTENT_KIND;
  }
  *status = bits;
  // By now the caller has the status bits, while the name and the output path are still empty
  // strings.
  if (result != WQ_OK) return result;

  int type = -1;
  char fileName[kMimeFileNameRoom] = {};
  if (MimeDecodeFile(clear, decodedPath.c_str(), &type, fileName) != MIME_OK) return WQ_MIME_UNWRAP_FAILED;
  const std::string base = contentName(fileName);
  if (base.empty()) return WQ_MIME_UNWRAP_FAILED;
  // The caller gets the name as the file carries it, folders included; just the target uses the
  // bare name. Up to kMimeFileNameRoom bytes are written, so the caller's buffer needs that much
  // room.
  std::memcpy(name, fileName, strnlen(fileName, sizeof fileName - 1) + 1);
  const std::string target = std::string(folder) + "/" + base;
  struct stat st;
  // A file of that name in the folder is left alone. The caller then finds the path of the
  // temporary file in outPath and has to place it; an empty outPath means that the content is in
  // the folder.
  if (stat(target.c_str(), &st) == 0) {
    std::strcpy(outPath, decodedPath.c_str());
  } else if (!moveFile(decodedPath, target)) {
    return WQ_OUTPUT_MOVE_FAILED;
  }
  keeper.keep = true;
  if (type == kWqMimeKeyTransport) bits |= kKeyTransportFile;
  if (type == kWqMimeOctetStream) bits |= kOrdinaryFile;
  *status = bits;
  return WQ_OK;
}

}  // namespace

extern "C" unsigned short WqApiDeSecureFile(WqSession* pSession, short sHandle, const char* pszDate,
                                            const char* pszPath, const char* pszFolder, char* pszName, char* pszOutPath,
                                            WqFileStatus* pStatus) {
  return open(pSession, sHandle, pszDate, pszPath, pszFolder, pszName, pszOutPath, pStatus, false);
}

// The difference from WqApiDeSecureFile shows with enveloped content alone; a file that is merely
// signed is opened the same way by both.
extern "C" unsigned short WqApiRecoverMessage(WqSession* pSession, short sHandle, const char* pszDate,
                                              const char* pszPath, const char* pszFolder, char* pszName,
                                              char* pszOutPath, WqFileStatus* pStatus) {
  return open(pSession, sHandle, pszDate, pszPath, pszFolder, pszName, pszOutPath, pStatus, true);
}

// Reports what the file says of itself: nothing is verified, deciphered or stored, so the signer's
// details are claims of the file until it is opened.
extern "C" unsigned short WqApiQueryFileDetails(WqSession* pSession, short sHandle, const char* pszPath,
                                                WqFileStatus* pStatus) {
  if (!pSession) return WQ_NO_SESSION;
  WqHandle* handle = pSession->handles.find(sHandle);
  if (!handle) return WQ_BAD_HANDLE;
  if (pStatus) *pStatus = 0;
  if (!pStatus || !pszPath || !*pszPath) return WQ_NULL_ARGUMENT;
  unsigned short result = pSession->setUpEnvironment(sHandle);
  if (result != WQ_OK) return result;
  WqClearRecipients(*handle);
  WqClearCertEntries(*handle);
  const int flag = mimeFlag(pszPath);
  if (flag < 0) return WQ_FILE_READ;
  CTempFile content;
  if (!content.isOpen()) return WQ_FILE_SYSTEM;
  auto parsed = std::make_unique<Parsed>();
  WipedSignature signature;
  unsigned short signatureLength = kSignerSignatureRoom;
  result = pkcs7ParseData(flag, pszPath, content.name().c_str(), signature.bytes, &signatureLength, &parsed->record);
  if (result != 0) return WqTranslate(static_cast<short>(result));
  const WqSecureParams& record = parsed->record;
  setFileSigner(*handle, record);
  std::memcpy(handle->fileSigner.ident.szName, record.signerName, sizeof handle->fileSigner.ident.szName - 1);
  std::memcpy(handle->fileSigner.ident.szOrgName, record.signerOrg, sizeof handle->fileSigner.ident.szOrgName - 1);
  unsigned int bits = kOrdinaryFile;
  // Means here that the file carries certificates at all; on opening the bit is set for those that
  // the store lacks.
  if (record.certificates) bits |= kNewCertificates;
  if (record.contentKind == 1) bits |= kSigned;
  if (record.contentKind == 2) bits |= kEnveloped;
  *pStatus = bits;
  return WQ_OK;
}
