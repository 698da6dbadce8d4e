// The tax estimate of the return: taxable income, tax, Medicare levy and
// surcharge, study-debt repayments, credits, tax offsets and the refund or
// tax payable, worked out from the field store and written back into it
// (fields 91, 192, 396, 397, 661 to 699 but 693, and 883).
#pragma once

// The result headings of field 699.
inline constexpr const char* EstimatedRefundText = "ESTIMATED REFUND DUE";
inline constexpr const char* EstimatedPayableText = "ESTIMATED TAX PAYABLE";

// The last day of birth that makes the taxpayer an adult for the year.
inline constexpr int AdultBirthYear = 1983;
inline constexpr int AdultBirthMonth = 6;
inline constexpr int AdultBirthDay = 30;

// Reads only the field store; writes only the field store, the scale
// register and the working values of the estimate. Asks and shows nothing.
void CalculateEstimate();
