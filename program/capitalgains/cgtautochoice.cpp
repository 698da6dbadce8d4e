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

// An applied loss as the shortest plain text of the amount. The table takes
// no minus sign, so an amount below 0 is written as 0.
void WriteLoss(TChoiceTable& table, int row, TLoss loss, long double amount) {
  table.SetCell(LossColumn(loss), row, FloatToStr(std::max<long double>(amount, 0)));
}

bool MethodEmpty(const TChoiceTable& table, int row) { return Trim(table.Cell(ccMethod, row)).empty(); }

// The gain a pass serves.
enum class TGain { Indexed, Discount, Other };

long double GainOf(const TChoiceRow& r, TGain gain) {
  return gain == TGain::Indexed ? r.Indexed : gain == TGain::Discount ? r.Discount : r.Other;
}

// One pass of the loss application: every row of the group that is not
// deferred and is taken by `takes`, with its gain above 0, gets what is left
// of the loss, up to its gain.
template <class Takes>
void ApplyToGains(TChoiceTable& table, TLoss loss, TGroup group, TGain gain, Takes takes) {
  for (int row = 1; row <= table.Rows(); ++row) {
    const TChoiceRow r = ReadChoiceRow(table, row);
    if (r.Deferred() || !InGroup(table.Cell(ccType, row), group) || !takes(r)) continue;
    const long double x = GainOf(r, gain);
    if (x <= 0) continue;
    const long double left = loss == TLoss::Collectable ? table.Rc : table.Ro;
    if (loss == TLoss::Collectable) {
      if (left >= x)
        WriteLoss(table, row, loss, x);
      else if (left > 0)
        WriteLoss(table, row, loss, left);
      continue;
    }
    const long double c = r.Collectable;
    if (left >= x || left + c >= x)
      WriteLoss(table, row, loss, x - c);
    else if (left > 0)
      WriteLoss(table, row, loss, gain == TGain::Discount ? left - c : left);
  }
}

// The choice pass: every row of the group that is not deferred, needs a
// method and has none, with both gains above 0, gets the method whose net
// gain is the lower once all the loss left is applied to it, and that loss.
void ChooseWhileApplying(TChoiceTable& table, TLoss loss, TGroup group) {
  for (int row = 1; row <= table.Rows(); ++row) {
    const TChoiceRow r = ReadChoiceRow(table, row);
    if (r.Deferred() || !InGroup(table.Cell(ccType, row), group)) continue;
    if (r.ChoiceReqd != kYesText || !MethodEmpty(table, row) || r.Indexed <= 0 || r.Discount <= 0) continue;
    const long double left = loss == TLoss::Collectable ? table.Rc : table.Ro;
    const long double c = loss == TLoss::Collectable ? 0 : r.Collectable;
    if (left >= r.Indexed) {
      table.SetCell(ccMethod, row, kIndexedMethod);
      WriteLoss(table, row, loss, r.Indexed - c);
    } else if ((r.Discount - left) / 2 > r.Indexed - left) {
      table.SetCell(ccMethod, row, kIndexedMethod);
      WriteLoss(table, row, loss, left - c);
    } else {
      table.SetCell(ccMethod, row, kDiscountMethod);
      WriteLoss(table, row, loss, left);
    }
  }
}

bool NoChoiceOr(const TChoiceRow& r, const char* method) { return r.ChoiceReqd == kNoText || r.Method == method; }

// The four passes over one group, with the sorts between them.
void ApplyToGroup(TChoiceTable& table, TLoss loss, TGroup group) {
  ApplyToGains(table, loss, group, TGain::Indexed, [](const TChoiceRow& r) { return NoChoiceOr(r, kIndexedMethod); });
  ApplyToGains(table, loss, group, TGain::Other, [](const TChoiceRow& r) { return r.ChoiceReqd == kNoText; });
  table.SortRows(kByTypeAndFactor);
  ChooseWhileApplying(table, loss, group);
  ApplyToGains(table, loss, group, TGain::Discount, [](const TChoiceRow& r) { return NoChoiceOr(r, kDiscountMethod); });
  table.SortRows(kBuildOrder);
}

}  // namespace

void MakeDeferChoices(TChoiceTable& table) {
  for (int row = 1; row <= table.Rows(); ++row) {
    const TChoiceRow r = ReadChoiceRow(table, row);
    const std::string& answer = table.Cell(ccDefer, row);
    if (r.CanDefer != kYesText || !(answer.empty() || answer == kYesText)) continue;
    table.SetCell(ccDefer, row, table.Number(ccLoss, row) > 0 ? kNoText : kYesText);
  }
  CalculateNetCapitalGain(table);
}

void MakeMethodChoices(TChoiceTable& table) {
  for (int row = 1; row <= table.Rows(); ++row) {
    const TChoiceRow r = ReadChoiceRow(table, row);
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
