/*
 * Makes a private temporary file with mkstemp and keeps its descriptor and name as state, which
 * the other calls test to see what is left to do. secureDelete empties both, so the destructor
 * that runs afterwards neither closes nor unlinks again.
 */
#include "platform/qoutil/tempfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

CTempFile::CTempFile(int deleteMode) : m_deleteMode(deleteMode) {
  const char* dir = std::getenv("TMPDIR");
  if (!dir || !*dir) dir = "/tmp";
  std::string pattern = std::string(dir) + "/qotmpXXXXXX";
  // mkstemp creates the file with mode 0600 and O_EXCL.
  int fd = mkstemp(pattern.data());
  if (fd < 0) return;
  fchmod(fd, S_IRUSR | S_IWUSR);
  m_fd = fd;
  m_name = JString(pattern.c_str());
}

CTempFile::~CTempFile() {
  if (m_fd >= 0) close(m_fd);
  if (m_deleteMode == DELETE_ON_RELEASE && m_name.length()) unlink(m_name.c_str());
}

short CTempFile::rewind() {
  if (m_fd < 0) return 254;
  return lseek(m_fd, 0, SEEK_SET) == 0 ? 0 : 254;
}

short CTempFile::secureDelete() {
  if (m_name.length() == 0) return 254;
  short status = 0;
  if (m_fd >= 0) {
    struct stat st {};
    if (fstat(m_fd, &st) != 0 || lseek(m_fd, 0, SEEK_SET) != 0) {
      status = 254;
    } else {
      char zeros[4096];
      std::memset(zeros, 0, sizeof zeros);
      // The size comes from fstat, so octets appended through another descriptor are overwritten
      // too: 10000 octets take writes of 4096, 4096 and 1808.
      off_t left = st.st_size;
      while (left > 0) {
        size_t n = left < static_cast<off_t>(sizeof zeros) ? static_cast<size_t>(left) : sizeof zeros;
        ssize_t w = write(m_fd, zeros, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
          status = 254;
          break;
        }
        left -= w;
      }
      // The zeros are flushed while the descriptor is still open; a failure is noted, but the
      // unlink below still runs.
      if (fsync(m_fd) != 0) status = 254;
    }
    close(m_fd);
    m_fd = -1;
  }
  if (unlink(m_name.c_str()) != 0) status = 254;
  m_name = JString();
  return status;
}
