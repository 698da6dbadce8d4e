// The installation settings of the security libraries: the secrets that one
// installation chooses for itself (the password-derivation key of the users,
// and later the database integrity constant and the root-hash key). Every
// program that reads the same stores must use the same values.
//
// They are kept in one initialisation file: the file that the environment
// variable MORVANE_SECURITY_SETTINGS names, else "qosecure.ini" in the Windows
// folder. Section [Installation], one entry per secret, its value the bytes
// in hexadecimal (blanks between digits allowed). A secret the file does not
// give takes its fixed default. The file is created with mode 0600 (its
// folder with 0700) when it does not exist yet, holding only comments, so
// that an installation finds where to put its own values.
#pragma once

#include <string>

#include "platform/qoutil/qoutil.h"
#include "security/cryptoenv/qocryapi.h"

class QOCRY32_API CInstallSettings {
 public:
  // What a look-up found.
  enum Source {
    FROM_FILE = 0,  // the file's value
    DEFAULTED = 1,  // the file gives no value: the default
    MALFORMED = 2,  // the file's value is not size bytes of hexadecimal: the default
  };

  static constexpr const char* kPathVariable = "MORVANE_SECURITY_SETTINGS";
  static constexpr const char* kFileName = "qosecure.ini";
  static constexpr const char* kSection = "Installation";
  // The entry of the users' password-derivation key (16 bytes).
  static constexpr const char* kPasswordDerivationKey = "PasswordDerivationKey";
  static constexpr unsigned int kPasswordDerivationKeySize = 16;
  static const unsigned char kDefaultPasswordDerivationKey[16];
  // The entry of the root-hash key (16 bytes), the two-key triple-DES key
  // under which the registered root hashes are enciphered.
  static constexpr const char* kRootHashKey = "RootHashKey";
  static constexpr unsigned int kRootHashKeySize = 16;
  static const unsigned char kDefaultRootHashKey[16];
  // The entry of the integrity constant (8 bytes), the key bytes of the
  // database integrity key that signs the user, private-key and
  // revocation-list records.
  static constexpr const char* kIntegrityConstant = "IntegrityConstant";
  static constexpr unsigned int kIntegrityConstantSize = 8;
  static const unsigned char kDefaultIntegrityConstant[8];

  // The settings file's path; creates the file (0600) and its folder (0700)
  // when they are missing.
  static std::string path();
  // The folder of the security libraries' other settings files (the trust
  // file of registered roots among them): the settings file's folder.
  static std::string folder();
  // The secret `name` of `size` bytes into out: the file's value, else
  // `fallback` (size bytes). The working copies are wiped.
  static Source secret(const char* name, unsigned int size, const unsigned char* fallback, CDataBlock& out);
  // The password-derivation key of the users.
  static Source passwordDerivationKey(CDataBlock& out);
  // The root-hash key of the certificate verification.
  static Source rootHashKey(CDataBlock& out);
  // The integrity constant of the record stores.
  static Source integrityConstant(CDataBlock& out);
};
