#include "program/engine/returnfile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "program/engine/estimate.h"
#include "program/engine/extended.h"
#include "program/engine/fieldstore.h"
#include "program/engine/recalc.h"
#include "program/engine/returncipher.h"
#include "program/engine/returnformat.h"
#include "program/engine/taxestimate.h"
#include "program/engine/tests/nosyncs.h"
#include "program/engine/worksheets.h"

namespace fs = std::filesystem;

namespace returnfile_test {

namespace {

const std::string Tfn = "123456782";

// --- Plain files built by hand ---------------------------------------------------------------

struct Plain {
  std::string bytes;
  Plain& Raw(const std::string& s) {
    bytes += s;
    return *this;
  }
  Plain& Byte(int b) {
    bytes.push_back(static_cast<char>(b));
    return *this;
  }
  Plain& Int32(std::int32_t v) {
    for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
    return *this;
  }
  Plain& Extended(long double v) {
    const ExtendedBytes b = EncodeExtended(v);
    bytes.append(reinterpret_cast<const char*>(b.data()), b.size());
    return *this;
  }
  // Signature, position and history.
  static Plain Header(const char* signature, int section, int step, const std::vector<int>& history) {
    Plain p;
    p.Raw(std::string(signature, ReturnSignatureLength)).Int32(section).Int32(step);
    p.Int32(static_cast<std::int32_t>(history.size()));
    for (int h : history) p.Int32(h);
    return p;
  }
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::string& data) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
}

// --- Store helpers -----------------------------------------------------------------------------

TStringList* MakeList(std::initializer_list<const char*> lines) {
  auto* list = new TStringList;
  for (const char* line : lines) list->Add(line);
  return list;
}

std::vector<std::string> Lines(const TStringList* list) {
  std::vector<std::string> out;
  if (list == nullptr) return out;
  for (int i = 0; i < list->Count(); ++i) out.push_back(list->Strings(i));
  return out;
}

std::unique_ptr<TWorksheetRecord> Record(int instance, int id) {
  auto r = std::make_unique<TWorksheetRecord>();
  std::memset(r.get(), 0, sizeof *r);
  r->Instance = static_cast<std::uint16_t>(instance);
  r->FieldId = id;
  return r;
}

std::unique_ptr<TWorksheetRecord> NumberRecord(int instance, int id, long double value) {
  auto r = Record(instance, id);
  r->Cell.Kind = fkDollars;
  const ExtendedBytes b = EncodeExtended(value);
  std::memcpy(r->Cell.Value, b.data(), b.size());
  return r;
}

std::unique_ptr<TWorksheetRecord> TextRecord(int instance, int id, const std::string& text) {
  auto r = Record(instance, id);
  EXPECT_TRUE(StoreCellText(r->Cell, text));
  return r;
}

std::unique_ptr<TWorksheetRecord> ListRecord(int instance, int id, TStringList* list) {
  auto r = Record(instance, id);
  r->Cell.Kind = fkList;
  SetCellPointer(r->Cell, list);
  return r;
}

// Puts a worksheet set into field 751 + kind.
TWorksheetSet* NewSet(int field) {
  auto* set = new TWorksheetSet;
  FieldStore[field - 1].Kind = fkWorksheets;
  SetCellPointer(FieldStore[field - 1], set);
  return set;
}

// --- Fixture ---------------------------------------------------------------------------------

class ReturnFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "returnfile.XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    oldCwd_ = fs::current_path();
    NewFieldStore();
    ReturnFileName.clear();
    CurSection = 0;
    CurStep = 0;
    ClearPageHistory();
    SetReturnFileErrorHook([this](const std::string& text) { errors_.push_back(text); });
    SetReturnFileCaptionHook([this](const std::string& text) { captions_.push_back(text); });
  }

  void TearDown() override {
    SetReturnFileErrorHook(nullptr);
    SetReturnFileCaptionHook(nullptr);
    FreeFieldStore();
    fs::current_path(oldCwd_);
    fs::remove_all(dir_);
  }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // The plain form of an enciphered return file.
  std::string Decipher(const std::string& path, const std::string& tfn = Tfn) const {
    const std::string out = Path("deciphered.plain");
    TransformFile(path, out, KeyFromText(tfn), false);
    std::string data = ReadFile(out);
    fs::remove(out);
    return data;
  }

  // Writes a hand-built plain file enciphered as a return file.
  void Encipher(const Plain& plain, const std::string& path, const std::string& tfn = Tfn) const {
    const std::string in = Path("to-encipher.plain");
    WriteFile(in, plain.bytes);
    TransformFile(in, path, KeyFromText(tfn), true);
    fs::remove(in);
  }

  // The plain form of the return in memory, as a save writes it.
  std::string PlainOfMemory() {
    const TReturnKey key = ReturnKeyOfStore();
    const std::string name = Path("memory.check");
    EXPECT_TRUE(SaveReturnFile(name, key));
    std::string plain = Decipher(name, key.Digits());
    fs::remove(name);
    return plain;
  }

  // Opens a file as Open does, with the number typed.
  bool Load(const std::string& path, const std::string& typed = Tfn) { return opened_.Open(path, TReturnKey(typed)); }

  // A return with a field of every kind, the entered-zero markers, a grid
  // list and a worksheet set of two instances with texts and lists.
  void FillEveryKind() {
    SetFieldStr(1, "123 456 782", false);  // kind 4, the tax file number
    SetFieldKind(2, fkInteger);            // kind 1 holding 0: still written
    SetFieldKind(3, fkInteger);
    SetFieldVal(3, 42, false);
    SetFieldVal(40, EnteredZero, false);  // kind 2 marker
    SetFieldVal(41, -1234.5L, false);
    SetFieldKind(42, fkCents);
    SetFieldVal(42, DerivedZero, false);  // kind 3 marker
    SetFieldKind(43, fkCents);
    SetFieldVal(43, 99.99L, false);
    SetFieldStr(7, "Citizen", false);  // kind 5
    SetFieldStr(576, "A first name that is long", false);
    SetFieldChecked(9);                    // 9 checked, 10 unchecked (not written)
    FieldStore[44 - 1].Kind = fkLongText;  // an empty text block
    SetCellPointer(FieldStore[44 - 1], NewShortStr(""));
    SetFieldLst(600, MakeList({"Row one\tA", "Row two\tB"}));

    TWorksheetSet* set = NewSet(751 + 4);
    set->push_back(NumberRecord(1, 1199, 5));
    set->push_back(ListRecord(1, 745, MakeList({"x", "", "y z"})));
    set->push_back(NumberRecord(1, 720, 300));
    set->push_back(TextRecord(1, 710, "Worksheet No.1"));  // kind 4
    set->push_back(ListRecord(2, 745, nullptr));           // a list record without a list
    set->push_back(TextRecord(2, 711, "Flat"));            // kind 5
    set->push_back(TextRecord(2, 710, ""));                // kind 5, empty
    set->push_back(NumberRecord(2, 717, 1000));

    CurSection = 22;
    CurStep = 7;
    PageHistory = {0, 101, 102, 2207};
  }

  fs::path dir_;
  fs::path oldCwd_;
  TOpenedReturn opened_;
  std::vector<std::string> errors_;
  std::vector<std::string> captions_;
};

// --- Layout ------------------------------------------------------------------------------------

TEST_F(ReturnFileTest, PlainLayoutOfEachKind) {
  SetFieldKind(5, fkInteger);             // kind 1, value 0
  SetFieldVal(6, EnteredZero, false);     // kind 2 marker
  SetFieldStr(7, "Lee", false);           // kind 5
  SetFieldLst(8, MakeList({"ab", "c"}));  // kind 7, two rows
  SetFieldChecked(30);                    // kind 6
  SetFieldStr(31, "0123456789", false);   // kind 4
  SetFieldKind(32, fkDollars);            // kind 2 holding 0: not written
  SetFieldUnchecked(33);                  // kind 6 unchecked: not written
  TWorksheetSet* set = NewSet(755);
  set->push_back(TextRecord(1, 710, "Worksheet No.1"));
  set->push_back(ListRecord(1, 745, MakeList({"q"})));
  CurSection = 3;
  CurStep = 2;
  PageHistory = {1, 302};
  SaveReturnFile(Path("LAYOUT.TAX"), ReturnKeyOfStore());

  Plain expected = Plain::Header(ReturnSignature, 3, 2, {1, 302});
  expected.Int32(5).Byte(1).Extended(0);
  expected.Int32(6).Byte(2).Extended(EnteredZero);
  expected.Int32(7).Byte(5).Byte(3).Raw("Lee");
  expected.Int32(8).Byte(7).Int32(10).Raw("ab\r\nc\r\n").Byte(0).Byte(0).Byte(0);
  expected.Int32(30).Byte(6).Byte(1).Raw(std::string(9, '\0'));
  expected.Int32(31).Byte(4).Byte(10).Raw("0123456789");
  expected.Int32(755).Byte(8).Int32(2);
  // Record: instance, field id, the cell with its pointer bytes zeroed, then the text.
  expected.Byte(1).Byte(0).Int32(710).Byte(4).Byte(0).Raw(std::string(10, '\0')).Byte(14).Raw("Worksheet No.1");
  expected.Byte(1).Byte(0).Int32(745).Byte(7).Byte(0).Raw(std::string(10, '\0'));
  expected.Int32(6).Raw("q\r\n").Byte(0).Byte(0).Byte(0);

  EXPECT_EQ(Decipher(Path("LAYOUT.TAX"), ""), expected.bytes);  // field 1 empty: the key of ""
  EXPECT_EQ(std::string(ReturnSignature).size(), 55u);
  EXPECT_EQ(ReturnSignature[54], ' ');
}

TEST_F(ReturnFileTest, EveryKindRoundTripsAndRewritesByteIdentical) {
  FillEveryKind();
  EXPECT_EQ(ReturnKeyOfStore().Digits(), Tfn);  // the digits of field 1
  EXPECT_TRUE(SaveReturnFile(Path("Every.TAX"), ReturnKeyOfStore()));
  const std::string first = ReadFile(Path("Every.TAX"));

  // Another return in memory, then read the file back.
  ClearFieldStore();
  SetFieldVal(5, 8, false);
  CurSection = 1;
  PageHistory = {7};
  Load(Path("Every.TAX"));
  EXPECT_TRUE(errors_.empty());
  EXPECT_TRUE(opened_.Loaded);
  EXPECT_EQ(ReturnFileName, Path("Every.TAX"));
  ASSERT_FALSE(captions_.empty());
  EXPECT_EQ(captions_.back(), "Morvane'2001 - " + Path("Every.TAX"));

  EXPECT_EQ(CurSection, 22);
  EXPECT_EQ(CurStep, 7);
  EXPECT_EQ(PageHistory, (std::vector<std::int32_t>{0, 101, 102, 2207}));
  EXPECT_TRUE(FieldEmpty(5));
  EXPECT_EQ(FieldKind(5), fkDollars);  // cleared, kind kept
  EXPECT_EQ(GetFieldStr(1), "123 456 782");
  EXPECT_EQ(FieldKind(2), fkInteger);
  EXPECT_EQ(GetFieldVal(3, false), 42);
  EXPECT_EQ(std::memcmp(FieldStore[40 - 1].Value, EncodeExtended(EnteredZero).data(), 10), 0);
  EXPECT_TRUE(FieldEnteredZero(40));
  EXPECT_EQ(GetFieldText(40), "0");
  EXPECT_EQ(GetFieldVal(41, false), -1234.5L);
  EXPECT_EQ(FieldKind(42), fkCents);
  EXPECT_EQ(std::memcmp(FieldStore[42 - 1].Value, EncodeExtended(DerivedZero).data(), 10), 0);
  EXPECT_EQ(GetFieldText(42), "0.00");
  EXPECT_EQ(GetFieldVal(43, false), 99.99L);
  EXPECT_EQ(GetFieldStr(7), "Citizen");
  EXPECT_EQ(GetFieldStr(576), "A first name that is long");
  EXPECT_TRUE(FieldChecked(9));
  EXPECT_EQ(FieldKind(10), fkNone);
  EXPECT_EQ(FieldKind(44), fkLongText);
  EXPECT_EQ(GetFieldStr(44), "");
  EXPECT_EQ(Lines(GetFieldLst(600)), (std::vector<std::string>{"Row one\tA", "Row two\tB"}));

  const TWorksheetSet* set = GetFieldWorksheets(755);
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(set->size(), 8u);
  const int order[][2] = {{1, 1199}, {1, 745}, {1, 720}, {1, 710}, {2, 745}, {2, 711}, {2, 710}, {2, 717}};
  for (std::size_t i = 0; i < set->size(); ++i) {
    EXPECT_EQ(static_cast<int>((*set)[i]->Instance), order[i][0]);
    EXPECT_EQ(static_cast<int>((*set)[i]->FieldId), order[i][1]);
  }
  EXPECT_EQ(Lines(CellPointer<TStringList>((*set)[1]->Cell)), (std::vector<std::string>{"x", "", "y z"}));
  EXPECT_EQ((*set)[3]->Cell.Kind, fkLongText);
  EXPECT_EQ(ShortStrText(CellPointer<unsigned char>((*set)[3]->Cell)), "Worksheet No.1");
  EXPECT_EQ((*set)[4]->Cell.Kind, fkList);
  ASSERT_NE(CellPointer<TStringList>((*set)[4]->Cell), nullptr);  // a new, empty list
  EXPECT_EQ(CellPointer<TStringList>((*set)[4]->Cell)->Count(), 0);
  EXPECT_EQ(DecodeExtended((*set)[7]->Cell.Value), 1000);

  // Written again from what was read: the same bytes.
  SaveReturnFile(Path("Again.TAX"), ReturnKeyOfStore());
  EXPECT_EQ(ReadFile(Path("Again.TAX")), first);
}

TEST_F(ReturnFileTest, DigestIsTheSha256OfThePlainReturn) {
  const auto sha256 = [](const std::string& text) {
    std::array<unsigned char, 32> digest{};
    unsigned int length = 0;
    EXPECT_EQ(EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr), 1);
    EXPECT_EQ(length, digest.size());
    return digest;
  };
  EXPECT_EQ(ReturnDigest(), sha256(PlainReturn()));  // the empty return
  FillEveryKind();
  const std::array<unsigned char, 32> filled = ReturnDigest();
  EXPECT_EQ(filled, sha256(PlainReturn()));
  SetFieldVal(3, 43, false);
  EXPECT_NE(ReturnDigest(), filled);
  EXPECT_EQ(ReturnDigest(), sha256(PlainReturn()));
}

TEST_F(ReturnFileTest, EmptiedShortTextIsWrittenAndReadsBackEmpty) {
  SetFieldStr(7, "Smith", false);
  ClearField(7);  // length 0, the old characters stay
  SaveReturnFile(Path("E.TAX"), ReturnKeyOfStore());
  const Plain expected = Plain::Header(ReturnSignature, 0, 0, {}).Int32(7).Byte(5).Byte(0);
  EXPECT_EQ(Decipher(Path("E.TAX"), ""), expected.bytes);

  SetFieldStr(7, "Jones", false);
  Load(Path("E.TAX"), "");
  EXPECT_EQ(FieldKind(7), fkShortText);
  EXPECT_EQ(GetFieldStr(7), "");
}

// --- Opening --------------------------------------------------------------------------------

TEST_F(ReturnFileTest, WrongTaxFileNumberLeavesTheReturnInMemory) {
  FillEveryKind();
  SaveReturnFile(Path("Mine.TAX"), ReturnKeyOfStore());
  ReturnFileName = Path("Mine.TAX");

  std::vector<TFieldCell> before(FieldStore, FieldStore + FieldCount);
  const auto history = PageHistory;
  Load(Path("Mine.TAX"), "123456783");

  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0], "Unable to open file - " + Path("Mine.TAX"));
  EXPECT_EQ(std::memcmp(before.data(), FieldStore, sizeof(TFieldCell) * FieldCount), 0);
  EXPECT_EQ(PageHistory, history);
  EXPECT_EQ(CurSection, 22);  // the position stays with the return
  EXPECT_EQ(CurStep, 7);
  EXPECT_TRUE(opened_.Key.Empty());
  EXPECT_FALSE(opened_.Loaded);
  EXPECT_EQ(ReturnFileName, Path("Mine.TAX"));
  EXPECT_TRUE(captions_.empty());
  EXPECT_EQ(Files(), (std::vector<std::string>{"Mine.TAX"}));  // no ".SEC" left
}

TEST_F(ReturnFileTest, FailedOpenKeepsTheNameAndThePositionOfTheReturnInMemory) {
  ReturnFileName = Path("Current.TAX");
  CurSection = 22;
  CurStep = 7;
  WriteFile(Path("Other.TAX"), std::string(40, 'x'));  // not a return file
  Load(Path("Other.TAX"));
  EXPECT_EQ(errors_, (std::vector<std::string>{"Unable to open file - " + Path("Other.TAX")}));

  WriteFile(Path("Tiny.TAX"), "abcde");  // shorter than a block
  EXPECT_THROW(Load(Path("Tiny.TAX")), ECipherException);
  EXPECT_THROW(Load(Path("Missing.TAX")), EInOutError);
  EXPECT_EQ(ReturnFileName, Path("Current.TAX"));
  EXPECT_EQ(CurSection, 22);
  EXPECT_EQ(CurStep, 7);
  EXPECT_FALSE(opened_.Loaded);
  EXPECT_EQ(Files(), (std::vector<std::string>{"Other.TAX", "Tiny.TAX"}));
}

// Far larger than any return: refused at once with the same message, unread.
TEST_F(ReturnFileTest, FileLargerThanAnyReturnIsRefusedUnread) {
  static int reads;
  reads = 0;
  ReturnFileOps.Read = [](int fd, void* buffer, std::size_t count) {
    ++reads;
    return SystemFileOperations.Read(fd, buffer, count);
  };
  SetFieldVal(61, 5, false);
  ReturnFileName = Path("Current.TAX");
  for (const std::size_t size : {MaxReturnFileSize + 1, std::size_t{100} << 20}) {
    errors_.clear();
    WriteFile(Path("Huge.TAX"), "");
    ASSERT_EQ(::truncate(Path("Huge.TAX").c_str(), static_cast<off_t>(size)), 0);  // sparse
    Load(Path("Huge.TAX"));
    EXPECT_EQ(errors_, (std::vector<std::string>{"Unable to open file - " + Path("Huge.TAX")}));
  }
  ReturnFileOps = SystemFileOperations;
  EXPECT_EQ(reads, 0);
  EXPECT_EQ(GetFieldVal(61, false), 5);
  EXPECT_EQ(ReturnFileName, Path("Current.TAX"));
  // The largest return the store can hold stays far below the bound.
  EXPECT_LT(1299u * (4 + 1 + 1 + 255) + 1000u * 140 * (18 + 1 + 255), MaxReturnFileSize);
}

TEST_F(ReturnFileTest, PreviousYearFileIsRead) {
  Plain p = Plain::Header(PreviousReturnSignature, 12, 3, {1, 1201});
  p.Int32(1).Byte(5).Byte(9).Raw(Tfn);
  p.Int32(61).Byte(2).Extended(2500);
  Encipher(p, Path("LAST.TAX"));
  Load(Path("LAST.TAX"));
  EXPECT_TRUE(errors_.empty());
  EXPECT_EQ(CurSection, 12);
  EXPECT_EQ(CurStep, 3);
  EXPECT_EQ(PageHistory, (std::vector<std::int32_t>{1, 1201}));
  EXPECT_EQ(GetFieldStr(1), Tfn);
  EXPECT_EQ(GetFieldVal(61, false), 2500);
  EXPECT_TRUE(opened_.Loaded);

  // Saved again, it carries this year's signature.
  SaveReturnFile(Path("LAST.TAX"), ReturnKeyOfStore());
  EXPECT_EQ(Decipher(Path("LAST.TAX")).substr(0, 55), ReturnSignature);
}

TEST_F(ReturnFileTest, FileEndingAfterTheHistoryIsAnEmptyReturn) {
  SetFieldVal(61, 5, false);
  SetFieldStr(7, "Old", false);
  Encipher(Plain::Header(ReturnSignature, 30, 4, {0, 3001, 3002}), Path("Empty.TAX"));
  Load(Path("Empty.TAX"));
  EXPECT_TRUE(FieldEmpty(61));
  EXPECT_EQ(GetFieldStr(7), "");
  EXPECT_EQ(CurSection, 30);
  EXPECT_EQ(CurStep, 4);
  EXPECT_EQ(PageHistory, (std::vector<std::int32_t>{0, 3001, 3002}));
  // Opened like any return: its name, the caption and the loaded flag together.
  EXPECT_EQ(captions_, (std::vector<std::string>{"Morvane'2001 - " + Path("Empty.TAX")}));
  EXPECT_TRUE(opened_.Loaded);
  EXPECT_EQ(ReturnFileName, Path("Empty.TAX"));

  // A history count beyond the end of the file takes what is there.
  Plain shortHistory = Plain::Header(ReturnSignature, 1, 2, {});
  shortHistory.bytes.resize(shortHistory.bytes.size() - 4);
  shortHistory.Int32(10).Int32(101).Int32(102);
  Encipher(shortHistory, Path("Hist.TAX"));
  Load(Path("Hist.TAX"));
  EXPECT_EQ(PageHistory, (std::vector<std::int32_t>{101, 102}));
}

TEST_F(ReturnFileTest, BadFieldIdIsRefusedAndLeavesTheReturnAsItWas) {
  FillEveryKind();
  ReturnFileName = Path("Mine.TAX");
  const std::string before = PlainOfMemory();

  Plain p = Plain::Header(ReturnSignature, 5, 1, {1, 501});
  p.Int32(5).Byte(1).Extended(17);
  p.Int32(1300).Byte(1).Extended(18);
  p.Int32(6).Byte(1).Extended(19);
  Encipher(p, Path("Bad.TAX"));
  Load(Path("Bad.TAX"));
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0], "Error reading file, field tag = 1300 last tag = 5");
  EXPECT_EQ(PlainOfMemory(), before);  // fields, position and history
  EXPECT_EQ(ReturnFileName, Path("Mine.TAX"));
  EXPECT_FALSE(opened_.Loaded);
  EXPECT_TRUE(captions_.empty());

  Encipher(Plain::Header(ReturnSignature, 0, 0, {}).Int32(0).Byte(1), Path("Zero.TAX"));
  Load(Path("Zero.TAX"));
  EXPECT_EQ(errors_.back(), "Error reading file, field tag = 0 last tag = 0");
  EXPECT_EQ(PlainOfMemory(), before);
  EXPECT_EQ(Files(), (std::vector<std::string>{"Bad.TAX", "Zero.TAX"}));  // no ".SEC" left
}

// The key of an Open: the digits of the number typed, or - with nothing typed
// after a return has been read - the digits of field 1 of the return in
// memory. A read keeps its key; a failed one leaves none.
TEST_F(ReturnFileTest, OpenKeysTheFileWithTheNumberTypedOrTheReturnInMemory) {
  SetFieldStr(1, Tfn, false);
  SetFieldVal(61, 7, false);
  ASSERT_TRUE(SaveReturnFile(Path("A.TAX"), ReturnKeyOfStore()));
  struct Case {
    const char* what;
    bool readBefore;
    const char* field1;
    const char* typed;
    bool read;
  };
  const Case cases[] = {
      {"typed with blanks: its digits", false, "", "123 456 782", true},
      {"nothing typed after a return was read: field 1", true, "123-456-782", "", true},
      {"nothing typed before any return was read: the empty key", false, Tfn.c_str(), "", false},
      {"a wrong number typed after a return was read", true, Tfn.c_str(), "987654321", false},
      {"the number typed wins over field 1", true, "987654321", Tfn.c_str(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    errors_.clear();
    ClearFieldStore();
    SetFieldStr(1, c.field1, false);
    opened_.Loaded = c.readBefore;
    opened_.Key = TReturnKey("555");  // the key of an earlier Open
    EXPECT_EQ(Load(Path("A.TAX"), c.typed), c.read);
    EXPECT_EQ(opened_.Loaded, c.read);
    EXPECT_EQ(opened_.Key.Digits(), c.read ? Tfn : "");
    EXPECT_EQ(GetFieldVal(61, false), c.read ? 7 : 0);
    EXPECT_EQ(errors_.size(), c.read ? 0u : 1u);
  }

  // A return just written is read back under the key of the store, whatever
  // an earlier Open typed.
  ClearFieldStore();
  SetFieldStr(1, "987 654 321", false);
  SetFieldVal(61, 8, false);
  ASSERT_TRUE(SaveReturnFile(Path("B.TAX"), ReturnKeyOfStore()));
  opened_.Loaded = false;
  opened_.Key = TReturnKey(Tfn);
  EXPECT_TRUE(opened_.Reopen(Path("B.TAX")));
  EXPECT_TRUE(opened_.Loaded);
  EXPECT_EQ(opened_.Key.Digits(), "987654321");
  EXPECT_EQ(GetFieldVal(61, false), 8);
}

// The key keeps the digits alone; a copy is a key of its own; closing the
// return wipes its key and keeps the mark that a return was read.
TEST_F(ReturnFileTest, KeyHoldsTheDigitsAndIsWipedWhenTheReturnCloses) {
  TReturnKey key(" 123-456 782\t");
  EXPECT_EQ(key.Digits(), Tfn);
  const TReturnKey copy = key;
  key.Wipe();
  EXPECT_TRUE(key.Empty());
  EXPECT_EQ(copy.Digits(), Tfn);

  opened_.Key = copy;
  opened_.Loaded = true;
  opened_.Close();
  EXPECT_TRUE(opened_.Key.Empty());
  EXPECT_TRUE(opened_.Loaded);
  EXPECT_EQ(copy.Digits(), Tfn);
}

TEST_F(ReturnFileTest, LetterCaseOfExistingFilesIsIgnored) {
  SetFieldStr(1, Tfn, false);
  SetFieldVal(61, 1, false);
  SaveReturnFile(Path("smith.tax"), ReturnKeyOfStore());
  Load(Path("SMITH.TAX"));
  EXPECT_TRUE(errors_.empty());
  EXPECT_EQ(GetFieldVal(61, false), 1);

  // Saving under another spelling keeps the old file as the ".BAK".
  SetFieldVal(61, 2, false);
  SaveReturnFile(Path("SMITH.TAX"), ReturnKeyOfStore());
  EXPECT_EQ(Files(), (std::vector<std::string>{"SMITH.BAK", "SMITH.TAX"}));
  Load(Path("SMITH.BAK"));
  EXPECT_EQ(GetFieldVal(61, false), 1);
}

TEST_F(ReturnFileTest, SavedReturnsExistMatchesAnyLetterCase) {
  fs::current_path(dir_);
  EXPECT_FALSE(SavedReturnsExist());
  fs::create_directory(Path("folder.TAX"));
  WriteFile(Path("notes.taxes"), "x");
  WriteFile(Path("smith.TAXT"), "x");
  EXPECT_FALSE(SavedReturnsExist());
  WriteFile(Path("jones.tax"), "x");
  EXPECT_TRUE(SavedReturnsExist());
  fs::remove(Path("jones.tax"));
  WriteFile(Path("Lee.Tax"), "x");
  EXPECT_TRUE(SavedReturnsExist());
}

// --- Saving --------------------------------------------------------------------------------

TEST_F(ReturnFileTest, SaveKeepsThePreviousVersionAsBak) {
  SetFieldStr(1, Tfn, false);
  SetFieldVal(61, 1, false);
  SaveReturnFile(Path("R.TAX"), ReturnKeyOfStore());
  const std::string v1 = ReadFile(Path("R.TAX"));
  WriteFile(Path("r.bak"), "stale");  // an old ".BAK" in another letter case
  SetFieldVal(61, 2, false);
  SaveReturnFile(Path("R.TAX"), ReturnKeyOfStore());
  EXPECT_EQ(Files(), (std::vector<std::string>{"R.BAK", "R.TAX"}));
  EXPECT_EQ(ReadFile(Path("R.BAK")), v1);
  struct stat st {};
  ASSERT_EQ(::stat(Path("R.TAX").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  EXPECT_FALSE(SaveReturnFile("", ReturnKeyOfStore()));  // nothing
  EXPECT_TRUE(errors_.empty());
  EXPECT_EQ(Files(), (std::vector<std::string>{"R.BAK", "R.TAX"}));
  EXPECT_FALSE(SaveReturnFile(Path("no-folder/R.TAX"), ReturnKeyOfStore()));  // cannot be created: reported
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0].rfind("Unable to save file - " + Path("no-folder/R.TAX") + " (", 0), 0u) << errors_[0];
  EXPECT_EQ(Files(), (std::vector<std::string>{"R.BAK", "R.TAX"}));

  // A return named like its own ".BAK" is its own previous version: saved again, it is replaced.
  errors_.clear();
  EXPECT_TRUE(SaveReturnFile(Path("X.BAK"), ReturnKeyOfStore()));
  SetFieldVal(61, 3, false);
  EXPECT_TRUE(SaveReturnFile(Path("X.BAK"), ReturnKeyOfStore()));
  EXPECT_TRUE(errors_.empty());
  EXPECT_EQ(Files(), (std::vector<std::string>{"R.BAK", "R.TAX", "X.BAK"}));
  Load(Path("X.BAK"));
  EXPECT_EQ(GetFieldVal(61, false), 3);
}

TEST_F(ReturnFileTest, FailedSaveLeavesThePreviousFileWhole) {
  // Two saves of different returns: the file and its ".BAK" differ.
  SetFieldStr(1, Tfn, false);
  SetFieldVal(61, 1, false);
  ASSERT_TRUE(SaveReturnFile(Path("R.TAX"), ReturnKeyOfStore()));
  SetFieldVal(61, 2, false);
  ASSERT_TRUE(SaveReturnFile(Path("R.TAX"), ReturnKeyOfStore()));
  const std::string previous = ReadFile(Path("R.TAX"));
  const std::string bak = ReadFile(Path("R.BAK"));
  ASSERT_NE(previous, bak);

  // A long return and a file-size limit below it: every write past it fails.
  for (int id = 1000; id < 1090; ++id) SetFieldStr(id, std::string(200, 'x'), false);
  struct rlimit old {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool saved = SaveReturnFile(Path("R.TAX"), ReturnKeyOfStore());
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(saved);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0], "Unable to save file - " + Path("R.TAX") + " (" + std::strerror(EFBIG) + ")");
  EXPECT_EQ(ReadFile(Path("R.TAX")), previous);
  EXPECT_EQ(ReadFile(Path("R.BAK")), bak);
  EXPECT_EQ(Files(), (std::vector<std::string>{"R.BAK", "R.TAX"}));  // no ".SEC", no temporary

  // A previous version that cannot become the ".BAK" is not replaced.
  fs::remove(Path("R.BAK"));
  fs::create_directories(Path("R.BAK/inside"));
  EXPECT_FALSE(SaveReturnFile(Path("R.TAX"), ReturnKeyOfStore()));
  EXPECT_EQ(errors_.size(), 2u);
  EXPECT_EQ(ReadFile(Path("R.TAX")), previous);
  EXPECT_EQ(Files(), (std::vector<std::string>{"R.BAK", "R.TAX"}));
}

// The plain form never reaches the disk: a save writes only enciphered
// bytes, an open writes nothing, and a ".SEC" file or a temporary of the same
// return (planted, or left by a save that was stopped) is removed, never
// written through.
TEST_F(ReturnFileTest, PlainFormNeverReachesTheDiskAndLeftoversAreRemoved) {
  static std::string written;
  static int writeOpens;
  written.clear();
  writeOpens = 0;
  ReturnFileOps.Open = [](const char* path, int flags, mode_t mode) {
    if ((flags & (O_WRONLY | O_RDWR | O_CREAT)) != 0) ++writeOpens;
    return SystemFileOperations.Open(path, flags, mode);
  };
  ReturnFileOps.Write = [](int fd, const void* data, std::size_t count) {
    written.append(static_cast<const char*>(data), count);
    return SystemFileOperations.Write(fd, data, count);
  };
  FillEveryKind();
  WriteFile(Path("victim"), "keep me");
  fs::create_symlink(Path("victim"), Path("R.SEC"));
  WriteFile(Path("R.TAX.new"), "stale");
  SaveReturnFile(Path("R.TAX"), ReturnKeyOfStore());
  EXPECT_EQ(Files(), (std::vector<std::string>{"R.TAX", "victim"}));
  EXPECT_EQ(written, ReadFile(Path("R.TAX")));  // the enciphered file, nothing else
  EXPECT_EQ(written.find("Electronic Sennick"), std::string::npos);

  SaveReturnFile(Path("R.TAX"), ReturnKeyOfStore());  // the ".BAK" is a copy of the enciphered file
  EXPECT_EQ(written.find("Electronic Sennick"), std::string::npos);
  EXPECT_EQ(ReadFile(Path("R.BAK")), ReadFile(Path("R.TAX")));

  fs::create_symlink(Path("victim"), Path("r.sec"));
  WriteFile(Path("R.TAX.new"), "stale");
  writeOpens = 0;
  written.clear();
  Load(Path("R.TAX"));
  ReturnFileOps = SystemFileOperations;
  EXPECT_TRUE(errors_.empty());
  EXPECT_TRUE(opened_.Loaded);
  EXPECT_EQ(writeOpens, 0);
  EXPECT_TRUE(written.empty());
  EXPECT_EQ(ReadFile(Path("victim")), "keep me");
  EXPECT_EQ(Files(), (std::vector<std::string>{"R.BAK", "R.TAX", "victim"}));
}

// --- A save stopped at any file operation ------------------------------------------------------

// Counts the file operations of a save and, at operation `At`, fails it (EIO)
// or kills the process.
struct Fault {
  static inline int count = 0;
  static inline int at = 0;
  static inline bool kill = false;
  static inline std::string renamedTo;  // the target of a rename that was struck
  static bool Strike() {
    if (++count != at) return false;
    if (kill) std::raise(SIGKILL);
    errno = EIO;
    return true;
  }
  static bool StrikeRename(const char* to) {
    renamedTo = to;
    const bool struck = Strike();
    if (!struck) renamedTo.clear();
    return struck;
  }
  static ReturnFileOperations Table() {
    return {
        [](const char* p, int f, mode_t m) { return Strike() ? -1 : SystemFileOperations.Open(p, f, m); },
        [](int fd, void* b, std::size_t n) -> ssize_t { return Strike() ? -1 : SystemFileOperations.Read(fd, b, n); },
        [](int fd, const void* b, std::size_t n) -> ssize_t {
          return Strike() ? -1 : SystemFileOperations.Write(fd, b, n);
        },
        [](int fd) { return Strike() ? -1 : SystemFileOperations.Fsync(fd); },
        [](int fd) {
          const bool fail = Strike();  // a failed close still closes
          const int rc = SystemFileOperations.Close(fd);
          return fail ? -1 : rc;
        },
        [](const char* a, const char* b) { return StrikeRename(b) ? -1 : SystemFileOperations.Rename(a, b); },
        [](const char* p) { return Strike() ? -1 : SystemFileOperations.Unlink(p); },
        [](int fd) { return Strike() ? -1 : SystemFileOperations.Datasync(fd); },
        [](const char* a, const char* b) { return Strike() ? -1 : SystemFileOperations.Link(a, b); },
    };
  }
};

class StoppedSaveTest : public ReturnFileTest {
 protected:
  void SetUp() override {
    ReturnFileTest::SetUp();
    // Three versions of a return: v0 is the ".BAK", v1 the file, v2 in memory.
    SetFieldStr(1, Tfn, false);
    for (int v = 0; v < 3; ++v) {
      SetFieldVal(61, v + 1, false);
      SetFieldStr(576, "Version " + std::to_string(v) + std::string(300, 'x').substr(0, 20 * v), false);
      ASSERT_TRUE(SaveReturnFile(Path("V.TAX"), ReturnKeyOfStore()));
      versions_[v] = ReadFile(Path("V.TAX"));
    }
    fs::remove(Path("V.TAX"));
    fs::remove(Path("V.BAK"));
  }
  // The file as a save leaves it (0600: the ".BAK" becomes the old file under
  // a second name) or as another program may (0644: the ".BAK" is a copy).
  void Reset(mode_t mode) {
    for (const auto& name : Files()) fs::remove(Path(name));
    WriteFile(Path("R.BAK"), versions_[0]);
    WriteFile(Path("R.TAX"), versions_[1]);
    ::chmod(Path("R.TAX").c_str(), mode);
    errors_.clear();
  }
  // Whatever the moment: the file is the old or the new return whole, the
  // version before it is kept whole, and no file holds the plain form. While
  // the file is the old return, the ".BAK" is the one before it; once the new
  // return is in place, the old one is the ".BAK" or, until the next open or
  // save finishes the save, the ".BAK"'s temporary.
  void ExpectWhole(bool saved) {
    const std::string file = ReadFile(Path("R.TAX"));
    EXPECT_TRUE(file == versions_[1] || file == versions_[2]);
    if (saved) {
      EXPECT_EQ(file, versions_[2]);
      EXPECT_EQ(Files(), (std::vector<std::string>{"R.BAK", "R.TAX"}));
    }
    const std::string bak = ReadFile(Path("R.BAK"));
    if (file == versions_[1]) {
      EXPECT_EQ(bak, versions_[0]);
    } else if (bak != versions_[1]) {
      EXPECT_EQ(bak, versions_[0]);
      EXPECT_EQ(ReadFile(Path("R.BAK.new")), versions_[1]);
    }
    for (const auto& name : Files()) {
      EXPECT_TRUE(name == "R.TAX" || name == "R.BAK" || name == "R.TAX.new" || name == "R.BAK.new") << name;
      EXPECT_EQ(ReadFile(Path(name)).find("Electronic Sennick"), std::string::npos) << name;
    }
  }
  // After what a stopped save left, the next open finishes it: a new return
  // that is whole takes the file's place, the file it replaces becomes the
  // ".BAK", and that is what is opened; anything else is as the open found
  // it, less the temporaries.
  void ExpectOpenFinishes() {
    const bool wholeNew = fs::exists(Path("R.TAX.new")) && ReadFile(Path("R.TAX.new")) == versions_[2];
    const std::string file = ReadFile(Path("R.TAX"));
    const std::string expected = wholeNew ? versions_[2] : file;
    errors_.clear();
    ASSERT_TRUE(Load(Path("R.TAX")));
    EXPECT_TRUE(errors_.empty());
    EXPECT_EQ(Files(), (std::vector<std::string>{"R.BAK", "R.TAX"}));
    EXPECT_EQ(ReadFile(Path("R.TAX")), expected);
    EXPECT_EQ(ReadFile(Path("R.BAK")), expected == versions_[2] ? versions_[1] : versions_[0]);
    EXPECT_EQ(GetFieldRounded(61), expected == versions_[2] ? 3 : 2);  // the version read
  }
  // The names and bytes in the folder, to put back.
  std::map<std::string, std::string> Snapshot() const {
    std::map<std::string, std::string> files;
    for (const auto& name : Files()) files[name] = ReadFile(Path(name));
    return files;
  }
  void Restore(const std::map<std::string, std::string>& files) {
    for (const auto& name : Files()) fs::remove(Path(name));
    for (const auto& [name, data] : files) {
      WriteFile(Path(name), data);
      ::chmod(Path(name).c_str(), 0600);
    }
  }
  std::string versions_[3];
};

TEST_F(StoppedSaveTest, FailingAnyOperationLeavesAWholeReturn) {
  for (const mode_t mode : {0600, 0644}) {
    SCOPED_TRACE(mode);
    bool struck = true;
    for (int k = 1; struck; ++k) {
      SCOPED_TRACE(k);
      Reset(mode);
      Fault::count = 0;
      Fault::at = k;
      Fault::kill = false;
      Fault::renamedTo.clear();
      ReturnFileOps = Fault::Table();
      const bool saved = SaveReturnFile(Path("R.TAX"), ReturnKeyOfStore());
      ReturnFileOps = SystemFileOperations;
      struck = Fault::count >= k;
      EXPECT_EQ(saved, !struck);
      EXPECT_EQ(saved, errors_.empty());
      ExpectWhole(saved);
      if (!saved) {
        EXPECT_EQ(errors_[0].rfind("Unable to save file - " + Path("R.TAX") + " (", 0), 0u);
      }
    }
    struct stat st {};
    ASSERT_EQ(::stat(Path("R.BAK").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);  // private whatever the old file's mode
  }
}

TEST_F(StoppedSaveTest, KillingTheSaveAtAnyOperationLeavesAWholeReturn) {
  for (const mode_t mode : {0600, 0644}) {
    SCOPED_TRACE(mode);
    for (int k = 1;; ++k) {
      SCOPED_TRACE(k);
      Reset(mode);
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        Fault::count = 0;
        Fault::at = k;
        Fault::kill = true;
        ReturnFileOps = Fault::Table();
        SaveReturnFile(Path("R.TAX"), ReturnKeyOfStore());
        std::_Exit(0);
      }
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
      ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0));
      ExpectWhole(!killed);
      if (!killed) break;
      // The next open finishes the stopped save; so does the next save,
      // which keeps the file it replaces as the ".BAK" (also when the ".BAK"
      // is already that file).
      const std::map<std::string, std::string> left = Snapshot();
      ExpectOpenFinishes();
      Restore(left);
      SetFieldStr(1, Tfn, false);
      SetFieldVal(61, 3, false);
      SetFieldStr(576, "Version 2" + std::string(300, 'x').substr(0, 40), false);
      const std::string before = ReadFile(Path("R.TAX"));
      ASSERT_TRUE(SaveReturnFile(Path("R.TAX"), ReturnKeyOfStore()));
      EXPECT_EQ(Files(), (std::vector<std::string>{"R.BAK", "R.TAX"}));
      EXPECT_EQ(ReadFile(Path("R.BAK")), before);
      EXPECT_EQ(ReadFile(Path("R.TAX")), versions_[2]);
    }
  }
}

// The program's own file becomes the ".BAK" under a second name: nothing is
// read, copied or written but the new return. A file that has other names,
// or that a file system cannot link, is copied.
TEST_F(StoppedSaveTest, OwnFileBecomesTheBakWithoutACopy) {
  static std::string written;
  static int reads;
  const auto counting = [] {
    written.clear();
    reads = 0;
    ReturnFileOperations ops = SystemFileOperations;
    ops.Read = [](int fd, void* b, std::size_t n) {
      ++reads;
      return SystemFileOperations.Read(fd, b, n);
    };
    ops.Write = [](int fd, const void* b, std::size_t n) {
      written.append(static_cast<const char*>(b), n);
      return SystemFileOperations.Write(fd, b, n);
    };
    return ops;
  };
  struct stat st {};

  Reset(0600);
  ASSERT_EQ(::stat(Path("R.TAX").c_str(), &st), 0);
  const ino_t old = st.st_ino;
  ReturnFileOps = counting();
  ASSERT_TRUE(SaveReturnFile(Path("R.TAX"), ReturnKeyOfStore()));
  ReturnFileOps = SystemFileOperations;
  EXPECT_EQ(written, versions_[2]);
  EXPECT_EQ(reads, 0);
  ASSERT_EQ(::stat(Path("R.BAK").c_str(), &st), 0);
  EXPECT_EQ(st.st_ino, old);
  EXPECT_EQ(st.st_nlink, 1u);
  EXPECT_EQ(ReadFile(Path("R.BAK")), versions_[1]);

  // A second name elsewhere: the ".BAK" is a copy, and the other name keeps the old file.
  Reset(0600);
  ASSERT_EQ(::link(Path("R.TAX").c_str(), Path("elsewhere").c_str()), 0);
  ReturnFileOps = counting();
  ASSERT_TRUE(SaveReturnFile(Path("R.TAX"), ReturnKeyOfStore()));
  ReturnFileOps = SystemFileOperations;
  EXPECT_EQ(written, versions_[2] + versions_[1]);  // the new return first
  EXPECT_EQ(ReadFile(Path("R.BAK")), versions_[1]);
  EXPECT_EQ(ReadFile(Path("elsewhere")), versions_[1]);
  fs::remove(Path("elsewhere"));

  // No links on this file system: a copy.
  Reset(0600);
  ReturnFileOps = counting();
  ReturnFileOps.Link = [](const char*, const char*) {
    errno = EPERM;
    return -1;
  };
  ASSERT_TRUE(SaveReturnFile(Path("R.TAX"), ReturnKeyOfStore()));
  ReturnFileOps = SystemFileOperations;
  EXPECT_TRUE(errors_.empty());
  EXPECT_EQ(written, versions_[2] + versions_[1]);  // the new return first
  EXPECT_EQ(ReadFile(Path("R.BAK")), versions_[1]);
  EXPECT_EQ(ReadFile(Path("R.TAX")), versions_[2]);
  EXPECT_EQ(Files(), (std::vector<std::string>{"R.BAK", "R.TAX"}));
}

// --- Damaged files ------------------------------------------------------------------------

// Two hostile files, enciphered under the tax file number 123 456 782.
// WILD.TAX: a worksheet record of kind 0 whose value bytes would be read as a
// text pointer once the instance is loaded (the termination payments of the
// recalculation load every instance). LEAK.TAX: a text in the current-record
// area at the top level, which the store owns and must free (checked under
// LeakSanitizer).
TEST_F(ReturnFileTest, HostileFilesLoadAndRecalculate) {
  for (const char* name : {"WILD.TAX", "LEAK.TAX"}) {
    SCOPED_TRACE(name);
    fs::copy_file(std::string(ENGINE_TEST_DATA_DIR) + "/" + name, Path(name));
    Load(Path(name));
    EXPECT_TRUE(errors_.empty());
    ASSERT_TRUE(opened_.Loaded);
    EXPECT_EQ(GetFieldStr(1), Tfn);
    if (std::string(name) == "WILD.TAX") {
      LoadWorksheetCells(WorksheetSet(2), 1);
      EXPECT_EQ(FieldKind(713), fkNone);
      EXPECT_EQ(GetFieldStr(713), "");
      EXPECT_EQ(GetFieldVal(727, false), 1000);
      ZeroCurrentRecordArea();
    } else {
      EXPECT_EQ(GetFieldStr(720), "hello");
    }
    RecalculateTotals();
    EXPECT_TRUE(SaveReturnFile(Path("again.TAX"), ReturnKeyOfStore()));
    ClearFieldStore();
  }
}

// A return whose days not liable for the surcharge (field 117) lie far below
// zero, as only a damaged or hand-made file holds them (in the plain form,
// enciphered here under the tax file number): the estimate reads the days as
// none, as the page's day edit would hold them, and works out the surcharge
// of the whole year (UndefinedBehaviorSanitizer saw the days overflow).
TEST_F(ReturnFileTest, DaysFarOutsideTheYearAreReadAsThePageHoldsThem) {
  std::ifstream in(std::string(ENGINE_TEST_DATA_DIR) + "/SURCHARGEDAYS.plain", std::ios::binary);
  const std::string plain((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::ofstream(Path("DAYS.TAX"), std::ios::binary) << TransformBytes(plain, KeyFromText(Tfn), true);
  ASSERT_TRUE(Load(Path("DAYS.TAX")));
  ASSERT_LT(GetFieldVal(117, false), -1e9L);
  RecalculateTotals();
  CalculateEstimate();
  const long double surcharge = EstimateWork.surcharge;
  EXPECT_GT(surcharge, 0);
  SetFieldVal(117, 0, false);
  CalculateEstimate();
  EXPECT_EQ(surcharge, EstimateWork.surcharge);
  ClearFieldStore();
}

// Two more, enciphered the same way, that put a value of another kind into
// field 133, the second member of a check pair that the recalculation sets
// (CHECK133.TAX: a text of 68 characters, written through the engine;
// FUZZ133.TAX: a saved return whose cipher block was changed so that a field
// id reads 133). Unchecking the partner must leave such a value whole, so
// that the store can be cleared and freed afterwards.
TEST_F(ReturnFileTest, AValueOfAnotherKindInACheckPairSurvivesTheRecalculation) {
  for (const char* name : {"CHECK133.TAX", "FUZZ133.TAX"}) {
    SCOPED_TRACE(name);
    fs::copy_file(std::string(ENGINE_TEST_DATA_DIR) + "/" + name, Path(name));
    ASSERT_TRUE(Load(Path(name)));
    EXPECT_TRUE(errors_.empty());
    const TFieldKind kind = FieldKind(133);
    ASSERT_TRUE(HoldsPointer(kind)) << int{kind};
    const std::string text = GetFieldText(133);
    if (std::string(name) == "CHECK133.TAX") {
      EXPECT_EQ(text.size(), 68u);
    }
    for (int run = 0; run < 2; ++run) {
      RecalculateTotals();
      EXPECT_EQ(FieldKind(133), kind);
      EXPECT_EQ(GetFieldText(133), text);
    }
    ClearFieldStore();
    EXPECT_EQ(FieldKind(133), fkNone);
  }
}

TEST_F(ReturnFileTest, FileCutShortRaisesTheInputOutputError) {
  Plain p = Plain::Header(ReturnSignature, 0, 0, {});
  p.Int32(5).Byte(1).Extended(17);
  p.Int32(6).Byte(1).Raw("abc");  // cut inside the value
  Encipher(p, Path("Cut.TAX"));
  SetFieldVal(5, 4, false);
  CurSection = 9;
  PageHistory = {901};
  ReturnFileName = Path("Current.TAX");
  const std::string before = PlainOfMemory();
  try {
    Load(Path("Cut.TAX"));
    FAIL() << "no error";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.ErrorCode, 100);
    EXPECT_EQ(e.Message(), "Read beyond end of file");
  }
  EXPECT_EQ(PlainOfMemory(), before);  // nothing of the file was taken
  EXPECT_EQ(ReturnFileName, Path("Current.TAX"));
  EXPECT_FALSE(opened_.Loaded);
  EXPECT_TRUE(opened_.Key.Empty());
  EXPECT_EQ(Files(), (std::vector<std::string>{"Cut.TAX"}));
}

TEST_F(ReturnFileTest, DamagedRecordsAreRefusedInBounds) {
  enum Outcome { Read, Refused, CutShort };
  struct Case {
    const char* what;
    Plain body;
    Outcome outcome;
  };
  // A worksheet set of one record: 18 bytes, then what follows the record.
  auto oneRecord = [](int id, int kind, const std::string& after) {
    Plain p;
    p.Int32(755).Byte(8).Int32(1);
    p.Byte(1).Byte(0).Int32(id).Byte(kind).Byte(0).Raw(std::string(10, '\xEE')).Raw(after);
    return p;
  };
  std::vector<Case> cases;
  cases.push_back(
      {"short text longer than its cell", Plain().Int32(7).Byte(5).Byte(20).Raw(std::string(20, 'A')), Read});
  cases.push_back({"list count beyond the file", Plain().Int32(8).Byte(7).Int32(0x7FFFFFFF).Raw("ab"), CutShort});
  cases.push_back({"negative list count", Plain().Int32(8).Byte(7).Int32(-5), Refused});
  cases.push_back({"list without a NUL", Plain().Int32(8).Byte(7).Int32(4).Raw("a\r\nb"), Read});
  cases.push_back({"worksheet count beyond the file", Plain().Int32(755).Byte(8).Int32(0x7FFFFFFF), CutShort});
  cases.push_back({"negative worksheet count", Plain().Int32(755).Byte(8).Int32(-1), Refused});
  cases.push_back({"list record with junk pointer bytes", oneRecord(711, 7, Plain().Int32(0).bytes), Read});
  cases.push_back({"text record with junk pointer bytes", oneRecord(1100, 4, "\x02xy"), Read});
  cases.push_back({"set inside a set", oneRecord(710, 8, ""), Refused});
  cases.push_back({"record of an unknown kind", oneRecord(710, 9, ""), Refused});
  cases.push_back({"record outside the current-record area", oneRecord(61, 2, ""), Refused});
  cases.push_back({"record with a negative list count", oneRecord(745, 7, Plain().Int32(-1).bytes), Refused});
  {
    // The same field twice in one instance, each record with its own text.
    Plain twice;
    twice.Int32(755).Byte(8).Int32(2);
    for (int i = 0; i < 2; ++i)
      twice.Byte(1).Byte(0).Int32(710).Byte(4).Byte(0).Raw(std::string(10, '\0')).Byte(2).Raw("ab");
    cases.push_back({"a field twice in one instance", twice, Refused});
  }
  cases.push_back({"kind 0", Plain().Int32(9).Byte(0), Refused});
  cases.push_back({"unknown kind", Plain().Int32(9).Byte(200), Refused});
  cases.push_back(
      {"field twice", Plain().Int32(576).Byte(4).Byte(12).Raw("Long text 12").Int32(576).Byte(1).Extended(3), Read});

  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A return in memory, and a file with a good record before the damaged one.
    ClearFieldStore();
    FillEveryKind();
    ReturnFileName = Path("Mine.TAX");
    const std::string before = PlainOfMemory();
    errors_.clear();
    Plain file = Plain::Header(ReturnSignature, 0, 0, {});
    file.Int32(2).Byte(1).Extended(5);
    file.Raw(c.body.bytes);
    Encipher(file, Path("D.TAX"));

    switch (c.outcome) {
      case Read:
        EXPECT_NO_THROW(Load(Path("D.TAX")));
        EXPECT_TRUE(errors_.empty());
        EXPECT_EQ(ReturnFileName, Path("D.TAX"));
        EXPECT_TRUE(SaveReturnFile(Path("D2.TAX"), ReturnKeyOfStore()));  // what was read can be written again
        break;
      case Refused:
        EXPECT_NO_THROW(Load(Path("D.TAX")));
        ASSERT_EQ(errors_.size(), 1u);
        EXPECT_EQ(errors_[0].rfind("Error reading file, field tag = ", 0), 0u) << errors_[0];
        EXPECT_NE(errors_[0].find(" last tag = 2"), std::string::npos) << errors_[0];
        break;
      case CutShort:
        EXPECT_THROW(Load(Path("D.TAX")), EInOutError);
        break;
    }
    if (c.outcome != Read) {
      EXPECT_EQ(PlainOfMemory(), before);
      EXPECT_EQ(ReturnFileName, Path("Mine.TAX"));
    }
  }
  // The last case: the later record of the field holds.
  EXPECT_EQ(FieldKind(576), fkInteger);
  EXPECT_EQ(GetFieldVal(576, false), 3);
}

TEST_F(ReturnFileTest, ShortTextLongerThanItsCellIsCut) {
  Encipher(Plain::Header(ReturnSignature, 0, 0, {})
               .Int32(7)
               .Byte(5)
               .Byte(20)
               .Raw("ABCDEFGHIJKLMNOPQRST")
               .Int32(61)
               .Byte(2)
               .Extended(4),
           Path("T.TAX"));
  Load(Path("T.TAX"));
  EXPECT_EQ(GetFieldStr(7), "ABCDEFGHI");
  EXPECT_EQ(FieldStore[7 - 1].Value[0], 9);
  EXPECT_EQ(FieldKind(8), fkNone);       // the cell after it is untouched
  EXPECT_EQ(GetFieldVal(61, false), 4);  // the next record is read in step
}

// Every cut and every changed byte of a full return: the file is either read
// whole, or refused (a message or the input/output error) with the return in
// memory left as it was.
TEST_F(ReturnFileTest, EveryTruncationAndCorruptionIsReadWholeOrRefused) {
  // A save for each damaged file, compared at once and removed.
  const engine_test::TNoSyncs noSyncs;
  FillEveryKind();
  SaveReturnFile(Path("Full.TAX"), ReturnKeyOfStore());
  const std::string plain = Decipher(Path("Full.TAX"));
  std::vector<std::string> damaged;
  for (std::size_t size = 0; size < plain.size(); ++size) damaged.push_back(plain.substr(0, size));
  for (std::size_t at = ReturnSignatureLength; at < plain.size(); ++at) {
    std::string bytes = plain;
    bytes[at] = static_cast<char>(bytes[at] ^ 0xA5);
    damaged.push_back(bytes);
  }

  int refused = 0;
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    SCOPED_TRACE(i);
    Load(Path("Full.TAX"));
    const std::string before = PlainOfMemory();
    errors_.clear();
    Plain file;
    file.bytes = damaged[i];
    Encipher(file, Path("Cut.TAX"));
    bool raised = false;
    try {
      Load(Path("Cut.TAX"));
    } catch (const EInOutError& e) {
      EXPECT_EQ(e.ErrorCode, 100);
      raised = true;
    }
    if (raised || !errors_.empty()) {
      ++refused;
      EXPECT_EQ(PlainOfMemory(), before);  // the position too
      EXPECT_EQ(ReturnFileName, Path("Full.TAX"));
    } else {
      EXPECT_EQ(ReturnFileName, Path("Cut.TAX"));
    }
  }
  EXPECT_GT(refused, 0);
  EXPECT_EQ(Files(), (std::vector<std::string>{"Cut.TAX", "Full.TAX"}));
}

}  // namespace

}  // namespace returnfile_test
