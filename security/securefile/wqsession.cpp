// The session, its handle table and the set-up of its crypto environment.
#include "security/securefile/wqsession.h"

#include <string.h>

#include <cstring>
#include <new>

#include "security/securefile/wqerrormap.h"

WqModuleCalls WqModule;

namespace {

// The choices of "MainCryEnv" that no handle changes, in the module's
// numbering: RSA keys of 64 bytes, DES, PKCS string padding, ISO 9796 block
// padding, the ASCII filter, the DES-based random generator and the
// software stores.
constexpr unsigned short kAsymKeyLength = 64;
constexpr int kDes = 1;
constexpr int kPkcsStringPadding = 1;
constexpr int kIso9796BlockPadding = 1;
constexpr int kAsciiFilter = 1;
constexpr int kDesRandomGenerator = 1;
constexpr int kSoftwareStores = 1;

// The choices that a handle can change, as a new handle has them.
constexpr int kDefaultAsymAlg = 1;
constexpr unsigned short kDefaultCipherKeyLength = 8;
constexpr int kDefaultCipherMode = 0x200;
constexpr int kDefaultDigest = 1;

}  // namespace

WqBytes::WqBytes(const unsigned char* bytes, unsigned short length) : m_bytes(bytes, bytes + length) {}

WqBytes& WqBytes::operator=(const WqBytes& other) {
  if (this != &other) {
    wipe();
    m_bytes = other.m_bytes;
  }
  return *this;
}

WqBytes& WqBytes::operator=(WqBytes&& other) {
  if (this != &other) {
    wipe();
    m_bytes = std::move(other.m_bytes);
  }
  return *this;
}

WqBytes::~WqBytes() { wipe(); }

void WqBytes::wipe() {
  if (!m_bytes.empty()) explicit_bzero(m_bytes.data(), m_bytes.size());
}

bool WqSameCertificate(const WqCertIdent& a, const WqCertIdent& b) {
  return std::memcmp(a.issuerId, b.issuerId, sizeof a.issuerId) == 0 &&
         std::memcmp(a.serial, b.serial, sizeof a.serial) == 0;
}

WqHandle* WqHandleTable::find(short number) const {
  if (number < 0 || static_cast<std::size_t>(number) >= m_slots.size()) return nullptr;
  return m_slots[static_cast<std::size_t>(number)].get();
}

short WqHandleTable::allocate() {
  if (m_slots.size() >= kMaxHandles) return -1;
  try {
    m_slots.push_back(std::make_unique<WqHandle>());
  } catch (const std::bad_alloc&) {
    return -1;
  }
  return static_cast<short>(m_slots.size() - 1);
}

unsigned short WqHandleTable::destroy(short number) {
  if (!find(number)) return WQ_NO_HANDLE_SLOT;
  m_slots.erase(m_slots.begin() + number);
  return WQ_OK;
}

WqSession::~WqSession() { explicit_bzero(password, sizeof password); }

unsigned short WqSession::setUpEnvironment(short handle) {
  if (keysFolder.empty() || certsLocation.empty() || crlFolder.empty()) return WQ_NO_ENVIRONMENT;

  const std::string userStore = keysFolder + "/users.db";
  const std::string keyStore = keysFolder + "/keys.db";
  const std::string certStore = certsMode == kCertsFolder ? certsLocation + "/certs.db" : certsLocation;
  const std::string crlStore = crlFolder + "/crl.db";
  for (const std::string* spec : {&userStore, &keyStore, &certStore, &crlStore})
    if (spec->size() > kMaxSpec) return WQ_FILE_SYSTEM;

  int asymAlg = kDefaultAsymAlg;
  unsigned short cipherKeyLength = kDefaultCipherKeyLength;
  int cipherMode = kDefaultCipherMode;
  int digest = kDefaultDigest;
  if (handle != kDefaultChoices) {
    const WqHandle* h = handles.find(handle);
    if (!h) return WQ_BAD_HANDLE;
    asymAlg = static_cast<int>(h->asymAlgChoice);
    cipherKeyLength = static_cast<unsigned short>(h->cipherKeyLength);
    cipherMode = static_cast<int>(h->cipherMode);
    digest = static_cast<int>(h->digestChoice);
  }

  short result = 0;
  if (SmSelectCryEnv(smSession, kEnvName) != 0) {
    // A new session has no environment yet: making it also selects it.
    SmClearErrors(smSession);
    result = WqModule.createCryEnv(smSession, kEnvName, asymAlg, kAsymKeyLength, kDes, cipherKeyLength, cipherMode,
                                   kPkcsStringPadding, kIso9796BlockPadding, digest, kAsciiFilter, kDesRandomGenerator,
                                   kSoftwareStores, keyStore.c_str(), userStore.c_str(), certStore.c_str(),
                                   crlStore.c_str());
  } else {
    // The environment takes the choices and the stores; a null pointer
    // keeps its value.
    result = WqModule.copyCryEnv(smSession, kEnvName, kEnvName, &asymAlg, nullptr, nullptr, &cipherKeyLength,
                                 &cipherMode, nullptr, nullptr, &digest, nullptr, nullptr, &kSoftwareStores,
                                 keyStore.c_str(), userStore.c_str(), certStore.c_str(), crlStore.c_str());
  }
  SmClearErrors(smSession);
  return WqTranslate(result);
}
