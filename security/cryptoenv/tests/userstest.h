// The fixture of the user and private-key store tests: the internal
// environment of the security module (MD5 digest, DES, null stream padding),
// an integrity key, a password-derivation key of the tests' own, and a
// scratch folder for the record files.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "security/cryptoenv/tests/cryptotest.h"

inline const Bytes kTestIntegrityKey = hex("3b 1f 2a 4c 5d 6e 7f 80");
inline const Bytes kTestPDKEY = hex("0f 1e 2d 3c 4b 5a 69 78 87 96 a5 b4 c3 d2 e1 f0");

struct UserStoreFixture : ::testing::Test {
  UserStoreFixture() {
    for (CCryptoEnv* e : {&env, &pkcsEnv}) {
      e->threadStatus(&s1);
      e->digestAlg(&md5);
      e->symAlg(&des);
      e->keyMode(CCryptoEnv::CBC);
    }
    env.strPadAlg(&nullPad);
    pkcsEnv.strPadAlg(&pkcsPad);
    CQoDbmRecord::s_pDIK = new CDESKey(&env, &des, CCryptoEnv::ECB, block(kTestIntegrityKey), 8);
    CUser::PDKEY = block(kTestPDKEY);
  }
  ~UserStoreFixture() override {
    for (CThreadStatus* s : {&s1, &s2}) CQoDbm::CloseThread(s);
    CQoDbm::DeleteAll();
    delete CQoDbmRecord::s_pDIK;
    CQoDbmRecord::s_pDIK = nullptr;
    CUser::PDKEY = CDataBlock();
  }

  // A user built with the password typed, in env (the module's environment
  // by default).
  CUser* user(const std::string& name, const std::string& org, const std::string& password, CCryptoEnv* in = nullptr) {
    JString n(name.c_str()), o(org.c_str()), p(password.c_str()), comment("a comment");
    CDataBlock app = block(hex("01 02 03"));
    return new CUser(in ? in : &env, n, o, p, app, comment);
  }
  // The user, given a password check (or none) and the SKEK, ready to be
  // written.
  static void enrol(CUser& u, const Bytes& skek, CUser::PassSource source = CUser::PASS_TYPED) {
    ASSERT_EQ(u.setPasswordFrom(source), 0);
    CCryptoBlock k(u.env(), block(skek));
    ASSERT_EQ(u.setSKEK(k), 0);
    u.writeAppData();
    u.writeUserComment();
  }
  static Bytes field(CUser& u, unsigned at, unsigned n) { return Bytes(u.getDbInfo() + at, u.getDbInfo() + at + n); }
  static std::string newest(const CThreadStatus& s) {
    return s.newestError() ? s.newestError()->text().c_str() : std::string();
  }
  // The texts of the chain, newest first.
  static std::vector<std::string> chain(const CThreadStatus& s) {
    std::vector<std::string> texts;
    for (Error* e = s.newestError(); e; e = e->next()) texts.emplace_back(e->text().c_str());
    return texts;
  }

  ScratchDir dir;
  CThreadStatus s1, s2;
  CMD5Alg md5;
  CDESAlg des;
  CNullStrAlg nullPad;
  CPkcsPadAlg pkcsPad;
  CCryptoEnv env{JString("Internal")};
  CCryptoEnv pkcsEnv{JString("Padded")};
};
