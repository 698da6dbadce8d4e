/*
 * Checks what an exported function needs before it starts, and carries out the steps such
 * functions share afterwards. A call passes through enter first, turns failures into errors on the
 * session's chain, and hands its result over with copyOut. The wiping helpers build on one
 * byte-wise routine, which the destructors and deleters of secret-holding types reach.
 * Certificates are looked up through the module instance, so enter must have succeeded before
 * certOf is used.
 */
#include "security/secmod/smframe.h"

#include <cstring>
#include <string>

#include "security/cryptoenv/cryptoblock.h"
#include "security/secmod/secmodule.h"
#include "security/secmod/smapi.h"

namespace smframe {

CSecurityModule* module() { return CSecurityModule::Instance(); }

short enter(CPod* pod, Needs needs) {
  if (!module() || !pod) return kNoSession;
  // The needs are ordered, so LOGGED_IN_USER, being 2, passes this test too and has the
  // environment checked first.
  if (needs >= ENVIRONMENT && !pod->cryptoEnv()) return kNoEnvironment;
  if (needs >= LOGGED_IN_USER && !pod->loggedInUser()) return kNotLoggedIn;
  return 0;
}

bool copyOut(const CDataBlock& block, unsigned char* out, unsigned short* room) {
  // On refusal the caller's length stays as it was. On success it is at most the old value, so the
  // cast below loses nothing.
  if (block.length() > *room) return false;
  if (block.length() > 0) std::memcpy(out, block.data(), block.length());
  *room = static_cast<unsigned short>(block.length());
  return true;
}

short nullArgument(CPod* pod, const char* file, int line, const char* function, const char* argument) {
  const std::string text = std::string(function) + " - NULL " + argument;
  return fail<InterfaceError>(pod, file, line, 3, text.c_str());
}

short notImplemented(CPod* pod, const char* file, int line) {
  return fail<InternalError>(pod, file, line, 6, "notImplemented");
}

JString cut(const char* text, std::size_t max) {
  if (!text) return JString("");
  const std::size_t n = strnlen(text, max);
  std::string copy(text, n);
  JString result(copy.c_str());
  wipe(copy.data(), copy.size());
  return result;
}

void wipe(void* bytes, std::size_t n) {
  // Writing through volatile keeps the compiler from dropping stores to memory that is about to be
  // released.
  volatile unsigned char* p = static_cast<volatile unsigned char*>(bytes);
  while (n--) *p++ = 0;
}

void wipe(CDataBlock& block) {
  if (block.data()) wipe(block.data(), block.room());
}

void wipe(CCryptoBlock& block) {
  // The cast selects the CDataBlock overload; without it this function would call itself without
  // end.
  wipe(static_cast<CDataBlock&>(block));
  wipe(&block.md5Record(), sizeof block.md5Record());
  wipe(&block.shaRecord(), sizeof block.shaRecord());
}

void BlockWiper::operator()(CCryptoBlock* block) const {
  if (!block) return;
  wipe(*block);
  delete block;
}

Password::~Password() { wipe(bytes(), m_text.length()); }

CCertificate* certOf(CPod* pod, const WqCertHeader& header) {
  std::size_t n = sizeof header.issuerId;
  while (n > 0 && header.issuerId[n - 1] == 0) --n;
  CDataBlock caId(header.issuerId, static_cast<unsigned int>(n));
  CDataBlock serial(header.serial, sizeof header.serial);
  return module()->newCert(pod, caId, serial);
}

}  // namespace smframe
