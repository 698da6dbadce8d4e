// Users of the security libraries and their store: CUser, the 441-byte user
// record with the check value of the user's password and the secret-key
// encryption key (SKEK) that protects the user's private keys, enciphered
// under a key derived from the password; and CUserDB, the record file of
// users, whose login checks the password and keeps the session's user.
//
// The user record (numbers little-endian, texts zero-terminated and
// zero-filled):
//     0 128  user name, at most 127 characters
//   128 128  organisation name
//   256  16  password check value
//   272  16  SKEK enciphered under the password key
//   288  16  application data
//   304 128  comment, at most 127 characters
//   432   1  password-required flag
//   433   8  integrity signature over bytes 0-432
#pragma once

#include "platform/qoutil/qoutil.h"
#include "security/cryptoenv/recordstore.h"

class CCryptoBlock;
class CDESKey;

class QOCRY32_API CUser : public CQoDbmRecord {
 public:
  // Where the record's check value comes from.
  enum PassSource {
    PASS_TYPED = 0,  // the password this object was built with
    PASS_NONE = 2,   // no password required
  };

  static constexpr unsigned int kRecSize = 441;
  static constexpr unsigned int kNameAt = 0;
  static constexpr unsigned int kOrgAt = 128;
  static constexpr unsigned int kCheckAt = 256;
  static constexpr unsigned int kSKEKAt = 272;
  static constexpr unsigned int kAppDataAt = 288;
  static constexpr unsigned int kCommentAt = 304;
  static constexpr unsigned int kFlagAt = 432;
  static constexpr unsigned int kSigAt = 433;
  static constexpr unsigned int kTextField = 128;
  static constexpr unsigned int kMaxText = 127;
  static constexpr unsigned int kMaxPassword = 16;

  // An empty user bound to env; the record is not cleared.
  explicit CUser(CCryptoEnv* env);
  // appData and comment are kept for writeAppData and writeUserComment;
  // then setup (name, organisation, password).
  CUser(CCryptoEnv* env, JString& name, JString& organisation, JString& password, CDataBlock& appData,
        JString& comment);
  // Record, check block and a copy of the password key (only while the
  // integrity key is set), pending application data and validated flag;
  // the copy's pending comment is empty.
  CUser(const CUser& other);
  CUser& operator=(const CUser& other);
  // Wipes the record, the check block and the pending data; deletes the
  // password key.
  ~CUser() override;

  unsigned char* getDbInfo() override { return m_rec; }
  short checkIntegrity(CThreadStatus* ts) override;
  short signRecord(CThreadStatus* ts) override;

  // The fields at 0-432 are read and written in the record of getDbInfo,
  // so users whose records extend this one share them.
  virtual JString orgName();
  // Replaces the text when it has at most 127 characters; 0.
  virtual short orgName(JString org);
  virtual JString name();
  virtual short name(JString& name);
  // The pending comment into the record, as orgName (JString).
  virtual short writeUserComment();
  virtual JString userComment();
  // The first min(length, 16) bytes of the pending data at offset 288.
  virtual short writeAppData();
  virtual unsigned char* appData();
  virtual short appData(CDataBlock& data);
  // The first 16 bytes of skek enciphered under the password key into the
  // record: 0; 5 without a password key, when the encipherment fails or
  // gives fewer than 16 bytes.
  virtual short setSKEK(CCryptoBlock& skek);
  // 0 when no password is required or the record's check value is the
  // in-memory one; else ExternalError 6 "CUser::validate - bad password".
  virtual short validate(CThreadStatus* ts);
  virtual int validated();
  virtual int passRequired();
  // 0: the record takes the in-memory check value and requires a password;
  // 2: no password required. 0; 4 for any other source, or for 0 when this
  // object has no check value (its password was refused).
  virtual short setPasswordFrom(PassSource source);
  // The check value and the password key of the new password, and the key
  // field (keyField) enciphered again under the new key: 0; 3 when the new
  // password is refused; 5 when no key could be made for it (or the user
  // has no password key to open the field with). The record is changed in
  // memory only.
  virtual short changePass(unsigned char* newPassword);

  // in enciphered or deciphered with the user's SKEK (one stage, zero IV,
  // the environment's stream padding) into out; the key's result, or 5
  // when the user has no password key.
  short protectField(CDataBlock& in, CDataBlock& out);
  short extractField(CDataBlock& in, CDataBlock& out);

  static unsigned int getRecSize() { return kRecSize; }
  // Equal user names and organisation names (127 bytes each): 0, else 0xFE.
  static short ExactComp(const unsigned char* wanted, const unsigned char* stored);
  // Matches every record.
  static short PartialComp(const unsigned char* wanted, const unsigned char* stored);

  // The key from which password keys are derived: 16 bytes. Read from the
  // installation settings on first need when it is not set.
  static CDataBlock PDKEY;

 protected:
  // The one-way derivation of the password under the first 16 characters
  // of the user name, n + 1 rounds, into 16 bytes of out: its status, or 2
  // for a password longer than 16 characters (out untouched).
  short derivePwdKey(const unsigned char* password, unsigned int passwordLength, const JString& userName, short n,
                     CDataBlock& out);
  // The names (cut to 127 characters) into a cleared record of getDbInfo
  // (bytes 0-440), and the check block and password key of password (none
  // for a password longer than 16 characters). Nothing without the
  // integrity key.
  void setup(JString& name, JString& organisation, JString& password);
  // Whether the password is not required or the in-memory check value is
  // the record's; then the user counts as validated when one is required.
  bool passwordAccepted();
  // The 16 bytes of the record that the password key protects: the SKEK at
  // 272 here; a user whose record extends this one keeps its own key there.
  virtual unsigned char* keyField();
  // The 16 bytes of field (two whole cipher blocks, zero IV) deciphered
  // with key into out.
  static void openKeyField(CDESKey* key, const unsigned char* field, CDataBlock& out);

  // The user's state in memory: the check value and password key of the
  // typed password, the pending data and comment, the validated flag.
  CDataBlock m_check;
  CDESKey* m_pwdKey = nullptr;
  CDataBlock m_pendingAppData;
  JString m_pendingComment;
  int m_validated = 0;

 private:
  // The SKEK, deciphered with the password key; the caller deletes it. Null
  // without a password key.
  CDESKey* newSKEK();
  // The deciphered SKEK bytes (16) under key into out.
  void openSKEK(CDESKey* key, CDataBlock& out);
  // A text field of the record of getDbInfo: the text when it fits, else
  // unchanged.
  short putText(unsigned int at, const JString& text);
  JString textAt(unsigned int at);

  unsigned char m_rec[kRecSize];
};

class QOCRY32_API CUserDB : public CQoDbm {
 public:
  // Registers the store.
  CUserDB(JString spec, short flag);
  ~CUserDB() override;

  // Store paths may be written with backslashes and in any letter case:
  // they are turned into native paths and matched to an existing file
  // whatever its case; a new file takes the spelling given.
  short open(CThreadStatus* ts, JString spec, short flag) override;
  using CQoDbm::open;

  virtual int isLoggedIn(CThreadStatus* ts);
  // The session's current user, owned by the store; null when none.
  virtual CUser* loggedIn(CThreadStatus* ts);
  // Reads the record of user's name and organisation into user, checks its
  // password, and makes a copy of user the session's current user.
  virtual short login(CThreadStatus* ts, CUser& user);

  // An empty user store: 0, or 5.
  static short Create(JString spec, short flag);
  // The registered user store of spec; null when spec is registered as
  // another kind of store; else a new registered one.
  static CUserDB* Add(JString spec, short flag);

 protected:
  // Registers the store as one of type, for the user stores of other
  // back-ends.
  CUserDB(JString spec, short flag, DataBaseType type);
  // The end of a login: copy (of the user who logged in) becomes the
  // session's current user and the one before it is deleted; 0. When the
  // session holds no entry to keep it in, copy is deleted instead.
  short keepLoggedIn(CThreadStatus* ts, CUser* copy);
};
