#pragma once
// Where the program finds its read-only data and keeps its writable files,
// plus safe temporary files and atomic replacement of files.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace glim::platform {

namespace fs = std::filesystem;

// The running executable (/proc/self/exe); empty when it cannot be found.
fs::path ExecutablePath();

// Read-only program data (effect engines, libraries, Bin files, templates):
// $GLIM_DATA_DIR when set, else the first existing of: "data" next to the
// executable or in one of its parent folders, "../share/glimmerstride" next to
// the executable. Falls back to "data" next to the executable.
fs::path ProgramDataFolder();

// Per-user configuration: $XDG_CONFIG_HOME/brantelle, else ~/.config/brantelle.
// Created (0700) when missing; the path is returned even if creation failed.
fs::path ConfigFolder();

// Per-user cache for writable diagnostics and captures:
// $XDG_CACHE_HOME/brantelle, else ~/.cache/brantelle. Created when missing.
fs::path CacheFolder();

// A folder of this process alone, "glimmerstride-<pid>-XXXXXX", created with
// mode 0700 under $TMPDIR (or /tmp) on first use and removed with its contents
// at normal exit. Two copies of the program never share it. The process holds a
// lock on it while it runs. Empty when it cannot be created.
fs::path PrivateTempFolder();

// Where preview pages and the movies they play are written: a folder of this process alone
// under "previews" in the per-user cache folder, named, locked and removed as the private
// temporary folder is. Never the program's or a library's folder, which may be read-only or
// shared. Empty when it cannot be created.
fs::path PreviewFolder();
// The folder the preview folders are made in (for the clean-up of stale ones).
fs::path PreviewCacheBase();

// Removes the private temporary folders that copies of the program killed
// before their normal exit left under $TMPDIR (or `base` when given): only
// folders of the current user whose owning process is gone and whose lock is
// free. Returns how many were removed.
int RemoveStaleTempFolders();
int RemoveStaleTempFolders(const fs::path& base);

// Removes the temporary files that AtomicFileWriter left in `folder` when its
// process was killed in the middle of a write: files of the current user named
// ".<name>.<pid>.<random>.tmp" whose owning process is gone and whose lock is
// free. Returns how many were removed.
int RemoveStaleTempFiles(const fs::path& folder);
// The same for the temporary files of the files named `targets` only (".<target>.<pid>.<random>.tmp"):
// a document's own, where the folder may hold other programs' files named the same way.
int RemoveStaleTempFiles(const fs::path& folder, const std::vector<std::string>& targets);

// The names of a folder's entries, without "." and "..", in the order the system lists them;
// empty when the folder cannot be opened. Read through the system's own calls: the standard
// library's folder walk ends the program when memory runs out on its way, where this passes the
// failure on to the command that asked (std::bad_alloc, the system's own lack of memory too).
std::vector<std::string> FolderEntryNames(const fs::path& folder);

// After an open that failed: throws std::bad_alloc when the system had no memory to open the file
// (errno ENOMEM), so that the command ends as any other lack of memory ends it rather than telling
// of a file that cannot be opened. Returns for every other cause (a missing file, no right).
void ThrowIfOpenLackedMemory();

// Creates a new empty file "<prefix><random><suffix>" in the private temp
// folder (or in `folder` when given) with O_CREAT|O_EXCL, mode 0600, and
// returns its path; empty path (and ec set) on failure. Never returns a name
// that already existed.
fs::path CreateUniqueTempFile(std::string_view prefix, std::string_view suffix, std::error_code& ec);
fs::path CreateUniqueTempFile(std::string_view prefix, std::string_view suffix);
fs::path CreateUniqueTempFileIn(const fs::path& folder, std::string_view prefix, std::string_view suffix,
                                std::error_code& ec);

// The steps of a safe write (AtomicFileWriter), in the order they run; Write
// comes once per piece written.
enum class WriteStep { Create, Write, Flush, Rename };

// A seam for tests of what an interrupted write leaves behind: asked before
// each step of a safe write; an errno value makes that step fail as if the
// system had refused it, 0 lets it run.
class WriteStepProbe {
public:
    virtual ~WriteStepProbe() = default;
    virtual int Before(WriteStep step, const fs::path& target) = 0;
};

// Waits until the renames of the files that AtomicFileWriter committed are on the disk (their
// folders flushed); the program waits for them when it ends as well.
void WaitForFolderFlushes();

// Writes a file so that a failure never destroys the previous version: the
// bytes go to a new temporary file ".<name>.<pid>.<random>.tmp" in the target's
// folder, locked while it is written, which is flushed (fsync) and then renamed
// over the target. An existing target's permission bits are kept; a new file
// gets 0666 less the umask. A target marked read-only (no write permission for
// anyone) is refused with ReadOnlyFileError(), one the user may not write with
// the error a write would give.
//
//   AtomicFileWriter w;
//   if (!w.Open(path, ec)) ...;
//   w.Write(a); w.Write(b);
//   if (!w.Commit(ec)) ...;   // destructor without Commit discards the temp file
class AtomicFileWriter {
public:
    AtomicFileWriter() = default;
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    bool Open(const fs::path& target, std::error_code& ec, WriteStepProbe* probe = nullptr);
    bool Write(std::string_view bytes, std::error_code& ec);
    bool Write(const void* data, size_t size, std::error_code& ec);
    // Bytes at an offset of the file, whatever was written before (a file written in pieces as
    // they are made, a few bytes of its head again at the end).
    bool WriteAt(const void* data, size_t size, uint64_t offset, std::error_code& ec);
    // Flushes what was written so far (fdatasync), so that the flush at Commit waits only for what
    // comes after: on some disks a flush costs about as much as the bytes written since the last
    // one, however early they were written.
    bool FlushWritten(std::error_code& ec);
    // Starts the device's writing of bytes already written, without waiting for it or flushing
    // them (sync_file_range): the flush at Commit then has less left to write.
    void StartWriteback(uint64_t offset, uint64_t size);
    // Cuts the file to `size` bytes (a file written past its final end).
    bool Truncate(uint64_t size, std::error_code& ec);
    // fsync, rename over the target; the folder's flush, which makes the rename durable, runs on
    // a thread of its own while Commit returns (WaitForFolderFlushes).
    bool Commit(std::error_code& ec);
    void Discard();  // removes the temporary file
    bool IsOpen() const { return m_fd >= 0; }
    const fs::path& TempPath() const { return m_temp; }
    // When the final rename fails, keep the complete temporary file (so the new
    // text survives beside the untouched target) and name it in KeptTempPath.
    void KeepTempIfRenameFails(bool keep) { m_keepOnFailedRename = keep; }
    const fs::path& KeptTempPath() const { return m_kept; }

private:
    static bool FolderRefusal(std::error_code& ec);
    bool Probe(WriteStep step, std::error_code& ec);

    int m_fd = -1;
    uint64_t m_nAppendAt = 0;  // where Write goes on
    fs::path m_target;
    fs::path m_temp;
    fs::path m_kept;
    bool m_keepOnFailedRename = false;
    WriteStepProbe* m_probe = nullptr;
};

bool ReplaceFileAtomically(const fs::path& target, std::string_view bytes, std::error_code& ec,
                           WriteStepProbe* probe = nullptr);
bool ReplaceFileAtomically(const fs::path& target, std::string_view bytes);

// Copies a file over `target` the same safe way, in pieces: the previous
// target stays whole until the copy is complete and flushed. False (and ec)
// when the source cannot be read or any step of the write fails.
bool CopyFileAtomically(const fs::path& source, const fs::path& target, std::error_code& ec,
                        WriteStepProbe* probe = nullptr);

// The user-facing text of a file error (errno value), as file dialogs and
// save messages give it; empty when there is none to give.
std::string FileErrorText(int errnoValue);
std::string FileErrorText(const std::error_code& ec);
// The error of a write refused because the file it would replace is marked read-only.
std::error_code ReadOnlyFileError();
// A new file cannot be made in the folder (the user may not write there).
std::error_code FolderNotWritableError();

// Reads a whole file; false (and ec) when it cannot be read. maxBytes guards
// against reading something absurdly large by mistake.
bool ReadWholeFile(const fs::path& path, std::string& out, std::error_code& ec, size_t maxBytes = size_t(1) << 30);

// Creates a folder and its parents; true when it exists afterwards.
bool EnsureFolder(const fs::path& folder, std::error_code& ec);

// True when folder is an existing folder in which this process may create files.
bool CanWriteInFolder(const fs::path& folder);

}  // namespace glim::platform
