/*
 * Carries an exception over a persistent stream. Writing sends code, file, line and text; reading
 * into an object whose rethrow flag is set throws a new exception filled from the stream, so the
 * error is raised at the reading end. An object built from a stream has the flag off and stores
 * the details itself.
 */
#include <cstring>
#include <memory>

#include "security/system/pstream.h"
#include "security/system/textcopy.h"

namespace {

using qosystem_detail::copyText;

// A text stored by write(const char*), read as a block and always
// zero-terminated; a stored length of 0 (a null text) reads as empty.
std::unique_ptr<char[]> readStoredText(CPersistantStream& stream) {
  unsigned long n = 0;
  std::unique_ptr<char[]> block(static_cast<char*>(stream.readDynamic(n)));
  std::unique_ptr<char[]> text(new char[n + 1]);
  if (n > 0) std::memcpy(text.get(), block.get(), n);
  text[n] = '\0';
  return text;
}

}  // namespace

IMPLEMENT_DYNAMIC(CStreamableException, CLoggedException)

CStreamableException::CStreamableException(const char* file, unsigned int line, const char* text, unsigned int code)
    : CLoggedException(file, line, text, code, 1),
      m_rethrowOnRead(1),
      m_ownsCopies(0),
      m_fileCopy(nullptr),
      m_textCopy(nullptr) {}

CStreamableException::CStreamableException()
    : m_rethrowOnRead(1), m_ownsCopies(0), m_fileCopy(nullptr), m_textCopy(nullptr) {}

// The flag must be off here: throwSelf uses this constructor, and with the flag on read would call
// throwSelf again without end.
CStreamableException::CStreamableException(CPersistantStream& stream, int readNow)
    : m_rethrowOnRead(0), m_ownsCopies(0), m_fileCopy(nullptr), m_textCopy(nullptr) {
  if (readNow) read(stream);
}

// Owned texts are duplicated, since each object deletes its own in the destructor.
CStreamableException::CStreamableException(const CStreamableException& other)
    : CLoggedException(other),
      CPersistant(other),
      m_rethrowOnRead(other.m_rethrowOnRead),
      m_ownsCopies(other.m_ownsCopies),
      m_fileCopy(other.m_ownsCopies ? copyText(other.m_fileCopy) : nullptr),
      m_textCopy(other.m_ownsCopies ? copyText(other.m_textCopy) : nullptr) {}

CStreamableException::~CStreamableException() {
  delete[] m_fileCopy;
  delete[] m_textCopy;
}

CPersistant* CStreamableException::Create() { return new CStreamableException(); }

CObjectID CStreamableException::id() const { return CObjectID("CStreamableException"); }

// The order of the four items is the stream format and must stay the same as in read.
void CStreamableException::write(CPersistantStream& stream) {
  stream.write(errorCode());
  stream.write(file());
  stream.write(line());
  stream.write(errorString());
}

void CStreamableException::read(CPersistantStream& stream) {
  if (m_rethrowOnRead) throwSelf(stream);
  unsigned long code = 0;
  stream.read(code);
  std::unique_ptr<char[]> file = readStoredText(stream);
  unsigned int line = 0;
  stream.read(line);
  std::unique_ptr<char[]> text = readStoredText(stream);
  // By now the record has been taken from the stream, so a second read leaves the stream at the
  // right place and drops the values.
  if (m_ownsCopies) return;  // the details of an exception are set once
  m_ownsCopies = 1;
  m_fileCopy = file.release();
  m_textCopy = text.release();
  setDetails(m_fileCopy, line, m_textCopy, static_cast<unsigned int>(code));
}

// Throws a heap object by pointer, as the handler must expect.
void CStreamableException::throwSelf(CPersistantStream& stream) { throw new CStreamableException(stream, 1); }
