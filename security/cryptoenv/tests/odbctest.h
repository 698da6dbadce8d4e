// A data source of a test's own for the ODBC stores: an SQLite file in a
// folder of the test's own, named by data source names in an odbc.ini of its
// own that $ODBCINI points at while the object lives. The driver is the one
// that the libsqliteodbc package registers ("SQLite3" in
// `odbcinst -q -d`).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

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

  explicit OdbcSource(const std::filesystem::path& dir) : m_file(dir / "store.sqlite") {
    if (const char* old = std::getenv("ODBCINI")) m_oldIni = old, m_hadIni = true;
    std::string ini;
    for (const char* name : {"morvane_certs", "morvane_crls"})
      ini += std::string("[") + name + "]\nDriver=SQLite3\nDatabase=" + m_file + "\n\n";
    ini += "[morvane_empty]\nDriver=SQLite3\nDatabase=" + (dir / "empty.sqlite").string() + "\n\n";
    ini += "[morvane_nodriver]\nDriver=MorvaneNoSuchDriver\nDatabase=" + (dir / "none.sqlite").string() + "\n";
    std::ofstream(dir / "odbc.ini", std::ios::binary) << ini;
    setenv("ODBCINI", (dir / "odbc.ini").c_str(), 1);
  }
  ~OdbcSource() {
    if (m_hadIni)
      setenv("ODBCINI", m_oldIni.c_str(), 1);
    else
      unsetenv("ODBCINI");
  }
  OdbcSource(const OdbcSource&) = delete;
  OdbcSource& operator=(const OdbcSource&) = delete;

  const std::string& file() const { return m_file; }

 private:
  std::string m_file;
  std::string m_oldIni;
  bool m_hadIni = false;
};
