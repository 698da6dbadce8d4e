// Writing and checking the key records of the C interfaces, for the keys and
// algorithms of the library (not part of its interface).
#pragma once

#include "platform/qoutil/qoutil.h"
#include "security/cryptoenv/keyrecords.h"

class CSymKey;

namespace qocry_detail {

// The record of a public key: cleared, then at most 256 bytes of each value
// and the values' full lengths.
void fillPubKeyRecord(TVR_PUB_KEY& out, const CDataBlock& modulus, const CDataBlock& exponent);

// The record of an RSA private key (key type 0): cleared, then the four
// parts with their lengths and the MD5 digest of bytes 2 to 793. 0; 254, with
// the record left cleared, when a part is longer than its field.
short fillPrivKeyRecord(TVR_PRIV_KEY& out, const CDataBlock& privExp, const CDataBlock& modulus, const CDataBlock& p,
                        const CDataBlock& q);

// What checking a private-key record finds.
enum PrivKeyCheck {
  PRIVKEY_OK = 0,
  PRIVKEY_BAD_DIGEST = 1,  // the digest differs, or the record is short
  PRIVKEY_BAD_TYPE = 2,    // the digest matches but the key type is not 0
};

// Checks length bytes of a private-key record: the MD5 digest of bytes 2 to
// 793 against bytes 794 to 809, then the key type. Fewer than 810 bytes fail
// the digest check without being read past their end.
PrivKeyCheck checkPrivKeyRecord(const unsigned char* bytes, unsigned int length);

// Takes the private key out of an import record: the protected key is
// deciphered with the protection key (DES or two-key triple DES in the key's
// chaining mode, from a zero IV) and its first 810 bytes are checked and
// copied to out. A length field that is not a positive multiple of 8 up to
// 816, a decipherment that fails and a deciphered key shorter than 810 bytes
// give PRIVKEY_BAD_DIGEST. out holds what was deciphered, at most 810 bytes,
// and zeros after it. The working copies are wiped.
PrivKeyCheck openPrivateKey(const PRIVATE_KEY& in, CSymKey& protectionKey, TVR_PRIV_KEY& out);

}  // namespace qocry_detail
