/*
 * Defines the state that pages share as globals; the reset puts back the same values they start
 * with.
 */
#include "program/items/pagestate.h"

bool DeferredLossReturn = false;
bool RentDepreciationReturn = false;
std::int32_t WorksheetReturnInstance = 0;
std::int32_t DepreciationCarriedInstance = 0;

void ResetItemPageState() {
  DeferredLossReturn = false;
  RentDepreciationReturn = false;
  WorksheetReturnInstance = 0;
  DepreciationCarriedInstance = 0;
}
