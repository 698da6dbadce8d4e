// The certificate store and the revocation-list store in an ODBC data
// source: CQoODBCCert (type 4) and CQoODBCCrl (type 5), named by a
// specification that begins "DSN=" (the connection string).
//
// They keep the record layouts, read modes, sessions and errors of the
// record-file stores, and hand each row operation to CLoadLibODBC. Each
// session that opens the store gets a connection of its own; a session that
// has not opened it gets "no db handle" even while another has it open.
//
// For the length of each call into CLoadLibODBC the record's authority
// identifier field holds the identifier as dotted decimal text
// ("1.2.3.4"), zero-filled; when the operation returns, the field holds
// raw bytes again: those it held before, or after a read those of the row
// found. An identifier whose text would not fit the 127-byte field, or
// whose bytes are not an identifier, is refused before any call
// (InterfaceError 2).
#pragma once

#include "platform/qoutil/qoutil.h"
#include "security/cryptoenv/certstore.h"
#include "security/cryptoenv/crldb.h"

class QOCRY32_API CQoODBCCert : public CX509CertDB, public CLoadLibODBC {
 public:
  // Registers the store, then initLib.
  CQoODBCCert(JString spec, short flag);
  // freeLib; closes nothing.
  ~CQoODBCCert() override;

  // Connects the session (nothing when it has a connection). The
  // specification becomes the store's, also when the connection fails.
  short open(CThreadStatus* ts, JString spec, short flag) override;
  using CQoDbm::open;
  short write(CThreadStatus* ts, CQoDbmRecord& record) override;
  short update(CThreadStatus* ts, CQoDbmRecord& record) override;
  // Modes 1, 2, 4 and 6; any other is refused before anything else.
  short read(CThreadStatus* ts, CQoDbmRecord& record, EQO_MODE mode) override;
  short erase(CThreadStatus* ts, CQoDbmRecord& record) override;
  // Disconnects the session's own connection, whoever else has the store
  // open. A connection that does not close stays the session's.
  short close(CThreadStatus* ts) override;
  // Connections are never shared: null.
  void* allocAndCopyContextH(CThreadStatus* ts, void* entry) override;

  // Prepares the data source for certificates: 0, or 5; records nothing.
  static short Create(JString spec, short flag);

 protected:
  // An unregistered store without a type or an ODBC environment.
  CQoODBCCert();
};

class QOCRY32_API CQoODBCCrl : public CCRLDB, public CLoadLibODBC {
 public:
  // Registers the store, then initLib.
  CQoODBCCrl(JString spec, short flag);
  ~CQoODBCCrl() override;

  short open(CThreadStatus* ts, JString spec, short flag) override;
  using CQoDbm::open;
  short write(CThreadStatus* ts, CQoDbmRecord& record) override;
  // Every failure of the data source is InternalError 7.
  short update(CThreadStatus* ts, CQoDbmRecord& record) override;
  short read(CThreadStatus* ts, CQoDbmRecord& record, EQO_MODE mode) override;
  short erase(CThreadStatus* ts, CQoDbmRecord& record) override;
  short close(CThreadStatus* ts) override;
  void* allocAndCopyContextH(CThreadStatus* ts, void* entry) override;

  // Prepares the data source for revocation entries: 0, or 5; records
  // nothing.
  static short Create(JString spec, short flag);

 protected:
  CQoODBCCrl();
};
