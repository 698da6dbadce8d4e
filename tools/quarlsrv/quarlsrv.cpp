// quarlsrv: the crypto server that qoquarlsrv32 talks to, for tests and for
// trying the crypto-server back-end by hand.
//
//   quarlsrv [--ready-fd N] [--refuse-login] [--fail-generation]
//            [--answer OP=STATUS]... SOCKET
//
// It listens on the local socket SOCKET. The socket's folder is made with
// mode 0700 when it does not exist; an existing one must be the user's own
// and closed to everyone else. The socket is made 0600. Users, their RSA key
// pairs (made with OpenSSL) and the connections' state live in memory only:
// no key is ever written to a file. Each connection has its logged-in user and
// its current key, the one that its last FindPrivKey found; the raw private
// operation applies that key.
//
//   --ready-fd N       writes "ready\n" to the open descriptor N once the
//                      socket listens, then closes it
//   --refuse-login     answers every Login with status 2
//   --fail-generation  answers every GenKeyPair with status 6
//   --answer OP=STATUS answers every request OP (Open, Close, Login, Logout,
//                      CreateUser, DeleteUser, FindPrivKey, DeletePrivKey,
//                      RSAPrivCipher, GenKeyPair) with STATUS, without doing
//                      it
//
// The same switches, and the count of each operation's requests, are at
// hand at run time through the control requests (platform/qoquarlsrv/
// quarlproto.h). SIGTERM or SIGINT stops the server; it removes its socket.
// Exit status: 0 after a stop, 2 on bad arguments or a socket it cannot make.
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/qoquarlsrv/qoquarlsrv32.h"
#include "platform/qoquarlsrv/quarlproto.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

struct PKeyFree {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CtxFree {
  void operator()(EVP_PKEY_CTX* c) const { EVP_PKEY_CTX_free(c); }
};
struct BnFree {
  void operator()(BIGNUM* b) const { BN_free(b); }
};
using PKey = std::unique_ptr<EVP_PKEY, PKeyFree>;
using PKeyCtx = std::unique_ptr<EVP_PKEY_CTX, CtxFree>;
using Bn = std::unique_ptr<BIGNUM, BnFree>;

struct Connection {
  int fd;
  std::string user;   // empty: none logged in
  std::string keyId;  // empty: no current key
};

volatile sig_atomic_t g_stop = 0;
void onStop(int) { g_stop = 1; }

class Server {
 public:
  std::optional<std::int16_t> answers[quarl::OP_COUNT];
  int counts[quarl::OP_COUNT] = {};

  // The reply to one request; false ends the connection.
  bool handle(Connection& c, const Bytes& request, quarl::Writer& reply) {
    quarl::Reader r(request);
    const std::uint8_t op = r.u8();
    if (!r.ok()) return false;
    if (op >= quarl::CTL_ANSWER) return control(op, r, reply);
    if (op < quarl::OPEN || op >= quarl::OP_COUNT) return false;
    ++counts[op];
    // The fields of the request are read even when the answer is forced, so
    // that a malformed request ends the connection either way.
    Fields f = fields(static_cast<quarl::Op>(op), r);
    if (!r.ok()) return false;
    if (answers[op]) {
      reply.i16(*answers[op]);
      emptyFields(static_cast<quarl::Op>(op), reply);
      return true;
    }
    return run(c, static_cast<quarl::Op>(op), f, reply);
  }

 private:
  struct Fields {
    std::string text;
    Bytes data;
    std::int32_t number = 0;
  };

  static Fields fields(quarl::Op op, quarl::Reader& r) {
    Fields f;
    switch (op) {
      case quarl::LOGIN:
      case quarl::FIND_PRIV_KEY:
      case quarl::DELETE_PRIV_KEY:
        f.text = r.text();
        break;
      case quarl::CREATE_USER:
      case quarl::DELETE_USER:
        f.text = r.text();
        f.number = r.i32();
        break;
      case quarl::RSA_PRIV_CIPHER:
        f.data = r.bytes();
        f.number = r.i32();
        break;
      case quarl::GEN_KEY_PAIR:
        f.text = r.text();
        f.number = r.i16();
        break;
      default:
        break;
    }
    return f;
  }

  static void emptyFields(quarl::Op op, quarl::Writer& reply) {
    if (op == quarl::FIND_PRIV_KEY) reply.i16(0);
    if (op == quarl::RSA_PRIV_CIPHER) reply.bytes(nullptr, 0);
    if (op == quarl::GEN_KEY_PAIR) reply.bytes(nullptr, 0).bytes(nullptr, 0);
  }

  bool control(std::uint8_t op, quarl::Reader& r, quarl::Writer& reply) {
    if (op == quarl::CTL_RESET) {
      for (auto& a : answers) a.reset();
      for (int& n : counts) n = 0;
      reply.i16(0);
      return true;
    }
    const std::uint8_t which = r.u8();
    if (op == quarl::CTL_ANSWER) {
      const std::uint8_t set = r.u8();
      const std::int16_t status = r.i16();
      if (!r.ok()) return false;
      if (which < quarl::OPEN || which >= quarl::OP_COUNT) {
        reply.i16(QOQUARL_BAD_ARGUMENT);
        return true;
      }
      if (set)
        answers[which] = status;
      else
        answers[which].reset();
      reply.i16(0);
      return true;
    }
    if (op == quarl::CTL_COUNT && r.ok()) {
      const bool known = which >= quarl::OPEN && which < quarl::OP_COUNT;
      reply.i16(known ? 0 : QOQUARL_BAD_ARGUMENT).i32(known ? counts[which] : 0);
      return true;
    }
    return false;
  }

  EVP_PKEY* keyOf(const std::string& user, const std::string& id) {
    auto u = m_users.find(user);
    if (u == m_users.end()) return nullptr;
    auto k = u->second.find(id);
    return k == u->second.end() ? nullptr : k->second.get();
  }

  bool run(Connection& c, quarl::Op op, const Fields& f, quarl::Writer& reply) {
    switch (op) {
      case quarl::OPEN:
      case quarl::CLOSE:
        reply.i16(0);
        return true;
      case quarl::LOGIN:
        if (m_users.count(f.text) == 0) {
          reply.i16(QOQUARL_LOGIN_REFUSED);
          return true;
        }
        c.user = f.text;
        c.keyId.clear();
        reply.i16(0);
        return true;
      case quarl::LOGOUT:
        c.user.clear();
        c.keyId.clear();
        reply.i16(0);
        return true;
      case quarl::CREATE_USER:
        if (f.text.empty() || m_users.count(f.text) != 0) {
          reply.i16(QOQUARL_CREATE_USER_FAILED);
          return true;
        }
        m_users[f.text];
        reply.i16(0);
        return true;
      case quarl::DELETE_USER:
        reply.i16(m_users.erase(f.text) == 1 ? 0 : QOQUARL_DELETE_USER_FAILED);
        return true;
      case quarl::FIND_PRIV_KEY: {
        EVP_PKEY* key = c.user.empty() ? nullptr : keyOf(c.user, f.text);
        if (!key) {
          reply.i16(QOQUARL_NO_SUCH_KEY).i16(0);
          return true;
        }
        c.keyId = f.text;
        reply.i16(0).i16(static_cast<std::int16_t>(EVP_PKEY_get_size(key)));
        return true;
      }
      case quarl::DELETE_PRIV_KEY: {
        auto u = m_users.find(c.user);
        const bool gone = !c.user.empty() && u != m_users.end() && u->second.erase(f.text) == 1;
        reply.i16(gone ? 0 : QOQUARL_DELETE_KEY_FAILED);
        return true;
      }
      case quarl::RSA_PRIV_CIPHER:
        privCipher(c, f, reply);
        return true;
      case quarl::GEN_KEY_PAIR:
        generate(c, f, reply);
        return true;
      default:
        return false;
    }
  }

  // in ^ d mod n with the connection's current key.
  void privCipher(const Connection& c, const Fields& f, quarl::Writer& reply) {
    EVP_PKEY* key = c.keyId.empty() ? nullptr : keyOf(c.user, c.keyId);
    const auto fail = [&reply](std::int16_t status) { reply.i16(status).bytes(nullptr, 0); };
    if (!key) return fail(QOQUARL_CIPHER_FAILED);
    const int size = EVP_PKEY_get_size(key);
    if (static_cast<int>(f.data.size()) != size) return fail(QOQUARL_BAD_INPUT_LENGTH);
    if (f.number < size) return fail(QOQUARL_BAD_OUTPUT_LENGTH);
    PKeyCtx ctx(EVP_PKEY_CTX_new(key, nullptr));
    Bytes out(static_cast<std::size_t>(size));
    std::size_t n = out.size();
    if (!ctx || EVP_PKEY_decrypt_init(ctx.get()) <= 0 || EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_NO_PADDING) <= 0 ||
        EVP_PKEY_decrypt(ctx.get(), out.data(), &n, f.data.data(), f.data.size()) <= 0)
      return fail(QOQUARL_CIPHER_FAILED);
    reply.i16(0).bytes(out.data(), static_cast<std::uint32_t>(n));
  }

  void generate(const Connection& c, const Fields& f, quarl::Writer& reply) {
    const auto fail = [&reply](std::int16_t status) { reply.i16(status).bytes(nullptr, 0).bytes(nullptr, 0); };
    auto u = m_users.find(c.user);
    // 64 to 256 bytes: what the public-key buffer holds, from OpenSSL's least.
    if (c.user.empty() || u == m_users.end() || f.text.empty() || u->second.count(f.text) != 0 || f.number < 64 ||
        f.number > 256)
      return fail(QOQUARL_GENERATION_FAILED);
    PKeyCtx ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_RSA, nullptr));
    EVP_PKEY* made = nullptr;
    if (!ctx || EVP_PKEY_keygen_init(ctx.get()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_keygen_bits(ctx.get(), f.number * 8) <= 0 || EVP_PKEY_keygen(ctx.get(), &made) <= 0)
      return fail(QOQUARL_GENERATION_FAILED);
    PKey key(made);
    BIGNUM *n = nullptr, *e = nullptr;
    EVP_PKEY_get_bn_param(key.get(), OSSL_PKEY_PARAM_RSA_N, &n);
    EVP_PKEY_get_bn_param(key.get(), OSSL_PKEY_PARAM_RSA_E, &e);
    Bn modulus(n), exponent(e);
    if (!modulus || !exponent || BN_num_bytes(exponent.get()) > 4 || BN_num_bytes(modulus.get()) != f.number)
      return fail(QOQUARL_EXTRACT_FAILED);
    Bytes nBytes(static_cast<std::size_t>(f.number)), eBytes(4);
    BN_bn2binpad(modulus.get(), nBytes.data(), static_cast<int>(nBytes.size()));
    BN_bn2binpad(exponent.get(), eBytes.data(), 4);
    u->second[f.text] = std::move(key);
    reply.i16(0).bytes(eBytes.data(), 4).bytes(nBytes.data(), static_cast<std::uint32_t>(nBytes.size()));
  }

  std::map<std::string, std::map<std::string, PKey>> m_users;
};

int usage() {
  std::fprintf(stderr,
               "usage: quarlsrv [--ready-fd N] [--refuse-login] [--fail-generation] [--answer OP=STATUS]... SOCKET\n");
  return 2;
}

// The socket's folder: made 0700, or an existing one of the user's own that
// no one else may enter. True when it may hold the socket.
bool prepareFolder(const std::string& folder, bool& made) {
  made = false;
  if (::mkdir(folder.c_str(), 0700) == 0) {
    made = true;
    return true;
  }
  struct stat st;
  if (errno != EEXIST || ::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  return st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  // A write past the file-size limit (ulimit -f) fails with EFBIG and is
  // reported as any failed write, instead of ending the process.
  signal(SIGXFSZ, SIG_IGN);
  Server server;
  int readyFd = -1;
  std::string socketPath;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--ready-fd" && i + 1 < argc) {
      readyFd = std::atoi(argv[++i]);
    } else if (arg == "--refuse-login") {
      server.answers[quarl::LOGIN] = QOQUARL_LOGIN_REFUSED;
    } else if (arg == "--fail-generation") {
      server.answers[quarl::GEN_KEY_PAIR] = QOQUARL_GENERATION_FAILED;
    } else if (arg == "--answer" && i + 1 < argc) {
      const std::string value = argv[++i];
      const std::size_t eq = value.find('=');
      const quarl::Op op = eq == std::string::npos ? quarl::Op(0) : quarl::opNamed(value.substr(0, eq));
      if (op == 0) return usage();
      server.answers[op] = static_cast<std::int16_t>(std::atoi(value.c_str() + eq + 1));
    } else if (!arg.empty() && arg[0] != '-' && socketPath.empty()) {
      socketPath = arg;
    } else {
      return usage();
    }
  }
  sockaddr_un address{};
  if (socketPath.empty() || socketPath.size() >= sizeof address.sun_path) return usage();

  const std::size_t slash = socketPath.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : socketPath.substr(0, slash == 0 ? 1 : slash);
  bool madeFolder = false;
  if (folder != "." && !prepareFolder(folder, madeFolder)) {
    std::fprintf(stderr, "quarlsrv: %s: not a folder of this user's own with mode 0700\n", folder.c_str());
    return 2;
  }
  struct stat st;
  if (::lstat(socketPath.c_str(), &st) == 0) {
    if (!S_ISSOCK(st.st_mode)) {
      std::fprintf(stderr, "quarlsrv: %s exists and is not a socket\n", socketPath.c_str());
      return 2;
    }
    ::unlink(socketPath.c_str());  // left by a server that is gone
  }

  // The stop signals are only taken while the server waits.
  sigset_t stopSignals, waiting;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  sigprocmask(SIG_BLOCK, &stopSignals, &waiting);
  sigdelset(&waiting, SIGTERM);
  sigdelset(&waiting, SIGINT);
  struct sigaction stop {};
  stop.sa_handler = onStop;
  sigaction(SIGTERM, &stop, nullptr);
  sigaction(SIGINT, &stop, nullptr);

  const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, socketPath.c_str());
  const mode_t previous = ::umask(077);
  const bool bound = listener >= 0 && ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::umask(previous);
  if (!bound || ::chmod(socketPath.c_str(), 0600) != 0 || ::listen(listener, 16) != 0) {
    std::fprintf(stderr, "quarlsrv: %s: %s\n", socketPath.c_str(), std::strerror(errno));
    return 2;
  }
  if (readyFd >= 0) {
    const char ready[] = "ready\n";
    if (::write(readyFd, ready, sizeof ready - 1) < 0) std::perror("quarlsrv: ready");
    ::close(readyFd);
  }

  std::vector<Connection> connections;
  while (!g_stop) {
    std::vector<pollfd> fds{{listener, POLLIN, 0}};
    for (const Connection& c : connections) fds.push_back({c.fd, POLLIN, 0});
    if (::ppoll(fds.data(), fds.size(), nullptr, &waiting) < 0) {
      if (errno == EINTR) continue;
      std::perror("quarlsrv: poll");
      break;
    }
    // Connections first, by their place in fds, then the new one.
    std::vector<int> ended;
    for (std::size_t i = 1; i < fds.size(); ++i) {
      if (!fds[i].revents) continue;
      Connection& c = connections[i - 1];
      Bytes request;
      quarl::Writer reply;
      if (!quarl::recvFrame(c.fd, request) || !server.handle(c, request, reply) ||
          !quarl::sendFrame(c.fd, reply.frame()))
        ended.push_back(c.fd);
    }
    for (int fd : ended) {
      ::close(fd);
      std::erase_if(connections, [fd](const Connection& c) { return c.fd == fd; });
    }
    if (fds[0].revents & POLLIN) {
      const int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd >= 0) connections.push_back({fd, "", ""});
    }
  }
  for (const Connection& c : connections) ::close(c.fd);
  ::close(listener);
  ::unlink(socketPath.c_str());
  if (madeFolder) ::rmdir(folder.c_str());
  return 0;
}
