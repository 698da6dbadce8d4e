// OpenSSL's raw RSA private operation, behind an interface of plain bytes:
// OpenSSL's headers and the security libraries' ASN.1 classes share names,
// so the two never meet in one unit.
#pragma once

#include <cstddef>
#include <vector>

namespace openssl_rsa {

using Bytes = std::vector<unsigned char>;

struct Key;

// The key from its parts, with the Chinese-remainder values made from them;
// null when OpenSSL refuses it.
Key* makeKey(const Bytes& n, const Bytes& e, const Bytes& d, const Bytes& p, const Bytes& q);
// The key from n, e and d alone: OpenSSL's private operation is then d^x mod n
// without the Chinese remainder theorem. Null when OpenSSL refuses it.
Key* makeKeyWithoutPrimes(const Bytes& n, const Bytes& e, const Bytes& d);
// A new key of OpenSSL's own (primes of equal size), its parts into the
// bytes; null on a failure.
Key* generate(int bits, Bytes& n, Bytes& e, Bytes& d, Bytes& p, Bytes& q);
void freeKey(Key* key);
// input ^ d mod n, without padding, into out (as long as n); false on a
// failure.
bool privateOp(Key* key, const Bytes& input, Bytes& out);

}  // namespace openssl_rsa
