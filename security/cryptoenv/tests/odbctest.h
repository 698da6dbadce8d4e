// A data source of a test's own for the ODBC stores: SQLite files in a
// folder of the test process's own, named by data source names in an
// odbc.ini of the process's own that $ODBCINI points at. The driver is the
// one that the libsqliteodbc package registers ("SQLite3" in
// `odbcinst -q -d`). The odbc.ini stays the same for the life of the
// process (ODBC may keep what it read of it), and each test starts without
// the SQLite files.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

class OdbcSource {
 public:
  // The names of odbc.ini: two for the same file (a certificate store and a
  // revocation-list store, which the store registry keeps apart by their
  // specifications), one for a file without tables, one for a driver that
  // does not exist.
  static constexpr const char* kCertSpec = "DSN=morvane_certs";
  static constexpr const char* kCrlSpec = "DSN=morvane_crls";
  static constexpr const char* kEmptySpec = "DSN=morvane_empty";
  static constexpr const char* kNoDriverSpec = "DSN=morvane_nodriver";

  OdbcSource() {
    clear();
    setenv("ODBCINI", (folder().path / "odbc.ini").c_str(), 1);
  }
  ~OdbcSource() { clear(); }
  OdbcSource(const OdbcSource&) = delete;
  OdbcSource& operator=(const OdbcSource&) = delete;

  // The SQLite file of the two stores.
  std::string file() const { return (folder().path / "store.sqlite").string(); }

 private:
  struct Folder {
    Folder() {
      char pattern[] = "/tmp/morvane-odbc-XXXXXX";
      path = mkdtemp(pattern);
      const std::string store = (path / "store.sqlite").string();
      std::string ini;
      for (const char* name : {"morvane_certs", "morvane_crls"})
        ini += std::string("[") + name + "]\nDriver=SQLite3\nDatabase=" + store + "\n\n";
      ini += "[morvane_empty]\nDriver=SQLite3\nDatabase=" + (path / "empty.sqlite").string() + "\n\n";
      ini += "[morvane_nodriver]\nDriver=MorvaneNoSuchDriver\nDatabase=" + (path / "none.sqlite").string() + "\n";
      std::ofstream(path / "odbc.ini", std::ios::binary) << ini;
    }
    ~Folder() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
  };
  static Folder& folder() {
    static Folder f;
    return f;
  }
  static void clear() {
    std::error_code ignored;
    for (const char* name : {"store.sqlite", "empty.sqlite", "none.sqlite"})
      std::filesystem::remove(folder().path / name, ignored);
  }
};
