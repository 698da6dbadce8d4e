// Persistent streams: numbers, texts, byte blocks and whole persistent objects
// in one fixed binary form, over whatever carries the bytes.
//
// The native form is that of the 32-bit system the streams were made for,
// whatever this machine's type widths: integers in the machine's order (least
// significant byte first), long and unsigned long in 4 bytes, float in 4,
// double and long double in 8 (a long double travels as its double value).
//
// Every length read from a stream is checked before it is used: a text that
// does not fit the caller's buffer, a negative length and a length above
// maxBlockLength() are refused with a CIOException, before anything is
// written or allocated. Blocks and texts that a read allocates are freed by
// the caller with delete[] (as char arrays).
#pragma once

#include <istream>
#include <ostream>

#include "security/system/critsect.h"
#include "security/system/persist.h"
#include "security/system/qoexception.h"
#include "security/system/qosysapi.h"

class QOSYSTEM32_API CPersistantStream {
 public:
  enum MODE { READ = 0, WRITE = 1 };

  virtual ~CPersistantStream();
  CPersistantStream(const CPersistantStream&) = delete;
  CPersistantStream& operator=(const CPersistantStream&) = delete;

  // Sets the mode and returns the previous one.
  virtual MODE mode(MODE mode);
  virtual MODE mode();

  // The class hash (the null identifier's for a null object), then the
  // object's own write; under the stream's write lock.
  virtual void writeObject(CPersistant* obj);
  // A new object of the class read, filled by its own read; null for the null
  // identifier and for an unregistered class. The caller owns the object.
  // Under the stream's read lock.
  virtual CPersistant* readObject();

  virtual CPersistantStream& write(CObjectID* id);
  virtual CPersistantStream& write(long double x);
  virtual CPersistantStream& write(double x);
  virtual CPersistantStream& write(float x);
  virtual CPersistantStream& write(unsigned long x);
  virtual CPersistantStream& write(unsigned int x);
  virtual CPersistantStream& write(unsigned short x);
  virtual CPersistantStream& write(unsigned char x);
  virtual CPersistantStream& write(signed char x);
  // int32 length with the NUL, then the text and its NUL; 0 for null.
  virtual CPersistantStream& write(const char* s);
  virtual CPersistantStream& write(long x);
  virtual CPersistantStream& write(int x);
  virtual CPersistantStream& write(short x);
  virtual CPersistantStream& write(char x);
  // u32 length, then the bytes.
  virtual void writeDynamic(void* p, unsigned long n);

  // A new identifier that carries the hash alone; the caller owns it.
  virtual CPersistantStream& read(CObjectID*& id);
  virtual CPersistantStream& read(long double& x);
  virtual CPersistantStream& read(double& x);
  virtual CPersistantStream& read(float& x);
  virtual CPersistantStream& read(unsigned long& x);
  virtual CPersistantStream& read(unsigned int& x);
  virtual CPersistantStream& read(unsigned short& x);
  virtual CPersistantStream& read(unsigned char& x);
  virtual CPersistantStream& read(signed char& x);
  // A text written by write(const char*) into a buffer of size bytes, always
  // zero-terminated; a stored length of 0 gives an empty text. A text that
  // does not fit is refused.
  virtual CPersistantStream& read(char* buffer, unsigned int size);
  virtual CPersistantStream& read(long& x);
  virtual CPersistantStream& read(int& x);
  virtual CPersistantStream& read(short& x);
  virtual CPersistantStream& read(char& x);
  // A new block of the stored length (null for 0); the caller owns it.
  virtual void* readDynamic(unsigned long& n);

  virtual CPersistantStream& writeStatic(void* p, unsigned long n) = 0;
  // Fills p with n bytes and returns p; null when the stream reads nothing.
  virtual void* readStatic(void* p, unsigned long n) = 0;

  // Exchanges: write in mode WRITE, read otherwise.
  virtual CPersistantStream& exInt8(signed char& x);
  virtual CPersistantStream& exInt16(short& x);
  virtual CPersistantStream& exInt32(long& x);
  // Writing: as write(const char*). Reading: s becomes a new text that the
  // caller owns (an empty one for a stored length of 0).
  virtual CPersistantStream& exString(char*& s);
  virtual CPersistantStream& exUInt8(unsigned char& x);
  virtual CPersistantStream& exUInt16(unsigned short& x);
  virtual CPersistantStream& exUInt32(unsigned long& x);
  virtual CPersistantStream& exSize(unsigned int& n);
  // u32 count of the characters before the NUL (at most size), then those
  // characters; reading adds a NUL when there is room for it.
  virtual CPersistantStream& exStringBuffer(char* buffer, unsigned int size);
  virtual CPersistantStream& exUInt8Buffer(unsigned char* buffer, unsigned int n);
  virtual CPersistantStream& exUInt8Array(unsigned char*& p, unsigned int& n);
  virtual CPersistantStream& exObject(CPersistant*& obj);
  // int32 length (-1 for a null block), then the bytes. Reading: p becomes a
  // new block that the caller owns, null for -1 and for 0; n the length.
  virtual CPersistantStream& exDynamic(void*& p, unsigned int& n);
  // The n bytes alone.
  virtual CPersistantStream& exStatic(void* p, unsigned int& n);

  // The largest length a read accepts for a block or a text, for every
  // stream of the process (default 4 MiB).
  static unsigned long maxBlockLength();
  static void setMaxBlockLength(unsigned long n);

 protected:
  explicit CPersistantStream(MODE mode = READ);

  // Refuses a stored length: negative, above the cap, or (room > 0) not
  // fitting room bytes. Throws CIOException.
  static void checkLength(long long n, unsigned long long room, const char* where);
  // A new zero-terminated text of n stored bytes (n already checked).
  char* readText(unsigned long n);

 private:
  CPersistanceManager m_manager;
  MODE m_mode;
  CriticalSection m_readLock;
  CriticalSection m_writeLock;
};

// Reads from a standard input stream; writes nothing.
class QOSYSTEM32_API CPersistantInStream : public virtual CPersistantStream {
 public:
  explicit CPersistantInStream(std::istream& in);

  // Bytes past the end of the input read as 0.
  void* readStatic(void* p, unsigned long n) override;

 protected:
  std::istream* m_in;

 private:
  CPersistantStream& writeStatic(void* p, unsigned long n) override;
};

// Writes to a standard output stream; reads nothing.
class QOSYSTEM32_API CPersistantOutStream : public virtual CPersistantStream {
 public:
  explicit CPersistantOutStream(std::ostream& out);

  CPersistantStream& writeStatic(void* p, unsigned long n) override;

 protected:
  std::ostream* m_out;

 private:
  void* readStatic(void* p, unsigned long n) override;
};

// Both sides of one standard input/output stream; the caller switches the
// direction with mode().
class QOSYSTEM32_API CPersistantIOStream : public CPersistantInStream, public CPersistantOutStream {
 public:
  explicit CPersistantIOStream(std::iostream& io);

  CPersistantStream& writeStatic(void* p, unsigned long n) override;
  void* readStatic(void* p, unsigned long n) override;
};

// A logged exception that is also a persistent object: written into a
// stream by one side, it is raised again where it is read.
class QOSYSTEM32_API CStreamableException : public CLoggedException, public CPersistant {
  DECLARE_DYNAMIC(CStreamableException)
 public:
  // Logged in the process error log.
  CStreamableException(const char* file, unsigned int line, const char* text, unsigned int code);
  CStreamableException(const CStreamableException& other);
  ~CStreamableException() override;

  // The registry's factory: an exception that raises what it reads.
  static CPersistant* Create();

  CObjectID id() const override;
  // Raises the exception stored in the stream; an exception made from a
  // stream without reading fills itself instead (once: one that already
  // holds what it read skips what it reads).
  void read(CPersistantStream& stream) override;
  // Code, source file, line and text.
  void write(CPersistantStream& stream) override;

 protected:
  CStreamableException();
  CStreamableException(CPersistantStream& stream, int readNow);
  // Throws a new exception read from the stream.
  virtual void throwSelf(CPersistantStream& stream);

 private:
  int m_rethrowOnRead;
  int m_ownsCopies;
  char* m_fileCopy;
  char* m_textCopy;
};
