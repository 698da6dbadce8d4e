// The send page in a real browser: the return secured through the signature
// password page (7904) with the real sealrun and the test PKI of tools/mkpki,
// the SENDTO.HTM that the page built opened in headless Chromium, its Send
// button clicked with the mouse, and the POST taken by a small receiver on
// 127.0.0.1 that the send page's LodgmentURL names. The receiver decodes the
// form, then the page's own URL form of the secured file, and the agency's
// lodge-open opens what came out.
//
// Chromium talks the DevTools protocol over two pipes (--remote-debugging-pipe,
// its descriptors 3 and 4, messages ended by a NUL); it runs headless, with
// no display. Every wait is on a condition, with a time-out. Without chromium
// the test is skipped.
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/vcl/testing/vcl_testing.h"
#include "program/validation/pages/tests/securing_test.h"
#include "program/validation/pages/tests/shellcommand.h"

extern char** environ;

namespace fs = std::filesystem;

namespace sendpage_browser_test {

namespace {

using securing_test::Quoted;
using securing_test::Shell;

using SteadyClock = std::chrono::steady_clock;
// Long enough for a loaded machine; a wait that ends early costs nothing.
constexpr auto kWait = std::chrono::seconds(90);

// The chromium program along PATH; empty when there is none.
std::string FindChromium() {
  const char* path = std::getenv("PATH");
  std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = dirs.find(':', start);
    const std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const std::string candidate = (dir.empty() ? "." : dir) + "/chromium";
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    if (end == std::string::npos) return "";
    start = end + 1;
  }
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The decoding both layers need: "+" a blank, "%" and two hexadecimal digits
// the byte; nothing when a "%" has no two digits after it.
std::optional<std::string> UrlDecode(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] != '%') {
      out += text[i];
    } else {
      if (i + 2 >= text.size()) return std::nullopt;
      const int high = HexDigit(text[i + 1]);
      const int low = HexDigit(text[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      out += static_cast<char>(high * 16 + low);
      i += 2;
    }
  }
  return out;
}

// The fields of an application/x-www-form-urlencoded body, in order, names
// and values as they came (still encoded).
std::vector<std::pair<std::string, std::string>> FormFields(const std::string& body) {
  std::vector<std::pair<std::string, std::string>> fields;
  std::size_t start = 0;
  while (start <= body.size()) {
    std::size_t end = body.find('&', start);
    if (end == std::string::npos) end = body.size();
    const std::string field = body.substr(start, end - start);
    const std::size_t eq = field.find('=');
    fields.emplace_back(field.substr(0, eq), eq == std::string::npos ? "" : field.substr(eq + 1));
    start = end + 1;
  }
  return fields;
}

// A request the receiver took.
struct Request {
  std::string Method;
  std::string Target;
  std::map<std::string, std::string> Headers;  // names in lower case
  std::string Body;
};

// A small HTTP receiver on 127.0.0.1 (a port of the system's choice) in a
// thread of its own: it answers every request on its own connection, a POST
// with a short page and anything else with 404, and keeps the POSTs.
class Receiver {
 public:
  Receiver() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 16) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::pipe2(stop_, O_CLOEXEC) != 0)
      return;
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Run(); });
  }
  ~Receiver() {
    if (thread_.joinable()) {
      const char byte = 0;
      (void)!::write(stop_[1], &byte, 1);
      thread_.join();
    }
    for (const int fd : {listener_, stop_[0], stop_[1]})
      if (fd >= 0) ::close(fd);
  }
  Receiver(const Receiver&) = delete;
  Receiver& operator=(const Receiver&) = delete;

  int Port() const { return port_; }

  // The first POST, once it has come whole; nothing at the time-out.
  std::optional<Request> WaitForPost() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!arrived_.wait_for(lock, kWait, [this] { return !posts_.empty(); })) return std::nullopt;
    return posts_.front();
  }

 private:
  struct Connection {
    int Fd;
    std::string In;
  };

  void Run() {
    std::vector<Connection> connections;
    for (;;) {
      std::vector<pollfd> fds{{stop_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
      for (const Connection& c : connections) fds.push_back({c.Fd, POLLIN, 0});
      if (::poll(fds.data(), fds.size(), -1) < 0) {
        if (errno == EINTR) continue;
        break;
      }
      if (fds[0].revents != 0) break;
      if (fds[1].revents != 0) {
        for (int fd; (fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) connections.push_back({fd, ""});
      }
      for (std::size_t i = 2; i < fds.size(); ++i) {
        if (fds[i].revents == 0) continue;
        Connection& c = connections[i - 2];
        char buffer[65536];
        const ssize_t n = ::read(c.Fd, buffer, sizeof buffer);
        if (n > 0) c.In.append(buffer, static_cast<std::size_t>(n));
        if (n <= 0 || Answered(c)) {
          ::close(c.Fd);
          c.Fd = -1;
        }
      }
      std::erase_if(connections, [](const Connection& c) { return c.Fd < 0; });
    }
    for (const Connection& c : connections) ::close(c.Fd);
  }

  // Answers the connection's request once it has come whole.
  bool Answered(Connection& c) {
    const std::size_t end = c.In.find("\r\n\r\n");
    if (end == std::string::npos) return false;
    Request request;
    std::size_t line = c.In.find("\r\n");
    const std::string first = c.In.substr(0, line);
    const std::size_t sp1 = first.find(' '), sp2 = first.find(' ', sp1 + 1);
    request.Method = first.substr(0, sp1);
    request.Target = first.substr(sp1 + 1, sp2 - sp1 - 1);
    while (line < end) {
      const std::size_t next = c.In.find("\r\n", line + 2);
      const std::string header = c.In.substr(line + 2, next - line - 2);
      const std::size_t colon = header.find(':');
      std::string name = header.substr(0, colon);
      for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      if (colon != std::string::npos) request.Headers[name] = header.substr(header.find_first_not_of(' ', colon + 1));
      line = next;
    }
    const auto length = request.Headers.find("content-length");
    const std::size_t want = length == request.Headers.end() ? 0 : std::stoul(length->second);
    if (c.In.size() < end + 4 + want) return false;
    request.Body = c.In.substr(end + 4, want);

    const bool post = request.Method == "POST";
    const std::string page = post ? "<html><body>Received</body></html>" : "";
    const std::string answer = std::string(post ? "HTTP/1.1 200 OK" : "HTTP/1.1 404 Not Found") +
                               "\r\nContent-Type: text/html\r\nContent-Length: " + std::to_string(page.size()) +
                               "\r\nConnection: close\r\n\r\n" + page;
    (void)!::send(c.Fd, answer.data(), answer.size(), MSG_NOSIGNAL);
    if (post) {
      std::lock_guard<std::mutex> lock(mutex_);
      posts_.push_back(std::move(request));
      arrived_.notify_all();
    }
    return true;
  }

  int listener_ = -1;
  int stop_[2] = {-1, -1};
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<Request> posts_;
};

// The text of a JSON string member of a DevTools message (the first one of
// that name; the few escapes the values here can hold undone).
std::optional<std::string> JsonString(const std::string& message, const std::string& name) {
  const std::string key = "\"" + name + "\":\"";
  const std::size_t at = message.find(key);
  if (at == std::string::npos) return std::nullopt;
  std::string value;
  for (std::size_t i = at + key.size(); i < message.size(); ++i) {
    if (message[i] == '"') return value;
    if (message[i] == '\\' && i + 1 < message.size()) ++i;
    value += message[i];
  }
  return std::nullopt;
}

// Headless Chromium driven through the DevTools protocol over pipes.
class Browser {
 public:
  ~Browser() { Close(); }

  // Starts the browser with a profile folder of its own; its output goes to
  // the log file.
  bool Start(const std::string& program, const std::string& profile, const std::string& log) {
    int commands[2], replies[2];
    if (::pipe2(commands, O_CLOEXEC) != 0) return false;
    if (::pipe2(replies, O_CLOEXEC) != 0) return false;
    // Out of the way of descriptors 3 and 4, which the browser gets.
    const int browserIn = ::fcntl(commands[0], F_DUPFD_CLOEXEC, 10);
    const int browserOut = ::fcntl(replies[1], F_DUPFD_CLOEXEC, 10);
    ::close(commands[0]);
    ::close(replies[1]);
    to_ = commands[1];
    from_ = replies[0];

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_adddup2(&actions, browserIn, 3);
    posix_spawn_file_actions_adddup2(&actions, browserOut, 4);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    // No sandbox: it needs user namespaces, which a container or root lacks,
    // and the browser opens only the page of the test.
    std::vector<std::string> args{program,
                                  "--headless",
                                  "--no-sandbox",
                                  "--disable-gpu",
                                  "--no-first-run",
                                  "--no-default-browser-check",
                                  "--disable-background-networking",
                                  "--disable-component-update",
                                  "--disable-sync",
                                  "--password-store=basic",
                                  "--user-data-dir=" + profile,
                                  "--remote-debugging-pipe",
                                  "about:blank"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int spawned = posix_spawn(&pid_, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(browserIn);
    ::close(browserOut);
    if (spawned != 0) pid_ = -1;
    return spawned == 0;
  }

  // Sends a command (to the session when one is given) and waits for its
  // answer: the answer's text, or nothing (and the reason in `error`).
  std::optional<std::string> Call(const std::string& method, const std::string& params,
                                  const std::string& session = "") {
    const int id = ++last_id_;
    std::string message = "{\"id\":" + std::to_string(id) + ",\"method\":\"" + method + "\",\"params\":" + params;
    if (!session.empty()) message += ",\"sessionId\":\"" + session + "\"";
    message += "}";
    message += '\0';
    for (std::size_t sent = 0; sent < message.size();) {
      const ssize_t n = ::write(to_, message.data() + sent, message.size() - sent);
      if (n <= 0) {
        error = method + ": the browser takes no more commands";
        return std::nullopt;
      }
      sent += static_cast<std::size_t>(n);
    }
    const std::string prefix = "{\"id\":" + std::to_string(id) + ",";
    const auto deadline = SteadyClock::now() + kWait;
    for (;;) {
      std::optional<std::string> reply = NextMessage(deadline);
      if (!reply) {
        error = method + ": no answer";
        return std::nullopt;
      }
      if (reply->rfind(prefix, 0) != 0) {
        events_.push_back(std::move(*reply));
        continue;
      }
      if (reply->find("\"error\":") != std::string::npos) {
        error = method + ": " + *reply;
        return std::nullopt;
      }
      return reply;
    }
  }

  // Waits for an event that holds every one of the given texts (the event
  // may have come while an answer was awaited).
  bool WaitForEvent(const std::vector<std::string>& texts) {
    auto matches = [&](const std::string& m) {
      return std::all_of(texts.begin(), texts.end(),
                         [&](const std::string& t) { return m.find(t) != std::string::npos; });
    };
    for (auto it = events_.begin(); it != events_.end(); ++it) {
      if (matches(*it)) {
        events_.erase(events_.begin(), it + 1);
        return true;
      }
    }
    events_.clear();
    const auto deadline = SteadyClock::now() + kWait;
    for (;;) {
      std::optional<std::string> message = NextMessage(deadline);
      if (!message) {
        error = "no event with " + texts.front();
        return false;
      }
      if (matches(*message)) return true;
    }
  }

  // Asks the browser to close and waits for it; one that does not close in
  // time is ended with its helpers.
  void Close() {
    if (pid_ >= 0) Stop();
    for (int* fd : {&to_, &from_}) {
      if (*fd >= 0) ::close(*fd);
      *fd = -1;
    }
  }

  std::string error;

 private:
  void Stop() {
    if (to_ >= 0) {
      const std::string close = std::string("{\"id\":0,\"method\":\"Browser.close\"}") + '\0';
      (void)!::write(to_, close.data(), close.size());
      ::close(to_);
      to_ = -1;
    }
    // The replies pipe ends when the browser has gone.
    const auto deadline = SteadyClock::now() + kWait;
    while (NextMessage(deadline)) {
    }
    const bool ended = eof_;
    if (!ended) ::kill(-pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    ::kill(-pid_, SIGKILL);  // helpers that outlived it
    pid_ = -1;
  }

  // The next message, up to its NUL; nothing at the end of the pipe or the
  // deadline.
  std::optional<std::string> NextMessage(SteadyClock::time_point deadline) {
    for (;;) {
      const std::size_t nul = in_.find('\0');
      if (nul != std::string::npos) {
        std::string message = in_.substr(0, nul);
        in_.erase(0, nul + 1);
        return message;
      }
      if (eof_) return std::nullopt;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
      if (left <= 0) return std::nullopt;
      pollfd fd{from_, POLLIN, 0};
      const int ready = ::poll(&fd, 1, static_cast<int>(left));
      if (ready < 0 && errno == EINTR) continue;
      if (ready <= 0) return std::nullopt;
      char buffer[65536];
      const ssize_t n = ::read(from_, buffer, sizeof buffer);
      if (n <= 0) {
        eof_ = true;
        continue;
      }
      in_.append(buffer, static_cast<std::size_t>(n));
    }
  }

  pid_t pid_ = -1;
  int to_ = -1;
  int from_ = -1;
  bool eof_ = false;
  int last_id_ = 0;
  std::string in_;
  std::deque<std::string> events_;
};

class SendPageBrowserTest : public SecuringTest {
 protected:
  void SetUp() override {
    SecuringTest::SetUp();
    // A browser that went away fails the call that writes to it, instead of
    // ending the test with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    chromium_ = FindChromium();
    if (chromium_.empty())
      GTEST_SKIP() << "chromium is not installed (scripts/install-deps installs Debian's chromium): "
                      "the send page is not tried in a browser";
    pki_ = dir_ + "/pki";
    fs::create_directories(dir_ + "/tmp");
    const auto [made, status] = Shell(std::string(MKPKI) + " " + Quoted(pki_));
    ASSERT_EQ(status, 0) << made;
    const std::size_t key = made.find("transport key: ");
    ASSERT_NE(key, std::string::npos);
    pic_ = made.substr(key + 15, 16);
    SetEnv("MORVANE_SECURITY_SETTINGS", pki_ + "/qosecure.ini");
    SetEnv("TMPDIR", dir_ + "/tmp");
    for (const char* f : {"certs.db", "crl.db", "taxpayer.p7m"}) fs::copy_file(pki_ + "/" + f, prog_ + "/" + f);
    fs::copy_file(SEND_TEMPLATE, prog_ + "/send.htm");
    WritePrivateProfileString("Settings", "SealRunProgram", SEALRUN, "morvane.ini");
  }

  std::string chromium_, pki_, pic_;
};

TEST_F(SendPageBrowserTest, SendPostsTheSecuredReturnToTheLodgmentService) {
  Receiver receiver;
  ASSERT_GT(receiver.Port(), 0);
  const std::string service = "http://127.0.0.1:" + std::to_string(receiver.Port()) + "/lodge";
  WritePrivateProfileString("Settings", "LodgmentURL", service.c_str(), "morvane.ini");
  Taxpayer("Terry", "Taxpayer", "14/03/1968");  // mkpki's taxpayer
  SetFieldStr(25, "2600", false);
  std::string opened;
  SetUrlOpener([&](const std::string& url) { opened = url; });

  GoTo(7904);
  vcltest::Find<TTaxEdit>("pic", CurPage)->SetText(pic_);
  TDialogScript::Answer(IDOK);  // connect to the internet now
  Next();
  Application->ProcessMessages();
  ASSERT_EQ(Shown(), 7905) << ::testing::PrintToString(Dialogs());
  ASSERT_EQ(opened.rfind("file://", 0), 0u) << opened;
  const std::string secured = Read(prog_ + "/lodge.p7m");
  ASSERT_FALSE(secured.empty());

  Browser browser;
  ASSERT_TRUE(browser.Start(chromium_, dir_ + "/profile", dir_ + "/chromium.log"));
  const auto dump = [&] { return browser.error + "\n" + Read(dir_ + "/chromium.log"); };
  const auto target = browser.Call("Target.createTarget", "{\"url\":\"about:blank\"}");
  ASSERT_TRUE(target) << dump();
  const auto attached =
      browser.Call("Target.attachToTarget",
                   "{\"targetId\":\"" + JsonString(*target, "targetId").value_or("") + "\",\"flatten\":true}");
  ASSERT_TRUE(attached) << dump();
  const std::string session = JsonString(*attached, "sessionId").value_or("");
  ASSERT_TRUE(browser.Call("Page.enable", "{}", session)) << dump();
  ASSERT_TRUE(browser.Call("Page.setLifecycleEventsEnabled", "{\"enabled\":true}", session)) << dump();
  const auto navigated = browser.Call("Page.navigate", "{\"url\":\"" + opened + "\"}", session);
  ASSERT_TRUE(navigated) << dump();
  ASSERT_FALSE(JsonString(*navigated, "errorText")) << *navigated;
  // The load of the document that this navigation made (not of about:blank).
  const std::string loader = JsonString(*navigated, "loaderId").value_or("");
  ASSERT_FALSE(loader.empty()) << *navigated;
  ASSERT_TRUE(browser.WaitForEvent({"\"method\":\"Page.lifecycleEvent\"", "\"sessionId\":\"" + session + "\"",
                                    "\"loaderId\":\"" + loader + "\"", "\"name\":\"load\""}))
      << dump();

  // Where the Send button is, and a press and release of the left button there.
  const auto place = browser.Call("Runtime.evaluate",
                                  "{\"returnByValue\":true,\"expression\":\"(() => { const b = "
                                  "document.querySelector('input[type=submit]'); const r = "
                                  "b.getBoundingClientRect(); return b.value + ' ' + (r.x + r.width / 2) + ' ' + "
                                  "(r.y + r.height / 2); })()\"}",
                                  session);
  ASSERT_TRUE(place) << dump();
  const std::string where = JsonString(*place, "value").value_or("");
  double x = 0, y = 0;
  char caption[16] = {};
  ASSERT_EQ(std::sscanf(where.c_str(), "%15s %lf %lf", caption, &x, &y), 3) << *place;
  EXPECT_STREQ(caption, "Send");
  for (const char* type : {"mousePressed", "mouseReleased"}) {
    ASSERT_TRUE(browser.Call("Input.dispatchMouseEvent",
                             std::string("{\"type\":\"") + type + "\",\"x\":" + std::to_string(x) +
                                 ",\"y\":" + std::to_string(y) + ",\"button\":\"left\",\"clickCount\":1}",
                             session))
        << dump();
  }
  const std::optional<Request> post = receiver.WaitForPost();
  ASSERT_TRUE(post) << "no POST came\n" << dump();
  browser.Close();

  EXPECT_EQ(post->Target, "/lodge");
  EXPECT_EQ(post->Headers.count("content-type") ? post->Headers.at("content-type") : "",
            "application/x-www-form-urlencoded");
  const auto fields = FormFields(post->Body);
  std::vector<std::string> names;
  std::map<std::string, std::string> values;  // form-decoded
  for (const auto& [name, value] : fields) {
    names.push_back(name);
    const std::optional<std::string> decoded = UrlDecode(value);
    ASSERT_TRUE(decoded) << name << "=" << value;
    values[name] = *decoded;
  }
  EXPECT_EQ(names, (std::vector<std::string>{"firstname", "datetime", "surname", "tfn", "dob", "size", "keyserial",
                                             "postcode", "version", "return"}));
  const std::map<std::string, std::string> expected{
      {"firstname", "Terry"},
      {"datetime", "15 Aug, 2001 09:00 A"},  // the data line's time, cut to 20 characters
      {"surname", "Taxpayer"},
      {"tfn", "123456782"},
      {"dob", "14/03/1968"},
      {"size", std::to_string(secured.size())},
      {"keyserial", "0000000000003001"},
      {"postcode", "2600"},
      {"version", "4.0.0.234"},
  };
  for (const auto& [name, value] : expected) EXPECT_EQ(values[name], value) << name;

  // The secured file went through two encodings: the page's URL form, then
  // the browser's form encoding of that text, which writes its "%" as %25.
  const std::string& raw = fields.back().second;
  EXPECT_NE(raw.find("%25"), std::string::npos);
  const std::string& form = values["return"];
  EXPECT_EQ(form.find_first_of("\r\n"), std::string::npos);
  const std::optional<std::string> bytes = UrlDecode(form);
  ASSERT_TRUE(bytes);
  EXPECT_TRUE(*bytes == secured) << "the received file differs from lodge.p7m (" << bytes->size() << " bytes, "
                                 << secured.size() << " sent)";

  // The agency opens what it received.
  Write(dir_ + "/received.p7m", *bytes);
  fs::create_directories(dir_ + "/agency");
  const auto [said, status] = Shell("echo password | " + std::string(LODGE_OPEN) + " " + Quoted(pki_ + "/agency") +
                                    " " + Quoted(pki_) + " " + Quoted(pki_) + " 'Corvath Lodgment' Corvath " +
                                    Quoted(dir_ + "/received.p7m") + " " + Quoted(dir_ + "/agency"));
  EXPECT_EQ(status, 0) << said;
  EXPECT_TRUE(Read(dir_ + "/agency/MORVANE2001.VBN") == Read(prog_ + "/MORVANE2001.VBN"));
}

}  // namespace

}  // namespace sendpage_browser_test
