// CLoadLibODBC: the access to an ODBC data source that holds certificate
// records and revocation entries, over unixODBC.
//
// The object keeps one ODBC environment (made by initLib, freed by freeLib).
// A context stands for one connection to a data source: QoODBCNewContext
// makes it, QoODBCOpen connects it with the specification as the connection
// string ("DSN=name;..."), QoODBCClose disconnects it and QoODBCDeleteContext
// frees it. A context also keeps the row that its last read returned, so
// that a "next" read goes on after that row even when it has been deleted
// since.
//
// The data source holds tables of our own:
//   qo_version       (version)                       one row: kVersion
//   qo_certificates  (id, ca_id, serial, status, record)
//   qo_revocations   (id, ca_id, serial, record)
// id numbers the rows in the order they were written (never reused); ca_id
// is the authority identifier as dotted text and serial the 8 serial bytes,
// the two together the key of a row; status is the certificate's flag word;
// record the record buffer as it was handed over.
//
// Record buffers are those of the stores: the 1937-byte certificate record
// (flag word at 0, identifier text at 2, serial at 129) and the 177-byte
// revocation record (identifier text at 0, serial at 127). The identifier
// field holds the dotted text, zero-filled, for the whole call.
//
// Every operation returns 0 or one of the statuses below. Every value
// reaches the data source as a bound parameter, never inside SQL text.
#pragma once

class CLoadLibODBC {
 public:
  // The tables that QoODBCOpen requires besides the version table.
  enum Tables { VERSION_ONLY = 0, CERT_TABLES = 1, CRL_TABLES = 2 };

  // The statuses of the operations.
  enum Status : short {
    ODBC_OK = 0,
    ODBC_ALLOC_HANDLE = 2,   // failed to allocate handle
    ODBC_CONNECT = 3,        // failed to connect
    ODBC_WRONG_VERSION = 4,  // wrong db version
    ODBC_DISCONNECT = 5,     // failed to disconnect
    ODBC_FREE_HANDLE = 6,    // failed to free handle
    ODBC_RECORD_EXISTS = 7,  // a row with the record's key exists
    ODBC_WRITE_FAILED = 8,   // SQL write failed
    ODBC_UPDATE_FAILED = 10,
    ODBC_SELECT_FAILED = 11,
    ODBC_NOT_FOUND = 12,  // no row matches (also for an update or delete)
    ODBC_END_OF_DB = 13,  // a next read past the last matching row
    ODBC_BAD_PARAM = 14,  // an unknown read mode, or no record buffer
    ODBC_DELETE_FAILED = 15,
    ODBC_NO_TABLE = 18,  // a table of ours is missing
    ODBC_BAD_CONTEXT = 19,
  };

  // The version that QoODBCCreateCertDb and QoODBCCreateCrlDb write and
  // QoODBCOpen requires.
  static constexpr long kVersion = 1;

  // Record layouts.
  static constexpr unsigned int kCertRecSize = 1937;
  static constexpr unsigned int kCertCaIdAt = 2;
  static constexpr unsigned int kCertSerialAt = 129;
  static constexpr unsigned int kCrlRecSize = 177;
  static constexpr unsigned int kCrlCaIdAt = 0;
  static constexpr unsigned int kCrlSerialAt = 127;
  static constexpr unsigned int kCaIdSize = 127;
  static constexpr unsigned int kSerialSize = 8;

  // Read modes: 1 the first row under the partial rule, 2 and 6 the next
  // one after the row last returned, 4 the row with the record's key. The
  // partial rule is that of the record-file stores: for certificates, a
  // row whose flag word is 0 or holds every flag of the search record's;
  // for revocation entries, a row with the same identifier.
  enum Mode { READ_FIRST = 1, READ_NEXT = 2, READ_EXACT = 4, READ_STATUS_NEXT = 6 };

  explicit CLoadLibODBC(Tables tables = VERSION_ONLY) : m_tables(tables) {}
  CLoadLibODBC(const CLoadLibODBC&) = delete;
  CLoadLibODBC& operator=(const CLoadLibODBC&) = delete;
  // Frees the environment if freeLib has not.
  virtual ~CLoadLibODBC();

  // The ODBC environment, null before initLib or after freeLib.
  virtual void* getHandle();
  // Makes the ODBC environment: 0, or 2.
  virtual short initLib();
  virtual short freeLib();

  virtual short QoODBCNewContext(void** context);
  // Disconnects if still connected, frees the context and sets *context to
  // null.
  virtual short QoODBCDeleteContext(void** context);
  // Connects the context. The open flag is not used: what a connection may
  // do is the data source's affair. 3 when the connection fails, 18 when a
  // table is missing, 4 when the version is not kVersion.
  virtual short QoODBCOpen(const char* spec, short flag, void* context);
  virtual short QoODBCClose(void* context);
  virtual short QoODBCWriteCert(void* context, void* record);
  virtual short QoODBCUpdateCert(void* context, void* record);
  virtual short QoODBCDeleteCert(void* context, void* record);
  virtual short QoODBCReadCert(void* context, unsigned int mode, void* record);
  virtual short QoODBCWriteCrl(void* context, void* record);
  virtual short QoODBCUpdateCrl(void* context, void* record);
  virtual short QoODBCDeleteCrl(void* context, void* record);
  virtual short QoODBCReadCrl(void* context, unsigned int mode, void* record);

  // Prepares the data source for a store: the version table and the kind's
  // table, made when missing; existing rows stay. 0; 3 when it cannot be
  // reached, 4 when it holds another version, 8 when a table cannot be made.
  // The flag is not used.
  static short QoODBCCreateCertDb(const char* spec, short flag);
  static short QoODBCCreateCrlDb(const char* spec, short flag);

 private:
  Tables m_tables;
  void* m_env = nullptr;
};
