/* qomd532: the MD5 message digest of RFC 1321, driven one 64-byte block at a
 * time. C and C++.
 *
 * The working record keeps no partial block: a caller feeds whole blocks of
 * 512 bits and ends with one final, shorter portion (or an empty one). */
#ifndef QOMD5_DEFINED
#define QOMD5_DEFINED

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The working record of one digest. */
typedef struct MDstruct {
  uint32_t buffer[4];     /* the chaining words A, B, C, D */
  unsigned char count[8]; /* bits digested so far, low byte first */
  uint16_t done;          /* non-zero once the final block has been digested */
} MDstruct;

/* Results of QoMd5_update. */
enum {
  QOMD5_OK = 0,
  QOMD5_BAD_ARGUMENT = 1, /* null record, null data with bits to digest, a bit count above 512
                             or one that is not whole bytes */
  QOMD5_FINISHED = 2      /* data after the digest was finished */
};

/* Starts a digest: the initial chaining words, no bits counted, not done.
 * 0, or QOMD5_BAD_ARGUMENT for a null record. */
short QoMd5_begin(MDstruct* ctx);

/* bitCount 512: digests the 64 bytes at data as one block.
 * bitCount below 512: data holds the final bitCount / 8 bytes; they are
 * padded, the length is appended and the digest is finished (done is set).
 * bitCount 0 once done: nothing happens. The value is then the four chaining
 * words, each written low byte first. */
short QoMd5_update(MDstruct* ctx, const unsigned char* data, unsigned short bitCount);

#ifdef __cplusplus
}
static_assert(offsetof(MDstruct, count) == 16, "MDstruct layout");
static_assert(offsetof(MDstruct, done) == 24, "MDstruct layout");
#else
_Static_assert(offsetof(MDstruct, count) == 16, "MDstruct layout");
_Static_assert(offsetof(MDstruct, done) == 24, "MDstruct layout");
#endif

#endif /* QOMD5_DEFINED */
