/*
 * Checks the temporary file through the system's own view of it: its mode, its content and whether
 * its path exists. Paths are copied out of the holder first, because its name is gone once it is
 * released or securely deleted.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/qoutil/qoutil.h"

namespace tempfile_test {

namespace {
bool exists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0;
}
}  // namespace

TEST(CTempFile, PrivateAndRemovedOnRelease) {
  std::string path;
  {
    CTempFile f;
    ASSERT_TRUE(f.isOpen());
    path = f.name().c_str();
    struct stat st {};
    ASSERT_EQ(fstat(f.fd(), &st), 0);
    // The mask drops the file type bits that st_mode also holds.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(write(f.fd(), "data", 4), 4);
    // The write left the offset at 4, so a read without the rewind would find nothing.
    ASSERT_EQ(f.rewind(), 0);
    char buf[4];
    ASSERT_EQ(read(f.fd(), buf, 4), 4);
    EXPECT_EQ(std::string(buf, 4), "data");
  }
  EXPECT_FALSE(exists(path));
}

TEST(CTempFile, KeepModeAndSecureDelete) {
  std::string kept;
  {
    CTempFile f(CTempFile::KEEP);
    kept = f.name().c_str();
  }
  EXPECT_TRUE(exists(kept));
  // KEEP leaves the file behind, so the test removes it.
  unlink(kept.c_str());

  // With KEEP the destructor would not remove the file, so its absence is the work of
  // secureDelete.
  CTempFile g(CTempFile::KEEP);
  std::string path = g.name().c_str();
  ASSERT_EQ(write(g.fd(), "secret", 6), 6);
  EXPECT_EQ(g.secureDelete(), 0);
  EXPECT_FALSE(exists(path));
  EXPECT_FALSE(g.isOpen());
}

TEST(CTempFile, SecureDeleteOverwritesTheWholeFileBeforeRemovingIt) {
  CTempFile f(CTempFile::DELETE_ON_RELEASE);
  ASSERT_TRUE(f.isOpen());
  std::string path = f.name().c_str();
  std::string secret(10000, 's');
  ASSERT_EQ(write(f.fd(), secret.data(), secret.size()), static_cast<ssize_t>(secret.size()));
  // A second writer makes the file longer than the holder's descriptor wrote.
  int other = open(path.c_str(), O_WRONLY | O_APPEND);
  ASSERT_GE(other, 0);
  ASSERT_EQ(write(other, "tail", 4), 4);
  close(other);
  // Opened before the deletion: the octets stay readable through this descriptor after the name is
  // gone.
  int held = open(path.c_str(), O_RDONLY);
  ASSERT_GE(held, 0);

  EXPECT_EQ(f.secureDelete(), 0);
  EXPECT_FALSE(exists(path));
  // Filled with x, so that octets pread does not deliver cannot pass for zeros.
  std::string seen(secret.size() + 4, 'x');
  EXPECT_EQ(pread(held, seen.data(), seen.size(), 0), static_cast<ssize_t>(seen.size()));
  EXPECT_EQ(seen, std::string(seen.size(), '\0'));
  close(held);
  EXPECT_EQ(f.secureDelete(), 254);  // nothing left to delete
}

}  // namespace tempfile_test
