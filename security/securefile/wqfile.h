// The file loops of securing and opening: the digest of a file and its
// encipherment in stages of the security module.
#pragma once

#include "security/securefile/wqsession.h"

// The most bytes of one digest stage, and of one encipherment stage (room
// for the padding's growth in a buffer of the digest stage's size).
constexpr unsigned short kWqDigestBlock = 16384;
constexpr unsigned short kWqCipherBlock = 16376;
// The room of a SHA-1 digest.
constexpr unsigned short kWqDigestRoom = 20;
// The stage of a whole message in one call.
constexpr int kWqWholeMessage = 4;
// The MIME content types of an ordinary file and of a key transport file.
constexpr int kWqMimeOctetStream = 0;
constexpr int kWqMimeKeyTransport = 3;

// The digest of the file in stages into digest (its room in *length, the
// digest's length after): WQ_DIGEST_OPEN, WQ_DIGEST_MEMORY, WQ_DIGEST_READ,
// or the module's failure translated.
WQAPI32_API unsigned short WqDigestFile(WqSession& session, const char* path, unsigned char* digest,
                                        unsigned short* length);
// The file enciphered in stages with the environment's cipher key into the
// output: WQ_FILE_OPEN, WQ_FILE_READ, WQ_FILE_WRITE, or the module's
// failure translated.
WQAPI32_API unsigned short WqEncipherFile(WqSession& session, const char* input, const char* output);

// The file deciphered in stages with the environment's cipher key into the
// output: WQ_DECIPHER_OPEN, WQ_DECIPHER_READ, WQ_DECIPHER_WRITE, or the
// module's failure translated.
WQAPI32_API unsigned short WqDecipherFile(WqSession& session, const char* input, const char* output);
