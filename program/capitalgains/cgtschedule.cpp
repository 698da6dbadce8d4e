#include "program/capitalgains/cgtschedule.h"

#include <array>
#include <map>
#include <string>

#include "platform/rtl/sysutils.h"
#include "program/capitalgains/cgtchoice.h"
#include "program/capitalgains/cgtrecords.h"
#include "program/capitalgains/fields.h"
#include "program/engine/extended.h"
#include "program/engine/fieldstore.h"

namespace {

// Fields of the return.
constexpr int kTotalGainsField = 169;
constexpr int kLossesCarriedField = 175;

// The method columns of the schedule: index, disc., other.
constexpr int kMethods = 3;
constexpr int kIndexCol = 0, kDiscCol = 1, kOtherCol = 2;

// Part A: the first (index) field of each of the seven rows.
constexpr int kPartARows[] = {711, 714, 717, 720, 723, 726, 729};
constexpr int kCollectablesRow = 720;
constexpr int kPartATotals = 732;
// Part B: the loss lines and their total.
constexpr int kLossLines[] = {735, 736, 737};
constexpr int kLossTotal = 738;
// Part D: current year, prior year, total (index field; the total cell after
// the three method cells).
constexpr int kCurrentApplied = 739;
constexpr int kPriorApplied = 743;
constexpr int kTotalApplied = 1101;
// Part E: non-active, active, totals.
constexpr int kNonActiveAfter = 1105;
constexpr int kActiveAfter = 1108;
constexpr int kTotalAfter = 1111;
// Part F: the discount from non-active and from active assets.
constexpr int kNonActiveDiscount = 1114;
constexpr int kActiveDiscount = 1115;
// Part H: total concessions, net capital gains and their total.
constexpr int kConcessions = 1125;
constexpr int kNetGains = 1128;
constexpr int kNetGainTotal = 1131;
// Part I: unapplied losses from collectables and from other assets.
constexpr int kCollectablesCarried = 1132;
constexpr int kOtherCarried = 1133;

// The row of an asset type code: its Part A row (index field), its Part B
// loss line, and whether it counts as active in Part E.
struct TGainGroup {
  int PartA = 0;
  int LossLine = 0;
  bool Active = false;
};
bool GroupOf(const std::string& code, TGainGroup& group) {
  const std::map<std::string, TGainGroup> groups = {
      {"SN", {711, 735, false}}, {"UN", {711, 735, false}}, {"SA", {723, 735, true}}, {"UA", {723, 735, true}},
      {"RN", {714, 736, false}}, {"RA", {726, 736, true}},  {"P", {717, 737, false}}, {"ON", {717, 737, false}},
      {"G", {729, 737, true}},   {"OA", {729, 737, true}},  {"A", {720, 737, false}},
  };
  const auto found = groups.find(code);
  if (found == groups.end()) return false;
  group = found->second;
  return true;
}

long double Whole(int field) { return GetFieldVal(field, true); }
void Put(int field, long double value) { SetFieldVal(field, value, false); }

// The applied losses of the three method columns split into a current-year
// and a prior-year part, the current-year losses used (`used`) taken first.
struct TSplit {
  std::array<long double, kMethods> Current{};
  std::array<long double, kMethods> Prior{};
};
TSplit SplitApplied(const std::array<long double, kMethods>& sums, long double used) {
  TSplit split;
  long double before = 0;  // the current parts of the columns before
  for (int col = 0; col < kMethods; ++col) {
    split.Current[col] = before + sums[col] < used ? sums[col] : used - before;
    split.Prior[col] = sums[col] - split.Current[col];
    before += split.Current[col];
  }
  return split;
}

// The sums of the rows, each addition cut to whole dollars.
class TScheduleSums {
 public:
  void Add(int field, long double amount) { fields_[field] = TruncateWhole(fields_[field] + amount); }
  long double Field(int field) const {
    const auto found = fields_.find(field);
    return found == fields_.end() ? 0 : found->second;
  }
  void AddApplied(std::array<long double, kMethods>& sums, int col, long double amount) {
    if (amount > 0) sums[col] = TruncateWhole(sums[col] + amount);
  }

  std::array<long double, kMethods> Collectable{};
  std::array<long double, kMethods> Other{};

 private:
  std::map<int, long double> fields_;
};

}  // namespace

void BuildCgtSchedule(TChoiceTable& table) {
  ZeroCurrentRecordArea();
  LoadCgtWorksheet(CgtScheduleKind, 1);

  TScheduleSums sums;
  for (int row = 1; row <= table.Rows(); ++row) {
    const TChoiceRow r = ReadChoiceRow(table, row);
    if (r.Deferred()) continue;
    TGainGroup group;
    const bool known = GroupOf(Trim(table.Cell(ccType, row)), group);
    const long double c = r.CollectApplied, o = r.OtherApplied;
    auto gain = [&](int col, long double amount) {
      if (known) {
        sums.Add(group.PartA + col, amount);
        sums.Add((group.Active ? kActiveAfter : kNonActiveAfter) + col, amount - c - o);
      }
      sums.AddApplied(sums.Collectable, col, c);
      sums.AddApplied(sums.Other, col, o);
    };
    auto loss = [&] {
      if (known) sums.Add(group.LossLine, r.Loss);
    };
    if (r.ChoiceReqd == "Yes") {
      if (r.Loss > 0)
        loss();
      else if (r.Method == "Indexed")
        gain(kIndexCol, r.Indexed);
      else if (r.Method == "Discount")
        gain(kDiscCol, r.Discount);
    } else if (r.ChoiceReqd == "No") {
      if (r.Loss > 0)
        loss();
      else if (r.Indexed > 0)
        gain(kIndexCol, r.Indexed);
      else if (r.Discount > 0)
        gain(kDiscCol, r.Discount);
      else if (r.Other > 0)
        gain(kOtherCol, r.Other);
    }
  }

  auto cut = [](const std::string& text) {
    long double value = 0;
    return TextToFloat(Trim(text), value) ? TruncateWhole(value) : 0;
  };
  const long double collectablesCarried =
      cut(table.Unapplied.PriorCollectable) + cut(table.Unapplied.CurrentCollectable);
  const long double otherCarried = cut(table.Unapplied.PriorOther) + cut(table.Unapplied.CurrentOther);

  std::array<long double, kMethods> totals{};
  for (int first : kPartARows)
    for (int col = 0; col < kMethods; ++col) totals[col] += sums.Field(first + col);
  // Collectable losses applied leave Parts A and E whole (current and prior
  // parts together); Part D shows the other losses only.
  const TSplit other = SplitApplied(sums.Other, table.Uco);

  SetFieldStr(CgtScheduleTitleField, CgtScheduleTitle, false);
  for (int first : kPartARows)
    for (int col = 0; col < kMethods; ++col) {
      const long double applied = first == kCollectablesRow ? sums.Collectable[col] : 0;
      Put(first + col, sums.Field(first + col) - applied);
    }
  for (int col = 0; col < kMethods; ++col) Put(kPartATotals + col, totals[col] - sums.Collectable[col]);

  long double losses = 0;
  for (int line : kLossLines) {
    Put(line, sums.Field(line));
    losses += sums.Field(line);
  }
  Put(kLossTotal, losses);

  long double current = 0, prior = 0;
  for (int col = 0; col < kMethods; ++col) {
    Put(kCurrentApplied + col, other.Current[col]);
    Put(kPriorApplied + col, other.Prior[col]);
    Put(kTotalApplied + col, other.Current[col] + other.Prior[col]);
    current += other.Current[col];
    prior += other.Prior[col];
  }
  Put(kCurrentApplied + kMethods, current);
  Put(kPriorApplied + kMethods, prior);
  Put(kTotalApplied + kMethods, current + prior);

  for (int col = 0; col < kMethods; ++col) {
    Put(kNonActiveAfter + col, sums.Field(kNonActiveAfter + col));
    Put(kActiveAfter + col, sums.Field(kActiveAfter + col));
    Put(kTotalAfter + col, sums.Field(kNonActiveAfter + col) + sums.Field(kActiveAfter + col));
  }
  SetFieldVal(kTotalGainsField, Whole(kPartATotals) + Whole(kPartATotals + 1) + Whole(kPartATotals + 2), false);
  Put(kNonActiveDiscount, TruncateWhole(Whole(kNonActiveAfter + kDiscCol) / 2));
  Put(kActiveDiscount, TruncateWhole(Whole(kActiveAfter + kDiscCol) / 2));
  Put(kCollectablesCarried, collectablesCarried);
  Put(kOtherCarried, otherCarried);
  SetFieldVal(kLossesCarriedField, collectablesCarried + otherCarried, false);
  WriteScheduleNetGains();

  SaveCgtWorksheet(CgtScheduleKind, 1);
}

void WriteScheduleNetGains() {
  // Part H: each method column after the discount and the concessions.
  std::array<long double, kMethods> concessions{};
  for (int first : cgt::kSchedulePartGRows)
    for (int col = 0; col < kMethods; ++col) concessions[col] += Whole(first + col);
  concessions[kDiscCol] += Whole(kNonActiveDiscount) + Whole(kActiveDiscount);
  long double net = 0;
  for (int col = 0; col < kMethods; ++col) {
    Put(kConcessions + col, concessions[col]);
    const long double gain = Whole(kTotalAfter + col) - concessions[col];
    Put(kNetGains + col, gain);
    net += gain;
  }
  Put(kNetGainTotal, net);
  SetFieldVal(cgt::kNetCapitalGainField, net, false);
}
