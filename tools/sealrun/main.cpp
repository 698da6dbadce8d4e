// sealrun: the securing program. The tax-return program starts it in the
// program folder with the taxpayer's names as one argument, once for each
// signature file, after writing the section SECURE of morvane.ini (in the
// Windows folder): PIC (the password of the signature file), FILE (the
// signature file to try), DIR and CERTDB (the program folder) and DOB (the
// date of birth of the return, dd/mm/yyyy). sealrun then
//
//   1. opens a secure-file session whose keys live in DIR and whose
//      certificate and revocation-list stores (certs.db, crl.db, which come
//      with the program) live in CERTDB;
//   2. opens FILE into DIR: it must be signed data whose signature verifies
//      without a single verification bit and whose content is a private-key
//      transport file ("pkey.bin");
//   3. compares the date of birth that the transport file carries with DOB:
//      when they differ it sets VALID to "111" and secures nothing;
//   4. makes a user of the transport file's names, with a random password
//      that is never stored, and imports the keys under PIC as protection
//      key: a wrong PIC fails here;
//   5. signs MORVANE2001.VBN with the imported signature key and envelopes
//      it for the agency's encipherment certificate, named in WQAPI.INI
//      ([Lodgment] RecipientIssuer, the issuing CA's identifier as dotted
//      text, and RecipientSerial, the serial number in hexadecimal), into
//      "lodge.p7m" with the signing certificate's chain;
//   6. writes the signing certificate's serial number (upper-case
//      hexadecimal) to szKeySerialNo and exits 0.
//
// A failure that is the signature file's (it does not open or verify, holds
// no transport file, or PIC does not open its keys) leaves VALID at "0", so
// that the program tries its next signature file; any other failure (no
// lodgment file, no usable recipient, settings missing, the securing itself)
// sets VALID to "112", so that the program stops trying. In every case
// sealrun removes pkey.bin (overwritten first), users.db and keys.db from
// DIR, and a lodge.p7m of a failed run; the files it makes are readable by
// the user alone. The password is never written anywhere but into the
// session that uses it, and never reported.
#include <strings.h>
#include <sys/random.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/win32/winfiles.h"
#include "platform/win32/winprofile.h"
#include "security/asn1/qoparse32.h"
#include "security/securefile/wqapi32.h"

namespace {

const char* const kIni = "morvane.ini";
const char* const kSection = "SECURE";
const char* const kTransportName = "pkey.bin";
const char* const kLodgmentName = "MORVANE2001.VBN";
const char* const kSecuredName = "lodge.p7m";
// The verification bits of a file status.
const WqFileStatus kVerificationBits = 0x20 | 0x80 | 0x100 | 0x400 | 0x800 | 0x1000 | 0x2000 | 0x4000;
// A record of a private-key transport file.
const std::size_t kTransportRecord = 1645;

// How a run ends: secured, refused for the signature file's sake (the
// program tries the next one), the date of birth differs, or stop.
enum class Outcome { Secured, Refused, DobMismatch, Stop };

bool FileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string Secure(const char* key) { return GetPrivateProfileString(kSection, key, "", kIni); }

void Report(const char* step, unsigned short result) {
  std::fprintf(stderr, "sealrun: %s failed (0x%04X)\n", step, static_cast<unsigned>(result));
}

// A password of 15 characters from the system's random source.
std::string RandomPassword() {
  static const char digits[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
  unsigned char bytes[15];
  std::size_t got = 0;
  while (got < sizeof bytes) {
    const ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
    if (n <= 0) return "";
    got += static_cast<std::size_t>(n);
  }
  std::string password;
  for (unsigned char b : bytes) password += digits[b % (sizeof digits - 1)];
  std::memset(bytes, 0, sizeof bytes);
  return password;
}

// The user name of the transport file's first record (the key's owner).
std::string TransportUserName(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char record[kTransportRecord] = {};
  if (!in.read(record, sizeof record)) return "";
  return std::string(record + 17, strnlen(record + 17, 127));
}

// The certificate that the [Lodgment] keys of WQAPI.INI name.
bool AgencyCertificate(WqCertIdent* ident) {
  char issuer[128] = {}, serial[32] = {};
  if (WqApiReadIni("Lodgment", "RecipientIssuer", issuer, sizeof issuer) != WQ_OK ||
      WqApiReadIni("Lodgment", "RecipientSerial", serial, sizeof serial) != WQ_OK)
    return false;
  char* end = nullptr;
  const unsigned long number = std::strtoul(serial, &end, 16);
  if (end == serial || *end != '\0' || number > 0xFFFFFFFFul) return false;
  const OBJECT_IDENTIFIER id(issuer);
  if (id.m_contents.length() == 0 || id.m_contents.length() > sizeof ident->issuerId) return false;
  *ident = WqCertIdent{};
  std::memcpy(ident->issuerId, id.m_contents.data(), id.m_contents.length());
  for (int i = 0; i < 4; ++i) ident->serial[i] = static_cast<unsigned char>(number >> (8 * i));
  return true;
}

class SealRun {
 public:
  explicit SealRun(std::string folder) : m_folder(std::move(folder)) {}
  ~SealRun() {
    if (m_session) {
      WqApiLogoff(m_session);
      WqApiShutDown(&m_session);
    }
    RemoveLeftovers();
    std::fill(m_password.begin(), m_password.end(), '\0');
  }

  Outcome Run(const std::string& pic, const std::string& file, const std::string& certs, const std::string& dob);

 private:
  std::string InFolder(const char* name) const { return m_folder + "/" + name; }
  void RemoveLeftovers() {
    for (const char* name : {kTransportName, "users.db", "keys.db"}) {
      const std::string path = ResolvePath(InFolder(name));
      if (FileExists(path)) WqApiSecureFileDelete(path.c_str());
    }
  }
  Outcome OpenSignatureFile(const std::string& file, std::string* transport);
  Outcome SecureLodgment(unsigned int* serial);

  std::string m_folder;
  std::string m_password;
  WqSession* m_session = nullptr;
};

Outcome SealRun::Run(const std::string& pic, const std::string& file, const std::string& certs,
                     const std::string& dob) {
  // Leftovers of an earlier run would stand in the way of new stores.
  RemoveLeftovers();
  unsigned short r = WqApiStartUp(&m_session);
  if (r != WQ_OK) return Report("WqApiStartUp", r), Outcome::Stop;
  for (const auto& [selector, path] : {std::pair{WQ_PATH_KEYS_FOLDER, m_folder}, std::pair{WQ_PATH_CERTS_FOLDER, certs},
                                       std::pair{WQ_PATH_CRL_FOLDER, certs}})
    if ((r = WqApiSetDbPaths(m_session, selector, path.c_str())) != WQ_OK)
      return Report("WqApiSetDbPaths", r), Outcome::Stop;

  std::string transport;
  if (const Outcome o = OpenSignatureFile(file, &transport); o != Outcome::Secured) return o;

  char org[128] = {}, birth[128] = {};
  if ((r = WqApiParsePkFile(transport.c_str(), org, birth)) != WQ_OK)
    return Report("WqApiParsePkFile", r), Outcome::Refused;
  if (dob != birth) return Outcome::DobMismatch;

  const std::string user = TransportUserName(transport);
  m_password = RandomPassword();
  if (user.empty() || m_password.empty()) return Report("the transport file's user", 0), Outcome::Refused;
  const short length = static_cast<short>(m_password.size());
  if ((r = WqApiCreateSwoUser(m_session, m_folder.c_str(), user.c_str(), org, m_password.c_str(), length, 1)) != WQ_OK)
    return Report("WqApiCreateSwoUser", r), Outcome::Stop;
  if ((r = WqApiLogon(m_session, user.c_str(), org, m_password.c_str(), length)) != WQ_OK)
    return Report("WqApiLogon", r), Outcome::Stop;
  r = WqApiImportPrivateKeys(m_session, 0, transport.c_str(), pic.c_str(), static_cast<unsigned short>(pic.size()));
  // The keys are in the store now (or not at all): the transport file goes.
  WqApiSecureFileDelete(transport.c_str());
  if (r != WQ_OK) return Report("WqApiImportPrivateKeys", r), Outcome::Refused;

  unsigned int serial = 0;
  if (const Outcome o = SecureLodgment(&serial); o != Outcome::Secured) {
    const std::string secured = ResolvePath(InFolder(kSecuredName));
    if (FileExists(secured)) DeleteFile(secured.c_str());
    return o;
  }
  char text[16];
  std::snprintf(text, sizeof text, "%X", serial);
  if (!WritePrivateProfileString(kSection, "szKeySerialNo", text, kIni)) return Outcome::Stop;
  return Outcome::Secured;
}

// Opens the signature file into the folder: signed data that verifies, with
// a transport file inside.
Outcome SealRun::OpenSignatureFile(const std::string& file, std::string* transport) {
  short h = -1;
  unsigned short r = WqApiAllocateHandle(m_session, &h, 0);
  if (r != WQ_OK) return Report("WqApiAllocateHandle", r), Outcome::Stop;
  char name[1024] = {}, outPath[1024] = {};
  WqFileStatus status = 0;
  r = WqApiDeSecureFile(m_session, h, nullptr, file.c_str(), m_folder.c_str(), name, outPath, &status);
  WqApiDestroyHandle(m_session, &h);
  *transport = outPath[0] != '\0' ? std::string(outPath) : InFolder(name);
  if (r != WQ_OK || (status & kVerificationBits) != 0 || (status & 0x10) == 0 || (status & 0x4) == 0 ||
      outPath[0] != '\0' || strcasecmp(name, kTransportName) != 0) {
    if (r == WQ_OK && FileExists(*transport)) WqApiSecureFileDelete(transport->c_str());
    std::fprintf(stderr, "sealrun: the signature file does not open (0x%04X, status 0x%X)\n", static_cast<unsigned>(r),
                 status);
    return Outcome::Refused;
  }
  return Outcome::Secured;
}

// Signs and envelopes the lodgment file for the agency; the serial number
// of the signing certificate.
Outcome SealRun::SecureLodgment(unsigned int* serial) {
  const std::string lodgment = ResolvePath(InFolder(kLodgmentName));
  if (!FileExists(lodgment)) return Report("no lodgment file", 0), Outcome::Stop;
  WqCertIdent agency{};
  if (!AgencyCertificate(&agency)) return Report("no recipient in WQAPI.INI", 0), Outcome::Stop;

  short h = -1;
  unsigned short r = WqApiAllocateHandle(m_session, &h, 0);
  if (r != WQ_OK) return Report("WqApiAllocateHandle", r), Outcome::Stop;
  WqKeyDetails key{};
  if ((r = WqApiGetPrivateKeyDetails(m_session, 1, WQ_KEYUSE_SIGN, &key)) != WQ_OK)
    return Report("no signature key", r), Outcome::Refused;
  if ((r = WqApiSelectAuthKey(m_session, h, &key)) != WQ_OK) return Report("WqApiSelectAuthKey", r), Outcome::Refused;
  WqCertIdent signer{};
  std::memcpy(signer.issuerId, key.issuerId, sizeof signer.issuerId);
  std::memcpy(signer.serial, key.serial, sizeof signer.serial);
  if ((r = WqApiAddCertificate(m_session, h, &signer, 1)) != WQ_OK)
    return Report("WqApiAddCertificate", r), Outcome::Refused;
  if ((r = WqApiAddRecipient(m_session, h, nullptr, &agency)) != WQ_OK)
    return Report("WqApiAddRecipient", r), Outcome::Stop;
  const std::string secured = InFolder(kSecuredName);
  if ((r = WqApiSecureFile(m_session, h, nullptr, lodgment.c_str(), secured.c_str(), 0)) != WQ_OK)
    return Report("WqApiSecureFile", r), Outcome::Stop;
  WqApiDestroyHandle(m_session, &h);
  *serial = static_cast<unsigned int>(key.serial[0] | key.serial[1] << 8 | key.serial[2] << 16 |
                                      static_cast<unsigned int>(key.serial[3]) << 24);
  return Outcome::Secured;
}

}  // namespace

int main() {
  // A write past the file-size limit (ulimit -f) fails with EFBIG and is
  // reported as any failed write, instead of ending the process.
  std::signal(SIGXFSZ, SIG_IGN);
  // Stores, the transport file and the secured file: the user's alone.
  ::umask(077);
  std::string pic = Secure("PIC");
  const std::string file = Secure("FILE"), folder = Secure("DIR"), certs = Secure("CERTDB"), dob = Secure("DOB");
  Outcome outcome = Outcome::Stop;
  if (pic.empty() || file.empty() || folder.empty() || certs.empty() || dob.empty()) {
    std::fprintf(stderr, "sealrun: the section SECURE of morvane.ini is incomplete\n");
  } else {
    SealRun run(NativePath(folder));
    outcome = run.Run(pic, NativePath(file), NativePath(certs), dob);
  }
  std::fill(pic.begin(), pic.end(), '\0');
  switch (outcome) {
    case Outcome::Secured:
      return 0;
    case Outcome::Refused:
      return 1;
    case Outcome::DobMismatch:
      WritePrivateProfileString(kSection, "VALID", "111", kIni);
      return 1;
    case Outcome::Stop:
      WritePrivateProfileString(kSection, "VALID", "112", kIni);
      return 1;
  }
  return 1;
}
