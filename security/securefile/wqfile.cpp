// The digest and encipherment loops over a file.
#include "security/securefile/wqfile.h"

#include <stdio.h>
#include <string.h>

#include <memory>
#include <new>

#include "security/securefile/wqerrormap.h"

namespace {

// The stages of the module's staged functions.
enum { kFirst = 1, kNext = 2, kLast = 3, kOnly = 4 };

// Closes the file on every way out of the loops below. The test is needed because fclose must not
// be given a null pointer.
struct File {
  FILE* f = nullptr;
  ~File() {
    if (f) fclose(f);
  }
};

// A buffer of the digest stage's size, zero-filled, overwritten with zeros
// when it goes.
struct Block {
  // The nothrow form yields null instead of an exception, so that the callers can report lack of
  // memory as a result code.
  std::unique_ptr<unsigned char[]> bytes{new (std::nothrow) unsigned char[kWqDigestBlock]()};
  ~Block() {
    if (bytes) explicit_bzero(bytes.get(), kWqDigestBlock);
  }
};

}  // namespace

unsigned short WqDigestFile(WqSession& session, const char* path, unsigned char* digest, unsigned short* length) {
  File in{fopen(path, "rb")};
  if (!in.f) return WQ_DIGEST_OPEN;
  Block block;
  if (!block.bytes) return WQ_DIGEST_MEMORY;
  // The module overwrites *length at each stage, so the caller's room is remembered and offered
  // anew every time.
  const unsigned short room = *length;
  for (bool first = true;; first = false) {
    const std::size_t n = fread(block.bytes.get(), 1, kWqDigestBlock, in.f);
    if (ferror(in.f)) return WQ_DIGEST_READ;
    // The end shows only when a read falls short. A file of 40000 bytes goes as 16384 first, 16384
    // next and 7232 last; one of exactly 16384 bytes goes as a full first stage and an empty last
    // one. An empty file is a single stage of kOnly with no bytes.
    const bool end = feof(in.f) != 0;
    const int stage = end ? (first ? kOnly : kLast) : (first ? kFirst : kNext);
    *length = room;
    const short result =
        WqModule.digest(session.smSession, stage, block.bytes.get(), static_cast<unsigned short>(n), digest, length);
    SmClearErrors(session.smSession);
    if (result != 0) return WqTranslate(result);
    if (end) return WQ_OK;
  }
}

unsigned short WqEncipherFile(WqSession& session, const char* input, const char* output) {
  // Opening for writing empties the output before the first read, so input and output must be
  // different files.
  File out{fopen(output, "wb")};
  File in{fopen(input, "rb")};
  if (!out.f || !in.f) return WQ_FILE_OPEN;
  Block clear, cipher;
  if (!clear.bytes || !cipher.bytes) return WQ_FILE_READ;
  // The end flag is not yet set on entry, so even an empty input runs one stage.
  for (bool first = true; !feof(in.f); first = false) {
    const std::size_t n = fread(clear.bytes.get(), 1, kWqCipherBlock, in.f);
    if (ferror(in.f)) return WQ_FILE_READ;
    const bool end = feof(in.f) != 0;
    const int stage = end ? (first ? kOnly : kLast) : (first ? kFirst : kNext);
    // Set again for each stage because the module replaces it with the number of bytes produced.
    // The buffer holds 16384 bytes for at most 16376 of input, which leaves 8 for growth.
    unsigned short length = kWqDigestBlock;
    const short result = WqModule.encipher(session.smSession, stage, clear.bytes.get(), static_cast<unsigned short>(n),
                                           cipher.bytes.get(), &length);
    SmClearErrors(session.smSession);
    if (result != 0) return WqTranslate(result);
    // A stage may produce nothing; that is no error, and the write is skipped.
    if (length > 0 && fwrite(cipher.bytes.get(), 1, length, out.f) != length) return WQ_FILE_WRITE;
  }
  // Brings a failed write of buffered bytes to light while it can still be reported, since the
  // destructor of File ignores the result of fclose.
  if (fflush(out.f) != 0) return WQ_FILE_WRITE;
  return WQ_OK;
}

unsigned short WqDecipherFile(WqSession& session, const char* input, const char* output) {
  File in{fopen(input, "rb")};
  File out{fopen(output, "wb")};
  if (!in.f || !out.f) return WQ_DECIPHER_OPEN;
  Block cipher, clear;
  if (!cipher.bytes || !clear.bytes) return WQ_DECIPHER_READ;
  for (bool first = true; !feof(in.f); first = false) {
    // Reads fill the whole buffer, without regard to where the stages of WqEncipherFile ended;
    // that function writes no lengths between them, so the file is one run of bytes.
    const std::size_t n = fread(cipher.bytes.get(), 1, kWqDigestBlock, in.f);
    if (ferror(in.f)) return WQ_DECIPHER_READ;
    const bool end = feof(in.f) != 0;
    const int stage = end ? (first ? kOnly : kLast) : (first ? kFirst : kNext);
    unsigned short length = kWqDigestBlock;
    const short result = WqModule.decipher(session.smSession, stage, cipher.bytes.get(), static_cast<unsigned short>(n),
                                           clear.bytes.get(), &length);
    SmClearErrors(session.smSession);
    if (result != 0) return WqTranslate(result);
    if (length > 0 && fwrite(clear.bytes.get(), 1, length, out.f) != length) return WQ_DECIPHER_WRITE;
  }
  if (fflush(out.f) != 0) return WQ_DECIPHER_WRITE;
  return WQ_OK;
}
