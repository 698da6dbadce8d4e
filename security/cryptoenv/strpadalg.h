// CStrPadAlg: the interface of the stream paddings of symmetric
// encipherment. In and out may be the same block.
#pragma once

#include "platform/qoutil/qoutil.h"
#include "security/cryptoenv/qocryapi.h"

class QOCRY32_API CStrPadAlg {
 public:
  virtual ~CStrPadAlg();
  virtual short padStream(CDataBlock& in, CDataBlock& out) = 0;
  virtual short dePadStream(CDataBlock& in, CDataBlock& out) = 0;
};
