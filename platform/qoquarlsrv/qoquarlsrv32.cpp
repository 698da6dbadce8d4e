// qoquarlsrv32: each entry point is one request to the server over the
// context's connection and its reply (platform/qoquarlsrv/quarlproto.h).
//
// Built a second time without QoQUARLSrvFindPrivKey (QOQUARL_WITHOUT_FIND),
// so that callers can be tried against a library that lacks an entry point.
#include "platform/qoquarlsrv/qoquarlsrv32.h"

#include <unistd.h>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "platform/qoquarlsrv/quarlproto.h"

// C linkage keeps the plain function name, which a caller loading the library at run time looks
// up, and default visibility keeps the symbol exported even in a build that hides symbols.
#define QOQUARL_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// What the void* handles of the entry points refer to. lock guards fd and is held from the sending
// of a request until its reply is in, so two threads on one context cannot receive each other's
// replies. fd is -1 while there is no connection.
struct Context {
  std::mutex lock;
  int fd = -1;
};

// Does not take the lock itself, so it can be called with the lock held. Resetting fd makes a
// second call do nothing; otherwise it might close a descriptor number that the process has since
// given to something else.
void disconnect(Context& c) {
  if (c.fd >= 0) ::close(c.fd);
  c.fd = -1;
}

// Sends the request and reads its reply; a connection that fails on the way
// is dropped. The status of the reply, or QOQUARL_UNREACHABLE.
short exchange(Context& c, const quarl::Writer& request, std::vector<std::uint8_t>& reply) {
  // The caller holds c.lock.
  if (c.fd < 0) return QOQUARL_UNREACHABLE;
  // The reply is awaited only if the request went out. After a failure the stream may be stopped
  // in mid-frame or still owe a reply, and the next request could take that for its own, so the
  // connection is not kept.
  if (!quarl::sendFrame(c.fd, request.frame()) || !quarl::recvFrame(c.fd, reply)) {
    disconnect(c);
    return QOQUARL_UNREACHABLE;
  }
  // Means only that a reply arrived. The server's own status is the first field of that reply and
  // is left for the caller to read.
  return 0;
}

// A request whose reply has no fields beyond its status.
short simple(void* context, const quarl::Writer& request) {
  // A null context counts as one without a connection. Entry points that check their texts before
  // calling this report a bad text first.
  if (!context) return QOQUARL_UNREACHABLE;
  auto& c = *static_cast<Context*>(context);
  std::lock_guard<std::mutex> hold(c.lock);
  std::vector<std::uint8_t> reply;
  if (exchange(c, request, reply) != 0) return QOQUARL_UNREACHABLE;
  quarl::Reader r(reply);
  const short status = r.i16();
  return r.ok() ? status : static_cast<short>(QOQUARL_UNREACHABLE);
}

// Checks for null and length only; an empty text passes and is left to the server to judge.
bool text(const char* s) { return s != nullptr && std::strlen(s) < quarl::kMaxFrame / 2; }

}  // namespace

QOQUARL_EXPORT short QoQUARLSrvNewContext(void** cell) {
  if (!cell) return QOQUARL_BAD_ARGUMENT;
  *cell = new Context;
  return 0;
}

QOQUARL_EXPORT short QoQUARLSrvOpen(void* context, const char* host) {
  if (!context || !host) return QOQUARL_BAD_ARGUMENT;
  auto& c = *static_cast<Context*>(context);
  {
    // The block ends the lock before simple is called, which takes it again: std::mutex is not
    // recursive, so holding it across that call would hang. A connection left from an earlier open
    // is closed first.
    std::lock_guard<std::mutex> hold(c.lock);
    disconnect(c);
    c.fd = quarl::connectTo(host);
    if (c.fd < 0) return QOQUARL_UNREACHABLE;
  }
  const short status = simple(context, quarl::Writer(quarl::OPEN));
  // If the server turns the request down, the socket is closed too, so a failed open leaves the
  // context unconnected. If exchange has already dropped it, this does nothing.
  if (status != 0) {
    std::lock_guard<std::mutex> hold(c.lock);
    disconnect(c);
  }
  return status;
}

QOQUARL_EXPORT short QoQUARLSrvClose(void* context) {
  if (!context) return QOQUARL_BAD_ARGUMENT;
  // The status is kept while the socket is closed whatever the server answered. On a context
  // without a connection this gives QOQUARL_UNREACHABLE.
  const short status = simple(context, quarl::Writer(quarl::CLOSE));
  auto& c = *static_cast<Context*>(context);
  std::lock_guard<std::mutex> hold(c.lock);
  disconnect(c);
  return status;
}

QOQUARL_EXPORT short QoQUARLSrvDeleteContext(void** cell) {
  if (!cell) return QOQUARL_BAD_ARGUMENT;
  // Closes the socket without sending a CLOSE request. No other call may be running on the
  // context, since its mutex is freed with it. A cell that is already null is accepted, so
  // deleting twice through the same cell does no harm.
  if (auto* c = static_cast<Context*>(*cell)) {
    disconnect(*c);
    delete c;
  }
  *cell = nullptr;
  return 0;
}

QOQUARL_EXPORT short QoQUARLSrvLogin(void* context, const char* userName) {
  if (!text(userName)) return QOQUARL_BAD_ARGUMENT;
  return simple(context, quarl::Writer(quarl::LOGIN).text(userName));
}

QOQUARL_EXPORT short QoQUARLSrvLogout(void* context) { return simple(context, quarl::Writer(quarl::LOGOUT)); }

// flag is passed on as given, without a check on this side.
QOQUARL_EXPORT short QoQUARLSrvCreateUser(void* context, const char* userName, int flag) {
  if (!text(userName)) return QOQUARL_BAD_ARGUMENT;
  return simple(context, quarl::Writer(quarl::CREATE_USER).text(userName).i32(flag));
}

QOQUARL_EXPORT short QoQUARLSrvDeleteUser(void* context, const char* userName, int flag) {
  if (!text(userName)) return QOQUARL_BAD_ARGUMENT;
  return simple(context, quarl::Writer(quarl::DELETE_USER).text(userName).i32(flag));
}

#ifndef QOQUARL_WITHOUT_FIND
// Does not go through simple because the reply carries a length after its status.
QOQUARL_EXPORT short QoQUARLSrvFindPrivKey(void* context, const char* keyId, void* keyLength) {
  if (!text(keyId) || !keyLength) return QOQUARL_BAD_ARGUMENT;
  if (!context) return QOQUARL_UNREACHABLE;
  auto& c = *static_cast<Context*>(context);
  std::lock_guard<std::mutex> hold(c.lock);
  std::vector<std::uint8_t> reply;
  if (exchange(c, quarl::Writer(quarl::FIND_PRIV_KEY).text(keyId), reply) != 0) return QOQUARL_UNREACHABLE;
  quarl::Reader r(reply);
  const short status = r.i16();
  const std::int16_t length = r.i16();
  // Both fields must be present even when the server reports a failure; a reply without the length
  // counts as unreachable.
  if (!r.ok()) return QOQUARL_UNREACHABLE;
  // The caller's field is written only on success, and by memcpy because it may lie at an odd
  // address.
  if (status == 0) std::memcpy(keyLength, &length, sizeof length);
  return status;
}
#endif

QOQUARL_EXPORT short QoQUARLSrvDeletePrivKey(void* context, const char* keyName) {
  if (!text(keyName)) return QOQUARL_BAD_ARGUMENT;
  return simple(context, quarl::Writer(quarl::DELETE_PRIV_KEY).text(keyName));
}

QOQUARL_EXPORT short QoQUARLSrvRSAPrivCipher(void* context, const unsigned char* in, int inLength, unsigned char* out,
                                             int* outLength) {
  // The sign of inLength is tested before the cast, which would turn a negative value into a huge
  // one. *outLength is read only once outLength is known not to be null.
  if (!in || inLength < 0 || static_cast<unsigned>(inLength) > quarl::kMaxFrame / 2 || !out || !outLength ||
      *outLength < 0)
    return QOQUARL_BAD_ARGUMENT;
  if (!context) return QOQUARL_UNREACHABLE;
  auto& c = *static_cast<Context*>(context);
  std::lock_guard<std::mutex> hold(c.lock);
  std::vector<std::uint8_t> reply;
  const auto request =
      quarl::Writer(quarl::RSA_PRIV_CIPHER).bytes(in, static_cast<std::uint32_t>(inLength)).i32(*outLength);
  if (exchange(c, request, reply) != 0) return QOQUARL_UNREACHABLE;
  quarl::Reader r(reply);
  const short status = r.i16();
  const std::vector<std::uint8_t> result = r.bytes();
  if (!r.ok()) return QOQUARL_UNREACHABLE;
  // The room was sent with the request, but the size of the result is checked again before
  // anything is copied. On this return neither out nor *outLength has been changed.
  if (result.size() > static_cast<std::size_t>(*outLength)) return QOQUARL_BAD_OUTPUT_LENGTH;
  if (!result.empty()) std::memcpy(out, result.data(), result.size());
  *outLength = static_cast<int>(result.size());
  // *outLength has been set whatever the status is, so a refusal that comes with an empty result
  // leaves 0 there.
  return status;
}

QOQUARL_EXPORT short QoQUARLSrvGenKeyPair(void* context, const char* keyName, unsigned char* publicKey,
                                          short keyLength) {
  if (!text(keyName) || !publicKey) return QOQUARL_BAD_ARGUMENT;
  if (!context) return QOQUARL_UNREACHABLE;
  auto& c = *static_cast<Context*>(context);
  std::lock_guard<std::mutex> hold(c.lock);
  std::vector<std::uint8_t> reply;
  if (exchange(c, quarl::Writer(quarl::GEN_KEY_PAIR).text(keyName).i16(keyLength), reply) != 0)
    return QOQUARL_UNREACHABLE;
  quarl::Reader r(reply);
  const short status = r.i16();
  // The fields have to be read in the order they are sent, exponent before modulus.
  const std::vector<std::uint8_t> exponent = r.bytes();
  const std::vector<std::uint8_t> modulus = r.bytes();
  if (!r.ok()) return QOQUARL_UNREACHABLE;
  // Returns before publicKey is touched, so a refused request leaves the caller's buffer as it
  // was.
  if (status != 0) return status;
  // The modulus field has 512 - 256 = 256 bytes. A longer modulus would run into the length field,
  // and an exponent over 4 bytes would make the offset used below negative.
  if (exponent.size() > 4 || modulus.size() > QOQUARL_PUBKEY_LENGTH_AT - QOQUARL_PUBKEY_MODULUS_AT)
    return QOQUARL_EXTRACT_FAILED;
  // Clears the whole buffer first, so the bytes that the copies leave out are zero. An exponent of
  // 01 00 01 is copied to offset 4 - 3 = 1 and reads 00 01 00 01.
  std::memset(publicKey, 0, QOQUARL_PUBKEY_SIZE);
  // The exponent right-aligned in the first 4 bytes.
  if (!exponent.empty()) std::memcpy(publicKey + 4 - exponent.size(), exponent.data(), exponent.size());
  if (!modulus.empty()) std::memcpy(publicKey + QOQUARL_PUBKEY_MODULUS_AT, modulus.data(), modulus.size());
  const auto length = static_cast<std::uint32_t>(modulus.size());
  // Copied as bytes, since publicKey need not be aligned for a 32-bit store.
  std::memcpy(publicKey + QOQUARL_PUBKEY_LENGTH_AT, &length, sizeof length);
  return 0;
}
