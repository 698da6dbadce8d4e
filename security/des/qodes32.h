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

#if defined(QODES32_BUILD)
#define QODES_API __attribute__((visibility("default")))
#else
#define QODES_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Records shared with qorsa32: keep both definitions identical. */
#ifndef QO_CRYPTO_UNIT_DEFINED
#define QO_CRYPTO_UNIT_DEFINED

#pragma pack(push, 2)
/* Operand record: packed on 2-byte boundaries (the pointer sits at offset 2). */
typedef struct TQOCRY_UNIT {
    short length;          /* number of bytes */
    unsigned char* bytes;  /* the value */
} TQOCRY_UNIT;
#pragma pack(pop)

/* Version record of the crypto libraries: 80 bytes. */
typedef struct TQO_VERSION {
    char name[13];         /* module file name, separator included, zero-terminated */
    char description[63];  /* zero-terminated */
    unsigned short versionMajor;
    unsigned short versionMinor;
} TQO_VERSION;

#ifdef __cplusplus
static_assert(offsetof(TQOCRY_UNIT, bytes) == 2, "TQOCRY_UNIT is packed on 2 bytes");
static_assert(sizeof(TQOCRY_UNIT) == 2 + sizeof(void*), "TQOCRY_UNIT is packed on 2 bytes");
static_assert(sizeof(TQO_VERSION) == 80, "TQO_VERSION is 80 bytes");
static_assert(offsetof(TQO_VERSION, versionMajor) == 76, "TQO_VERSION layout");
#else
_Static_assert(offsetof(TQOCRY_UNIT, bytes) == 2, "TQOCRY_UNIT is packed on 2 bytes");
_Static_assert(sizeof(TQO_VERSION) == 80, "TQO_VERSION is 80 bytes");
#endif

#endif /* QO_CRYPTO_UNIT_DEFINED */

typedef unsigned short QoDesStatus;

/* Mode flags. */
#define QODES_ENCRYPT 0x001
#define QODES_DECRYPT 0x002
#define QODES_ECB     0x100
#define QODES_CBC     0x200

/* Status codes. */
#define QODES_OK            0
#define QODES_ERR_FLAGS     0xA01 /* bad mode flags */
#define QODES_ERR_LENGTH    0xA02 /* bad length of key, input or output */
#define QODES_ERR_KEYSCHED  0xA03 /* key schedule refused the key */
#define QODES_ERR_OWF_KEY   0xA07 /* QoDesOWF: key length not 8 or 16 */
#define QODES_ERR_OWF_DATA  0xA08 /* QoDesOWF: bad data length */
#define QODES_ERR_OWF_OUT   0xA09 /* QoDesOWF: bad output length */
#define QODES_ERR_OWF_COUNT 0xA0A /* QoDesOWF: iteration count outside 1..32766 */
#define QODES_WEAK_KEY      254   /* QoDesCheckKey: weak or semi-weak key half */

/* Single DES, ECB (default) or CBC (0x200) over the input; the 8-byte IV is
 * chained in CBC and left alone in ECB. */
QODES_API QoDesStatus QoDesCrypt(short flags, const TQOCRY_UNIT* key, const TQOCRY_UNIT* in,
                                 TQOCRY_UNIT* out, unsigned char iv[8]);

/* The older entry: the same as QoDesCrypt. */
QODES_API QoDesStatus QoDesCryptOld(unsigned short flags, const TQOCRY_UNIT* key,
                                    const TQOCRY_UNIT* in, TQOCRY_UNIT* out, unsigned char* iv);

/* Two-key triple DES (E K1, D K2, E K1) with a 16-byte key; ECB needs 0x100,
 * CBC 0x200. */
QODES_API QoDesStatus QoDesDblCrypt(short flags, const TQOCRY_UNIT* key, const TQOCRY_UNIT* in,
                                    TQOCRY_UNIT* out, unsigned char iv[8]);

/* 0 for a usable 8- or 16-byte key, 254 when a half is weak or semi-weak. */
QODES_API QoDesStatus QoDesCheckKey(const TQOCRY_UNIT* key);

/* Fills the 8-byte buffer with a random DES key. */
QODES_API QoDesStatus QoDesKeyGen(unsigned char* key);

/* DES-based one-way function of key and data over n + 1 rounds. */
QODES_API QoDesStatus QoDesOWF(const TQOCRY_UNIT* key, const TQOCRY_UNIT* data, short n,
                               TQOCRY_UNIT* out, const unsigned char* iv);

/* Fills the version record. */
QODES_API void QoDesVersion(TQO_VERSION* version);

#ifdef __cplusplus
}
#endif

#endif /* QODES32_H */
