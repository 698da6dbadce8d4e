// lodge-open KEYS CERTS CRLS USER ORG FILE OUTDIR
//
// The agency's side of a lodgment: opens the secured file FILE (a
// "lodge.p7m") into the folder OUTDIR as the user USER of organisation ORG,
// whose user and private-key stores lie in the folder KEYS, with the
// certificate store of the folder CERTS and the revocation-list store of
// the folder CRLS. The user's password is the first line of standard input
// (never an argument, so that it shows in no process list).
//
// Prints "name: <content name>" and "status: 0x<bits>" (and, when a file of
// the content's name was in OUTDIR already, "path: <where it went>"). The
// content reaches OUTDIR only when the file opened and its verification
// set no bit; otherwise nothing is written there, and each failed check is
// named on standard error ("lodge-open: refused: ..."). Exits 0 only when
// the content was placed; 1 otherwise, 2 on bad arguments.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

#include "tools/lodge-open/lodgeopen.h"

int main(int argc, char** argv) {
  // A write past the file-size limit (ulimit -f) fails with EFBIG and is
  // reported as any failed write, instead of ending the process.
  std::signal(SIGXFSZ, SIG_IGN);
  if (argc != 8) {
    std::cerr << "usage: lodge-open KEYS CERTS CRLS USER ORG FILE OUTDIR  (the password on standard input)\n";
    return 2;
  }
  std::string password;
  std::getline(std::cin, password);
  if (!password.empty() && password.back() == '\r') password.pop_back();
  const LodgeOpenRequest request{argv[1], argv[2], argv[3], argv[4], argv[5], argv[6], argv[7]};
  const int result = LodgeOpen(request, password, std::cout, std::cerr);
  std::fill(password.begin(), password.end(), '\0');
  return result;
}
