// The simulated processor checked against OpenSSL: SMK records made, derived,
// loaded and refused; components wrapped by `openssl enc`, loaded, and the
// private operation compared with `openssl pkeyutl`; generated key pairs
// unwrapped by `openssl enc` and checked by `openssl rsa -check`.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/qohsp/qohsp32.h"

extern char** environ;

namespace qohsp_test {

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

std::string readFile(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path& p, const std::string& data) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f << data;
}

std::string toHex(const Bytes& b) {
  static const char* digits = "0123456789abcdef";
  std::string s;
  for (unsigned char c : b) {
    s += digits[c >> 4];
    s += digits[c & 15];
  }
  return s;
}

Bytes fromHex(const std::string& text) {
  Bytes b;
  std::string t = text.size() % 2 ? "0" + text : text;
  for (std::size_t i = 0; i + 1 < t.size(); i += 2)
    b.push_back(static_cast<unsigned char>(std::stoi(t.substr(i, 2), nullptr, 16)));
  return b;
}

Bytes leftPad(const Bytes& b, std::size_t n) {
  Bytes out(n > b.size() ? n - b.size() : 0, 0);
  out.insert(out.end(), b.begin(), b.end());
  return out;
}

Bytes randomBytes(std::size_t n) {
  Bytes b(n);
  EXPECT_EQ(getrandom(b.data(), n, 0), static_cast<ssize_t>(n));
  return b;
}

// The openssl tool run by its argument vector in a scratch folder.
struct Scratch {
  Scratch() {
    std::string pattern = (fs::temp_directory_path() / "qohsp-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path = pattern;
    writeFile(path / "openssl.cnf", "");
  }
  ~Scratch() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  std::string operator/(const std::string& name) const { return (path / name).string(); }

  // The exit status (-1 when the tool did not run); its output in out.
  int openssl(std::vector<std::string> args, std::string* out = nullptr) const {
    args.insert(args.begin(), QOHSP_OPENSSL_TOOL);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envStore{"OPENSSL_CONF=" + (*this / "openssl.cnf")};
    for (char** e = environ; *e; ++e)
      if (std::string(*e).rfind("OPENSSL_CONF=", 0) != 0) envStore.push_back(*e);
    std::vector<char*> envp;
    for (std::string& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string outName = *this / "tool.out";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outName.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    int status = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
      int w = 0;
      if (waitpid(pid, &w, 0) == pid && WIFEXITED(w)) status = WEXITSTATUS(w);
    }
    posix_spawn_file_actions_destroy(&actions);
    if (out) *out = readFile(outName);
    return status;
  }

  fs::path path;
};

// The library and its entry points.
struct Device {
  explicit Device(const char* file) : handle(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
    if (!handle) return;
    init = sym<QoHspInitFn>("QoHspInit");
    close = sym<QoHspCloseFn>("QoHspClose");
    genNewSMK = sym<QoHspGenNewSMKFn>("QoHspGenNewSMK");
    loadSMK = sym<QoHspLoadSMKFn>("QoHspLoadSMK");
    deriveSMK = sym<QoDeriveSMKFn>("QoDeriveSMK");
    loadKey = sym<QoHspLoadCRTPrivateKeyFn>("QoHspLoadCRTPrivateKey");
    freeKey = sym<QoHspFreeCRTPrivateKeyFn>("QoHspFreeCRTPrivateKey");
    cipher = sym<QoHspCRTPrivateCipherFn>("QoHspCRTPrivateCipher");
    genKeyPair = sym<QoHspGenKeyPairFn>("QoHspGenKeyPair");
    freePrivate = sym<QoHspFreePrivateKeyFn>("QoHspFreePrivateKey");
    freePublic = sym<QoHspFreePublicKeyFn>("QoHspFreePublicKey");
  }
  ~Device() {
    if (handle) dlclose(handle);
  }
  template <class Fn>
  Fn sym(const char* name) {
    return reinterpret_cast<Fn>(dlsym(handle, name));
  }

  void* handle;
  QoHspInitFn init = nullptr;
  QoHspCloseFn close = nullptr;
  QoHspGenNewSMKFn genNewSMK = nullptr;
  QoHspLoadSMKFn loadSMK = nullptr;
  QoDeriveSMKFn deriveSMK = nullptr;
  QoHspLoadCRTPrivateKeyFn loadKey = nullptr;
  QoHspFreeCRTPrivateKeyFn freeKey = nullptr;
  QoHspCRTPrivateCipherFn cipher = nullptr;
  QoHspGenKeyPairFn genKeyPair = nullptr;
  QoHspFreePrivateKeyFn freePrivate = nullptr;
  QoHspFreePublicKeyFn freePublic = nullptr;
};

// An RSA key's numbers as `openssl asn1parse` shows them, in the order of
// the key's structure.
struct KeyNumbers {
  Bytes n, e, d, p, q, dP, dQ, qInv;
};

struct ProcessorTest : ::testing::Test {
  ProcessorTest() {
    settings = dir / "qosecure.ini";
    statePath = dir / "hsp/state";
    writeSettings("");
    const char* old = std::getenv("MORVANE_SECURITY_SETTINGS");
    if (old) savedSettings = old, hadSettings = true;
    setenv("MORVANE_SECURITY_SETTINGS", settings.c_str(), 1);
  }
  ~ProcessorTest() override {
    if (hadSettings)
      setenv("MORVANE_SECURITY_SETTINGS", savedSettings.c_str(), 1);
    else
      unsetenv("MORVANE_SECURITY_SETTINGS");
  }
  void writeSettings(const std::string& constant) {
    std::string text = "[Installation]\r\nProcessorStateFile=" + statePath + "\r\n";
    if (!constant.empty()) text += "ProcessorConstant=" + constant + "\r\n";
    writeFile(settings, text);
  }

  static QoHspSMK smkOf(const Bytes& b) {
    QoHspSMK s;
    std::memcpy(s.bytes, b.data(), sizeof s.bytes);
    return s;
  }
  // A new SMK record, loaded; its key in key.
  Bytes loadNewSMK(Device& dev, Bytes* key = nullptr) {
    Bytes record(QOHSP_SMK_SIZE);
    EXPECT_EQ(dev.genNewSMK(record.data(), QOHSP_SMK_KIND), 0);
    EXPECT_EQ(dev.loadSMK(smkOf(record)), 0);
    if (key) {
      key->assign(QOHSP_SMK_KEY_SIZE, 0);
      EXPECT_EQ(dev.deriveSMK(smkOf(record), key->data()), 0);
    }
    return record;
  }

  KeyNumbers numbersOf(const std::string& pem) {
    std::string out;
    EXPECT_EQ(dir.openssl({"asn1parse", "-in", pem}, &out), 0);
    std::vector<Bytes> ints;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
      if (line.find("prim: INTEGER") != std::string::npos) ints.push_back(fromHex(line.substr(line.rfind(':') + 1)));
    EXPECT_EQ(ints.size(), 9u);
    if (ints.size() != 9) return {};
    return {ints[1], ints[2], ints[3], ints[4], ints[5], ints[6], ints[7], ints[8]};
  }
  // value enciphered by `openssl enc` under key, in ECB without padding of
  // its own, after zero bytes up to a multiple of 8.
  Bytes wrapWithOpenssl(const Bytes& key, Bytes value) {
    value.resize((value.size() + 7) / 8 * 8, 0);
    writeFile(dir / "plain", std::string(value.begin(), value.end()));
    EXPECT_EQ(
        dir.openssl({"enc", "-des-ede", "-nopad", "-K", toHex(key), "-in", dir / "plain", "-out", dir / "wrapped"}), 0);
    const std::string w = readFile(dir / "wrapped");
    return Bytes(w.begin(), w.end());
  }
  Bytes unwrapWithOpenssl(const Bytes& key, const unsigned char* wrapped, std::size_t n) {
    writeFile(dir / "wrapped", std::string(wrapped, wrapped + n));
    EXPECT_EQ(dir.openssl(
                  {"enc", "-d", "-des-ede", "-nopad", "-K", toHex(key), "-in", dir / "wrapped", "-out", dir / "plain"}),
              0);
    const std::string p = readFile(dir / "plain");
    return Bytes(p.begin(), p.end());
  }
  // The raw private operation of the key in pem on in (modulus-long).
  Bytes opensslRaw(const std::string& pem, const Bytes& in) {
    writeFile(dir / "in.bin", std::string(in.begin(), in.end()));
    EXPECT_EQ(dir.openssl({"pkeyutl", "-decrypt", "-inkey", pem, "-pkeyopt", "rsa_padding_mode:none", "-in",
                           dir / "in.bin", "-out", dir / "out.bin"}),
              0);
    const std::string o = readFile(dir / "out.bin");
    return Bytes(o.begin(), o.end());
  }
  // A number below the modulus n, as long as n.
  static Bytes inputBelow(const Bytes& n) {
    Bytes in = randomBytes(n.size());
    in[0] = static_cast<unsigned char>(n[0] > 1 ? n[0] - 1 : 0);
    return in;
  }

  Scratch dir;
  std::string settings, statePath, savedSettings;
  bool hadSettings = false;
};

TEST_F(ProcessorTest, SmkRecordsDeriveLoadAndAreRefusedWhenGarbled) {
  Device dev(QOHSP_LIBRARY);
  ASSERT_TRUE(dev.handle) << dlerror();
  Bytes a(QOHSP_SMK_SIZE), b(QOHSP_SMK_SIZE), keyA(16), keyA2(16), keyB(16);
  ASSERT_EQ(dev.genNewSMK(a.data(), QOHSP_SMK_KIND), 0);
  ASSERT_EQ(dev.genNewSMK(b.data(), QOHSP_SMK_KIND), 0);
  EXPECT_EQ(a[0], QOHSP_SMK_KIND);
  EXPECT_NE(a, b) << "fresh secret bytes each time";
  ASSERT_EQ(dev.deriveSMK(smkOf(a), keyA.data()), 0);
  ASSERT_EQ(dev.deriveSMK(smkOf(a), keyA2.data()), 0);
  ASSERT_EQ(dev.deriveSMK(smkOf(b), keyB.data()), 0);
  EXPECT_EQ(keyA, keyA2);
  EXPECT_NE(keyA, keyB);
  Bytes untouched(QOHSP_SMK_SIZE, 0xEE);
  EXPECT_EQ(dev.genNewSMK(untouched.data(), 8), QOHSP_BAD_ARGUMENT);
  EXPECT_EQ(untouched, Bytes(QOHSP_SMK_SIZE, 0xEE));

  // Loading keeps the record in the state file, readable by its owner only.
  EXPECT_FALSE(fs::exists(statePath));
  ASSERT_EQ(dev.loadSMK(smkOf(a)), 0);
  const std::string stored = readFile(statePath);
  EXPECT_EQ(Bytes(stored.begin(), stored.end()), a);
  struct stat st;
  ASSERT_EQ(stat(statePath.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // A changed kind, secret or tag byte is refused, and the loaded SMK stays.
  for (unsigned at : {0u, 1u, 100u, 156u, 157u, 188u}) {
    Bytes garbled = b;
    garbled[at] ^= 0x20;
    Bytes key(16, 0x55);
    EXPECT_EQ(dev.deriveSMK(smkOf(garbled), key.data()), QOHSP_BAD_SMK) << at;
    EXPECT_EQ(key, Bytes(16, 0x55)) << at;
    EXPECT_EQ(dev.loadSMK(smkOf(garbled)), QOHSP_BAD_SMK) << at;
    EXPECT_EQ(readFile(statePath), stored) << at;
  }

  // A processor with another device constant refuses this one's records.
  writeSettings("00112233445566778899aabbccddeeff");
  Bytes key(16);
  EXPECT_EQ(dev.deriveSMK(smkOf(a), key.data()), QOHSP_BAD_SMK);
  Bytes c(QOHSP_SMK_SIZE);
  ASSERT_EQ(dev.genNewSMK(c.data(), QOHSP_SMK_KIND), 0);
  EXPECT_EQ(dev.deriveSMK(smkOf(c), key.data()), 0);
  writeSettings("");
  EXPECT_EQ(dev.deriveSMK(smkOf(c), key.data()), QOHSP_BAD_SMK);
}

// Components of OpenSSL keys wrapped by `openssl enc`: the processor's
// private operation gives what OpenSSL's raw decryption gives. The SMK is
// loaded by one load of the library and used by the next, as the hardware
// keeps it. The second key's dQ is 31 bytes in a 32-byte half: wrapped
// left-padded, it is read as its value.
TEST_F(ProcessorTest, LoadedComponentsDecryptAsOpensslDoes) {
  Bytes smkKey;
  {
    Device first(QOHSP_LIBRARY);
    ASSERT_TRUE(first.handle) << dlerror();
    loadNewSMK(first, &smkKey);
  }
  const std::string fresh = dir / "fresh.pem";
  ASSERT_EQ(dir.openssl({"genrsa", "-traditional", "-out", fresh, "1024"}), 0);
  const std::string shortDq = std::string(QOHSP_TEST_DATA) + "/short-dq.pem";

  Device dev(QOHSP_LIBRARY);
  ASSERT_TRUE(dev.handle) << dlerror();
  for (const std::string& pem : {fresh, shortDq}) {
    const KeyNumbers k = numbersOf(pem);
    const auto modLen = static_cast<unsigned short>(k.n.size());
    const std::size_t half = (modLen + 1) / 2;
    if (pem == shortDq) {
      ASSERT_LT(k.dQ.size(), half);
    }
    std::vector<Bytes> w;
    for (const Bytes* c : {&k.dP, &k.dQ, &k.qInv, &k.p, &k.q}) w.push_back(wrapWithOpenssl(smkKey, leftPad(*c, half)));
    HspRSAPrivateCoeffs coeffs{};
    const auto len = static_cast<unsigned short>(w[0].size());
    ASSERT_EQ(dev.loadKey(&coeffs, modLen, w[0].data(), len, w[1].data(), len, w[2].data(), len, w[3].data(), len,
                          w[4].data(), len),
              0)
        << pem;
    EXPECT_EQ(coeffs.modLen, modLen);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Bytes(coeffs.c[i], coeffs.c[i] + len), w[i]) << "the processor's copy";

    for (int round = 0; round < 2; ++round) {
      const Bytes in = inputBelow(k.n);
      Bytes out(modLen + 10, 0);
      unsigned short outLen = modLen;
      ASSERT_EQ(dev.cipher(&coeffs, in.data(), modLen, out.data(), &outLen), 0);
      ASSERT_EQ(outLen, modLen);
      out.resize(outLen);
      EXPECT_EQ(out, opensslRaw(pem, in)) << pem;
    }

    // Inputs not below the modulus and too little room are refused.
    Bytes out(modLen);
    unsigned short outLen = modLen;
    EXPECT_EQ(dev.cipher(&coeffs, k.n.data(), modLen, out.data(), &outLen), QOHSP_BAD_INPUT);
    outLen = static_cast<unsigned short>(modLen - 1);
    const Bytes in = inputBelow(k.n);
    EXPECT_EQ(dev.cipher(&coeffs, in.data(), modLen, out.data(), &outLen), QOHSP_NO_ROOM);
    EXPECT_EQ(dev.freeKey(&coeffs), 0);
    EXPECT_EQ(coeffs.c[0], nullptr);

    // The short dQ wrapped without its leading zero byte reads as dQ times
    // 256: the key loads but computes something else.
    if (pem == shortDq) {
      w[1] = wrapWithOpenssl(smkKey, k.dQ);
      ASSERT_EQ(w[1].size(), len);
      ASSERT_EQ(dev.loadKey(&coeffs, modLen, w[0].data(), len, w[1].data(), len, w[2].data(), len, w[3].data(), len,
                            w[4].data(), len),
                0);
      outLen = modLen;
      ASSERT_EQ(dev.cipher(&coeffs, in.data(), modLen, out.data(), &outLen), 0);
      EXPECT_NE(out, opensslRaw(pem, in));
      EXPECT_EQ(dev.freeKey(&coeffs), 0);
    }
  }
}

TEST_F(ProcessorTest, LoadedKeysLiveInTheTableUntilFreedOrClosed) {
  Device dev(QOHSP_LIBRARY);
  ASSERT_TRUE(dev.handle) << dlerror();
  const Bytes components(32, 0x11);  // 64-byte modulus: 32-byte halves

  // Without an SMK nothing loads.
  HspRSAPrivateCoeffs coeffs{};
  const unsigned char* c = components.data();
  EXPECT_EQ(dev.loadKey(&coeffs, 64, c, 32, c, 32, c, 32, c, 32, c, 32), QOHSP_NO_SMK);

  Bytes smkKey;
  loadNewSMK(dev, &smkKey);
  const KeyNumbers k = numbersOf(std::string(QOHSP_TEST_DATA) + "/short-dq.pem");
  std::vector<Bytes> w;
  for (const Bytes* v : {&k.dP, &k.dQ, &k.qInv, &k.p, &k.q}) w.push_back(wrapWithOpenssl(smkKey, leftPad(*v, 32)));
  auto load = [&](HspRSAPrivateCoeffs* into, unsigned short modLen, unsigned short len) {
    return dev.loadKey(into, modLen, w[0].data(), len, w[1].data(), len, w[2].data(), len, w[3].data(), len,
                       w[4].data(), len);
  };
  // Lengths that are not the half modulus in whole blocks; a modulus
  // shorter than p q.
  EXPECT_EQ(load(&coeffs, 64, 24), QOHSP_BAD_ARGUMENT);
  EXPECT_EQ(load(&coeffs, 300, 32), QOHSP_BAD_ARGUMENT);
  EXPECT_EQ(load(&coeffs, 63, 32), QOHSP_BAD_KEY);
  EXPECT_EQ(coeffs.c[0], nullptr);

  HspRSAPrivateCoeffs a{}, b{};
  ASSERT_EQ(load(&a, 64, 32), 0);
  ASSERT_EQ(load(&b, 64, 32), 0);
  EXPECT_NE(a.c[0], b.c[0]) << "each load its own copies";
  const Bytes in = inputBelow(k.n);
  Bytes out(64);
  unsigned short outLen = 64;
  ASSERT_EQ(dev.cipher(&a, in.data(), 64, out.data(), &outLen), 0);
  EXPECT_EQ(out, opensslRaw(std::string(QOHSP_TEST_DATA) + "/short-dq.pem", in));

  // Freeing: the record is cleared; freeing it again, or a record the
  // processor never saw, is harmless.
  HspRSAPrivateCoeffs stale = a;
  EXPECT_EQ(dev.freeKey(&a), 0);
  EXPECT_EQ(dev.freeKey(&a), QOHSP_UNKNOWN_KEY);
  EXPECT_EQ(dev.freeKey(&stale), QOHSP_UNKNOWN_KEY);
  HspRSAPrivateCoeffs garbage;
  std::memset(&garbage, 0x5A, sizeof garbage);
  EXPECT_EQ(dev.freeKey(&garbage), QOHSP_UNKNOWN_KEY);
  EXPECT_EQ(dev.cipher(&stale, in.data(), 64, out.data(), &outLen), QOHSP_UNKNOWN_KEY);
  ASSERT_EQ(dev.cipher(&b, in.data(), 64, out.data(), &outLen), 0);

  // Close forgets every key.
  EXPECT_EQ(dev.close(), 0);
  EXPECT_EQ(dev.cipher(&b, in.data(), 64, out.data(), &outLen), QOHSP_UNKNOWN_KEY);
  EXPECT_EQ(dev.freeKey(&b), QOHSP_UNKNOWN_KEY);
}

// Generated key pairs: the wrapped components, unwrapped by `openssl enc`,
// make a key that `openssl rsa -check` accepts, and the processor's private
// operation with the generated key is OpenSSL's with that key.
TEST_F(ProcessorTest, GeneratedKeyPairsUnwrapToSoundKeys) {
  Device dev(QOHSP_LIBRARY);
  ASSERT_TRUE(dev.handle) << dlerror();
  HspRSAPublicKey pub{};
  HspRSAPrivateCoeffs coeffs{};
  HspRSAPrivateExponent priv{};
  EXPECT_EQ(dev.genKeyPair(&pub, &coeffs, &priv, 64), QOHSP_NO_SMK);
  Bytes smkKey;
  loadNewSMK(dev, &smkKey);
  for (unsigned short bad : {48, 100, 272}) EXPECT_EQ(dev.genKeyPair(&pub, &coeffs, &priv, bad), QOHSP_BAD_ARGUMENT);

  for (unsigned short keyLen : {64, 128}) {
    ASSERT_EQ(dev.genKeyPair(&pub, &coeffs, &priv, keyLen), 0) << keyLen;
    ASSERT_EQ(pub.modLen, keyLen);
    ASSERT_EQ(coeffs.modLen, keyLen);
    ASSERT_EQ(priv.length, keyLen);
    const unsigned half = keyLen / 2;
    const Bytes n(pub.modulus, pub.modulus + keyLen), e(pub.exponent, pub.exponent + 4);
    EXPECT_EQ(e, (Bytes{0, 1, 0, 1}));
    const Bytes d = unwrapWithOpenssl(smkKey, priv.d, priv.length);
    std::vector<Bytes> parts;  // dP, dQ, qInv, p, q
    for (int i = 0; i < 5; ++i) parts.push_back(unwrapWithOpenssl(smkKey, coeffs.c[i], half));

    std::string conf = "asn1=SEQUENCE:key\n[key]\nversion=INTEGER:0\n";
    const std::pair<const char*, const Bytes*> fields[] = {{"n", &n},         {"e", &e},          {"d", &d},
                                                           {"p", &parts[3]},  {"q", &parts[4]},   {"dp", &parts[0]},
                                                           {"dq", &parts[1]}, {"qinv", &parts[2]}};
    for (const auto& f : fields) conf += std::string(f.first) + "=INTEGER:0x" + toHex(*f.second) + "\n";
    writeFile(dir / "key.conf", conf);
    ASSERT_EQ(dir.openssl({"asn1parse", "-genconf", dir / "key.conf", "-out", dir / "key.der", "-noout"}), 0);
    std::string check;
    EXPECT_EQ(dir.openssl({"rsa", "-inform", "DER", "-in", dir / "key.der", "-check", "-noout"}, &check), 0);
    EXPECT_NE(check.find("RSA key ok"), std::string::npos) << check;
    ASSERT_EQ(dir.openssl({"rsa", "-inform", "DER", "-in", dir / "key.der", "-out", dir / "key.pem"}), 0);

    const Bytes in = inputBelow(n);
    Bytes out(keyLen);
    unsigned short outLen = keyLen;
    ASSERT_EQ(dev.cipher(&coeffs, in.data(), keyLen, out.data(), &outLen), 0);
    EXPECT_EQ(out, opensslRaw(dir / "key.pem", in));

    EXPECT_EQ(dev.freePrivate(&priv), 0);
    EXPECT_EQ(dev.freeKey(&coeffs), 0);
    EXPECT_EQ(dev.freePublic(&pub), 0);
    EXPECT_EQ(priv.d, nullptr);
    EXPECT_EQ(pub.modulus, nullptr);
    EXPECT_EQ(pub.exponent, nullptr);
    EXPECT_EQ(dev.freePublic(&pub), 0) << "a cleared record frees nothing";
  }
}

TEST_F(ProcessorTest, TheTestBuildLacksItsOneEntryPoint) {
  Device dev(QOHSP_NOLOAD_LIBRARY);
  ASSERT_TRUE(dev.handle) << dlerror();
  EXPECT_EQ(dev.loadKey, nullptr);
  EXPECT_NE(dev.init, nullptr);
  EXPECT_NE(dev.freeKey, nullptr);
  EXPECT_NE(dev.cipher, nullptr);
}

}  // namespace

}  // namespace qohsp_test
