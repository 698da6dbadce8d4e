#include "program/engine/navstate.h"

std::int32_t CurSection = 0;
std::int32_t CurStep = 0;
std::vector<std::int32_t> PageHistory;

void ClearPageHistory() { PageHistory.clear(); }
