#include "program/engine/depreciationflags.h"

bool WorkDepreciationEntered = false;
bool PrimaryDepreciationEntered = false;
bool NonPrimaryDepreciationEntered = false;
bool DepreciationInUseRent = false;

void ClearDepreciationFlags() {
  WorkDepreciationEntered = false;
  PrimaryDepreciationEntered = false;
  NonPrimaryDepreciationEntered = false;
  DepreciationInUseRent = false;
}
