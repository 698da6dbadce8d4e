// CCryptoEnv: the crypto environment, a named bundle of one algorithm of each
// family, the key lengths, the key mode and the stores. Here: the types by
// which the algorithm objects report what they are.
#pragma once

#include "security/cryptoenv/qocryapi.h"

class QOCRY32_API CCryptoEnv {
 public:
  // The symmetric algorithm types (CSymAlg::symType). DES covers single DES
  // with an 8-byte key and two-key triple DES with a 16-byte key.
  enum SymAlg { DES = 1, IDEA = 2 };
  // The digest types (CDigestAlg::digestType): the values of EQO_DIGESTALG.
  enum DigestAlg { MD5 = 1, SHA1 = 2 };
  // The chaining mode of symmetric keys: the DES library's mode flag. A key
  // whose mode is -1 has none configured.
  enum KeyMode { ECB = 0x100, CBC = 0x200 };
};
