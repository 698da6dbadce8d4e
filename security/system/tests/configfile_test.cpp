/*
 * Checks the configuration stores, one over the registry and one over ini files, through the
 * interface they share: a current path, entries read and written below it, and keys listed or
 * deleted. The plain calls mostly report failure by their result and put the default in place,
 * while the Ex forms raise a CInvalidConfigException that carries the path and name concerned. A
 * registry key that cannot be opened raises from most plain calls too. Tests that need a key
 * create it first through the registry functions themselves, because the store does not make its
 * own path on writing.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/win32/tests/windows_folder.h"
#include "platform/win32/winfiles.h"
#include "platform/win32/winregistry.h"
#include "security/system/qosystem32.h"
#include "security/system/tests/recording_log.h"

namespace configfile_test {

namespace {

// What a raised CInvalidConfigException carried.
struct Raised {
  std::string text;
  std::string path;
  std::string name;
  unsigned int code;
};

// Runs `action`; the exception it raised, deleted, or nothing.
template <typename Action>
std::optional<Raised> RaisedBy(Action action) {
  // Exceptions of other types pass through and fail the test.
  try {
    action();
  } catch (CInvalidConfigException* e) {
    // Everything is copied into strings before Delete, since the texts may not outlive the
    // exception. A null error text becomes an empty one.
    Raised r{e->errorString() ? e->errorString() : "", e->path().c_str(), e->name().c_str(), e->errorCode()};
    e->Delete();
    return r;
  }
  return std::nullopt;
}

// Registry and ini files in a folder of the test's own.
class Config : public WindowsFolderTest {
 protected:
  // Creates each key path below HKEY_LOCAL_MACHINE.
  static void CreateKeys(std::initializer_list<const char*> paths) {
    for (const char* p : paths) {
      HKEY key = nullptr;
      // RegCreateKeyEx also makes the missing keys along the way, so "A\B\C1" brings A and B into
      // being. A failed ASSERT here ends this helper, not the test that called it.
      ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, p, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                ERROR_SUCCESS);
      RegCloseKey(key);
    }
  }
  static bool KeyExists(const char* p) {
    HKEY key = nullptr;
    // Any failure to open counts as absence, whatever its cause.
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, p, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
  }
};

TEST_F(Config, ThePathIsAStackOfBackslashSeparatedParts) {
  CRegistryConfig config("", HKEY_LOCAL_MACHINE);
  config.addPath("Software");
  EXPECT_STREQ(config.path(), "\\Software");  // an empty path gains a leading backslash
  config.addPath("Maker");
  EXPECT_STREQ(config.path(), "\\Software\\Maker");
  config.back().back();
  EXPECT_STREQ(config.path(), "");
  // Going back from an empty path changes nothing.
  config.back();
  EXPECT_STREQ(config.path(), "");
  // With no backslash left to cut at, the whole text is the last part and goes.
  config.path("NoBackslash").back();
  EXPECT_STREQ(config.path(), "");

  // The path buffer holds 255 characters and its zero; what would not fit is ignored.
  const std::string fits(255, 'a');
  config.path(fits.c_str());
  // One character too many, so the 255 characters set before stay in place; the path is neither
  // cut nor emptied.
  config.path(std::string(256, 'b').c_str());
  EXPECT_EQ(config.path(), fits);
  // 250 characters, the separating backslash and "1234" make exactly 255, the most that fits.
  config.path(std::string(250, 'c').c_str()).addPath("1234");
  EXPECT_EQ(std::string(config.path()).size(), 255u);
  // Even an empty part would bring its backslash, the 256th character, so the full path stays as
  // it was.
  config.addPath("");
  EXPECT_EQ(std::string(config.path()).size(), 255u);

  // Copies take the path and root and go their own way.
  config.path("Software\\Maker");
  // The copy comes from new and belongs to the caller.
  CConfigFile* copy = config.newCopy();
  copy->addPath("Sub");
  EXPECT_STREQ(copy->path(), "Software\\Maker\\Sub");
  EXPECT_STREQ(config.path(), "Software\\Maker");
  delete copy;
  CRegistryConfig assigned("Other", HKEY_CURRENT_USER);
  // Replaces both the path "Other" and the root HKEY_CURRENT_USER. The key is then created only
  // below HKEY_LOCAL_MACHINE, so the number can be written through one store and read through the
  // other only if the root was copied.
  assigned = config;
  EXPECT_STREQ(assigned.path(), "Software\\Maker");
  CreateKeys({"Software\\Maker"});
  EXPECT_EQ(assigned.writeNumber("N", 5), 1);
  unsigned int value = 0;
  EXPECT_EQ(config.readNumber("N", value, 0), 1);  // the root came along
  EXPECT_EQ(value, 5u);
}

TEST_F(Config, RegistryEntriesKeepTheirTypesAndLengths) {
  CreateKeys({"Software\\Maker"});
  CRegistryConfig config("Software\\Maker", HKEY_LOCAL_MACHINE);
  // The result is the number of characters written, not a mere 1 for success.
  EXPECT_EQ(config.writeString("Text", "abc"), 3);
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software\\Maker", 0, KEY_READ, &key), ERROR_SUCCESS);
  DWORD type = 0;
  DWORD size = 0;
  ASSERT_EQ(RegQueryValueEx(key, "Text", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_SZ);
  EXPECT_EQ(size, 3u);  // the characters without a terminating zero
  RegCloseKey(key);

  char buffer[10];
  EXPECT_EQ(config.readString("Text", buffer, sizeof buffer, nullptr), 3u);
  EXPECT_STREQ(buffer, "abc");
  // A value longer than the buffer cannot be read: the default, cut to fit, takes its place.
  ASSERT_EQ(config.writeString("Long", "abcdefghijkl"), 12);
  // A buffer of 4 holds three characters and the zero, so "xyz123" arrives as "xyz" and the result
  // is the 3 characters delivered. Without a default the buffer becomes an empty text and the
  // result is 0.
  EXPECT_EQ(config.readString("Long", buffer, 4, "xyz123"), 3u);
  EXPECT_STREQ(buffer, "xyz");
  EXPECT_EQ(config.readString("Long", buffer, 4, nullptr), 0u);
  EXPECT_STREQ(buffer, "");

  unsigned int value = 0;
  EXPECT_EQ(config.writeNumber("Number", 0xDEADBEEF), 1);
  EXPECT_EQ(config.readNumber("Number", value, 0), 1);
  EXPECT_EQ(value, 0xDEADBEEFu);
  EXPECT_EQ(config.writeHex("Hex", 255), 1);
  EXPECT_EQ(config.readHex("Hex", value, 0), 1);
  EXPECT_EQ(value, 255u);
  // The twelve bytes of "Long" do not fit a number, so the call gives 0 and the default 9 is
  // stored in the value.
  EXPECT_EQ(config.readNumber("Long", value, 9), 0);  // more than 4 bytes
  EXPECT_EQ(value, 9u);

  EXPECT_EQ(config.testKey("Sub"), 0);
  EXPECT_EQ(config.createKey("Sub", "Class"), 1);
  // Registry key names ignore case.
  EXPECT_EQ(config.testKey("sub"), 1);
  EXPECT_EQ(config.createKeyEx("Sub", nullptr), 1);  // an existing key opens
  EXPECT_EQ(config.deleteKey("Sub"), 1);
  EXPECT_EQ(config.deleteKey("Sub"), 0);
  EXPECT_EQ(config.deleteValue("Text"), 1);
  EXPECT_EQ(config.deleteValue("Text"), 0);

  // The name holds two backslashes in a row, which makes an empty part between them, and the
  // registry refuses it. The code of this exception is 0, unlike a key that cannot be opened,
  // which carries the system's error.
  const auto raised = RaisedBy([&] { config.createKeyEx("Bad\\\\Name", nullptr); });
  ASSERT_TRUE(raised);
  EXPECT_EQ(raised->text, "Unable to Create Registry Key : Software\\Maker : Bad\\\\Name");
  EXPECT_EQ(raised->code, 0u);
}

TEST_F(Config, ExFormsRaiseWhereThePlainFormsFail) {
  CreateKeys({"Software\\Maker"});
  CRegistryConfig config("Software\\Maker", HKEY_LOCAL_MACHINE);
  // The result is the length written, here 0, although the entry now exists.
  ASSERT_EQ(config.writeString("Empty", ""), 0);  // stored, but of length 0
  char buffer[16];

  // readStringEx: a missing value with a default is no failure.
  EXPECT_EQ(config.readStringEx("Missing", buffer, sizeof buffer, "dflt"), 4u);
  EXPECT_STREQ(buffer, "dflt");
  struct Case {
    const char* name;
    const char* defaultValue;
  };
  // All three end with a text of length 0, which is what readStringEx raises on. The last case
  // shows that a default stands in for a missing entry but not for one stored empty.
  for (const Case& c : {Case{"Missing", nullptr}, Case{"Missing", ""}, Case{"Empty", "dflt"}}) {
    const auto raised = RaisedBy([&] { config.readStringEx(c.name, buffer, sizeof buffer, c.defaultValue); });
    ASSERT_TRUE(raised) << c.name;
    EXPECT_EQ(raised->text, std::string("Invalid registry entry : Software\\Maker : ") + c.name);
    EXPECT_EQ(raised->path, "Software\\Maker");
    EXPECT_EQ(raised->name, c.name);
    EXPECT_EQ(raised->code, 0u);
  }

  // readNumberEx: the default is in place when the exception arrives.
  unsigned int value = 0;
  // The value is set before the raise, so a caller that catches the exception can go on with 77.
  const auto raised = RaisedBy([&] { config.readNumberEx("Missing", value, 77); });
  ASSERT_TRUE(raised);
  EXPECT_EQ(raised->text, "Invalid registry entry : Software\\Maker : Missing");
  EXPECT_EQ(value, 77u);
  EXPECT_TRUE(RaisedBy([&] { config.readHexEx("Missing", value, 1); }));
  // Writing an empty text gives the length 0, which the Ex form takes for failure.
  EXPECT_TRUE(RaisedBy([&] { config.writeStringEx("Empty", ""); }));
  EXPECT_EQ(config.writeNumberEx("N", 3), 1);
  EXPECT_EQ(config.readNumberEx("N", value, 0), 1);
  EXPECT_EQ(value, 3u);
}

// A registry store that records the keys it deletes and fails on one name.
class CDeleteRecordingConfig : public CRegistryConfig {
 public:
  using CRegistryConfig::CRegistryConfig;
  // Full paths of the keys really deleted, in the order of deletion.
  std::vector<std::string> deleted;
  // The key name whose deletion is refused; while it is empty, no named key is refused.
  std::string failOn;

  // Works because the subtree walk deletes through this virtual function and moves the current
  // path down as it goes, so path() names the parent of the key at the time of the call.
  int deleteKey(const char* name) override {
    if (failOn == name) return 0;
    const int result = CRegistryConfig::deleteKey(name);
    if (result == 1) deleted.push_back(std::string(path()) + "\\" + name);
    return result;
  }
};

TEST_F(Config, DeletingASubtreeGoesLeavesFirstAndRestoresThePath) {
  CreateKeys({"Software\\Maker\\A\\B\\C1", "Software\\Maker\\A\\B\\C2", "Software\\Maker\\A\\E", "Software\\Maker\\D"});
  CDeleteRecordingConfig config("Software\\Maker", HKEY_LOCAL_MACHINE);
  EXPECT_EQ(config.deleteAllKeys("A"), 1);
  // A parent can go only after its children, so C1 and C2 come before B, and B and E before A. D
  // lies outside A and stays.
  EXPECT_EQ(config.deleted,
            (std::vector<std::string>{"Software\\Maker\\A\\B\\C1", "Software\\Maker\\A\\B\\C2", "Software\\Maker\\A\\B",
                                      "Software\\Maker\\A\\E", "Software\\Maker\\A"}));
  EXPECT_STREQ(config.path(), "Software\\Maker");
  EXPECT_FALSE(KeyExists("Software\\Maker\\A"));
  EXPECT_TRUE(KeyExists("Software\\Maker\\D"));

  // A deletion that fails three levels down stops the walk; the path comes back.
  CreateKeys({"Software\\Maker\\A\\B\\C1", "Software\\Maker\\A\\B\\C2"});
  config.deleted.clear();
  config.failOn = "C2";
  EXPECT_EQ(config.deleteAllKeys("A"), 0);
  EXPECT_STREQ(config.path(), "Software\\Maker");
  // C1 was gone before C2 failed. B and A are not tried after that, so a failed call can leave a
  // subtree partly deleted.
  EXPECT_EQ(config.deleted, std::vector<std::string>{"Software\\Maker\\A\\B\\C1"});
  EXPECT_TRUE(KeyExists("Software\\Maker\\A\\B\\C2"));
  const auto raised = RaisedBy([&] { config.deleteAllKeysEx("A"); });
  ASSERT_TRUE(raised);
  // The text gives the path where the walk stopped, two levels below the start, although the
  // store's own path is back at Software\Maker when the exception arrives.
  EXPECT_EQ(raised->text, "Unable to delete registry key: Path=Software\\Maker\\A\\B Key=C2");
  EXPECT_EQ(raised->name, "C2");
  EXPECT_STREQ(config.path(), "Software\\Maker");

  // A name too long to go down into deletes nothing (and not the siblings
  // below the current path).
  EXPECT_EQ(config.deleteAllKeys(std::string(300, 'n').c_str()), 0);
  EXPECT_TRUE(KeyExists("Software\\Maker\\D"));

  // Lets C2 go, so that the rest of A can be deleted this time.
  config.failOn.clear();
  // Removes everything below the current path but keeps the key of the path itself.
  EXPECT_EQ(config.deleteSubKeys(), 1);
  EXPECT_TRUE(KeyExists("Software\\Maker"));
  EXPECT_FALSE(KeyExists("Software\\Maker\\A"));
  EXPECT_FALSE(KeyExists("Software\\Maker\\D"));
}

TEST_F(Config, SubkeysAndEntriesAreListed) {
  CreateKeys({"Software\\Maker"});
  CRegistryConfig config("Software\\Maker", HKEY_LOCAL_MACHINE);
  // Starts at 99 so that a count of 0 must have been set by the call.
  unsigned int count = 99;
  char** names = nullptr;
  unsigned int* types = nullptr;
  unsigned char** data = nullptr;
  ASSERT_EQ(config.findSubKeys(count, names), 1);
  EXPECT_EQ(count, 0u);
  // An empty list of subkeys is a success with an allocated array, which still has to be freed.
  EXPECT_NE(names, nullptr);
  config.freeSubKeysArray(count, names);
  // Without entries this call gives 0 and null arrays, unlike findSubKeys, so there is nothing to
  // free here.
  EXPECT_EQ(config.findEntries(count, names, types, data), 0);
  EXPECT_EQ(names, nullptr);
  EXPECT_EQ(data, nullptr);

  CreateKeys({"Software\\Maker\\beta", "Software\\Maker\\Alpha"});
  config.writeString("S", "text");
  config.writeNumber("N", 0x01020304);
  config.findSubKeysEx(count, names);
  ASSERT_EQ(count, 2u);
  // Alpha comes first although it was created second: subkeys are listed by name, without regard
  // to case.
  EXPECT_STREQ(names[0], "Alpha");
  EXPECT_STREQ(names[1], "beta");
  config.freeSubKeysArray(count, names);

  ASSERT_EQ(config.findEntries(count, names, types, data), 1);
  ASSERT_EQ(count, 2u);
  EXPECT_STREQ(names[0], "S");
  EXPECT_EQ(types[0], REG_SZ);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(data[0]), 5), std::string("text\0", 5));  // with a zero after
  EXPECT_STREQ(names[1], "N");
  EXPECT_EQ(types[1], REG_DWORD);
  // The number 0x01020304 lies in the registry lowest byte first. The fifth byte is the added
  // zero, which is not part of the stored data.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(data[1]), 5), std::string("\x04\x03\x02\x01\0", 5));
  // The caller owns all three arrays: each data block is freed, then the arrays of data and types,
  // and the names go through freeSubKeysArray, which needs the count unchanged.
  for (unsigned int i = 0; i < count; ++i) delete[] data[i];
  delete[] data;
  delete[] types;
  config.freeSubKeysArray(count, names);

  // A name or data that does not fit the 512-byte buffers fails the whole list.
  config.writeString("Big", std::string(513, 'd').c_str());
  EXPECT_EQ(config.findEntries(count, names, types, data), 0);
  // S and N, which would fit, are not reported either.
  EXPECT_EQ(count, 0u);
  // 512 characters and a terminating zero need 513 bytes, one more than the buffer has.
  CreateKeys({("Software\\Maker\\" + std::string(512, 'k')).c_str()});
  EXPECT_EQ(config.findSubKeys(count, names), 0);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(names, nullptr);
  const auto raised = RaisedBy([&] { config.findSubKeysEx(count, names); });
  ASSERT_TRUE(raised);
  EXPECT_EQ(raised->text, "Cannot find subkeys in Software\\Maker");
  EXPECT_EQ(raised->name, "");
}

TEST_F(Config, AKeyThatCannotBeOpenedIsLoggedAndRaisedByPlainFormsToo) {
  CRecordingLog log({CErrorLog::Diagnostic});
  CRegistryConfig config("Software\\Missing", HKEY_LOCAL_MACHINE);
  unsigned int value = 0;
  // The default 7 does not help here: a missing entry gives the default, but a missing key raises.
  auto raised = RaisedBy([&] { config.readNumber("Entry", value, 7); });
  ASSERT_TRUE(raised);
  EXPECT_EQ(raised->text, "Unable to Open Registry Key : Software\\Missing\n    To use entry: Entry");
  EXPECT_EQ(raised->code, static_cast<unsigned int>(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(raised->path, "Software\\Missing");
  EXPECT_EQ(raised->name, "Entry");
  // Each line goes to the log as two records, the label and then the value, while the exception
  // carries the same words as one text with a line break.
  const std::vector<std::string> lines = {"Unable to Open Registry Key : ", "Software\\Missing",
                                          "    To use entry: ", "Entry"};
  ASSERT_EQ(log.records.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(log.records[i].module, CRegistryConfig::CurrentModule.hash());
    EXPECT_EQ(log.records[i].level, CErrorLog::Diagnostic.hash());
    EXPECT_EQ(log.records[i].number, 0u);
    EXPECT_EQ(log.records[i].text, lines[i]);
  }

  // Without an entry name, two lines and nothing after the last colon and blank.
  log.records.clear();
  unsigned int count = 0;
  char** names = nullptr;
  raised = RaisedBy([&] { config.findSubKeys(count, names); });
  ASSERT_TRUE(raised);
  EXPECT_EQ(raised->text, "Unable to Open Registry Key : Software\\Missing\n    To use entry: ");
  EXPECT_EQ(log.records.size(), 2u);

  // Every registry operation goes through the key; findEntries alone gives 0.
  char buffer[8];
  EXPECT_TRUE(RaisedBy([&] { config.readString("x", buffer, sizeof buffer, "d"); }));
  EXPECT_TRUE(RaisedBy([&] { config.writeString("x", "v"); }));
  EXPECT_TRUE(RaisedBy([&] { config.deleteValue("x"); }));
  EXPECT_TRUE(RaisedBy([&] { config.testKey("x"); }));
  EXPECT_TRUE(RaisedBy([&] { config.createKey("x", nullptr); }));
  // A key that cannot be opened makes this call give 0 instead of raising.
  EXPECT_EQ(config.deleteSubKeys(), 0);
  // Emptied again so that the check below sees only what findEntries logs, which is nothing.
  log.records.clear();
  unsigned int* types = nullptr;
  unsigned char** data = nullptr;
  EXPECT_EQ(config.findEntries(count, names, types, data), 0);
  EXPECT_TRUE(log.records.empty());

  // Once the key exists, the same store opens it.
  CreateKeys({"Software\\Missing"});
  // The earlier failures leave no mark on the store, since the key is opened anew.
  EXPECT_EQ(config.writeNumber("Entry", 1), 1);
}

// An ini store is usable through a class that supplies what it leaves open.
class CTestIniConfig : public CIniFileConfig {
 public:
  using CIniFileConfig::CIniFileConfig;
  // Copies as this class, so the copy keeps the overrides. The other functions just answer 0, as
  // the ini tests do not need keys to be created or deleted.
  CConfigFile* newCopy() const override { return new CTestIniConfig(*this); }
  int createKey(const char*, const char*) override { return 0; }
  int createKeyEx(const char*, const char*) override { return 0; }
  int deleteKey(const char*) override { return 0; }
  int deleteValue(const char*) override { return 0; }
  int testKey(const char*) override { return 0; }
  int findEntries(unsigned int&, char**&, unsigned int*&, unsigned char**&) override { return 0; }
};

TEST_F(Config, IniEntriesLiveInTheSectionNamedByTheWholePath) {
  CTestIniConfig config("qosys.ini", "Software\\Maker");  // no folder: the Windows folder
  EXPECT_STREQ(config.filePath(), "qosys.ini");
  EXPECT_NE(config.writeString("Name", "value"), 0);
  EXPECT_EQ(config.writeHex("Mask", 255), 1);
  EXPECT_EQ(config.writeNumber("Count", 4000000000u), 1);
  std::string file;
  ASSERT_TRUE(ReadWholeFile(dir_ + "/qosys.ini", &file));
  // Hexadecimal numbers are stored as bare lower-case digits without a prefix, so the reader must
  // know which form to ask for. 4000000000 is above the signed range and shows that numbers are
  // written as unsigned.
  EXPECT_EQ(file, "[Software\\Maker]\r\nName=value\r\nMask=ff\r\nCount=4000000000\r\n");

  unsigned int value = 0;
  EXPECT_EQ(config.readHex("Mask", value, 0), 1);
  EXPECT_EQ(value, 255u);
  // Entry names in an ini file ignore case.
  EXPECT_EQ(config.readNumber("count", value, 0), 1);
  EXPECT_EQ(value, 4000000000u);
  char buffer[4];
  // A long ini value is cut to fit, "value" to "val"; the registry store would give the default
  // instead.
  EXPECT_EQ(config.readString("Name", buffer, sizeof buffer, nullptr), 3u);
  EXPECT_STREQ(buffer, "val");
  EXPECT_NE(config.writeString("Name", nullptr), 0);  // removes the entry
  EXPECT_EQ(config.readString("Name", buffer, sizeof buffer, "d"), 1u);
  // With the entry removed, the empty default leaves a text of length 0, and that raises.
  EXPECT_TRUE(RaisedBy([&] { config.readStringEx("Name", buffer, sizeof buffer, ""); }));

  config.addPath("Sub");
  // The section is now [Software\Maker\Sub], and an entry of the parent section is not inherited.
  EXPECT_EQ(config.readHex("Mask", value, 5), 0);  // another section
  EXPECT_EQ(value, 5u);
}

TEST_F(Config, IniNumbersMustBeginWithDigits) {
  ASSERT_TRUE(WriteFileAtomically(dir_ + "/n.ini",
                                  "[N]\nplain=42\nblanks=  7x\nword=abc\nempty=\nnegative=-5\nhuge=99999999999\n"
                                  "hex=0x1F\n"));
  CTestIniConfig config("n.ini", "N");
  struct Case {
    const char* name;
    int decimal;  // result, and the value read (the default 11 when 0)
    unsigned int decimalValue;
    int hex;
    unsigned int hexValue;
  };
  // Leading blanks are skipped and reading stops at the first character that is no digit: "7x"
  // gives 7, and "0x1F" read as decimal gives the 0 before the x, which counts as success. "abc"
  // has hexadecimal digits only. A minus sign is refused, and 99999999999 exceeds 32 bits in
  // either base, so both leave the default 11.
  const Case cases[] = {
      {"plain", 1, 42, 1, 0x42},  {"blanks", 1, 7, 1, 7}, {"word", 0, 11, 1, 0xABC}, {"empty", 0, 11, 0, 11},
      {"negative", 0, 11, 0, 11}, {"huge", 0, 11, 0, 11}, {"hex", 1, 0, 1, 0x1F},    {"missing", 0, 11, 0, 11},
  };
  for (const Case& c : cases) {
    unsigned int value = 0;
    EXPECT_EQ(config.readNumber(c.name, value, 11), c.decimal) << c.name;
    EXPECT_EQ(value, c.decimalValue) << c.name;
    EXPECT_EQ(config.readHex(c.name, value, 11), c.hex) << c.name;
    EXPECT_EQ(value, c.hexValue) << c.name;
  }
  unsigned int value = 0;
  const auto raised = RaisedBy([&] { config.readNumberEx("word", value, 3); });
  ASSERT_TRUE(raised);
  EXPECT_EQ(raised->text, "Invalid registry entry : N : word");
  EXPECT_EQ(value, 3u);
}

TEST_F(Config, IniStoresHaveNoSubkeysAndRefuseLongFileNames) {
  CTestIniConfig config("sub.ini", "Top");
  unsigned int count = 5;
  char** names = nullptr;
  EXPECT_EQ(config.findSubKeys(count, names), 0);
  const auto raised = RaisedBy([&] { config.findSubKeysEx(count, names); });
  ASSERT_TRUE(raised);
  EXPECT_EQ(raised->text, "Cannot find subkeys in Top");
  // This succeeds although the class's own deleteKey answers 0, so no key deletion is involved.
  EXPECT_EQ(config.deleteSubKeys(), 1);  // nothing to delete

  // 259 characters and the terminating zero fill the 260 of MAX_PATH; one character more is
  // refused.
  const std::string fits(259, 'f');
  EXPECT_EQ(CTestIniConfig(fits.c_str(), "P").filePath(), fits);
  const std::string tooLong(260, 'f');
  // The constructor itself raises, so no object comes into being. The exception's name holds the
  // refused file name, not an entry.
  const auto refused = RaisedBy([&] { CTestIniConfig longName(tooLong.c_str(), "P"); });
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->text, "Ini file name too long : " + tooLong);
  EXPECT_EQ(refused->name, tooLong);
}

}  // namespace

}  // namespace configfile_test
