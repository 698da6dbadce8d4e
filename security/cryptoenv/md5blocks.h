// Whole blocks of an MD5 digest computed by libcrypto into the working record
// of qomd532. Inside QOCRY32 only (not exported).
#pragma once

#include <cstddef>

#include "platform/qomd5/qomd5.h"

namespace qomd5blocks {

// Digests `count` 64-byte blocks into a running record (done not set): its
// chaining words and its bit count move on exactly as QoMd5_update with 512
// bits for each block would move them.
void digest(MDstruct& ctx, const unsigned char* blocks, std::size_t count);

}  // namespace qomd5blocks
