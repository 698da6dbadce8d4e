/* The key records that cross the interface of the security libraries: the
 * key attributes (TVR_KEYATTRIBS), a public key (TVR_PUB_KEY), a private key
 * in clear with its check digest (TVR_PRIV_KEY) and the import record of a
 * private key (PRIVATE_KEY). The caller allocates them and the library fills
 * them. Byte-packed without any padding; numbers are little-endian 16-bit
 * integers, key values big-endian unsigned integers, left-aligned in their
 * field with a zero tail; texts are zero-terminated and zero-filled.
 * C and C++. */
#ifndef QOCRY_KEY_RECORDS_DEFINED
#define QOCRY_KEY_RECORDS_DEFINED

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(push, 1)

/* The attributes of a key, 823 bytes; also the head of every stored
 * private-key record. */
typedef struct TVR_KEYATTRIBS {
  char szKeyName[17];   /* 0: at most 16 characters */
  char szUserName[128]; /* 17: the owner, at most 127 characters */
  char szOrgName[128];  /* 145: the owner's organisation */
  /* 273: the serial number of the key's certificate: for a public key its
   * 4 bytes and 4 zero bytes; for a private key the same bytes as text */
  unsigned char keyId[8];
  unsigned char reserved[129]; /* 281: zero */
  short algType;               /* 410: the type of the algorithm that made the key */
  unsigned char usage;         /* 412: usage bits */
  short active;                /* 413: 0 after generation, 1 once bound to its certificate */
  unsigned char caId[127];     /* 415: the issuer of the key's certificate */
  unsigned char serial[127];   /* 542: the certificate's serial, 4 bytes, then zeros */
  char szKeyComment[128];      /* 669: at most 127 characters */
  char szValidDate[13];        /* 797: start of validity, at most 12 characters */
  char szExpDate[13];          /* 810: expiry, at most 12 characters */
} TVR_KEYATTRIBS;

// The longest key name, text and date that a key record holds.
constexpr unsigned int kMaxKeyName = sizeof(TVR_KEYATTRIBS::szKeyName) - 1;
constexpr unsigned int kMaxText = 127;
constexpr unsigned int kMaxDate = sizeof(TVR_KEYATTRIBS::szValidDate) - 1;

/* A public key, 520 bytes. */
typedef struct TVR_PUB_KEY {
  unsigned char reserved[4]; /* 0: zero */
  unsigned char modulus[256];
  short modulusLen; /* 260: the full length of the modulus in bytes */
  unsigned char exponent[256];
  short exponentLen; /* 518 */
} TVR_PUB_KEY;

/* A private key in clear, 810 bytes, in the layout of key type 0 (RSA of the
 * software back-end). */
typedef struct TVR_PRIV_KEY {
  short keyType; /* 0: 0 */
  unsigned char privExp[256];
  short privExpLen; /* 258 */
  unsigned char modulus[256];
  short modulusLen; /* 516 */
  unsigned char pPrime[136];
  short pPrimeLen; /* 654 */
  unsigned char qPrime[136];
  short qPrimeLen;          /* 792 */
  unsigned char digest[16]; /* 794: MD5 of bytes 2 to 793 */
} TVR_PRIV_KEY;

/* The import record of a private key, 1645 bytes; files of keys for import
 * hold these records one after another. */
typedef struct PRIVATE_KEY {
  TVR_KEYATTRIBS attribs;
  /* 823: a TVR_PRIV_KEY and its padding to whole 8-byte blocks, enciphered
   * with the protection key in its chaining mode from a zero IV */
  unsigned char protectedKey[816];
  short protectedKeyLen;   /* 1639: a multiple of 8, at most 816 */
  unsigned char unused[4]; /* 1641: not read */
} PRIVATE_KEY;

#pragma pack(pop)

#ifdef __cplusplus
}

#include <bit>

static_assert(std::endian::native == std::endian::little, "the records hold little-endian numbers");
static_assert(sizeof(short) == 2, "the records hold 16-bit numbers");

static_assert(sizeof(TVR_KEYATTRIBS) == 823, "TVR_KEYATTRIBS is 823 bytes");
static_assert(offsetof(TVR_KEYATTRIBS, szKeyName) == 0);
static_assert(offsetof(TVR_KEYATTRIBS, szUserName) == 17);
static_assert(offsetof(TVR_KEYATTRIBS, szOrgName) == 145);
static_assert(offsetof(TVR_KEYATTRIBS, keyId) == 273);
static_assert(offsetof(TVR_KEYATTRIBS, reserved) == 281);
static_assert(offsetof(TVR_KEYATTRIBS, algType) == 410);
static_assert(offsetof(TVR_KEYATTRIBS, usage) == 412);
static_assert(offsetof(TVR_KEYATTRIBS, active) == 413);
static_assert(offsetof(TVR_KEYATTRIBS, caId) == 415);
static_assert(offsetof(TVR_KEYATTRIBS, serial) == 542);
static_assert(offsetof(TVR_KEYATTRIBS, szKeyComment) == 669);
static_assert(offsetof(TVR_KEYATTRIBS, szValidDate) == 797);
static_assert(offsetof(TVR_KEYATTRIBS, szExpDate) == 810);

static_assert(sizeof(TVR_PUB_KEY) == 520, "TVR_PUB_KEY is 520 bytes");
static_assert(offsetof(TVR_PUB_KEY, reserved) == 0);
static_assert(offsetof(TVR_PUB_KEY, modulus) == 4);
static_assert(offsetof(TVR_PUB_KEY, modulusLen) == 260);
static_assert(offsetof(TVR_PUB_KEY, exponent) == 262);
static_assert(offsetof(TVR_PUB_KEY, exponentLen) == 518);

static_assert(sizeof(TVR_PRIV_KEY) == 810, "TVR_PRIV_KEY is 810 bytes");
static_assert(offsetof(TVR_PRIV_KEY, keyType) == 0);
static_assert(offsetof(TVR_PRIV_KEY, privExp) == 2);
static_assert(offsetof(TVR_PRIV_KEY, privExpLen) == 258);
static_assert(offsetof(TVR_PRIV_KEY, modulus) == 260);
static_assert(offsetof(TVR_PRIV_KEY, modulusLen) == 516);
static_assert(offsetof(TVR_PRIV_KEY, pPrime) == 518);
static_assert(offsetof(TVR_PRIV_KEY, pPrimeLen) == 654);
static_assert(offsetof(TVR_PRIV_KEY, qPrime) == 656);
static_assert(offsetof(TVR_PRIV_KEY, qPrimeLen) == 792);
static_assert(offsetof(TVR_PRIV_KEY, digest) == 794);

static_assert(sizeof(PRIVATE_KEY) == 1645, "PRIVATE_KEY is 1645 bytes");
static_assert(offsetof(PRIVATE_KEY, attribs) == 0);
static_assert(offsetof(PRIVATE_KEY, protectedKey) == 823);
static_assert(offsetof(PRIVATE_KEY, protectedKeyLen) == 1639);
static_assert(offsetof(PRIVATE_KEY, unused) == 1641);
#else
_Static_assert(sizeof(TVR_KEYATTRIBS) == 823, "TVR_KEYATTRIBS is 823 bytes");
_Static_assert(offsetof(TVR_KEYATTRIBS, szExpDate) == 810, "TVR_KEYATTRIBS layout");
_Static_assert(sizeof(TVR_PUB_KEY) == 520, "TVR_PUB_KEY is 520 bytes");
_Static_assert(offsetof(TVR_PUB_KEY, exponentLen) == 518, "TVR_PUB_KEY layout");
_Static_assert(sizeof(TVR_PRIV_KEY) == 810, "TVR_PRIV_KEY is 810 bytes");
_Static_assert(offsetof(TVR_PRIV_KEY, digest) == 794, "TVR_PRIV_KEY layout");
_Static_assert(sizeof(PRIVATE_KEY) == 1645, "PRIVATE_KEY is 1645 bytes");
_Static_assert(offsetof(PRIVATE_KEY, protectedKeyLen) == 1639, "PRIVATE_KEY layout");
#endif

#endif /* QOCRY_KEY_RECORDS_DEFINED */
