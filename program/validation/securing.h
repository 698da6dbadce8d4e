// The hand-off to the securing program SEALRUN, which secures the lodgment
// file with the taxpayer's digital signature. The program and SEALRUN meet
// only through files in the program folder, the section SECURE of
// morvane.ini (in the Windows folder), SEALRUN's command line and its exit:
//
//   to SEALRUN    MORVANE2001.VBN, [SECURE] PIC FILE DIR CERTDB VALID
//                 szKeySerialNo DOB, the parameters "<given name> <surname>"
//   from SEALRUN  lodge.p7m (success when not empty), [SECURE] VALID ("111":
//                 the date of birth does not match, "112": stop silently),
//                 [SECURE] szKeySerialNo (read by the send page)
//
// The password stands in [SECURE] PIC only while SEALRUN runs: morvane.ini is
// kept readable by the user alone, and the section is blanked again however
// the attempt ends. The password is never logged.
//
// The page that drives the hand-off (TCorvathPassword) lives with the pages;
// this unit holds what it does without a window.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/win32/wintypes.h"

extern const char SecureIniName[];       // "morvane.ini"
extern const char SecureSection[];       // "SECURE"
extern const char SecuredFileName[];     // "lodge.p7m"
extern const char SealRunDefaultName[];  // "SEALRUN.EXE"

// SEALRUN's values of VALID.
extern const char ValidDobMismatch[];  // "111"
extern const char ValidStop[];         // "112"

// The files SEALRUN leaves in the program folder, deleted after each run.
extern const std::vector<std::string> SealRunLeftovers;  // keys.db pkey.bin users.db keyusage.txt

// Every write to the section SECURE goes through this function (by default
// WritePrivateProfileString); a test may wrap it to see the order of writes.
using SecureIniWriter = std::function<BOOL(const char* section, const char* key, const char* value, const char* file)>;
extern SecureIniWriter SecureIniWrite;

// The date of birth of field 27 in the form dd/mm/yyyy: blanks removed, a
// day and month of one digit given a "0", a two-digit year given "19"; the
// result is stored back in field 27 (the form view is not updated). A text
// of fewer than 6 characters (blanks removed) is given back as it stands.
std::string NormalizeBirthDate();

// The four-character postcode of the data line: the home postcode (field 25)
// when it holds a value, else the postal one (field 15), else "5999".
std::string LodgmentPostcode();

// The time of the data line, "d mmm, yyyy hh:mm AM/PM" with English month
// names whatever the locale, cut to its first 20 characters.
std::string LodgmentDateTime(const SYSTEMTIME& time);

// The data line: given name (576), time, surname (7), tax file number (1),
// "lodge.p7m", date of birth, postcode and program version, joined by "&".
std::string BuildDataLine(const std::string& birthDate, const std::string& postcode, const std::string& version,
                          const SYSTEMTIME& time);

// SEALRUN's parameters: the given name (576), a blank and the surname (7),
// cut to 80 characters. They reach SEALRUN as one argument.
std::string SealRunParameters();

// Makes morvane.ini readable by the user alone (mode 0600) in the Windows
// folder of mode 0700, before the password is written into it.
void ProtectSecureIni();
// PIC, FILE, DIR, CERTDB, VALID "0", szKeySerialNo empty and DOB, in this order.
void WriteSecureSection(const std::string& pic, const std::string& file, const std::string& folder,
                        const std::string& birthDate);
// PIC, FILE, szKeySerialNo and DOB empty and VALID "0", in this order.
void ClearSecureSection();
// [SECURE] VALID (default "0"), its first 10 characters.
std::string ReadSecureValid();

// Writes the Boolean under the key in section "Secure" of morvane.ini (true
// as "1", false as "0").
void WriteSecureFlag(const std::string& key, bool value);

// The size of the file in bytes; 0 when it does not exist or cannot be opened.
std::int64_t FileSizeOf(const std::string& fileName);

// Deletes SEALRUN's leftovers in the folder (any letter case).
void DeleteSealRunLeftovers(const std::string& folder);
// Deletes every "*.tmp" file of the folder.
void DeleteTemporaryFiles(const std::string& folder);

// The securing program: the setting SealRunProgram of section Settings of
// morvane.ini when it is given; else "SEALRUN.EXE" of the program folder in
// any letter case; else the project's "sealrun" beside the running program or
// on PATH; else "SEALRUN.EXE" of the program folder (which then cannot start).
std::string SealRunProgram(const std::string& programFolder);

// The program folder made the current folder while the lodgment works in it
// (the lodgment file, SEALRUN's files and the send page lie there), and the
// folder that was current before made current again when the work is done,
// however it ends: the user's folder, in which the return-file dialog lists
// the returns and the PDF printer writes, never changes under the user.
class TInProgramFolder {
 public:
  // Makes the folder current. When it cannot be made current: with
  // `required` the input/output error "Cannot change to folder "<folder>""
  // is raised, else the current folder stays as it is.
  explicit TInProgramFolder(const std::string& folder, bool required = true);
  // The folder current before, current again (a folder that has gone since
  // is passed over).
  ~TInProgramFolder();
  TInProgramFolder(const TInProgramFolder&) = delete;
  TInProgramFolder& operator=(const TInProgramFolder&) = delete;

 private:
  std::string previous_;  // empty: nothing to put back
};

// Starts SEALRUN with the parameters as one argument in the program folder
// and waits until it ends; false at once when it cannot be started.
bool RunSealRun(const std::string& programFolder, const std::string& parameters);
