#include "security/cryptoenv/digestalg.h"

#include <initializer_list>

#include "security/cryptoenv/cryptoblock.h"
#include "security/cryptoenv/md5blocks.h"

namespace {

// The digests' results.
constexpr short kBadPortion = 2;  // not whole 64-byte blocks before the last portion, or no such stage
constexpr short kCoreFailed = 3;
constexpr short kNotRunning = 5;

bool startsAfresh(EQO_STAGE stage) { return stage == FIRST || stage == ONLY; }
bool finishes(EQO_STAGE stage) { return stage == LAST || stage == ONLY; }

// The portion a stage may take: FIRST and NEXT whole 64-byte blocks, LAST
// and ONLY anything.
bool portionFits(const CDataBlock& data, EQO_STAGE stage) {
  if (stage < FIRST || stage > ONLY) return false;
  return finishes(stage) || data.length() % 64 == 0;
}

// One call: the stage operation with ONLY on a record of the call's own,
// then the value.
template <class Record, class Feed, class Value>
short inOneCall(Feed feed, Value value) {
  Record ctx{};
  if (feed(ctx) != 0) return kCoreFailed;
  return value(ctx) != 0 ? kCoreFailed : 0;
}

// One stage of a multi-stage digest whose state is the block's running flag
// and working record; the stage operation's own failure is returned as it
// is.
template <class Feed, class Value>
short inStages(CCryptoBlock& in, CDataBlock& out, EQO_STAGE stage, Feed feed, Value value) {
  if ((stage == NEXT || stage == LAST) && !in.running()) return kNotRunning;
  if (short r = feed(); r != 0) return r;
  if (!finishes(stage)) {
    in.running(1);
    out.clear();
    return 0;
  }
  in.running(0);
  return value() != 0 ? kCoreFailed : 0;
}

}  // namespace

CDigestAlg* CDigestAlg::NewDigestAlg(const JString& name) {
  for (const char* md5 : {"MD5", "md5"}) {
    if (name.equals(JString(md5))) return new CMD5Alg;
  }
  for (const char* sha : {"SHA", "SHA-1", "sha", "sha-1"}) {
    if (name.equals(JString(sha))) return new CSHA1Alg;
  }
  return nullptr;
}

CDigestAlg* CDigestAlg::NewDigestAlg(const AlgorithmIdentifier::ALG& alg) {
  using ALG = AlgorithmIdentifier::ALG;
  switch (alg) {
    case ALG::md5_rsa:
    case ALG::md5_rsa_pkcs1:
      return new CMD5Alg;
    case ALG::sha1_rsa:
    case ALG::sha1_rsa_pkcs:
      return new CSHA1Alg;
    default:
      return nullptr;
  }
}

CMD5Alg::~CMD5Alg() = default;

short CMD5Alg::digest(CDataBlock& in, CDataBlock& out) {
  return inOneCall<MDstruct>([&](MDstruct& ctx) { return doMD5(in, ctx, ONLY); },
                             [&](MDstruct& ctx) { return getResult(ctx, out); });
}

short CMD5Alg::digest(CCryptoBlock& in, CDataBlock& out, EQO_STAGE stage) {
  MDstruct& ctx = in.md5Record();
  return inStages(
      in, out, stage, [&] { return doMD5(in, ctx, stage); }, [&] { return getResult(ctx, out); });
}

short CMD5Alg::doMD5(CDataBlock& data, MDstruct& ctx, EQO_STAGE stage) {
  if (!portionFits(data, stage)) return kBadPortion;
  if (startsAfresh(stage)) {
    ctx = MDstruct{};
    QoMd5_begin(&ctx);
  }
  const unsigned char* p = data.data();
  unsigned int n = data.length();
  // The whole blocks in one pass of libcrypto's MD5, as QoMd5_update would
  // take them one by one; the library refuses data once the digest is done.
  if (n >= 64) {
    if (ctx.done) return kCoreFailed;
    qomd5blocks::digest(ctx, p, n / 64);
    p += n / 64 * 64;
    n %= 64;
  }
  if (n && QoMd5_update(&ctx, p, static_cast<unsigned short>(8 * n)) != 0) return kCoreFailed;
  // Ends a message of whole blocks (the empty one too); after a partial
  // final block it changes nothing.
  if (finishes(stage) && QoMd5_update(&ctx, nullptr, 0) != 0) return kCoreFailed;
  return 0;
}

short CMD5Alg::getResult(MDstruct& ctx, CDataBlock& out) {
  out.setSpace(16);
  if (!ctx.done) return kCoreFailed;
  unsigned char value[16];
  for (int i = 0; i < 16; ++i) value[i] = static_cast<unsigned char>(ctx.buffer[i / 4] >> (8 * (i % 4)));
  out.set(value, 16);
  return 0;
}

short CSHA1Alg::digest(CDataBlock& in, CDataBlock& out) {
  return inOneCall<SHA_INFO>([&](SHA_INFO& ctx) { return doSHA(in, ctx, ONLY); },
                             [&](SHA_INFO& ctx) { return getResult(ctx, out); });
}

short CSHA1Alg::digest(CCryptoBlock& in, CDataBlock& out, EQO_STAGE stage) {
  SHA_INFO& ctx = in.shaRecord();
  return inStages(
      in, out, stage, [&] { return doSHA(in, ctx, stage); }, [&] { return getResult(ctx, out); });
}

short CSHA1Alg::doSHA(CDataBlock& data, SHA_INFO& ctx, EQO_STAGE stage) {
  if (!portionFits(data, stage)) return kBadPortion;
  if (startsAfresh(stage)) qosha::init(ctx);
  qosha::update(ctx, data.data(), data.length());
  return 0;
}

short CSHA1Alg::getResult(SHA_INFO& ctx, CDataBlock& out) {
  unsigned char value[20];
  qosha::finish(ctx, value);
  out.set(value, 20);
  return 0;
}
