#include "program/items/pensions.h"

#include <cmath>

long double BeneficiaryTaxOffset(long double allowances) {
  long double offset = (allowances - 6000) * 0.17L;
  if (allowances > 20000) offset += (allowances - 20000) * 0.13L;
  if (offset <= 0) return 0;
  return std::nearbyint(offset + 0.49L);
}

TOffsetCode OffsetCodeOf(bool s, bool i, bool p) {
  if (s && i && p) return {"J", 2};
  if (s && i) return {"J", 3};
  if (s && p) return {"Q", 4};
  if (i && p) return {"I", 1};
  if (s) return {"S", 0};
  if (i) return {"I", 0};
  if (p) return {"P", 0};
  return {"", 0};
}

TOffsetButtons OffsetButtonsOf(const std::string& code, int combination) {
  TOffsetButtons down;
  if (!code.empty()) {
    down.I = code[0] == 'I';
    down.P = code[0] == 'P';
    down.S = code[0] == 'S';
  }
  switch (combination) {
    case 1:
      down.I = down.P = true;
      break;
    case 2:
      down.S = down.I = down.P = true;
      break;
    case 3:
      down.S = down.I = true;
      break;
    case 4:
      down.S = down.P = true;
      break;
    default:
      break;
  }
  return down;
}

bool OffsetCodeNeedsSpouse(const std::string& code) { return code == "I" || code == "J" || code == "P" || code == "Q"; }

bool SpouseIsSenior(bool taxpayerMale, bool taxpayerFemale, TDateTime spouseBorn) {
  return (taxpayerMale && spouseBorn <= EncodeDate(1939, 12, 31)) ||
         (taxpayerFemale && spouseBorn <= EncodeDate(1936, 6, 30));
}
