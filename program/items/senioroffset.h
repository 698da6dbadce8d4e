// Item T2, the senior Australians tax offset: the pages decide whether the
// taxpayer can claim it (815) and record the tax offset code buttons (853)
// and letter (103); the amount is the assessment's.
#pragma once

#include <string>

namespace senior {

inline constexpr int kDecisionField = 815;  // 1 eligible so far, 2 not eligible
inline constexpr int kCodeButtonsField = 853;
inline constexpr int kCodeLetterField = 103;

// The code buttons' bits.
inline constexpr int kCodeA = 1;   // single, widowed or separated
inline constexpr int kCodeB = 2;   // apart by illness or nursing home, both eligible
inline constexpr int kCodeC = 4;   // apart by illness or nursing home, spouse not eligible
inline constexpr int kCodeD = 8;   // together, both eligible
inline constexpr int kCodeE = 16;  // together, spouse not eligible

// Every way of finding the taxpayer not eligible: the code fields 853 and
// 103 cleared, 815 := 2.
void MarkNotEligible();
// 815 := 1.
void MarkEligibleSoFar();

// The code letter of the buttons down. With A down, the spouse's taxable
// income and share of trust income (combined), whether the spouse was a
// senior Australian (923: 1 yes, 2 no) and the spouse's government
// pensions (271) choose among B (below 16883, senior), C (below 13536, not
// senior, pensions of at least 1), D (below 11730, senior) and E (below
// 9100, not senior, pensions of at least 1), in that order, else "A". With
// A up, the first of B to E that is down; empty when none is.
std::string CodeLetter(int buttons, long double combined, int spouseSenior, long double spousePensions);

}  // namespace senior
