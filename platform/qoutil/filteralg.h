// The text filters: CASCIIFilterAlg writes octets as upper-case hexadecimal,
// CBase64Alg as Base64 on one line; unfilter restores the octets.
//
// A filter keeps no state between stages: every stage converts its own
// portion, and the texts of a FIRST, NEXT ... LAST run put together are the
// text of the whole data in one call (stage ONLY). A Base64 FIRST or NEXT
// portion is therefore a whole number of 3-octet groups, and every portion of
// text to unfilter a whole number of character groups (2 hexadecimal digits,
// 4 Base64 characters, which may be separated by CR, LF, blanks and tabs).
//
// In and out may be the same block. Results: 0, or one of the statuses below
// (a family byte and a code, as Error::returnCode gives them); out is
// unchanged after a failure.
#pragma once

#include "platform/qoutil/datablock.h"
#include "platform/qoutil/stage.h"

class CFilterAlg {
 public:
  enum : short {
    FILTER_BAD_LENGTH = 0x1302,  // a portion that is not whole groups, or text beyond 65535 characters
    FILTER_BAD_STAGE = 0x1304,   // a stage outside FIRST .. ONLY
    FILTER_BAD_TEXT = 0x1702,    // text that is not of the filter's form
  };

  virtual ~CFilterAlg();
  virtual short filter(CDataBlock& in, CDataBlock& out, EQO_STAGE stage) = 0;
  virtual short unfilter(CDataBlock& in, CDataBlock& out, EQO_STAGE stage) = 0;

  // The most characters a filter writes in one call (callers keep lengths in
  // 16 bits).
  static constexpr unsigned int kMaxText = 0xFFFF;
};

class CASCIIFilterAlg : public CFilterAlg {
 public:
  short filter(CDataBlock& in, CDataBlock& out, EQO_STAGE stage) override;
  // Upper- and lower-case digits are both read.
  short unfilter(CDataBlock& in, CDataBlock& out, EQO_STAGE stage) override;
};

class CBase64Alg : public CFilterAlg {
 public:
  short filter(CDataBlock& in, CDataBlock& out, EQO_STAGE stage) override;
  short unfilter(CDataBlock& in, CDataBlock& out, EQO_STAGE stage) override;
};
