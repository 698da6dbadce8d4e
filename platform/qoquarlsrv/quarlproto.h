// The conversation between qoquarlsrv32 and the crypto server (tools/quarlsrv)
// over the server's local socket, and the server's control requests.
//
// Every request and every reply is one frame: a 32-bit little-endian length,
// then that many bytes. A request is an operation byte and its fields; a
// reply is a signed 16-bit status and the operation's reply fields, present
// (empty or zero) whatever the status. Fields: 16- and 32-bit integers
// little-endian; texts and byte strings as a 32-bit length and the bytes.
// A frame longer than kMaxFrame, or fields that overrun their frame, end the
// conversation.
//
//   operation        request fields           reply fields
//   OPEN             -                        -
//   CLOSE            -                        -
//   LOGIN            user                     -
//   LOGOUT           -                        -
//   CREATE_USER      user, flag (32)          -
//   DELETE_USER      user, flag (32)          -
//   FIND_PRIV_KEY    key id                   modulus length (16)
//   DELETE_PRIV_KEY  key name                 -
//   RSA_PRIV_CIPHER  input, room (32)         output
//   GEN_KEY_PAIR     key name, length (16)    exponent, modulus
//   CTL_ANSWER       operation (8), set (8),  -
//                    status (16)
//   CTL_COUNT        operation (8)            count (32)
//   CTL_RESET        -                        -
//
// The control requests are the tests' switches: CTL_ANSWER makes the server
// answer every later request of the operation with the status (set 1) without
// doing it, or do it again (set 0); CTL_COUNT gives how many requests of the
// operation the server has had; CTL_RESET forgets answers and counts. They
// are not counted themselves.
#pragma once

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace quarl {

enum Op : std::uint8_t {
  OPEN = 1,
  CLOSE,
  LOGIN,
  LOGOUT,
  CREATE_USER,
  DELETE_USER,
  FIND_PRIV_KEY,
  DELETE_PRIV_KEY,
  RSA_PRIV_CIPHER,
  GEN_KEY_PAIR,
  OP_COUNT,  // the number of counted operations plus one
  CTL_ANSWER = 100,
  CTL_COUNT,
  CTL_RESET,
};

constexpr std::uint32_t kMaxFrame = 64 * 1024;

// The operation of its name as the server's switches write it ("Login",
// "GenKeyPair", ...); 0 for none.
inline Op opNamed(const std::string& name) {
  static const char* const names[] = {"",           "Open",       "Close",       "Login",         "Logout",
                                      "CreateUser", "DeleteUser", "FindPrivKey", "DeletePrivKey", "RSAPrivCipher",
                                      "GenKeyPair"};
  for (int op = OPEN; op < OP_COUNT; ++op)
    if (name == names[op]) return static_cast<Op>(op);
  return static_cast<Op>(0);
}

class Writer {
 public:
  explicit Writer(std::uint8_t op) { m_bytes.push_back(op); }
  Writer() = default;
  Writer& u8(std::uint8_t v) {
    m_bytes.push_back(v);
    return *this;
  }
  Writer& i16(std::int16_t v) { return raw(&v, 2); }
  Writer& i32(std::int32_t v) { return raw(&v, 4); }
  Writer& bytes(const void* data, std::uint32_t n) {
    i32(static_cast<std::int32_t>(n));
    return raw(data, n);
  }
  Writer& text(const std::string& s) { return bytes(s.data(), static_cast<std::uint32_t>(s.size())); }
  const std::vector<std::uint8_t>& frame() const { return m_bytes; }

 private:
  Writer& raw(const void* data, std::size_t n) {
    const auto* at = static_cast<const std::uint8_t*>(data);
    m_bytes.insert(m_bytes.end(), at, at + n);
    return *this;
  }
  std::vector<std::uint8_t> m_bytes;
};

// Reads fields off a frame; once a field overruns the frame every later read
// gives zero or empty and ok() is false.
class Reader {
 public:
  explicit Reader(const std::vector<std::uint8_t>& frame) : m_frame(frame) {}
  std::uint8_t u8() {
    std::uint8_t v = 0;
    raw(&v, 1);
    return v;
  }
  std::int16_t i16() {
    std::int16_t v = 0;
    raw(&v, 2);
    return v;
  }
  std::int32_t i32() {
    std::int32_t v = 0;
    raw(&v, 4);
    return v;
  }
  std::vector<std::uint8_t> bytes() {
    const auto n = static_cast<std::uint32_t>(i32());
    if (!m_ok || n > m_frame.size() - m_at) {
      m_ok = false;
      return {};
    }
    std::vector<std::uint8_t> out(m_frame.begin() + static_cast<long>(m_at),
                                  m_frame.begin() + static_cast<long>(m_at + n));
    m_at += n;
    return out;
  }
  std::string text() {
    const std::vector<std::uint8_t> b = bytes();
    return std::string(b.begin(), b.end());
  }
  bool ok() const { return m_ok; }

 private:
  void raw(void* out, std::size_t n) {
    if (!m_ok || n > m_frame.size() - m_at) {
      m_ok = false;
      return;
    }
    std::memcpy(out, m_frame.data() + m_at, n);
    m_at += n;
  }
  const std::vector<std::uint8_t>& m_frame;
  std::size_t m_at = 0;
  bool m_ok = true;
};

inline bool sendAll(int fd, const void* data, std::size_t n) {
  const auto* at = static_cast<const std::uint8_t*>(data);
  while (n > 0) {
    const ssize_t sent = ::send(fd, at, n, MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    at += sent;
    n -= static_cast<std::size_t>(sent);
  }
  return true;
}

inline bool recvAll(int fd, void* data, std::size_t n) {
  auto* at = static_cast<std::uint8_t*>(data);
  while (n > 0) {
    const ssize_t got = ::recv(fd, at, n, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    at += got;
    n -= static_cast<std::size_t>(got);
  }
  return true;
}

inline bool sendFrame(int fd, const std::vector<std::uint8_t>& frame) {
  const auto n = static_cast<std::uint32_t>(frame.size());
  return n <= kMaxFrame && sendAll(fd, &n, 4) && sendAll(fd, frame.data(), n);
}

inline bool recvFrame(int fd, std::vector<std::uint8_t>& frame) {
  std::uint32_t n = 0;
  if (!recvAll(fd, &n, 4) || n > kMaxFrame) return false;
  frame.resize(n);
  return recvAll(fd, frame.data(), n);
}

// A connected stream socket to the socket at path, or -1.
inline int connectTo(const char* path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (!path || std::strlen(path) >= sizeof address.sun_path) return -1;
  std::strcpy(address.sun_path, path);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// The tests' hold on a running server: its switches and counts.
class Control {
 public:
  explicit Control(const std::string& socketPath) : m_fd(connectTo(socketPath.c_str())) {}
  ~Control() {
    if (m_fd >= 0) ::close(m_fd);
  }
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  bool connected() const { return m_fd >= 0; }
  // Every later request of op is answered with status, without being done.
  bool answer(Op op, std::int16_t status) { return ask(Writer(CTL_ANSWER).u8(op).u8(1).i16(status)) == 0; }
  // Requests of op are done again.
  bool normal(Op op) { return ask(Writer(CTL_ANSWER).u8(op).u8(0).i16(0)) == 0; }
  bool reset() { return ask(Writer(CTL_RESET)) == 0; }
  // The number of requests of op so far; -1 when the server cannot tell.
  int count(Op op) {
    std::vector<std::uint8_t> reply;
    if (!sendFrame(m_fd, Writer(CTL_COUNT).u8(op).frame()) || !recvFrame(m_fd, reply)) return -1;
    Reader r(reply);
    const std::int16_t status = r.i16();
    const std::int32_t n = r.i32();
    return r.ok() && status == 0 ? n : -1;
  }

 private:
  int ask(const Writer& request) {
    std::vector<std::uint8_t> reply;
    if (m_fd < 0 || !sendFrame(m_fd, request.frame()) || !recvFrame(m_fd, reply)) return -1;
    Reader r(reply);
    const std::int16_t status = r.i16();
    return r.ok() ? status : -1;
  }
  int m_fd;
};

}  // namespace quarl
