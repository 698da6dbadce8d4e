// The agency's opening of a secured lodgment file, as lodge-open runs it:
// the file is opened into a private folder made inside the output folder,
// and its content is moved into the output folder only when the file
// opened and its verification set no bit; otherwise the content is
// overwritten and deleted, and each check that failed is named.
#pragma once

#include <iosfwd>
#include <string>

struct LodgeOpenRequest {
  std::string keys;   // the folder of the user and private-key stores
  std::string certs;  // the folder of the certificate store
  std::string crls;   // the folder of the revocation-list store
  std::string user, org;
  std::string file;    // the secured file
  std::string outdir;  // where the content goes
};

// Opens the file as the user with the password. Writes "name: <content
// name>" and "status: 0x<bits>" to out (and "path: <where it went>" when a
// file of the content's name was in the output folder already: the
// content then stays in the private folder); failures and the failed
// checks go to err. 0 when the content was placed, 1 otherwise.
int LodgeOpen(const LodgeOpenRequest& request, const std::string& password, std::ostream& out, std::ostream& err);
