// A certificate for the tests of key activation.
#pragma once

#include "security/cryptoenv/tests/cryptotest.h"

// A certificate of the profile of this system's certificates, as far as
// activation reads it: the issuing authority's registered identifier, a
// 32-bit serial number and the validity dates.
class TestCertificate : public CCertificate {
 public:
  Bytes caId = hex("2b 06 01 04 01 82 b5 1a 01 02");  // 1.3.6.1.4.1.23194.1.2
  short caIdStatus = 0;
  unsigned long serialNumber = 0x12345678;
  CDate from{JString("20260101093000Z")}, to{JString("20280101093000Z")};

  short myIndexingID(CDataBlock& out) override {
    if (caIdStatus) return caIdStatus;
    out = block(caId);
    return 0;
  }
  unsigned long serial() override { return serialNumber; }
  CDate validity() override { return from; }
  CDate expiry() override { return to; }

  // Nothing else is asked of it.
  CPubKey* newPubKey(CCryptoEnv*) override { return nullptr; }
  short getCertGroup(CDataBlock&) override { return 254; }
  short parse() override { return 0; }
  short signingCaID(CDataBlock&) override { return 254; }
  short myID(CDataBlock&) override { return 254; }
  JString getCorresPrivKeyName() override { return JString(); }
  int isOwnedby(CUser*) override { return 0; }
  short write(CSimpCertDB*) override { return 254; }
  short update(CThreadStatus*, CSimpCertDB*) override { return 254; }
  short fill(TVR_CERT&, CCryptoEnv*) override { return 254; }
  short certClass(EVR_CERT_CLASS&) override { return 254; }
  short usage(unsigned char&) override { return 254; }
  short getPolicy(CDataBlock&) override { return 254; }
  CCertRec* asDBRec() override { return nullptr; }
  int currentlyInCRL(CCryptoEnv*, CDate) override { return 0; }
  CCertificate* newSignerCert() override { return nullptr; }
  CDigestAlg* digestAlg() override { return nullptr; }
  short getBlockForSig(CDataBlock&) override { return 254; }
  short getHashedCertInfo(CCryptoBlock&) override { return 254; }
  short setStatusFlag(EVR_CERT_STATUS) override { return 254; }
  short clearStatusFlag(EVR_CERT_STATUS) override { return 254; }
  short certStatus() override { return 0; }

 protected:
  short checkCertIntegrity(CCertificate*, CCryptoEnv*) override { return 254; }
};
