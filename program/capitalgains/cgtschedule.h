// The capital gains schedule: the single instance (instance 1) of worksheet
// kind 469, a summary of the year's capital gains by asset group and method,
// the losses applied, the discount, the small business concessions, the net
// capital gain and the losses carried forward. The choice table builds it
// when it is left by Next; the concession pages fill in its Parts G, J and K.
//
// Its fields reuse the current-record area: 710 the title, 711-734 Part A
// (gains by group, index / disc. / other), 735-738 Part B (current year
// losses), 739-746 and 1101-1104 Part D (losses applied; 747-749 and 1100 stay
// empty), 1105-1113 Part E (gains after losses), 1114-1115 Part F (the
// discount), 1116-1124 Part G, 1125-1131 Part H (net capital gains),
// 1132-1133 Part I (losses carried forward), 1134-1135 Part J, 1136-1139
// Part K.
#pragma once

class TChoiceTable;

constexpr int CgtScheduleTitleField = 710;
constexpr const char* CgtScheduleTitle = "Capital gains tax (CGT) schedule 2001";

// Builds the schedule from the choice table's rows, its kept values (the
// current-year losses used, Ucc and Uco) and its unapplied losses, keeping
// the stored Parts G, J and K; sets fields 169, 174 and 175. Leaves the
// current-record area empty.
void BuildCgtSchedule(TChoiceTable& table);

// Part H and field 174 from Parts E, F and G of the schedule loaded in the
// current-record area.
void WriteScheduleNetGains();
