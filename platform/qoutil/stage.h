// EQO_STAGE: the stage of a multi-stage operation (digest, filter, unfilter,
// encipher, decipher).
#pragma once

enum EQO_STAGE {
  FIRST = 1,  // the first portion: starts fresh state
  NEXT = 2,   // a middle portion: continues the running state
  LAST = 3,   // the last portion: continues, finishes and clears the state
  ONLY = 4,   // the whole data in one call
};
