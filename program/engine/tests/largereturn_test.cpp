// A large return: hundreds of rental properties and termination payments,
// with records out of instance order, stray and duplicate records and every
// kind of cell, recalculated and compared cell by cell with a table kept in
// tests/data. The table holds the 12 bytes of each plain cell and a digest of
// the text, list or worksheet set of each pointer cell.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/rtl/classes.h"
#include "program/engine/extended.h"
#include "program/engine/fieldstore.h"
#include "program/engine/listops.h"
#include "program/engine/recalc.h"
#include "program/engine/tests/estimate_fixture.h"
#include "program/engine/worksheets.h"

namespace largereturn_test {

namespace {

constexpr int RentalProperties = 400;
constexpr int TerminationPayments = 400;

class LargeReturnTest : public EstimateFixture {};

// A number from [0, bound) taken from the generator's own output, which is the
// same on every platform.
unsigned Pick(std::mt19937& rng, unsigned bound) { return static_cast<unsigned>(rng() % bound); }

// An amount in cents between 0 and `dollars`.
long double Amount(std::mt19937& rng, unsigned dollars) {
  return static_cast<long double>(Pick(rng, dollars * 100)) / 100;
}

void Grid(int id, const std::vector<std::string>& cells) {
  ClearField(id);
  TStringList* list = NewStringList();
  for (const std::string& cell : cells) {
    StringListAdd(list, cell);
  }
  SetFieldLst(id, list);
}

void SetTyped(int id, TFieldKind kind, long double value) {
  SetFieldKind(id, kind);
  SetFieldVal(id, value, false);
}

// Saves the area as instance n of the set: mostly at the end, now and then
// somewhere inside the set, so that instances do not stand in order.
void SaveInstance(std::mt19937& rng, TWorksheetSet& set, int n, bool atEnd) {
  const std::size_t position = atEnd || Pick(rng, 10) != 0 ? set.size() : Pick(rng, set.size() + 1);
  InsertAreaRecords(set, position, n);
  ZeroCurrentRecordArea();
}

void AddRentalProperties(std::mt19937& rng, int count) {
  TWorksheetSet& set = *CreateWorksheetSet(4);
  for (int n = 1; n <= count; ++n) {
    ZeroCurrentRecordArea();
    if (Pick(rng, 3) == 0) {
      SetFieldStr(710, "Property at " + std::to_string(n) + " Long Street", false);
    }
    if (Pick(rng, 4) == 0) {
      SetFieldStr(711, "Unit " + std::to_string(n % 100), false);
    }
    SetFieldVal(717, Amount(rng, 40000), false);
    if (Pick(rng, 3) == 0) {
      SetFieldVal(718, Amount(rng, 2000), false);
    }
    if (Pick(rng, 4) == 0) {
      SetFieldVal(742, Amount(rng, 1500), false);
    }
    for (int id = 720; id <= 738; ++id) {
      if (Pick(rng, 3) == 0) {
        SetTyped(id, Pick(rng, 2) == 0 ? fkCents : fkDollars, Amount(rng, 6000));
      }
    }
    if (Pick(rng, 10) == 0) {
      SetFieldVal(728, EnteredZero, false);
    }
    if (Pick(rng, 8) == 0) {
      SetTyped(1120, fkInteger, Pick(rng, 20));
    }
    if (Pick(rng, 8) == 0) {
      Grid(1150, {"Agent", std::to_string(Pick(rng, 900)), "Repairs", std::to_string(Pick(rng, 900))});
    }
    if (Pick(rng, 10) == 0) {
      SetFieldChecked(1160);
    }
    SaveInstance(rng, set, n, n == count);
  }
}

void AddTerminationPayments(std::mt19937& rng, int count) {
  TWorksheetSet& set = *CreateWorksheetSet(2);
  static const char* const unreadable[] = {"", "31/02/2001", "  /  /    ", "15/13/2000"};
  for (int n = 1; n <= count; ++n) {
    ZeroCurrentRecordArea();
    if (Pick(rng, 5) == 0) {
      SetFieldStr(713, unreadable[Pick(rng, 4)], false);
    } else {
      SetFieldStr(713,
                  std::to_string(1 + Pick(rng, 28)) + "/" + std::to_string(1 + Pick(rng, 12)) + "/" +
                      std::to_string(2000 + Pick(rng, 2)),
                  false);
    }
    if (Pick(rng, 6) == 0) {
      SetFieldChecked(711);
    }
    if (Pick(rng, 6) == 0) {
      SetFieldChecked(712);
    } else if (Pick(rng, 4) == 0) {
      SetFieldUnchecked(712);
    }
    for (int id : {714, 721, 722, 725, 726, 727, 728}) {
      if (Pick(rng, 2) == 0) {
        SetTyped(id, Pick(rng, 3) == 0 ? fkCents : fkDollars, Amount(rng, 20000));
      }
    }
    if (Pick(rng, 10) == 0) {
      SetFieldStr(1101, "Payer of payment " + std::to_string(n), false);
    }
    SaveInstance(rng, set, n, n == count);
  }
}

std::unique_ptr<TWorksheetRecord> Record(int instance, int id, long double value) {
  auto record = std::make_unique<TWorksheetRecord>();
  record->Instance = static_cast<std::uint16_t>(instance);
  record->FieldId = id;
  record->Cell = TFieldCell{};
  record->Cell.Kind = fkDollars;
  const ExtendedBytes bytes = EncodeExtended(value);
  std::memcpy(record->Cell.Value, bytes.data(), bytes.size());
  return record;
}

// Records that no editing makes but a return file can hold: a second record
// of a field before and after the instance's own (the later one counts), one
// of instance 0, one above the last instance and one of a field outside the
// area. The loaders must treat them as they always have.
void AddStrayRecords(int kind, int countedField) {
  TWorksheetSet& set = *WorksheetSet(kind);
  const int last = WorksheetInstanceCount(&set);
  set.insert(set.begin(), Record(1, countedField, 777.25L));
  set.insert(set.end() - 1, Record(2, countedField, 333.5L));
  set.insert(set.begin() + 5, Record(0, countedField, 1000));
  set.insert(set.begin() + 7, Record(last + 3, countedField, 5000));
  set.insert(set.begin() + 9, Record(4, 96, 12345));
}

void BuildLargeReturn() {
  std::mt19937 rng(20010630);
  ClearFieldStore();
  SetNewReturnDefaults();
  SetFieldChecked(2);
  SetFieldChecked(4);
  SetFieldStr(7, "Citizen-Longname", false);
  SetFieldStr(8, "Jo", false);
  SetFieldStr(27, "01/01/1946", false);
  std::vector<std::string> payers;
  for (int p = 0; p < 8; ++p) {
    payers.insert(payers.end(), {"Payer " + std::to_string(p), "", "9000", "100", "200", "2000"});
  }
  Grid(404, payers);
  Grid(408, {"Allowance", "1200", "300", "50", "", "", "", "", "", "2"});
  Grid(462, {"Union fees", "450", "Subscriptions", "120"});
  Grid(492, {"Kim", "9", "", "", "365", "376", "376"});
  Grid(972, {"01/07/2000", "31/12/2000", "", "", "", ""});
  for (const auto& [id, value] : std::initializer_list<std::pair<int, long double>>{
           {146, 2000}, {151, 500},  {285, 30000}, {288, -4000}, {302, 2000}, {315, 500}, {180, 800},
           {187, 1200}, {190, 300},  {440, 150},   {590, 300},   {591, 120},  {210, 600}, {214, 250},
           {216, 300},  {219, 50},   {502, 300},   {504, 100},   {531, 20},   {460, 600}, {270, 25000},
           {118, 2},    {126, 2500}, {544, 8000},  {824, 2000},  {77, 700},   {226, 10},  {488, 100}}) {
    SetFieldVal(id, value, false);
  }
  SetTyped(58, fkCents, 1500.5L);
  SetFieldVal(819, 1, false);
  SetFieldStr(268, "01/01/2001", false);
  SetFieldStr(269, "30/06/2001", false);
  SetFieldStr(262, "Citizen", false);
  SetFieldChecked(860);

  AddRentalProperties(rng, RentalProperties);
  AddTerminationPayments(rng, TerminationPayments);
  AddStrayRecords(4, 717);
  AddStrayRecords(2, 728);
  // Sets that are only looked at for whether they hold anything.
  for (int kind : {13, 469}) {
    ZeroCurrentRecordArea();
    SetFieldVal(717, 100, false);
    InsertAreaRecords(*CreateWorksheetSet(kind), 0, 1);
    ZeroCurrentRecordArea();
  }
}

// FNV-1a over the canonical bytes of pointer cells.
struct Digest {
  std::uint64_t value = 14695981039346656037ull;
  void Add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
      value = (value ^ bytes[i]) * 1099511628211ull;
    }
  }
  void Add(const std::string& text) {
    const auto size = static_cast<std::uint32_t>(text.size());
    Add(&size, sizeof size);
    Add(text.data(), text.size());
  }
};

void AddCell(Digest& digest, const TFieldCell& cell) {
  digest.Add(&cell.Kind, 1);
  switch (cell.Kind) {
    case fkLongText:
      digest.Add(CellText(cell));
      break;
    case fkList: {
      const TStringList* list = CellList(cell);
      const int count = list == nullptr ? -1 : list->Count();
      digest.Add(&count, sizeof count);
      for (int i = 0; i < count; ++i) {
        digest.Add(list->Strings(i));
      }
      break;
    }
    case fkWorksheets: {
      const TWorksheetSet* set = CellWorksheets(cell);
      const std::uint64_t count = set == nullptr ? 0 : set->size();
      digest.Add(&count, sizeof count);
      for (std::uint64_t i = 0; i < count; ++i) {
        const TWorksheetRecord& record = *(*set)[i];
        digest.Add(&record.Instance, sizeof record.Instance);
        digest.Add(&record.FieldId, sizeof record.FieldId);
        AddCell(digest, record.Cell);
      }
      break;
    }
    default:
      digest.Add(&cell, sizeof cell);
      break;
  }
}

// One line per field: the id, then the cell's 12 bytes in hexadecimal, or
// for a pointer kind its kind and the digest of what it points to.
std::vector<std::string> CellTable() {
  std::vector<std::string> table;
  for (int id = 1; id <= FieldCount; ++id) {
    const TFieldCell& cell = FieldStore[id - 1];
    char text[64];
    if (cell.Kind == fkLongText || cell.Kind == fkList || cell.Kind == fkWorksheets) {
      Digest digest;
      AddCell(digest, cell);
      std::snprintf(text, sizeof text, "%d %d #%016llx", id, cell.Kind, static_cast<unsigned long long>(digest.value));
    } else {
      const auto* bytes = reinterpret_cast<const unsigned char*>(&cell);
      int at = std::snprintf(text, sizeof text, "%d ", id);
      for (std::size_t i = 0; i < sizeof cell; ++i) {
        at += std::snprintf(text + at, sizeof text - static_cast<std::size_t>(at), "%02x", bytes[i]);
      }
    }
    table.emplace_back(text);
  }
  return table;
}

std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

TEST_F(LargeReturnTest, RecalculationGivesTheKeptCells) {
  BuildLargeReturn();
  RecalculateTotals();
  const std::vector<std::string> actual = CellTable();

  const std::string kept = std::string(ENGINE_TEST_DATA_DIR) + "/large_return_cells.txt";
  const std::vector<std::string> expected = ReadLines(kept);
  const std::string written = ::testing::TempDir() + "large_return_cells.txt";
  if (expected != actual) {
    std::ofstream out(written);
    for (const std::string& line : actual) {
      out << line << '\n';
    }
  }
  ASSERT_EQ(expected.size(), actual.size()) << "the cells of this run are in " << written;
  for (std::size_t i = 0; i < actual.size(); ++i) {
    EXPECT_EQ(expected[i], actual[i]) << "the cells of this run are in " << written;
  }

  // A second run changes nothing.
  RecalculateTotals();
  EXPECT_EQ(CellTable(), actual);
}

}  // namespace

}  // namespace largereturn_test
