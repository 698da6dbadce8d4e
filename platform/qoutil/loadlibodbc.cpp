// The ODBC access of the certificate and revocation-list stores, over
// unixODBC. Every statement binds its values as parameters.
#include "platform/qoutil/loadlibodbc.h"

#include <sql.h>
#include <sqlext.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Status = CLoadLibODBC::Status;

// SQL_SUCCESS_WITH_INFO counts as success, for example when SQLGetData cuts a value to its buffer;
// callers that mind the cut check the length themselves.
bool ok(SQLRETURN r) { return r == SQL_SUCCESS || r == SQL_SUCCESS_WITH_INFO; }

// One kind of row: its table and where the record buffer keeps its key.
struct RowKind {
  const char* table;
  unsigned int recSize;
  unsigned int caIdAt;
  unsigned int serialAt;
  bool hasStatus;  // certificates keep their flag word in a column of its own
};

constexpr RowKind kCertRows{"qo_certificates", CLoadLibODBC::kCertRecSize, CLoadLibODBC::kCertCaIdAt,
                            CLoadLibODBC::kCertSerialAt, true};
constexpr RowKind kCrlRows{"qo_revocations", CLoadLibODBC::kCrlRecSize, CLoadLibODBC::kCrlCaIdAt,
                           CLoadLibODBC::kCrlSerialAt, false};
constexpr const char* kVersionTable = "qo_version";

// One connection and the row its last read returned, per kind of row.
struct Context {
  SQLHENV env = SQL_NULL_HENV;  // the object's environment, not owned
  SQLHDBC dbc = SQL_NULL_HDBC;
  // dbc can hold an allocated handle while this is still false; disconnect relies on the
  // difference.
  bool connected = false;
  // The ids of the rows last returned, 0 after an open. Ids start at 1, so a next read from 0
  // covers the whole table. Certificate and revocation reads move independently of each other.
  SQLBIGINT lastCert = 0;
  SQLBIGINT lastCrl = 0;

  SQLBIGINT& last(const RowKind& kind) { return kind.hasStatus ? lastCert : lastCrl; }
};

// A statement handle, freed on every path.
class Statement {
 public:
  explicit Statement(SQLHDBC dbc) {
    if (!ok(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &m_stmt))) m_stmt = SQL_NULL_HSTMT;
  }
  ~Statement() {
    if (m_stmt != SQL_NULL_HSTMT) SQLFreeHandle(SQL_HANDLE_STMT, m_stmt);
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool valid() const { return m_stmt != SQL_NULL_HSTMT; }
  SQLHSTMT get() const { return m_stmt; }

  // The parameters keep pointing at the caller's bytes until execute.
  bool bindText(const char* text, std::size_t n) {
    if (m_count == kMaxParams) return false;
    // length() must run before next(): it counts the parameter, and next() then returns that
    // count, so the first parameter gets number 1, as ODBC requires.
    SQLLEN* cell = length(static_cast<SQLLEN>(n));
    return ok(SQLBindParameter(m_stmt, next(), SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, CLoadLibODBC::kCaIdSize, 0,
                               const_cast<char*>(text), static_cast<SQLLEN>(n), cell));
  }
  bool bindBytes(const unsigned char* bytes, std::size_t n) {
    if (m_count == kMaxParams) return false;
    SQLLEN* cell = length(static_cast<SQLLEN>(n));
    return ok(SQLBindParameter(m_stmt, next(), SQL_PARAM_INPUT, SQL_C_BINARY, SQL_VARBINARY, n, 0,
                               const_cast<unsigned char*>(bytes), static_cast<SQLLEN>(n), cell));
  }
  bool bindNumber(SQLBIGINT* value) {
    if (m_count == kMaxParams) return false;
    SQLLEN* cell = length(0);
    return ok(SQLBindParameter(m_stmt, next(), SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0, value, 0, cell));
  }
  bool execute(const std::string& sql) {
    return ok(SQLExecDirect(m_stmt, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.c_str())), SQL_NTS));
  }
  // 1 a row, 0 no more rows, -1 a failure.
  int fetch() {
    const SQLRETURN r = SQLFetch(m_stmt);
    // Tested before ok(), which would turn the normal end of the rows into a failure.
    if (r == SQL_NO_DATA) return 0;
    return ok(r) ? 1 : -1;
  }
  bool number(SQLUSMALLINT column, SQLBIGINT& out) {
    SQLLEN ind = 0;
    return ok(SQLGetData(m_stmt, column, SQL_C_SBIGINT, &out, 0, &ind)) && ind != SQL_NULL_DATA;
  }
  // The column's bytes; false for a failure or a null.
  bool bytes(SQLUSMALLINT column, std::vector<unsigned char>& out, std::size_t room) {
    out.assign(room, 0);
    SQLLEN ind = 0;
    const SQLRETURN r = SQLGetData(m_stmt, column, SQL_C_BINARY, out.data(), static_cast<SQLLEN>(room), &ind);
    // A negative length such as SQL_NO_TOTAL means that the driver cannot tell the size, so the
    // value is not usable.
    if (!ok(r) || ind == SQL_NULL_DATA || ind < 0) return false;
    // For a cut value ind is the full length, so the result is capped at room. readRow passes one
    // byte more than it expects: with room 178 for a 177-byte record, a stored value of 200 bytes
    // comes out as 178 and fails its size check.
    out.resize(static_cast<std::size_t>(ind) < room ? static_cast<std::size_t>(ind) : room);
    return true;
  }
  bool rowCount(SQLLEN& n) { return ok(SQLRowCount(m_stmt, &n)); }

 private:
  // The next parameter's number and its length cell.
  SQLUSMALLINT next() { return static_cast<SQLUSMALLINT>(m_count); }
  SQLLEN* length(SQLLEN n) {
    m_lengths[m_count] = n;
    return &m_lengths[m_count++];
  }

  SQLHSTMT m_stmt = SQL_NULL_HSTMT;
  // The parameters' lengths, at addresses that stay while the statement
  // lives.
  static constexpr std::size_t kMaxParams = 8;
  SQLLEN m_lengths[kMaxParams] = {};
  std::size_t m_count = 0;
};

// The key of the record buffer: the identifier text (up to its first zero)
// and the serial bytes.
struct Key {
  const char* caId;
  std::size_t caIdLength;
  const unsigned char* serial;
};

// The key points into record, so the record must stay unchanged until the statement that binds the
// key has executed. An identifier that fills all 127 bytes has no terminating zero; strnlen then
// stops at 127.
Key keyOf(const RowKind& kind, const unsigned char* record) {
  const char* caId = reinterpret_cast<const char*>(record + kind.caIdAt);
  return Key{caId, strnlen(caId, CLoadLibODBC::kCaIdSize), record + kind.serialAt};
}

unsigned int flagWord(const unsigned char* record) { return record[0] | (record[1] << 8); }

// The partial rule of the record-file store of the kind: wanted is the
// search record, stored a row's record.
bool partialMatch(const RowKind& kind, const unsigned char* wanted, const unsigned char* stored) {
  if (kind.hasStatus) {
    // With 0x0005 wanted, a row holding 0x0007 matches, since 0x0005 & 0x0007 is 0x0005; a row
    // holding 0x0004 does not. A wanted word of 0 matches every row.
    const unsigned int want = flagWord(wanted), have = flagWord(stored);
    return have == 0 || (want & have) == want;
  }
  // All 127 bytes count here, also those after the first zero where keyOf stops, so the padding of
  // both records must agree.
  return std::memcmp(wanted + kind.caIdAt, stored + kind.caIdAt, CLoadLibODBC::kCaIdSize) == 0;
}

// Whether the data source has the table (by its exact name); -1 when the
// catalogue cannot be read.
int tableExists(SQLHDBC dbc, const char* name) {
  Statement st(dbc);
  if (!st.valid()) return -1;
  if (!ok(SQLTables(st.get(), nullptr, 0, nullptr, 0, reinterpret_cast<SQLCHAR*>(const_cast<char*>(name)), SQL_NTS,
                    nullptr, 0)))
    return -1;
  for (int r; (r = st.fetch()) != 0;) {
    if (r < 0) return -1;
    char found[256] = {0};
    SQLLEN ind = 0;
    // The table name is the third column of the catalogue's result.
    if (!ok(SQLGetData(st.get(), 3, SQL_C_CHAR, found, sizeof found, &ind)) || ind == SQL_NULL_DATA) continue;
    // SQLTables takes the name as a search pattern in which an underscore stands for any one
    // character, so a table such as qoXversion could come back for qo_version.
    if (std::strcmp(found, name) == 0) return 1;
  }
  return 0;
}

// The version rows: true and the value when there is exactly one.
bool readVersion(SQLHDBC dbc, SQLBIGINT& version, bool& empty) {
  Statement st(dbc);
  empty = false;
  if (!st.valid() || !st.execute(std::string("SELECT version FROM ") + kVersionTable)) return false;
  const int r = st.fetch();
  if (r == 0) {
    empty = true;
    return false;
  }
  if (r < 0 || !st.number(1, version)) return false;
  // A second row makes the version ambiguous and a failed fetch leaves it uncertain, so both give
  // false. empty stays false as well, which lets prepare tell these cases from a table still
  // waiting for its row.
  return st.fetch() == 0;
}

Context* contextOf(void* context) { return static_cast<Context*>(context); }

bool usable(Context* c) { return c && c->connected; }

// Takes a context from any state back to unconnected. ODBC wants a connected handle disconnected
// before it is freed; one that was only allocated is just freed. The null handle left behind lets
// QoODBCOpen use the context again.
void disconnect(Context* c) {
  if (c->connected) SQLDisconnect(c->dbc);
  c->connected = false;
  if (c->dbc != SQL_NULL_HDBC) SQLFreeHandle(SQL_HANDLE_DBC, c->dbc);
  c->dbc = SQL_NULL_HDBC;
}

// Whether a row with the record's key exists: 1, 0, -1 on a failure.
int keyExists(SQLHDBC dbc, const RowKind& kind, const Key& key) {
  Statement st(dbc);
  if (!st.valid()) return -1;
  const std::string sql = std::string("SELECT id FROM ") + kind.table + " WHERE ca_id = ? AND serial = ?";
  if (!st.bindText(key.caId, key.caIdLength) || !st.bindBytes(key.serial, CLoadLibODBC::kSerialSize) ||
      !st.execute(sql))
    return -1;
  return st.fetch();
}

short writeRow(void* context, const RowKind& kind, void* record) {
  Context* c = contextOf(context);
  if (!usable(c)) return Status::ODBC_BAD_CONTEXT;
  if (!record) return Status::ODBC_BAD_PARAM;
  auto* rec = static_cast<const unsigned char*>(record);
  const Key key = keyOf(kind, rec);
  // This lookup gives a duplicate its own status. If another connection inserts the same key
  // between the lookup and the INSERT, the UNIQUE constraint of a table made by prepare refuses
  // the row, and the result is ODBC_WRITE_FAILED.
  const int exists = keyExists(c->dbc, kind, key);
  if (exists > 0) return Status::ODBC_RECORD_EXISTS;
  if (exists < 0) return Status::ODBC_WRITE_FAILED;
  Statement st(c->dbc);
  if (!st.valid()) return Status::ODBC_ALLOC_HANDLE;
  SQLBIGINT status = flagWord(rec);
  std::string sql = std::string("INSERT INTO ") + kind.table;
  sql += kind.hasStatus ? " (ca_id, serial, status, record) VALUES (?, ?, ?, ?)"
                        : " (ca_id, serial, record) VALUES (?, ?, ?)";
  // Parameters are numbered in the order of the bind calls, so this chain must follow the question
  // marks of the INSERT. For revocations the status is skipped and the record becomes parameter 3
  // instead of 4.
  if (!st.bindText(key.caId, key.caIdLength) || !st.bindBytes(key.serial, CLoadLibODBC::kSerialSize) ||
      (kind.hasStatus && !st.bindNumber(&status)) || !st.bindBytes(rec, kind.recSize) || !st.execute(sql))
    return Status::ODBC_WRITE_FAILED;
  return Status::ODBC_OK;
}

short updateRow(void* context, const RowKind& kind, void* record) {
  Context* c = contextOf(context);
  if (!usable(c)) return Status::ODBC_BAD_CONTEXT;
  if (!record) return Status::ODBC_BAD_PARAM;
  auto* rec = static_cast<const unsigned char*>(record);
  const Key key = keyOf(kind, rec);
  Statement st(c->dbc);
  if (!st.valid()) return Status::ODBC_ALLOC_HANDLE;
  SQLBIGINT status = flagWord(rec);
  std::string sql = std::string("UPDATE ") + kind.table;
  sql += kind.hasStatus ? " SET status = ?, record = ?" : " SET record = ?";
  sql += " WHERE ca_id = ? AND serial = ?";
  // Here the new values come before the key, as in the SQL text: for a certificate status is 1,
  // record 2, ca_id 3 and serial 4; for a revocation record is 1 and the key 2 and 3. The row
  // keeps its id, so an update does not move it in the read order.
  if ((kind.hasStatus && !st.bindNumber(&status)) || !st.bindBytes(rec, kind.recSize) ||
      !st.bindText(key.caId, key.caIdLength) || !st.bindBytes(key.serial, CLoadLibODBC::kSerialSize) ||
      !st.execute(sql))
    return Status::ODBC_UPDATE_FAILED;
  SQLLEN n = 0;
  if (!st.rowCount(n)) return Status::ODBC_UPDATE_FAILED;
  return n > 0 ? Status::ODBC_OK : Status::ODBC_NOT_FOUND;
}

// Of the record only the key fields are read; the rest of the buffer plays no part.
short deleteRow(void* context, const RowKind& kind, void* record) {
  Context* c = contextOf(context);
  if (!usable(c)) return Status::ODBC_BAD_CONTEXT;
  if (!record) return Status::ODBC_BAD_PARAM;
  const Key key = keyOf(kind, static_cast<const unsigned char*>(record));
  Statement st(c->dbc);
  if (!st.valid()) return Status::ODBC_ALLOC_HANDLE;
  const std::string sql = std::string("DELETE FROM ") + kind.table + " WHERE ca_id = ? AND serial = ?";
  if (!st.bindText(key.caId, key.caIdLength) || !st.bindBytes(key.serial, CLoadLibODBC::kSerialSize) ||
      !st.execute(sql))
    return Status::ODBC_DELETE_FAILED;
  SQLLEN n = 0;
  if (!st.rowCount(n)) return Status::ODBC_DELETE_FAILED;
  return n > 0 ? Status::ODBC_OK : Status::ODBC_NOT_FOUND;
}

// One buffer is both search record and result. It is overwritten only by a matching row, so a
// failure leaves it as it was. After a match it holds the found row's flag word: a caller that
// goes on with next reads for the original flags has to set them again first.
short readRow(void* context, const RowKind& kind, unsigned int mode, void* record) {
  Context* c = contextOf(context);
  if (!usable(c)) return Status::ODBC_BAD_CONTEXT;
  if (!record) return Status::ODBC_BAD_PARAM;
  auto* rec = static_cast<unsigned char*>(record);
  std::vector<unsigned char> row;
  SQLBIGINT id = 0;

  if (mode == CLoadLibODBC::READ_EXACT) {
    const Key key = keyOf(kind, rec);
    Statement st(c->dbc);
    if (!st.valid()) return Status::ODBC_ALLOC_HANDLE;
    const std::string sql = std::string("SELECT id, record FROM ") + kind.table + " WHERE ca_id = ? AND serial = ?";
    if (!st.bindText(key.caId, key.caIdLength) || !st.bindBytes(key.serial, CLoadLibODBC::kSerialSize) ||
        !st.execute(sql))
      return Status::ODBC_SELECT_FAILED;
    const int r = st.fetch();
    if (r == 0) return Status::ODBC_NOT_FOUND;
    if (r < 0 || !st.number(1, id) || !st.bytes(2, row, kind.recSize + 1) || row.size() != kind.recSize)
      return Status::ODBC_SELECT_FAILED;
    std::memcpy(rec, row.data(), kind.recSize);
    // An exact read moves the position too, so a next read goes on after this row.
    c->last(kind) = id;
    return Status::ODBC_OK;
  }

  const bool first = mode == CLoadLibODBC::READ_FIRST;
  // Both next modes share the path below; any other value is rejected.
  if (!first && mode != CLoadLibODBC::READ_NEXT && mode != CLoadLibODBC::READ_STATUS_NEXT)
    return Status::ODBC_BAD_PARAM;
  // The rows after the one last returned (all of them for a first read), in
  // the order they were written, under the partial rule.
  SQLBIGINT after = first ? 0 : c->last(kind);
  Statement st(c->dbc);
  if (!st.valid()) return Status::ODBC_ALLOC_HANDLE;
  const std::string sql = std::string("SELECT id, record FROM ") + kind.table + " WHERE id > ? ORDER BY id";
  if (!st.bindNumber(&after) || !st.execute(sql)) return Status::ODBC_SELECT_FAILED;
  for (;;) {
    const int r = st.fetch();
    if (r == 0) break;
    // The size must be checked before partialMatch and the copy, which read the row at fixed
    // offsets and lengths without looking at its size.
    if (r < 0 || !st.number(1, id) || !st.bytes(2, row, kind.recSize + 1) || row.size() != kind.recSize)
      return Status::ODBC_SELECT_FAILED;
    if (!partialMatch(kind, rec, row.data())) continue;
    std::memcpy(rec, row.data(), kind.recSize);
    c->last(kind) = id;
    return Status::ODBC_OK;
  }
  // A next read without an earlier read starts at the first row, yet it too ends with
  // ODBC_END_OF_DB when nothing matches, even on an empty table. Only READ_FIRST gives
  // ODBC_NOT_FOUND here.
  return first ? Status::ODBC_NOT_FOUND : Status::ODBC_END_OF_DB;
}

bool connect(SQLHDBC dbc, const char* spec) {
  SQLSMALLINT outLength = 0;
  // SQL_DRIVER_NOPROMPT makes an incomplete connection string fail instead of opening a dialog.
  return ok(SQLDriverConnect(dbc, nullptr, reinterpret_cast<SQLCHAR*>(const_cast<char*>(spec)), SQL_NTS, nullptr, 0,
                             &outLength, SQL_DRIVER_NOPROMPT));
}

SQLHENV newEnvironment() {
  SQLHENV env = SQL_NULL_HENV;
  if (!ok(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env))) return SQL_NULL_HENV;
  // ODBC needs the version set before a connection can be allocated on the environment, so an
  // environment that refuses it is freed and not returned.
  if (!ok(SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0))) {
    SQLFreeHandle(SQL_HANDLE_ENV, env);
    return SQL_NULL_HENV;
  }
  return env;
}

bool execute(SQLHDBC dbc, const std::string& sql) {
  Statement st(dbc);
  return st.valid() && st.execute(sql);
}

// The version table with its one row, and the kind's table.
short prepare(SQLHDBC dbc, const RowKind& kind) {
  // This can run again on a prepared or half-prepared data source, since each step is skipped when
  // its result is there. A version table without a row, as left by a run that stopped after CREATE
  // TABLE, gets its row below. Certificates and revocations share the one version row, so one data
  // source can hold both.
  const int hasVersion = tableExists(dbc, kVersionTable);
  if (hasVersion < 0) return Status::ODBC_WRITE_FAILED;
  if (!hasVersion && !execute(dbc, std::string("CREATE TABLE ") + kVersionTable + " (version INTEGER NOT NULL)"))
    return Status::ODBC_WRITE_FAILED;
  SQLBIGINT version = 0;
  bool empty = false;
  if (readVersion(dbc, version, empty)) {
    if (version != CLoadLibODBC::kVersion) return Status::ODBC_WRONG_VERSION;
  } else if (empty) {
    Statement st(dbc);
    version = CLoadLibODBC::kVersion;
    if (!st.valid() || !st.bindNumber(&version) ||
        !st.execute(std::string("INSERT INTO ") + kVersionTable + " (version) VALUES (?)"))
      return Status::ODBC_WRITE_FAILED;
  } else {
    return Status::ODBC_WRONG_VERSION;
  }
  const int hasRows = tableExists(dbc, kind.table);
  if (hasRows < 0) return Status::ODBC_WRITE_FAILED;
  if (hasRows) return Status::ODBC_OK;
  // id numbers the rows in the order they were written and is never used
  // again, so a read can go on after a row that has been deleted.
  std::string sql = std::string("CREATE TABLE ") + kind.table +
                    " (id INTEGER PRIMARY KEY AUTOINCREMENT, ca_id VARCHAR(127) NOT NULL, serial BLOB NOT NULL, ";
  if (kind.hasStatus) sql += "status INTEGER NOT NULL, ";
  sql += "record BLOB NOT NULL, UNIQUE (ca_id, serial))";
  return execute(dbc, sql) ? Status::ODBC_OK : Status::ODBC_WRITE_FAILED;
}

short createDb(const char* spec, const RowKind& kind) {
  if (!spec) return Status::ODBC_CONNECT;
  SQLHENV env = newEnvironment();
  if (env == SQL_NULL_HENV) return Status::ODBC_ALLOC_HANDLE;
  SQLHDBC dbc = SQL_NULL_HDBC;
  short result = Status::ODBC_ALLOC_HANDLE;
  if (ok(SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc))) {
    if (connect(dbc, spec)) {
      result = prepare(dbc, kind);
      SQLDisconnect(dbc);
    } else {
      result = Status::ODBC_CONNECT;
    }
    // Handles go in the reverse order of their making: the connection is ended, then its handle is
    // freed, then the environment it belongs to.
    SQLFreeHandle(SQL_HANDLE_DBC, dbc);
  }
  SQLFreeHandle(SQL_HANDLE_ENV, env);
  return result;
}

}  // namespace

CLoadLibODBC::~CLoadLibODBC() { freeLib(); }

void* CLoadLibODBC::getHandle() { return m_env; }

short CLoadLibODBC::initLib() {
  if (m_env) return ODBC_OK;
  m_env = newEnvironment();
  return m_env ? ODBC_OK : ODBC_ALLOC_HANDLE;
}

short CLoadLibODBC::freeLib() {
  if (!m_env) return ODBC_OK;
  // Contexts hold a copy of m_env, so they are to be closed first: ODBC refuses to free an
  // environment that still has a connection handle. m_env is cleared either way, and a later
  // initLib makes a new environment.
  const SQLRETURN r = SQLFreeHandle(SQL_HANDLE_ENV, m_env);
  m_env = nullptr;
  return ok(r) ? ODBC_OK : ODBC_FREE_HANDLE;
}

short CLoadLibODBC::QoODBCNewContext(void** context) {
  if (!context) return ODBC_BAD_CONTEXT;
  *context = nullptr;
  if (!m_env) return ODBC_ALLOC_HANDLE;
  auto* c = new Context;
  c->env = m_env;
  *context = c;
  return ODBC_OK;
}

short CLoadLibODBC::QoODBCDeleteContext(void** context) {
  if (!context || !*context) return ODBC_BAD_CONTEXT;
  Context* c = contextOf(*context);
  disconnect(c);
  delete c;
  *context = nullptr;
  return ODBC_OK;
}

short CLoadLibODBC::QoODBCOpen(const char* spec, short, void* context) {
  Context* c = contextOf(context);
  // A handle from an earlier open means that the context is in use, and QoODBCClose must come
  // first. A failed open clears the handle, so it can be tried again.
  if (!c || c->dbc != SQL_NULL_HDBC) return ODBC_BAD_CONTEXT;
  if (!spec) return ODBC_CONNECT;
  if (!ok(SQLAllocHandle(SQL_HANDLE_DBC, c->env, &c->dbc))) {
    c->dbc = SQL_NULL_HDBC;
    return ODBC_ALLOC_HANDLE;
  }
  if (!connect(c->dbc, spec)) {
    disconnect(c);
    return ODBC_CONNECT;
  }
  // Set before the table checks, so that disconnect also ends the connection when one of them
  // fails.
  c->connected = true;
  c->lastCert = c->lastCrl = 0;

  short result = ODBC_OK;
  SQLBIGINT version = 0;
  bool empty = false;
  const int hasVersion = tableExists(c->dbc, kVersionTable);
  if (hasVersion <= 0) {
    result = hasVersion < 0 ? ODBC_SELECT_FAILED : ODBC_NO_TABLE;
  } else if (!readVersion(c->dbc, version, empty) || version != kVersion) {
    // An empty version table and one with several rows end here too, not only a different number.
    result = ODBC_WRONG_VERSION;
  } else if (m_tables != VERSION_ONLY) {
    const int hasRows = tableExists(c->dbc, m_tables == CERT_TABLES ? kCertRows.table : kCrlRows.table);
    if (hasRows <= 0) result = hasRows < 0 ? ODBC_SELECT_FAILED : ODBC_NO_TABLE;
  }
  if (result != ODBC_OK) disconnect(c);
  return result;
}

short CLoadLibODBC::QoODBCClose(void* context) {
  Context* c = contextOf(context);
  if (!usable(c)) return ODBC_BAD_CONTEXT;
  // When this fails the context stays connected, so the close can be tried again or
  // QoODBCDeleteContext can free the context.
  if (!ok(SQLDisconnect(c->dbc))) return ODBC_DISCONNECT;
  c->connected = false;
  const SQLRETURN r = SQLFreeHandle(SQL_HANDLE_DBC, c->dbc);
  c->dbc = SQL_NULL_HDBC;
  return ok(r) ? ODBC_OK : ODBC_FREE_HANDLE;
}

short CLoadLibODBC::QoODBCWriteCert(void* context, void* record) { return writeRow(context, kCertRows, record); }
short CLoadLibODBC::QoODBCUpdateCert(void* context, void* record) { return updateRow(context, kCertRows, record); }
short CLoadLibODBC::QoODBCDeleteCert(void* context, void* record) { return deleteRow(context, kCertRows, record); }
short CLoadLibODBC::QoODBCReadCert(void* context, unsigned int mode, void* record) {
  return readRow(context, kCertRows, mode, record);
}

short CLoadLibODBC::QoODBCWriteCrl(void* context, void* record) { return writeRow(context, kCrlRows, record); }
short CLoadLibODBC::QoODBCUpdateCrl(void* context, void* record) { return updateRow(context, kCrlRows, record); }
short CLoadLibODBC::QoODBCDeleteCrl(void* context, void* record) { return deleteRow(context, kCrlRows, record); }
short CLoadLibODBC::QoODBCReadCrl(void* context, unsigned int mode, void* record) {
  return readRow(context, kCrlRows, mode, record);
}

// Works on an environment and connection of its own, so neither initLib nor a context is needed
// beforehand.
short CLoadLibODBC::QoODBCCreateCertDb(const char* spec, short) { return createDb(spec, kCertRows); }
short CLoadLibODBC::QoODBCCreateCrlDb(const char* spec, short) { return createDb(spec, kCrlRows); }
