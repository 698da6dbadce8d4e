// The choices the program makes on the choice table when asked: deferment
// answers, methods, and the available capital losses applied to the gains in
// a fixed order of passes that also chooses the method of each row that
// still needs one. Collectable losses go only to collectable gains, other
// losses never to them; gains of non-active assets are served before those of
// active assets; within a group indexed and other gains come first, then the
// rows whose method is chosen here (by asset type and index factor), and
// discount gains last.
//
// Trust distribution rows are served with the other rows of their asset
// type: no row is set apart for a later pass.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "program/capitalgains/cgtchoice.h"
#include "program/capitalgains/cgtrecords.h"
#include "program/engine/textutil.h"

namespace {

// Between passes: the choice passes take the rows by asset type and index
// factor; the order the rows were built in is restored after.
constexpr const char* kByTypeAndFactor = "2,20";
constexpr const char* kBuildOrder = "17,18,19";

// The asset type groups that the passes serve.
enum class TGroup { Collectable, NonActive, Active };

bool InGroup(const std::string& cell, TGroup group) {
  const std::string type = Trim(cell);
  switch (group) {
    case TGroup::Collectable:
      return type == "A";
    case TGroup::NonActive:
      return type == "UN" || type == "SN" || type == "RN" || type == "ON" || type == "P";
    case TGroup::Active:
      return IsActiveAssetCode(type);
  }
  return false;
}

// The two kinds of loss, each with the column it is applied in.
enum class TLoss { Collectable, Other };

int LossColumn(TLoss loss) { return loss == TLoss::Collectable ? ccCollectApplied : ccOtherApplied; }

bool MethodEmpty(const TChoiceTable& table, int row) { return Trim(table.Cell(ccMethod, row)).empty(); }

// The gain a pass serves.
enum class TGain { Indexed, Discount, Other };

long double GainOf(const TChoiceRow& r, TGain gain) {
  return gain == TGain::Indexed ? r.Indexed : gain == TGain::Discount ? r.Discount : r.Other;
}

// The rows as the passes over one group read them, each read from its cells
// once and again only after a pass wrote into it, with whether the row is of
// the group (its asset type does not change while the passes run). Ac, Ao,
// Rc and Ro are refreshed from the column totals before a row is taken when
// a write has changed the table since they were last refreshed, so that a
// pass sees the same row and the same loss left as ReadChoiceRow gives it.
class TGroupRows {
 public:
  TGroupRows(TChoiceTable& table, TGroup group) : table_(table), group_(group) {
    rows_.reserve(static_cast<std::size_t>(table.Rows()));
    for (int row = 1; row <= table.Rows(); ++row) rows_.push_back(Read(row));
  }

  // Row `row` (from 1), once the kept values are up to date.
  const TChoiceRow& Take(int row) {
    if (changed_) {
      RefreshAppliedLosses(table_);
      changed_ = false;
    }
    return rows_[static_cast<std::size_t>(row - 1)].Cells;
  }
  bool InGroup(int row) const { return rows_[static_cast<std::size_t>(row - 1)].InGroup; }

  // A cell of the row written: the row is read again.
  void SetCell(int col, int row, const std::string& text) {
    table_.SetCell(col, row, text);
    rows_[static_cast<std::size_t>(row - 1)] = Read(row);
    changed_ = true;
  }
  // An applied loss as the shortest plain text of the amount. The table takes
  // no minus sign, so an amount below 0 is written as 0.
  void WriteLoss(int row, TLoss loss, long double amount) {
    SetCell(LossColumn(loss), row, FloatToStr(std::max<long double>(amount, 0)));
  }

  // The table's rows sorted by the columns listed, these with them.
  void SortRows(const char* columns) {
    const std::vector<std::size_t> order = table_.SortRows(columns);
    std::vector<TRow> sorted;
    sorted.reserve(rows_.size());
    for (std::size_t from : order) sorted.push_back(std::move(rows_[from]));
    rows_ = std::move(sorted);
    changed_ = true;
  }

 private:
  struct TRow {
    TChoiceRow Cells;
    bool InGroup = false;
  };
  TRow Read(int row) const { return {ReadRowCells(table_, row), ::InGroup(table_.Cell(ccType, row), group_)}; }

  TChoiceTable& table_;
  TGroup group_;
  std::vector<TRow> rows_;
  bool changed_ = true;
};

// One pass of the loss application: every row of the group that is not
// deferred and is taken by `takes`, with its gain above 0, gets what is left
// of the loss, up to its gain.
template <class Takes>
void ApplyToGains(TChoiceTable& table, TGroupRows& rows, TLoss loss, TGain gain, Takes takes) {
  for (int row = 1; row <= table.Rows(); ++row) {
    const TChoiceRow& r = rows.Take(row);
    if (r.Deferred() || !rows.InGroup(row) || !takes(r)) continue;
    const long double x = GainOf(r, gain);
    if (x <= 0) continue;
    const long double left = loss == TLoss::Collectable ? table.Rc : table.Ro;
    if (loss == TLoss::Collectable) {
      if (left >= x)
        rows.WriteLoss(row, loss, x);
      else if (left > 0)
        rows.WriteLoss(row, loss, left);
      continue;
    }
    const long double c = r.Collectable;
    if (left >= x || left + c >= x)
      rows.WriteLoss(row, loss, x - c);
    else if (left > 0)
      rows.WriteLoss(row, loss, gain == TGain::Discount ? left - c : left);
  }
}

// The choice pass: every row of the group that is not deferred, needs a
// method and has none, with both gains above 0, gets the method whose net
// gain is the lower once all the loss left is applied to it, and that loss.
void ChooseWhileApplying(TChoiceTable& table, TGroupRows& rows, TLoss loss) {
  for (int row = 1; row <= table.Rows(); ++row) {
    const TChoiceRow& r = rows.Take(row);
    if (r.Deferred() || !rows.InGroup(row)) continue;
    if (r.ChoiceReqd != kYesText || !MethodEmpty(table, row) || r.Indexed <= 0 || r.Discount <= 0) continue;
    const long double left = loss == TLoss::Collectable ? table.Rc : table.Ro;
    const long double c = loss == TLoss::Collectable ? 0 : r.Collectable;
    // The row's amounts before the writes read it again.
    const long double indexed = r.Indexed, discount = r.Discount;
    if (left >= indexed) {
      rows.SetCell(ccMethod, row, kIndexedMethod);
      rows.WriteLoss(row, loss, indexed - c);
    } else if ((discount - left) / 2 > indexed - left) {
      rows.SetCell(ccMethod, row, kIndexedMethod);
      rows.WriteLoss(row, loss, left - c);
    } else {
      rows.SetCell(ccMethod, row, kDiscountMethod);
      rows.WriteLoss(row, loss, left);
    }
  }
}

bool NoChoiceOr(const TChoiceRow& r, const char* method) { return r.ChoiceReqd == kNoText || r.Method == method; }

// The four passes over one group, with the sorts between them.
void ApplyToGroup(TChoiceTable& table, TLoss loss, TGroup group) {
  TGroupRows rows(table, group);
  ApplyToGains(table, rows, loss, TGain::Indexed, [](const TChoiceRow& r) { return NoChoiceOr(r, kIndexedMethod); });
  ApplyToGains(table, rows, loss, TGain::Other, [](const TChoiceRow& r) { return r.ChoiceReqd == kNoText; });
  rows.SortRows(kByTypeAndFactor);
  ChooseWhileApplying(table, rows, loss);
  ApplyToGains(table, rows, loss, TGain::Discount, [](const TChoiceRow& r) { return NoChoiceOr(r, kDiscountMethod); });
  table.SortRows(kBuildOrder);
}

}  // namespace

// The deferment and method passes write no loss: the kept values are
// refreshed once, as ReadChoiceRow would refresh them at each row.
void MakeDeferChoices(TChoiceTable& table) {
  RefreshAppliedLosses(table);
  for (int row = 1; row <= table.Rows(); ++row) {
    const TChoiceRow r = ReadRowCells(table, row);
    const std::string& answer = table.Cell(ccDefer, row);
    if (r.CanDefer != kYesText || !(answer.empty() || answer == kYesText)) continue;
    table.SetCell(ccDefer, row, table.Number(ccLoss, row) > 0 ? kNoText : kYesText);
  }
  CalculateNetCapitalGain(table);
}

void MakeMethodChoices(TChoiceTable& table) {
  RefreshAppliedLosses(table);
  for (int row = 1; row <= table.Rows(); ++row) {
    const TChoiceRow r = ReadRowCells(table, row);
    if (r.ChoiceReqd != kYesText || !MethodEmpty(table, row)) continue;
    table.SetCell(ccMethod, row, r.Discount / 2 > r.Indexed ? kIndexedMethod : kDiscountMethod);
  }
}

void ApplyCollectableLosses(TChoiceTable& table) {
  MakeDeferChoices(table);
  ApplyToGroup(table, TLoss::Collectable, TGroup::Collectable);
}

void ApplyOtherLosses(TChoiceTable& table) {
  ApplyToGroup(table, TLoss::Other, TGroup::NonActive);
  ApplyToGroup(table, TLoss::Other, TGroup::Active);
}
