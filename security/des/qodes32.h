/*
 * qodes32 - DES and two-key triple-DES functions of the security libraries.
 *
 * Every operand is a TQOCRY_UNIT that the caller owns: a signed 16-bit byte
 * count and a pointer to the bytes. On entry the length of an output unit is
 * the room of its buffer; the functions set it to the number of bytes written.
 * Results are 16-bit statuses, 0 for success.
 */
#ifndef QODES32_H
#define QODES32_H

#include <stddef.h>

#include "platform/qoutil/cryunit.h"

#if defined(QODES32_BUILD)
#define QODES_API __attribute__((visibility("default")))
#else
#define QODES_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef unsigned short QoDesStatus;

/* Mode flags. */
#define QODES_ENCRYPT 0x001
#define QODES_DECRYPT 0x002
#define QODES_ECB 0x100
#define QODES_CBC 0x200

/* Status codes. */
#define QODES_OK 0
#define QODES_ERR_FLAGS 0xA01     /* bad mode flags */
#define QODES_ERR_LENGTH 0xA02    /* bad length of key, input or output */
#define QODES_ERR_KEYSCHED 0xA03  /* key schedule refused the key */
#define QODES_ERR_OWF_KEY 0xA07   /* QoDesOWF: key length not 8 or 16 */
#define QODES_ERR_OWF_DATA 0xA08  /* QoDesOWF: bad data length */
#define QODES_ERR_OWF_OUT 0xA09   /* QoDesOWF: bad output length */
#define QODES_ERR_OWF_COUNT 0xA0A /* QoDesOWF: iteration count outside 1..32766 */
#define QODES_WEAK_KEY 254        /* QoDesCheckKey: weak or semi-weak key half */

/* Single DES, ECB (default) or CBC (0x200) over the input; the 8-byte IV is
 * chained in CBC and left alone in ECB. The key is the first 8 bytes of the
 * key unit (a longer unit is accepted; a shorter one gives 0xA02). */
QODES_API QoDesStatus QoDesCrypt(short flags, const TQOCRY_UNIT* key, const TQOCRY_UNIT* in, TQOCRY_UNIT* out,
                                 unsigned char iv[8]);

/* The older entry: the same as QoDesCrypt. */
QODES_API QoDesStatus QoDesCryptOld(unsigned short flags, const TQOCRY_UNIT* key, const TQOCRY_UNIT* in,
                                    TQOCRY_UNIT* out, unsigned char* iv);

/* Two-key triple DES (E K1, D K2, E K1) with a 16-byte key; ECB needs 0x100,
 * CBC 0x200. */
QODES_API QoDesStatus QoDesDblCrypt(short flags, const TQOCRY_UNIT* key, const TQOCRY_UNIT* in, TQOCRY_UNIT* out,
                                    unsigned char iv[8]);

/* 0 for a usable 8- or 16-byte key, 254 when a half is weak or semi-weak. */
QODES_API QoDesStatus QoDesCheckKey(const TQOCRY_UNIT* key);

/* Fills the 8-byte buffer with a random DES key. */
QODES_API QoDesStatus QoDesKeyGen(unsigned char* key);

/* DES-based one-way function of key and data over n + 1 rounds. */
QODES_API QoDesStatus QoDesOWF(const TQOCRY_UNIT* key, const TQOCRY_UNIT* data, short n, TQOCRY_UNIT* out,
                               const unsigned char* iv);

/* Fills the version record. */
QODES_API void QoDesVersion(TQO_VERSION* version);

#ifdef __cplusplus
}
#endif

#endif /* QODES32_H */
