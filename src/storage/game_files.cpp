#include "storage/game_files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "platform/services.h"

namespace fs = std::filesystem;

namespace {

// Links are followed at most this many times, as the system does.
constexpr int kMaxLinkHops = 40;
// A temporary file is named after the file it replaces, then this and six
// characters that make it unique.
constexpr const char* kTemporaryMark = ".tmp-";
constexpr std::size_t kUniqueLength = 6;

// Copies everything of `from` after its first `skip` bytes to `to`.
bool CopyTail(std::FILE* from, long skip, std::FILE* to) {
  if (std::fseek(from, skip, SEEK_SET) != 0) return false;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, from)) > 0) {
    if (std::fwrite(buffer, 1, got, to) != got) return false;
  }
  return std::ferror(from) == 0;
}

// The file a path names once every symbolic link on it is followed, so that a
// linked file is rewritten where it lies and the link keeps pointing at it.
fs::path FileBehindLinks(fs::path path) {
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    std::error_code error;
    if (!fs::is_symlink(path, error)) return path;
    fs::path next = fs::read_symlink(path, error);
    if (error) return path;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return path;
}

// Removes what an interrupted save left beside the file: its temporary
// files, and the one fixed-name temporary file of older versions. Links are
// removed themselves, never followed.
void RemoveStaleTemporaries(const fs::path& file) {
  std::string base = file.filename().string();
  std::string prefix = base + kTemporaryMark;
  std::error_code error;
  fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    std::string name = entry->path().filename().string();
    bool ours = name == base + ".tmp" ||
                (name.size() == prefix.size() + kUniqueLength && name.compare(0, prefix.size(), prefix) == 0);
    if (!ours) continue;
    std::error_code ignored;
    fs::file_status status = entry->symlink_status(ignored);
    if (fs::is_regular_file(status) || fs::is_symlink(status)) fs::remove(entry->path(), ignored);
  }
}

// Creates a new, empty temporary file beside `file`, refusing any name that
// already exists (a planted link included). Its name goes to *name.
std::FILE* CreateTemporaryBeside(const fs::path& file, std::string* name) {
  std::string pattern = file.string() + kTemporaryMark + std::string(kUniqueLength, 'X');
  int fd = mkstemp(pattern.data());
  if (fd < 0) return nullptr;
#ifdef _WIN32
  _setmode(fd, _O_BINARY);
#endif
  std::FILE* out = fdopen(fd, "wb");
  if (out == nullptr) {
    close(fd);
    std::remove(pattern.c_str());
    return nullptr;
  }
  *name = pattern;
  return out;
}

// The new file gets the old one's permissions, or those of any new file.
bool SetPermissions(std::FILE* out, std::FILE* old) {
#ifdef _WIN32
  (void)out, (void)old;
  return true;
#else
  mode_t mode = 0;
  struct stat info {};
  if (old != nullptr && fstat(fileno(old), &info) == 0) {
    mode = info.st_mode & 07777;
  } else {
    mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  return fchmod(fileno(out), mode) == 0;
#endif
}

// Puts the written bytes on the disk, so that the rename cannot leave an
// empty file after a crash. A file system that cannot sync at all does not
// stop the save.
bool Sync(std::FILE* out) {
  if (std::fflush(out) != 0) return false;
#ifdef _WIN32
  return _commit(fileno(out)) == 0;
#else
  return fsync(fileno(out)) == 0 || errno == EINVAL || errno == ENOTSUP;
#endif
}

// The rename itself reaches the disk with its folder.
void SyncFolder([[maybe_unused]] const fs::path& file) {
#ifndef _WIN32
  fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
#endif
}

}  // namespace

std::string GameFilePath(const char* fileName) {
  std::string folder = plat::DataFolder();
  if (folder.empty()) return "";
  return (fs::path(folder) / fileName).string();
}

FileRead ReadFileStart(const std::string& path, std::size_t maxBytes, std::string* bytes) {
  bytes->clear();
  FileRead why = FileRead::Missing;
  std::FILE* file = OpenRegularFile(path, false, &why);
  if (file == nullptr) return why;
  bytes->resize(maxBytes);
  std::size_t got = std::fread(bytes->data(), 1, maxBytes, file);
  bool failed = std::ferror(file) != 0;
  std::fclose(file);
  bytes->resize(got);
  return failed ? FileRead::Unreadable : FileRead::Ok;
}

bool RewriteFileStart(const std::string& path, const std::string& head) {
  if (path.empty()) return false;
  fs::path target = FileBehindLinks(path);

  // The old file must be writable as it stands: a file the player made
  // read-only stays as it is, and so does anything that is not a file.
  FileRead why = FileRead::Missing;
  std::FILE* old = OpenRegularFile(target.string(), true, &why);
  if (old == nullptr && why != FileRead::Missing) return false;

  RemoveStaleTemporaries(target);
  std::string temporary;
  std::FILE* out = CreateTemporaryBeside(target, &temporary);
  bool ok = out != nullptr;
  if (ok) ok = std::fwrite(head.data(), 1, head.size(), out) == head.size();
  if (ok && old != nullptr) ok = CopyTail(old, long(head.size()), out);
  if (ok) ok = SetPermissions(out, old);
  if (ok) ok = Sync(out);
  if (old != nullptr) std::fclose(old);
  if (out != nullptr) ok = std::fclose(out) == 0 && ok;
  std::error_code error;
  if (ok) {
    fs::rename(temporary, target, error);
    ok = !error;
  }
  if (ok) SyncFolder(target);
  if (!ok && !temporary.empty()) fs::remove(temporary, error);
  return ok;
}
