// The operand and version records of the crypto libraries, shared by qorsa32,
// qodes32 and the utility library's data blocks. C and C++.
#ifndef QO_CRYPTO_UNIT_DEFINED
#define QO_CRYPTO_UNIT_DEFINED

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(push, 2)
/* Operand record: packed on 2-byte boundaries (the pointer sits at offset 2). */
typedef struct TQOCRY_UNIT {
  short length;         /* number of bytes */
  unsigned char* bytes; /* the value */
} TQOCRY_UNIT;
#pragma pack(pop)

/* Version record of the crypto libraries: 80 bytes. */
typedef struct TQO_VERSION {
  char name[13];        /* module file name, separator included, zero-terminated */
  char description[63]; /* zero-terminated */
  unsigned short versionMajor;
  unsigned short versionMinor;
} TQO_VERSION;

#ifdef __cplusplus
}
static_assert(offsetof(TQOCRY_UNIT, bytes) == 2, "TQOCRY_UNIT is packed on 2 bytes");
static_assert(sizeof(TQOCRY_UNIT) == 2 + sizeof(void*), "TQOCRY_UNIT is packed on 2 bytes");
static_assert(sizeof(TQO_VERSION) == 80, "TQO_VERSION is 80 bytes");
static_assert(offsetof(TQO_VERSION, versionMajor) == 76, "TQO_VERSION layout");
#else
_Static_assert(offsetof(TQOCRY_UNIT, bytes) == 2, "TQOCRY_UNIT is packed on 2 bytes");
_Static_assert(sizeof(TQO_VERSION) == 80, "TQO_VERSION is 80 bytes");
#endif

#endif /* QO_CRYPTO_UNIT_DEFINED */
