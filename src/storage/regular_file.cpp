#include "storage/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

#ifdef O_NONBLOCK
constexpr int kNoBlock = O_NONBLOCK;
#else
constexpr int kNoBlock = 0;
#endif
#ifdef O_CLOEXEC
constexpr int kCloseOnExec = O_CLOEXEC;
#else
constexpr int kCloseOnExec = 0;
#endif
#ifdef O_BINARY
constexpr int kBinary = O_BINARY;
#else
constexpr int kBinary = 0;
#endif

}  // namespace

std::FILE* OpenRegularFile(const std::string& path, bool forWriting, FileRead* why) {
  *why = FileRead::Unreadable;
  if (path.empty()) {
    *why = FileRead::Missing;
    return nullptr;
  }
  // Not blocking matters for a FIFO, whose open would wait for a writer.
  int fd = open(path.c_str(), (forWriting ? O_RDWR : O_RDONLY) | kNoBlock | kCloseOnExec | kBinary);
  if (fd < 0) {
    if (errno == ENOENT) *why = FileRead::Missing;
    return nullptr;
  }
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return nullptr;
  }
#ifndef _WIN32
  // A regular file never blocks; the flag is cleared all the same so that
  // reads and writes behave as on any file.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
#endif
  std::FILE* file = fdopen(fd, forWriting ? "r+b" : "rb");
  if (file == nullptr) {
    close(fd);
    return nullptr;
  }
  *why = FileRead::Ok;
  return file;
}
