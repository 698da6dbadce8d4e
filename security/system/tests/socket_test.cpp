/*
 * Checks the address, error and socket classes against real sockets on the loopback address.
 * Address texts are compared with their parsed form, and then TCP pairs, refused calls, shared
 * handles and UDP broadcasts are tried, with fcntl and getsockopt asked for the state that the
 * system itself holds. Client and server mostly share one thread, which works because the kernel
 * completes a connection to a listening socket before it is accepted. Failures are expected as
 * exceptions that carry the call's name and a WinSock number.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "platform/win32/winsock.h"
#include "security/system/tests/socket_fixture.h"

namespace socket_test {

namespace {

TEST(InetAddress, FromText) {
  // The colon comes after 140 characters, so the expected port 0 instead of 99 shows that the tail
  // is ignored.
  const std::string padded = "10.0.0.1/8" + std::string(130, ' ') + ":99";  // cut before the port
  const struct {
    std::string text;
    const char* expected;
    int prefix;
    bool broadcast;
  } cases[] = {
      {"192.168.1.7:80", "192.168.1.7/24:80", 24, false},
      {"192.168.1.0/24:53", "192.168.1.255/24:53[BCAST]", 24, true},
      {"0.0.0.0/32:0", "0.0.0.0/32:0[BCAST]", 32, true},
      {"255.255.255.255", "255.255.255.255/0:0[BCAST]", 0, true},
      {"10.1.2.3/8:7", "10.255.255.255/8:7[BCAST]", 8, true},
      {"10.1.2.3/0", "255.255.255.255/0:0[BCAST]", 0, true},
      {"10.1.2.3/40", "255.255.255.255/0:0[BCAST]", 0, true},
      {"10.1.2.3/-1", "255.255.255.255/0:0[BCAST]", 0, true},
      {"not an address:5", "255.255.255.255/0:5[BCAST]", 0, true},
      {"10.1.2.3", "10.1.2.3/8:0", 8, false},
      {"172.16.0.1", "172.16.0.1/16:0", 16, false},
      {"224.0.0.1", "224.0.0.1/4:0", 4, false},
      {"192.168/16", "192.168.255.255/16:0[BCAST]", 16, true},
      {padded, "10.255.255.255/8:0[BCAST]", 8, true},
  };
  for (const auto& c : cases) {
    const CQOInetAddress a(c.text.c_str());
    EXPECT_STREQ(static_cast<JString>(a).c_str(), c.expected) << c.text;
    EXPECT_EQ(a.prefix(), c.prefix) << c.text;
    EXPECT_EQ(a.isbroadcast(), c.broadcast) << c.text;
  }
  const CQOInetAddress byDefault;
  EXPECT_STREQ(static_cast<JString>(byDefault).c_str(), "0.0.0.0/32:0[BCAST]");
  EXPECT_EQ(byDefault.size(), 16);
  // The mask is in host byte order: 24 leading ones are 0xFFFFFF00. Prefix 0 is the edge case,
  // since shifting a 32-bit value by 32 is undefined in C++.
  EXPECT_EQ(CQOInetAddress("1.2.3.4/24").getsubnetmask(), 0xFFFFFF00ul);
  EXPECT_EQ(CQOInetAddress("255.255.255.255").getsubnetmask(), 0ul);
  const CQOInetAddress withPort("1.2.3.4:258");
  // The socket calls read port and address in network order. 258 is 0x0102, two different bytes,
  // so a forgotten swap would show.
  const auto* record = reinterpret_cast<const sockaddr_in*>(static_cast<const sockaddr*>(withPort));
  EXPECT_EQ(record->sin_family, AF_INET);
  EXPECT_EQ(record->sin_port, htons(258));
  EXPECT_EQ(record->sin_addr.s_addr, htonl(0x01020304));
}

TEST(SocketError, NumbersAndLibraryCodes) {
  // The library code is 0x1D00 plus the WinSock number less 10000: 10054 gives 7424 + 54 = 7478.
  const CQOSocketError reset("x.cpp", 3, "recv", 10054);
  EXPECT_EQ(reset.getQoErrorCode(), 7478);
  EXPECT_EQ(CQOSocketError("x.cpp", 3, "recv", 10060).getQoErrorCode(), 0x1D00 + 60);
  EXPECT_STREQ(static_cast<JString>(reset).c_str(), "10054");
  // Without a number argument the error takes the thread's last WinSock error, so it must be set
  // before the object is made.
  winsock::WSASetLastError(10035);
  EXPECT_EQ(CQOSocketError("x.cpp", 4, "send").error(), 10035);
}

// A connected pair over the loopback address.
struct Connection {
  // The client must connect first: constructing the accepted socket waits for a connection, and on
  // this one thread nobody else could make it.
  Connection() {
    client.connect(listener.address);
    accepted = std::make_unique<CQOTCPAcceptedInetSocket>(listener.socket);
  }
  LoopbackListener listener;
  CQOTCPClientInetSocket client;
  // A pointer, because a plain member would be constructed, and would wait, before the
  // constructor's body connects the client.
  std::unique_ptr<CQOTCPAcceptedInetSocket> accepted;
};

TEST(TcpSocket, AcceptStoresThePeerAndBytesCrossBothWays) {
  Connection c;
  // The peer keeps the prefix the address had before (that of "0.0.0.0").
  EXPECT_EQ(Peer(*c.accepted), "127.0.0.1/8:" + std::to_string(LocalPort(c.client)));
  EXPECT_EQ(c.client.send("ping", 4, 0), 4);
  // Zeroed and longer than the message, so the four bytes received form a terminated string.
  char got[8] = {};
  EXPECT_EQ(c.accepted->recv(got, sizeof got, 0), 4);
  EXPECT_STREQ(got, "ping");
  EXPECT_EQ(c.accepted->setnodelay(true), 0);
  EXPECT_EQ(c.accepted->send("pong", 4, 0), 4);
  EXPECT_EQ(c.client.recv(got, 4, 0), 4);
}

TEST(TcpSocket, AReceiveWithATimeOutOfZeroAndNoDataGivesMinusOneAndBlocksAgain) {
  Connection c;
  char got[8];
  // Having no data in time is a normal result, told by -1 and not by an exception.
  EXPECT_EQ(c.accepted->recv(got, sizeof got, 0, 0ul), -1);
  // The flag is read from the descriptor itself. Left non-blocking, the socket would make a later
  // plain receive fail at once instead of waiting.
  EXPECT_TRUE(Blocking(*c.accepted));
  // Data that is there, or that comes while the receive waits, is received.
  std::thread sender([&] { c.client.send("late", 4, 0); });
  EXPECT_EQ(c.accepted->recv(got, 4, 0, 10000ul), 4);
  // The thread uses the connection by reference, so it must end before the connection is
  // destroyed.
  sender.join();
  EXPECT_EQ(std::string(got, 4), "late");
  EXPECT_TRUE(Blocking(*c.accepted));
}

TEST(TcpSocket, FailuresThrowWithTheCallAndTheWinSockNumber) {
  // A port bound but not listening refuses connections; bound for the
  // whole attempt, no other program can take it and listen on it meanwhile.
  CQOTCPListenerInetSocket unused;
  unused.bind(CQOInetAddress("127.0.0.1:0"));
  // The bind asked for port 0, so the number has to be read back from the system.
  const unsigned short closedPort = LocalPort(unused);
  CQOTCPClientInetSocket client;
  try {
    client.connect(CQOInetAddress(Loopback(closedPort).c_str()));
    ADD_FAILURE() << "connected to a closed port";
  } catch (const CQOSocketError& e) {
    EXPECT_STREQ(e.call(), "connect");
    EXPECT_EQ(e.error(), winsock::WSAECONNREFUSED);
  }
  LoopbackListener taken;
  CQOTCPListenerInetSocket second;
  try {
    // The address holds the real port of a listener that is still open, so the bind must collide.
    second.bind(taken.address);
    ADD_FAILURE() << "bound a port in use";
  } catch (const CQOSocketError& e) {
    EXPECT_STREQ(e.call(), "bind");
    EXPECT_EQ(e.error(), winsock::WSAEADDRINUSE);
  }
}

TEST(TcpSocket, CopiesShareOneSocketThatClosesOnce) {
  auto original = std::make_unique<CQOTCPClientInetSocket>();
  // The bare number is kept so that the descriptor can still be asked about once its owners are
  // gone.
  const int handle = Handle(*original);
  {
    CQOTCPClientInetSocket copy;
    // A new client already owns a socket, which the assignment must close or it would leak.
    const int own = Handle(copy);
    copy = *original;
    EXPECT_EQ(Handle(copy), handle);
    EXPECT_EQ(fcntl(own, F_GETFD), -1) << "the copy's own socket is closed when it takes another";
  }
  EXPECT_NE(fcntl(handle, F_GETFD), -1) << "the shared socket stays open for the original";
  original.reset();
  // fcntl gives -1 for a closed descriptor. The system reuses such numbers, so nothing may open a
  // file or socket between the close and this check.
  EXPECT_EQ(fcntl(handle, F_GETFD), -1);
}

TEST(UdpSocket, AutoBroadcastSwitchesTheOptionPerTarget) {
  CQOUDPInetSocket receiver;
  receiver.bind(CQOInetAddress("127.0.0.1:0"));
  const unsigned short port = LocalPort(receiver);
  CQOUDPInetSocket sender;
  const auto broadcastOption = [&] {
    // Starts at -1 so that a failed getsockopt cannot pass for off (0) or on (1).
    int on = -1;
    socklen_t n = sizeof on;
    getsockopt(Handle(sender), SOL_SOCKET, SO_BROADCAST, &on, &n);
    return on;
  };
  const CQOInetAddress subnet(("127.0.0.0/8:" + std::to_string(port)).c_str());  // 127.255.255.255
  const CQOInetAddress single(Loopback(port).c_str());
  ASSERT_TRUE(subnet.isbroadcast());

  // Without auto-broadcast the option stays off and a broadcast is refused.
  try {
    sender.sendto("b", 1, 0, subnet);
    ADD_FAILURE() << "a broadcast went out without SO_BROADCAST";
  } catch (const CQOSocketError& e) {
    EXPECT_STREQ(e.call(), "sendto");
    EXPECT_EQ(e.error(), winsock::WSAEACCES);
  }

  EXPECT_TRUE(sender.autobroadcast(true));
  EXPECT_EQ(sender.sendto("b", 1, 0, subnet), 1);
  EXPECT_EQ(broadcastOption(), 1);
  EXPECT_EQ(sender.sendto("u", 1, 0, single), 1);
  // The option follows the target of each send: the unicast after the broadcast turns it off
  // again.
  EXPECT_EQ(broadcastOption(), 0);

  // The unicast arrives; its sender goes into the address, the prefix kept.
  CQOInetAddress from("0.0.0.0/30");
  char got[4] = {};
  int n = 0;
  // Skips the one broadcast that was sent, should it arrive; the time-out gives -1 and ends the
  // loop if the unicast is lost.
  do {
    n = receiver.recvfrom(got, sizeof got, 0, from, 10000ul);
  } while (n == 1 && got[0] == 'b');  // a broadcast that reached the receiver too
  EXPECT_EQ(n, 1);
  EXPECT_EQ(got[0], 'u');
  EXPECT_EQ(from.prefix(), 30);
  // The sender never binds, so the system chose its port when it sent.
  EXPECT_EQ(from.port(), LocalPort(sender));
  EXPECT_EQ(receiver.recvfrom(got, sizeof got, 0, from, 0ul), -1);
  EXPECT_TRUE(Blocking(receiver));
}

}  // namespace

}  // namespace socket_test
