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
// the content's name was in OUTDIR already, "path: <where it went>"). Exits
// 0 only when the file opened and its verification set no bit; 1 otherwise,
// 2 on bad arguments.
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

#include "security/securefile/wqapi32.h"

namespace {

const WqFileStatus kVerificationBits = 0x20 | 0x80 | 0x100 | 0x400 | 0x800 | 0x1000 | 0x2000 | 0x4000;

}  // namespace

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

  WqSession* session = nullptr;
  unsigned short r = WqApiStartUp(&session);
  short h = -1;
  char name[1024] = {}, outPath[1024] = {};
  WqFileStatus status = 0;
  const char* step = "WqApiStartUp";
  if (r == WQ_OK && (r = WqApiSetDbPaths(session, WQ_PATH_KEYS_FOLDER, argv[1])) == WQ_OK &&
      (r = WqApiSetDbPaths(session, WQ_PATH_CERTS_FOLDER, argv[2])) == WQ_OK &&
      (r = WqApiSetDbPaths(session, WQ_PATH_CRL_FOLDER, argv[3])) == WQ_OK) {
    step = "WqApiLogon";
    if ((r = WqApiLogon(session, argv[4], argv[5], password.c_str(), static_cast<short>(password.size()))) == WQ_OK) {
      step = "WqApiAllocateHandle";
      if ((r = WqApiAllocateHandle(session, &h, 0)) == WQ_OK) {
        step = "WqApiDeSecureFile";
        r = WqApiDeSecureFile(session, h, nullptr, argv[6], argv[7], name, outPath, &status);
        WqApiDestroyHandle(session, &h);
      }
      WqApiLogoff(session);
    }
  } else if (r == WQ_OK) {
    step = "WqApiSetDbPaths";
  }
  if (session) WqApiShutDown(&session);
  std::fill(password.begin(), password.end(), '\0');

  if (r != WQ_OK) std::fprintf(stderr, "lodge-open: %s failed (0x%04X)\n", step, static_cast<unsigned>(r));
  std::printf("name: %s\nstatus: 0x%X\n", name, status);
  if (outPath[0] != '\0') std::printf("path: %s\n", outPath);
  return r == WQ_OK && (status & kVerificationBits) == 0 ? 0 : 1;
}
