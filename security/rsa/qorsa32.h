/*
 * qorsa32 - RSA arithmetic of the security libraries: modular exponentiation
 * with and without the Chinese remainder theorem, the Chinese-remainder values
 * of a private key, and RSA key generation from strong primes.
 *
 * Operands are TQOCRY_UNIT records that the caller owns: a signed 16-bit byte
 * count and a pointer to a big-endian unsigned integer (first byte most
 * significant). Input units are read and never changed; a length of 0 is the
 * value 0. An output unit points to a buffer of the caller; the function sets
 * its length to the number of value bytes (no leading zero bytes) and writes
 * the value followed by one zero byte, so the buffer must hold length + 1
 * bytes. Each result is below its modulus (QoRsaExp: modulus length + 1 bytes
 * of room are always enough; QoRsaExpCrt: length of p + length of q + 1;
 * QoRsaGetCrt: length of p + 1 for qinv and dp, length of q + 1 for dq;
 * QoRsaGenKey: bits / 8 + 2 for each of n, e, d, p and q).
 *
 * Every call is complete in itself and keeps no state between calls, so calls
 * on different threads do not disturb one another.
 */
#ifndef QORSA32_H
#define QORSA32_H

#include <stddef.h>

#include "platform/qoutil/cryunit.h"

#if defined(QORSA32_BUILD)
#define QORSA_API __attribute__((visibility("default")))
#else
#define QORSA_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef unsigned short QoRsaStatus;

/* Status codes. */
#define QORSA_OK 0
#define QORSA_ERR_KEYPARAM 0x300 /* QoRsaGenKey: bit count outside 128..4096 or bad exponent choice */
#define QORSA_ERR_MODBITS 0x301  /* QoRsaGenKey: modulus without the requested number of bits */
#define QORSA_ERR_ARITH 0x303    /* bad operand, overflow, failed self-test, no inverse */
#define QORSA_ERR_DIVZERO 0x305  /* division by zero (a zero modulus) */
#define QORSA_ERR_NOMEM 0x306    /* out of memory */
#define QORSA_ERR_PRIME1 0x30A   /* QoRsaGenKey: the first prime could not be made */
#define QORSA_ERR_PRIME2 0x30B   /* QoRsaGenKey: the second prime could not be made */

/* Exponent choices of QoRsaGenKey. */
#define QORSA_EXP_SMALLPRIME 0 /* a random prime between 256 and 65521 */
#define QORSA_EXP_F4 1         /* 65537 */

/* Random source of key generation: writes ceil(nbits / 8) random bytes to the
 * buffer (which holds 1025 bytes); they are read as a big-endian number. For
 * nbits = 16 the first byte is taken as the low byte. The result is not read. */
typedef short (*TQORSA_RANDSOURCE)(short nbits, unsigned short* buffer);

/* Progress of key generation: a percentage and a stage code. */
typedef void (*TQORSA_PROGRESS)(unsigned short percent, unsigned short stage);

/* out = base ^ exponent mod modulus. */
QORSA_API QoRsaStatus QoRsaExp(const TQOCRY_UNIT* base, const TQOCRY_UNIT* exponent, const TQOCRY_UNIT* modulus,
                               TQOCRY_UNIT* out);

/* out = base ^ d mod p*q, by the Chinese remainder theorem. */
QORSA_API QoRsaStatus QoRsaExpCrt(const TQOCRY_UNIT* base, const TQOCRY_UNIT* d, const TQOCRY_UNIT* p,
                                  const TQOCRY_UNIT* q, TQOCRY_UNIT* out);

/* dp = d mod (p - 1), dq = d mod (q - 1), qinv = q^-1 mod p. */
QORSA_API QoRsaStatus QoRsaGetCrt(const TQOCRY_UNIT* p, const TQOCRY_UNIT* q, const TQOCRY_UNIT* d, TQOCRY_UNIT* dp,
                                  TQOCRY_UNIT* dq, TQOCRY_UNIT* qinv);

/* An RSA key pair of `bits` bits (128..4096) from two strong primes, p < q.
 * Without a random source the operating system's generator is used. */
QORSA_API QoRsaStatus QoRsaGenKey(short bits, TQORSA_RANDSOURCE source, TQORSA_PROGRESS progress, short exponentChoice,
                                  TQOCRY_UNIT* n, TQOCRY_UNIT* e, TQOCRY_UNIT* d, TQOCRY_UNIT* p, TQOCRY_UNIT* q);

/* Does nothing. */
QORSA_API void QoRsaVersion(void);

#ifdef __cplusplus
}
#endif

#endif /* QORSA32_H */
