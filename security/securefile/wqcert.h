// Certificates as the secure-file interface sees them: the key-use class
// of a usage byte, the translation of verification bits, the conversion of
// a parsed certificate and of its policies into a WqCertDetails, the
// certificate read from the store, and the handle's certificate list.
#pragma once

#include "security/securefile/wqsession.h"

// The room of a certificate's DER bytes.
constexpr unsigned short kWqDerRoom = 1800;

// Key-use classes.
enum : int { WQ_CLASS_ENCIPHER = 5, WQ_CLASS_SIGN = 6, WQ_CLASS_BOTH = 7 };

// A buffer for a certificate's DER bytes, overwritten with zeros when it
// goes.
struct WqDerBuffer {
  unsigned char bytes[kWqDerRoom];
  unsigned short length = kWqDerRoom;
  WqDerBuffer();
  ~WqDerBuffer();
  WqDerBuffer(const WqDerBuffer&) = delete;
  WqDerBuffer& operator=(const WqDerBuffer&) = delete;
  // Zeros over the whole room; the length becomes the room again.
  void clear();
};

// The key-use class of a usage byte: 6 for 0x06, 0x40, 0x80 and 0xC0, 5 for
// 0x10, 0x20 and 0x30, 7 for 0x36 and 0xF0; 0 for any other byte. Usual
// combinations outside the set (0xA0, signature with key encipherment) have
// no class.
WQAPI32_API int WqKeyUseClass(unsigned char usage);
// Whether a class is the wanted one; a wanted class of 7 takes any.
inline bool WqClassWanted(int cls, int wanted) { return wanted == WQ_CLASS_BOTH || cls == wanted; }

// The WqFileStatus bits of the module's verification status word (its low
// byte only).
WQAPI32_API unsigned int WqTranslateVerifyStatus(short smStatus);
// The result that the first status bit of the settling order gives
// (0x80, 0x100, 0x20, 0x400, 0x800, 0x1000, 0x2000, 0x4000), else otherwise.
WQAPI32_API unsigned short WqStatusResult(unsigned int status, unsigned short otherwise);

// The module's header of a certificate: the identifier and the serial slot
// of the record, status 0, the rest zero.
WQAPI32_API WqCertHeader WqHeaderOf(const WqCertIdent& ident);
// The identity of the certificate that signed this one.
WQAPI32_API WqCertIdent WqSignerOf(const WqCertDetails& details);

// Clears out and fills it from the parsed certificate: WQ_BAD_CERT_RECORD
// for a record kind other than 2, WQ_BAD_KEY_USAGE for a usage byte without
// a class (the fields are filled all the same).
WQAPI32_API unsigned short WqConvertCert(const TVR_CERT& cert, WqCertDetails& out);
// The certificate's policies into out's ten entries and their count:
// WQ_CERT_UNPARSABLE, WQ_NO_POLICIES (extensions without the policies
// extension, no policy, or a policy whose qualifiers are empty),
// WQ_POLICIES_UNPARSABLE, WQ_LENGTH_TOO_SMALL for an identifier of more
// than 15 arcs. A certificate without extensions has none and gives 0.
WQAPI32_API unsigned short WqParsePolicies(const unsigned char* der, unsigned int length, WqCertDetails& out);

// Reads a certificate from the store (SmReadCert in the mode: 1 first, 2
// next, 4 the one the identity names) into der, parses and converts it into
// out (and into parsed, when given). A module failure is translated; a
// policy failure gives WQ_NO_POLICIES.
WQAPI32_API unsigned short WqReadCert(WqSession& session, const WqCertIdent& ident, int mode, WqCertDetails& out,
                                      WqDerBuffer& der, TVR_CERT* parsed = nullptr);

// Files every certificate of the handle's list in the store, accepting the
// roots among them.
WQAPI32_API unsigned short WqStoreHandleCerts(WqSession& session, WqHandle& handle);

// The handle's certificate list. Adding puts the entry at the head
// (WQ_CERT_IN_LIST when the certificate is there already); removing takes
// it out (WQ_CERT_NOT_FOUND when it is not there); the enumeration moves
// the cursor by mode (1 first, 2 next, 3 previous, 4 last) and gives the
// entry, WQ_END_OF_LIST when there is none, WQ_BAD_ENUM_MODE.
WQAPI32_API unsigned short WqAddCertEntry(WqHandle& handle, const WqCertIdent& ident, int keyUse,
                                          const unsigned char* der, unsigned short length);
WQAPI32_API unsigned short WqRemoveCertEntry(WqHandle& handle, const WqCertIdent& ident);
WQAPI32_API unsigned short WqEnumCertEntries(WqHandle& handle, int mode, const WqCertEntry** found);
// Empties the list.
WQAPI32_API void WqClearCertEntries(WqHandle& handle);
