// The users of the hardware-security-processor back-end: CHspUser, a user
// whose key-protection field holds the storage-master-key encryption key
// (SMKEK) instead of an SKEK, and who opens the installation's storage master
// key (SMK) with it; and CHspUserDB, the record file of those users (store
// type 8), whose first record is the hidden internal user that keeps the SMK
// record.
//
// The key chain: the SMKEK (16 bytes) is the MD5 digest of the installation
// constant HSP_SMKEK_2 enciphered under HSP_SMKEK_1 (two-key triple DES,
// ECB), the same for every user; each user keeps it at 272 enciphered under
// his password key. The internal user keeps the SMK record (189 bytes, made
// by the processor) at 433, enciphered under the SMKEK. The processor derives
// the SMK key (16 bytes) from the SMK record; it wraps the CRT components of
// every processor key record.
//
// The user record (633 bytes; 0-432 as the software user's):
//     0 128  user name, at most 127 characters
//   128 128  organisation name
//   256  16  password check value
//   272  16  SMKEK enciphered under the password key
//   288  16  application data
//   304 128  comment, at most 127 characters
//   432   1  password-required flag
//   433 192  SMK record, zero-padded, enciphered under the SMKEK (internal
//            user only; zero in the others)
//   625   8  integrity signature over bytes 0-624
#pragma once

#include "platform/qohsp/qohsp32.h"
#include "platform/qoutil/qoutil.h"
#include "security/cryptoenv/user.h"

class CDESKey;

class QOCRY32_API CHspUser : public CUser {
 public:
  static constexpr unsigned int kRecSize = 633;
  static constexpr unsigned int kSMKEKAt = 272;
  static constexpr unsigned int kSMKAt = 433;
  static constexpr unsigned int kSMKField = 192;
  static constexpr unsigned int kSigAt = 625;
  static constexpr unsigned int kKeyLen = 16;

  // An empty user bound to env; the record is not cleared.
  explicit CHspUser(CCryptoEnv* env);
  // The software user's construction on the 633-byte record: the names,
  // the check block and the password key of password (none for a password
  // longer than 16 characters); appData and comment are kept for
  // writeAppData and writeUserComment.
  CHspUser(CCryptoEnv* env, JString& name, JString& organisation, JString& password, CDataBlock& appData,
           JString& comment);
  // As the software user's copy and assignment; the previous SMK key is
  // neither copied nor assigned.
  CHspUser(const CHspUser& other);
  CHspUser& operator=(const CHspUser& other);
  ~CHspUser() override;

  unsigned char* getDbInfo() override { return m_rec; }
  unsigned char* getHspDbInfo() { return getDbInfo(); }
  // The record signature over bytes 0-624, at 625.
  short checkIntegrity(CThreadStatus* ts) override;
  short signRecord(CThreadStatus* ts) override;
  // The names, texts, application data, password flag and check value are
  // the software user's fields at 0-432 of this record.
  // The argument is not used: the user's key field takes the SMKEK.
  short setSKEK(CCryptoBlock& skek) override;
  // 0 when no password is required or the check values agree; else
  // ExternalError 6 "CHspUser::validate - bad password".
  short validate(CThreadStatus* ts) override;
  // The password changes as the software user's (changePass), with the
  // SMKEK as the key field.

  // A fresh SMK record from the processor, loaded into it and kept at 433
  // under the SMKEK: 0; 254 when the processor's library cannot be loaded
  // or lacks an entry point, the processor's status when it makes no SMK,
  // 5 when the SMKEK cannot be made. Nothing changes on a failure.
  short genSMK();
  // The installation's SMK loaded into the processor: the processor's
  // status; 0 when its library is not loaded; 5 when the internal user
  // cannot be read or fails its check; the processor refuses an SMK record
  // deciphered under a wrong SMKEK.
  short LoadSMK();
  // The current SMK key (16 bytes) into out, through the user store of this
  // user's environment or of env: the processor's status (out empty on a
  // failure); 0 with out empty when its library is not loaded; 5 as
  // LoadSMK.
  short getSMK(CDataBlock& out);
  short getSMK(CDataBlock& out, CCryptoEnv* env);
  // A new SMK for the installation, kept as the previous SMK key the one it
  // replaces: the user store's update status. Without the library, its
  // entry points, or the current SMK key, or when the processor makes or
  // takes no new SMK, it fails and the stored SMK stays.
  short genNewSMK();
  // Every processor key record's components rewrapped from the previous SMK
  // key to the current one and the records updated: 0. Without a previous
  // SMK key (no genNewSMK before it on this object) or a current one, 5 and
  // nothing is rewritten.
  short convertSMK();
  // in enciphered under the current SMK key (two-key triple DES, ECB, in
  // zero-padded to whole blocks) into out: 0, or 5.
  short SMKencrypt(CDataBlock& in, CDataBlock& out);
  short SMKencrypt(CDataBlock& in, CDataBlock& out, CCryptoEnv* env);
  // in deciphered under the previous SMK key, or under the first 16 bytes
  // of key: 0, or 5.
  short SMKdecrypt(CDataBlock& in, CDataBlock& out);
  short SMKdecrypt(CDataBlock& in, CDataBlock& out, CDataBlock& key);

  static unsigned int getRecSize() { return kRecSize; }

  // The two installation constants from which the SMKEK is made (16 bytes
  // each); read from the installation settings on first need when they are
  // not set.
  static CDataBlock HSP_SMKEK_1;
  static CDataBlock HSP_SMKEK_2;
  // The settings entries of the two constants.
  static constexpr const char* kSmkek1Entry = "HspSmkek1";
  static constexpr const char* kSmkek2Entry = "HspSmkek2";

 protected:
  // The SMKEK at 272.
  unsigned char* keyField() override { return m_rec + kSMKEKAt; }

 private:
  // The SMKEK enciphered under the password key at 272: 0; 5 without a
  // password key or when the encipherment fails.
  short setSMKEK();
  // out = the SMKEK: the status of the triple-DES step, else of the digest.
  short deriveSMKEK(CDataBlock& out);
  // The SMKEK deciphered from 272 with the password key: 0; 5 without one.
  short readSMKEK(CDataBlock& out);
  // The internal user read from env's user store through a session of its
  // own (closed and cleared after): 0; 5 when env has no processor user
  // store or the record cannot be read or fails its check.
  short readInternal(CCryptoEnv* env, CHspUser& internal);
  // The SMK record deciphered from the internal user of env's store: 0, or
  // 5.
  short openSMK(CCryptoEnv* env, QoHspSMK& smk);
  // The triple-DES step in ECB (flags QODES_ECB | QODES_ENCRYPT or
  // DECRYPT) under the first 16 bytes of key, in zero-padded to whole
  // blocks: 0, or 5.
  static short ecb(short direction, const CDataBlock& key, const CDataBlock& in, CDataBlock& out);

  unsigned char m_rec[kRecSize];
  CDataBlock m_previousSMK;
};

class QOCRY32_API CHspUserDB : public CUserDB {
 public:
  // Registers the store (type 8).
  CHspUserDB(JString spec, short flag);
  ~CHspUserDB() override;

  // The file opened as a store of type 8 with the user rules; FileError 2
  // "CHspUserDB::Open" on a failure.
  short open(CThreadStatus* ts, JString spec, short flag) override;
  using CQoDbm::open;
  // As the base read, but mode 1 skips the first record of the file (the
  // internal user): the status and the check are those of the record after
  // it.
  short read(CThreadStatus* ts, CQoDbmRecord& record, EQO_MODE mode) override;
  // Reads the record of user's name and organisation into user (which must
  // be a CHspUser), checks its password and makes a copy of it the
  // session's current user.
  short login(CThreadStatus* ts, CUser& user) override;

  // The store file with its internal user, whose SMK record is new and
  // whose record is signed with the MD5 digest: 0; 5 when the file cannot
  // be made or its internal user cannot be made or written (the file is
  // then removed).
  static short Create(JString spec, short flag);
  // The registered store of spec when it is a processor user store; null
  // when spec is registered as another kind of store; else a new
  // registered one.
  static CUserDB* Add(JString spec, short flag);

  // The internal user's name and organisation: 126 characters in 0x01 to
  // 0x7F each, zero-terminated; read from the installation settings on
  // first need when they are not set.
  static unsigned char* getHSPUser();
  static unsigned char* getHSPOrg();
  static unsigned char HSP_USERNAME[127];
  static unsigned char HSP_ORGNAME[127];
  static constexpr unsigned int kNameLen = 126;
  static constexpr const char* kUserNameEntry = "HspUserName";
  static constexpr const char* kOrgNameEntry = "HspOrgName";
};
