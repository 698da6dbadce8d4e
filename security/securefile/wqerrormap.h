// The translation of security-module results into the library's codes: one
// constant table of pairs (module code, library code), searched from the
// first pair and ended by a pair whose module code is 0. A module code that
// the table lacks stays as the module gave it.
#pragma once

#include "security/securefile/wqapiexport.h"

struct WqErrorPair {
  unsigned short smCode;
  unsigned short wqCode;
};

// The 87 pairs and the ending pair. 0x1604 stands twice, both times with
// 0xC0E2; 0x1807 (no environment selected) becomes WQ_NO_ENVIRONMENT.
constexpr int kWqErrorMapPairs = 87;
WQAPI32_API extern const WqErrorPair WqErrorMap[kWqErrorMapPairs + 1];

// The library's code for a security-module result: the second value of the
// first pair whose first value equals it, else the result unchanged. 0
// (success) stays 0.
WQAPI32_API unsigned short WqTranslate(short smResult);
