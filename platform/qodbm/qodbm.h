/* qodbm32: files of fixed-size records, searched through comparison
 * functions that the caller supplies. C and C++.
 *
 * A record file is a header followed by slots:
 *
 *   header (32 bytes, numbers little-endian)
 *     0  8  magic "QODBM32" and a zero byte
 *     8  2  format version (1)
 *    10  2  store type, as given to QoDbmCreate
 *    12  4  record size in bytes (1 to 65535)
 *    16  2  growth: free slots added when the file is full (1 to 1024)
 *    18 14  zero
 *   slot (1 + record size bytes), one after the other to the end of the file
 *     0  1  mark: 'L' a live record, 'D' a free slot (deleted or never used)
 *     1  n  the record; zeros in a free slot
 *
 * A file whose header or length does not fit these rules, or whose slot
 * carries another mark, is refused with QODBM_BAD_FILE; nothing is ever read
 * past what the file holds.
 *
 * Contexts: a context is bound to an open file by QoDbmOpen and keeps its
 * own read position. QoDbmCopyContext binds a second context to the same
 * open file with a position of its own; QoDbmClose closes the file for every
 * context bound to it. Contexts may be used from several threads; each call
 * holds the file's own lock for its whole run.
 *
 * Sharing between processes: every call takes the file's flock for its
 * whole run, shared for reads, exclusive for QoDbmWrite, QoDbmUpdate and
 * QoDbmDelete, which sync the file before they return. So one process writes
 * at a time and a reader never sees half a record.
 *
 * Record buffers: every record buffer handed to a call holds exactly the
 * record size of the file (the caller knows it from the store type).
 *
 * Files are created with mode 0600; missing folders on the way to them with
 * mode 0700 (they hold users and keys). */
#ifndef QODBM_DEFINED
#define QODBM_DEFINED

#ifdef __cplusplus
extern "C" {
#endif

#define QODBM_API __attribute__((visibility("default")))

/* Status results: 0 is success. */
enum {
  QODBM_OK = 0,
  QODBM_BAD_ARGUMENT = 0x1281, /* null pointer, unknown open flag or read mode, size out of range */
  QODBM_NOT_FOUND = 0x1282,    /* no record matches */
  QODBM_RECORD_FOUND = 0x1283, /* QoDbmWrite: a record with the same key exists */
  QODBM_FILE_EXISTS = 0x1284,  /* QoDbmCreate over an existing file */
  QODBM_IO_ERROR = 0x1285,     /* the operating system refused (open, lock, read, write, sync) */
  QODBM_BAD_FILE = 0x1286,     /* not a record file, or a truncated or garbled one */
  QODBM_WRONG_TYPE = 0x1287,   /* QoDbmOpen: the file holds another store type */
  QODBM_READ_ONLY = 0x1288,    /* a change through a file opened with flag 1 */
  QODBM_END_OF_FILE = 0x1289,  /* mode 2: no further matching record */
  QODBM_NOT_OPEN = 0x128A      /* the context is bound to no open file */
};

/* Open flags (QoDbmCreate checks its flag the same way). */
enum {
  QODBM_OPEN_READ = 1,     /* reading only: changes give QODBM_READ_ONLY */
  QODBM_OPEN_WRITE = 2,    /* reading and changing */
  QODBM_OPEN_READWRITE = 3 /* the same as 2 (both bits: read and write) */
};

/* Read modes. */
enum {
  QODBM_READ_EXACT = 0, /* the record equal to the search record under the exact rule */
  QODBM_READ_FIRST = 1, /* the first record matching the search record under the partial rule */
  QODBM_READ_NEXT = 2   /* the next one after the record this context returned last (from the
                           start when it has returned none), even when that record has since
                           been deleted; the buffer then holds the last record found, which is
                           the search record */
  /* Modes 3 and 4 are reserved and refused with QODBM_BAD_ARGUMENT. */
};

/* A comparison rule: 0 when the search record `wanted` matches the stored
 * record `stored`, 0xFE when it does not. */
typedef short (*QODBM_COMPARE)(const unsigned char* wanted, const unsigned char* stored);

/* Makes an empty record file (a header, no slots). growth is the number of
 * free slots added each time the file is full (1 to 1024). QODBM_FILE_EXISTS
 * when the name exists already; nothing is left behind on a failure. */
QODBM_API unsigned short QoDbmCreate(const char* fileName, short storeType, short openFlag, unsigned short recordSize,
                                     short growth);

/* A fresh context, bound to no file, into *context. */
QODBM_API unsigned short QoDbmNewContext(void** context);

/* Opens the record file and binds the context to it. The header must name
 * storeType. The comparison rules serve every look-up through the file.
 * A context already bound is refused with QODBM_BAD_ARGUMENT. */
QODBM_API unsigned short QoDbmOpen(const char* fileName, short storeType, short openFlag, QODBM_COMPARE exact,
                                   QODBM_COMPARE partial, void* context);

/* Binds newContext to the file of existing, with no read position. */
QODBM_API unsigned short QoDbmCopyContext(void* newContext, void* existing);

/* Finds a record by mode (above) and copies it into record. Mode 0 and 1:
 * QODBM_NOT_FOUND when none matches; mode 2: QODBM_END_OF_FILE. */
QODBM_API unsigned short QoDbmRead(void* context, short mode, unsigned char* record);

/* Adds the record in the first free slot. QODBM_RECORD_FOUND when a live
 * record equals it under the exact rule. */
QODBM_API unsigned short QoDbmWrite(void* context, unsigned char* record);

/* Replaces the live record equal to it under the exact rule;
 * QODBM_NOT_FOUND when there is none. */
QODBM_API unsigned short QoDbmUpdate(void* context, unsigned char* record);

/* Frees the slot of the live record equal to it under the exact rule (its
 * bytes are overwritten with zeros); QODBM_NOT_FOUND when there is none. */
QODBM_API unsigned short QoDbmDelete(void* context, unsigned char* record);

/* Closes the file for every context bound to it; they stay to be freed. */
QODBM_API unsigned short QoDbmClose(void* context);

/* Frees *context (a file still open through it alone is closed) and sets
 * *context to null. */
QODBM_API unsigned short QoDbmDeleteContext(void** context);

#ifdef __cplusplus
}
#endif

#endif /* QODBM_DEFINED */
