// The fixture of the tests of the working functions (signing, digests,
// filters and cipher keys): a logged-on user whose keys come from the test
// PKI, the PKI's certificates filed with the root registered, and
// environments over the same stores with the paddings, digests, filters and
// cipher key lengths that a test asks for.
#pragma once

#include <string>

#include "security/secmod/tests/sessiontest.h"

struct SmWorkTest : SmApiTest {
  SmWorkTest() {
    EXPECT_EQ(createEnv("Main"), 0) << newest();
    EXPECT_EQ(createUser("Alice", "Morvane Pty", "alicepw"), 0) << newest();
    EXPECT_EQ(logon("Alice", "Morvane Pty", "alicepw"), 0) << newest();
    fileChain(true);
  }

  // A further environment over the stores of "Main", selected (the user
  // stays logged on: the stores are the same). The trust file then holds
  // the root's hash as this environment forms it.
  short useEnv(const char* name, int blkPad, int digest, int filter = 1, unsigned short symKeyLen = 8, int strPad = 1) {
    const short made = SmCreateCryEnv(pod, name, 1, 128, 1, symKeyLen, 0x200, strPad, blkPad, digest, filter, 1, 1,
                                      spec("keys.db").c_str(), spec("users.db").c_str(), spec("certs.db").c_str(),
                                      spec("crl.db").c_str());
    if (made == 0) fileChain(true);
    return made;
  }
  // Logs on as the owner of the PKI certificate (made on first use; the
  // subject's names begin with the user's), imports the certificate's key
  // under the key name that the certificate gives (its subject key
  // identifier), activates it with the certificate and selects it.
  void ownKey(const char* pki, const char* keyName, unsigned char usage) {
    const std::string who = pki;
    const char* name = who == "alice" ? "Alice" : who == "bob" ? "Bob" : who == "carol" ? "Carol" : "Small";
    const char* org = who == "alice" ? "Morvane Pty" : "Lodgers";
    if (who != "alice" && createUser(name, org, "secret") != 0) SmClearErrors(pod);
    ASSERT_EQ(logon(name, org, who == "alice" ? "alicepw" : "secret"), 0) << newest();
    ASSERT_EQ(importKey(pki, keyName, usage), 0) << newest();
    WqCertHeader h = header(pki);
    ASSERT_EQ(SmActivateKey(pod, &h), 0) << chain();
    ASSERT_EQ(SmSelectKey(pod, keyName, nullptr), 0) << newest();
  }
  // Logs on again as a user of ownKey and selects the key.
  void backTo(const char* name, const char* keyName) {
    ASSERT_EQ(logon(name, "Lodgers", "secret"), 0) << newest();
    ASSERT_EQ(SmSelectKey(pod, keyName, nullptr), 0) << newest();
  }
  // Every text of the chain, newest first.
  std::string chain() const {
    std::string all;
    for (Error* e = pod->status().newestError(); e; e = e->next()) all += std::string(e->text().c_str()) + "\n";
    return all;
  }
  // The public key of a PKI certificate as a PEM file of the folder.
  std::string publicPem(const std::string& pki) {
    const std::string out = spec(pki + ".pub.pem");
    ScratchDir tmp;
    const ToolRun r =
        runTool({QOCRY_OPENSSL_TOOL, "x509", "-in", pkiFile(pki + ".pem"), "-noout", "-pubkey", "-out", out}, tmp);
    EXPECT_EQ(r.status, 0) << r.err;
    return out;
  }
};

// Bytes as a caller's buffer length.
inline unsigned short room(const Bytes& b) { return static_cast<unsigned short>(b.size()); }
