#include "swf/file_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace glim::swf {

std::string FileErrorText(int e)
{
    switch (e) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return "All or part of the path is invalid.";
    case EACCES:
    case EPERM:
    case EROFS:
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

namespace {

std::string CreateError(const std::string& path, int e)
{
    std::string text = "Can't create " + path;
    std::string cause = FileErrorText(e);
    if (!cause.empty())
        text += "\n\n" + cause;
    return text;
}

bool WriteAll(int fd, std::span<const uint8_t> data)
{
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

bool WriteFileReplacing(const std::string& path, std::span<const uint8_t> data, std::string& error)
{
    namespace fs = std::filesystem;
    fs::path target(path);
    fs::path dir = target.parent_path();
    if (dir.empty())
        dir = ".";
    std::string tmpl = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) {
        error = CreateError(path, errno);
        return false;
    }
    // Keep the permissions of the file we replace; a new file gets the usual ones.
    struct stat st {};
    mode_t mode = (::stat(path.c_str(), &st) == 0) ? (st.st_mode & 07777) : 0644;
    int e = 0;
    if (::fchmod(fd, mode) != 0 || !WriteAll(fd, data) || ::fsync(fd) != 0)
        e = errno;
    if (::close(fd) != 0 && e == 0)
        e = errno;
    if (e == 0 && ::rename(tmpl.c_str(), path.c_str()) != 0)
        e = errno;
    if (e != 0) {
        ::unlink(tmpl.c_str());
        error = CreateError(path, e);
        return false;
    }
    return true;
}

} // namespace glim::swf
