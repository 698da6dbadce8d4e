// The return's fields that more than one part of the program reads, each
// under one name.
#pragma once

constexpr int kMaleField = 4;                // the taxpayer's sex: male (a check)
constexpr int kFemaleField = 5;              // the taxpayer's sex: female (a check)
constexpr int kTaxpayerBirthDateField = 27;  // the taxpayer's date of birth
constexpr int kOccupationCodeField = 38;     // the taxpayer's occupation code
constexpr int kTaxpayerTaxableIncome = 96;   // the taxpayer's taxable income
constexpr int kSeniorAnswerField = 922;      // the taxpayer is a senior Australian (1 yes)
