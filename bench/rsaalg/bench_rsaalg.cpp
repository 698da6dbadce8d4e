// The private-key operation of the software RSA algorithm (CRSAAlg) beside
// OpenSSL's raw RSA on the same key and input, at 1024 and 2048 bits. Our
// side does what a signature does below its padding: the key parts are
// deciphered under the owner's SKEK, the RSA library runs under the
// algorithm's lock, and the result is left-padded to the modulus length.
//
// PrivateVersusOpenSsl/N/K/M runs both in alternating rounds after checking
// that they give the same bytes: K = 0 a record holding both primes (the
// Chinese remainder theorem) beside OpenSSL's key with its primes and CRT
// values, K = 1 a record without them (the private exponent alone) beside
// OpenSSL's key of n, e and d alone (no CRT either; OpenSSL still blinds);
// M = 0 a key of the RSA library (primes of unequal size, which keep OpenSSL
// off its fastest path), M = 1 a key of OpenSSL. Its counters are the medians
// of the rounds: the CPU time per call of each side and the ratio CRSAAlg /
// OpenSSL with its lowest and highest value.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "bench/common/pairedtiming.h"
#include "bench/rsaalg/openssl_rsa.h"
#include "security/cryptoenv/qocry32.h"
#include "security/rsa/qorsa32.h"

namespace {

using Bytes = std::vector<unsigned char>;

void require(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "bench_rsaalg: %s failed\n", what);
    std::exit(1);
  }
}

TQOCRY_UNIT unit(Bytes& b) { return TQOCRY_UNIT{static_cast<short>(b.size()), b.data()}; }

struct Key {
  Bytes n, e, d, p, q;
  openssl_rsa::Key* openssl = nullptr;               // with the primes and CRT values
  openssl_rsa::Key* opensslWithoutPrimes = nullptr;  // n, e and d alone
  Bytes input;                                       // a value below n, as long as n
};

// One key per size and maker: the RSA library (primes of unequal size) or
// OpenSSL (primes of equal size, its fast path), each handed to the other
// side as well.
Key& keyOf(int bits, bool fromOpenSsl) {
  static std::map<std::pair<int, bool>, Key> keys;
  auto it = keys.find({bits, fromOpenSsl});
  if (it != keys.end()) return it->second;
  Key k;
  if (fromOpenSsl) {
    k.openssl = openssl_rsa::generate(bits, k.n, k.e, k.d, k.p, k.q);
  } else {
    const std::size_t room = static_cast<std::size_t>(bits) / 8 + 2;
    Bytes buf[5];
    TQOCRY_UNIT u[5];
    for (int i = 0; i < 5; ++i) {
      buf[i].assign(room, 0);
      u[i] = unit(buf[i]);
    }
    require(
        QoRsaGenKey(static_cast<short>(bits), nullptr, nullptr, QORSA_EXP_F4, &u[0], &u[1], &u[2], &u[3], &u[4]) == 0,
        "QoRsaGenKey");
    Bytes* parts[5] = {&k.n, &k.e, &k.d, &k.p, &k.q};
    for (int i = 0; i < 5; ++i) *parts[i] = Bytes(buf[i].begin(), buf[i].begin() + u[i].length);
    k.openssl = openssl_rsa::makeKey(k.n, k.e, k.d, k.p, k.q);
  }
  require(k.openssl != nullptr, "OpenSSL's key");
  k.opensslWithoutPrimes = openssl_rsa::makeKeyWithoutPrimes(k.n, k.e, k.d);
  require(k.opensslWithoutPrimes != nullptr, "OpenSSL's key without primes");

  k.input.resize(k.n.size());
  for (std::size_t i = 0; i < k.input.size(); ++i) k.input[i] = static_cast<unsigned char>(i * 131 + 7);
  k.input[0] = 0x01;
  return keys.emplace(std::make_pair(bits, fromOpenSsl), std::move(k)).first->second;
}

// The environment of the keys: MD5, DES in CBC mode without stream padding,
// as the security module's own environment; and one user with a SKEK.
struct Setting {
  CMD5Alg md5;
  CDESAlg des;
  CNullStrAlg nullPad;
  CRSAAlg alg;
  CThreadStatus status;
  CCryptoEnv env{JString("Bench")};
  std::unique_ptr<CUser> owner;

  ~Setting() {
    delete CQoDbmRecord::s_pDIK;
    CQoDbmRecord::s_pDIK = nullptr;
  }
  Setting() {
    env.threadStatus(&status);
    env.digestAlg(&md5);
    env.symAlg(&des);
    env.keyMode(CCryptoEnv::CBC);
    env.strPadAlg(&nullPad);
    env.asymAlg(&alg);
    // An integrity key and a password-derivation key of the benchmark's own,
    // so that no installation setting is read.
    const unsigned char dik[8] = {0x3b, 0x1f, 0x2a, 0x4c, 0x5d, 0x6e, 0x7f, 0x80};
    CQoDbmRecord::s_pDIK = new CDESKey(&env, &des, CCryptoEnv::ECB, CDataBlock(dik, sizeof dik), 8);
    const unsigned char pdkey[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    CUser::PDKEY = CDataBlock(pdkey, sizeof pdkey);
    JString name("Ann"), org("Org"), password("pw"), comment;
    CDataBlock appData;
    owner = std::make_unique<CUser>(&env, name, org, password, appData, comment);
    require(owner->setPasswordFrom(CUser::PASS_TYPED) == 0, "setPasswordFrom");
    const unsigned char skek[16] = {0x5a, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                                    0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xf0};
    CDataBlock skekBlock(skek, sizeof skek);
    CCryptoBlock k(&env, skekBlock);
    require(owner->setSKEK(k) == 0, "setSKEK");
  }
};

Setting& setting() {
  static Setting s;
  return s;
}

// The key in a software private-key record of the owner; without the
// primes when withPrimes is false.
std::unique_ptr<CRSAPrivKey> privKeyOf(Key& k, bool withPrimes) {
  Setting& s = setting();
  auto key = std::make_unique<CRSAPrivKey>(&s.env, &s.env, s.owner.get(), JString("SIGN"));
  require(key->setKeyDetails(s.owner.get(), unit(k.n), unit(k.d), unit(k.p), unit(k.q)) == 0, "setKeyDetails");
  if (!withPrimes) {
    key->record()->setPart(CRsaPrivKeyRec::P_PRIME, CDataBlock());
    key->record()->setPart(CRsaPrivKeyRec::Q_PRIME, CDataBlock());
  }
  return key;
}

void PrivateVersusOpenSsl(benchmark::State& state) {
  const int bits = static_cast<int>(state.range(0));
  const bool withPrimes = state.range(1) == 0;
  Key& k = keyOf(bits, state.range(2) == 1);
  auto key = privKeyOf(k, withPrimes);
  CRSAAlg& alg = setting().alg;
  const int batch = bits <= 1024 ? 16 : 4;
  CDataBlock in(k.input.data(), static_cast<unsigned int>(k.input.size())), out;
  Bytes theirs(k.n.size());
  auto runOurs = [&] {
    require(alg.encWithPrivateKey(key.get(), in, out) == 0, "CRSAAlg::encWithPrivateKey");
    return out.length();
  };
  openssl_rsa::Key* theirKey = withPrimes ? k.openssl : k.opensslWithoutPrimes;
  auto runTheirs = [&] {
    require(openssl_rsa::privateOp(theirKey, k.input, theirs), "OpenSSL's private operation");
    return theirs.size();
  };
  runOurs();
  runTheirs();
  require(out.length() == theirs.size() && std::equal(theirs.begin(), theirs.end(), out.data()),
          "the same result on both sides");

  bench::pairedRounds(state, batch, "crsaalg_us", runOurs, runTheirs);
}

}  // namespace

BENCHMARK(PrivateVersusOpenSsl)->ArgsProduct({{1024, 2048}, {0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
