/*
 * Finds the per-user, program-data and temporary folders, and reads and replaces whole files
 * through POSIX calls. The folder lookups try environment variables first and fall back to fixed
 * places. Temporary files are created exclusively under random names, either in one private folder
 * per process or beside a file about to be replaced. A replacement runs Open, Write and Commit in
 * that order: bytes go to a hidden sibling file, which takes the target's name only in Commit.
 * Failures are reported through std::error_code, and the overloads without one drop the reason.
 */
#include "platform/folders.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace glim::platform {

namespace {

// Must be called before any cleanup such as close or unlink, which may overwrite errno.
std::error_code LastError() { return std::error_code(errno, std::generic_category()); }

std::string EnvOrEmpty(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

fs::path HomeFolder() {
  std::string home = EnvOrEmpty("HOME");
  if (!home.empty()) return home;
  return fs::temp_directory_path();
}

// With the variable unset, HOME=/home/u and ".config", the base becomes /home/u/.config. Mode 0700
// is applied only when the folder was missing, so an existing folder keeps the permissions its
// user gave it.
fs::path UserFolder(const char* envName, const char* fallbackBelowHome) {
  std::string base = EnvOrEmpty(envName);
  fs::path folder;
  // Relative XDG values are to be ignored.
  if (!base.empty() && base[0] == '/') folder = fs::path(base) / "brantelle";
  else folder = HomeFolder() / fallbackBelowHome / "brantelle";
  std::error_code ec;
  if (!fs::exists(folder, ec)) {
    fs::create_directories(folder, ec);
    ::chmod(folder.c_str(), 0700);
  }
  return folder;
}

// A random tail for unique names; O_EXCL makes the name unique, this only
// keeps retries rare.
std::string RandomTail() {
  static std::mutex mutex;
  static std::mt19937_64 engine{std::random_device{}() ^ (uint64_t(::getpid()) << 32)};
  static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  // The engine is shared by all threads and changes on each draw, so the whole tail is drawn under
  // the lock.
  std::lock_guard<std::mutex> lock(mutex);
  std::string tail;
  // sizeof counts the terminating NUL, so 63 - 1 leaves 62 usable characters.
  for (int i = 0; i < 10; ++i) tail += kChars[engine() % (sizeof(kChars) - 1)];
  return tail;
}

// A slash would put the file in another folder, and a NUL would cut the name short once it is
// passed as a C string.
bool ValidNamePart(std::string_view s) { return s.find('/') == std::string_view::npos && s.find('\0') == std::string_view::npos; }

struct PrivateTemp {
  fs::path folder;
  pid_t owner = ::getpid();
  PrivateTemp() {
    std::string base = EnvOrEmpty("TMPDIR");
    if (base.empty() || base[0] != '/') base = "/tmp";
    std::string templ = (fs::path(base) / "glimmerstride-XXXXXX").string();
    // mkdtemp rewrites the X's in place. If it fails, folder stays empty, which
    // CreateUniqueTempFileIn turns into no_such_file_or_directory.
    if (::mkdtemp(templ.data())) folder = templ; // mkdtemp creates 0700
  }
  ~PrivateTemp() {
    // A forked child that exits normally must not take its parent's folder away.
    if (!folder.empty() && ::getpid() == owner) {
      std::error_code ec;
      fs::remove_all(folder, ec);
    }
  }
};

} // namespace

fs::path ExecutablePath() {
  std::error_code ec;
  fs::path p = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : p;
}

fs::path ProgramDataFolder() {
  std::string env = EnvOrEmpty("GLIM_DATA_DIR");
  if (!env.empty()) return env;
  fs::path exe = ExecutablePath();
  fs::path exeFolder = exe.empty() ? fs::current_path() : exe.parent_path();
  std::error_code ec;
  // Installed: "data" next to the executable or "../share/glimmerstride".
  if (fs::is_directory(exeFolder / "data", ec)) return exeFolder / "data";
  fs::path share = exeFolder.parent_path() / "share" / "glimmerstride";
  if (fs::is_directory(share, ec)) return share;
  // In a build tree: the source tree's "data" a few levels up (build/, build/tests/<folder>/).
  // The search stops below the file-system root, so a stray "/data" is never taken.
  fs::path dir = exeFolder;
  // From /src/build/tests/x this tries /src/build/tests, /src/build and /src, then stops because
  // the next parent is the root.
  for (int level = 0; level < 4 && dir.has_parent_path() && dir.parent_path() != dir.root_path(); ++level) {
    dir = dir.parent_path();
    if (fs::is_directory(dir / "data", ec)) return dir / "data";
  }
  return exeFolder / "data";
}

fs::path ConfigFolder() { return UserFolder("XDG_CONFIG_HOME", ".config"); }

fs::path CacheFolder() { return UserFolder("XDG_CACHE_HOME", ".cache"); }

fs::path PrivateTempFolder() {
  // Created on the first call and shared by later ones; the folder and its contents go when the
  // static is destroyed at normal exit.
  static PrivateTemp temp;
  return temp.folder;
}

fs::path CreateUniqueTempFileIn(const fs::path& folder, std::string_view prefix, std::string_view suffix,
                                std::error_code& ec) {
  ec.clear();
  if (folder.empty()) {
    ec = std::make_error_code(std::errc::no_such_file_or_directory);
    return {};
  }
  if (!ValidNamePart(prefix) || !ValidNamePart(suffix)) {
    ec = std::make_error_code(std::errc::invalid_argument);
    return {};
  }
  // Only a name collision is worth another try; any other error, such as a missing folder, would
  // just repeat.
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path candidate = folder / (std::string(prefix) + RandomTail() + std::string(suffix));
    int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
      ::close(fd);
      // The file now exists, empty and closed, and removing it is up to the caller.
      return candidate;
    }
    if (errno != EEXIST) {
      ec = LastError();
      return {};
    }
  }
  ec = std::make_error_code(std::errc::file_exists);
  return {};
}

fs::path CreateUniqueTempFile(std::string_view prefix, std::string_view suffix, std::error_code& ec) {
  return CreateUniqueTempFileIn(PrivateTempFolder(), prefix, suffix, ec);
}

fs::path CreateUniqueTempFile(std::string_view prefix, std::string_view suffix) {
  std::error_code ec;
  return CreateUniqueTempFile(prefix, suffix, ec);
}

AtomicFileWriter::~AtomicFileWriter() { Discard(); }

// Can be called repeatedly: each resource is marked as released, so a second call does nothing.
void AtomicFileWriter::Discard() {
  if (m_fd >= 0) {
    ::close(m_fd);
    m_fd = -1;
  }
  if (!m_temp.empty()) {
    ::unlink(m_temp.c_str());
    m_temp.clear();
  }
}

bool AtomicFileWriter::Open(const fs::path& target, std::error_code& ec) {
  Discard();
  ec.clear();
  if (target.empty() || !target.has_filename()) {
    ec = std::make_error_code(std::errc::invalid_argument);
    return false;
  }
  // Replacing a symbolic link replaces the file it points to, not the link.
  fs::path real = target;
  if (fs::is_symlink(target, ec)) {
    real = fs::weakly_canonical(target, ec);
    if (ec) return false;
  }
  // Testing a target that does not exist yet may leave an error in ec, though creating a new file
  // is a normal case.
  ec.clear();
  fs::path folder = real.parent_path();
  if (folder.empty()) folder = ".";
  // The temporary file sits in the target's own folder because rename cannot cross file systems.
  // For b.txt the name is ".b.txt.", ten random characters and ".tmp".
  fs::path temp = CreateUniqueTempFileIn(folder, "." + real.filename().string() + ".", ".tmp", ec);
  if (temp.empty()) return false;
  int fd = ::open(temp.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) {
    ec = LastError();
    ::unlink(temp.c_str());
    return false;
  }
  // Keep the permission bits of the file being replaced; a new file gets the
  // usual 0666 less the umask.
  struct stat st {};
  mode_t mode;
  if (::stat(real.c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    // The umask can only be read by setting it, hence the second call to restore it. A mask of 022
    // gives 0644.
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  ::fchmod(fd, mode);
  m_fd = fd;
  m_target = real;
  m_temp = temp;
  return true;
}

bool AtomicFileWriter::Write(const void* data, size_t size, std::error_code& ec) {
  ec.clear();
  if (m_fd < 0) {
    ec = std::make_error_code(std::errc::bad_file_descriptor);
    return false;
  }
  const char* p = static_cast<const char*>(data);
  // write may accept fewer bytes than asked: if 4 of 10 are taken, the next round sends the
  // remaining 6 from p + 4.
  while (size > 0) {
    ssize_t n = ::write(m_fd, p, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      ec = LastError();
      return false;
    }
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool AtomicFileWriter::Write(std::string_view bytes, std::error_code& ec) {
  return Write(bytes.data(), bytes.size(), ec);
}

bool AtomicFileWriter::Commit(std::error_code& ec) {
  ec.clear();
  if (m_fd < 0) {
    ec = std::make_error_code(std::errc::bad_file_descriptor);
    return false;
  }
  // The data must reach the disk before the rename; otherwise a crash could leave the target's
  // name on incomplete contents.
  if (::fsync(m_fd) != 0) {
    ec = LastError();
    Discard();
    return false;
  }
  int rc = ::close(m_fd);
  // Cleared before rc is checked, so that Discard does not close the same descriptor number again.
  m_fd = -1;
  if (rc != 0) {
    ec = LastError();
    Discard();
    return false;
  }
  if (::rename(m_temp.c_str(), m_target.c_str()) != 0) {
    ec = LastError();
    Discard();
    return false;
  }
  // The temporary name no longer exists after the rename, so a later Discard must not try to
  // unlink it.
  m_temp.clear();
  // Make the rename itself durable.
  fs::path folder = m_target.parent_path();
  if (folder.empty()) folder = ".";
  int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

bool ReplaceFileAtomically(const fs::path& target, std::string_view bytes, std::error_code& ec) {
  AtomicFileWriter writer;
  // The first failing step ends the chain, and the writer's destructor then removes the temporary
  // file, leaving the old target in place.
  return writer.Open(target, ec) && writer.Write(bytes, ec) && writer.Commit(ec);
}

bool ReplaceFileAtomically(const fs::path& target, std::string_view bytes) {
  std::error_code ec;
  return ReplaceFileAtomically(target, bytes, ec);
}

bool ReadWholeFile(const fs::path& path, std::string& out, std::error_code& ec, size_t maxBytes) {
  ec.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    ec = LastError();
    return false;
  }
  std::string data;
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      ec = LastError();
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    // Checked before appending, so a file of exactly maxBytes is accepted and one byte more is
    // refused.
    if (data.size() + static_cast<size_t>(n) > maxBytes) {
      ec = std::make_error_code(std::errc::file_too_large);
      ::close(fd);
      return false;
    }
    data.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  // Assigned only after a complete read; on failure the caller's string is unchanged.
  out = std::move(data);
  return true;
}

bool EnsureFolder(const fs::path& folder, std::error_code& ec) {
  ec.clear();
  if (fs::is_directory(folder, ec)) return true;
  fs::create_directories(folder, ec);
  // The final test decides the result, so a folder that another process created in the meantime
  // counts as success.
  return fs::is_directory(folder, ec);
}

} // namespace glim::platform
