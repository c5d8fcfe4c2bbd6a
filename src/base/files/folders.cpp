#include "base/files/folders.h"

#include "base/memory/large_pages.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <functional>
#include <limits>
#include <mutex>
#include <new>
#include <random>
#include <thread>

namespace glim::platform {

namespace {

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

fs::path UserFolder(const char* envName, const char* fallbackBelowHome) {
    std::string base = EnvOrEmpty(envName);
    fs::path folder;
    // Relative XDG values are to be ignored.
    if (!base.empty() && base[0] == '/')
        folder = fs::path(base) / "brantelle";
    else
        folder = HomeFolder() / fallbackBelowHome / "brantelle";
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
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // The system's random bytes, one call: a generator of our own to seed would cost a save its
    // first write more than the file's creation.
    std::uint64_t bits[2] = {};
    if (::getrandom(bits, sizeof bits, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bits)) {
        static std::mutex mutex;
        static std::mt19937_64 engine{std::random_device{}() ^ (uint64_t(::getpid()) << 32)};
        std::lock_guard<std::mutex> lock(mutex);
        bits[0] = engine();
        bits[1] = engine();
    }
    std::string tail;
    for (int i = 0; i < 10; ++i) {
        std::uint64_t& word = bits[i / 5];
        tail += kChars[word % (sizeof(kChars) - 1)];
        word /= sizeof(kChars) - 1;
    }
    return tail;
}

bool ValidNamePart(std::string_view s) {
    return s.find('/') == std::string_view::npos && s.find('\0') == std::string_view::npos;
}

fs::path TempBase() {
    std::string base = EnvOrEmpty("TMPDIR");
    if (base.empty() || base[0] != '/') base = "/tmp";
    return base;
}

constexpr std::string_view kPrivateTempPrefix = "glimmerstride-";

// The owner's pid in a name of ours, or 0 when the text is not one.
pid_t ParsePid(std::string_view digits) {
    if (digits.empty() || digits.size() > 10) return 0;
    long long pid = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return 0;
        pid = pid * 10 + (c - '0');
    }
    return pid > 0 && pid <= INT_MAX ? static_cast<pid_t>(pid) : 0;
}

// A temporary file or folder of ours may go only when its owning process is
// gone: the pid in its name names no running process (a reused pid only keeps
// the entry a while longer), and nobody holds the lock the owner takes on it
// while it runs (which covers an owner in another pid namespace or on another
// host sharing the folder).
// Answers the descriptor holding that lock (the caller removes the entry, then
// closes it), or -1 when the entry must stay.
int LockIfOwnerGone(const fs::path& path, pid_t pid, bool folder) {
    if (pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH) return -1;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || st.st_uid != ::geteuid()) return -1;
    if (folder ? !S_ISDIR(st.st_mode) : !S_ISREG(st.st_mode)) return -1;
    int flags = O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | (folder ? O_DIRECTORY : 0);
    int fd = ::open(path.c_str(), flags);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Creates "<prefix><random><suffix>" in folder with O_EXCL and answers its
// open descriptor (write only), or -1 with ec set.
int CreateExclusive(const fs::path& folder, std::string_view prefix, std::string_view suffix, fs::path& path,
                    std::error_code& ec) {
    ec.clear();
    if (folder.empty()) {
        ec = std::make_error_code(std::errc::no_such_file_or_directory);
        return -1;
    }
    if (!ValidNamePart(prefix) || !ValidNamePart(suffix)) {
        ec = std::make_error_code(std::errc::invalid_argument);
        return -1;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = folder / (std::string(prefix) + RandomTail() + std::string(suffix));
        int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            path = candidate;
            return fd;
        }
        if (errno != EEXIST) {
            ec = LastError();
            return -1;
        }
    }
    ec = std::make_error_code(std::errc::file_exists);
    return -1;
}

struct PrivateTemp {
    fs::path folder;
    pid_t owner = ::getpid();
    int lock = -1;
    explicit PrivateTemp(const fs::path& base) {
        std::string templ = (base / (std::string(kPrivateTempPrefix) + std::to_string(owner) + "-XXXXXX")).string();
        if (!::mkdtemp(templ.data())) return;  // mkdtemp creates 0700
        folder = templ;
        // Held for the life of the process: the folder is still in use.
        lock = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (lock >= 0) ::flock(lock, LOCK_EX | LOCK_NB);
    }
    ~PrivateTemp() {
        // A forked child that exits normally must not take its parent's folder away.
        if (!folder.empty() && ::getpid() == owner) {
            std::error_code ec;
            fs::remove_all(folder, ec);
        }
        if (lock >= 0) ::close(lock);
    }
};

}  // namespace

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
    for (int level = 0; level < 4 && dir.has_parent_path() && dir.parent_path() != dir.root_path(); ++level) {
        dir = dir.parent_path();
        if (fs::is_directory(dir / "data", ec)) return dir / "data";
    }
    return exeFolder / "data";
}

fs::path ConfigFolder() { return UserFolder("XDG_CONFIG_HOME", ".config"); }

fs::path CacheFolder() { return UserFolder("XDG_CACHE_HOME", ".cache"); }

fs::path PrivateTempFolder() {
    static PrivateTemp temp(TempBase());
    return temp.folder;
}

fs::path PreviewCacheBase() { return CacheFolder() / "previews"; }

fs::path PreviewFolder() {
    static PrivateTemp preview([] {
        std::error_code ec;
        fs::create_directories(PreviewCacheBase(), ec);
        return PreviewCacheBase();
    }());
    return preview.folder;
}

fs::path CreateUniqueTempFileIn(const fs::path& folder, std::string_view prefix, std::string_view suffix,
                                std::error_code& ec) {
    fs::path path;
    int fd = CreateExclusive(folder, prefix, suffix, path, ec);
    if (fd < 0) return {};
    ::close(fd);
    return path;
}

int RemoveStaleTempFolders() { return RemoveStaleTempFolders(TempBase()); }

int RemoveStaleTempFolders(const fs::path& base) {
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
        // "glimmerstride-<pid>-XXXXXX"
        const std::string name = it->path().filename().string();
        if (name.rfind(kPrivateTempPrefix, 0) != 0) continue;
        std::string_view rest = std::string_view(name).substr(kPrivateTempPrefix.size());
        const size_t dash = rest.find('-');
        if (dash == std::string_view::npos || rest.size() - dash - 1 != 6) continue;
        const pid_t pid = ParsePid(rest.substr(0, dash));
        if (pid == 0) continue;
        int lock = LockIfOwnerGone(it->path(), pid, true);
        if (lock < 0) continue;
        std::error_code rc;
        if (fs::remove_all(it->path(), rc) > 0 && !rc) ++removed;
        ::close(lock);
    }
    return removed;
}

std::vector<std::string> FolderEntryNames(const fs::path& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    // A folder the system had no memory to open is not an empty one: a caller that compares two
    // listings would take every entry for new.
    if (!dir && errno == ENOMEM) throw std::bad_alloc();
    if (!dir) return names;
    struct Closer {
        DIR* dir;
        ~Closer() { ::closedir(dir); }
    } closer{dir};
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry) {
            if (errno == ENOMEM) throw std::bad_alloc();
            break;
        }
        const std::string_view name(entry->d_name);
        if (name != "." && name != "..") names.emplace_back(name);
    }
    return names;
}

void ThrowIfOpenLackedMemory() {
    if (errno == ENOMEM) throw std::bad_alloc();
}

namespace {

// The file a temporary file of AtomicFileWriter stands for: "<name>" of
// ".<name>.<pid>.<random>.tmp", and its owner's pid; an empty name when the name is not one.
std::string_view TempFileTarget(std::string_view name, pid_t& pid) {
    pid = 0;
    std::string_view rest(name);
    if (rest.size() < 2 || rest[0] != '.' || !rest.ends_with(".tmp")) return {};
    rest.remove_suffix(4);
    const size_t randomDot = rest.rfind('.');
    if (randomDot == std::string_view::npos || rest.size() - randomDot - 1 != 10) return {};
    rest = rest.substr(0, randomDot);
    const size_t pidDot = rest.rfind('.');
    if (pidDot == std::string_view::npos || pidDot < 2) return {};
    pid = ParsePid(rest.substr(pidDot + 1));
    return pid == 0 ? std::string_view() : rest.substr(1, pidDot - 1);
}

int RemoveStaleTempFilesOf(const fs::path& folder, const std::function<bool(std::string_view)>& ours) {
    int removed = 0;
    for (const std::string& name : FolderEntryNames(folder)) {
        pid_t pid = 0;
        const std::string_view target = TempFileTarget(name, pid);
        if (target.empty() || !ours(target)) continue;
        const fs::path path = folder / name;
        int lock = LockIfOwnerGone(path, pid, false);
        if (lock < 0) continue;
        if (::unlink(path.c_str()) == 0) ++removed;
        ::close(lock);
    }
    return removed;
}

}  // namespace

int RemoveStaleTempFiles(const fs::path& folder) {
    return RemoveStaleTempFilesOf(folder, [](std::string_view) { return true; });
}

int RemoveStaleTempFiles(const fs::path& folder, const std::vector<std::string>& targets) {
    return RemoveStaleTempFilesOf(folder, [&targets](std::string_view target) {
        return std::find(targets.begin(), targets.end(), target) != targets.end();
    });
}

fs::path CreateUniqueTempFile(std::string_view prefix, std::string_view suffix, std::error_code& ec) {
    return CreateUniqueTempFileIn(PrivateTempFolder(), prefix, suffix, ec);
}

fs::path CreateUniqueTempFile(std::string_view prefix, std::string_view suffix) {
    std::error_code ec;
    return CreateUniqueTempFile(prefix, suffix, ec);
}

namespace {

// The folder flushes that renames left running (FinishRename), which the program waits for
// when it ends. Never destroyed: a flush's thread may outlive the program's static objects.
struct FolderFlushes {
    std::mutex mutex;
    std::condition_variable done;
    int running = 0;
};

FolderFlushes& RunningFolderFlushes() {
    static FolderFlushes* flushes = new FolderFlushes;
    return *flushes;
}

void FlushRenamedFolder(int folder, int replaced) {
    ::fsync(folder);
    ::close(folder);
    if (replaced >= 0) ::close(replaced);
    FolderFlushes& flushes = RunningFolderFlushes();
    {
        std::lock_guard lock(flushes.mutex);
        --flushes.running;
    }
    flushes.done.notify_all();
}

// Makes a rename durable (the folder flushed, which on most disks is a journal commit of its
// own, half a millisecond or more) and then lets go of the file the rename replaced (its last
// reference gone, the file system frees its blocks, again a good part of a millisecond), both on
// a thread of their own while the save returns: the new file is already complete on the disk and
// under its name, so that a crash meanwhile leaves the old file or the new one, whole. The
// program waits for these threads when it ends. Done here when no thread can be started.
void FinishRename(int folder, int replaced) {
    if (folder < 0) {
        if (replaced >= 0) ::close(replaced);
        return;
    }
    static std::once_flag registered;
    std::call_once(registered, [] { std::atexit(WaitForFolderFlushes); });
    FolderFlushes& flushes = RunningFolderFlushes();
    {
        std::lock_guard lock(flushes.mutex);
        ++flushes.running;
    }
    // A thread that cannot start, or whose state cannot be allocated, leaves the flush to be
    // done here: the count taken above must come down either way.
    try {
        std::thread(FlushRenamedFolder, folder, replaced).detach();
    } catch (const std::exception&) {
        FlushRenamedFolder(folder, replaced);
    }
}

}  // namespace

void WaitForFolderFlushes() {
    FolderFlushes& flushes = RunningFolderFlushes();
    std::unique_lock lock(flushes.mutex);
    flushes.done.wait(lock, [&flushes] { return flushes.running == 0; });
}

AtomicFileWriter::~AtomicFileWriter() { Discard(); }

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

// The new file is made in the folder first: a permission refused there is the folder's.
bool AtomicFileWriter::FolderRefusal(std::error_code& ec) {
    if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted) ec = FolderNotWritableError();
    return false;
}

bool AtomicFileWriter::Probe(WriteStep step, std::error_code& ec) {
    const int e = m_probe ? m_probe->Before(step, m_target) : 0;
    if (e != 0) ec = std::error_code(e, std::generic_category());
    return e == 0;
}

bool AtomicFileWriter::Open(const fs::path& target, std::error_code& ec, WriteStepProbe* probe) {
    Discard();
    m_kept.clear();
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
    ec.clear();
    m_target = real;
    m_probe = probe;
    if (!Probe(WriteStep::Create, ec)) return FolderRefusal(ec);
    // The new file is renamed over the old one, which the folder alone allows: a file that a
    // write into it would refuse is refused here the same way.
    struct stat old {};
    if (::stat(real.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
            ec = ReadOnlyFileError();
            return false;
        }
        if (::access(real.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS)) {
            ec = LastError();
            return false;
        }
    }
    fs::path folder = real.parent_path();
    if (folder.empty()) folder = ".";
    // The owner's pid and lock let a later save tell a file left by a killed
    // write (RemoveStaleTempFiles) from one being written right now.
    const std::string prefix = "." + real.filename().string() + "." + std::to_string(::getpid()) + ".";
    fs::path temp;
    int fd = CreateExclusive(folder, prefix, ".tmp", temp, ec);
    if (fd < 0) return FolderRefusal(ec);
    m_fd = fd;
    m_temp = temp;
    m_nAppendAt = 0;
    ::flock(fd, LOCK_EX | LOCK_NB);
    // Keep the permission bits of the file being replaced; a new file gets the
    // usual 0666 less the umask.
    struct stat st {};
    mode_t mode;
    if (::stat(real.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);
    return true;
}

bool AtomicFileWriter::Write(const void* data, size_t size, std::error_code& ec) {
    if (!WriteAt(data, size, m_nAppendAt, ec)) return false;
    m_nAppendAt += size;
    return true;
}

bool AtomicFileWriter::WriteAt(const void* data, size_t size, uint64_t offset, std::error_code& ec) {
    ec.clear();
    if (m_fd < 0) {
        ec = std::make_error_code(std::errc::bad_file_descriptor);
        return false;
    }
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        if (!Probe(WriteStep::Write, ec)) return false;
        if (offset > static_cast<uint64_t>(std::numeric_limits<off_t>::max()) - size) {
            ec = std::make_error_code(std::errc::file_too_large);
            return false;
        }
        ssize_t n = ::pwrite(m_fd, p, size, static_cast<off_t>(offset));
        if (n < 0) {
            if (errno == EINTR) continue;
            ec = LastError();
            return false;
        }
        p += n;
        size -= static_cast<size_t>(n);
        offset += static_cast<uint64_t>(n);
    }
    return true;
}

bool AtomicFileWriter::FlushWritten(std::error_code& ec) {
    ec.clear();
    if (m_fd < 0) {
        ec = std::make_error_code(std::errc::bad_file_descriptor);
        return false;
    }
    if (::fdatasync(m_fd) != 0) {
        ec = LastError();
        return false;
    }
    return true;
}

void AtomicFileWriter::StartWriteback(uint64_t offset, uint64_t size) {
    if (m_fd < 0 || size > static_cast<uint64_t>(std::numeric_limits<off_t>::max()) ||
        offset > static_cast<uint64_t>(std::numeric_limits<off_t>::max()) - size)
        return;
    ::sync_file_range(m_fd, static_cast<off_t>(offset), static_cast<off_t>(size), SYNC_FILE_RANGE_WRITE);
}

bool AtomicFileWriter::Truncate(uint64_t size, std::error_code& ec) {
    ec.clear();
    if (m_fd < 0) {
        ec = std::make_error_code(std::errc::bad_file_descriptor);
        return false;
    }
    if (size > static_cast<uint64_t>(std::numeric_limits<off_t>::max())) {
        ec = std::make_error_code(std::errc::file_too_large);
        return false;
    }
    while (::ftruncate(m_fd, static_cast<off_t>(size)) != 0) {
        if (errno == EINTR) continue;
        ec = LastError();
        return false;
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
    if (!Probe(WriteStep::Flush, ec)) {
        Discard();
        return false;
    }
    if (::fsync(m_fd) != 0) {
        ec = LastError();
        Discard();
        return false;
    }
    int rc = ::close(m_fd);
    m_fd = -1;
    if (rc != 0) {
        ec = LastError();
        Discard();
        return false;
    }
    // The file the rename replaces is held until the rename is on the disk, so that the rename
    // does not free its blocks (none when there is no such file).
    const int replaced = ::open(m_target.c_str(), O_PATH | O_CLOEXEC);
    if (!Probe(WriteStep::Rename, ec) || ::rename(m_temp.c_str(), m_target.c_str()) != 0) {
        if (!ec) ec = LastError();
        if (replaced >= 0) ::close(replaced);
        if (m_keepOnFailedRename) {
            m_kept = m_temp;
            m_temp.clear();
        }
        Discard();
        return false;
    }
    m_temp.clear();
    fs::path folder = m_target.parent_path();
    if (folder.empty()) folder = ".";
    FinishRename(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), replaced);
    return true;
}

bool ReplaceFileAtomically(const fs::path& target, std::string_view bytes, std::error_code& ec, WriteStepProbe* probe) {
    AtomicFileWriter writer;
    return writer.Open(target, ec, probe) && writer.Write(bytes, ec) && writer.Commit(ec);
}

bool ReplaceFileAtomically(const fs::path& target, std::string_view bytes) {
    std::error_code ec;
    return ReplaceFileAtomically(target, bytes, ec);
}

bool CopyFileAtomically(const fs::path& source, const fs::path& target, std::error_code& ec, WriteStepProbe* probe) {
    ec.clear();
    int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        ec = LastError();
        return false;
    }
    AtomicFileWriter writer;
    bool ok = writer.Open(target, ec, probe);
    char buffer[65536];
    while (ok) {
        ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            ec = LastError();
            ok = false;
        } else if (n == 0) {
            break;
        } else {
            ok = writer.Write(buffer, static_cast<size_t>(n), ec);
        }
    }
    ::close(in);
    return ok && writer.Commit(ec);
}

namespace {

class FileErrorCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "glim.file"; }
    std::string message(int e) const override {
        return e == 2 ? "the folder is not writable" : "the file is read-only";
    }
};

const FileErrorCategory& FileErrors() {
    static const FileErrorCategory category;
    return category;
}

}  // namespace

std::error_code ReadOnlyFileError() { return std::error_code(1, FileErrors()); }

std::error_code FolderNotWritableError() { return std::error_code(2, FileErrors()); }

std::string FileErrorText(const std::error_code& ec) {
    if (ec == ReadOnlyFileError()) return "The file is read-only.";
    if (ec == FolderNotWritableError()) return "The folder is not writable.";
    if (ec.category() != std::generic_category() && ec.category() != std::system_category())
        return ec ? "An unspecified error occurred." : "";
    return FileErrorText(ec.value());
}

std::string FileErrorText(int e) {
    switch (e) {
        case ENOENT:
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
            return "All or part of the path is invalid.";
        case EROFS:
            return "The disk is read-only.";
        case EACCES:
        case EPERM:
        case EISDIR:
        case ETXTBSY:
            return "The file could not be accessed.";
        case EMFILE:
        case ENFILE:
            return "The permitted number of open files was exceeded.";
        case EBADF:
            return "There was an attempt to use an invalid file handle.";
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return "The disk is full.";
        case EIO:
            return "There was a hardware error.";
        case 0:
            return "";
        default:
            return "An unspecified error occurred.";
    }
}

bool ReadWholeFile(const fs::path& path, std::string& out, std::error_code& ec, size_t maxBytes) {
    ec.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        ec = LastError();
        return false;
    }
    // The bytes go straight into the text, sized once from the file's length: growing it as
    // the reads come would copy the text again and again, and touch fresh memory about twice
    // its size. A file without a length (a pipe, a file of /proc) or one that grows meanwhile
    // is read on into a larger text. A long file's text is filled at once, and asks for large
    // pages.
    std::string data;
    size_t capacity = 64 * 1024;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
        capacity = std::min(static_cast<size_t>(st.st_size), maxBytes) + 1;  // + 1: the read that finds the end
    size_t size = 0;
    for (;;) {
        if (size == data.size()) {
            data.reserve(size + (capacity ? capacity : std::max(size, size_t(64 * 1024))));
            AdviseLargePages(data.data() + size, data.capacity() - size, kLargePageSize);
            data.resize(data.capacity());
        }
        capacity = 0;
        ssize_t n = ::read(fd, data.data() + size, data.size() - size);
        if (n < 0) {
            if (errno == EINTR) continue;
            ec = LastError();
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        size += static_cast<size_t>(n);
        if (size > maxBytes) {
            ec = std::make_error_code(std::errc::file_too_large);
            ::close(fd);
            return false;
        }
    }
    ::close(fd);
    data.resize(size);
    if (data.capacity() > 2 * size + 4096) data.shrink_to_fit();
    out = std::move(data);
    return true;
}

bool EnsureFolder(const fs::path& folder, std::error_code& ec) {
    ec.clear();
    if (fs::is_directory(folder, ec)) return true;
    fs::create_directories(folder, ec);
    return fs::is_directory(folder, ec);
}

bool CanWriteInFolder(const fs::path& folder) {
    std::error_code ec;
    return fs::is_directory(folder, ec) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace glim::platform
