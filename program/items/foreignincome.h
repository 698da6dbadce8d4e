// Foreign source income (item 19): the return's labels worked out from the
// answers and the tables of the item's pages.
#pragma once

// Works out item 19's labels (view flag clear) from the fields as stored,
// entered-zero markers included; a net amount below 0 counts 0:
//   189 pensions and annuities with a purchase price (835 less 837);
//   190 other net foreign income (interest, modified passive income,
//       offshore banking and any other foreign income, each net of its
//       deductions, and 865);
//   187 assessable foreign pensions without a purchase price (434 less
//       436), with the foreign employment income (437 less 964) unless
//       that is exempt (check 438); 188 "P" when 187 holds pension income
//       only;
//   191 exempt income: 417, with the exempt employment income;
//   192 the foreign tax credits, that on exempt employment income left out;
//   970 the gross foreign income, exempt employment income left out;
//   440 := 192.
void ForeignIncomeTotals();
