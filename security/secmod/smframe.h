// The frame that the exported Sm functions share: the interface's module
// pointer, the first three steps of every function (the session, the
// selected environment, the logged-in user), and the recording of failures
// on the session's error chain.
#pragma once

#include <memory>
#include <new>

#include "platform/qoutil/qoutil.h"
#include "security/secmod/pod.h"

class CCertificate;
class CCryptoBlock;
class CSecurityModule;
struct WqCertHeader;

namespace smframe {

// The fixed results of the first steps and of SmStart.
constexpr short kNoSession = 0x1305;
constexpr short kNoEnvironment = 0x1807;
constexpr short kNotLoggedIn = 0x170E;
constexpr short kBadArgument = 0x1303;
constexpr short kTooShort = 0x1302;
constexpr short kNotImplemented = 0x1606;

// What a function needs before its own checks.
enum Needs { SESSION = 0, ENVIRONMENT = 1, LOGGED_IN_USER = 2 };

// The interface's module: the one made by the first SmStart (the module's
// own instance), null when none exists.
CSecurityModule* module();

// Steps 1 to 3: 0 to go on, else the fixed code, with no error recorded.
short enter(CPod* pod, Needs needs);

// The family byte of each error kind.
template <class Kind>
constexpr unsigned char kFamily = 0x1A;
template <>
inline constexpr unsigned char kFamily<FileError> = 0x12;
template <>
inline constexpr unsigned char kFamily<InterfaceError> = 0x13;
template <>
inline constexpr unsigned char kFamily<OSError> = 0x14;
template <>
inline constexpr unsigned char kFamily<UserError> = 0x15;
template <>
inline constexpr unsigned char kFamily<InternalError> = 0x16;
template <>
inline constexpr unsigned char kFamily<ExternalError> = 0x17;
template <>
inline constexpr unsigned char kFamily<AppSetupError> = 0x18;
template <>
inline constexpr unsigned char kFamily<CertificateError> = 0x19;

// Pushes an error of the kind on the session's chain and returns the code
// of the chain's first error; when the error cannot be made, the code it
// would have carried.
template <class Kind>
short fail(CPod* pod, const char* file, int line, unsigned short code, const char* text) {
  Error* error = new (std::nothrow) Kind(file, line, code, text);
  if (!error) return static_cast<short>(kFamily<Kind> * 256 + code);
  pod->status().push(error);
  return pod->status().returnCode();
}

// Copies the block into a caller's buffer of *room bytes; false when it
// does not fit (nothing is copied then).
bool copyOut(const CDataBlock& block, unsigned char* out, unsigned short* room);

// InterfaceError 3 "<function> - NULL <argument>".
short nullArgument(CPod* pod, const char* file, int line, const char* function, const char* argument);

// InternalError 6 "notImplemented": a function without its body yet.
short notImplemented(CPod* pod, const char* file, int line);

// The session's chain: its number of errors on entry, and the result of a
// function that returns 0 only when the call added none.
inline int errorsOnEntry(CPod* pod) { return pod->status().CurrentErrors(); }
inline short resultSince(CPod* pod, int errorsBefore) {
  return pod->status().CurrentErrors() == errorsBefore ? 0 : pod->status().returnCode();
}

// The longest user and organisation names, and the longest key names and
// passwords.
constexpr std::size_t kMaxName = 127;
constexpr std::size_t kMaxKeyName = 16;
constexpr std::size_t kMaxPassword = 16;

// The first max characters of text (null as empty), as a copy: the caller's
// text is never written.
JString cut(const char* text, std::size_t max);

// A password cut to its first 16 characters, wiped when it goes.
class Password {
 public:
  explicit Password(const char* text) : m_text(cut(text, kMaxPassword)) {}
  explicit Password(const unsigned char* text) : Password(reinterpret_cast<const char*>(text)) {}
  Password(const Password&) = delete;
  Password& operator=(const Password&) = delete;
  ~Password();
  JString& text() { return m_text; }
  unsigned char* bytes() { return reinterpret_cast<unsigned char*>(const_cast<char*>(m_text.c_str())); }

 private:
  JString m_text;
};

// Writes over n bytes so that a secret does not outlive its use.
void wipe(void* bytes, std::size_t n);
// Writes over the whole room of a block, and over the working records of a
// crypto block.
void wipe(CDataBlock& block);
void wipe(CCryptoBlock& block);

// A block wiped when it goes out of scope.
class WipedBlock : public CDataBlock {
 public:
  WipedBlock() = default;
  WipedBlock(const unsigned char* bytes, unsigned int n) : CDataBlock(bytes, n) {}
  WipedBlock(const WipedBlock&) = delete;
  WipedBlock& operator=(const WipedBlock&) = delete;
  ~WipedBlock() { wipe(*this); }
};

// Deletes a crypto block after wiping it.
struct BlockWiper {
  void operator()(CCryptoBlock* block) const;
};
using BlockPtr = std::unique_ptr<CCryptoBlock, BlockWiper>;

// The certificate that the header names, read from the selected
// environment's store and parsed: the issuer identifier field without its
// trailing zero bytes, the serial field whole. The caller owns it; null
// with the module's errors pushed.
CCertificate* certOf(CPod* pod, const WqCertHeader& header);

}  // namespace smframe
