// CStrPadAlg: the interface of the stream paddings of symmetric
// encipherment, which bring data to whole 8-byte cipher blocks and take the
// padding off again, and its two implementations. In and out may be the
// same block; out receives a copy of in first.
#pragma once

#include "platform/qoutil/qoutil.h"
#include "security/cryptoenv/qocryapi.h"

class QOCRY32_API CStrPadAlg {
 public:
  virtual ~CStrPadAlg();
  virtual short padStream(CDataBlock& in, CDataBlock& out) = 0;
  virtual short dePadStream(CDataBlock& in, CDataBlock& out) = 0;
};

// Padding bytes that carry their count: p = 8 - (length mod 8) bytes of
// value p (a whole number of blocks gets a full block of eight 0x08).
class QOCRY32_API CPkcsPadAlg : public CStrPadAlg {
 public:
  short padStream(CDataBlock& in, CDataBlock& out) override;
  // Removes the last p bytes, p the last byte: 2 (out a copy of in) when p
  // is above 8, reaches before the start, or one of the p bytes differs
  // from p. A last byte of 0, or an empty block, removes nothing.
  short dePadStream(CDataBlock& in, CDataBlock& out) override;
};

// Zero bytes up to the next multiple of 8 (none when the length is one);
// de-padding removes every trailing zero byte, those of the data included.
// Always 0.
class QOCRY32_API CNullStrAlg : public CStrPadAlg {
 public:
  short padStream(CDataBlock& in, CDataBlock& out) override;
  short dePadStream(CDataBlock& in, CDataBlock& out) override;
};
