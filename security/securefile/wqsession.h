// The session of the secure-file interface and its operation handles.
//
// A WqSession wraps exactly one security-module session (the CPod that
// SmStart makes). It keeps the logged-on user, the three store locations,
// and a table of operation handles; each handle carries the choices of the
// next securing or opening (cipher key length, digest, asymmetric
// algorithm), the certificates to send or received, the recipients with
// their cipher-key cryptograms, and the signing key.
//
// The session's crypto environment "MainCryEnv" lives in the module
// session: setUpEnvironment makes it once all three locations are known and
// updates it afterwards with the default choices or a handle's.
//
// Nothing here is locked: a session is used by one caller at a time.
#pragma once

#include <iterator>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "security/des/qodes32.h"
#include "security/p7wrap/p7wrap32.h"
#include "security/securefile/wqapi32.h"

// A copy of certificate bytes or of a cryptogram, overwritten with zeros
// before its memory goes back; at most 65535 bytes.
class WQAPI32_API WqBytes {
 public:
  WqBytes() = default;
  WqBytes(const unsigned char* bytes, unsigned short length);
  WqBytes(const WqBytes&) = default;
  WqBytes& operator=(const WqBytes& other);
  WqBytes(WqBytes&&) = default;
  WqBytes& operator=(WqBytes&& other);
  ~WqBytes();

  const unsigned char* data() const { return m_bytes.data(); }
  unsigned short length() const { return static_cast<unsigned short>(m_bytes.size()); }

 private:
  void wipe();

  std::vector<unsigned char> m_bytes;
};

// A certificate of a handle's list: its identity and texts, its key-use
// class (5 encipherment, 6 signature, 7 both) and a copy of its DER bytes.
struct WqCertEntry {
  WqCertIdent ident{};
  int keyUse = 0;
  WqBytes der;
};

// A recipient of the next secured file: the identity and texts of its
// certificate and the cipher-key cryptogram made for it.
struct WqRecipientEntry {
  WqCertIdent ident{};
  WqBytes cryptogram;
};

// Two entries name the same certificate when their issuing authorities'
// identifiers and their serial slots are equal, all 127 bytes of each.
WQAPI32_API bool WqSameCertificate(const WqCertIdent& a, const WqCertIdent& b);

// One operation handle, owned by its slot of the session's table. A handle
// stays where it was made: the cursors point into its own lists.
struct WQAPI32_API WqHandle {
  // The bits of flags.
  static constexpr unsigned int kSign = 0x1;
  static constexpr unsigned int kEnvelope = 0x2;
  // A new handle signs and envelopes; bit 2 is set as well, and no
  // operation reads it or bit 3.
  static constexpr unsigned int kNewFlags = 0x7;

  WqHandle() = default;
  WqHandle(const WqHandle&) = delete;
  WqHandle& operator=(const WqHandle&) = delete;

  std::list<WqRecipientEntry> recipients;
  std::list<WqCertEntry> certificates;
  // The current position of each enumeration; its list's end() when there
  // is none.
  std::list<WqRecipientEntry>::iterator recipientCursor = recipients.end();
  std::list<WqCertEntry>::iterator certCursor = certificates.end();
  unsigned int flags = kNewFlags;
  // The symmetric key mode of the environment: CBC.
  unsigned int cipherMode = 0x200;
  // Bytes of the symmetric key: 8, or 16 (two-key triple DES).
  unsigned int cipherKeyLength = 8;
  // 1 MD5, 2 SHA-1.
  unsigned int digestChoice = 1;
  // 1 RSA in software.
  unsigned int asymAlgChoice = 1;
  // The signing key: the first WQ_SIGNER_DETAILS_SIZE bytes are kept, the
  // rest stays zero. Its key name is empty until a key is chosen.
  WqKeyDetails signer{};
  // The signer of the last file opened or queried, and the result recorded
  // with it.
  WqCertDetails fileSigner{};
  unsigned short fileStatus = 0;
  // The message recovery field: the cryptogram of the current cipher key
  // for the user's own encipherment key.
  unsigned char mrf[256] = {};
  unsigned short mrfLength = 0;
  // Passed unchanged to the PKCS #7 builder.
  unsigned int builderOption = 0;
  // The attributes of the user's own encipherment key.
  TVR_KEYATTRIBS ownKey{};
};

// One step of a handle's enumeration cursor over its list, by mode: 1 the
// first entry, 2 the next (the first when there is no current one), 3 the
// one before (the last when there is no current one), 4 the last. WQ_OK with
// the cursor on that entry; WQ_END_OF_LIST when there is none, the cursor
// unchanged (on an empty list it can only be the end); WQ_BAD_ENUM_MODE for
// any other mode.
template <class Entry>
unsigned short WqStepCursor(std::list<Entry>& list, typename std::list<Entry>::iterator& cursor, int mode) {
  auto next = list.end();
  switch (mode) {
    case 1:
      next = list.begin();
      break;
    case 2:
      next = cursor == list.end() ? list.begin() : std::next(cursor);
      break;
    case 3:
      if (cursor == list.end())
        next = list.empty() ? list.end() : std::prev(list.end());
      else if (cursor != list.begin())
        next = std::prev(cursor);
      break;
    case 4:
      next = list.empty() ? list.end() : std::prev(list.end());
      break;
    default:
      return WQ_BAD_ENUM_MODE;
  }
  if (next == list.end()) return WQ_END_OF_LIST;
  cursor = next;
  return WQ_OK;
}

// The session's handles: a handle's number is the index of its slot. Every
// slot holds a handle (a handle is made before its slot is added), so the
// first empty slot of a new handle is always a new one at the end.
class WQAPI32_API WqHandleTable {
 public:
  // The most handles: their numbers are 16-bit and not negative.
  static constexpr std::size_t kMaxHandles = 0x7FFF;

  // The handle of the number; null for a negative number or one at or
  // beyond the table's length.
  WqHandle* find(short number) const;
  // A new handle in a new slot at the end: its number, or -1 when no handle
  // could be made (no memory, or kMaxHandles reached).
  short allocate();
  // Deletes the handle with its lists and removes its slot, so that every
  // later handle's number drops by one: 0, or WQ_NO_HANDLE_SLOT when the
  // number addresses no handle.
  unsigned short destroy(short number);
  // Deletes every handle.
  void clear() { m_slots.clear(); }
  std::size_t size() const { return m_slots.size(); }

 private:
  std::vector<std::unique_ptr<WqHandle>> m_slots;
};

// The security-module functions that the library reaches through pointers,
// so that a test can put a failing or recording function in their place.
// They point at the module's own functions.
struct WqModuleCalls {
  decltype(&SmStart) start = SmStart;
  decltype(&SmCreateCryEnv) createCryEnv = SmCreateCryEnv;
  decltype(&SmCopyCryEnv) copyCryEnv = SmCopyCryEnv;
  decltype(&SmVerifyCertificate) verifyCertificate = SmVerifyCertificate;
  decltype(&SmLogin) login = SmLogin;
  decltype(&SmGetPrivKeyDetails) getPrivKeyDetails = SmGetPrivKeyDetails;
  decltype(&SmSelectKey) selectKey = SmSelectKey;
  decltype(&SmDigest) digest = SmDigest;
  decltype(&SmEncipher) encipher = SmEncipher;
  decltype(&SmDecipher) decipher = SmDecipher;
  // The DES key generator of protection keys.
  decltype(&QoDesKeyGen) desKeyGen = QoDesKeyGen;
  // The PKCS #7 builder.
  decltype(&pkcs7BuildSignData) buildSignData = pkcs7BuildSignData;
  decltype(&pkcs7BuildSignEnvData) buildSignEnvData = pkcs7BuildSignEnvData;
};
WQAPI32_API extern WqModuleCalls WqModule;

struct WQAPI32_API WqSession {
  // The certificate store's location is a folder ("/certs.db" is appended),
  // or is used as it stands.
  static constexpr int kCertsFolder = 2;
  static constexpr int kCertsAsIs = 3;
  // The revocation-list store's location is a folder ("/crl.db" appended).
  static constexpr int kCrlFolder = 4;
  // The name of the session's environment in the module session.
  static constexpr const char* kEnvName = "MainCryEnv";
  // The longest store specification that the module is given.
  static constexpr std::size_t kMaxSpec = 254;
  // The handle number of setUpEnvironment that takes the default choices.
  static constexpr short kDefaultChoices = -1;

  WqSession() = default;
  WqSession(const WqSession&) = delete;
  WqSession& operator=(const WqSession&) = delete;
  // Overwrites the password.
  ~WqSession();

  // Makes or updates "MainCryEnv" with the choices of the handle (or the
  // defaults for kDefaultChoices) over the stores of the three locations:
  // WQ_NO_ENVIRONMENT while a location is missing, WQ_FILE_SYSTEM for a
  // store specification longer than kMaxSpec, WQ_BAD_HANDLE for an unknown
  // handle, else the module's result through the error map.
  unsigned short setUpEnvironment(short handle);

  // The logged-on user; empty when nobody is logged on.
  std::string userName;
  std::string orgName;
  // The password of a logon while the module is given it: at most 15
  // characters and a zero. It is overwritten with zeros as soon as the
  // module has it; only the number of its characters stays.
  unsigned char password[16] = {};
  unsigned short passwordLength = 0;
  std::string keysFolder;
  int certsMode = kCertsFolder;
  std::string certsLocation;
  int crlMode = kCrlFolder;
  std::string crlFolder;
  WqHandleTable handles;
  CPod* smSession = nullptr;
};
