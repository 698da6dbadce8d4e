// The records shared with the RSA and DES libraries, for the TQOCRY_UNIT
// view of CDataBlock. Kept identical to the definitions in
// security/rsa/qorsa32.h and security/des/qodes32.h (same guard), so that
// any of the three headers may come first.
#pragma once

#include <stddef.h>

extern "C" {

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

static_assert(offsetof(TQOCRY_UNIT, bytes) == 2, "TQOCRY_UNIT is packed on 2 bytes");
static_assert(sizeof(TQOCRY_UNIT) == 2 + sizeof(void*), "TQOCRY_UNIT is packed on 2 bytes");
static_assert(sizeof(TQO_VERSION) == 80, "TQO_VERSION is 80 bytes");
static_assert(offsetof(TQO_VERSION, versionMajor) == 76, "TQO_VERSION layout");

#endif /* QO_CRYPTO_UNIT_DEFINED */
}
